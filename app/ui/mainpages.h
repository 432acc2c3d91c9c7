// The main window's two pages, switched by the tabs at its bottom: "Wyszukiwanie" with the
// results and "Rozmowa" with the chat room. While the chat service is off, choosing "Rozmowa"
// asks first: the results stay unless the user turns the chat on, which connects it.
#pragma once

#include <QTabWidget>

namespace zembrax {

class ChatRoomPage;
class Program;

class MainPages final : public QTabWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainPages)

public:
    MainPages(Program &program, QWidget *results, QWidget *parent = nullptr);

private:
    void pageChosen(int page);

    Program &m_program;
    QWidget *m_results;
    ChatRoomPage *m_chat;
};

} // namespace zembrax
