// The chat page: the nicknames, what the chat log shows, and the service itself, which connects
// or disconnects as soon as its box is ticked or cleared.
#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;

namespace zembrax {

struct ChatSettings;

class ChatPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChatPage)

public:
    explicit ChatPage(ChatSettings &settings, QWidget *parent = nullptr);

    void showValues();

signals:
    // The user turned the chat service on or off.
    void serviceToggled(bool on);

private:
    ChatSettings &m_settings;
    QLineEdit *m_nick;
    QLineEdit *m_altNick;
    QCheckBox *m_joins;
    QCheckBox *m_kicks;
    QCheckBox *m_nickChanges;
    QCheckBox *m_service;
};

} // namespace zembrax
