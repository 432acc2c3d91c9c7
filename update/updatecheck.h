// The main program's update check: the list is fetched from the maker's server ("config.cfg",
// user agent "Zembrax Update"), and every listed file is compared with the program folder's,
// leaving out the versions declined in "update.not". The window tells the user what came of it
// and starts the updater when something is new.
//
// One check at a time: from its start until the handling of its end has returned, a further
// request is dropped, yet its silent flag replaces the running check's, so the running check
// reports as the latest request asked.
#pragma once

#include "programfolder.h"
#include "updatecomparison.h"
#include "updatelistfetch.h"

#include <QObject>
#include <QUrl>

#include <chrono>

class QNetworkAccessManager;

namespace zembrax {

class UpdateCheck final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpdateCheck)

public:
    UpdateCheck(QNetworkAccessManager &network, const ProgramFolder &folder,
                const QByteArray &trustedKey, QObject *parent = nullptr);

    // silent: an automatic check, not one the user asked for.
    void check(bool silent, const QUrl &serverBase, std::chrono::milliseconds timeout);
    [[nodiscard]] bool isBusy() const { return m_busy; }

signals:
    // The list could not be fetched or was not the trusted one.
    void failed(bool silent);
    void nothingNew(bool silent);
    void updatesFound(const QList<zembrax::UpdateSection> &changed);

private:
    void onListArrived(const UpdateList &list);
    void onCompared(const QList<UpdateSection> &changed);
    void onFailed();

    ProgramFolder m_folder;
    UpdateListFetch m_fetch;
    BackgroundComparison m_comparison;
    bool m_silent = false;
    bool m_busy = false;
};

} // namespace zembrax
