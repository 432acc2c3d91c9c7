// The notice's page as the window gets it, checked against Qt's own rich-text reader: a notice
// within the limits is left as it is, and of any other the reader finds the first 32 pictures
// below "media/" and no other picture, however the page spells its image elements.
#include "noticepage.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace zembrax;

namespace {

// The picture sources that Qt's reader finds in a page, in page order.
QStringList picturesQtReads(const QString &html)
{
    QTextDocument page;
    page.setHtml(html);
    QStringList sources;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.isImageFormat())
                sources.append(format.toImageFormat().name());
        }
    }
    return sources;
}

QString pictures(int from, int count)
{
    QString html;
    for (int n = from; n < from + count; ++n)
        html += QStringLiteral("<img src=\"media/p%1.png\">").arg(n);
    return html;
}

QStringList sources(int from, int count)
{
    QStringList list;
    for (int n = from; n < from + count; ++n)
        list.append(QStringLiteral("media/p%1.png").arg(n));
    return list;
}

} // namespace

class TestNoticePage final : public QObject
{
    Q_OBJECT

private slots:
    void aNoticeWithinTheLimitsIsLeftAsItIs_data()
    {
        QTest::addColumn<QString>("html");
        QTest::newRow("no markup") << QStringLiteral("Nic nowego");
        QTest::newRow("text and a link")
            << QStringLiteral("<p>Nowa wersja <a href=\"http://www.zembrax.test/\">tu</a></p>");
        QTest::newRow("two pictures")
            << QStringLiteral("<p><img src=\"media/logo.png\" width=\"40\" alt=\"logo\"> "
                              "<IMG SRC='media/nowosci.png'></p>\r\n");
        QTest::newRow("32 pictures") << QStringLiteral("<p>") + pictures(0, 32);
        QTest::newRow("one picture 32 times")
            << QStringLiteral("<p>") + QStringLiteral("<img src=media/a.png>").repeated(32);
    }
    void aNoticeWithinTheLimitsIsLeftAsItIs()
    {
        QFETCH(QString, html);
        QCOMPARE(withFetchedPicturesOnly(html), html);
    }

    // The pictures Qt finds in the page given to it (a picture at "media/x.png" spelt each way
    // after 32 others, so that it is one too many); and, where the spelling stands first, that
    // it is kept and read as Qt reads it.
    void everySpellingOfAPictureCounts_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("source"); // what Qt reads when it comes first; empty: left out
        QTest::newRow("plain") << QStringLiteral("<img src=\"media/x.png\">") << "media/x.png";
        QTest::newRow("capitals") << QStringLiteral("<IMG Src=\"media/x.png\">") << "media/x.png";
        QTest::newRow("blanks after <")
            << QStringLiteral("< \n\timg src=\"media/x.png\">") << "media/x.png";
        QTest::newRow("name in double quotes")
            << QStringLiteral("<\"img\" src=\"media/x.png\">") << "media/x.png";
        QTest::newRow("name in single quotes")
            << QStringLiteral("<'img' src=\"media/x.png\">") << "media/x.png";
        QTest::newRow("name by references")
            << QStringLiteral("<&#105;&#X6D;&#x67; src=\"media/x.png\">") << "media/x.png";
        QTest::newRow("reference in a quoted name")
            << QStringLiteral("<\"i&#109;g\" src=\"media/x.png\">") << "media/x.png";
        QTest::newRow("unquoted source")
            << QStringLiteral("<img src=media/x.png>") << "media/x.png";
        QTest::newRow("single-quoted source")
            << QStringLiteral("<img src='media/x.png'>") << "media/x.png";
        QTest::newRow("closed with />")
            << QStringLiteral("<img src=\"media/x.png\"/>") << "media/x.png";
        QTest::newRow("blanks around =")
            << QStringLiteral("<img src = \"media/x.png\" >") << "media/x.png";
        QTest::newRow("\"source\" for \"src\"")
            << QStringLiteral("<img source=\"media/x.png\">") << "media/x.png";
        QTest::newRow("> in an attribute before")
            << QStringLiteral("<img alt=\"a>b\" title='c>d' src=\"media/x.png\">") << "media/x.png";
        QTest::newRow("reference in the source")
            << QStringLiteral("<img src=\"media&#47;x.png\">") << "media/x.png";
        QTest::newRow("named reference in the source")
            << QStringLiteral("<img src=\"media/x&amp;y.png\">") << "media/x&y.png";
        QTest::newRow("the last source counts")
            << QStringLiteral("<img src=\"media/x.png\" src=\"/etc/x.png\">") << QString();
        QTest::newRow("an empty source is passed over")
            << QStringLiteral("<img src=\"media/x.png\" src=\"\">") << "media/x.png";
        QTest::newRow("no blank after the name: no attributes")
            << QStringLiteral("<\"img\"src=\"media/x.png\">") << QString();
        QTest::newRow("no source") << QStringLiteral("<img alt=\"x\">") << QString();
        QTest::newRow("no attributes") << QStringLiteral("<img>") << QString();
        QTest::newRow("absolute path") << QStringLiteral("<img src=\"/dev/zero\">") << QString();
        QTest::newRow("relative path outside media")
            << QStringLiteral("<img src=\"x.png\">") << QString();
        QTest::newRow("file address")
            << QStringLiteral("<img src=\"file:///etc/x.png\">") << QString();
        QTest::newRow("web address")
            << QStringLiteral("<img src=\"http://zembrax.test/media/x.png\">") << QString();
        QTest::newRow("climbing out")
            << QStringLiteral("<img src=\"media/../engines/x.png\">") << QString();
        QTest::newRow("climbing out by references")
            << QStringLiteral("<img src=\"media/&#46;&#46;/x.png\">") << QString();
    }
    void everySpellingOfAPictureCounts()
    {
        QFETCH(QString, picture);
        QFETCH(QString, source);
        const QString tooMany =
            QStringLiteral("<p>a") + pictures(0, 32) + picture + QStringLiteral("b</p>");
        QCOMPARE(picturesQtReads(tooMany).size(), 33); // what the page would show
        const QString shown = withFetchedPicturesOnly(tooMany);
        QCOMPARE(picturesQtReads(shown), sources(0, 32));
        QTextDocument page;
        page.setHtml(shown);
        QCOMPARE(page.toPlainText().remove(QChar::ObjectReplacementCharacter),
                 QStringLiteral("ab"));
        QCOMPARE(withFetchedPicturesOnly(shown), shown);

        const QString first = QStringLiteral("<p>") + picture + pictures(0, 31);
        QCOMPARE(picturesQtReads(withFetchedPicturesOnly(first)),
                 source.isEmpty() ? sources(0, 31) : QStringList(source) + sources(0, 31));
    }

    // What looks like a picture where Qt reads text or another tag: never made a picture, and
    // what Qt reads around it stays.
    void aPictureNameOutsideATagMakesNoPicture_data()
    {
        QTest::addColumn<QString>("html");
        QTest::newRow("after <<") << QStringLiteral("<<img src=/x>img src=/y>");
        QTest::newRow("in a quoted value")
            << QStringLiteral("<a title=\"<img src=/x>\">t</a><img src=/y>");
        QTest::newRow("in a comment") << QStringLiteral("<!-- <img src=/x> --><img src=/y>");
        QTest::newRow("quote after a name") << QStringLiteral("<a title=\"<\"img\">x<img src=/y>");
        QTest::newRow("closing tag") << QStringLiteral("</img><img src=/y>");
        QTest::newRow("longer name") << QStringLiteral("<imgx src=/x><img/src=/y>");
        QTest::newRow("broken reference") << QStringLiteral("<im&#1>03;g src=/x><im&x>g; src=/y>");
    }
    void aPictureNameOutsideATagMakesNoPicture()
    {
        QFETCH(QString, html);
        const QString page =
            QStringLiteral("<p>") + html + pictures(0, 32) + QStringLiteral("</p>");
        const QString shown = withFetchedPicturesOnly(page);
        QCOMPARE(picturesQtReads(shown), sources(0, 32).mid(0, picturesQtReads(shown).size()));
        QVERIFY(picturesQtReads(shown).size() <= 32);
        QCOMPARE(withFetchedPicturesOnly(shown), shown);
        QTextDocument before;
        before.setHtml(page);
        QTextDocument after;
        after.setHtml(shown);
        QCOMPARE(after.toPlainText().remove(QChar::ObjectReplacementCharacter),
                 before.toPlainText().remove(QChar::ObjectReplacementCharacter));
    }

    // Of 5000 pictures of 50 addresses, the first 32 stay; Qt reads them in a few milliseconds
    // (the benchmark measures it), where the whole page took it seconds.
    void ofThousandsOfPicturesTheFirst32Stay()
    {
        QString page = QStringLiteral("<p>Obrazki</p><p>");
        for (int n = 0; n < 5000; ++n)
            page += QStringLiteral("<img src=\"media/w%1.png\">").arg(n % 50);
        QStringList first;
        for (int n = 0; n < 32; ++n)
            first.append(QStringLiteral("media/w%1.png").arg(n));
        QCOMPARE(picturesQtReads(withFetchedPicturesOnly(page)), first);
    }
};

QTEST_MAIN(TestNoticePage)
#include "tst_noticepage.moc"
