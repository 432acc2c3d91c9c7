#include "serverprocesses.h"

#include "phrasestore.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <stdexcept>

namespace zembrax::testing {

namespace {

const QString kStandin = QStringLiteral(ZEMBRAX_BIN_DIR "/zembrax-standin");
const QString kConfigs = QStringLiteral(ZEMBRAX_SOURCE_DIR "/standin/servers/");
const QString kOpentracker = QStringLiteral("/usr/bin/opentracker");
constexpr int kStartMilliseconds = 10000;

} // namespace

quint16 freeLoopbackPort()
{
    // Port 0 asks the system for a free port. The listener closes on return, which leaves the
    // number for the server to bind; 0 as the result means that none was found.
    QTcpServer server;
    return server.listen(QHostAddress::LocalHost, 0) ? server.serverPort() : 0;
}

ServerProcess::~ServerProcess()
{
    stop();
}

void ServerProcess::stop()
{
    // A second call, such as the destructor's after an explicit stop, returns at once.
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    // The program gets five seconds to end by itself before it is killed.
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

// Always returns false, so a caller can record the message, stop the process and report failure in
// one return statement.
bool ServerProcess::fail(const QString &message)
{
    m_error = message;
    stop();
    return false;
}

bool ServerProcess::launch(const QString &program, const QStringList &arguments, quint16 port)
{
    if (!QFile::exists(program))
        return fail(program + QStringLiteral(
                                  " is missing (scripts/setup installs it, the build makes ours)"));
    m_port = port;
    // With both streams merged, the readAll() in the failure message below also holds what the
    // program wrote to standard error.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setWorkingDirectory(m_dir.path());
    m_process.start(program, arguments);
    if (!m_process.waitForStarted(kStartMilliseconds))
        return fail(program + QStringLiteral(" did not start: ") + m_process.errorString());
    const QDeadlineTimer deadline(kStartMilliseconds);
    // An accepted connection is the sign that the server is ready, as a started process may not be
    // listening yet. The loop gives up early if the program exits. The short sleep matters because
    // a refused connection fails at once and would otherwise make this spin.
    while (!deadline.hasExpired() && isRunning()) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port);
        if (probe.waitForConnected(200))
            return true;
        QThread::msleep(20);
    }
    return fail(QStringLiteral("%1 did not accept on 127.0.0.1:%2: %3")
                    .arg(program)
                    .arg(port)
                    .arg(QString::fromLocal8Bit(m_process.readAll())));
}

bool ServerProcess::writeConfig(const QString &templateName, const QString &target, quint16 port,
                                const QList<std::pair<QByteArray, QByteArray>> &more)
{
    QFile in(kConfigs + templateName);
    QFile out(target);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write ") + target + QStringLiteral(" from ") +
                    in.fileName());
    QByteArray config = in.readAll();
    // The port and folder go in first, then the caller's own pairs in the order given, so a later
    // pair also acts on text that an earlier one put in.
    config.replace("@PORT@", QByteArray::number(port)).replace("@DIR@", m_dir.path().toUtf8());
    for (const auto &[placeholder, value] : more)
        config.replace(placeholder, value);
    return out.write(config) == config.size();
}

bool StandinProcess::start(const QString &trackerAnnounce, const QStringList &extra,
                           const QString &dataFolder)
{
    // Remembered because publishUpdate() and timesPhraseSent() work on the same folder later, and
    // a test can pass it back to start() to keep the data over a restart.
    m_dataFolder = dataFolder.isEmpty() ? m_dir.filePath(QStringLiteral("data")) : dataFolder;
    QStringList arguments{"--port", "0", "--data", m_dataFolder};
    if (!trackerAnnounce.isEmpty())
        arguments << "--tracker" << trackerAnnounce;
    arguments << extra;
    if (!QFile::exists(kStandin))
        return fail(kStandin + QStringLiteral(" is missing; build it first"));
    // Separate channels keep error text out of the output searched for the port; standard error is
    // read only for the failure message.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start(kStandin, arguments);
    // It tells its port on its first line.
    const QDeadlineTimer deadline(kStartMilliseconds);
    QByteArray output;
    // The line may arrive in pieces, so output is gathered until it holds a line break.
    while (!deadline.hasExpired() && !output.contains('\n')) {
        // A false result may just mean that 200 ms passed without output, so the wait ends only if
        // the process has gone too.
        if (!m_process.waitForReadyRead(200) && !isRunning())
            break;
        output += m_process.readAllStandardOutput();
    }
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)"))
            .match(QString::fromUtf8(output));
    if (!match.hasMatch())
        return fail(QStringLiteral("zembrax-standin did not start: ") + QString::fromUtf8(output) +
                    QString::fromLocal8Bit(m_process.readAllStandardError()));
    m_port = match.captured(1).toUShort();
    return true;
}

QString StandinProcess::demoSigningKey()
{
    return QStringLiteral(ZEMBRAX_SOURCE_DIR
                          "/update/demokey/demo-update-signing-key.DEMO-ONLY.pem");
}

bool StandinProcess::publishUpdate(const QList<PublishedFile> &files, std::optional<qint64> serial)
{
    QStringList arguments{m_dataFolder, demoSigningKey(), QStringLiteral("http://zembrax.test/")};
    if (serial)
        arguments << QStringLiteral("--serial") << QString::number(*serial);
    for (const PublishedFile &file : files)
        arguments << QStringLiteral("--file") << file.section << file.path << file.changes;
    QProcess publisher;
    publisher.start(QStringLiteral(ZEMBRAX_BIN_DIR "/../publish/zembrax-publish-update"),
                    arguments);
    if (!publisher.waitForFinished(10000) || publisher.exitStatus() != QProcess::NormalExit ||
        publisher.exitCode() != 0)
        return fail(QStringLiteral("zembrax-publish-update failed: ") +
                    QString::fromLocal8Bit(publisher.readAllStandardError()));
    return true;
}

QString StandinProcess::proxyUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

int StandinProcess::timesPhraseSent(const QString &phrase) const
{
    try {
        standin::PhraseStore store(standin::PhraseStore::pathIn(m_dataFolder.toStdString()),
                                   standin::PhraseStore::Access::ReadOnly);
        return store.timesAdded(phrase.toStdString());
    } catch (const std::runtime_error &) {
        // No store yet, or none with the table: nothing was sent.
        return 0;
    }
}

bool TrackerProcess::start(const QList<QByteArray> &infoHashes, bool catalogue)
{
    const QString whitelist = m_dir.filePath(QStringLiteral("whitelist"));
    if (catalogue) {
        QProcess writer;
        writer.start(kStandin, {"--whitelist", whitelist});
        if (!writer.waitForFinished(60000) || writer.exitCode() != 0)
            return fail(QStringLiteral("zembrax-standin could not write the tracker's white list"));
    }
    QFile list(whitelist);
    if (!list.open(QIODevice::Append))
        return fail(QStringLiteral("cannot write ") + whitelist);
    for (const QByteArray &hash : infoHashes)
        list.write(hash.toHex() + '\n');
    list.close();
    // Run as root, opentracker gives up its rights before it reads the list.
    const auto readable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                          QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    QFile::setPermissions(m_dir.path(), readable);
    QFile::setPermissions(whitelist, readable);

    const quint16 port = freeLoopbackPort();
    if (!writeConfig(QStringLiteral("opentracker.conf.in"), configPath(), port))
        return false;
    return launch(kOpentracker, {"-f", configPath()}, port);
}

bool TrackerProcess::restart()
{
    stop();
    return launch(kOpentracker, {"-f", configPath()}, m_port);
}

QString TrackerProcess::configPath() const
{
    return m_dir.filePath(QStringLiteral("opentracker.conf"));
}

QString TrackerProcess::announceUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/announce").arg(m_port);
}

bool TrackerProcess::announceSeed(const QByteArray &infoHash, quint16 peerPort)
{
    // The hash is given raw and percent-encoded here. left=0 tells the tracker that the peer has
    // the whole torrent, which makes it a seed, and the peer id has the 20 characters the protocol
    // asks for.
    const QByteArray url = announceUrl().toLatin1() + "?info_hash=" + infoHash.toPercentEncoding() +
                           "&peer_id=-ZB0001-abcdefghijkl&port=" + QByteArray::number(peerPort) +
                           "&uploaded=0&downloaded=0&left=0&compact=1&event=completed";
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    // opentracker reads its white list on a thread of its own once it listens, and refuses every
    // torrent until then. A refused announce adds nothing, so it is simply sent again.
    const QDeadlineTimer deadline(kStartMilliseconds);
    do {
        QNetworkReply *reply = manager.get(QNetworkRequest(QUrl::fromEncoded(url)));
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        // An accepted announce is a bencoded dictionary that opens with the key "complete", 8
        // letters long; a refusal carries "failure reason" instead.
        const bool counted = reply->readAll().startsWith("d8:complete");
        delete reply;
        if (counted)
            return true;
        QThread::msleep(20);
    } while (!deadline.hasExpired() && isRunning());
    return false;
}

bool ChatServerProcess::start()
{
    const quint16 port = freeLoopbackPort();
    const QString config = m_dir.filePath(QStringLiteral("ngircd.conf"));
    // Drawn anew at each start as up to 16 hex digits. It must be set before the configuration is
    // written, and IrcPeer::logIn() sends the same value with OPER.
    m_operatorPassword = QByteArray::number(QRandomGenerator::system()->generate64(), 16);
    if (!writeConfig(QStringLiteral("ngircd.conf.in"), config, port,
                     {{"@OPERPASS@", m_operatorPassword}}))
        return false;
    // -n keeps ngircd in the foreground, so the process held here is the server itself and stop()
    // reaches it.
    return launch(QStringLiteral("/usr/sbin/ngircd"), {"-n", "-f", config}, port);
}

} // namespace zembrax::testing
