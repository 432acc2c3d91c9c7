#include "mainpages.h"

#include "chatroom.h"
#include "chatroompage.h"
#include "chattexts.h"
#include "mainwindowtexts.h"
#include "program.h"
#include "programconfig.h"
#include "questionwindow.h"

namespace zembrax {

MainPages::MainPages(Program &program, QWidget *results, QWidget *parent)
    : QTabWidget(parent), m_program(program), m_results(results),
      m_chat(new ChatRoomPage(program.chatRoom(), this))
{
    setObjectName(QStringLiteral("mainPages"));
    setTabPosition(QTabWidget::South);
    setDocumentMode(true);
    addTab(m_results, kPageSearch);
    addTab(m_chat, kPageChat);
    connect(this, &QTabWidget::currentChanged, this, &MainPages::pageChosen);
}

void MainPages::pageChosen(int page)
{
    if (widget(page) != m_chat || m_program.config().chat.enabled)
        return;
    setCurrentWidget(m_results);
    AskYesNo(chat::kServiceOffQuestion, chat::kQuestionCaption, window(), this, [this](int answer) {
        if (answer != kAnswerYes)
            return;
        m_program.config().chat.enabled = true;
        m_program.chatRoom().connectChat(true);
        setCurrentWidget(m_chat);
    });
}

} // namespace zembrax
