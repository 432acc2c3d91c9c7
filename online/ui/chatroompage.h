// "Rozmowa": the chat room's page beside the search results. The log is a black rich-text view
// that takes each new line at its end without laying out the lines before it again, and keeps
// the latest 5000 lines, so a long evening of talk stays quick and small; the input sends with
// Enter or "Wyślij" and completes nicknames with Tab.
#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;
class QTextBrowser;

namespace zembrax {

class ChatRoom;

class ChatRoomPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChatRoomPage)

public:
    ChatRoomPage(ChatRoom &room, QWidget *parent = nullptr);

    [[nodiscard]] QTextBrowser *log() const { return m_log; }
    [[nodiscard]] QLineEdit *input() const { return m_input; }
    [[nodiscard]] QPushButton *sendButton() const { return m_send; }

    // Appends one line of rich text, the oldest going when the log is full, and keeps the view at
    // the end.
    void appendLine(const QString &html);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void send();

    ChatRoom &m_room;
    QTextBrowser *m_log;
    QLineEdit *m_input;
    QPushButton *m_send;
};

} // namespace zembrax
