// The main window's status bar: five panels of fixed widths (160, 160, 160, 350, 160). Texts show
// as they are, tags included. It follows what the program reports as it comes; the main window
// writes the rest.
#pragma once

#include "statustexts.h"

#include <QStatusBar>

#include <array>

class QLabel;

namespace zembrax {

class Program;

class StatusPanels final : public QStatusBar
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatusPanels)

public:
    explicit StatusPanels(QWidget *parent = nullptr);

    [[nodiscard]] QString panelText(StatusPanel panel) const;
    // Writes the panel only when its text changes, so that the 100 ms upkeep costs no repaint.
    void setPanelText(StatusPanel panel, const QString &text);

    // From now on the message panel shows the program's messages, a stopped search and a notice
    // that could not be fetched, and the result count's panel an engine's failure.
    void follow(Program &program);
    // Puts widget right of the message panel, whose progress it goes with.
    void placeBesideMessage(QWidget *widget);

private:
    std::array<QLabel *, 5> m_panels{};
};

} // namespace zembrax
