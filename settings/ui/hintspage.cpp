#include "hintspage.h"

#include "languagetexts.h"
#include "program.h"
#include "programconfig.h"
#include "settingsstyle.h"
#include "settingstexts.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace zembrax {

namespace {

constexpr int kCountFieldWidth = 40;

} // namespace

// The row hint box gets its fixed caption here; the other captions come from retranslate, which
// has to run once at the end because language events report only later changes.
HintsPage::HintsPage(Program &program, QWidget *parent)
    : QWidget(parent), m_program(program), m_useHints(new QCheckBox(this)),
      m_countLabel(new QLabel(this)), m_count(new QLineEdit(this)),
      m_explanation(wrappedLabel(this)), m_rowHints(new QCheckBox(kShowRowHints, this))
{
    m_useHints->setObjectName(QStringLiteral("useHints"));
    m_count->setObjectName(QStringLiteral("hintCount"));
    m_count->setFixedWidth(kCountFieldWidth);
    m_countLabel->setBuddy(m_count);
    m_rowHints->setObjectName(QStringLiteral("rowHints"));

    auto *countRow = new QHBoxLayout;
    countRow->addWidget(m_countLabel);
    countRow->addWidget(m_count);
    countRow->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_useHints);
    layout->addLayout(countRow);
    layout->addWidget(m_explanation);
    layout->addSpacing(12);
    layout->addWidget(m_rowHints);
    layout->addStretch(1);

    ProgramConfig &config = m_program.config();
    // The lambdas hold a reference to the configuration, so it must outlive this page.
    connect(m_useHints, &QCheckBox::toggled, this, [&config](bool on) { config.useHints = on; });
    // The count is kept as the text typed, with no check or conversion, so an empty field is
    // stored as an empty string.
    connect(m_count, &QLineEdit::textChanged, this,
            [&config](const QString &count) { config.hintCount = count; });
    connect(m_rowHints, &QCheckBox::toggled, this, [this](bool on) {
        m_program.config().searchHint = on;
        m_program.notifySettingsChanged();
    });
    retranslate();
}

// Controls that change here emit their signals and write the same values back; a changed row hint
// box also sends the settings notice.
void HintsPage::showValues()
{
    const ProgramConfig &config = m_program.config();
    m_useHints->setChecked(config.useHints);
    m_count->setText(config.hintCount);
    m_rowHints->setChecked(config.searchHint);
}

void HintsPage::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void HintsPage::retranslate()
{
    m_useHints->setText(text(Text::str_use_hint));
    m_countLabel->setText(text(Text::str_hint_count));
    m_explanation->setText(text(Text::str_hint_hint));
}

} // namespace zembrax
