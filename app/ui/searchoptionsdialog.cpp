#include "searchoptionsdialog.h"

#include "languagetexts.h"
#include "searchfilters.h"
#include "wrappingradiobutton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace zembrax {

namespace {

constexpr QSize kOptionsSize(234, 293);

QLabel *helpLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    // A palette role rather than a fixed colour, so the help texts stay fainter than the captions
    // when the colour scheme changes.
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

} // namespace

SearchOptionsDialog::SearchOptionsDialog(SearchFilters &filters, bool &hideHistoryRows,
                                         QWidget *parent)
    : QDialog(parent), m_filters(filters), m_hideHistoryRows(hideHistoryRows),
      m_minSeedsLabel(new QLabel(this)), m_minPeersLabel(new QLabel(this)),
      m_sizeLabel(new QLabel(this)), m_operatorHelp(helpLabel(this)), m_sizeHelp(helpLabel(this)),
      m_blacklistLabel(new QLabel(this)), m_minSeeds(new QLineEdit(this)),
      m_minPeers(new QLineEdit(this)), m_sizeOperator(new QLineEdit(this)),
      m_sizeValue(new QLineEdit(this)), m_blacklist(new QLineEdit(this)),
      m_hideHistory(new QCheckBox(this)), m_close(new QPushButton(this))
{
    setObjectName(QStringLiteral("searchOptions"));
    setModal(true);
    setFixedSize(kOptionsSize);

    m_minSeedsLabel->setBuddy(m_minSeeds);
    m_minPeersLabel->setBuddy(m_minPeers);
    m_sizeLabel->setBuddy(m_sizeOperator);
    m_operatorHelp->setBuddy(m_sizeOperator);
    m_sizeHelp->setBuddy(m_sizeValue);
    m_blacklistLabel->setBuddy(m_blacklist);
    m_minSeeds->setFixedWidth(56);
    m_minPeers->setFixedWidth(56);
    m_sizeOperator->setFixedWidth(28);
    m_sizeOperator->setAlignment(Qt::AlignCenter);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    grid->addWidget(m_minSeedsLabel, 0, 0, 1, 2);
    grid->addWidget(m_minSeeds, 0, 2, Qt::AlignRight);
    grid->addWidget(m_minPeersLabel, 1, 0, 1, 2);
    grid->addWidget(m_minPeers, 1, 2, Qt::AlignRight);
    grid->addWidget(m_sizeLabel, 2, 0, 1, 3);
    grid->addWidget(m_sizeOperator, 3, 0);
    grid->addWidget(m_sizeValue, 3, 1, 1, 2);
    grid->addWidget(m_operatorHelp, 4, 0);
    grid->addWidget(m_sizeHelp, 4, 1, 1, 2);
    grid->setColumnStretch(1, 1);

    auto *methods = new QButtonGroup(this);
    auto *methodLayout = new QVBoxLayout;
    methodLayout->setSpacing(4);
    for (int i = 0; i < 3; ++i) {
        m_methods[i] = new WrappingRadioButton(this);
        methods->addButton(m_methods[i]->button(), i);
        methodLayout->addWidget(m_methods[i]);
        connect(m_methods[i]->button(), &QRadioButton::toggled, this, &SearchOptionsDialog::store);
    }

    m_hideHistory->setObjectName(QStringLiteral("hideHistory"));
    connect(m_hideHistory, &QCheckBox::toggled, this, [this](bool hidden) {
        m_hideHistoryRows = hidden;
        emit historyRowsHiddenChanged();
    });

    m_close->setDefault(true);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_close);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(4);
    layout->addLayout(grid);
    layout->addWidget(m_blacklistLabel);
    layout->addWidget(m_blacklist);
    layout->addSpacing(2);
    layout->addLayout(methodLayout);
    layout->addSpacing(2);
    layout->addWidget(m_hideHistory);
    layout->addStretch();
    layout->addLayout(buttons);

    for (QLineEdit *box : {m_minSeeds, m_minPeers, m_sizeOperator, m_sizeValue, m_blacklist})
        connect(box, &QLineEdit::textEdited, this, &SearchOptionsDialog::store);

    retranslate();
    showValues();
}

void SearchOptionsDialog::showValues()
{
    const SearchFilters values = m_filters;
    const QSignalBlocker blocks[] = {QSignalBlocker(m_methods[0]->button()),
                                     QSignalBlocker(m_methods[1]->button()),
                                     QSignalBlocker(m_methods[2]->button())};
    m_minSeeds->setText(values.minSeeds);
    m_minPeers->setText(values.minPeers);
    m_sizeOperator->setText(values.sizeOperator);
    m_sizeValue->setText(values.sizeValue);
    m_blacklist->setText(values.blacklist);
    m_methods[static_cast<int>(values.method)]->button()->setChecked(true);
    showHistoryChoice();
}

void SearchOptionsDialog::showHistoryChoice()
{
    const QSignalBlocker quiet(m_hideHistory);
    m_hideHistory->setChecked(m_hideHistoryRows);
}

void SearchOptionsDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void SearchOptionsDialog::retranslate()
{
    setWindowTitle(zembrax::text(Text::panels_options));
    m_minSeedsLabel->setText(zembrax::text(Text::str_minimum_seeds));
    m_minPeersLabel->setText(zembrax::text(Text::str_minimum_peers));
    m_sizeLabel->setText(zembrax::text(Text::str_filesize));
    m_operatorHelp->setText(zembrax::text(Text::str_chars));
    m_sizeHelp->setText(zembrax::text(Text::str_filesize_help));
    m_blacklistLabel->setText(zembrax::text(Text::str_blacklist));
    m_methods[0]->setText(zembrax::text(Text::str_searchmethod1));
    m_methods[1]->setText(zembrax::text(Text::str_searchmethod2));
    m_methods[2]->setText(zembrax::text(Text::str_searchmethod3));
    m_hideHistory->setText(zembrax::text(Text::str_hide_history));
    m_close->setText(zembrax::text(Text::btn_close));
}

void SearchOptionsDialog::showEvent(QShowEvent *event)
{
    // The menu sets it too, while the dialog is closed.
    showHistoryChoice();
    // Centred on the desktop, not over the main window.
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

// Takes the texts as typed, without parsing or checking them, so whoever reads the filters has to
// cope with empty and half-typed values.
void SearchOptionsDialog::store()
{
    m_filters.minSeeds = m_minSeeds->text();
    m_filters.minPeers = m_minPeers->text();
    m_filters.sizeOperator = m_sizeOperator->text();
    m_filters.sizeValue = m_sizeValue->text();
    m_filters.blacklist = m_blacklist->text();
    for (int i = 0; i < 3; ++i) {
        // If no button is checked, the method keeps its former value.
        if (m_methods[i]->button()->isChecked())
            m_filters.method = static_cast<SearchMethod>(i);
    }
}

} // namespace zembrax
