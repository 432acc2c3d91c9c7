// The main window's status bar: five panels of fixed widths (160, 160, 160, 350, 160). Texts show
// as they are, tags included.
#pragma once

#include "statustexts.h"

#include <QStatusBar>

#include <array>

class QLabel;

namespace zembrax {

class StatusPanels final : public QStatusBar
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatusPanels)

public:
    explicit StatusPanels(QWidget *parent = nullptr);

    [[nodiscard]] QString panelText(StatusPanel panel) const;
    // Writes the panel only when its text changes, so that the 100 ms upkeep costs no repaint.
    void setPanelText(StatusPanel panel, const QString &text);

private:
    std::array<QLabel *, 5> m_panels{};
};

} // namespace zembrax
