// The engines page: every installed plug-in with the check box that enables it, both counts,
// the two selection buttons, the result balloon, and the context menu that opens a site's pages,
// deletes a plug-in for good or shows its properties.
#pragma once

#include "engineproperties.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QTableView;

namespace zembrax {

class EngineListModel;
class Program;

class EnginesPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EnginesPage)

public:
    explicit EnginesPage(Program &program, QWidget *parent = nullptr);

    // The dialog is shown: both counts, and the balloon setting.
    void showValues();
    [[nodiscard]] QTableView *list() const { return m_list; }
    [[nodiscard]] QMenu *contextMenu() const { return m_menu; }
    [[nodiscard]] QLabel *enabledCountLabel() const { return m_enabledCount; }
    [[nodiscard]] QLabel *engineCountLabel() const { return m_engineCount; }
    // What the selected row's plug-in tells about itself; empty without a selection.
    [[nodiscard]] const EngineProperties &selectedDetails() const { return m_details; }

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();
    void recount();
    void readSelectedDetails();
    [[nodiscard]] QString selectedLibrary() const;
    void showMenu(const QPoint &at);
    void askToDelete();
    void openLogin();

    Program &m_program;
    EngineListModel *m_model;
    QTableView *m_list;
    QLabel *m_enabledCount;
    QLabel *m_engineCount;
    QPushButton *m_all;
    QPushButton *m_none;
    QCheckBox *m_balloon;
    QMenu *m_menu;
    QAction *m_delete;
    QAction *m_properties;
    EngineProperties m_details;
};

} // namespace zembrax
