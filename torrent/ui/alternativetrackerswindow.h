// "Alternatywne trackery": the ordered list of extra tracker addresses that a new torrent may
// carry in its announce-list, with add, remove, the two arrows and the tracker directory. It
// lives as long as the program; creation reads and writes its list.
#pragma once

#include "torrentwindowcontext.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace zembrax::torrent {

class AlternativeTrackersWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AlternativeTrackersWindow)

public:
    explicit AlternativeTrackersWindow(const TorrentWindowContext &context,
                                       QWidget *parent = nullptr);

    [[nodiscard]] QStringList trackers() const;
    void setTrackers(const QStringList &trackers);

    [[nodiscard]] QListWidget *list() const { return m_list; }
    [[nodiscard]] QLineEdit *entry() const { return m_entry; }
    [[nodiscard]] QPushButton *addButton() const { return m_add; }
    [[nodiscard]] QPushButton *deleteButton() const { return m_delete; }
    [[nodiscard]] QPushButton *directoryButton() const { return m_directory; }
    [[nodiscard]] QToolButton *upButton() const { return m_up; }
    [[nodiscard]] QToolButton *downButton() const { return m_down; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void move(int by);
    void openDirectory();

    TorrentWindowContext m_context;
    QListWidget *m_list;
    QLineEdit *m_entry;
    QPushButton *m_delete;
    QPushButton *m_add;
    QPushButton *m_directory;
    QToolButton *m_up;
    QToolButton *m_down;
};

} // namespace zembrax::torrent
