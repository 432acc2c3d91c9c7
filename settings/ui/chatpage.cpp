#include "chatpage.h"

#include "programconfig.h"
#include "settingstexts.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace zembrax {

ChatPage::ChatPage(ChatSettings &settings, QWidget *parent)
    : QWidget(parent), m_settings(settings), m_nick(new QLineEdit(this)),
      m_altNick(new QLineEdit(this)), m_joins(new QCheckBox(kChatShowJoins, this)),
      m_kicks(new QCheckBox(kChatShowKicks, this)),
      m_nickChanges(new QCheckBox(kChatShowNickChanges, this)),
      m_service(new QCheckBox(kChatEnable, this))
{
    m_nick->setObjectName(QStringLiteral("nick"));
    m_altNick->setObjectName(QStringLiteral("altNick"));
    m_service->setObjectName(QStringLiteral("chatService"));

    auto *identity = new QGroupBox(kChatIdentity, this);
    auto *identityLayout = new QFormLayout(identity);
    // The form layout makes the group box the parent of both line edits, in place of the page.
    identityLayout->addRow(kChatNick, m_nick);
    identityLayout->addRow(kChatAltNick, m_altNick);
    auto *options = new QGroupBox(kChatMoreOptions, this);
    auto *optionsLayout = new QVBoxLayout(options);
    for (QCheckBox *box : {m_joins, m_kicks, m_nickChanges})
        optionsLayout->addWidget(box);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(identity);
    layout->addWidget(options);
    layout->addWidget(m_service);
    layout->addStretch(1);

    // textChanged also fires for setText, so showValues passes through this handler and stores the
    // value it has just read.
    connect(m_nick, &QLineEdit::textChanged, this,
            [this](const QString &nick) { m_settings.nick = nick; });
    connect(m_altNick, &QLineEdit::textChanged, this,
            [this](const QString &nick) { m_settings.altNick = nick; });
    connect(m_joins, &QCheckBox::toggled, this,
            [this](bool on) { m_settings.showJoinsAndQuits = on; });
    connect(m_kicks, &QCheckBox::toggled, this, [this](bool on) { m_settings.showKicks = on; });
    connect(m_nickChanges, &QCheckBox::toggled, this,
            [this](bool on) { m_settings.showNickChanges = on; });
    // Only a click of the user's: showing the stored value connects nothing.
    connect(m_service, &QCheckBox::clicked, this, [this](bool on) {
        // Stored before the signal goes out, so a directly connected slot already finds the new
        // state in the settings.
        m_settings.enabled = on;
        emit serviceToggled(on);
    });
}

void ChatPage::showValues()
{
    m_nick->setText(m_settings.nick);
    m_altNick->setText(m_settings.altNick);
    m_joins->setChecked(m_settings.showJoinsAndQuits);
    m_kicks->setChecked(m_settings.showKicks);
    m_nickChanges->setChecked(m_settings.showNickChanges);
    // setChecked emits toggled but not clicked, so this line does not lead to serviceToggled.
    m_service->setChecked(m_settings.enabled);
}

} // namespace zembrax
