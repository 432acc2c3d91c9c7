// The maker's notice ("htmlinfo.nfo" on its server): fetched at start or after an update check,
// and handed on only when it differs, line by line, from the notice shown last, which
// "info.nfo" in the program folder keeps. An error page or an empty answer is a failure, never a
// notice. The notice's pictures come from the maker's web site into the program folder.
#pragma once

#include <QObject>
#include <QStringList>

#include <optional>

class QNetworkAccessManager;

namespace zembrax {

class HttpGetter;
class NoticeImages;
class ProgramFolder;
struct ProgramConfig;

class NoticeFetcher final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NoticeFetcher)

public:
    // config is read at every fetch.
    NoticeFetcher(QNetworkAccessManager &network, const ProgramConfig &config,
                  const ProgramFolder &folder, QObject *parent = nullptr);

    // Dropped while a fetch runs.
    void fetch();
    [[nodiscard]] bool isFetching() const;

    // The folder the pictures land in, below "media/".
    [[nodiscard]] const QString &programFolder() const { return m_programFolder; }
    // Starts fetching a notice's pictures; the downloads are owner's.
    NoticeImages *fetchImages(const QStringList &sources, QObject *owner);

    // Whether an answer of these lines was not the notice shown last (saved: "info.nfo"'s lines,
    // nothing when it is missing). Compared as the file holds them, in Windows-1250.
    [[nodiscard]] static bool isNewNotice(const QStringList &lines,
                                          const std::optional<QStringList> &saved);

signals:
    // A notice not shown before, already recorded as shown (unless "info.nfo" could not be
    // written, in which case it comes again at the next fetch).
    void noticeArrived(const QString &html);
    void fetchFailed();

private:
    void handleAnswer(const QByteArray &body, const QByteArray &contentType);

    QNetworkAccessManager &m_network;
    const ProgramConfig &m_config;
    QString m_programFolder;
    QString m_savedNotice;
    HttpGetter *m_getter;
};

} // namespace zembrax
