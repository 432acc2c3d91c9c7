// The main window over a program folder of chosen plug-ins whose sites answer from a loopback
// server, reached through the proxy setting as in use. Everything a window test sets up goes
// through here, so that pointing the sites at the stand-in server changes only this file.
#pragma once

#include "dialogdriver.h"
#include "enginefolder.h"
#include "loopbacksite.h"
#include "mainwindow.h"
#include "program.h"
#include "searchsession.h"
#include "statustexts.h"

#include <QStringList>
#include <QAbstractItemView>
#include <QMenu>
#include <QUrl>

#include <memory>

class QMenuBar;

namespace zembrax {
class ResultsArea;
class SearchBox;
} // namespace zembrax

namespace zembrax::torrent {
class TorrentDetailsWindow;
}

namespace zembrax::testing {

struct FolderSetup
{
    QStringList testEngines;    // test plug-ins (alpha, beta, slow, empty, refused, ...)
    QStringList shippedEngines; // plug-ins of the program folder, such as "engine03.so"
    QByteArray configIni;       // config.ini, when not empty
    QByteArray enginesFnd;      // engines.fnd, when not empty
};

// The one site of a test process. The proxy variables are set before the first request, as the
// network layer reads them then.
LoopbackSite &loopbackSite();

// The requests the loopback site received for the search sites and downloads, without those of
// the maker's online services (hints, phrases, the notice), which typing and the first show send
// as well.
[[nodiscard]] std::vector<RecordedRequest> siteRequests();

// Sets the pages the plug-ins of these tests read: line pages for the test plug-ins, the saved
// result page for engine03.
void setStandardPages();

class WindowFixture final
{
public:
    explicit WindowFixture(const FolderSetup &setup);
    ~WindowFixture();
    WindowFixture(const WindowFixture &) = delete;
    WindowFixture &operator=(const WindowFixture &) = delete;

    [[nodiscard]] MainWindow &window() { return *m_window; }
    [[nodiscard]] Program &program() { return *m_program; }
    [[nodiscard]] EngineFolder &folder() { return m_folder; }

    // The main window's part of that type and object name, as a test reaches it; nullptr when
    // the window has none.
    template <typename Part> [[nodiscard]] Part *part(const char *objectName) const
    {
        return m_window->findChild<Part *>(QString::fromLatin1(objectName));
    }
    [[nodiscard]] ResultsArea *resultsArea() const;
    [[nodiscard]] QMenuBar *menuBar() const;
    [[nodiscard]] SearchBox *searchBox() const;

    // Shows the window and waits until its first show is done and the empty tab is there.
    [[nodiscard]] bool show();
    // Switches the program to the shipped English texts, as the language page does; the built-in
    // texts come back when the fixture goes.
    [[nodiscard]] bool applyShippedEnglish();

    // Types phrase into the search box and presses Enter, as a person does.
    void search(const QString &phrase);
    // As search, then waits until the search's tab has ended.
    [[nodiscard]] bool searchToTheEnd(const QString &phrase, int timeoutMs = 10000);

    [[nodiscard]] QString panel(StatusPanel panel) const;
    // What the active tab's list shows: column 0 of every row, in order.
    [[nodiscard]] QStringList shownNames() const;
    [[nodiscard]] QStringList shownColumn(int column) const;
    // The texts of the tab strip's buttons.
    [[nodiscard]] QStringList tabButtonTexts() const;
    [[nodiscard]] int activeButton() const;

private:
    EngineFolder m_folder;
    std::unique_ptr<Program> m_program;
    std::unique_ptr<MainWindow> m_window;
};

// Right-clicks the row of the active list and picks the item from its context menu, as with the
// mouse.
void chooseFromRowMenu(WindowFixture &fixture, int row, const QString &item);
// The same for any list whose context menu is menu.
void chooseFromListMenu(QAbstractItemView *view, QMenu *menu, int row, const QString &item);
// Chooses an item of the menu bar's menus by its caption.
void chooseMenuItem(WindowFixture &fixture, const QString &item);
// The torrent details window on show, if any.
[[nodiscard]] torrent::TorrentDetailsWindow *shownDetailsWindow();
// Frees every top-level window but the main window, so that none outlives its test.
void closeOtherWindows();

// Stands where the desktop's browser or torrent program would: records what the program opens
// through QDesktopServices.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }
};

} // namespace zembrax::testing
