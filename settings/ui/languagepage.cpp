#include "languagepage.h"

#include "languagetexts.h"
#include "program.h"
#include "programfolder.h"
#include "settingsstyle.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace zembrax {

// The frame is the parent of the other controls, so it must stay declared before them in the
// class: members are initialised in order of declaration.
LanguagePage::LanguagePage(Program &program, QWidget *parent)
    : QWidget(parent), m_program(program), m_frame(new QGroupBox(this)),
      m_list(new QListWidget(m_frame)), m_explanation(wrappedLabel(m_frame)),
      m_activate(new QPushButton(m_frame))
{
    m_list->setObjectName(QStringLiteral("languages"));
    m_activate->setObjectName(QStringLiteral("activateLanguage"));
    m_activate->setAutoDefault(false);

    auto *side = new QVBoxLayout;
    side->addWidget(m_explanation);
    side->addStretch(1);
    side->addWidget(m_activate);
    auto *frameLayout = new QHBoxLayout(m_frame);
    frameLayout->addWidget(m_list, 1);
    frameLayout->addLayout(side, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_frame);

    connect(m_activate, &QPushButton::clicked, this, &LanguagePage::activateSelected);
    retranslate();
}

// Clearing first lets this run again without doubling the names; the earlier selection goes with
// the old items.
void LanguagePage::refill()
{
    m_list->clear();
    m_list->addItems(availableLanguages(m_program.folder().path()));
}

// The row's text is itself the language name passed on, so the rows must show the names unaltered.
// Without a selection nothing happens.
void LanguagePage::activateSelected()
{
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    if (!selected.isEmpty())
        m_program.applyLanguage(selected.first()->text());
}

void LanguagePage::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void LanguagePage::retranslate()
{
    m_frame->setTitle(text(Text::str_language));
    m_explanation->setText(text(Text::str_select_language));
    m_activate->setText(text(Text::btn_select_language));
}

} // namespace zembrax
