// "Wybierz tracker": the public trackers of the maker's list, grouped alphabetically, by whether
// they need registration, or by country. A double-click chooses an address and closes the window
// with OK; the status button checks whether the selected tracker accepts connections.
#pragma once

#include "torrentwindowcontext.h"
#include "trackerdirectory.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;

namespace zembrax {
class HttpGetter;
}

namespace zembrax::torrent {

class TrackerStatusButton;

class TrackerDirectoryWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrackerDirectoryWindow)

public:
    // The context gives the list's address, the network and the status pictures.
    explicit TrackerDirectoryWindow(const TorrentWindowContext &context, QWidget *parent = nullptr);

    // The address chosen by the double-click that closed the window.
    [[nodiscard]] const QString &chosenAddress() const { return m_chosen; }
    [[nodiscard]] QListWidget *list() const { return m_list; }
    [[nodiscard]] QComboBox *viewChoice() const { return m_view; }
    [[nodiscard]] QLabel *status() const { return m_status; }
    [[nodiscard]] TrackerStatusButton *statusButton() const { return m_statusButton; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void download();
    void showList(const QByteArray &body);
    void rebuild();
    void skipHeader(int row);
    void choose(QListWidgetItem *item);
    [[nodiscard]] QString selectedAddress() const;

    TorrentWindowContext m_context;
    HttpGetter *m_getter = nullptr;
    QList<TrackerRecord> m_records;
    QListWidget *m_list;
    QComboBox *m_view;
    TrackerStatusButton *m_statusButton;
    QLabel *m_status;
    QString m_chosen;
    bool m_downloaded = false;
};

} // namespace zembrax::torrent
