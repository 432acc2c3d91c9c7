// One address fetched into a file, for the result actions, the link history and the RSS menu, the
// notice's pictures and the update's files. It runs over the program's network manager while the
// window stays responsive; its caller continues on `finished`.
//
// The bytes go to a temporary file beside the target, which replaces the target only once the
// whole answer has arrived: a failed download leaves an earlier file of that name as it was, and
// no partial file behind. Only a final 2xx answer that is not empty is a file: an error status
// (an error page is no .torrent), an unfollowed redirect, an empty answer and one over the size
// limit are failed transfers, whatever the options say of error statuses. Only http and https
// addresses are fetched.
#pragma once

#include "atomicfile.h"
#include "httprequest.h"

#include <QObject>
#include <QUrl>

#include <chrono>

class QNetworkAccessManager;

namespace zembrax {

class FileDownload final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FileDownload)

public:
    // How a download ends: done, a failed transfer or no connection (each with its text, see
    // failureMessage), or a file that cannot be made, which callers pass over without a word.
    enum class Result {
        Done = 0,
        TransferFailed = 1,
        NoConnection = 2,
        FileNotCreated = 3,
    };
    Q_ENUM(Result)

    static constexpr qint64 kMaxBytes = HttpOptions::kMaxBytes;
    inline static const QByteArray kUserAgent = "Mozilla";

    explicit FileDownload(QNetworkAccessManager &network, QObject *parent = nullptr);
    FileDownload(QNetworkAccessManager &network, const HttpOptions &options,
                 QObject *parent = nullptr);
    // A download still running is cancelled.
    ~FileDownload() override;

    [[nodiscard]] const QString &path() const { return m_path; }

    // Fetches address into the file at path. finished comes once, never from within start.
    void start(const QUrl &address, const QString &path, std::chrono::milliseconds timeout);
    // Ends a running download without finished; the target stays as it was.
    void cancel();

    [[nodiscard]] static bool isFetchable(const QUrl &address);
    // text (from a page, a history file) as an http or https address; empty for anything else.
    [[nodiscard]] static QUrl webAddress(const QString &text);
    // What the user is told of a result: "Nie można ściągnąć pliku" or "Nie można się połączyć z
    // serwerem" in the active language; empty for a download that needs no word.
    [[nodiscard]] static QString failureMessage(Result result);

signals:
    // The message panel: "Pobieranie pliku ..." at the start, then "" or the error.
    void statusText(const QString &text);
    // Bytes received so far, and the size the server announced (-1 when it announced none).
    void progress(qint64 received, qint64 total);
    void finished(zembrax::FileDownload::Result result);

private:
    void onReceived(const QByteArray &bytes);
    void onEnded(HttpRequest::End end);
    [[nodiscard]] bool isWholeFile() const;
    void end(Result result);
    void endSoon(Result result);

    HttpRequest m_request;
    QString m_path;
    AtomicFile m_file;
    quint64 m_start = 0; // counts starts and cancels, so that a stale ending is dropped
};

} // namespace zembrax
