// zembrax-cli show, create, scrape and ping: the torrent workshop without windows, over the same
// core the windows use.
#include "commands.h"

#include "bytestream.h"
#include "languagetexts.h"
#include "seedspeerscheck.h"
#include "textcodec.h"
#include "torrentcreation.h"
#include "torrentfile.h"
#include "trackerstatuscheck.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace zembrax::cli {

namespace {

using namespace zembrax::torrent;

// Turns the raw bytes of a torrent string into text for printing. The length is passed along, so a
// zero byte inside the string does not cut it short.
QString shown(const std::string &bytes)
{
    return decodeUtf8OrCp1250(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

// Encodes a path as the file system expects it. Paths that come back from the creation code are
// decoded with fromLocal8Bit before they are printed.
std::string localPath(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

// Returns the exit code as well as printing, so that a caller can end with "return
// usageError(...)". An empty message leaves just the usage line, which is what a missing argument
// gets.
int usageError(const QString &message, const char *usage)
{
    QTextStream err(stderr);
    if (!message.isEmpty())
        err << "zembrax-cli: " << message << '\n';
    err << "usage: zembrax-cli " << usage << '\n';
    return kExitUsage;
}

// Loads a .torrent file; false with a message on stderr when it cannot even be read.
bool readTorrent(const QString &path, TTorrentFile &model, bool &loaded)
{
    std::string bytes;
    std::string error;
    if (!readWholeFile(localPath(path), bytes, error)) {
        QTextStream(stderr) << "zembrax-cli: cannot read " << path << ": "
                            << QString::fromLocal8Bit(error.c_str()) << '\n';
        return false;
    }
    MemoryStream stream(bytes);
    // A failed load still returns true: the caller tells an unreadable file (false) from one that
    // is not a good torrent (true, with loaded false), and show prints the errors of the latter.
    loaded = model.Load(stream);
    return true;
}

// JSON written directly: building a QJsonObject for every one of tens of thousands of files
// costs ten times more than loading the torrent.
class JsonWriter final
{
public:
    // Direct access to the buffer, past the comma logic; toJson uses it to reserve space and to
    // add the final newline.
    QByteArray &bytes() { return m_out; }

    // Writes a quoted string with no comma before it. Values go through text(), which calls
    // separate() first; calling this directly inside an array would run two elements together.
    void string(const QString &text)
    {
        const QByteArray utf8 = text.toUtf8();
        m_out += '"';
        for (const char c : utf8) {
            // Where char is signed, bytes from 0x80 up are negative and would pass the test for
            // control characters below, so the comparison uses the unsigned value. Multi-byte
            // UTF-8 is then copied unchanged.
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                m_out += '\\';
                m_out += c;
            } else if (byte < 0x20) {
                static constexpr char kHex[] = "0123456789abcdef";
                m_out += "\\u00";
                m_out += kHex[byte >> 4];
                m_out += kHex[byte & 0x0f];
            } else {
                m_out += c;
            }
        }
        m_out += '"';
    }
    void bytesAsText(const std::string &bytes) { string(shown(bytes)); }
    // The name is written without escaping, so it must be plain text with no quotes or
    // backslashes, as the literals in toJson are.
    void key(const char *name)
    {
        separate();
        m_out += '"';
        m_out += name;
        m_out += "\":";
        m_first = true; // the value that follows needs no comma
    }
    void number(qint64 value)
    {
        separate();
        m_out += QByteArray::number(value);
    }
    void boolean(bool value)
    {
        separate();
        m_out += value ? "true" : "false";
    }
    void null()
    {
        separate();
        m_out += "null";
    }
    void text(const std::string &bytes)
    {
        separate();
        bytesAsText(bytes);
    }
    // An opening bracket is itself a value and may need a comma before it, but its first element
    // must not have one, hence the reset of m_first after the bracket.
    void begin(char bracket)
    {
        separate();
        m_out += bracket;
        m_first = true;
    }
    // No comma goes before a closing bracket. Clearing m_first makes whatever follows the closed
    // object or array start with one, also when that array was empty.
    void end(char bracket)
    {
        m_out += bracket;
        m_first = false;
    }

private:
    // Puts the comma before an element rather than after it, so no trailing comma has to be
    // removed. For {"a":[1,2],"b":3}: key a, the bracket and 1 get none, 2 gets one, and so does
    // key b after the bracket closes.
    void separate()
    {
        if (!m_first)
            m_out += ',';
        m_first = false;
    }

    QByteArray m_out;
    // True at the start, after an opening bracket and after a key. One flag is enough for nested
    // levels because end() leaves it false for the level outside.
    bool m_first = true;
};

// Builds the whole object in memory, in a fixed key order, and ends it with a newline. A torrent
// that failed to load gives the same keys, with loaded false and the reasons in errors.
QByteArray toJson(const TTorrentFile &model, bool loaded)
{
    JsonWriter w;
    // A size estimate that avoids repeated growth with long file lists: 1000 files reserve 256 +
    // 96000 = 96256 bytes. Longer names still fit, as the array grows when needed.
    w.bytes().reserve(qsizetype(256 + model.Files.size() * 96));
    w.begin('{');
    w.key("loaded");
    w.boolean(loaded);
    w.key("errors");
    w.begin('[');
    for (const std::string &error : model.Errors)
        w.text(error);
    w.end(']');
    w.key("announce");
    w.text(model.Announce);
    w.key("backupTrackers");
    w.begin('[');
    for (const std::string &tracker : model.BackupTrackers)
        w.text(tracker);
    w.end(']');
    w.key("name");
    w.text(model.Name);
    w.key("comment");
    w.text(model.Comment);
    w.key("creationDate");
    // A missing date is written as null, so that a reader does not take it for the first second of
    // 1970.
    if (model.CreationDate == 0)
        w.null();
    else
        w.number(DateTimeToUnixTime(model.CreationDate));
    w.key("totalLength");
    w.number(model.TotalLength);
    w.key("fileCount");
    w.number(model.FileCount);
    w.key("isMultiFile");
    w.boolean(model.IsMultiFile);
    w.key("pieceLength");
    w.number(model.PieceLength);
    w.key("pieceCount");
    w.number(qint64(model.Pieces.size()));
    w.key("infoHash");
    w.text(model.InfoHashHex);
    w.key("files");
    w.begin('[');
    for (const TTorrentSubFile &file : model.Files) {
        w.begin('{');
        w.key("name");
        w.text(file.Name);
        w.key("path");
        w.text(file.Path);
        w.key("length");
        w.number(file.Length);
        w.key("offset");
        w.number(file.Offset);
        w.end('}');
    }
    w.end(']');
    w.end('}');
    w.bytes() += '\n';
    return w.bytes();
}

// The text counterpart of toJson. Optional parts (backup trackers, comment, date, file list,
// problems) are left out when the model has none, while the other lines are printed even if their
// values are empty.
void printSummary(const TTorrentFile &model, bool loaded, QTextStream &out)
{
    out << "Name:        " << shown(model.Name) << '\n';
    out << "Info-hash:   " << QString::fromStdString(model.InfoHashHex) << '\n';
    out << "Tracker:     " << shown(model.Announce) << '\n';
    for (const std::string &tracker : model.BackupTrackers)
        out << "Backup:      " << shown(tracker) << '\n';
    if (!model.Comment.empty())
        out << "Comment:     " << shown(model.Comment).trimmed() << '\n';
    if (model.CreationDate != 0) {
        // The stored seconds, shown as they are stored: no time zone is applied.
        out << "Created:     "
            << QDateTime::fromSecsSinceEpoch(DateTimeToUnixTime(model.CreationDate), Qt::UTC)
                   .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
            << '\n';
    }
    out << "Size:        " << model.TotalLength << " bytes in " << model.FileCount
        << (model.FileCount == 1 ? " file" : " files") << '\n';
    out << "Pieces:      " << model.Pieces.size() << " of " << model.PieceLength << " bytes\n";
    if (model.IsMultiFile) {
        out << "Files:\n";
        for (const TTorrentSubFile &file : model.Files) {
            // The two parts are joined as bytes and decoded together, so one encoding is chosen
            // for the whole path. Backslashes are then shown as slashes: "docs\" and "a.txt" give
            // "docs/a.txt".
            out << "  " << shown(file.Path + file.Name).replace(u'\\', u'/') << "  " << file.Length
                << '\n';
        }
    }
    if (!model.Errors.empty()) {
        out << "Problems:\n";
        for (const std::string &error : model.Errors)
            out << "  " << shown(error) << '\n';
    }
    if (!loaded)
        out << "Not loaded.\n";
}

// The progress bar of `create` on a terminal.
class ProgressBar final : public CreationObserver
{
public:
    explicit ProgressBar(bool enabled) : m_enabled(enabled) {}

    void torrentStarted(const std::string &outputPath, std::int64_t totalLength,
                        std::int64_t pieceLength) override
    {
        m_output = QString::fromLocal8Bit(outputPath.c_str());
        // Division drops the last partial piece and the 1 adds it back: 1000000 bytes in pieces of
        // 262144 give 3 + 1 = 4. A piece length of zero or less would break the division, so the
        // total is then 1.
        m_pieces = pieceLength > 0 ? totalLength / pieceLength + 1 : 1;
        m_done = 0;
        // Has to start before draw(), which reads the elapsed time. The forced draw also brings
        // m_lastDraw back near zero, so the limit on redraws works for the next torrent of a
        // --per-entry run.
        m_timer.start();
        draw(true);
    }
    void pieceHashed() override
    {
        ++m_done;
        draw(false);
    }
    void statusChanged(const std::string &status) override
    {
        // Fills the bar whatever the count says, and the line feed moves later output off the
        // bar's line. Other statuses change nothing.
        if (status == "done" && m_enabled) {
            m_done = m_pieces;
            draw(true);
            QTextStream(stderr) << '\n';
        }
    }

private:
    // An unforced call within 100 ms of the last drawing is skipped, so hashing many small pieces
    // does not flood the terminal. The count has gone up already, and the next drawing catches up.
    void draw(bool force)
    {
        if (!m_enabled || (!force && m_timer.elapsed() < m_lastDraw + 100))
            return;
        m_lastDraw = m_timer.elapsed();
        constexpr int kWidth = 30;
        // Multiplied before dividing, in 64 bits, since a whole-number share would be 0 until the
        // end. With 5 of 8 pieces this is 62, and filled is 62 * 30 / 100 = 18, leaving 12 blanks.
        const int percent = int(100 * std::min(m_done, m_pieces) / std::max<qint64>(m_pieces, 1));
        const int filled = percent * kWidth / 100;
        // The carriage return goes back to the start of the line so that the new bar covers the
        // old one. The percentage is padded to three places to keep the text after it still, and
        // the width goes back to 0 so that the rest is not padded.
        QTextStream(stderr) << '\r' << '[' << QString(filled, u'#')
                            << QString(kWidth - filled, u' ') << "] " << qSetFieldWidth(3)
                            << percent << qSetFieldWidth(0) << "% " << m_output;
    }

    bool m_enabled;
    QString m_output;
    qint64 m_pieces = 1;
    qint64 m_done = 0;
    QElapsedTimer m_timer;
    qint64 m_lastDraw = 0;
};

// The signal handler takes no pointer of its own, so the running creation is reached through this
// global. It points to a local of runCreate and is null outside the run.
TorrentCreation *g_runningCreation = nullptr;

// Asks the creation to stop instead of ending the process; runCreate then carries on, and an
// Aborted result is reported as a failure.
extern "C" void abortCreation(int)
{
    if (g_runningCreation != nullptr)
        g_runningCreation->requestAbort();
}

constexpr char kCreateUsage[] =
    "create PATH --tracker URL --output OUT [--piece-length auto|BYTES] [--comment TEXT] "
    "[--alt URL]... [--per-entry]";
// Both limits are allowed values. The error message for --piece-length repeats them as 16384 and
// 16777216, so a change here needs one there.
constexpr std::int64_t kSmallestPiece = 16 * 1024;
constexpr std::int64_t kLargestPiece = 16 * 1024 * 1024;

// Written paths go to stdout and everything else to stderr, so a script can read the list of
// created torrents from stdout alone.
int reportResult(const CreationResult &result, QTextStream &out, QTextStream &err)
{
    const QString output = QString::fromLocal8Bit(result.OutputPath.c_str());
    switch (result.Status) {
    case CreationStatus::Written:
        out << output << '\n';
        return kExitOk;
    case CreationStatus::Aborted:
        err << output << ": " << text(Text::new_abort) << '\n';
        return kExitFailed;
    case CreationStatus::Failed:
        err << output << ": " << QString::fromLocal8Bit(result.Error.c_str()) << '\n';
        return kExitFailed;
    }
    // Reached if Status holds none of the listed values; that counts as a failure too.
    return kExitFailed;
}

} // namespace

int runShow(const QStringList &arguments)
{
    constexpr char kUsage[] = "show FILE [--json]";
    QString file;
    bool json = false;
    // Options and the file may come in either order. A second file name or an unknown option ends
    // the command with a usage error.
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--json"))
            json = true;
        else if (argument.startsWith(u'-') || !file.isEmpty())
            return usageError("unexpected argument " + argument, kUsage);
        else
            file = argument;
    }
    if (file.isEmpty())
        return usageError({}, kUsage);
    TTorrentFile model;
    bool loaded = false;
    if (!readTorrent(file, model, loaded))
        return kExitFailed;
    if (json) {
        const QByteArray text = toJson(model, loaded);
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    } else {
        QTextStream out(stdout);
        printSummary(model, loaded, out);
    }
    return loaded ? kExitOk : kExitFailed;
}

int runCreate(const QStringList &arguments)
{
    CreationSettings settings;
    QString path;
    QString output;
    bool haveTracker = false;
    bool perEntry = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // see it again. It is taken even if it starts with a dash; false means the option came
        // last.
        const auto value = [&](QString &target) {
            if (i + 1 >= arguments.size())
                return false;
            target = arguments[++i];
            return true;
        };
        QString text;
        if (argument == QLatin1String("--per-entry")) {
            perEntry = true;
        } else if (argument == QLatin1String("--tracker")) {
            if (!value(text))
                return usageError("--tracker needs an address", kCreateUsage);
            settings.Tracker = text.toStdString();
            haveTracker = true;
        } else if (argument == QLatin1String("--output")) {
            if (!value(output))
                return usageError("--output needs a path", kCreateUsage);
        } else if (argument == QLatin1String("--comment")) {
            if (!value(text))
                return usageError("--comment needs a text", kCreateUsage);
            std::vector<std::string> lines;
            // Splitting an empty text would give one empty line, so an empty comment passes no
            // lines at all.
            if (!text.isEmpty()) {
                for (QString line : text.split(u'\n')) {
                    // Accepts Windows line ends: "a\r\nb" splits into "a\r" and "b", and the first
                    // loses its carriage return.
                    if (line.endsWith(u'\r'))
                        line.chop(1);
                    lines.push_back(line.toStdString());
                }
            }
            settings.Comment = TorrentCreation::CommentFromLines(lines);
        } else if (argument == QLatin1String("--alt")) {
            if (!value(text))
                return usageError("--alt needs an address", kCreateUsage);
            settings.Alternatives.push_back(text.toStdString());
            settings.IncludeAlternatives = true;
        } else if (argument == QLatin1String("--piece-length")) {
            if (!value(text))
                return usageError("--piece-length needs a value", kCreateUsage);
            if (text != QLatin1String("auto")) {
                bool ok = false;
                const qint64 bytes = text.toLongLong(&ok);
                // A power of two has a single bit set, so clearing its lowest bit leaves zero:
                // 32768 & 32767 is 0, but 49152 & 49151 is 32768 and is refused. The range test
                // comes first and keeps out zero, which would pass the bit test.
                if (!ok || bytes < kSmallestPiece || bytes > kLargestPiece ||
                    (bytes & (bytes - 1)) != 0)
                    return usageError("--piece-length takes auto or a power of two from 16384 "
                                      "to 16777216",
                                      kCreateUsage);
                settings.FixedPieceLength = bytes;
            }
        } else if (argument.startsWith(u'-') || !path.isEmpty()) {
            return usageError("unexpected argument " + argument, kCreateUsage);
        } else {
            path = argument;
        }
    }
    // haveTracker separates a missing --tracker, which gets the usage line, from one given an
    // empty address, which gets its own message below.
    if (path.isEmpty() || output.isEmpty() || !haveTracker)
        return usageError({}, kCreateUsage);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (settings.Tracker.empty()) {
        err << text(Text::new_please_select) << '\n';
        return kExitUsage;
    }

    const std::string source = TorrentCreation::TrimTrailingSeparator(localPath(path));
    const PathKind kind = TorrentCreation::KindOf(source);
    if (kind != PathKind::File && kind != PathKind::Folder) {
        err << text(Text::new_please_name) << '\n';
        return kExitFailed;
    }
    // One torrent per entry needs a folder to put them in. For a single file --per-entry makes no
    // difference, and --output is the torrent's own path.
    if (perEntry && kind == PathKind::Folder && !QFileInfo(output).isDir())
        return usageError("with --per-entry, --output names an existing folder", kCreateUsage);

    // Off when stderr is redirected, so no carriage returns end up in a log. Declared before the
    // creation that receives its address, and so destroyed after it.
    ProgressBar progress(::isatty(STDERR_FILENO) == 1);
    TorrentCreation creation(settings, &progress);
    // Set before the handlers are installed, and cleared after the default ones are back, so the
    // handler finds the pointer set for as long as it is installed.
    g_runningCreation = &creation;
    std::signal(SIGINT, abortCreation);
    std::signal(SIGTERM, abortCreation);
    int exitCode = kExitOk;
    if (kind == PathKind::File) {
        exitCode =
            reportResult(creation.MakeSingleFileTorrent(source, localPath(output)), out, err);
    } else if (!perEntry) {
        exitCode = reportResult(creation.MakeFolderTorrent(source, localPath(output)), out, err);
    } else {
        for (const CreationResult &result :
             creation.MakeTorrentsPerEntry(source, localPath(output))) {
            // One failed entry sets the exit code but does not end the loop, so the remaining
            // results are reported as well.
            if (reportResult(result, out, err) != kExitOk)
                exitCode = kExitFailed;
        }
    }
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    g_runningCreation = nullptr;
    return exitCode;
}

int runScrape(const QStringList &arguments)
{
    constexpr char kUsage[] = "scrape FILE [--tracker URL]";
    QString file;
    QString tracker;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        // A --tracker with nothing after it fails this test and falls to the next branch, which
        // reports it as an unexpected argument.
        if (arguments[i] == QLatin1String("--tracker") && i + 1 < arguments.size())
            tracker = arguments[++i];
        else if (arguments[i].startsWith(u'-') || !file.isEmpty())
            return usageError("unexpected argument " + arguments[i], kUsage);
        else
            file = arguments[i];
    }
    if (file.isEmpty())
        return usageError({}, kUsage);
    TTorrentFile model;
    bool loaded = false;
    if (!readTorrent(file, model, loaded))
        return kExitFailed;
    QTextStream out(stdout);
    if (!loaded || model.InfoHashHex.empty()) {
        out << text(Text::torrent_unknown_file) << '\n';
        return kExitFailed;
    }
    QStringList trackers;
    if (!tracker.isEmpty()) {
        trackers << tracker;
    } else {
        trackers << shown(model.Announce);
        for (const std::string &address : model.BackupTrackers)
            trackers << shown(address);
        // Empty addresses go first, then repeats, keeping the first of each: an announce of A with
        // backups B and A asks A, then B. With nothing left, the command fails without output.
        trackers.removeAll(QString());
        trackers.removeDuplicates();
    }
    if (trackers.isEmpty())
        return kExitFailed;
    // Scrapes go through the proxy that the environment names, like the program's other requests.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    QNetworkAccessManager network;
    const QByteArray infoHash = QByteArray::fromStdString(model.InfoHash);
    const QString infoHashHex = QString::fromStdString(model.InfoHashHex);
    bool anyCounts = false;
    qsizetype next = 0;
    // One tracker after the other, so that the lines come in the torrent's order.
    std::function<void()> checkNext = [&] {
        // One tracker that gave counts is enough for success, even if the others failed.
        if (next == trackers.size()) {
            QCoreApplication::exit(anyCounts ? kExitOk : kExitFailed);
            return;
        }
        const QString address = trackers[next++];
        auto *check = new SeedsPeersCheck(address, infoHash, infoHashHex, &network, &network);
        QObject::connect(check, &SeedsPeersCheck::finished, check,
                         [&, check, address](const SeedsPeersOutcome &outcome) {
                             out << address << '\t';
                             if (outcome.kind == SeedsPeersOutcome::Kind::Counts) {
                                 anyCounts = true;
                                 out << "seeds " << outcome.seeds << "\tpeers " << outcome.peers
                                     << '\n';
                             } else {
                                 // A message of several lines is joined with "; " to keep one
                                 // output line per tracker. The outcome is const, so a copy is
                                 // changed.
                                 out << QString(outcome.message).replace(u'\n', QLatin1String("; "))
                                     << '\n';
                             }
                             out.flush();
                             // Deleted later and not at once, because this code runs inside a
                             // signal the check is still sending.
                             check->deleteLater();
                             checkNext();
                         });
    };
    checkNext();
    return QCoreApplication::exec();
}

int runPing(const QStringList &arguments)
{
    if (arguments.size() != 1 || arguments[0].startsWith(u'-'))
        return usageError({}, "ping URL");
    TrackerStatusCheck check(arguments[0]);
    // The handler is connected before exec() starts, since exit() acts on a running loop. Its code
    // becomes the return value of exec(), and so of the command.
    QObject::connect(&check, &TrackerStatusCheck::finished,
                     [](const TrackerStatusOutcome &outcome) {
                         QTextStream(stdout) << outcome.message << '\n';
                         QCoreApplication::exit(outcome.online ? kExitOk : kExitFailed);
                     });
    return QCoreApplication::exec();
}

} // namespace zembrax::cli
