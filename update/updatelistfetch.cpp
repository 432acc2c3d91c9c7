#include "updatelistfetch.h"

#include "fileio.h"
#include "httpgetter.h"
#include "updateserial.h"
#include "updatesignature.h"

namespace zembrax {

UpdateListFetch::UpdateListFetch(QNetworkAccessManager &network, ProgramFolder folder,
                                 MakerRequest list, QByteArray trustedKey, QObject *parent)
    : QObject(parent), m_folder(std::move(folder)), m_trustedKey(std::move(trustedKey)),
      m_listGetter(new HttpGetter(network, QStringLiteral("update"), makerRequest(list), this)),
      m_signatureGetter(new HttpGetter(network, QStringLiteral("update"), makerRequest(list), this))
{
    connect(m_listGetter, &HttpGetter::answered, this, &UpdateListFetch::onList);
    connect(m_signatureGetter, &HttpGetter::answered, this, &UpdateListFetch::onSignature);
    connect(m_listGetter, &HttpGetter::failed, this, &UpdateListFetch::failed);
    connect(m_signatureGetter, &HttpGetter::failed, this, &UpdateListFetch::failed);
}

UpdateListFetch::~UpdateListFetch() = default;

void UpdateListFetch::cancel()
{
    m_listGetter->cancel();
    m_signatureGetter->cancel();
}

void UpdateListFetch::start(const QUrl &listAddress, std::chrono::milliseconds timeout)
{
    m_listAddress = listAddress;
    m_signatureAddress = QUrl(listAddress.toString() + QStringLiteral(".sig"));
    m_timeout = timeout;
    m_signatureGetter->cancel();
    m_listGetter->start(listAddress, timeout);
}

void UpdateListFetch::onList(const QByteArray &body)
{
    m_list = body;
    m_signatureGetter->start(m_signatureAddress, m_timeout);
}

void UpdateListFetch::onSignature(const QByteArray &signature)
{
    if (!isSignedBy(m_list, signature, m_trustedKey)) {
        emit failed();
        return;
    }
    const UpdateList list = UpdateList::fromBytes(m_list);
    const QString serials = m_folder.updateSerialFile();
    if (list.serial() < keptSerial(serials, m_listAddress) ||
        !keepSerial(serials, m_listAddress, list.serial()) ||
        !writeFileAtomically(m_folder.updateListFile(), m_list)) {
        emit failed();
        return;
    }
    emit arrived(list);
}

} // namespace zembrax
