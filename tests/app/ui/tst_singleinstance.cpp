// One program per user and program folder: a later start asks the running one to show its
// window and ends. The socket lives in a folder only the user can enter, and neither end talks to
// a program of another user: such a program neither hears the files opened nor ends the user's
// start. Where no safe folder is found the program runs alone and says why.
#include "singleinstance.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <linux/capability.h>
#include <optional>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zembrax;

namespace {

constexpr uid_t kOtherUser = 65534;
const QByteArray kAloneMessage = QByteArrayLiteral("later starts will not find this one");

QString ownFolderName()
{
    return QStringLiteral("zembrax-%1").arg(::geteuid());
}

mode_t modeOf(const QString &path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode : 0;
}

bool setMode(const QString &path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// Sets an environment variable for one case (an empty value unsets it) and puts it back after.
class EnvironmentValue final
{
public:
    EnvironmentValue(const char *name, const QString &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(value));
    }
    ~EnvironmentValue()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    Q_DISABLE_COPY_MOVE(EnvironmentValue)

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

sockaddr_un addressOf(const QString &path)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(),
                std::min<size_t>(name.size(), sizeof address.sun_path - 1));
    return address;
}

// Takes the other user's ids for good. With keepFolderRights the process keeps the right to
// pass closed folders and modes, so that it reaches the socket in root's private folder as a
// local user could reach a socket in a folder that is not private.
bool becomeOtherUser(bool keepFolderRights)
{
    if (keepFolderRights && ::prctl(PR_SET_KEEPCAPS, 1L, 0L, 0L, 0L) != 0)
        return false;
    // The raw calls: after fork only this thread exists, and they are safe to make there.
    if (::syscall(SYS_setgroups, 0, nullptr) != 0 ||
        ::syscall(SYS_setresgid, kOtherUser, kOtherUser, kOtherUser) != 0 ||
        ::syscall(SYS_setresuid, kOtherUser, kOtherUser, kOtherUser) != 0)
        return false;
    if (!keepFolderRights)
        return true;
    __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct rights[2] = {};
    rights[0].effective = rights[0].permitted =
        (1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH);
    return ::syscall(SYS_capset, &header, rights) == 0;
}

// A process of the other user forked from the test; it reports numbers through a pipe and is
// ended and reaped when this goes. Between fork and _exit its work makes system calls only.
class OtherUserProcess final
{
public:
    OtherUserProcess() = default;
    ~OtherUserProcess()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_reports >= 0)
            ::close(m_reports);
    }
    Q_DISABLE_COPY_MOVE(OtherUserProcess)

    template <typename Work> bool start(Work work)
    {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return false;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ends[0]);
            ::_exit(work(ends[1]));
        }
        ::close(ends[1]);
        m_reports = ends[0];
        return m_pid > 0;
    }

    // The next number reported, or nothing when none comes within timeoutMs.
    [[nodiscard]] std::optional<long> nextReport(int timeoutMs)
    {
        pollfd ready = {m_reports, POLLIN, 0};
        long number = 0;
        if (::poll(&ready, 1, timeoutMs) != 1 ||
            ::read(m_reports, &number, sizeof number) != sizeof number)
            return std::nullopt;
        return number;
    }

    // The exit code once the process has ended, otherwise nothing.
    [[nodiscard]] std::optional<int> exitCode()
    {
        int status = 0;
        if (m_pid <= 0 || ::waitpid(m_pid, &status, WNOHANG) != m_pid)
            return std::nullopt;
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_pid = -1;
    int m_reports = -1;
};

constexpr long kListening = -1;

// A server of the other user at path. It binds as root, since only root may enter the folder,
// and takes the other user's ids before it listens, which is when the kernel records the user
// that connecting clients see. It reports kListening, then the bytes each connection brought.
bool listenAsOtherUser(OtherUserProcess &process, const QString &path)
{
    const sockaddr_un address = addressOf(path);
    return process.start([address](int reports) {
        const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (listener < 0 ||
            ::bind(listener, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
            !becomeOtherUser(false) || ::listen(listener, 8) != 0)
            return 2;
        if (::write(reports, &kListening, sizeof kListening) != sizeof kListening)
            return 3;
        for (;;) {
            const int connection = ::accept(listener, nullptr, nullptr);
            if (connection < 0)
                return 4;
            long total = 0;
            char buffer[256];
            ssize_t got = 0;
            while ((got = ::read(connection, buffer, sizeof buffer)) > 0)
                total += got;
            ::close(connection);
            if (::write(reports, &total, sizeof total) != sizeof total)
                return 5;
        }
    });
}

// Exit codes of the other user's client.
constexpr int kDropped = 0;
constexpr int kHeardOut = 1;
constexpr int kNotConnected = 2;

// A client of the other user that reaches the socket at path, sends a show and an open request,
// and waits for the server to close the connection.
bool connectAsOtherUser(OtherUserProcess &process, const QString &path)
{
    const sockaddr_un address = addressOf(path);
    return process.start([address](int) {
        if (!becomeOtherUser(true))
            return kNotConnected;
        const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (client < 0 ||
            ::connect(client, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
            return kNotConnected;
        static const char requests[] = "show\nopen file:///tmp/secret.torrent\n";
        const timeval patience = {5, 0};
        ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        char buffer[64];
        // A server that closes with the requests unread resets the connection.
        const bool sent = ::send(client, requests, sizeof requests - 1, MSG_NOSIGNAL) ==
                          static_cast<ssize_t>(sizeof requests - 1);
        const ssize_t got = sent ? ::read(client, buffer, sizeof buffer) : -1;
        return got == 0 || (got < 0 && (errno == ECONNRESET || errno == EPIPE)) ? kDropped
                                                                                : kHeardOut;
    });
}

QProcessEnvironment programEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Nothing leaves the machine: the maker's server is out of reach.
    environment.insert(QStringLiteral("http_proxy"), QStringLiteral("http://127.0.0.1:1"));
    return environment;
}

QString programPath()
{
    return QStringLiteral(ZEMBRAX_BIN_DIR "/zembrax");
}

// The program has passed its single-instance start once it holds its lock.
bool programRuns(const QString &folder)
{
    return QTest::qWaitFor([&] { return QFile::exists(folder + QStringLiteral("/zembrax.lock")); },
                           10000);
}

// Collects what the program says on stderr until it has said why it runs alone.
bool saysItRunsAlone(QProcess &program, QByteArray &said)
{
    return QTest::qWaitFor(
        [&] {
            said += program.readAllStandardError();
            return said.contains(kAloneMessage);
        },
        10000);
}

bool endProgram(QProcess &program)
{
    program.terminate();
    return program.waitForFinished(10000);
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

    // The user's runtime folder in every case that does not choose its own place.
    QTemporaryDir m_runtime;
    std::optional<EnvironmentValue> m_runtimeVariable;

private slots:
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        QVERIFY(setMode(m_runtime.path(), 0700));
        m_runtimeVariable.emplace("XDG_RUNTIME_DIR", m_runtime.path());
    }

    void aLaterClaimAsksTheFirstToShowItself()
    {
        QTemporaryDir folder;
        SingleInstance first(folder.path());
        QVERIFY(first.claim());
        QSignalSpy asked(&first, &SingleInstance::activationRequested);

        // Starts as true, so the final check passes only if the second claim really ran and was
        // refused.
        bool secondRuns = true;
        QThread *thread = QThread::create([&] {
            SingleInstance second(folder.path());
            secondRuns = second.claim();
        });
        thread->start();
        QVERIFY(asked.wait(5000));
        QVERIFY(thread->wait(5000));
        // Only after the wait: destroying a QThread that is still running ends the process.
        delete thread;
        QVERIFY(!secondRuns);
    }

    void aLaterStartHandsItsFileToTheFirst()
    {
        QTemporaryDir folder;
        SingleInstance first(folder.path());
        QVERIFY(first.claim());
        QSignalSpy asked(&first, &SingleInstance::activationRequested);
        QSignalSpy file(&first, &SingleInstance::fileOpenRequested);
        // A name with a line break and non-ASCII letters arrives whole.
        const QString path = folder.filePath(QStringLiteral("Zażółć\nnowa linia %41.torrent"));

        QThread *thread = QThread::create([&] {
            SingleInstance second(folder.path());
            (void)second.claim(path);
        });
        thread->start();
        QVERIFY(file.wait(5000));
        QVERIFY(thread->wait(5000));
        delete thread;
        // One later start gives one request to show the window and one to open the file, not
        // repeats of either.
        QCOMPARE(asked.size(), 1);
        QCOMPARE(file.size(), 1);
        QCOMPARE(file.first().first().toString(), path);
    }

    void otherFoldersRunSideBySide()
    {
        QTemporaryDir one;
        QTemporaryDir two;
        QVERIFY(SingleInstance::socketName(one.path()) != SingleInstance::socketName(two.path()));
        SingleInstance first(one.path());
        SingleInstance second(two.path());
        QVERIFY(first.claim());
        QVERIFY(second.claim());
    }

    void theSocketIsAFileInTheRuntimeFolder()
    {
        QTemporaryDir folder;
        SingleInstance instance(folder.path());
        QCOMPARE(instance.socketPath(),
                 m_runtime.path() + u'/' + SingleInstance::socketName(folder.path()));
        QVERIFY(instance.claim());
        QVERIFY(instance.problem().isEmpty());
        QVERIFY2(S_ISSOCK(modeOf(instance.socketPath())), qPrintable(instance.socketPath()));
        // Nothing of ours in the abstract namespace, where any user could connect.
        QFile sockets(QStringLiteral("/proc/net/unix"));
        QVERIFY(sockets.open(QIODevice::ReadOnly));
        const QByteArray listed = sockets.readAll();
        QVERIFY(listed.contains(QFile::encodeName(instance.socketPath())));
        QVERIFY(!listed.contains('@' + SingleInstance::socketName(folder.path()).toLatin1()));
    }

    void aPrivateRuntimeFolderIsUsed()
    {
        QTemporaryDir runtime;
        QTemporaryDir shared;
        QVERIFY(setMode(runtime.path(), 0700));
        const SingleInstance::Place place =
            SingleInstance::socketPlace(runtime.path(), shared.path());
        QCOMPARE(place.folder, runtime.path());
        QCOMPARE(place.note, QString());
        QVERIFY(!QFile::exists(shared.filePath(ownFolderName())));
    }

    void aRuntimeFolderThatIsNotPrivateIsPassedOver_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("reason");
        QTest::newRow("searchable by others") << "folder" << 0701 << "has mode 0701, not 0700";
        QTest::newRow("searchable by the group") << "folder" << 0710 << "has mode 0710, not 0700";
        QTest::newRow("open to all") << "folder" << 0755 << "has mode 0755, not 0700";
        QTest::newRow("closed to the user") << "folder" << 0500 << "has mode 0500, not 0700";
        QTest::newRow("a file") << "file" << 0700 << "is not a folder";
        QTest::newRow("missing") << "missing" << 0 << "/runtime: ";
        QTest::newRow("relative") << "relative" << 0 << "is not an absolute path";
    }

    void aRuntimeFolderThatIsNotPrivateIsPassedOver()
    {
        QFETCH(QString, kind);
        QFETCH(int, mode);
        QFETCH(QString, reason);
        QTemporaryDir base;
        QTemporaryDir shared;
        QString runtime = base.filePath(QStringLiteral("runtime"));
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(runtime));
        if (kind == QLatin1String("file")) {
            QFile file(runtime);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        if (kind == QLatin1String("relative"))
            runtime = QStringLiteral("run/user");
        if (mode != 0)
            QVERIFY(setMode(runtime, static_cast<mode_t>(mode)));

        const SingleInstance::Place place = SingleInstance::socketPlace(runtime, shared.path());
        QCOMPARE(place.folder, shared.filePath(ownFolderName()));
        QVERIFY2(place.note.startsWith(QStringLiteral("XDG_RUNTIME_DIR is passed over: ")),
                 qPrintable(place.note));
        QVERIFY2(place.note.contains(reason), qPrintable(place.note));
        if (mode != 0)
            QVERIFY(setMode(runtime, 0700));
    }

    void withoutARuntimeFolderAPrivateFolderIsMadeInTheTemporaryFolder()
    {
        QTemporaryDir shared;
        // Open to all, as /tmp is: the folder made there is private all the same.
        QVERIFY(setMode(shared.path(), 01777));
        const QString own = shared.filePath(ownFolderName());
        const SingleInstance::Place place = SingleInstance::socketPlace({}, shared.path());
        QCOMPARE(place.folder, own);
        QCOMPARE(place.note, QString());
        QVERIFY(S_ISDIR(modeOf(own)));
        QCOMPARE(modeOf(own) & 07777, mode_t(0700));
        // The next start finds the same folder and uses it.
        QCOMPARE(SingleInstance::socketPlace({}, shared.path()).folder, own);
    }

    void aTemporaryFolderThatIsNotPrivateIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("reason");
        QTest::newRow("private") << "folder" << 0700 << "";
        QTest::newRow("searchable by others") << "folder" << 0701 << "has mode 0701, not 0700";
        QTest::newRow("open to the group") << "folder" << 0770 << "has mode 0770, not 0700";
        QTest::newRow("open to all") << "folder" << 0777 << "has mode 0777, not 0700";
        QTest::newRow("a link to a private folder") << "link" << 0700 << "is a symbolic link";
        QTest::newRow("a link to nowhere") << "dangling" << 0 << "is a symbolic link";
        QTest::newRow("a file") << "file" << 0600 << "is not a folder";
        QTest::newRow("no temporary folder") << "no parent" << 0 << "cannot be made";
    }

    void aTemporaryFolderThatIsNotPrivateIsRefused()
    {
        QFETCH(QString, kind);
        QFETCH(int, mode);
        QFETCH(QString, reason);
        QTemporaryDir base;
        QString shared = base.filePath(QStringLiteral("tmp"));
        QVERIFY(QDir().mkdir(shared));
        const QString own = shared + u'/' + ownFolderName();
        const QString target = base.filePath(QStringLiteral("target"));
        QVERIFY(QDir().mkdir(target));
        QVERIFY(setMode(target, 0700));
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(own));
            QVERIFY(setMode(own, static_cast<mode_t>(mode)));
        } else if (kind == QLatin1String("link")) {
            QVERIFY(QFile::link(target, own));
        } else if (kind == QLatin1String("dangling")) {
            QVERIFY(QFile::link(base.filePath(QStringLiteral("nowhere")), own));
        } else if (kind == QLatin1String("file")) {
            QFile file(own);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(setMode(own, static_cast<mode_t>(mode)));
        } else if (kind == QLatin1String("no parent")) {
            shared = base.filePath(QStringLiteral("gone"));
        }

        const SingleInstance::Place place =
            SingleInstance::socketPlace(base.filePath(QStringLiteral("missing")), shared);
        if (reason.isEmpty()) {
            QCOMPARE(place.folder, own);
        } else {
            QCOMPARE(place.folder, QString());
            QVERIFY2(place.note.contains(reason), qPrintable(place.note));
            QVERIFY2(place.note.contains(shared + u'/' + ownFolderName()), qPrintable(place.note));
        }
        // A link is not followed, and what it points to is left as it was.
        QCOMPARE(modeOf(target) & 07777, mode_t(0700));
        if (kind == QLatin1String("folder"))
            QVERIFY(setMode(own, 0700));
    }

    void aFolderOfAnotherUserIsRefused()
    {
        if (::geteuid() != 0)
            QSKIP("only root can give a folder to another user");
        QTemporaryDir runtime;
        QTemporaryDir shared;
        QVERIFY(setMode(runtime.path(), 0700));
        QVERIFY(::chown(QFile::encodeName(runtime.path()).constData(), kOtherUser, kOtherUser) ==
                0);
        const QString own = shared.filePath(ownFolderName());
        QVERIFY(QDir().mkdir(own));
        QVERIFY(setMode(own, 0700));
        QVERIFY(::chown(QFile::encodeName(own).constData(), kOtherUser, kOtherUser) == 0);

        const SingleInstance::Place place =
            SingleInstance::socketPlace(runtime.path(), shared.path());
        QCOMPARE(place.folder, QString());
        const QString reason = QStringLiteral("belongs to user %1").arg(kOtherUser);
        QVERIFY2(place.note.contains(runtime.path() + u' ' + reason), qPrintable(place.note));
        QVERIFY2(place.note.contains(own + u' ' + reason), qPrintable(place.note));
    }

    void withNoSafeFolderEachStartRunsAlone()
    {
        QTemporaryDir shared;
        const QString own = shared.filePath(ownFolderName());
        QVERIFY(QDir().mkdir(own));
        QVERIFY(setMode(own, 0755));
        QTemporaryDir folder;
        const EnvironmentValue runtime("XDG_RUNTIME_DIR", {});
        const EnvironmentValue temporary("TMPDIR", shared.path());

        SingleInstance first(folder.path());
        SingleInstance second(folder.path());
        QCOMPARE(first.socketPath(), QString());
        QVERIFY(first.claim());
        QVERIFY(second.claim());
        QVERIFY2(first.problem().contains(own + QStringLiteral(" has mode 0755")),
                 qPrintable(first.problem()));
        QVERIFY(QDir(own).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System));
        QVERIFY(setMode(own, 0700));
    }

    void aSecondProgramEndsAndTheFirstStays()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("engines")));
        const QString socketPath = SingleInstance(folder.path()).socketPath();
        QVERIFY(!socketPath.isEmpty());

        QProcess first;
        first.setProcessEnvironment(programEnvironment());
        first.start(programPath(), {QStringLiteral("--dir"), folder.path()});
        QVERIFY(first.waitForStarted());
        // The first is running once it listens.
        QVERIFY(QTest::qWaitFor(
            [&] {
                QLocalSocket probe;
                probe.connectToServer(socketPath);
                return probe.waitForConnected(100);
            },
            10000));

        QProcess second;
        second.setProcessEnvironment(programEnvironment());
        second.start(programPath(), {QStringLiteral("--dir"), folder.path()});
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

        QVERIFY(endProgram(first));
    }

    void theProgramRunsWhereNoFolderIsSafeAndSaysWhy()
    {
        QTemporaryDir shared;
        QTemporaryDir target;
        const QString own = shared.filePath(ownFolderName());
        QVERIFY(QFile::link(target.path(), own));
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("engines")));

        QProcessEnvironment environment = programEnvironment();
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        environment.insert(QStringLiteral("TMPDIR"), shared.path());
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(programPath(), {QStringLiteral("--dir"), folder.path()});
        QVERIFY(programRuns(folder.path()));
        QCOMPARE(program.state(), QProcess::Running);
        QByteArray said;
        QVERIFY2(saysItRunsAlone(program, said), said.constData());
        QVERIFY2(said.contains(QFile::encodeName(own) + " is a symbolic link"), said.constData());
        QVERIFY(
            QDir(target.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System));
        QVERIFY(endProgram(program));
    }

    void aStartSendsNothingToAServerOfAnotherUser()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to run a server as another user");
        QTemporaryDir folder;
        SingleInstance instance(folder.path());
        OtherUserProcess server;
        QVERIFY(listenAsOtherUser(server, instance.socketPath()));
        QCOMPARE(server.nextReport(5000), std::optional<long>(kListening));

        QVERIFY(instance.claim(folder.filePath(QStringLiteral("secret.torrent"))));
        // It connected, found the other user, and sent not a byte.
        QCOMPARE(server.nextReport(5000), std::optional<long>(0));
        QVERIFY2(instance.problem().contains(QStringLiteral("held by a program of another user")),
                 qPrintable(instance.problem()));
        QVERIFY(QFile::remove(instance.socketPath()));
    }

    void theProgramRunsBesideAServerOfAnotherUser()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to run a server as another user");
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("engines")));
        const QString socketPath = SingleInstance(folder.path()).socketPath();
        OtherUserProcess server;
        QVERIFY(listenAsOtherUser(server, socketPath));
        QCOMPARE(server.nextReport(5000), std::optional<long>(kListening));

        QProcess program;
        program.setProcessEnvironment(programEnvironment());
        program.start(programPath(), {QStringLiteral("--dir"), folder.path()});
        QVERIFY(programRuns(folder.path()));
        QCOMPARE(program.state(), QProcess::Running);
        QCOMPARE(server.nextReport(5000), std::optional<long>(0));
        QByteArray said;
        QVERIFY2(saysItRunsAlone(program, said), said.constData());
        QVERIFY2(said.contains("another user"), said.constData());
        QVERIFY(endProgram(program));
        QVERIFY(QFile::remove(socketPath));
    }

    void theRunningInstanceDropsAClientOfAnotherUser()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to run a client as another user");
        QTemporaryDir folder;
        SingleInstance instance(folder.path());
        QVERIFY(instance.claim());
        QSignalSpy asked(&instance, &SingleInstance::activationRequested);
        QSignalSpy file(&instance, &SingleInstance::fileOpenRequested);

        OtherUserProcess client;
        QVERIFY(connectAsOtherUser(client, instance.socketPath()));
        std::optional<int> ended;
        QVERIFY(QTest::qWaitFor([&] { return (ended = client.exitCode()).has_value(); }, 10000));
        QCOMPARE(*ended, kDropped);
        QCOMPARE(asked.size(), 0);
        QCOMPARE(file.size(), 0);

        // The user's own later start is still heard.
        QThread *thread = QThread::create([&] {
            SingleInstance second(folder.path());
            (void)second.claim();
        });
        thread->start();
        QVERIFY(asked.wait(5000));
        QVERIFY(thread->wait(5000));
        delete thread;
        QCOMPARE(file.size(), 0);
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
