// The name a result's .torrent is saved under: a web page's text never places a file outside
// the chosen folder, and the name's length is kept within what file systems allow.
#include "torrentfilename.h"

#include <QDir>
#include <QTest>

using namespace zembrax;

class TestTorrentFileName : public QObject
{
    Q_OBJECT

private slots:
    void nameStaysInsideTheFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("saved");
        const QString a200(200, u'a');
        const QString ogonek = QStringLiteral("ą");         // two bytes of UTF-8
        const QString smile = QStringLiteral("\U0001F600"); // four bytes, two code units
        QTest::newRow("plain") << "Ubuntu 10.04 CD [x86]"
                               << "Ubuntu 10.04 CD [x86]";
        QTest::newRow("separators") << "AC/DC \\ Live"
                                    << "AC_DC _ Live";
        QTest::newRow("climbing out") << "../../etc/passwd"
                                      << ".._.._etc_passwd";
        QTest::newRow("control characters") << "a\tb\nc\x7f"
                                            << "a_b_c_";
        QTest::newRow("dot dot") << ".."
                                 << "torrent";
        QTest::newRow("dot") << "."
                             << "torrent";
        QTest::newRow("only dots") << "..."
                                   << "torrent";
        QTest::newRow("empty") << ""
                               << "torrent";
        QTest::newRow("200 bytes stay") << a200 << a200;
        QTest::newRow("201 bytes lose one") << a200 + u'b' << a200;
        QTest::newRow("two-byte letters up to 200 bytes")
            << ogonek.repeated(100) << ogonek.repeated(100);
        QTest::newRow("a two-byte letter across the limit goes whole")
            << QString(199, u'a') + ogonek << QString(199, u'a');
        QTest::newRow("an astral character that fits stays whole")
            << QString(196, u'a') + smile << QString(196, u'a') + smile;
        QTest::newRow("an astral character across the limit goes whole")
            << QString(198, u'a') + smile << QString(198, u'a');
        const QChar high(0xD83D);
        const QChar low(0xDE00);
        QTest::newRow("a lone high surrogate before a separator")
            << QString(high) + QStringLiteral("/../x") << QString(high) + QStringLiteral("_.._x");
        QTest::newRow("a lone high surrogate before a letter")
            << QString(high) + QStringLiteral("ab") << QString(high) + QStringLiteral("ab");
        QTest::newRow("a lone high surrogate at the end")
            << QStringLiteral("ab") + high << QStringLiteral("ab") + high;
        QTest::newRow("a lone low surrogate before a separator")
            << QString(low) + QStringLiteral("/x") << QString(low) + QStringLiteral("_x");
    }

    void nameStaysInsideTheFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, saved);
        const QString safe = safeTorrentFileName(name);
        QCOMPARE(safe, saved);
        QVERIFY(safe.toUtf8().size() <= kMaxTorrentNameBytes);
        const QString folder = QStringLiteral("/home/user/torrents");
        const QString path = QDir::cleanPath(folder + u'/' + safe + QStringLiteral(".torrent"));
        QVERIFY2(path.startsWith(folder + u'/') && !path.mid(folder.size() + 1).contains(u'/'),
                 qPrintable(path));
    }
};

QTEST_GUILESS_MAIN(TestTorrentFileName)
#include "tst_torrentfilename.moc"
