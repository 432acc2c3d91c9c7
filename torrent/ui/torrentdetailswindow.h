// The torrent details window: what a .torrent file holds (name, total size, info-hash, creation
// date, trackers, piece size, comment, files), a copy of the file saved on request, the seed and
// peer counts asked of the selected tracker, and whether that tracker answers at all. It is made
// for one file and frees itself when closed; checks still running then go with it.
#pragma once

#include "torrentdetails.h"
#include "torrentwindowcontext.h"

#include <QDialog>
#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QTreeView;

namespace zembrax {
class LinkLabel;
}

namespace zembrax::torrent {

class SeedsPeersCheck;
class TorrentFilesModel;
class TrackerStatusButton;
struct SeedsPeersOutcome;

class TorrentDetailsWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TorrentDetailsWindow)

public:
    explicit TorrentDetailsWindow(const TorrentWindowContext &context, QWidget *parent = nullptr);
    ~TorrentDetailsWindow() override;

    // Reads the file and fills the window. Empty leaves the window empty; Invalid means the
    // window must not be shown.
    LoadedTorrent::State loadTorrentFile(const QString &path);

signals:
    // Progress and outcome of the tracker checks, for the main window's message panel.
    void statusText(const QString &text);

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildMainTab(QWidget *page);
    void retranslate();
    void showDetails(const TorrentDetails &details);
    void chooseCopyName(); // "Zapisz plik"
    void saveCopy(const QString &target);
    void checkSeedsPeers();
    void onSeedsPeers(const SeedsPeersOutcome &outcome);

    TorrentWindowContext m_context;
    QByteArray m_bytes;
    QByteArray m_infoHash;
    QString m_infoHashHex;
    bool m_counted = false; // the count fields show a scrape's answer, not the placeholder

    QTabWidget *m_tabs;
    QLabel *m_nameLabel;
    QLabel *m_sizeLabel;
    QLabel *m_hashLabel;
    QLabel *m_dateLabel;
    QLabel *m_trackerLabel;
    LinkLabel *m_seedsLabel;
    LinkLabel *m_peersLabel;
    QLabel *m_commentLabel;
    QLineEdit *m_name;
    QLineEdit *m_size;
    QLineEdit *m_hash;
    QLineEdit *m_date;
    QComboBox *m_trackers;
    TrackerStatusButton *m_trackerStatus;
    QLineEdit *m_seeds;
    QLineEdit *m_peers;
    QLineEdit *m_pieceLength;
    QPlainTextEdit *m_comment;
    TorrentFilesModel *m_files;
    QTreeView *m_fileList;
    QPushButton *m_save;
    QPushButton *m_close;

    QPointer<SeedsPeersCheck> m_seedsPeersCheck;
};

// Opens a details window on the file at path with the given modality (modal for the program's
// own commands, modeless where the user goes on working meanwhile). A file without torrent
// information shows the invalid-file message instead, and nullptr comes back.
TorrentDetailsWindow *openTorrentDetails(const QString &path, const TorrentWindowContext &context,
                                         Qt::WindowModality modality, QWidget *parent);

} // namespace zembrax::torrent
