// The atomic writer on real files: what the user set on a file (its mode, a link to it) outlives a
// save, a save that fails at any step leaves the previous file and no temporary file, the
// temporary files of an interrupted save are cleared away later, the folder is flushed after the
// rename, and a name that must be free stays free on file systems without RENAME_NOREPLACE.
#include "atomicfile.h"
#include "filesteptrace.h"
#include "sizelimit.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zembrax;
using zembrax::testing::SizeLimit;
using zembrax::testing::traceFileSteps;

Q_DECLARE_METATYPE(zembrax::AtomicFile::Mode)
Q_DECLARE_METATYPE(zembrax::NoReplaceStep)
Q_DECLARE_METATYPE(std::optional<zembrax::NoReplaceStep>)

namespace {

// The user id the root run hands files to, so that they are another user's.
constexpr uid_t kOtherUser = 65534;
constexpr std::time_t kHour = 60 * 60;

bool put(const std::string &path, const std::string &bytes, mode_t mode = 0644)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool written =
        ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size()) && ::fchmod(fd, mode) == 0;
    return ::close(fd) == 0 && written;
}

std::string contents(const std::string &path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(missing)";
}

std::optional<struct stat> entry(const std::string &path)
{
    struct stat info
    {
    };
    if (::lstat(path.c_str(), &info) != 0)
        return std::nullopt;
    return info;
}

mode_t modeOf(const std::string &path)
{
    const std::optional<struct stat> info = entry(path);
    return info ? info->st_mode & 07777 : mode_t(-1);
}

bool isLink(const std::string &path)
{
    const std::optional<struct stat> info = entry(path);
    return info && S_ISLNK(info->st_mode);
}

bool isPlainFile(const std::string &path)
{
    const std::optional<struct stat> info = entry(path);
    return info && S_ISREG(info->st_mode);
}

std::string linkText(const std::string &path)
{
    char text[4096];
    const ssize_t length = ::readlink(path.c_str(), text, sizeof text);
    return length < 0 ? "(no link)" : std::string(text, size_t(length));
}

// Sets an entry's times to age seconds ago (a link's own times for a link).
bool makeOld(const std::string &path, std::time_t age)
{
    const timespec then{std::time(nullptr) - age, 0};
    const timespec times[2] = {then, then};
    return ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

QStringList temporaryFiles(const std::string &folder)
{
    return QDir(QString::fromStdString(folder))
        .entryList({QStringLiteral("*.part")}, QDir::AllEntries | QDir::Hidden | QDir::System);
}

bool save(const std::string &path, const std::string &bytes,
          AtomicFile::Mode mode = AtomicFile::Mode::Replace)
{
    AtomicFile file;
    return file.open(path, mode) && file.write(bytes) && file.commit();
}

std::string folderOf(const QTemporaryDir &dir)
{
    return dir.path().toStdString();
}

// The process's umask while the object lives.
class Umask final
{
public:
    explicit Umask(mode_t mask) : m_previous(::umask(mask)) {}
    ~Umask() { ::umask(m_previous); }
    Umask(const Umask &) = delete;
    Umask &operator=(const Umask &) = delete;

private:
    mode_t m_previous;
};

enum class LinkTo { OtherUsersFile, Nothing, Folder };

enum class Leftover { OwnFile, OtherUsersFile, Link, Folder };

} // namespace

Q_DECLARE_METATYPE(LinkTo)
Q_DECLARE_METATYPE(Leftover)

class TestAtomicFile final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { std::signal(SIGXFSZ, SIG_IGN); }

    // history.zb of mode 0600 stays private; a set-id bit was given to the old content only.
    void replacedFileKeepsItsPermissionBits_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("creationMask");
        QTest::addColumn<int>("expected");
        QTest::newRow("0600") << 0600 << 022 << 0600;
        QTest::newRow("0640") << 0640 << 022 << 0640;
        QTest::newRow("0755") << 0755 << 022 << 0755;
        QTest::newRow("0666 past a umask of 022") << 0666 << 022 << 0666;
        QTest::newRow("0444") << 0444 << 022 << 0444;
        QTest::newRow("0000") << 0000 << 022 << 0000;
        QTest::newRow("set-user-id dropped") << 04755 << 022 << 0755;
    }

    void replacedFileKeepsItsPermissionBits()
    {
        QFETCH(int, mode);
        QFETCH(int, creationMask);
        QFETCH(int, expected);
        const Umask mask{mode_t(creationMask)};
        QTemporaryDir dir;
        const std::string path = folderOf(dir) + "/history.zb";
        QVERIFY(put(path, "old", mode_t(mode)));
        QCOMPARE(modeOf(path), mode_t(mode));
        QVERIFY(save(path, "new"));
        QCOMPARE(modeOf(path), mode_t(expected));
        // Even its owner may not read a file of mode 0000.
        QCOMPARE(::chmod(path.c_str(), 0600), 0);
        QCOMPARE(contents(path), std::string("new"));
    }

    void newFileGetsTheModeOfTheUmask_data()
    {
        QTest::addColumn<int>("creationMask");
        QTest::addColumn<int>("expected");
        QTest::newRow("022") << 022 << 0644;
        QTest::newRow("077") << 077 << 0600;
        QTest::newRow("002") << 002 << 0664;
    }

    void newFileGetsTheModeOfTheUmask()
    {
        QFETCH(int, creationMask);
        QFETCH(int, expected);
        const Umask mask{mode_t(creationMask)};
        QTemporaryDir dir;
        const std::string path = folderOf(dir) + "/history.zb";
        QVERIFY(save(path, "new"));
        QCOMPARE(modeOf(path), mode_t(expected));
        const std::string copy = folderOf(dir) + "/kopia.torrent";
        QVERIFY(save(copy, "new", AtomicFile::Mode::KeepExisting));
        QCOMPARE(modeOf(copy), mode_t(expected));
    }

    // A dotfile manager's link to the user's own file stays a link, and the file it points to
    // takes the bytes with its mode; the temporary file is made beside that file.
    void linkToOwnFileIsWrittenThrough_data()
    {
        QTest::addColumn<QString>("pointsTo");
        QTest::addColumn<QString>("secondLink");
        QTest::newRow("absolute") << QStringLiteral("%1/dotfiles/config.ini") << QString();
        QTest::newRow("relative") << QStringLiteral("dotfiles/config.ini") << QString();
        QTest::newRow("relative, up and down")
            << QStringLiteral("../program/dotfiles/config.ini") << QString();
        QTest::newRow("link to a link")
            << QStringLiteral("dotfiles/link.ini") << QStringLiteral("config.ini");
    }

    void linkToOwnFileIsWrittenThrough()
    {
        QFETCH(QString, pointsTo);
        QFETCH(QString, secondLink);
        QTemporaryDir dir;
        const std::string program = folderOf(dir) + "/program";
        const std::string dotfiles = program + "/dotfiles";
        QVERIFY(QDir().mkpath(QString::fromStdString(dotfiles)));
        const std::string target = dotfiles + "/config.ini";
        QVERIFY(put(target, "old", 0600));
        if (!secondLink.isEmpty())
            QCOMPARE(::symlink(secondLink.toStdString().c_str(), (dotfiles + "/link.ini").c_str()),
                     0);
        const std::string text =
            pointsTo.replace(QStringLiteral("%1"), QString::fromStdString(program)).toStdString();
        const std::string path = program + "/config.ini";
        QCOMPARE(::symlink(text.c_str(), path.c_str()), 0);

        QVERIFY(save(path, "new"));
        QVERIFY(isLink(path));
        QCOMPARE(linkText(path), text);
        QCOMPARE(contents(target), std::string("new"));
        QVERIFY(isPlainFile(target));
        QCOMPARE(modeOf(target), mode_t(0600));
        QCOMPARE(temporaryFiles(program), QStringList());
        QCOMPARE(temporaryFiles(dotfiles), QStringList());
    }

    // Another user's file is not the user's to change, and a dangling link or one to a folder
    // names no file of the user's: the link goes, as any other entry of the name would, and what
    // it pointed to stays as it was.
    void linkToAnythingElseIsReplaced_data()
    {
        QTest::addColumn<LinkTo>("linkTo");
        QTest::newRow("another user's file") << LinkTo::OtherUsersFile;
        QTest::newRow("nothing") << LinkTo::Nothing;
        QTest::newRow("a folder") << LinkTo::Folder;
    }

    void linkToAnythingElseIsReplaced()
    {
        QFETCH(LinkTo, linkTo);
        QTemporaryDir dir;
        const std::string target = folderOf(dir) + "/elsewhere";
        switch (linkTo) {
        case LinkTo::OtherUsersFile:
            if (::geteuid() != 0)
                QSKIP("only root can give a file to another user; the root run covers it");
            QVERIFY(put(target, "other user's", 0666));
            QCOMPARE(::chown(target.c_str(), kOtherUser, kOtherUser), 0);
            break;
        case LinkTo::Nothing:
            break;
        case LinkTo::Folder:
            QCOMPARE(::mkdir(target.c_str(), 0755), 0);
            break;
        }
        const std::string path = folderOf(dir) + "/config.ini";
        QCOMPARE(::symlink(target.c_str(), path.c_str()), 0);

        QVERIFY(save(path, "new"));
        QVERIFY(isPlainFile(path));
        QCOMPARE(contents(path), std::string("new"));
        switch (linkTo) {
        case LinkTo::OtherUsersFile:
            QCOMPARE(contents(target), std::string("other user's"));
            QCOMPARE(entry(target)->st_uid, kOtherUser);
            break;
        case LinkTo::Nothing:
            QVERIFY(!entry(target));
            break;
        case LinkTo::Folder:
            QVERIFY(S_ISDIR(entry(target)->st_mode));
            QVERIFY(QDir(QString::fromStdString(target)).isEmpty());
            break;
        }
        QCOMPARE(temporaryFiles(folderOf(dir)), QStringList());
    }

    // The copy that must not replace anything counts a link as something, wherever it points.
    void linkIsAnExistingNameForACopy()
    {
        QTemporaryDir dir;
        const std::string target = folderOf(dir) + "/film.torrent";
        QVERIFY(put(target, "old"));
        const std::string path = folderOf(dir) + "/kopia.torrent";
        for (const std::string &pointsTo : {target, folderOf(dir) + "/missing"}) {
            QVERIFY(::unlink(path.c_str()) == 0 || errno == ENOENT);
            QCOMPARE(::symlink(pointsTo.c_str(), path.c_str()), 0);
            AtomicFile file;
            QVERIFY(file.open(path, AtomicFile::Mode::KeepExisting));
            QVERIFY(file.write("new"));
            QVERIFY(!file.commit());
            QVERIFY(file.targetExisted());
            QCOMPARE(linkText(path), pointsTo);
            QCOMPARE(contents(target), std::string("old"));
            QCOMPARE(temporaryFiles(folderOf(dir)), QStringList());
        }
    }

    // After the rename the folder that holds the new name is flushed, or a crash can bring back
    // the old file after the save was reported done.
    void folderIsFlushedAfterTheRename_data()
    {
        QTest::addColumn<AtomicFile::Mode>("mode");
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("replace") << AtomicFile::Mode::Replace << false;
        QTest::newRow("replace through a link") << AtomicFile::Mode::Replace << true;
        QTest::newRow("keep existing") << AtomicFile::Mode::KeepExisting << false;
    }

    void folderIsFlushedAfterTheRename()
    {
        QFETCH(AtomicFile::Mode, mode);
        QFETCH(bool, throughLink);
        QTemporaryDir dir;
        const QString folder = QDir(dir.path()).canonicalPath();
        QVERIFY(QDir(folder).mkdir(QStringLiteral("dotfiles")));
        const std::string target = folder.toStdString() + "/dotfiles/history.zb";
        std::string path = target;
        if (throughLink) {
            QVERIFY(put(target, "old"));
            path = folder.toStdString() + "/history.zb";
            QCOMPARE(::symlink(target.c_str(), path.c_str()), 0);
        }
        const std::optional<QStringList> steps =
            traceFileSteps([&] { return save(path, "new", mode); });
        if (!steps)
            QSKIP("the system refuses to trace a child process");
        QCOMPARE(contents(target), std::string("new"));
        const qsizetype placed = steps->lastIndexOf(QStringLiteral("placed"));
        QVERIFY2(placed >= 0, qPrintable(steps->join(u", ")));
        QVERIFY2(steps->indexOf(QStringLiteral("fsync ") + folder + QStringLiteral("/dotfiles"),
                                placed) > placed,
                 qPrintable(steps->join(u", ")));
    }

    // A save killed midway leaves NAME.xxxxxxxx.part; the next save of NAME removes the user's
    // own such files over an hour old. A younger one may be a save still running, another user's
    // is not the user's to remove, and every other name is some other file.
    void leftoversOfAnInterruptedSaveGo_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("age");
        QTest::addColumn<Leftover>("kind");
        QTest::addColumn<bool>("removed");
        const int hour = int(kHour);
        const QString leftover = QStringLiteral("history.zb.0123abcd.part");
        QTest::newRow("an hour and a second old")
            << leftover << hour + 1 << Leftover::OwnFile << true;
        QTest::newRow("a day old") << leftover << 24 * hour << Leftover::OwnFile << true;
        QTest::newRow("every hex digit")
            << QStringLiteral("history.zb.89abcdef.part") << hour + 1 << Leftover::OwnFile << true;
        QTest::newRow("ten seconds short of an hour")
            << leftover << hour - 10 << Leftover::OwnFile << false;
        QTest::newRow("new") << leftover << 0 << Leftover::OwnFile << false;
        QTest::newRow("another user's")
            << leftover << 2 * hour << Leftover::OtherUsersFile << false;
        QTest::newRow("a link") << leftover << 2 * hour << Leftover::Link << false;
        QTest::newRow("a folder") << leftover << 2 * hour << Leftover::Folder << false;
        const auto other = [&](const char *row, const char *name) {
            QTest::newRow(row) << QString::fromLatin1(name) << 2 * hour << Leftover::OwnFile
                               << false;
        };
        other("seven digits", "history.zb.0123abc.part");
        other("nine digits", "history.zb.0123abcde.part");
        other("capital hex digits", "history.zb.0123ABCD.part");
        other("not a hex digit", "history.zb.0123abcg.part");
        other("no dot before the digits", "history.zb0123abcd.part");
        other("another end", "history.zb.0123abcd.prt");
        other("more after the end", "history.zb.0123abcd.part~");
        other("another name's", "historylink.zb.0123abcd.part");
        other("a name that ends in it", "xhistory.zb.0123abcd.part");
        other("the end of the name", "zb.0123abcd.part");
    }

    void leftoversOfAnInterruptedSaveGo()
    {
        QFETCH(QString, name);
        QFETCH(int, age);
        QFETCH(Leftover, kind);
        QFETCH(bool, removed);
        QTemporaryDir dir;
        const std::string path = folderOf(dir) + "/" + name.toStdString();
        switch (kind) {
        case Leftover::OwnFile:
            QVERIFY(put(path, "left"));
            break;
        case Leftover::OtherUsersFile:
            if (::geteuid() != 0)
                QSKIP("only root can give a file to another user; the root run covers it");
            QVERIFY(put(path, "left"));
            QCOMPARE(::chown(path.c_str(), kOtherUser, kOtherUser), 0);
            break;
        case Leftover::Link:
            QCOMPARE(::symlink("history.zb", path.c_str()), 0);
            break;
        case Leftover::Folder:
            QCOMPARE(::mkdir(path.c_str(), 0755), 0);
            break;
        }
        QVERIFY(makeOld(path, age));
        const std::string history = folderOf(dir) + "/history.zb";
        QVERIFY(put(history, "old"));

        QVERIFY(save(history, "new"));
        QCOMPARE(contents(history), std::string("new"));
        QCOMPARE(!entry(path), removed);
    }

    // A copy that must not replace anything clears its name's leftovers too.
    void copyClearsItsLeftovers()
    {
        QTemporaryDir dir;
        const std::string leftover = folderOf(dir) + "/kopia.torrent.fedcba98.part";
        QVERIFY(put(leftover, "left"));
        QVERIFY(makeOld(leftover, 2 * kHour));
        QVERIFY(save(folderOf(dir) + "/kopia.torrent", "new", AtomicFile::Mode::KeepExisting));
        QCOMPARE(temporaryFiles(folderOf(dir)), QStringList());
    }

    // The save fails at its last step, the rename, after the temporary file was written.
    void failedRenameLeavesNoTemporaryFile()
    {
        QTemporaryDir dir;
        const std::string path = folderOf(dir) + "/history.zb";
        QCOMPARE(::mkdir(path.c_str(), 0755), 0);
        AtomicFile file;
        QVERIFY(file.open(path));
        QVERIFY(file.write("new"));
        QCOMPARE(temporaryFiles(folderOf(dir)).size(), 1);
        QVERIFY(!file.commit());
        QCOMPARE(file.errorNumber(), EISDIR);
        QVERIFY(!file.targetExisted());
        QVERIFY(S_ISDIR(entry(path)->st_mode));
        QCOMPARE(temporaryFiles(folderOf(dir)), QStringList());
    }

    void refusedCopyLeavesNoTemporaryFile()
    {
        QTemporaryDir dir;
        const std::string path = folderOf(dir) + "/kopia.torrent";
        QVERIFY(put(path, "old"));
        AtomicFile file;
        QVERIFY(file.open(path, AtomicFile::Mode::KeepExisting));
        QVERIFY(file.write("new"));
        QCOMPARE(temporaryFiles(folderOf(dir)).size(), 1);
        QVERIFY(!file.commit());
        QVERIFY(file.targetExisted());
        QCOMPARE(file.errorNumber(), EEXIST);
        QVERIFY(!file.error().empty());
        QCOMPARE(contents(path), std::string("old"));
        QCOMPARE(temporaryFiles(folderOf(dir)), QStringList());
    }

    // A folder that turns read-only during a save refuses the rename and the removal of the
    // temporary file alike; the previous file stays whole, and once the folder is writable again
    // a later save clears the temporary file when it is old.
    void folderTurnedReadOnlyKeepsThePreviousFile()
    {
        if (::geteuid() == 0)
            QSKIP("root writes into a read-only folder; the run as an ordinary user covers it");
        QTemporaryDir dir;
        const std::string path = folderOf(dir) + "/history.zb";
        QVERIFY(put(path, "old"));
        AtomicFile file;
        QVERIFY(file.open(path));
        QVERIFY(file.write("new"));
        QCOMPARE(::chmod(folderOf(dir).c_str(), 0500), 0);
        const bool committed = file.commit();
        QCOMPARE(::chmod(folderOf(dir).c_str(), 0700), 0);
        QVERIFY(!committed);
        QCOMPARE(file.errorNumber(), EACCES);
        QCOMPARE(contents(path), std::string("old"));

        const QStringList left = temporaryFiles(folderOf(dir));
        QCOMPARE(left.size(), 1);
        QVERIFY(makeOld(folderOf(dir) + "/" + left.first().toStdString(), kHour + 1));
        QVERIFY(save(path, "newer"));
        QCOMPARE(contents(path), std::string("newer"));
        QCOMPARE(temporaryFiles(folderOf(dir)), QStringList());
    }

    // Where renameat2 or its flag is missing the name is taken with a hard link; where hard links
    // are missing too (FAT) with a look and a rename. Any other refusal is the answer.
    void noReplaceFallsBackOnlyWhereTheWayIsMissing_data()
    {
        QTest::addColumn<NoReplaceStep>("step");
        QTest::addColumn<int>("error");
        QTest::addColumn<std::optional<NoReplaceStep>>("next");
        const auto rename = NoReplaceStep::RenameNoReplace;
        const auto link = NoReplaceStep::LinkThenUnlink;
        const auto check = NoReplaceStep::CheckThenRename;
        const std::optional<NoReplaceStep> none;
        QTest::newRow("renameat2 EINVAL") << rename << EINVAL << std::optional(link);
        QTest::newRow("renameat2 ENOSYS") << rename << ENOSYS << std::optional(link);
        QTest::newRow("renameat2 EOPNOTSUPP") << rename << EOPNOTSUPP << std::optional(link);
        QTest::newRow("renameat2 EEXIST") << rename << EEXIST << none;
        QTest::newRow("renameat2 EACCES") << rename << EACCES << none;
        QTest::newRow("renameat2 EPERM") << rename << EPERM << none;
        QTest::newRow("renameat2 ENOSPC") << rename << ENOSPC << none;
        QTest::newRow("renameat2 EROFS") << rename << EROFS << none;
        QTest::newRow("link EPERM") << link << EPERM << std::optional(check);
        QTest::newRow("link EOPNOTSUPP") << link << EOPNOTSUPP << std::optional(check);
        QTest::newRow("link EEXIST") << link << EEXIST << none;
        QTest::newRow("link EACCES") << link << EACCES << none;
        QTest::newRow("link EMLINK") << link << EMLINK << none;
        QTest::newRow("link EINVAL") << link << EINVAL << none;
        QTest::newRow("link ENOSPC") << link << ENOSPC << none;
        QTest::newRow("check EEXIST") << check << EEXIST << none;
        QTest::newRow("check EPERM") << check << EPERM << none;
        QTest::newRow("check EINVAL") << check << EINVAL << none;
    }

    void noReplaceFallsBackOnlyWhereTheWayIsMissing()
    {
        QFETCH(NoReplaceStep, step);
        QFETCH(int, error);
        QFETCH(std::optional<NoReplaceStep>, next);
        const auto code = [](std::optional<NoReplaceStep> way) { return way ? int(*way) : -1; };
        QCOMPARE(code(nextNoReplaceStep(step, error)), code(next));
    }

    // Each way, begun at, on real files: a free name is taken and the old name is gone; a taken
    // one (a dangling link too) stays as it was, and so does the file to be moved.
    void noReplaceWaysKeepATakenName_data()
    {
        QTest::addColumn<NoReplaceStep>("first");
        QTest::addColumn<QString>("taken");
        for (const auto &[way, step] :
             {std::pair{"renameat2", NoReplaceStep::RenameNoReplace},
              std::pair{"link and unlink", NoReplaceStep::LinkThenUnlink},
              std::pair{"look and rename", NoReplaceStep::CheckThenRename}}) {
            QTest::addRow("%s, free", way) << step << QString();
            QTest::addRow("%s, a file", way) << step << QStringLiteral("file");
            QTest::addRow("%s, a dangling link", way) << step << QStringLiteral("link");
        }
    }

    void noReplaceWaysKeepATakenName()
    {
        QFETCH(NoReplaceStep, first);
        QFETCH(QString, taken);
        QTemporaryDir dir;
        const std::string from = folderOf(dir) + "/kopia.torrent.0123abcd.part";
        const std::string to = folderOf(dir) + "/kopia.torrent";
        QVERIFY(put(from, "new"));
        if (taken == QStringLiteral("file"))
            QVERIFY(put(to, "old"));
        if (taken == QStringLiteral("link"))
            QCOMPARE(::symlink("missing", to.c_str()), 0);

        const int result = renameWithoutReplacing(from, to, first);
        if (taken.isEmpty()) {
            QCOMPARE(result, 0);
            QCOMPARE(contents(to), std::string("new"));
            QCOMPARE(entry(to)->st_nlink, nlink_t(1));
            QVERIFY(!entry(from));
        } else {
            QCOMPARE(result, EEXIST);
            QCOMPARE(contents(from), std::string("new"));
            if (taken == QStringLiteral("file"))
                QCOMPARE(contents(to), std::string("old"));
            else
                QCOMPARE(linkText(to), std::string("missing"));
        }
    }

    // A write cut short by a full disk or a size limit says why, also where only the whole-file
    // call's error text reaches the user.
    void shortWriteSaysWhy()
    {
        QTemporaryDir dir;
        const std::string path = folderOf(dir) + "/config.ini";
        QVERIFY(put(path, "old"));
        std::string error;
        {
            const SizeLimit limit(16);
            QVERIFY(!writeFileAtomically(path, std::string(64, 'x'), error));
        }
        QCOMPARE(error, "Cannot write \"" + path + "\": " + std::strerror(EFBIG));
        QCOMPARE(contents(path), std::string("old"));
        QCOMPARE(temporaryFiles(folderOf(dir)), QStringList());

        AtomicFile file;
        QVERIFY(file.open(path));
        {
            const SizeLimit limit(16);
            QVERIFY(!file.write(std::string(64, 'x')));
        }
        QCOMPARE(file.errorNumber(), EFBIG);
        QCOMPARE(file.error(), error);
        QVERIFY(!file.commit());
        QCOMPARE(file.errorNumber(), EFBIG);
        QCOMPARE(contents(path), std::string("old"));
        QCOMPARE(temporaryFiles(folderOf(dir)), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
