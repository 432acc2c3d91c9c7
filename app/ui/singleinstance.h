// One running program per user and program folder. The first instance listens on a local
// socket whose name is private to the user and the folder; a later start connects to it, asks
// it to show its window (and a file to show, when it was given one), and ends.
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
    explicit SingleInstance(const QString &programFolder, QObject *parent = nullptr);
    ~SingleInstance() override;

    [[nodiscard]] static QString serverName(const QString &programFolder);

    // Becomes the running instance, or, when another one runs, asks it to show its window and
    // fileToOpen (an absolute path, when not empty). Returns false in the second case: the
    // caller then ends.
    [[nodiscard]] bool claim(const QString &fileToOpen = {});

signals:
    // A later start asked this instance to show its window.
    void activationRequested();
    // A later start was given this .torrent file to show.
    void fileOpenRequested(const QString &path);

private:
    [[nodiscard]] bool askRunningInstance(const QString &fileToOpen) const;
    void onNewConnection();

    QString m_name;
    QLocalServer *m_server = nullptr;
};

} // namespace zembrax
