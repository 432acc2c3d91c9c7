// The docked "Wyszukiwanie" panel on the left: the plug-in status list. It can be closed but not
// resized; "Aktywne wyszukiwarki" in the "Edycja" menu shows and hides it.
#pragma once

#include <QDockWidget>

class QTreeView;

namespace zembrax {

class EngineStatusModel;

class EngineStatusDock final : public QDockWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EngineStatusDock)

public:
    EngineStatusDock(EngineStatusModel &model, QWidget *parent = nullptr);

    [[nodiscard]] QTreeView *list() const { return m_list; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    QTreeView *m_list;
};

} // namespace zembrax
