/*
 * Lets the user pick which offered files to download. The rows of m_model run parallel to m_files:
 * setFiles fills both, and a row number indexes either. Each row's choice is kept in an item role,
 * from which redraw rebuilds the displayed markup and chosen() builds its answer. While the window
 * is shown, a timer polls the selection and renews the details and the sum, so a selection or a
 * toggle needs no update call of its own.
 */
#include "selectionwindow.h"

#include "programfont.h"
#include "richtextdelegate.h"
#include "updateentry.h"
#include "updatertexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace zembrax {

namespace {

using namespace updater;

// The choice is stored beside the item's text, never read back from it: the text is only a picture
// of the flag.
constexpr int kChosenRole = Qt::UserRole + 1;
constexpr int kRefreshMs = 100;
constexpr QSize kWindowSize(420, 440);

QColor remarkColour(EntryKind::Remark remark)
{
    switch (remark) {
    case EntryKind::Remark::Required:
        return QColor(0xFF, 0x00, 0x00);
    case EntryKind::Remark::Recommended:
        return QColor(0x00, 0x80, 0x00);
    case EntryKind::Remark::Optional:
        return QColor(0x00, 0x00, 0xFF);
    case EntryKind::Remark::None:
        break;
    }
    // An invalid colour, which does no harm because entryMarkup builds no coloured span for an
    // empty remark.
    return {};
}

// Three lines: the stem and size, the kind, the remark. A file not chosen is greyed throughout,
// as a disabled item is drawn.
QString entryMarkup(const UpdateSection &file, bool chosen, const QColor &greyed)
{
    const QString name = downloadName(file.url);
    const EntryKind kind = entryKind(name);
    // Names come from the list and end up in markup, so a "<" or "&" in one must be escaped to
    // show as itself.
    const QString stem = entryStem(name).toHtmlEscaped();
    const QString rest = QStringLiteral(", ") + FormatSize(file.sizeBytes()) +
                         QStringLiteral("<br>") + kind.kind.toHtmlEscaped() +
                         QStringLiteral("<br>");
    const QString remark = remarkText(kind.remark).toHtmlEscaped();
    // All four values go in with a single arg call, so a marker such as "%1" inside a file name is
    // left alone; chained calls could replace it.
    if (!chosen)
        return QStringLiteral("<span style=\"color:%1\">%2%3%4</span>")
            .arg(greyed.name(), stem, rest, remark);
    const QString colouredRemark = remark.isEmpty()
                                       ? QString()
                                       : QStringLiteral("<span style=\"color:%1\">%2</span>")
                                             .arg(remarkColour(kind.remark).name(), remark);
    return QStringLiteral("<b>") + stem + QStringLiteral("</b>") + rest + colouredRemark;
}

} // namespace

// m_toggle is created from m_menu, so m_menu must stay declared before it in the class.
SelectionWindow::SelectionWindow(QWidget *parent)
    : QDialog(parent), m_list(new QListView(this)), m_model(new QStandardItemModel(this)),
      m_details(new QPlainTextEdit(this)), m_sum(new QLabel(kSumBeforeSelection, this)),
      m_update(new QPushButton(kUpdate, this)), m_menu(new QMenu(this)),
      m_toggle(m_menu->addAction(kToggleItem))
{
    setObjectName(QStringLiteral("selectionWindow"));
    setWindowTitle(kSelectionCaption);
    setFont(programFont());
    resize(kWindowSize);
    m_list->setObjectName(QStringLiteral("files"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new RichTextDelegate(m_list));
    // Standard items are editable by default; a double click would otherwise open an editor on the
    // raw markup.
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_details->setObjectName(QStringLiteral("details"));
    m_details->setReadOnly(true);
    m_details->setFixedHeight(m_details->fontMetrics().lineSpacing() * 4);
    m_sum->setObjectName(QStringLiteral("sum"));
    m_menu->setObjectName(QStringLiteral("entryMenu"));
    m_update->setObjectName(QStringLiteral("update"));
    m_update->setDefault(true);
    auto *cancel = new QPushButton(kCancel, this);
    cancel->setObjectName(QStringLiteral("cancel"));
    // Otherwise this button would become the default whenever it has the focus, and Enter would
    // cancel.
    cancel->setAutoDefault(false);

    auto *choose = new QLabel(kChooseFiles, this);
    choose->setWordWrap(true);
    auto *note = new QLabel(kDeclineNote, this);
    note->setWordWrap(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_update);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(choose);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_details);
    layout->addWidget(m_sum);
    layout->addWidget(note);
    layout->addLayout(buttons);

    m_refresh.setInterval(kRefreshMs);
    connect(&m_refresh, &QTimer::timeout, this, &SelectionWindow::refreshDetails);
    connect(m_update, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The menu acts on the selected row, not on the point clicked, which only places it. Its label
    // is set before it opens so that it names the current entry and state.
    connect(m_list, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        prepareMenu();
        m_menu->popup(m_list->viewport()->mapToGlobal(at));
    });
    connect(m_toggle, &QAction::triggered, this, &SelectionWindow::toggleSelected);
}

void SelectionWindow::setFiles(const QList<UpdateSection> &files)
{
    m_files = files;
    // Clearing also drops the selection, so no row number from the former files stays in use.
    m_model->clear();
    for (qsizetype row = 0; row < files.size(); ++row) {
        auto *item = new QStandardItem;
        // The flag must be set and the item appended before redraw, which finds the item by its
        // row and reads the flag; a missing flag would read as not chosen and grey the entry.
        item->setData(true, kChosenRole);
        m_model->appendRow(item);
        redraw(static_cast<int>(row));
    }
}

QList<bool> SelectionWindow::chosen() const
{
    QList<bool> flags;
    for (int row = 0; row < m_model->rowCount(); ++row)
        flags.append(m_model->item(row)->data(kChosenRole).toBool());
    return flags;
}

void SelectionWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Fills the details at once instead of after the first 100 ms.
    refreshDetails();
    m_refresh.start();
}

void SelectionWindow::hideEvent(QHideEvent *event)
{
    m_refresh.stop();
    QDialog::hideEvent(event);
}

int SelectionWindow::selectedRow() const
{
    const QModelIndexList selected = m_list->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void SelectionWindow::redraw(int row)
{
    QStandardItem *item = m_model->item(row);
    // Taken from the palette at each redraw, so the grey suits the current colour scheme.
    const QColor greyed = palette().color(QPalette::Disabled, QPalette::Text);
    item->setText(entryMarkup(m_files[row], item->data(kChosenRole).toBool(), greyed));
}

void SelectionWindow::refreshDetails()
{
    const int row = selectedRow();
    // Without a selection the details and the sum stay as they are, which is why the sum label
    // shows its bare opening text until an entry is first selected.
    if (row < 0)
        return;
    const UpdateSection &file = m_files[row];
    const QString details = kDetailSize + FormatSize(file.sizeBytes()) + u'\n' + kDetailDate +
                            file.date + u'\n' + kDetailChanges + file.changes;
    // Setting the same text ten times a second would throw away the user's scroll position and
    // marked text.
    if (m_details->toPlainText() != details)
        m_details->setPlainText(details);
    qint64 sum = 0;
    const QList<bool> flags = chosen();
    // With files of 1024 and 512 bytes both chosen, the sum is 1536; turning the second off leaves
    // 1024, shown as "1 kb" at the next tick.
    for (qsizetype i = 0; i < m_files.size(); ++i)
        sum += flags[i] ? m_files[i].sizeBytes() : 0;
    m_sum->setText(kSum + FormatSize(sum));
}

void SelectionWindow::prepareMenu()
{
    const int row = selectedRow();
    // Nothing selected: the item keeps the label it had, and toggleSelected does nothing.
    if (row < 0)
        return;
    const bool isChosen = m_model->item(row)->data(kChosenRole).toBool();
    m_toggle->setText((isChosen ? kDeactivate : kActivate) + QStringLiteral(" \"") +
                      entryStem(downloadName(m_files[row].url)) + u'"');
}

void SelectionWindow::toggleSelected()
{
    // Read again here because the menu does not block: the selection is looked up when the item is
    // triggered, not when the menu opened.
    const int row = selectedRow();
    if (row < 0)
        return;
    QStandardItem *item = m_model->item(row);
    item->setData(!item->data(kChosenRole).toBool(), kChosenRole);
    redraw(row);
}

} // namespace zembrax
