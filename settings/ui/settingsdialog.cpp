#include "settingsdialog.h"

#include "chatpage.h"
#include "chatroom.h"
#include "colourspage.h"
#include "enginespage.h"
#include "hintspage.h"
#include "housekeeping.h"
#include "languagepage.h"
#include "languagetexts.h"
#include "linklabel.h"
#include "program.h"
#include "programconfig.h"
#include "programfont.h"
#include "programpage.h"
#include "rsspage.h"
#include "settingstexts.h"
#include "transparencypage.h"
#include "updatepage.h"

#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <optional>

namespace zembrax {

namespace {

constexpr QSize kClientSize(646, 349);
constexpr int kTreeWidth = 150;
constexpr int kHeaderPointSize = 13;
constexpr int kHeaderHeight = 34;

// One tree node. The caption is a translated text where there is one, otherwise the fixed string.
// That string is held by reference, so it has to be an object that lives as long as the table.
struct NodeInfo
{
    std::optional<Text> caption; // none: a caption no language changes
    const QString &fixedCaption;
    bool topLevel;
};

// Fills the reference of nodes with a translated caption, as a reference can't be left empty.
const QString kNoFixedCaption;

// Indexed by page number, so the order must match the order in which the pages join the stack. A
// node that isn't top level hangs under the nearest top-level one before it: entries 1 to 4 under
// 0, entries 6 and 7 under 5, while 8 has no children.
const std::array<NodeInfo, SettingsDialog::PageCount> kNodes{{
    {Text::menu_1, kNoFixedCaption, true},
    {Text::menu_2, kNoFixedCaption, false},
    {Text::menu_3, kNoFixedCaption, false},
    {std::nullopt, kSettingsPageRss, false},
    {std::nullopt, kSettingsPageChat, false},
    {Text::menu_5, kNoFixedCaption, true},
    {Text::menu_6, kNoFixedCaption, false},
    {Text::menu_7, kNoFixedCaption, false},
    {Text::menu_8, kNoFixedCaption, true},
}};

QString nodeCaption(const NodeInfo &node)
{
    return node.caption ? text(*node.caption) : node.fixedCaption;
}

} // namespace

SettingsDialog::SettingsDialog(Program &program, QWidget *parent)
    : QDialog(parent), m_program(program)
{
    setObjectName(QStringLiteral("settingsDialog"));
    // Before the pages: they take the program's font from here.
    setFont(programFont());
    setFixedSize(kClientSize);

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("settingsTree"));
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(false);
    m_tree->setItemsExpandable(false);
    m_tree->setExpandsOnDoubleClick(false);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setFixedWidth(kTreeWidth);

    m_header = new QLabel(this);
    m_header->setObjectName(QStringLiteral("settingsHeader"));
    QFont headerFont = m_header->font();
    headerFont.setBold(true);
    headerFont.setPointSize(kHeaderPointSize);
    m_header->setFont(headerFont);
    m_header->setFixedHeight(kHeaderHeight);
    m_header->setContentsMargins(10, 0, 10, 0);
    m_header->setAutoFillBackground(true);
    m_header->setStyleSheet(QStringLiteral(
        "QLabel { color: #1f3d7a; background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
        "stop:0 #dfe8f7, stop:1 #ffffff); border-bottom: 1px solid #9fb3d9; }"));

    ProgramConfig &config = m_program.config();
    m_stack = new QStackedWidget(this);
    m_programPage = new ProgramPage(config, m_stack);
    m_languagePage = new LanguagePage(m_program, m_stack);
    m_transparencyPage = new TransparencyPage(m_program, m_stack);
    m_rssPage = new RssPage(config, m_stack);
    m_chatPage = new ChatPage(config.chat, m_stack);
    m_enginesPage = new EnginesPage(m_program, m_stack);
    m_coloursPage = new ColoursPage(m_program, m_stack);
    m_hintsPage = new HintsPage(m_program, m_stack);
    m_updatePage = new UpdatePage(config.update, m_stack);
    for (QWidget *page : std::initializer_list<QWidget *>{
             m_programPage, m_languagePage, m_transparencyPage, m_rssPage, m_chatPage,
             m_enginesPage, m_coloursPage, m_hintsPage, m_updatePage})
        m_stack->addWidget(page);

    m_webSite = new LinkLabel(this);
    m_webSite->setObjectName(QStringLiteral("officialWebSite"));
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("closeSettings"));
    m_close->setDefault(true);

    auto *right = new QVBoxLayout;
    right->setSpacing(0);
    right->addWidget(m_header);
    right->addWidget(m_stack, 1);
    auto *pages = new QHBoxLayout;
    pages->addWidget(m_tree);
    pages->addLayout(right, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_webSite);
    bottom->addStretch(1);
    bottom->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(pages, 1);
    layout->addLayout(bottom);

    buildTree();
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &SettingsDialog::pageChosen);
    connect(m_close, &QPushButton::clicked, this, &SettingsDialog::closeWithButton);
    connect(m_webSite, &LinkLabel::clicked, this,
            [this] { QDesktopServices::openUrl(QUrl(m_program.config().webSite)); });
    connect(m_chatPage, &ChatPage::serviceToggled, this, &SettingsDialog::setChatService);
    connect(m_updatePage, &UpdatePage::checkNowClicked, this,
            [this] { m_program.CheckForUpdates(false); });
    connect(m_updatePage, &UpdatePage::browseClicked, this,
            [this] { startUpdater(m_program.folder()); });
    retranslate();
    m_tree->setCurrentItem(m_nodes[ProgramSettings]);
}

// Creates the items without captions, which retranslate adds. The first node must be top level, or
// its item would have no parent and belong to no tree.
void SettingsDialog::buildTree()
{
    QTreeWidgetItem *top = nullptr;
    for (int page = 0; page < PageCount; ++page) {
        auto *item = kNodes[page].topLevel ? new QTreeWidgetItem(m_tree) : new QTreeWidgetItem(top);
        // pageChosen reads this number back to find the page, so it needn't work it out from the
        // item's place in the tree.
        item->setData(0, Qt::UserRole, page);
        if (kNodes[page].topLevel)
            top = item;
        m_nodes[page] = item;
    }
}

QWidget *SettingsDialog::page(Page page) const
{
    return m_stack->widget(page);
}

QWidget *SettingsDialog::currentPage() const
{
    return m_stack->currentWidget();
}

// The current item can be null, as when a tree loses its items; the page and header then stay as
// they are.
void SettingsDialog::pageChosen(QTreeWidgetItem *item)
{
    if (!item)
        return;
    m_stack->setCurrentIndex(item->data(0, Qt::UserRole).toInt());
    m_header->setText(item->text(0));
}

void SettingsDialog::showEvent(QShowEvent *event)
{
    // The controls show the settings as they are now; they were read from the file at start.
    m_programPage->showValues();
    // The folder is searched again at each showing, so language files added since then appear.
    m_languagePage->refill();
    m_transparencyPage->showValues();
    m_rssPage->showValues();
    m_chatPage->showValues();
    m_enginesPage->showValues();
    m_coloursPage->showValues();
    m_hintsPage->showValues();
    m_updatePage->showValues();
    m_tree->expandAll();
    QDialog::showEvent(event);
}

void SettingsDialog::closeWithButton()
{
    UpdateSettings &update = m_program.config().update;
    update.interval = update.frequency;
    m_program.fetchFeeds();
    accept();
}

void SettingsDialog::setChatService(bool on)
{
    // Ticked, the chat connects with the names its client holds already; the name fields take
    // effect at the next start or when the chat page turns the chat on.
    ChatRoom &room = m_program.chatRoom();
    if (on)
        room.connectChat(false);
    else
        room.disconnectChat();
}

void SettingsDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Needs the tree items, so it can run only after buildTree. Nodes with a fixed caption get the
// same text again.
void SettingsDialog::retranslate()
{
    setWindowTitle(text(Text::menu_options));
    for (int page = 0; page < PageCount; ++page)
        m_nodes[page]->setText(0, nodeCaption(kNodes[page]));
    // The header holds a copy of the caption, so it is refreshed after the nodes. During
    // construction no item is current yet, and the header waits for the first choice.
    if (const QTreeWidgetItem *current = m_tree->currentItem())
        m_header->setText(current->text(0));
    m_webSite->setText(text(Text::str_official_webpage));
    m_close->setText(text(Text::btn_close));
}

} // namespace zembrax
