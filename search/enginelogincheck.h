// Whether the user is logged in at the sites that have accounts: the home page of every engine
// with a registration address is fetched once after each fill of the engine list, and a page
// that offers to log out, or shows a profile, marks its engine. Answers come in any order and
// may come after the list was filled again: they are matched to the engine by its library file.
#pragma once

#include <QObject>

#include <chrono>

class QNetworkAccessManager;

namespace zembrax {

class EngineList;
class ProgramFolder;

class EngineLoginCheck final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EngineLoginCheck)

public:
    EngineLoginCheck(const ProgramFolder &folder, EngineList &engines,
                     QNetworkAccessManager &network, QObject *parent = nullptr);

    // One request per engine of the list that has a registration address.
    void start(std::chrono::milliseconds timeout);

    // Whether a page shows a logged-in user (letter case ignored).
    [[nodiscard]] static bool showsLoggedInUser(const QByteArray &page);

signals:
    // The engine of that library file is now marked as logged in.
    void loginSeen(const QString &libraryFile);

private:
    void onAnswer(const QString &libraryFile, const QByteArray &page);

    const ProgramFolder &m_folder;
    EngineList &m_engines;
    QNetworkAccessManager &m_network;
};

} // namespace zembrax
