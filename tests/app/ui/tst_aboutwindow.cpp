// "Pomoc" > "O programie": what the about window shows, in the built-in texts and in another
// language.
#include "builddate.h"
#include "sharedtexts.h"
#include "windowfixture.h"

#include <QApplication>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QTest>

using namespace zembrax;
using namespace zembrax::testing;

namespace {

// The about window on show, opened from the menu as a person opens it.
QDialog *openAbout(WindowFixture &fixture)
{
    chooseMenuItem(fixture, QStringLiteral("O programie"));
    QDialog *about = nullptr;
    const bool shown = QTest::qWaitFor([&about] {
        about = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        return about && about->objectName() == u"about" && about->isVisible();
    });
    if (!shown)
        about = nullptr;
    return about;
}

// Each row of the window's facts as "label value".
QStringList factRows(QDialog *about)
{
    QStringList rows;
    auto *grid = about->findChild<QGridLayout *>(QStringLiteral("aboutFacts"));
    if (!grid)
        return rows;
    for (int row = 0; row < grid->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid->columnCount(); ++column) {
            QLayoutItem *item = grid->itemAtPosition(row, column);
            auto *label = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
            if (label && label->isVisible())
                cells.append(label->text());
        }
        rows.append(cells.join(u' '));
    }
    return rows;
}

QString thanksShown(QDialog *about)
{
    auto *thanks = about->findChild<QLabel *>(QStringLiteral("aboutThanks"));
    return thanks && thanks->isVisible() ? thanks->text() : QString();
}

} // namespace

class TestAboutWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { closeOtherWindows(); }

    void showsTheVersionTheBuildDateAndTheCredits()
    {
        const QDate built = QDate::fromString(QStringLiteral(ZEMBRAX_BUILD_DATE), Qt::ISODate);
        QVERIFY2(built.isValid(), ZEMBRAX_BUILD_DATE);
        const QString date = QLocale::system().toString(built, QLocale::ShortFormat);
        const QString credits = QStringLiteral("Projekt Zembrax i jego współtwórcy");
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());

        QPointer<QDialog> about = openAbout(fixture);
        QVERIFY(about);
        QCOMPARE(about->windowTitle(), QStringLiteral("O programie"));
        QCOMPARE(factRows(about),
                 QStringList({"Wersja : " + QStringLiteral(ZEMBRAX_VERSION),
                              "Skompilowano : " + date, "Autor : " + credits,
                              "Logo programu : " + credits, "Serwery : " + credits}));
        QCOMPARE(thanksShown(about), QStringLiteral("Podziękowania dla betatesterów programu"));
        about->close();
        QTRY_VERIFY(!about);

        // The labels are language texts; the credits and the date are no words of a language.
        QVERIFY(fixture.applyShippedEnglish());
        about = openAbout(fixture);
        QVERIFY(about);
        QCOMPARE(factRows(about),
                 QStringList({"Version : " + QStringLiteral(ZEMBRAX_VERSION), "Built : " + date,
                              "Author : " + credits, "Program logo : " + credits,
                              "Servers : " + credits}));
        QCOMPARE(thanksShown(about), QStringLiteral("Thanks to the program's beta testers"));
    }
};

QTEST_MAIN(TestAboutWindow)
#include "tst_aboutwindow.moc"
