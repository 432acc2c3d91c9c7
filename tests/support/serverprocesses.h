// The real servers of integration tests, each started on a free loopback port and stopped when
// the object goes: the stand-in sites (zembrax-standin), the BitTorrent tracker (opentracker)
// and the chat server (ngircd). start() returns false with error() saying why when a server
// cannot come up, so a test fails with a clear message.
#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <utility>

namespace zembrax::testing {

// A loopback port that nothing listens on right now.
[[nodiscard]] quint16 freeLoopbackPort();

class ServerProcess
{
public:
    ServerProcess() = default;
    virtual ~ServerProcess();
    ServerProcess(const ServerProcess &) = delete;
    ServerProcess &operator=(const ServerProcess &) = delete;

    void stop();
    [[nodiscard]] bool isRunning() const { return m_process.state() == QProcess::Running; }
    [[nodiscard]] quint16 port() const { return m_port; }
    [[nodiscard]] qint64 processId() const { return m_process.processId(); }
    [[nodiscard]] const QString &error() const { return m_error; }
    [[nodiscard]] QString folder() const { return m_dir.path(); }

protected:
    // Starts program and waits until it accepts on port.
    bool launch(const QString &program, const QStringList &arguments, quint16 port);
    // Writes a configuration template of the repository with @PORT@, @DIR@ and the more
    // placeholders filled in.
    bool writeConfig(const QString &templateName, const QString &target, quint16 port,
                     const QList<std::pair<QByteArray, QByteArray>> &more = {});
    bool fail(const QString &message);

    QProcess m_process;
    QTemporaryDir m_dir;
    quint16 m_port = 0;
    QString m_error;
};

// A file of an update that the stand-in's maker's server publishes.
struct PublishedFile
{
    QString section;
    QString path; // published under its own name
    QString changes = QStringLiteral("Poprawki");
};

class StandinProcess final : public ServerProcess
{
public:
    // The repository's demo key pair, which the test builds trust.
    static QString demoSigningKey();
    // dataFolder: where its files and the phrase store live (a fresh one when empty); extra:
    // options such as "--slow", "host=ms".
    bool start(const QString &trackerAnnounce = {}, const QStringList &extra = {},
               const QString &dataFolder = {});
    [[nodiscard]] QString proxyUrl() const;
    [[nodiscard]] const QString &dataFolder() const { return m_dataFolder; }
    // How often the hint service was sent the phrase (wyraz.php), by its phrase store; 0 for
    // never.
    [[nodiscard]] int timesPhraseSent(const QString &phrase) const;
    // Publishes an update of these files, its list signed with the demo key and carrying serial
    // (the publisher's own when none is given); false with error() saying why when the publisher
    // fails.
    bool publishUpdate(const QList<PublishedFile> &files, std::optional<qint64> serial = {});

private:
    QString m_dataFolder;
};

class TrackerProcess final : public ServerProcess
{
public:
    // Serves the given info-hashes (raw 20 bytes) and, with catalogue set, every torrent of the
    // stand-in catalogue.
    bool start(const QList<QByteArray> &infoHashes = {}, bool catalogue = true);
    [[nodiscard]] QString announceUrl() const;
    // Stops the tracker and starts it again on the same port with the same white list: it has
    // forgotten every peer, as if they had all timed out.
    bool restart();

    // Announces a seed of the torrent, so that the tracker counts it; false when the tracker
    // still refuses it after a while.
    [[nodiscard]] bool announceSeed(const QByteArray &infoHash, quint16 peerPort);

private:
    [[nodiscard]] QString configPath() const;
};

class ChatServerProcess final : public ServerProcess
{
public:
    static constexpr char kOperatorName[] = "zembrax-peer";

    bool start();
    // The operator's password of this run (OPER zembrax-peer PASSWORD).
    [[nodiscard]] const QByteArray &operatorPassword() const { return m_operatorPassword; }

private:
    QByteArray m_operatorPassword;
};

} // namespace zembrax::testing
