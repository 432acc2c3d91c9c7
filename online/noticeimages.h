// The pictures of a notice, fetched from the maker's web site into the program folder, where the
// notice window finds them. A notice comes over plain HTTP without a signature, so whoever is on
// the path writes it: only sources that stay below "media/" are fetched (a path anywhere else in
// the program folder could replace a plug-in, the settings or a file waiting to be installed),
// each address once, a bounded number of them and a few at a time, so that a page of thousands
// of pictures cannot fill the disk or use up the file handles that other saves need.
#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <chrono>
#include <deque>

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
    // The most pictures fetched for one notice, and how many downloads run at once.
    static constexpr qsizetype kMaxPictures = 32;
    static constexpr int kMaxRunning = 4;

    NoticeImages(QNetworkAccessManager &network, QString webSite, QString programFolder,
                 std::chrono::milliseconds timeout, QObject *parent = nullptr);

    // Fetches the acceptable sources in page order, each path once, the first kMaxPictures of
    // them; the rest are left out.
    void fetch(const QStringList &sources);

signals:
    // One more picture lies in the program folder, at this path below it.
    void imageArrived(const QString &path);

private:
    void startWaiting();

    QNetworkAccessManager &m_network;
    QString m_webSite;
    QString m_programFolder;
    std::chrono::milliseconds m_timeout;
    QSet<QString> m_taken; // every path queued, so that none is fetched twice
    std::deque<QString> m_waiting;
    int m_running = 0;
};

} // namespace zembrax
