#include "searchwithindialog.h"

#include "languagetexts.h"
#include "searchsession.h"
#include "searchwithin.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zembrax {

SearchWithinDialog::SearchWithinDialog(SearchSession &session, QWidget *parent)
    : QDialog(parent), m_session(session), m_label(new QLabel(this)), m_text(new QLineEdit(this)),
      m_find(new QPushButton(this))
{
    setObjectName(QStringLiteral("searchWithinDialog"));
    setFixedSize(283, 88);
    m_text->setObjectName(QStringLiteral("searchWithinText"));
    // Enter in the text box starts the search as well.
    m_find->setDefault(true);
    connect(m_find, &QPushButton::clicked, this, &SearchWithinDialog::find);
    auto *row = new QHBoxLayout;
    row->addWidget(m_text, 1);
    row->addWidget(m_find);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addLayout(row);
    retranslate();
}

void SearchWithinDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void SearchWithinDialog::retranslate()
{
    setWindowTitle(text(Text::panels_searching));
    m_label->setText(text(Text::str_search_in_results));
    m_text->setPlaceholderText(text(Text::def_search_str));
    m_find->setText(text(Text::btn_find));
}

void SearchWithinDialog::find()
{
    const QString wanted = m_text->text();
    if (!canSearchWithin(m_session.tabs().active(), wanted))
        return;
    m_text->clear();
    searchWithinResults(m_session, wanted);
    accept();
}

} // namespace zembrax
