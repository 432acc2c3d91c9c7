// What the updater does, without its windows: it fetches the list the updater reads
// ("beta/config.cfg" on the maker's server, with its signature), finds every listed file that
// differs from the program folder's, records the versions the user turns down in "update.not",
// and downloads the chosen ones into the update folder.
#pragma once

#include "programconfig.h"
#include "programfolder.h"
#include "updatecomparison.h"
#include "updatedownloads.h"
#include "updatelistfetch.h"

#include <QList>
#include <QObject>

class QNetworkAccessManager;

namespace zembrax {

class UpdaterSession final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpdaterSession)

public:
    // The maker's server address and the request time-out come from the program's settings.
    UpdaterSession(QNetworkAccessManager &network, const ProgramFolder &folder,
                   const QByteArray &trustedKey, QObject *parent = nullptr);

    [[nodiscard]] const ProgramFolder &folder() const { return m_folder; }

    // Makes the update folder and fetches the list; false when the folder cannot be made, or is
    // a link or no folder.
    [[nodiscard]] bool start();
    // The user's choice, one flag per offered file in offer order: the files not chosen are
    // recorded as declined, the chosen ones downloaded. False when nothing was chosen (nothing
    // is downloaded then).
    bool choose(const QList<bool> &chosen);
    // "Zakończ": whatever runs stops, leaving no partial file.
    void cancel();

signals:
    void listFailed();
    void nothingToUpdate();
    // The files that differ, in list order, all to be offered.
    void offer(const QList<zembrax::UpdateSection> &files);
    void fileStarted(const zembrax::UpdateSection &file);
    void progress(qint64 received, qint64 total);
    void downloadFailed();
    void finished(const QString &successText);

private:
    void onCompared(const QList<UpdateSection> &changed);

    ProgramFolder m_folder;
    ProgramConfig m_config;
    UpdateListFetch m_fetch;
    BackgroundComparison m_comparison;
    UpdateDownloads m_downloads;
    QList<UpdateSection> m_offered;
};

} // namespace zembrax
