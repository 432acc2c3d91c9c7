// One running program per user and program folder. The first instance listens on a local
// socket in a folder only its user can enter; a later start connects to it, asks it to show its
// window (and a file to show, when it was given one), and ends. Both ends make sure that the
// other one runs as the same user, so that no other user on the machine hears the names of the
// files opened or takes the place of the running instance.
#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace zembrax {

class SingleInstance final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SingleInstance)

public:
    // The folder for the socket (empty when there is none that is safe), and what was passed
    // over on the way and why.
    struct Place
    {
        QString folder;
        QString note;
    };

    // The place comes from the environment: $XDG_RUNTIME_DIR, else the temporary folder.
    explicit SingleInstance(const QString &programFolder, QObject *parent = nullptr);
    ~SingleInstance() override;

    // runtimeFolder when it is the user's own folder of mode 0700; otherwise
    // sharedTemp/zembrax-<uid>, made when missing and used only when it is then the user's own
    // folder of mode 0700 and not a link.
    [[nodiscard]] static Place socketPlace(const QString &runtimeFolder, const QString &sharedTemp);
    // The socket's file name in its folder, one for each program folder.
    [[nodiscard]] static QString socketName(const QString &programFolder);

    // Where the socket is or would be; empty when there is no safe place for it.
    [[nodiscard]] QString socketPath() const { return m_path; }

    // Becomes the running instance, or, when another one of this user runs, asks it to show its
    // window and fileToOpen (an absolute path, when not empty). Returns false in the second case:
    // the caller then ends. When no socket can be used safely this instance runs without one and
    // says why on stderr (see problem()).
    [[nodiscard]] bool claim(const QString &fileToOpen = {});

    // Why later starts cannot reach this instance; empty while it listens.
    [[nodiscard]] QString problem() const { return m_problem; }

signals:
    // A later start asked this instance to show its window.
    void activationRequested();
    // A later start was given this .torrent file to show.
    void fileOpenRequested(const QString &path);

private:
    enum class Answer { NoneRunning, Asked, AnotherUser };

    [[nodiscard]] Answer askRunningInstance(const QString &fileToOpen) const;
    [[nodiscard]] bool listen();
    void runAlone(const QString &why);
    void onNewConnection();

    QString m_path;
    // Places passed over on the way to m_path, or why there is none.
    QString m_note;
    QString m_problem;
    QLocalServer *m_server = nullptr;
};

} // namespace zembrax
