// The subcommands of zembrax-cli, one file each. Each takes the arguments after its name and
// returns the process exit code: 0 success, 1 failure, 2 usage error, 130 stopped.
#pragma once

#include <QStringList>

namespace zembrax::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;
// Ended by Ctrl+C or SIGTERM, as a shell counts a process that SIGINT ended.
inline constexpr int kExitInterrupted = 130;

// Each command's synopsis, for its usage errors, its help and the program's list of commands.
inline constexpr char kSearchUsage[] = "search [--dir FOLDER] [--save FILE] [--json] PHRASE";
inline constexpr char kListUsage[] = "list FILE";
inline constexpr char kDownloadUsage[] =
    "download LIST.zbr [ROW...] [--dir FOLDER] [--program-dir FOLDER]";
inline constexpr char kShowUsage[] = "show FILE [--json]";
inline constexpr char kCreateUsage[] =
    "create PATH --tracker URL --output OUT [--piece-length auto|BYTES] [--comment TEXT] "
    "[--alt URL]... [--per-entry]";
inline constexpr char kScrapeUsage[] = "scrape FILE [--tracker URL]";
inline constexpr char kPingUsage[] = "ping URL";

int runSearch(const QStringList &arguments);
int runList(const QStringList &arguments);
int runDownload(const QStringList &arguments);
int runShow(const QStringList &arguments);
int runCreate(const QStringList &arguments);
int runScrape(const QStringList &arguments);
int runPing(const QStringList &arguments);

} // namespace zembrax::cli
