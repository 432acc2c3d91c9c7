// The process locks that tell apply whether a program of the folder still runs: what a refused
// lock request means, and waiting for a lock that another open file holds.
#include "processlock.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using namespace zembrax;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(zembrax::LockRefusal)

class TestProcessLock : public QObject
{
    Q_OBJECT

private slots:
    // Only another process's lock is a held lock; a file system without a lock service (NFS
    // without its lock daemon says ENOLCK) must not make apply wait for ever.
    void onlyAnotherProcesssLockCountsAsHeld_data()
    {
        QTest::addColumn<int>("errorNumber");
        QTest::addColumn<LockRefusal>("refusal");
        QTest::newRow("EWOULDBLOCK") << EWOULDBLOCK << LockRefusal::Held;
        QTest::newRow("EAGAIN") << EAGAIN << LockRefusal::Held;
        QTest::newRow("EINTR") << EINTR << LockRefusal::Retry;
        QTest::newRow("ENOLCK") << ENOLCK << LockRefusal::Unserved;
        QTest::newRow("EBADF") << EBADF << LockRefusal::Unserved;
        QTest::newRow("EINVAL") << EINVAL << LockRefusal::Unserved;
        QTest::newRow("EOPNOTSUPP") << EOPNOTSUPP << LockRefusal::Unserved;
        QTest::newRow("EIO") << EIO << LockRefusal::Unserved;
    }

    void onlyAnotherProcesssLockCountsAsHeld()
    {
        QFETCH(int, errorNumber);
        QFETCH(LockRefusal, refusal);
        QCOMPARE(lockRefusal(errorNumber), refusal);
    }

    // The wait ends when the holder lets go, times out while it holds on, and finds a missing
    // or read-only lock file free.
    void waitingEndsWhenTheLockIsFree()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("zembrax.lock"));
        QVERIFY(ProcessLock::waitUntilFree(path, 0ms));

        ProcessLock running;
        QVERIFY(running.tryLock(path));
        // flock belongs to the open file, so a second one of this process is refused as another
        // process would be.
        ProcessLock second;
        QVERIFY(!second.tryLock(path));
        QVERIFY(!ProcessLock::waitUntilFree(path, 200ms));

        running.unlock();
        QVERIFY(ProcessLock::waitUntilFree(path, 0ms));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
        QVERIFY(ProcessLock::waitUntilFree(path, 0ms));
    }
};

QTEST_GUILESS_MAIN(TestProcessLock)
#include "tst_processlock.moc"
