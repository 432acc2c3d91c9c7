// The "Rozmowa" page of the main window against a real ngircd, driven as a person would: the
// question when the chat is off, the log and how many lines it keeps, the input with Enter and
// Tab, the counter in the menu bar, and the chat service box of the settings. Every server text
// shows as sent; the nicknames that ngircd refuses, and a channel fuller than the member list
// holds, come from a small server of the test's own.
#include "chatmembers.h"
#include "chatroompage.h"
#include "ircpeer.h"
#include "programconfig.h"
#include "settingsdialog.h"
#include "windowfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTextBlock>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTreeWidget>

using namespace zembrax;
using namespace zembrax::testing;

namespace {

QByteArray chatConfig(quint16 port, const char *nick, bool on)
{
    return "[Czat]\r\nSerwer=127.0.0.1\r\nPort=" + QByteArray::number(port) + "\r\nNick=" + nick +
           "\r\nAltNick=" + nick + "_\r\nCzat=" + (on ? "1" : "0") + "\r\n";
}

void clickTab(QTabWidget *pages, int index)
{
    QTabBar *bar = pages->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

void answer(const QString &button)
{
    QVERIFY(QTest::qWaitFor([] {
        return QApplication::activeModalWidget() &&
               QApplication::activeModalWidget()->objectName() == u"questionWindow";
    }));
    QWidget *question = QApplication::activeModalWidget();
    QVERIFY(question->findChildren<QLabel *>().size() > 0);
    for (QPushButton *candidate : question->findChildren<QPushButton *>()) {
        if (candidate->text() == button) {
            QTest::mouseClick(candidate, Qt::LeftButton);
            return;
        }
    }
    QFAIL(qPrintable("no button " + button));
}

QString counter(WindowFixture &fixture)
{
    return fixture.window().findChild<QLabel *>(QStringLiteral("usersOnline"))->text().trimmed();
}

// The lines the log shows, as plain text.
QStringList shownLines(const QTextBrowser *log)
{
    QStringList lines;
    for (QTextBlock block = log->document()->firstBlock(); block.isValid(); block = block.next())
        lines.append(block.text());
    return lines;
}

// Whether the log shows a system line of this text, after its time and mark.
bool showsSystemLine(const QTextBrowser *log, const QString &text)
{
    const QString ending = QStringLiteral(" -!- ") + text;
    const QStringList lines = shownLines(log);
    return std::any_of(lines.cbegin(), lines.cend(),
                       [&](const QString &line) { return line.endsWith(ending); });
}

// The chat page, brought to the front.
ChatRoomPage *chatPage(WindowFixture &fixture)
{
    auto *page = fixture.part<ChatRoomPage>("chatPage");
    fixture.part<QTabWidget>("mainPages")->setCurrentWidget(page);
    return page;
}

// The program's connection to a server of the test's own, greeted with reply 376 until the
// program joins; heard gathers what the program sent. nullptr when it did not get that far.
QTcpSocket *letIn(QTcpServer &listener, const QByteArray &nick, QByteArray &heard)
{
    if (!QTest::qWaitFor([&] { return listener.hasPendingConnections(); }, 5000))
        return nullptr;
    QTcpSocket *server = listener.nextPendingConnection();
    // What the program sent before the socket was taken is waiting in it.
    heard = server->readAll();
    QObject::connect(server, &QTcpSocket::readyRead, server,
                     [server, &heard] { heard += server->readAll(); });
    if (!QTest::qWaitFor([&] { return heard.contains("USER zembrax"); }))
        return nullptr;
    server->write(":srv 001 " + nick + " :Witaj\r\n:srv 376 " + nick + " :Koniec\r\n");
    return QTest::qWaitFor([&] { return heard.contains("JOIN #zembrax\r\n"); }) ? server : nullptr;
}

void typeLine(QLineEdit *input, const QString &text)
{
    QTest::keyClicks(input, text);
    QTest::keyClick(input, Qt::Key_Return);
}

} // namespace

class TestChatPage final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(m_server.start(), qPrintable(m_server.error())); }
    void cleanup() { closeOtherWindows(); }

    // The chat is off: the page asks; "Nie" keeps the results, "Tak" turns the chat on,
    // connects and shows the room.
    void thePageAsksWhenTheChatIsOff()
    {
        IrcPeer peer(m_server);
        QVERIFY(peer.logIn("zfriend"));
        QVERIFY(peer.joinChannel());
        WindowFixture fixture({{"alpha"}, {}, chatConfig(m_server.port(), "zasked", false), {}});
        QVERIFY(fixture.show());
        QTabWidget *pages = fixture.part<QTabWidget>("mainPages");
        QCOMPARE(pages->tabText(1), QStringLiteral("Rozmowa"));
        QCOMPARE(counter(fixture), QStringLiteral("Użytkowników on - line : 0"));

        clickTab(pages, 1);
        answer(QStringLiteral("Nie"));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(pages->currentIndex(), 0);
        QVERIFY(!fixture.program().config().chat.enabled);
        QTest::qWait(200);
        QCOMPARE(peer.received.filter(QStringLiteral("zasked")).size(), 0);

        clickTab(pages, 1);
        answer(QStringLiteral("Tak"));
        QTRY_COMPARE(pages->currentIndex(), 1);
        QVERIFY(fixture.program().config().chat.enabled);
        QVERIFY(peer.waitFor(QStringLiteral(":zasked!")));
        QTRY_COMPARE(counter(fixture), QStringLiteral("Użytkowników on - line : 1"));

        // With the chat on, the page shows at once.
        clickTab(pages, 0);
        clickTab(pages, 1);
        QCOMPARE(pages->currentIndex(), 1);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The chat on at start: the room fills; Enter sends what was typed, shown as typed; Tab
    // completes a nickname and keeps the focus in the input.
    void talkingOnThePage()
    {
        IrcPeer peer(m_server);
        QVERIFY(peer.logIn("zmarta"));
        QVERIFY(peer.joinChannel());
        WindowFixture fixture({{"alpha"}, {}, chatConfig(m_server.port(), "ztyper", true), {}});
        QVERIFY(fixture.show());
        ChatRoomPage *page = fixture.part<ChatRoomPage>("chatPage");
        fixture.part<QTabWidget>("mainPages")->setCurrentWidget(page);
        QTextBrowser *log = page->log();
        QVERIFY(log->toPlainText().startsWith(
            QStringLiteral("Pogaw 1.0 dla Zembrax 1.6 ....\nWpisz /help w dowolnej chwili, aby "
                           "zobaczyć dostępne komendy.\n-----------\n")));
        QCOMPARE(log->document()->defaultFont().family(), QStringLiteral("Courier New"));
        QTRY_VERIFY(log->toPlainText().contains(QStringLiteral("Użytkownicy na kanale : ")));
        QTRY_COMPARE(counter(fixture), QStringLiteral("Użytkowników on - line : 1"));
        QCOMPARE(page->sendButton()->text(), QStringLiteral("Wyślij"));

        QLineEdit *input = page->input();
        QTest::mouseClick(input, Qt::LeftButton);
        QTest::keyClicks(input, QStringLiteral("hej zma"));
        QTest::keyClick(input, Qt::Key_Tab);
        QCOMPARE(input->text(), QStringLiteral("hej zmarta "));
        QVERIFY(input->hasFocus());
        QCOMPARE(input->cursorPosition(), input->text().size());
        QTest::keyClicks(input, QStringLiteral("<b>a</b> & b"));
        QTest::keyClick(input, Qt::Key_Return);
        QCOMPARE(input->text(), QString());
        QVERIFY(peer.waitFor(QStringLiteral("PRIVMSG #zembrax :hej zmarta <b>a</b> & b")));
        QVERIFY(log->toPlainText().contains(QStringLiteral("<ztyper> hej zmarta <b>a</b> & b")));

        peer.send("PRIVMSG #zembrax :<i>ztyper</i> &amp;");
        QTRY_VERIFY(log->toPlainText().contains(QStringLiteral("<zmarta> <i>ztyper</i> &amp;")));
        // The view follows the end.
        QTRY_COMPARE(log->verticalScrollBar()->value(), log->verticalScrollBar()->maximum());
    }

    // The service box of the settings: cleared, the chat ends and a message stays typed;
    // ticked, it connects again with the names the client has.
    void theServiceBoxConnectsAndDisconnects()
    {
        IrcPeer peer(m_server);
        QVERIFY(peer.logIn("zwitness"));
        QVERIFY(peer.joinChannel());
        WindowFixture fixture({{"alpha"}, {}, chatConfig(m_server.port(), "zboxed", true), {}});
        QVERIFY(fixture.show());
        QVERIFY(peer.waitFor(QStringLiteral(":zboxed!")));

        chooseMenuItem(fixture, QStringLiteral("Ustawienia"));
        SettingsDialog *settings = fixture.part<SettingsDialog>("settingsDialog");
        QTRY_VERIFY(settings->isVisible());
        auto *service = settings->findChild<QCheckBox *>(QStringLiteral("chatService"));
        QVERIFY(service->isChecked());
        settings->tree()->setCurrentItem(
            settings->tree()
                ->findItems(QStringLiteral("Rozmowa"), Qt::MatchExactly | Qt::MatchRecursive)
                .first());
        const QPoint box(6, service->height() / 2); // the box itself, not the space beside it
        QTest::mouseClick(service, Qt::LeftButton, {}, box);
        QVERIFY(peer.waitFor(QStringLiteral(":zboxed!~zembrax@127.0.0.1 QUIT")));
        QVERIFY(!fixture.program().config().chat.enabled);

        ChatRoomPage *page = fixture.part<ChatRoomPage>("chatPage");
        page->input()->setText(QStringLiteral("nikt tego nie wyśle"));
        QTest::mouseClick(page->sendButton(), Qt::LeftButton);
        QCOMPARE(page->input()->text(), QStringLiteral("nikt tego nie wyśle"));

        QTest::mouseClick(service, Qt::LeftButton, {}, box);
        QVERIFY(peer.waitFor(QStringLiteral(":zboxed!~zembrax@127.0.0.1 JOIN")));
        QTest::mouseClick(settings->closeButton(), Qt::LeftButton);
    }

    // Ticked in the settings before the chat ever connected: the settings' names are taken.
    void theServiceBoxBeforeAnyConnection()
    {
        IrcPeer peer(m_server);
        QVERIFY(peer.logIn("zseer"));
        QVERIFY(peer.joinChannel());
        WindowFixture fixture({{"alpha"}, {}, chatConfig(m_server.port(), "zlate", false), {}});
        QVERIFY(fixture.show());
        chooseMenuItem(fixture, QStringLiteral("Ustawienia"));
        SettingsDialog *settings = fixture.part<SettingsDialog>("settingsDialog");
        QTRY_VERIFY(settings->isVisible());
        settings->tree()->setCurrentItem(
            settings->tree()
                ->findItems(QStringLiteral("Rozmowa"), Qt::MatchExactly | Qt::MatchRecursive)
                .first());
        auto *service = settings->findChild<QCheckBox *>(QStringLiteral("chatService"));
        QVERIFY(!service->isChecked());
        QTest::mouseClick(service, Qt::LeftButton, {}, QPoint(6, service->height() / 2));
        QVERIFY(peer.waitFor(QStringLiteral(":zlate!~zembrax@127.0.0.1 JOIN")));
        QTest::mouseClick(settings->closeButton(), Qt::LeftButton);
    }

    // The log keeps the latest 5000 lines: the opening while there are 5000, then the oldest go
    // one by one as more come.
    void theLogKeepsTheLatest5000Lines()
    {
        // Nothing listens there, so that only the user's commands add lines.
        WindowFixture fixture({{"alpha"}, {}, chatConfig(freeLoopbackPort(), "zlines", true), {}});
        QVERIFY(fixture.show());
        ChatRoomPage *page = chatPage(fixture);
        QTextBrowser *log = page->log();
        QLineEdit *input = page->input();
        QTest::mouseClick(input, Qt::LeftButton);
        QCOMPARE(shownLines(log).size(), 1);
        typeLine(input, QStringLiteral("/help"));
        QCOMPARE(shownLines(log).size(), 10);
        for (int n = 10; n < 5000; ++n)
            typeLine(input, QStringLiteral("/names"));
        QStringList lines = shownLines(log);
        QCOMPARE(lines.size(), 5000);
        QVERIFY(lines.first().startsWith(QStringLiteral("Pogaw 1.0 dla Zembrax 1.6 ....")));
        // Nobody came, so none besides the user.
        QVERIFY2(
            lines.last().endsWith(QStringLiteral(" -!- Użytkownicy na kanale : , w sumie : 0")),
            qPrintable(lines.last()));

        typeLine(input, QStringLiteral("/names"));
        lines = shownLines(log);
        QCOMPARE(lines.size(), 5000);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d -!- $"))
                     .match(lines.first())
                     .hasMatch(),
                 qPrintable(lines.first()));
        typeLine(input, QStringLiteral("/names"));
        lines = shownLines(log);
        QCOMPARE(lines.size(), 5000);
        QVERIFY2(lines.first().endsWith(QStringLiteral(" -!- ") + QString(60, u'-')),
                 qPrintable(lines.first()));
        QVERIFY(lines.at(1).endsWith(QStringLiteral(" -!- Dostępne komendy : ")));
        QTRY_COMPARE(log->verticalScrollBar()->value(), log->verticalScrollBar()->maximum());
    }

    // Topics, part, quit and kick reasons and the server's error text of a real server, all
    // holding markup: the log shows what the server sent as text, and no reason at all.
    void serverTextsShowAsTheyCame()
    {
        IrcPeer op(m_server);
        QVERIFY(op.logIn("zplainop", true));
        QVERIFY(op.joinChannel());
        op.send("TOPIC #zembrax :<b>temat</b> & <i>x</i>");
        QVERIFY(op.waitFor(QStringLiteral("TOPIC #zembrax :<b>temat</b>")));
        WindowFixture fixture({{"alpha"}, {}, chatConfig(m_server.port(), "zplain", true), {}});
        QVERIFY(fixture.show());
        QTextBrowser *log = chatPage(fixture)->log();
        QTRY_VERIFY(
            showsSystemLine(log, QStringLiteral("Aktualny temat to \"<b>temat</b> & <i>x</i>\"")));
        op.send("TOPIC #zembrax :a<b & c>d &amp; <br>");
        QTRY_VERIFY(
            showsSystemLine(log, QStringLiteral("Aktualny temat to \"a<b & c>d &amp; <br>\"")));

        IrcPeer rude(m_server);
        QVERIFY(rude.logIn("zrude"));
        QVERIFY(rude.joinChannel());
        rude.send("PART #zembrax :<b>papa</b> & <i>x</i>");
        QTRY_VERIFY(showsSystemLine(log, QStringLiteral("zrude opuścił nasz czat")));
        QVERIFY(rude.joinChannel());
        op.send("KICK #zembrax zrude :<u>wynocha</u> &amp;");
        QTRY_VERIFY(showsSystemLine(log, QStringLiteral("zrude został wyrzucony z czata")));
        QVERIFY(rude.joinChannel());
        rude.send("QUIT :<i>zegnam</i> & <b>");
        QTRY_COMPARE(counter(fixture), QStringLiteral("Użytkowników na czacie : 1"));
        op.send("KICK #zembrax zplain :<b>siooo</b>");
        QTRY_VERIFY(showsSystemLine(
            log, QStringLiteral("Zostałeś wyproszony z kanały rozmów przez zplainop . Możesz wejść "
                                "tam ponownie, lecz uważaj na to, co mówisz.")));
        op.send("KILL zplain :<b>kill</b> & <i>x</i>");
        QTRY_VERIFY(showsSystemLine(
            log, QStringLiteral("Błąd : KILLed by zplainop: <b>kill</b> & <i>x</i>")));
        for (const char *reason : {"papa", "wynocha", "zegnam", "siooo"})
            QVERIFY2(!log->toPlainText().contains(QLatin1String(reason)), reason);
        op.send("TOPIC #zembrax :Czat programu Zembrax");
        QVERIFY(op.waitFor(QStringLiteral("TOPIC #zembrax :Czat programu Zembrax")));
    }

    // Nicknames that the real server would refuse, from a server of the test's own: in every line
    // that names someone, they show as the server sent them.
    void nicknamesShowAsTheyCame()
    {
        QTcpServer listener;
        QVERIFY(listener.listen(QHostAddress::LocalHost));
        WindowFixture fixture(
            {{"alpha"}, {}, chatConfig(listener.serverPort(), "z<me>&", true), {}});
        QVERIFY(fixture.show());
        ChatRoomPage *page = chatPage(fixture);
        QTextBrowser *log = page->log();
        QByteArray heard;
        QTcpSocket *server = letIn(listener, "z<me>&", heard);
        QVERIFY(server);
        QVERIFY(heard.startsWith("NICK z<me>&\r\n"));
        server->write(":z<me>&!u@h JOIN #zembrax\r\n"
                      ":srv 353 z<me>& = #zembrax :z<me>& @<b>op</b> +a&amp;b\r\n"
                      ":srv 366 z<me>& #zembrax :Koniec\r\n"
                      ":<i>j</i>!u@h JOIN #zembrax\r\n"
                      ":<i>j</i>!u@h NICK :<u>k</u>\r\n"
                      ":<u>k</u>!u@h PRIVMSG #zembrax :hej z<me>& <b>!</b>\r\n"
                      ":<s>s</s>!u@h PRIVMSG #zembrax :zwykła\r\n"
                      ":<u>k</u>!u@h PART #zembrax :<b>pa</b>\r\n"
                      ":a&amp;b!u@h QUIT :<i>q</i>\r\n"
                      ":<b>op</b>!u@h KICK #zembrax x<y :<u>out</u>\r\n"
                      ":<b>op</b>!u@h KICK #zembrax z<me>& :sio\r\n"
                      ":srv 433 z<me>& z<me>&_ :Nickname is already in use\r\n"
                      ":z<me>&!u@h NICK :z<me>&2\r\n"
                      "ERROR :<b>bye</b> & x\r\n");
        QTRY_VERIFY(showsSystemLine(log, QStringLiteral("Błąd : <b>bye</b> & x")));
        const QStringList shown = {
            QStringLiteral(
                "Użytkownicy na kanale : [ z<me>& ][ <b>op</b> ][ a&amp;b ], w sumie : 2"),
            QStringLiteral("<i>j</i> wszedł na czat"),
            QStringLiteral("Użytkownik <i>j</i> zmienił nick na <u>k</u>"),
            QStringLiteral("<u>k</u> opuścił nasz czat"),
            QStringLiteral("a&amp;b opuścił nasz czat"),
            QStringLiteral("x<y został wyrzucony z czata"),
            QStringLiteral("Zostałeś wyproszony z kanały rozmów przez <b>op</b> . Możesz wejść tam "
                           "ponownie, lecz uważaj na to, co mówisz."),
            QStringLiteral("z<me>&_ - jest już taki nick. Proszę wybrać inny."),
            QStringLiteral("Zmieniłeś nick na z<me>&2"),
        };
        for (const QString &line : shown)
            QVERIFY2(showsSystemLine(log, line), qPrintable(line));
        const QStringList lines = shownLines(log);
        for (const QString &talk : {QStringLiteral(" <<u>k</u>> hej z<me>& <b>!</b>"),
                                    QStringLiteral(" <<s>s</s>> zwykła")}) {
            QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                                 [&](const QString &line) { return line.endsWith(talk); }),
                     qPrintable(talk));
        }
        QCOMPARE(counter(fixture), QStringLiteral("Użytkowników on - line : 1"));
        QTest::mouseClick(page->input(), Qt::LeftButton);
        typeLine(page->input(), QStringLiteral("/names"));
        QVERIFY(shownLines(log).last().endsWith(
            QStringLiteral(" -!- Użytkownicy na kanale : [ z<me>& ][ <b>op</b> ], w sumie : 1")));
    }

    // A channel fuller than the member list holds, from a server of the test's own: the counter
    // and the names line count a full list, the last name kept is the last shown.
    void aChannelFullerThanTheListShowsAFullList()
    {
        QTcpServer listener;
        QVERIFY(listener.listen(QHostAddress::LocalHost));
        WindowFixture fixture(
            {{"alpha"}, {}, chatConfig(listener.serverPort(), "zfull", true), {}});
        QVERIFY(fixture.show());
        QTextBrowser *log = chatPage(fixture)->log();
        QByteArray heard;
        QTcpSocket *server = letIn(listener, "zfull", heard);
        QVERIFY(server);
        QByteArray names = ":srv 353 zfull = #zembrax :zfull";
        for (qsizetype n = 1; n <= ChatMembers::kMaxMembers; ++n) {
            names += " n" + QByteArray::number(n);
            if (n % 50 == 0)
                names += "\r\n:srv 353 zfull = #zembrax :";
        }
        server->write(names + "\r\n:srv 366 zfull #zembrax :Koniec\r\n");
        const QString full = QString::number(ChatMembers::kMaxMembers - 1);
        QTRY_COMPARE_WITH_TIMEOUT(counter(fixture),
                                  QStringLiteral("Użytkowników on - line : ") + full, 20000);
        const QString last = shownLines(log).last();
        QVERIFY2(last.endsWith(QStringLiteral("[ n%1 ], w sumie : %1").arg(full)),
                 qPrintable(last.right(80)));
    }

private:
    ChatServerProcess m_server;
};

QTEST_MAIN(TestChatPage)
#include "tst_chatpage.moc"
