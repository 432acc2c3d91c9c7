#include "statuspanels.h"

#include "languagetexts.h"
#include "noticefetcher.h"
#include "program.h"
#include "searchsession.h"
#include "statustexts.h"

#include <QLabel>

namespace zembrax {

StatusPanels::StatusPanels(QWidget *parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("statusPanels"));
    setSizeGripEnabled(true);
    for (int i = 0; i < kStatusPanelCount; ++i) {
        auto *panel = new QLabel(this);
        panel->setObjectName(QStringLiteral("statusPanel%1").arg(i));
        panel->setTextFormat(Qt::PlainText);
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setContentsMargins(3, 0, 3, 0);
        // The last panel runs on to the window's right edge, as status bars do.
        const bool last = i == kStatusPanelCount - 1;
        if (last)
            panel->setMinimumWidth(kStatusPanelWidths[i]);
        else
            panel->setFixedWidth(kStatusPanelWidths[i]);
        addWidget(panel, last ? 1 : 0);
        m_panels[i] = panel;
    }
}

QString StatusPanels::panelText(StatusPanel panel) const
{
    return m_panels[static_cast<int>(panel)]->text();
}

void StatusPanels::setPanelText(StatusPanel panel, const QString &text)
{
    QLabel *label = m_panels[static_cast<int>(panel)];
    if (label->text() != text)
        label->setText(text);
}

void StatusPanels::placeBesideMessage(QWidget *widget)
{
    insertWidget(static_cast<int>(StatusPanel::Message) + 1, widget);
}

void StatusPanels::follow(Program &program)
{
    const auto message = [this](const QString &text) { setPanelText(StatusPanel::Message, text); };
    connect(&program, &Program::statusMessage, this, message);
    connect(&program.notices(), &NoticeFetcher::fetchFailed, this,
            [message] { message(text(Text::info_error_info)); });
    SearchSession &session = program.session();
    connect(&session, &SearchSession::searchStopped, this,
            [message] { message(text(Text::str_search_stop)); });
    connect(&session, &SearchSession::engineFailed, this,
            [this](const PendingRequest &, const QString &, const QString &failure) {
                setPanelText(StatusPanel::ResultCount, failure);
            });
}

} // namespace zembrax
