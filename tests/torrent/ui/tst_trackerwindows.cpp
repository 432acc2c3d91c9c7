// The tracker directory and the alternative trackers (also as the creation wizard opens them),
// driven with the mouse, against the list that the stand-in maker's server serves.
#include "alternativetrackerswindow.h"
#include "creationwizard.h"
#include "creationwizardpages.h"
#include "serverprocesses.h"
#include "trackerdirectorywindow.h"
#include "trackerstatusbutton.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace zembrax::torrent;
using zembrax::testing::StandinProcess;

namespace {

const QByteArray kFixtureList = "http://b.example.pl:2710/announce|1|Polski\r\n"
                                "http://a.example.de/announce|0|\r\n"
                                "http://B.example.com/announce.php|x|\r\n"
                                "http://c.example.pl/announce|0|Drugi polski\r\n";

// Reads the rows as text, with group headers told apart only by their bold font and put in
// brackets. A header without text therefore comes out as "[]", not as a blank row.
QStringList shown(const QListWidget *list)
{
    QStringList out;
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem *item = list->item(row);
        out.append(item->font().bold() ? u'[' + item->text() + u']' : item->text());
    }
    return out;
}

// Clicks the middle of a row in viewport coordinates, as the list's mouse events arrive at its
// viewport. With twice set, the double click lands on the same point even if the first click moved
// the current row.
void clickRow(QListWidget *list, int row, bool twice = false)
{
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

class TestTrackerWindows : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;
    StandinProcess m_standin;
    std::unique_ptr<QNetworkAccessManager> m_network;

    // Passing another file name makes the windows ask the same host for a different list, which is
    // how the failing download is provoked.
    TorrentWindowContext context(const QString &list = QStringLiteral("trackers.txt"))
    {
        return {QStringLiteral(ZEMBRAX_BIN_DIR), m_network.get(),
                QUrl(QStringLiteral("http://zembrax.test/") + list)};
    }

private slots:
    void initTestCase()
    {
        // The list is written and closed before the server starts on this folder, so the whole
        // content is on disk when the first window asks for it.
        QFile list(m_data.filePath(QStringLiteral("trackers.txt")));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write(kFixtureList);
        list.close();
        QVERIFY2(m_standin.start({}, {}, m_data.path()), qPrintable(m_standin.error()));
        // The proxy address is known only once the server runs. The system configuration then
        // takes it from the environment, and no_proxy keeps loopback addresses direct.
        qputenv("http_proxy", m_standin.proxyUrl().toUtf8());
        qputenv("no_proxy", "127.0.0.1,localhost");
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        m_network = std::make_unique<QNetworkAccessManager>();
    }

    void cleanupTestCase() { m_network.reset(); }

    void theDirectoryShowsTheListInItsThreeViews()
    {
        TrackerDirectoryWindow window(context());
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("Wybierz tracker"));
        QTRY_COMPARE(window.status()->text(),
                     QStringLiteral("Lista trackerów została pomyślnie wczytana."));
        QCOMPARE(shown(window.list()), QStringList({"[A]", "http://a.example.de/announce", "[B]",
                                                    "http://B.example.com/announce.php", "[B]",
                                                    "http://b.example.pl:2710/announce", "[C]",
                                                    "http://c.example.pl/announce"}));
        QCOMPARE(window.list()->item(0)->background().color(), QColor(Qt::red));

        window.viewChoice()->setCurrentIndex(1);
        QCOMPARE(
            shown(window.list()),
            QStringList({"[Nie wymagające rejestracji]", "http://a.example.de/announce",
                         "http://c.example.pl/announce", "[Wymagające rejestracji lub uploadu]",
                         "http://b.example.pl:2710/announce", "[Brak danych]",
                         "http://B.example.com/announce.php"}));
        window.viewChoice()->setCurrentIndex(2);
        QCOMPARE(shown(window.list()), QStringList({"[]", "http://B.example.com/announce.php",
                                                    "[Germany]", "http://a.example.de/announce",
                                                    "[Poland]", "http://b.example.pl:2710/announce",
                                                    "http://c.example.pl/announce"}));
    }

    void aHeaderLeadsToTheFirstAddressOfItsGroup()
    {
        TrackerDirectoryWindow window(context());
        window.show();
        QTRY_VERIFY(window.list()->count() > 0);
        // Row 2 is the first [B] header. One click moves the current row to the address in row 3
        // and leaves the window open.
        clickRow(window.list(), 2);
        QCOMPARE(window.list()->currentRow(), 3);
        QVERIFY(window.isVisible());
        // Double-clicking the header accepts the dialog with that same address, never the header's
        // text.
        clickRow(window.list(), 2, true);
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(window.chosenAddress(), QStringLiteral("http://B.example.com/announce.php"));
    }

    void aListThatCannotBeFetchedLeavesItEmpty()
    {
        TrackerDirectoryWindow window(context(QStringLiteral("missing.txt")));
        window.show();
        QTRY_COMPARE(window.status()->text(), QStringLiteral("Nie można pobrać listy trackerów."));
        QCOMPARE(window.list()->count(), 0);
        // Nothing chosen: the status button checks nothing.
        QTest::mouseClick(window.statusButton(), Qt::LeftButton);
        QVERIFY(!window.statusButton()->isChecking());
        QCOMPARE(window.statusButton()->picture(), QStringLiteral("question.bmp"));
    }

    void alternativesAreAddedMovedAndRemoved()
    {
        AlternativeTrackersWindow window(context());
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("Alternatywne trackery"));
        QCOMPARE(window.addButton()->text(), QStringLiteral("Dodaj :"));
        // With nothing typed yet, the button adds no blank entry.
        QTest::mouseClick(window.addButton(), Qt::LeftButton);
        QCOMPARE(window.trackers(), QStringList());
        // The third address repeats the first: duplicates are kept, and the entry field is cleared
        // after each addition.
        for (const char *address :
             {"http://one.test/a", "http://two.test/a", "http://one.test/a"}) {
            QTest::keyClicks(window.entry(), QString::fromLatin1(address));
            QTest::mouseClick(window.addButton(), Qt::LeftButton);
            QCOMPARE(window.entry()->text(), QString());
        }
        QCOMPARE(window.trackers(),
                 QStringList({"http://one.test/a", "http://two.test/a", "http://one.test/a"}));

        // Nothing selected: the arrows do nothing.
        QTest::mouseClick(window.downButton(), Qt::LeftButton);
        QCOMPARE(window.trackers().first(), QStringLiteral("http://one.test/a"));
        clickRow(window.list(), 1);
        QTest::mouseClick(window.upButton(), Qt::LeftButton);
        QCOMPARE(window.trackers(),
                 QStringList({"http://two.test/a", "http://one.test/a", "http://one.test/a"}));
        // The selection travels with the moved row. Had it stayed on row 1, this second click
        // would swap the two addresses back; at the top it changes nothing.
        QTest::mouseClick(window.upButton(), Qt::LeftButton);
        QCOMPARE(window.trackers().first(), QStringLiteral("http://two.test/a"));
        // Row 2 is the last, so the down arrow leaves it selected there, and the delete button
        // then removes just this copy of the repeated address.
        clickRow(window.list(), 2);
        QTest::mouseClick(window.downButton(), Qt::LeftButton);
        QCOMPARE(window.list()->currentRow(), 2);
        QTest::mouseClick(window.deleteButton(), Qt::LeftButton);
        QCOMPARE(window.trackers(), QStringList({"http://two.test/a", "http://one.test/a"}));

        // The directory's choice goes into the entry field, not yet into the list.
        QTest::mouseClick(window.directoryButton(), Qt::LeftButton);
        TrackerDirectoryWindow *directory = nullptr;
        // The dialog is looked up anew at each try, and its list is read only once the lookup has
        // found it. Row 1 is the first address, below the [A] header.
        QTRY_VERIFY((directory = window.findChild<TrackerDirectoryWindow *>()) &&
                    directory->list()->count() > 0);
        clickRow(directory->list(), 1, true);
        QTRY_COMPARE(window.entry()->text(), QStringLiteral("http://a.example.de/announce"));
        QCOMPARE(window.trackers().size(), 2);
    }

    void theWizardTakesTheDirectorysChoice()
    {
        // Declared before the wizard that receives it, so it is destroyed after it.
        AlternativeTrackersWindow alternatives(context());
        CreationWizard wizard(context(), alternatives);
        wizard.show();
        QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
        QTest::keyClicks(wizard.pages().path(), QStringLiteral("/"));
        QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
        QTest::mouseClick(wizard.pages().getListButton(), Qt::LeftButton);
        TrackerDirectoryWindow *directory = nullptr;
        QTRY_VERIFY((directory = wizard.findChild<TrackerDirectoryWindow *>()) &&
                    directory->list()->count() > 0);
        clickRow(directory->list(), 1, true);
        QTRY_COMPARE(wizard.pages().tracker()->currentText(),
                     QStringLiteral("http://a.example.de/announce"));
    }
};

QTEST_MAIN(TestTrackerWindows)
#include "tst_trackerwindows.moc"
