// Fetches an update list and its signature from the maker's server, and accepts the list only
// when the signature is the trusted key's and its serial is not below the one kept for its
// address in "update.serial": the serial is then kept, the list written to "config.cfg" in the
// program folder and handed on. A list that does not arrive, an unsigned or wrongly signed one,
// an older one than accepted before, and a build that trusts no key all end the same way, as a
// list that could not be fetched.
#pragma once

#include "makerserver.h"
#include "programfolder.h"
#include "updatelist.h"

#include <QByteArray>
#include <QObject>
#include <QUrl>

#include <chrono>

class QNetworkAccessManager;

namespace zembrax {

class HttpGetter;

class UpdateListFetch final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpdateListFetch)

public:
    // list: the program's own update list or the updater's.
    UpdateListFetch(QNetworkAccessManager &network, ProgramFolder folder, MakerRequest list,
                    QByteArray trustedKey, QObject *parent = nullptr);
    ~UpdateListFetch() override;

    // The signature lies beside the list, under its name and ".sig".
    void start(const QUrl &listAddress, std::chrono::milliseconds timeout);
    // Stops the fetch; neither signal comes afterwards.
    void cancel();

signals:
    void arrived(const zembrax::UpdateList &list);
    void failed();

private:
    void onList(const QByteArray &body);
    void onSignature(const QByteArray &signature);

    ProgramFolder m_folder;
    QByteArray m_trustedKey;
    HttpGetter *m_listGetter;
    HttpGetter *m_signatureGetter;
    QUrl m_listAddress;
    QUrl m_signatureAddress;
    std::chrono::milliseconds m_timeout{};
    QByteArray m_list;
};

} // namespace zembrax
