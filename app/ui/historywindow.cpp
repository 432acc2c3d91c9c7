#include "historywindow.h"

#include "historyfile.h"
#include "languagetexts.h"
#include "linkhistoryindex.h"
#include "mainwindowtexts.h"
#include "program.h"
#include "programfolder.h"
#include "questionwindow.h"
#include "richtextdelegate.h"

#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace zembrax {

namespace {

constexpr QSize kHistorySize(310, 428);

} // namespace

HistoryWindow::HistoryWindow(Program &program, QWidget *parent)
    : QDialog(parent), m_program(program), m_searches(new QPushButton(kHistorySearches, this)),
      m_links(new QPushButton(kHistoryLinks, this)), m_list(new QListWidget(this)),
      m_menu(new QMenu(this)), m_repeat(new QAction(this)), m_delete(new QAction(this)),
      m_deleteAll(new QAction(this)), m_close(new QPushButton(this))
{
    setObjectName(QStringLiteral("historyWindow"));
    setFixedSize(kHistorySize);
    for (QPushButton *button : {m_searches, m_links}) {
        button->setFlat(true);
        button->setAutoDefault(false);
        // Like a toolbar's buttons: the keyboard stays in the list.
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(m_searches, &QPushButton::clicked, this, [this] { showKind(Kind::Searches); });
    connect(m_links, &QPushButton::clicked, this, [this] { showKind(Kind::Links); });

    m_list->setObjectName(QStringLiteral("historyList"));
    // The items hold HTML, which the standard delegate would show as plain text.
    m_list->setItemDelegate(new RichTextDelegate(m_list));
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->setWordWrap(true);
    // The position arrives in viewport coordinates, so the viewport and not the list maps it to
    // the screen.
    connect(m_list, &QListWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_menu->popup(m_list->viewport()->mapToGlobal(at)); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, &HistoryWindow::repeatSelected);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &HistoryWindow::updateActions);

    // The menu shows the keys; the list itself acts on them, before the dialog's default button
    // sees Enter.
    m_repeat->setShortcut(QKeySequence(Qt::Key_Return));
    m_delete->setShortcut(QKeySequence(Qt::Key_Delete));
    // Keeps both shortcuts from acting across the whole dialog, where they would compete with the
    // keys handled in eventFilter.
    for (QAction *action : {m_repeat, m_delete})
        action->setShortcutContext(Qt::WidgetShortcut);
    m_list->installEventFilter(this);
    m_menu->addAction(m_repeat);
    m_menu->addAction(m_delete);
    m_menu->addSeparator();
    m_menu->addAction(m_deleteAll);
    connect(m_repeat, &QAction::triggered, this, &HistoryWindow::repeatSelected);
    connect(m_delete, &QAction::triggered, this, &HistoryWindow::deleteSelected);
    connect(m_deleteAll, &QAction::triggered, this, &HistoryWindow::deleteAll);

    m_close->setDefault(true);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);

    auto *top = new QHBoxLayout;
    top->addWidget(m_searches);
    top->addWidget(m_links);
    top->addStretch();
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_list, 1);
    layout->addLayout(bottom);

    // The action texts are set first; showKind then fills the list and sets the enabled state of
    // the actions.
    retranslate();
    showKind(Kind::Searches);
    m_list->setFocus();
}

void HistoryWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        showKind(m_kind); // the items are made from a language text too
    }
}

bool HistoryWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Qt reports the main key as Return and the keypad key as Enter, so both are tested.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            repeatSelected();
            // The key counts as handled even when nothing is selected, so it does not reach the
            // default close button.
            return true;
        }
        if (key == Qt::Key_Delete) {
            deleteSelected();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void HistoryWindow::retranslate()
{
    setWindowTitle(text(Text::menu_history));
    m_repeat->setText(text(Text::popup_search_again));
    m_delete->setText(text(Text::popup_delete));
    m_deleteAll->setText(text(Text::popup_delete_all));
    m_close->setText(text(Text::btn_close));
}

QString HistoryWindow::shownFile() const
{
    return m_kind == Kind::Searches ? m_program.folder().searchHistoryFile()
                                    : m_program.folder().linkHistoryFile();
}

void HistoryWindow::showKind(Kind kind)
{
    // Set before shownFile is called below, because that function picks the file by m_kind.
    m_kind = kind;
    m_list->clear();
    for (const HistoryEntry &entry : readHistoryForDisplay(shownFile())) {
        // Passing the list to the constructor appends the item and gives the list ownership of it.
        auto *item = new QListWidgetItem(historyItemHtml(entry), m_list);
        // The raw text is kept beside the HTML, so that repeating an entry does not have to undo
        // markup or escaping.
        item->setData(kTextRole, entry.text);
    }
    // The refilled list has no selection, so the two entry actions are switched off here.
    updateActions();
}

void HistoryWindow::updateActions()
{
    // An item can be current without being selected, so both are required; repeatSelected and
    // deleteSelected test the same, as keys and double clicks bypass the actions' enabled state.
    const bool selected = m_list->currentItem() && m_list->currentItem()->isSelected();
    m_repeat->setEnabled(selected);
    m_delete->setEnabled(selected);
}

void HistoryWindow::repeatSelected()
{
    const QListWidgetItem *item = m_list->currentItem();
    if (!item || !item->isSelected())
        return;
    // Copied out of the item before the signal, so the text stays valid even if a slot changes the
    // list.
    const QString chosen = item->data(kTextRole).toString();
    if (m_kind == Kind::Searches)
        emit searchAgain(chosen);
    else
        emit linkAgain(chosen);
    close();
}

void HistoryWindow::deleteSelected()
{
    const int row = m_list->currentRow();
    if (row < 0 || !m_list->currentItem()->isSelected())
        return;
    // A file that cannot be written ends the command without a word.
    (void)deleteHistoryEntry(shownFile(), row);
    showKind(m_kind);
    linksChanged();
}

void HistoryWindow::linksChanged()
{
    // The result lists unmark what is gone.
    if (m_kind == Kind::Links)
        m_program.linkHistory().read();
}

void HistoryWindow::deleteAll()
{
    AskYesNo(text(Text::history_delete_text), text(Text::history_delete_caption), this, this,
             [this](int answer) {
                 if (answer != kAnswerYes)
                     return;
                 QFile::remove(shownFile());
                 showKind(m_kind);
                 linksChanged();
             });
}

} // namespace zembrax
