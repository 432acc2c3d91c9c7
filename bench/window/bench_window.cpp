// The results view under load, on the offscreen platform. Figures:
// - FeedOneTab: 37 engines answer 400 rows each into one tab; max_block_ms is the longest time
//   the event loop was held (a 1 ms heartbeat measures it), which must stay under 50 ms.
// - Sort: a header click on a list of 15 000 rows, by name (collation) and by size (integer key),
//   next to the peer, Qt's QSortFilterProxyModel sorting the same rows locale-aware.
// - AppendAndScroll: 20 000 rows appended 400 at a time while shown, then paged through.
// - FeedMenu/N: a feed of N bytes of empty entries answers a new round of the RSS menu;
//   max_block_ms is the longest time the event loop was held from the request until the feed's
//   submenu was full, and rss_growth_mb what the process grew meanwhile.
// - MarkAgainstLinkHistory: a list of 15 000 rows marked against a link history of 10 000 lines
//   (a third of the rows in it): the history read, the rows loaded at once and shown, the rows of
//   the history hidden and shown again, each as one event. max_block_ms is the longest time the
//   event loop was held by any of it, which must stay under 16 ms. Then 50 addresses enter the
//   history one by one: add_cpu_ms is the longest the loop was held by one (the history file
//   rewritten, the row marked and painted), next to file_write_cpu_ms, the peer: the same
//   rewrite of the file alone.
// - ShowNotice/N: the notice window over a page of N pictures of 50 addresses (the first 32 of
//   them fetched already) is opened, shown and laid out again as a picture arrives;
//   max_block_ms is the longest time the event loop was held meanwhile.
// - SelectAllAndCopyNames/by: Ctrl+A in a list of 15 000 rows, then their names copied with
//   Ctrl+C (by 0) or "Kopiuj nazwę" of the row menu (by 1); max_block_ms as above, until the
//   clipboard held the names, which must stay under 16 ms; lines counts the clipboard's lines.
#include "feedfetcher.h"
#include "fileio.h"
#include "historyfile.h"
#include "linkhistoryindex.h"
#include "noticewindow.h"
#include "programfolder.h"
#include "resultsarea.h"
#include "resultview.h"
#include "windowfixture.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLocale>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTestEventLoop>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <chrono>
#include <ctime>
#include <fstream>
#include <random>

#include <unistd.h>

using namespace zembrax;
using namespace zembrax::testing;

namespace {

constexpr int kEngines = 37;
constexpr int kRowsPerPage = 400;

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// How long the event loop was held: the longest stretch between two ticks of a 1 ms timer, less
// the millisecond, on the wall clock and in the thread's own CPU time. The machine is shared, so
// the wall clock also counts time the thread waited for a core; the CPU time is what the
// program's own work held the loop.
class Heartbeat
{
public:
    Heartbeat()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_wall.start();
        m_cpu = threadCpuMs();
        m_timer.start();
    }
    [[nodiscard]] double longestWallMs()
    {
        tick();
        return m_longestWall;
    }
    [[nodiscard]] double longestCpuMs()
    {
        tick();
        return m_longestCpu;
    }
    // Stretches whose own CPU time passed 50 ms.
    [[nodiscard]] int cpuBlocksOver50Ms() const { return m_over; }

private:
    void tick()
    {
        const double cpu = threadCpuMs();
        m_longestWall = std::max(m_longestWall, m_wall.nsecsElapsed() / 1e6 - 1.0);
        m_longestCpu = std::max(m_longestCpu, cpu - m_cpu);
        if (cpu - m_cpu > 50)
            ++m_over;
        m_wall.restart();
        m_cpu = cpu;
    }

    QTimer m_timer;
    QElapsedTimer m_wall;
    double m_cpu = 0;
    double m_longestWall = 0;
    double m_longestCpu = 0;
    int m_over = 0;
};

std::string resultPage(int rows)
{
    std::mt19937 random(7);
    const char *categories[] = {"Movies", "TV",    "Music", "Games",
                                "Apps",   "Anime", "Other", "Books"};
    std::string page;
    for (int i = 0; i < rows; ++i) {
        page += "Result number " + std::to_string(random() % 100000) + " linux dvd^^^" +
                std::to_string(1 + random() % 900) + "." + std::to_string(random() % 10) +
                " MB^^^Site^^^" + categories[random() % 8] + "^^^2010-0" +
                std::to_string(1 + random() % 9) + "-1" + std::to_string(random() % 10) + "^^^" +
                std::to_string(random() % 3000) + "^^^" + std::to_string(random() % 500) +
                "^^^http://alpha.test/d/" + std::to_string(i) + "^^^http://alpha.test/t/" +
                std::to_string(i) + "\n";
    }
    return page;
}

QList<ResultRecord> generatedRecords(int count)
{
    std::mt19937 random(11);
    QList<ResultRecord> records;
    records.reserve(count);
    for (int i = 0; i < count; ++i) {
        ResultRecord record;
        record[ResultRecord::Name] =
            QStringLiteral("Wynik %1 Łódź %2").arg(random() % 1000000).arg(i);
        record[ResultRecord::Size] = QStringLiteral("%1 MB").arg(random() % 5000);
        record[ResultRecord::Source] = QStringLiteral("engine%1").arg(random() % 37);
        record[ResultRecord::Category] = QStringLiteral("Filmy");
        record[ResultRecord::Added] = QStringLiteral("2010-01-01");
        record[ResultRecord::Seeders] = QString::number(random() % 3000);
        record[ResultRecord::Leechers] = QString::number(random() % 300);
        record[ResultRecord::SizeKey] = QString::number(random() % 5000000);
        record[ResultRecord::SeedersKey] = record[ResultRecord::Seeders];
        record[ResultRecord::LeechersKey] = record[ResultRecord::Leechers];
        records.append(record);
    }
    return records;
}

// A shown main window over 37 copies of one test plug-in, all asking one loopback site.
WindowFixture &feedingWindow()
{
    static WindowFixture *fixture = [] {
        auto *created = new WindowFixture(FolderSetup{});
        for (int i = 1; i <= kEngines; ++i)
            created->folder().addTestEngine(
                QStringLiteral("alpha"), QStringLiteral("engine%1.so").arg(i, 2, 10, QChar(u'0')));
        // Sent uncompressed: the loopback site shares this machine's two cores with the window,
        // and its compressing 37 pages at once would be counted as the window's blocking.
        loopbackSite().setPage("alpha.test",
                               {resultPage(kRowsPerPage), "application/octet-stream"});
        if (!created->show())
            qFatal("the main window was not shown");
        return created;
    }();
    return *fixture;
}

// A shown main window with one list-mode tab holding rows.
WindowFixture &listWindow()
{
    static WindowFixture *fixture = [] {
        auto *created = new WindowFixture(FolderSetup{});
        created->window().resize(1000, 700);
        if (!created->show())
            qFatal("the main window was not shown");
        return created;
    }();
    return *fixture;
}

ResultView *freshListTab(const QString &caption)
{
    WindowFixture &fixture = listWindow();
    fixture.program().session().startSearch(caption, SearchSession::Mode::List);
    QApplication::processEvents();
    return fixture.resultsArea()->activeView();
}

void clickHeader(ResultView *view, int column)
{
    QHeaderView *header = view->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
}

// Lets the window's event loop run for ms, as between a person's key presses. QTest::qWait
// sleeps between its turns, and the heartbeat would count the sleep as a block.
void runEventLoop(int ms)
{
    QTestEventLoop::instance().enterLoopMSecs(ms);
}

// QTest::qWaitFor without its sleeps: the event loop runs until done or timeoutMs passed.
bool runEventLoopUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        runEventLoop(5);
    }
    return true;
}

void BM_FeedOneTab(benchmark::State &state)
{
    WindowFixture &fixture = feedingWindow();
    SearchSession &session = fixture.program().session();
    double longestWall = 0;
    double longestCpu = 0;
    double longestEnter = 0;
    double longestEnterCpu = 0;
    int over = 0;
    int rows = 0;
    int round = 0;
    for (auto _ : state) {
        QSignalSpy ended(&session, &SearchSession::searchEnded);
        QElapsedTimer clock;
        clock.start();
        Heartbeat heartbeat;
        // Typed and sent as from the keyboard: the Enter key's handling (37 requests sent) is one
        // stretch too.
        QElapsedTimer enter;
        enter.start();
        const double enterCpu = threadCpuMs();
        fixture.search(QStringLiteral("linux round ") + QChar(u'a' + round++));
        longestEnter = std::max(longestEnter, enter.nsecsElapsed() / 1e6);
        longestEnterCpu = std::max(longestEnterCpu, threadCpuMs() - enterCpu);
        if (!ended.wait(60000))
            state.SkipWithError("the search did not end");
        runEventLoop(50); // the last repaint
        longestWall = std::max(longestWall, heartbeat.longestWallMs());
        longestCpu = std::max(longestCpu, heartbeat.longestCpuMs());
        over += heartbeat.cpuBlocksOver50Ms();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        rows = session.tabs().active()->resultCount();
    }
    state.counters["max_block_ms"] = longestWall;
    state.counters["max_block_cpu_ms"] = longestCpu;
    state.counters["cpu_blocks_over_50ms"] = over;
    state.counters["enter_ms"] = longestEnter;
    state.counters["enter_cpu_ms"] = longestEnterCpu;
    state.counters["rows"] = rows;
}
BENCHMARK(BM_FeedOneTab)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SortByHeaderClick(benchmark::State &state)
{
    static int run = 0;
    const int column = static_cast<int>(state.range(0));
    ResultView *view = freshListTab(QStringLiteral("sort ") + QChar(u'a' + run++));
    view->tab().model().appendRecords(generatedRecords(15000));
    QApplication::processEvents();
    for (auto _ : state) {
        clickHeader(view, column);
        QApplication::processEvents();
    }
    state.SetLabel((column == 0 ? QStringLiteral("name, collation of ") + QLocale::system().name()
                                : QStringLiteral("size key, integer"))
                       .toStdString());
    state.counters["rows"] = view->model()->rowCount();
}
BENCHMARK(BM_SortByHeaderClick)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The peer: Qt's own sorting proxy over the same 15 000 rows, locale-aware and case-insensitive.
void BM_PeerSortFilterProxy(benchmark::State &state)
{
    ResultListModel model;
    model.appendRecords(generatedRecords(15000));
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.setSortLocaleAware(true);
    proxy.setSortCaseSensitivity(Qt::CaseInsensitive);
    Qt::SortOrder order = Qt::AscendingOrder;
    for (auto _ : state) {
        proxy.sort(0, order);
        order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    }
    state.SetLabel("QSortFilterProxyModel, name, collation of " +
                   QLocale::system().name().toStdString());
}
BENCHMARK(BM_PeerSortFilterProxy)->Unit(benchmark::kMillisecond);

void BM_AppendAndScroll(benchmark::State &state)
{
    static int round = 0;
    double longestAppend = 0;
    double longestPage = 0;
    int pages = 0;
    for (auto _ : state) {
        ResultView *view = freshListTab(QStringLiteral("scroll ") + QChar(u'a' + round++));
        view->setFocus();
        const QList<ResultRecord> records = generatedRecords(20000);
        for (int first = 0; first < records.size(); first += kRowsPerPage) {
            const double start = threadCpuMs();
            view->tab().model().appendRecords(records.mid(first, kRowsPerPage));
            QApplication::processEvents();
            view->viewport()->repaint();
            longestAppend = std::max(longestAppend, threadCpuMs() - start);
        }
        // Paged through as with the Page Down key.
        QScrollBar *bar = view->verticalScrollBar();
        pages = 0;
        while (bar->value() < bar->maximum()) {
            const double start = threadCpuMs();
            QTest::keyClick(view, Qt::Key_PageDown);
            view->viewport()->repaint();
            longestPage = std::max(longestPage, threadCpuMs() - start);
            ++pages;
        }
    }
    state.counters["pages"] = pages;
    state.counters["max_append_cpu_ms"] = longestAppend;
    state.counters["max_page_cpu_ms"] = longestPage;
}
BENCHMARK(BM_AppendAndScroll)->Iterations(2)->Unit(benchmark::kMillisecond);

QList<ResultRecord> rowsWithAddresses(int count)
{
    QList<ResultRecord> records = generatedRecords(count);
    for (int i = 0; i < count; ++i)
        records[i][ResultRecord::TorrentURL] = QStringLiteral("http://alpha.test/t/%1").arg(i);
    return records;
}

// Lines of a link history: the address of every third row of rowsWithAddresses, then others.
QStringList linkHistoryLines(int count)
{
    QStringList lines;
    lines.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QString address = i < 5000 ? QStringLiteral("http://alpha.test/t/%1").arg(i * 3)
                                         : QStringLiteral("http://other.test/t/%1").arg(i);
        lines.append(joinListRecord({address, QStringLiteral("01.02.2026"), QStringLiteral("1")}));
    }
    return lines;
}

// Runs step as the event loop would (one event), then lets the list lay out and paint.
void asOneEvent(const std::function<void()> &step)
{
    QTimer::singleShot(0, step);
    runEventLoop(40);
}

void BM_MarkAgainstLinkHistory(benchmark::State &state)
{
    constexpr int kRows = 15000;
    constexpr int kHistoryLines = 10000;
    constexpr int kAdded = 50;
    static int round = 0;
    WindowFixture &fixture = listWindow();
    ResultsArea *area = fixture.resultsArea();
    LinkHistoryIndex &history = fixture.program().linkHistory();
    const QString historyFile = fixture.program().folder().linkHistoryFile();
    const QList<ResultRecord> records = rowsWithAddresses(kRows);
    double longestWall = 0;
    double longestCpu = 0;
    double longestAdd = 0;
    double longestWrite = 0;
    int marked = 0;
    for (auto _ : state) {
        if (!writeCp1250Lines(historyFile, linkHistoryLines(kHistoryLines)))
            state.SkipWithError("the link history was not written");
        ResultView *view = freshListTab(QStringLiteral("marks ") + QChar(u'a' + round++));
        QElapsedTimer clock;
        clock.start();
        Heartbeat heartbeat;
        QSignalSpy read(&history, &LinkHistoryIndex::reset);
        history.read();
        if (!read.wait(30000))
            state.SkipWithError("the link history was not read");
        // As a saved list loads: every row at once.
        asOneEvent([view, &records] { view->tab().model().appendRecords(records); });
        asOneEvent([area] { area->setHistoryRowsHidden(true); });
        marked = kRows - view->model()->rowCount();
        asOneEvent([area] { area->setHistoryRowsHidden(false); });
        longestWall = std::max(longestWall, heartbeat.longestWallMs());
        longestCpu = std::max(longestCpu, heartbeat.longestCpuMs());
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);

        const QString scratch = historyFile + QStringLiteral(".scratch");
        for (int i = 0; i < kAdded; ++i) {
            const QString address = QStringLiteral("http://alpha.test/t/%1").arg(i * 3 + 1);
            Heartbeat adding;
            asOneEvent([&history, address] { (void)history.add(address); });
            longestAdd = std::max(longestAdd, adding.longestCpuMs());
            (void)QFile::remove(scratch);
            (void)QFile::copy(historyFile, scratch);
            const double writeStart = threadCpuMs();
            (void)addHistoryUse(scratch, address + QStringLiteral("/peer"), QDate::currentDate());
            longestWrite = std::max(longestWrite, threadCpuMs() - writeStart);
        }
        (void)QFile::remove(scratch);
    }
    state.counters["max_block_ms"] = longestWall;
    state.counters["max_block_cpu_ms"] = longestCpu;
    state.counters["add_cpu_ms"] = longestAdd;
    state.counters["file_write_cpu_ms"] = longestWrite;
    state.counters["rows"] = kRows;
    state.counters["marked"] = marked;
}
BENCHMARK(BM_MarkAgainstLinkHistory)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

enum class CopyBy { Keys, RowMenu };

// The row menu opened on row 0 with a right click, shown for a moment, then its item clicked.
void copyNamesFromRowMenu(ResultView *view, QMenu *menu)
{
    const QPoint pos = view->visualRect(view->model()->index(0, 0)).center();
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, pos);
    QContextMenuEvent request(QContextMenuEvent::Mouse, pos, view->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(view->viewport(), &request);
    runEventLoop(20);
    for (QAction *action : menu->actions()) {
        if (action->text() == u"Kopiuj nazwę")
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }
}

void BM_SelectAllAndCopyNames(benchmark::State &state)
{
    constexpr int kRows = 15000;
    static int round = 0;
    const auto by = static_cast<CopyBy>(state.range(0));
    WindowFixture &fixture = listWindow();
    ResultView *view = freshListTab(QStringLiteral("copy ") + QChar(u'a' + round++));
    const QList<ResultRecord> records = generatedRecords(kRows);
    view->tab().model().appendRecords(records);
    QStringList names;
    for (const ResultRecord &record : records)
        names.append(record[ResultRecord::Name]);
    const QString expected = names.join(u'\n');
    view->setFocus();
    QClipboard *clipboard = QGuiApplication::clipboard();
    double longestWall = 0;
    double longestCpu = 0;
    qsizetype lines = 0;
    for (auto _ : state) {
        clipboard->clear();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(0, 0)).center());
        runEventLoop(20);
        QSignalSpy copied(clipboard, &QClipboard::dataChanged);
        QElapsedTimer clock;
        clock.start();
        Heartbeat heartbeat;
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        runEventLoop(20);
        if (by == CopyBy::Keys)
            QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        else
            copyNamesFromRowMenu(view, fixture.resultsArea()->contextMenu());
        if (copied.isEmpty() && !copied.wait(10000))
            state.SkipWithError("nothing was copied");
        runEventLoop(20);
        longestWall = std::max(longestWall, heartbeat.longestWallMs());
        longestCpu = std::max(longestCpu, heartbeat.longestCpuMs());
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        const QString text = clipboard->text();
        lines = text.isEmpty() ? 0 : text.count(u'\n') + 1;
        if (text != expected)
            state.SkipWithError("the clipboard does not hold the rows' names in order");
    }
    state.SetLabel(by == CopyBy::Keys ? "Ctrl+C" : "row menu");
    state.counters["max_block_ms"] = longestWall;
    state.counters["max_block_cpu_ms"] = longestCpu;
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_SelectAllAndCopyNames)
    ->Arg(static_cast<int>(CopyBy::Keys))
    ->Arg(static_cast<int>(CopyBy::RowMenu))
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The process's resident memory.
double residentMb()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024.0 / 1024.0);
}

void BM_FeedMenu(benchmark::State &state)
{
    const auto bytes = static_cast<std::size_t>(state.range(0));
    const std::string entry = "<item></item>";
    std::string feed = "<rss><channel><title>Empty</title>";
    const std::string end = "</channel></rss>";
    int entries = 0;
    for (; feed.size() + entry.size() + end.size() <= bytes; ++entries)
        feed += entry;
    feed += end;
    const int listed = std::min(entries, int(Feed::kMaxItems));
    loopbackSite().setPage("feeds.test", {feed, "application/rss+xml"});
    WindowFixture &fixture = listWindow();
    QMenu *rss = fixture.part<QMenu>("menuRss");
    double longestWall = 0;
    double longestCpu = 0;
    double growth = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const double before = residentMb();
        Heartbeat heartbeat;
        fixture.program().feeds().fetchAll({QStringLiteral("http://feeds.test/empty.xml")},
                                           std::chrono::minutes(30));
        const bool full = runEventLoopUntil(
            [rss, listed] {
                return rss->actions().size() == 1 && rss->actions().first()->menu() &&
                       rss->actions().first()->menu()->actions().size() == listed;
            },
            30 * 60 * 1000);
        if (!full)
            state.SkipWithError("the feed's submenu was not filled");
        longestWall = std::max(longestWall, heartbeat.longestWallMs());
        longestCpu = std::max(longestCpu, heartbeat.longestCpuMs());
        growth = std::max(growth, residentMb() - before);
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
    state.counters["max_block_ms"] = longestWall;
    state.counters["max_block_cpu_ms"] = longestCpu;
    state.counters["rss_growth_mb"] = growth;
    state.counters["entries"] = entries;
    state.counters["listed"] = listed;
}
BENCHMARK(BM_FeedMenu)
    ->Arg(1000 * 1000)
    ->Arg(8 * 1024 * 1024)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_ShowNotice(benchmark::State &state)
{
    const auto pictures = static_cast<int>(state.range(0));
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("media"));
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (int n = 0; n < 32; ++n)
        picture.save(folder.filePath(QStringLiteral("media/w%1.png").arg(n)));
    QString page = QStringLiteral("<p>Obrazki</p><p>");
    for (int n = 0; n < pictures; ++n)
        page += QStringLiteral("<img src=\"media/w%1.png\">").arg(n % 50);
    page += QStringLiteral("</p>");
    double longestWall = 0;
    double longestCpu = 0;
    qsizetype shown = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        Heartbeat heartbeat;
        std::unique_ptr<NoticeWindow> notice;
        // Opened from the event loop, as a notice that has just arrived is.
        QTimer::singleShot(0, [&] {
            notice = std::make_unique<NoticeWindow>(page, folder.path());
            notice->show();
        });
        if (!QTest::qWaitFor([&] { return notice && notice->isVisible(); }))
            state.SkipWithError("the notice was not shown");
        QTest::qWait(50); // shown and painted
        notice->reloadSoon();
        QTest::qWait(50); // laid out again and painted
        longestWall = std::max(longestWall, heartbeat.longestWallMs());
        longestCpu = std::max(longestCpu, heartbeat.longestCpuMs());
        shown = notice->imageSources().size();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
    state.counters["max_block_ms"] = longestWall;
    state.counters["max_block_cpu_ms"] = longestCpu;
    state.counters["pictures_in_page"] = double(shown);
}
BENCHMARK(BM_ShowNotice)
    ->Arg(32)
    ->Arg(5000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setStandardPages();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
