#include "chatroompage.h"

#include "chatroom.h"
#include "chattexts.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

namespace zembrax {

namespace {

// Lines from the server arrive for as long as the program runs; the oldest go beyond this many.
constexpr int kMaxLogLines = 5000;

} // namespace

ChatRoomPage::ChatRoomPage(ChatRoom &room, QWidget *parent)
    : QWidget(parent), m_room(room), m_log(new QTextBrowser(this)), m_input(new QLineEdit(this)),
      m_send(new QPushButton(chat::kSend, this))
{
    setObjectName(QStringLiteral("chatPage"));
    m_log->setObjectName(QStringLiteral("chatLog"));
    m_log->setOpenLinks(false);
    m_log->setUndoRedoEnabled(false);
    m_log->document()->setMaximumBlockCount(kMaxLogLines);
    m_log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_log->setStyleSheet(QStringLiteral("QTextBrowser { background: black; color: white; }"));
    QFont font(QStringLiteral("Courier New"), 10);
    font.setStyleHint(QFont::Monospace);
    m_log->document()->setDefaultFont(font);
    m_input->setObjectName(QStringLiteral("chatInput"));
    m_send->setObjectName(QStringLiteral("chatSend"));
    m_send->setDefault(true);
    m_send->setAutoDefault(true);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_input, 1);
    bottom->addWidget(m_send);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_log, 1);
    layout->addLayout(bottom);

    appendLine(chat::kOpening);
    connect(&m_room, &ChatRoom::lineAdded, this, &ChatRoomPage::appendLine);
    connect(m_send, &QPushButton::clicked, this, &ChatRoomPage::send);
    // The page is no dialog: Enter in the input is the default button's press.
    connect(m_input, &QLineEdit::returnPressed, this, &ChatRoomPage::send);
    m_input->installEventFilter(this);
}

void ChatRoomPage::appendLine(const QString &html)
{
    // Each line a paragraph of its own: lines joined by their "<BR>" into one paragraph would
    // make the whole log be laid out again for every line.
    QString line = html;
    if (line.endsWith(chat::kLineEnd, Qt::CaseInsensitive))
        line.chop(chat::kLineEnd.size());
    QTextDocument *log = m_log->document();
    QTextCursor end(log);
    end.movePosition(QTextCursor::End);
    if (!log->isEmpty())
        end.insertBlock(QTextBlockFormat(), QTextCharFormat());
    end.insertHtml(line);
    QScrollBar *bar = m_log->verticalScrollBar();
    bar->setValue(bar->maximum());
}

void ChatRoomPage::send()
{
    if (m_room.submit(m_input->text()))
        m_input->clear();
}

bool ChatRoomPage::eventFilter(QObject *watched, QEvent *event)
{
    // Tab completes a nickname in the input and never leaves it.
    if (watched == m_input && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Tab) {
        if (const std::optional<QString> completed = m_room.completed(m_input->text())) {
            m_input->setText(*completed);
            m_input->end(false);
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zembrax
