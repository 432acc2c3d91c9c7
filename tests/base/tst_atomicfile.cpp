// The atomic writer on real files: a save that fails leaves the previous file, no temporary file,
// and says why.
#include "atomicfile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zembrax;

namespace {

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

QStringList temporaryFiles(const std::string &folder)
{
    return QDir(QString::fromStdString(folder))
        .entryList({QStringLiteral("*.part")}, QDir::AllEntries | QDir::Hidden | QDir::System);
}

std::string folderOf(const QTemporaryDir &dir)
{
    return dir.path().toStdString();
}

// The file size limit while the object lives; with SIGXFSZ ignored a write past it fails with
// EFBIG, as one on a full disk fails with ENOSPC.
class SizeLimit final
{
public:
    explicit SizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        const rlimit limited{bytes, m_previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~SizeLimit() { setrlimit(RLIMIT_FSIZE, &m_previous); }
    SizeLimit(const SizeLimit &) = delete;
    SizeLimit &operator=(const SizeLimit &) = delete;

private:
    rlimit m_previous{};
};

} // namespace

class TestAtomicFile final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { std::signal(SIGXFSZ, SIG_IGN); }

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
