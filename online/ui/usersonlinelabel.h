// "Użytkowników on - line : N" at the right of the main window's menu bar: the chat room's count
// of users on line, greyed as a disabled menu item is, following every change of the count.
#pragma once

#include <QLabel>

namespace zembrax {

class ChatRoom;

class UsersOnlineLabel final : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UsersOnlineLabel)

public:
    explicit UsersOnlineLabel(ChatRoom &room, QWidget *parent = nullptr);

private:
    void showCounter(const QString &counter);
};

} // namespace zembrax
