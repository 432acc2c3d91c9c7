// The chat's member list in a full channel. Figures:
// - PartAndJoin/N: one member of N leaves from the middle of the list and comes back, as a part
//   and a join do.
// - PartAndJoinScanning/N: the peer, the same over a plain list that is scanned for the nickname.
#include "chatmembers.h"

#include <benchmark/benchmark.h>

#include <QStringList>

using namespace zembrax;

namespace {

QString nickNumber(qsizetype n)
{
    return QStringLiteral("gość%1").arg(n);
}

void removeFrom(ChatMembers &members, const QString &nick)
{
    members.remove(nick);
}

void removeFrom(QStringList &members, const QString &nick)
{
    members.removeOne(nick);
}

template <typename Members> void partAndJoin(benchmark::State &state)
{
    Members members;
    for (qsizetype n = 0; n < state.range(0); ++n)
        members.append(nickNumber(n));
    qsizetype next = state.range(0) / 2;
    for (auto _ : state) {
        const QString nick = nickNumber(next++ % state.range(0));
        removeFrom(members, nick);
        members.append(nick);
    }
    benchmark::DoNotOptimize(members.size());
}

void BM_PartAndJoin(benchmark::State &state)
{
    partAndJoin<ChatMembers>(state);
}
BENCHMARK(BM_PartAndJoin)->Arg(1000)->Arg(100000);

void BM_PartAndJoinScanning(benchmark::State &state)
{
    partAndJoin<QStringList>(state);
}
BENCHMARK(BM_PartAndJoinScanning)->Arg(1000)->Arg(100000);

} // namespace

BENCHMARK_MAIN();
