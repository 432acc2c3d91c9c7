#include "hintpanel.h"

#include "appicons.h"
#include "languagetexts.h"
#include "onlinetexts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace zembrax {

namespace {

constexpr int kPanelHeight = 170;

} // namespace

HintPanel::HintPanel(QLineEdit *searchBox, QWidget *parent)
    : QFrame(parent), m_searchBox(searchBox), m_caption(new QLabel(kHintPanelCaption, this)),
      m_close(new QToolButton(this)), m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("hintPanel"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    m_close->setObjectName(QStringLiteral("hintPanelClose"));
    m_close->setIcon(closeMarkIcon());
    m_close->setAutoRaise(true);
    // A click on the mark leaves the keyboard focus where it was, normally in the search box.
    m_close->setFocusPolicy(Qt::NoFocus);
    m_list->setObjectName(QStringLiteral("hintList"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto *top = new QHBoxLayout;
    top->setContentsMargins(4, 1, 1, 0);
    top->addWidget(m_caption, 1);
    top->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    layout->addLayout(top);
    layout->addWidget(m_list, 1);

    connect(m_close, &QToolButton::clicked, this, &QWidget::hide);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &HintPanel::pickCurrent);
    m_list->installEventFilter(this);
    m_searchBox->installEventFilter(this);
    // No layout of the parent holds the panel, so it has to follow the parent's changes by itself.
    parent->installEventFilter(this);
    // An explicit hide keeps the panel from appearing together with its parent.
    hide();
}

void HintPanel::showHints(const QStringList &hints)
{
    const QString typed = m_searchBox->text();
    // The focus test also fails while the user is in the list, so a new answer never replaces the
    // hints being walked through.
    if (typed.isEmpty() || !m_searchBox->hasFocus() || typed == text(Text::def_search_str2))
        return;
    m_list->clear();
    place();
    show();
    raise();
    m_list->addItems(hints);
}

void HintPanel::place()
{
    // One pixel is left free on either side: a box 200 wide gets a panel 198 wide, starting at its
    // x + 1.
    const QPoint below = m_searchBox->mapTo(parentWidget(), QPoint(1, m_searchBox->height()));
    setGeometry(below.x(), below.y(), m_searchBox->width() - 2, kPanelHeight);
}

void HintPanel::pickCurrent()
{
    if (const QListWidgetItem *item = m_list->currentItem())
        emit hintPicked(item->text());
}

bool HintPanel::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // The list is left out because place() resizes the panel and with it the list, whose own
    // resize would call place() again.
    if ((type == QEvent::Resize || type == QEvent::Move || type == QEvent::LayoutRequest) &&
        isVisible() && watched != m_list) {
        place();
    } else if (type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (watched == m_searchBox && key == Qt::Key_Down && isVisible() && m_list->count() > 0) {
            m_list->setFocus();
            // A current row from the start lets Enter pick at once and the arrow keys go on from
            // there.
            m_list->setCurrentRow(0);
            return true;
        }
        // Only Enter in the list is taken; in the search box it goes on to the box itself.
        if (watched == m_list && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            pickCurrent();
            return true;
        }
        if (watched == m_list && key == Qt::Key_Escape) {
            hide();
            m_searchBox->setFocus();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace zembrax
