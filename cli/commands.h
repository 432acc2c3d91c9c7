// The subcommands of zembrax-cli. Each takes the arguments after its name and returns the
// process exit code: 0 success, 1 failure, 2 usage error.
#pragma once

#include <QStringList>

namespace zembrax::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

int runSearch(const QStringList &arguments);
int runShow(const QStringList &arguments);
int runCreate(const QStringList &arguments);
int runScrape(const QStringList &arguments);
int runPing(const QStringList &arguments);

} // namespace zembrax::cli
