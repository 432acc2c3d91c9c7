// The pictures of a notice, fetched from the maker's web site into the program folder, where the
// notice window finds them. Only sources that stay below "media/" are fetched: a notice comes over
// plain HTTP without a signature, and a path anywhere else in the program folder could replace a
// plug-in, the settings or a file waiting to be installed.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>

class QNetworkAccessManager;

namespace zembrax {

// The source as a path below "media/" ("media/a/b.png"), or empty when it is anything else: an
// address with a scheme, an absolute path, a path with "." or ".." parts (also written with "\"),
// percent-encoding, a query or a fragment.
[[nodiscard]] QString noticeImagePath(const QString &source);

class NoticeImages final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NoticeImages)

public:
    NoticeImages(QNetworkAccessManager &network, QString webSite, QString programFolder,
                 std::chrono::milliseconds timeout, QObject *parent = nullptr);

    // Starts one download per acceptable source, all at once; the rest are left out.
    void fetch(const QStringList &sources);

signals:
    // One more picture lies in the program folder, at this path below it.
    void imageArrived(const QString &path);

private:
    QNetworkAccessManager &m_network;
    QString m_webSite;
    QString m_programFolder;
    std::chrono::milliseconds m_timeout;
};

} // namespace zembrax
