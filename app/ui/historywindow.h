// The history window: the phrases searched ("Wyszukiwania") or the .torrent addresses used
// ("Linki"), each with its last use and count, sorted. From an entry the user searches again or
// opens the address again, deletes it, or deletes the whole list.
#pragma once

#include <QDialog>

class QAction;
class QListWidget;
class QMenu;
class QPushButton;

namespace zembrax {

class Program;

class HistoryWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HistoryWindow)

public:
    enum class Kind { Searches, Links };
    // The raw phrase or address of a list item; its display text is rich text.
    static constexpr int kTextRole = Qt::UserRole + 1;

    explicit HistoryWindow(Program &program, QWidget *parent = nullptr);

    [[nodiscard]] Kind shownKind() const { return m_kind; }
    [[nodiscard]] QListWidget *list() const { return m_list; }
    [[nodiscard]] QMenu *contextMenu() const { return m_menu; }

signals:
    // "Wyszukaj ponownie" on a phrase: the main window searches it.
    void searchAgain(const QString &phrase);
    // "Wyszukaj ponownie" on an address: the main window opens it again.
    void linkAgain(const QString &address);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();
    void showKind(Kind kind);
    [[nodiscard]] QString shownFile() const;
    void updateActions();
    void repeatSelected();
    void deleteSelected();
    void deleteAll();
    void linksChanged();

    Program &m_program;
    Kind m_kind = Kind::Searches;
    QPushButton *m_searches;
    QPushButton *m_links;
    QListWidget *m_list;
    QMenu *m_menu;
    QAction *m_repeat;
    QAction *m_delete;
    QAction *m_deleteAll;
    QPushButton *m_close;
};

} // namespace zembrax
