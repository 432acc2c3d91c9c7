/*
 * Edits the category choice directly in the caller's filters. A toggled box copies the state of
 * all boxes into them through store(), so there is nothing to apply on closing and no way to
 * cancel. showValues() goes the other way, from the filters to the boxes.
 */
#include "searchcategoriesdialog.h"

#include <QEvent>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace zembrax {

namespace {

constexpr QSize kCategoriesSize(250, 309);

} // namespace

// The filters are held by reference and must outlive the dialog.
SearchCategoriesDialog::SearchCategoriesDialog(SearchFilters &filters, QWidget *parent)
    : QDialog(parent), m_filters(filters), m_close(new QPushButton(this)),
      m_selectAll(new QPushButton(this)), m_selectNone(new QPushButton(this))
{
    setObjectName(QStringLiteral("searchCategories"));
    setModal(true);
    setFixedSize(kCategoriesSize);

    auto *boxes = new QVBoxLayout;
    boxes->setSpacing(2);
    for (int i = 0; i < kCategoryCount; ++i) {
        // Box i stands for entry i of both m_filters.categories and kCategories, so the three must
        // keep the same order.
        m_boxes[i] = new QCheckBox(this);
        boxes->addWidget(m_boxes[i]);
        connect(m_boxes[i], &QCheckBox::toggled, this, &SearchCategoriesDialog::store);
    }
    boxes->addStretch();

    m_close->setDefault(true);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_selectAll, &QPushButton::clicked, this, [this] { tickAll(true); });
    connect(m_selectNone, &QPushButton::clicked, this, [this] { tickAll(false); });
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_selectAll);
    buttons->addWidget(m_selectNone);
    buttons->addStretch();
    buttons->addWidget(m_close);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    layout->addLayout(boxes, 1);
    layout->addLayout(buttons);

    retranslate();
    showValues();
}

void SearchCategoriesDialog::showValues()
{
    for (int i = 0; i < kCategoryCount; ++i) {
        // Without the blocker the first box to be ticked would call store() and overwrite filters
        // not yet shown. With categories 0 and 3 chosen, ticking box 0 would save box 3 as still
        // unticked.
        const QSignalBlocker block(m_boxes[i]);
        m_boxes[i]->setChecked(m_filters.categories[i]);
    }
}

void SearchCategoriesDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void SearchCategoriesDialog::retranslate()
{
    setWindowTitle(zembrax::text(Text::panels_categories));
    for (int i = 0; i < kCategoryCount; ++i)
        m_boxes[i]->setText(zembrax::text(kCategories[i].name));
    m_close->setText(zembrax::text(Text::btn_close));
    m_selectAll->setText(zembrax::text(Text::str_select_all));
    m_selectNone->setText(zembrax::text(Text::str_select_none));
}

void SearchCategoriesDialog::showEvent(QShowEvent *event)
{
    // Centres the dialog anew at each show. On a free area of 1920 by 1040 at the origin the
    // centres are (959, 519) and (124, 154), which puts the corner at (835, 365).
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void SearchCategoriesDialog::store()
{
    for (int i = 0; i < kCategoryCount; ++i)
        m_filters.categories[i] = m_boxes[i]->isChecked();
}

void SearchCategoriesDialog::tickAll(bool ticked)
{
    // Boxes that change emit toggled and are stored one after another, so after the last one the
    // filters match. A box already in the wanted state emits nothing.
    for (QCheckBox *box : m_boxes)
        box->setChecked(ticked);
}

} // namespace zembrax
