#include "searchpanel.h"

#include "languagetexts.h"
#include "searchbox.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zembrax {

SearchPanel::SearchPanel(QWidget *parent)
    : QWidget(parent), m_label(new QLabel(this)), m_box(new SearchBox(this)),
      m_find(new QPushButton(this)), m_stop(new QPushButton(this))
{
    setObjectName(QStringLiteral("searchPanel"));
    m_box->setObjectName(QStringLiteral("searchBox"));
    m_label->setBuddy(m_box);
    m_find->setObjectName(QStringLiteral("findButton"));
    m_find->setDefault(true);
    m_stop->setObjectName(QStringLiteral("stopButton"));
    m_stop->setAutoDefault(false);
    connect(m_find, &QPushButton::clicked, this, &SearchPanel::searchClicked);
    connect(m_box, &QLineEdit::returnPressed, this, &SearchPanel::searchClicked);
    connect(m_stop, &QPushButton::clicked, this, &SearchPanel::stopClicked);

    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(m_box, 1);
    row->addWidget(m_find);
    row->addWidget(m_stop);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(3);
    layout->addWidget(m_label);
    layout->addLayout(row);
    retranslate();
}

void SearchPanel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void SearchPanel::retranslate()
{
    m_label->setText(text(Text::str_find));
    m_find->setText(text(Text::btn_find));
    m_stop->setText(text(Text::btn_stop));
}

} // namespace zembrax
