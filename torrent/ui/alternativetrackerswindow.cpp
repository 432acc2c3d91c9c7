/*
 * Edits an ordered list of tracker addresses that the QListWidget itself holds: trackers() reads
 * the rows from top to bottom and setTrackers() replaces them, so there is no second copy to keep
 * in step. An address typed into the entry field, or put there by the directory window, joins the
 * list only when the add button is clicked. The arrows and the delete button act on the current
 * row.
 */
#include "alternativetrackerswindow.h"

#include "languagetexts.h"
#include "programfont.h"
#include "trackerdirectorywindow.h"

#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace zembrax::torrent {

AlternativeTrackersWindow::AlternativeTrackersWindow(const TorrentWindowContext &context,
                                                     QWidget *parent)
    : QDialog(parent), m_context(context), m_list(new QListWidget(this)),
      m_entry(new QLineEdit(this)), m_delete(new QPushButton(this)), m_add(new QPushButton(this)),
      m_directory(new QPushButton(this)), m_up(new QToolButton(this)), m_down(new QToolButton(this))
{
    setObjectName(QStringLiteral("alternativeTrackers"));
    setFont(programFont());
    m_list->setObjectName(QStringLiteral("alternatives"));
    m_entry->setObjectName(QStringLiteral("entry"));
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    // Push buttons in a dialog may answer Enter by default; with this off, Enter in the entry
    // field cannot delete a row.
    for (QPushButton *button : {m_delete, m_add, m_directory})
        button->setAutoDefault(false);

    auto *arrows = new QVBoxLayout;
    arrows->addStretch(1);
    arrows->addWidget(m_up);
    arrows->addWidget(m_down);
    arrows->addStretch(1);
    auto *grid = new QGridLayout(this);
    grid->addWidget(m_list, 0, 0, 1, 3);
    grid->addLayout(arrows, 0, 3);
    grid->addWidget(m_delete, 1, 0);
    grid->addWidget(m_add, 2, 0);
    grid->addWidget(m_entry, 2, 1);
    grid->addWidget(m_directory, 2, 2);
    grid->setColumnStretch(1, 1);

    connect(m_up, &QToolButton::clicked, this, [this] { move(-1); });
    connect(m_down, &QToolButton::clicked, this, [this] { move(1); });
    // With no current row this deletes a null pointer, which does nothing; otherwise the item's
    // destructor takes it out of the list.
    connect(m_delete, &QPushButton::clicked, this, [this] { delete m_list->currentItem(); });
    connect(m_add, &QPushButton::clicked, this, [this] {
        // No check for duplicates: the user's list is taken as given.
        if (m_entry->text().isEmpty())
            return;
        m_list->addItem(m_entry->text());
        m_entry->clear();
    });
    connect(m_directory, &QPushButton::clicked, this, &AlternativeTrackersWindow::openDirectory);
    retranslate();
}

QStringList AlternativeTrackersWindow::trackers() const
{
    QStringList out;
    for (int row = 0; row < m_list->count(); ++row)
        out.append(m_list->item(row)->text());
    return out;
}

void AlternativeTrackersWindow::setTrackers(const QStringList &trackers)
{
    m_list->clear();
    m_list->addItems(trackers);
}

// With rows A, B, C and A current, move(1) takes A out, leaving B, C, and inserts it at 1: B, A,
// C. At either end, or with no current row (-1), nothing moves.
void AlternativeTrackersWindow::move(int by)
{
    const int row = m_list->currentRow();
    const int target = row + by;
    if (row < 0 || target < 0 || target >= m_list->count())
        return;
    QListWidgetItem *item = m_list->takeItem(row);
    m_list->insertItem(target, item);
    // Taking the item out made a neighbour current; setting the row again lets repeated clicks
    // carry the same entry on.
    m_list->setCurrentRow(target);
}

void AlternativeTrackersWindow::openDirectory()
{
    auto *directory = new TrackerDirectoryWindow(m_context, this);
    directory->setAttribute(Qt::WA_DeleteOnClose);
    // The window deletes itself once closed, so the address is fetched while acceptance is being
    // signalled. A cancelled window leaves the field as it was.
    connect(directory, &QDialog::accepted, this,
            [this, directory] { m_entry->setText(directory->chosenAddress()); });
    directory->open();
}

void AlternativeTrackersWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void AlternativeTrackersWindow::retranslate()
{
    setWindowTitle(text(Text::trackers_caption));
    m_delete->setText(text(Text::btn_delete));
    m_add->setText(text(Text::btn_add));
    m_directory->setText(text(Text::btn_getlist));
}

} // namespace zembrax::torrent
