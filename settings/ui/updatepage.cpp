/*
 * Edits an UpdateSettings object in place: the check box and the interval field write to it on
 * every change, and showValues() loads them from it. The page keeps only a reference, so the
 * settings must outlive it. The two buttons do no work here; their clicks go out as the page's own
 * signals, for the owner to act on.
 */
#include "updatepage.h"

#include "languagetexts.h"
#include "programconfig.h"
#include "settingsstyle.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace zembrax {

namespace {

constexpr int kIntervalFieldWidth = 40;

} // namespace

UpdatePage::UpdatePage(UpdateSettings &settings, QWidget *parent)
    : QWidget(parent), m_settings(settings), m_frame(new QGroupBox(this)),
      m_checkNow(new QPushButton(m_frame)), m_browse(new QPushButton(m_frame)),
      m_automatic(new QCheckBox(m_frame)), m_intervalLabel(new QLabel(m_frame)),
      m_interval(new QLineEdit(m_frame)), m_minutes(new QLabel(m_frame)),
      m_note(smallLabel(m_frame)), m_explanation(wrappedLabel(this))
{
    m_checkNow->setObjectName(QStringLiteral("checkNow"));
    m_browse->setObjectName(QStringLiteral("browseUpdates"));
    m_automatic->setObjectName(QStringLiteral("checkAutomatically"));
    m_interval->setObjectName(QStringLiteral("interval"));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter pressed in the
    // interval field could then click one of them.
    for (QPushButton *button : {m_checkNow, m_browse})
        button->setAutoDefault(false);
    m_interval->setFixedWidth(kIntervalFieldWidth);
    // The validator matches the whole text, so typing "1a" is refused while "15" passes. An empty
    // field passes too and is stored as such, so code that reads the frequency must not count on
    // finding a number.
    m_interval->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_interval));
    m_intervalLabel->setBuddy(m_interval);
    m_note->setStyleSheet(QStringLiteral("color: red"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_checkNow);
    buttons->addWidget(m_browse);
    buttons->addStretch(1);
    auto *intervalRow = new QHBoxLayout;
    intervalRow->addWidget(m_intervalLabel);
    intervalRow->addWidget(m_interval);
    intervalRow->addWidget(m_minutes);
    intervalRow->addStretch(1);
    auto *frameLayout = new QVBoxLayout(m_frame);
    frameLayout->addLayout(buttons);
    frameLayout->addWidget(m_automatic);
    frameLayout->addLayout(intervalRow);
    frameLayout->addWidget(m_note);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_frame);
    layout->addWidget(m_explanation);
    layout->addStretch(1);

    connect(m_checkNow, &QPushButton::clicked, this, &UpdatePage::checkNowClicked);
    connect(m_browse, &QPushButton::clicked, this, &UpdatePage::browseClicked);
    connect(m_automatic, &QCheckBox::toggled, this, [this](bool on) { m_settings.automatic = on; });
    connect(m_interval, &QLineEdit::textChanged, this,
            [this](const QString &minutes) { m_settings.frequency = minutes; });
    retranslate();
}

// Needs no signal blocking: each handler writes back only the value just read from its own field,
// so setting the check box cannot disturb the frequency that is shown next.
void UpdatePage::showValues()
{
    m_automatic->setChecked(m_settings.automatic);
    m_interval->setText(m_settings.frequency);
}

void UpdatePage::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Leaves the interval field alone, so what the user has typed survives a change of language.
void UpdatePage::retranslate()
{
    m_frame->setTitle(text(Text::str_update));
    m_checkNow->setText(text(Text::btn_check_now));
    m_browse->setText(text(Text::btn_browse));
    m_automatic->setText(text(Text::str_check_auto));
    m_intervalLabel->setText(text(Text::str_check_planner));
    m_minutes->setText(text(Text::str_minutes));
    m_note->setText(text(Text::str_auto_info));
    m_explanation->setText(text(Text::str_check_info));
}

} // namespace zembrax
