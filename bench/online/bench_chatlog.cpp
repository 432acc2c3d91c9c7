// The chat log on the offscreen platform, shown. Figures:
// - AppendLine/N: one talk line appended after N lines and the window brought up to date
//   (layout and paint), as the page does for every line that arrives; past 5000 lines the log
//   is full and the oldest line goes as well.
// - RenderWholeLog/N: the peer, the log set again whole for one more line, as a log that
//   re-renders itself for every line would.
// - NamesLine/N: the line that lists a channel of N members, appended and shown (N = 10 000 is
//   the fullest member list).
#include "chatroom.h"
#include "chatroompage.h"
#include "chattexts.h"
#include "ircclient.h"
#include "programconfig.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <QTextBrowser>

using namespace zembrax;

namespace {

QString lineNumber(int n)
{
    return ChatRoom::talkLine(QStringLiteral("<FONT COLOR=Yellow>gość%1</FONT>").arg(n % 37),
                              QStringLiteral("wiadomość numer %1 &lt;b&gt; z kanału").arg(n));
}

struct ShownLog
{
    IrcClient client;
    ChatSettings settings;
    ChatRoom room{client, settings};
    ChatRoomPage page{room};

    explicit ShownLog(int lines)
    {
        page.resize(800, 500);
        page.show();
        if (!QTest::qWaitForWindowExposed(&page))
            qFatal("the chat page was not shown");
        for (int n = 0; n < lines; ++n)
            page.appendLine(lineNumber(n));
        QApplication::processEvents();
    }
};

void BM_AppendLine(benchmark::State &state)
{
    ShownLog log(static_cast<int>(state.range(0)));
    int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        log.page.appendLine(lineNumber(n++));
        QApplication::processEvents();
    }
    state.counters["lines"] = n;
}
BENCHMARK(BM_AppendLine)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_RenderWholeLog(benchmark::State &state)
{
    ShownLog log(0);
    QString whole;
    int n = 0;
    for (; n < state.range(0); ++n)
        whole += lineNumber(n);
    for (auto _ : state) {
        whole += lineNumber(n++);
        log.page.log()->setHtml(whole);
        log.page.log()->moveCursor(QTextCursor::End);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_RenderWholeLog)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_NamesLine(benchmark::State &state)
{
    const auto members = static_cast<int>(state.range(0));
    QString names = chat::kMembers;
    for (int n = 0; n < members; ++n)
        names += chat::kMemberOpen + QStringLiteral("gość%1").arg(n) + chat::kMemberClose;
    const QString line =
        ChatRoom::systemLine(names + chat::kMembersTotal + QString::number(members - 1));
    for (auto _ : state) {
        state.PauseTiming();
        ShownLog log(100);
        state.ResumeTiming();
        log.page.appendLine(line);
        QApplication::processEvents();
    }
    state.counters["line_kib"] = double(line.size()) / 1024;
}
BENCHMARK(BM_NamesLine)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
