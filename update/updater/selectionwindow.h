// The updater's selection window ("Aktualizacja"): every changed file as a three-line entry
// (name and size, kind, remark), all chosen at first. The context menu turns an entry's choice
// over; the details of the selected entry and the sum of the chosen sizes follow the selection
// every 100 ms. "Aktualizuj" accepts, "Anuluj", Esc and the close box reject.
#pragma once

#include "updatelist.h"

#include <QDialog>
#include <QTimer>

class QAction;
class QLabel;
class QListView;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QStandardItemModel;

namespace zembrax {

class SelectionWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SelectionWindow)

public:
    explicit SelectionWindow(QWidget *parent = nullptr);

    void setFiles(const QList<UpdateSection> &files);
    // One flag per file, in the order given.
    [[nodiscard]] QList<bool> chosen() const;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void refreshDetails();
    void redraw(int row);
    void prepareMenu();
    void toggleSelected();
    [[nodiscard]] int selectedRow() const;

    QList<UpdateSection> m_files;
    QListView *m_list;
    QStandardItemModel *m_model;
    QPlainTextEdit *m_details;
    QLabel *m_sum;
    QPushButton *m_update;
    QMenu *m_menu;
    QAction *m_toggle;
    QTimer m_refresh;
};

} // namespace zembrax
