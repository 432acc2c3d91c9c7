/*
 * Builds a row of sunken, fixed-width labels in the status bar and gives access to their texts by
 * index. The index is not checked: it must lie between 0 and kStatusPanelCount - 1.
 */
#include "statuspanels.h"

#include "statustexts.h"

#include <QLabel>

namespace zembrax {

StatusPanels::StatusPanels(QWidget *parent) : QStatusBar(parent)
{
    setSizeGripEnabled(true);
    for (int i = 0; i < kStatusPanelCount; ++i) {
        auto *panel = new QLabel(this);
        panel->setObjectName(QStringLiteral("statusPanel%1").arg(i));
        // Without this, QLabel would guess the format and could render a text containing tags as
        // rich text.
        panel->setTextFormat(Qt::PlainText);
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setFixedWidth(kStatusPanelWidths[i]);
        panel->setContentsMargins(3, 0, 3, 0);
        addWidget(panel);
        m_panels[i] = panel;
    }
}

QString StatusPanels::panelText(int panel) const
{
    return m_panels[panel]->text();
}

void StatusPanels::setPanelText(int panel, const QString &text)
{
    // An unchanged text leaves the label alone, which keeps frequent refreshes cheap.
    if (m_panels[panel]->text() == text)
        return;
    m_panels[panel]->setText(text);
}

} // namespace zembrax
