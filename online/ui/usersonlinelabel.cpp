#include "usersonlinelabel.h"

#include "chatroom.h"

namespace zembrax {

UsersOnlineLabel::UsersOnlineLabel(ChatRoom &room, QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("usersOnline"));
    setEnabled(false);
    showCounter(room.counterText());
    connect(&room, &ChatRoom::counterChanged, this, &UsersOnlineLabel::showCounter);
}

void UsersOnlineLabel::showCounter(const QString &counter)
{
    setText(QStringLiteral("    ") + counter + QStringLiteral("  "));
}

} // namespace zembrax
