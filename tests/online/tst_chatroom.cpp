// The chat room against a real ngircd on loopback, with scripted peers in the channel: what the
// log shows for each event, the member list and the counter, the commands, completion, nickname
// clashes, kicks, and the connection ending. A small server of the test's own plays what ngircd
// will not: a greeting without reply 376, a line without end, a channel fuller than the member
// list holds, and parts and quits of members the list does not know.
#include "chatroom.h"
#include "chattexts.h"
#include "ircclient.h"
#include "programconfig.h"
#include "ircpeer.h"

#include <QSet>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QRegularExpression>

#include <memory>
#include <vector>

using namespace zembrax;
using zembrax::testing::ChatServerProcess;
using Peer = zembrax::testing::IrcPeer;

namespace {

// The program's side: the client, the settings and the room, and the log as it grows.
struct Room
{
    IrcClient client;
    ChatSettings settings;
    ChatRoom room{client, settings};
    QStringList log;

    Room(quint16 port, const QString &nick, const QString &altNick)
    {
        settings.port = port;
        settings.nick = nick;
        settings.altNick = altNick;
        QObject::connect(&room, &ChatRoom::lineAdded, &room,
                         [this](const QString &line) { log.append(line); });
    }

    // Whether a log line ending in text (the time and mark before it) arrives.
    [[nodiscard]] bool shows(const QString &text, int timeoutMs = 5000)
    {
        return QTest::qWaitFor(
            [&] {
                return std::any_of(log.cbegin(), log.cend(), [&](const QString &line) {
                    return line.endsWith(text + chat::kLineEnd);
                });
            },
            timeoutMs);
    }
    // Connects with the nicknames of the settings and waits for the channel's names.
    [[nodiscard]] bool inChannel()
    {
        room.connectChat(true);
        return QTest::qWaitFor([this] {
            return std::any_of(log.cbegin(), log.cend(),
                               [](const QString &line) { return line.contains(chat::kMembers); });
        });
    }
};

QString systemText(const QString &text)
{
    return chat::kSystemMark + text;
}

// A server of the test's own, for what a real one will not send.
class OwnServer
{
public:
    OwnServer() { m_listener.listen(QHostAddress::LocalHost); }

    [[nodiscard]] quint16 port() const { return m_listener.serverPort(); }

    // Takes the room's connection, greets it with reply 376 and waits for its join.
    [[nodiscard]] bool letIn(Room &room)
    {
        room.room.connectChat(true);
        if (!m_listener.waitForNewConnection(5000))
            return false;
        m_socket = m_listener.nextPendingConnection();
        QObject::connect(m_socket, &QTcpSocket::readyRead, m_socket,
                         [this] { m_heard += m_socket->readAll(); });
        if (!QTest::qWaitFor([this] { return m_heard.contains("USER zembrax"); }))
            return false;
        send(":srv 001 zown :Witaj\r\n:srv 376 zown :Koniec\r\n");
        return QTest::qWaitFor([this] { return m_heard.contains("JOIN #zembrax\r\n"); });
    }
    void send(const QByteArray &lines) { m_socket->write(lines); }
    // The names of a names list, in replies of 50, and its end.
    void sendNames(const QStringList &nicks)
    {
        for (qsizetype at = 0; at < nicks.size(); at += 50)
            send(":srv 353 zown = #zembrax :" + nicks.mid(at, 50).join(u' ').toUtf8() + "\r\n");
        send(":srv 366 zown #zembrax :Koniec\r\n");
    }

private:
    QTcpServer m_listener;
    QTcpSocket *m_socket = nullptr;
    QByteArray m_heard;
};

// "zown", then "n1" and on: count nicknames.
QStringList nicknames(qsizetype count)
{
    QStringList nicks{QStringLiteral("zown")};
    for (qsizetype n = 1; n < count; ++n)
        nicks.append(QStringLiteral("n%1").arg(n));
    return nicks;
}

} // namespace

class TestChatRoom final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(m_server.start(), qPrintable(m_server.error())); }

    // Registration with the chat's identity, the topic and names on joining after 376, and the
    // counter of the others; CTCP queries answered.
    void joiningTheChannel()
    {
        Peer op(m_server);
        QVERIFY(op.logIn("zop", true));
        QVERIFY(op.joinChannel());
        Room room(m_server.port(), QStringLiteral("zjoin"), QStringLiteral("zjoin_"));
        QSignalSpy counter(&room.room, &ChatRoom::counterChanged);
        QVERIFY(room.inChannel());
        QVERIFY(room.log.first().endsWith(systemText(chat::kConnected) + chat::kLineEnd));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d "))
                    .match(room.log.first())
                    .hasMatch());
        QVERIFY(room.shows(
            systemText("Aktualny temat to \"<FONT COLOR=WHITE>Czat programu Zembrax</FONT>\"")));
        QStringList members = room.room.members();
        members.sort();
        QCOMPARE(members, QStringList({"zjoin", "zop"})); // the op's "@" gone
        QCOMPARE(room.room.counterText(), QStringLiteral("Użytkowników on - line : 1"));
        QCOMPARE(counter.size(), 1);

        op.send("WHOIS zjoin");
        QVERIFY(op.waitFor(QStringLiteral("zembrax 127.0.0.1 * :Real name")));
        for (const char *query : {"VERSION", "CLIENTINFO"}) {
            op.send(QByteArray("PRIVMSG zjoin :\x01") + query + '\x01');
            QVERIFY(op.waitFor(QStringLiteral("NOTICE zop :\x01") + QLatin1String(query) +
                               QStringLiteral(" Zembrax Chat Client\x01")));
        }
        QTest::qWait(100);
        QCOMPARE(room.log.filter(QStringLiteral("VERSION")).size(), 0);
    }

    // Others join, part, quit, are kicked and change names: the list, the counter's two
    // wordings, and the lines that the display settings allow at that moment.
    void othersComeAndGo()
    {
        Peer op(m_server);
        QVERIFY(op.logIn("zop2", true));
        QVERIFY(op.joinChannel());
        Room room(m_server.port(), QStringLiteral("zwatch"), QStringLiteral("zwatch_"));
        QVERIFY(room.inChannel());

        Peer guest(m_server);
        QVERIFY(guest.logIn("zguest"));
        QVERIFY(guest.joinChannel());
        QVERIFY(room.shows(systemText("<FONT COLOR=\"#00E8C5\">zguest</FONT> wszedł na czat")));
        QCOMPARE(room.room.counterText(), QStringLiteral("Użytkowników on - line : 2"));

        guest.send("NICK zgosc");
        QVERIFY(room.shows(systemText("Użytkownik <FONT COLOR=#00C6A8>zguest</FONT> zmienił nick "
                                      "na <FONT COLOR=#00E8C5>zgosc</FONT>")));
        QVERIFY(room.room.members().contains(QStringLiteral("zgosc")));
        QVERIFY(!room.room.members().contains(QStringLiteral("zguest")));
        QCOMPARE(room.room.counterText(), QStringLiteral("Użytkowników on - line : 2"));

        guest.send("PART #zembrax");
        QVERIFY(room.shows(systemText("<FONT COLOR=00C6A8>zgosc</FONT> opuścił nasz czat")));
        QCOMPARE(room.room.counterText(), QStringLiteral("Użytkowników on - line : 1"));
        QVERIFY(guest.joinChannel());
        QTRY_COMPARE(room.room.counterText(), QStringLiteral("Użytkowników on - line : 2"));
        guest.send("QUIT :pa");
        QVERIFY(room.shows(systemText("<FONT COLOR=#00C6A8>zgosc</FONT> opuścił nasz czat")));
        QCOMPARE(room.room.counterText(), QStringLiteral("Użytkowników na czacie : 1"));

        // The settings as they are at each event: joins off, kicks on.
        room.settings.showJoinsAndQuits = false;
        Peer third(m_server);
        QVERIFY(third.logIn("zthird"));
        QVERIFY(third.joinChannel());
        QTRY_COMPARE(room.room.counterText(), QStringLiteral("Użytkowników on - line : 2"));
        QCOMPARE(room.log.filter(QStringLiteral("zthird")).size(), 0);
        op.send("KICK #zembrax zthird :out");
        QVERIFY(room.shows(systemText("<FONT COLOR=#00C6A8>zthird</FONT> został wyrzucony z "
                                      "czata")));
        QCOMPARE(room.room.counterText(), QStringLiteral("Użytkowników on - line : 1"));
        room.settings.showNickChanges = false;
        op.send("NICK zop2b");
        QTRY_VERIFY(room.room.members().contains(QStringLiteral("zop2b")));
        QCOMPARE(room.log.filter(QStringLiteral("zop2b")).size(), 0);
    }

    // Members leave from anywhere in the list and in every way: the others keep their order, a
    // new nickname and one who comes back stand last, and of a nickname standing twice (the
    // user's old own one, taken by someone) the earlier entry goes.
    void theMemberListKeepsItsOrder()
    {
        Peer op(m_server);
        QVERIFY(op.logIn("zord", true));
        QVERIFY(op.joinChannel());
        Room room(m_server.port(), QStringLiteral("zlist"), QStringLiteral("zlist_"));
        QVERIFY(room.inChannel());
        const QStringList first = room.room.members(); // in the order of the server's reply
        QCOMPARE(QSet<QString>(first.cbegin(), first.cend()), QSet<QString>({"zlist", "zord"}));

        std::vector<std::unique_ptr<Peer>> peers;
        for (const char *nick : {"zka", "zkb", "zkc", "zkd", "zke"}) {
            peers.push_back(std::make_unique<Peer>(m_server));
            QVERIFY(peers.back()->logIn(nick));
            QVERIFY(peers.back()->joinChannel());
            QTRY_COMPARE(room.room.members().last(), QString::fromLatin1(nick));
        }
        QCOMPARE(room.room.members(), first + QStringList({"zka", "zkb", "zkc", "zkd", "zke"}));
        peers[1]->send("PART #zembrax :pa");
        QTRY_COMPARE(room.room.members(), first + QStringList({"zka", "zkc", "zkd", "zke"}));
        peers[2]->send("NICK zkc2");
        QTRY_COMPARE(room.room.members(), first + QStringList({"zka", "zkd", "zke", "zkc2"}));
        peers[0]->send("QUIT :pa");
        QTRY_COMPARE(room.room.members(), first + QStringList({"zkd", "zke", "zkc2"}));
        op.send("KICK #zembrax zke :out");
        QTRY_COMPARE(room.room.members(), first + QStringList({"zkd", "zkc2"}));
        QVERIFY(peers[1]->joinChannel());
        QTRY_COMPARE(room.room.members(), first + QStringList({"zkd", "zkc2", "zkb"}));
        QCOMPARE(room.room.counterText(), QStringLiteral("Użytkowników on - line : 4"));

        QVERIFY(room.room.submit(QStringLiteral("/nick zlist2")));
        QVERIFY(room.shows(systemText("Zmieniłeś nick na <FONT COLOR=#00E8C5>zlist2</FONT>")));
        QCOMPARE(room.room.members(), first + QStringList({"zkd", "zkc2", "zkb"}));
        Peer taker(m_server);
        QVERIFY(taker.logIn("zlist"));
        QVERIFY(taker.joinChannel());
        QTRY_COMPARE(room.room.members(), first + QStringList({"zkd", "zkc2", "zkb", "zlist"}));
        taker.send("PART #zembrax");
        QStringList rest = first;
        rest.removeOne(QStringLiteral("zlist"));
        QTRY_COMPARE(room.room.members(), rest + QStringList({"zkd", "zkc2", "zkb", "zlist"}));
        QCOMPARE(room.room.counterText(), QStringLiteral("Użytkowników on - line : 4"));
        QCOMPARE(room.room.completed(QStringLiteral("zli")),
                 std::optional<QString>(QStringLiteral("zlist ")));
    }

    // Talk both ways: the user's name highlights a message only in its exact case; text from the
    // server and the user's own shows as typed; long text goes in several lines.
    void messagesAreShownEscapedAndSentAsTyped()
    {
        Peer peer(m_server);
        QVERIFY(peer.logIn("ztalker"));
        QVERIFY(peer.joinChannel());
        Room room(m_server.port(), QStringLiteral("zme"), QStringLiteral("zme_"));
        QVERIFY(room.inChannel());

        peer.send("PRIVMSG #zembrax :hej zme, <b>ala</b> & kot");
        QVERIFY(room.shows(chat::kTalkOpen + "<FONT COLOR=Yellow>ztalker</FONT>" +
                           chat::kTalkClose + "hej zme, &lt;b&gt;ala&lt;/b&gt; &amp; kot"));
        peer.send("PRIVMSG #zembrax :hej ZME");
        QVERIFY(room.shows(chat::kTalkOpen + "ztalker" + chat::kTalkClose + "hej ZME"));
        peer.send("PRIVMSG zme :tylko do ciebie");
        QVERIFY(room.shows(chat::kTalkOpen + "ztalker" + chat::kTalkClose + "tylko do ciebie"));

        QVERIFY(room.room.submit(QStringLiteral("a<b & żółw")));
        QVERIFY(peer.waitFor(QStringLiteral("PRIVMSG #zembrax :a<b & żółw")));
        QVERIFY(room.shows(chat::kTalkOpen + "<FONT COLOR=WHITE>zme</FONT>" + chat::kTalkClose +
                           "a&lt;b &amp; żółw"));
        QCOMPARE(room.client.nickname(), QStringLiteral("zme"));
        // A line break typed in cannot smuggle a command in.
        QVERIFY(room.room.submit(QStringLiteral("x\r\nPART #zembrax")));
        QVERIFY(peer.waitFor(QStringLiteral("PRIVMSG #zembrax :xPART #zembrax")));

        // No blanks: a server trims a line's trailing blanks, wherever the text was cut.
        const QString longText = QStringLiteral("żółw-").repeated(300);
        const qsizetype mark = peer.received.size();
        QVERIFY(room.room.submit(longText));
        const QString privmsg = QStringLiteral(" PRIVMSG #zembrax :");
        QString arrived;
        QVERIFY(QTest::qWaitFor([&] {
            arrived.clear();
            for (qsizetype i = mark; i < peer.received.size(); ++i) {
                if (const qsizetype at = peer.received[i].indexOf(privmsg); at >= 0)
                    arrived += peer.received[i].mid(at + privmsg.size());
            }
            return arrived.size() >= longText.size();
        }));
        QCOMPARE(arrived, longText);
    }

    // The four commands, recognised in any letter case; anything else goes as a message. Without
    // a connection a message is not sent and stays typed.
    void slashCommandsAnswerHereAndOtherTextIsSaid()
    {
        Peer peer(m_server);
        QVERIFY(peer.logIn("zhearer"));
        QVERIFY(peer.joinChannel());
        Room room(m_server.port(), QStringLiteral("zcmd"), QStringLiteral("zcmd_"));
        QVERIFY(room.inChannel());

        const qsizetype before = room.log.size();
        QVERIFY(room.room.submit(QStringLiteral("/HELP")));
        QCOMPARE(room.log.size(), before + chat::kHelp.size());
        QVERIFY(room.log.at(before + 2).endsWith(systemText("Dostępne komendy : <BR>")));

        QVERIFY(room.room.submit(QStringLiteral("/Names")));
        QVERIFY(room.log.last().contains(chat::kMemberOpen + "zcmd" + chat::kMemberClose));
        QVERIFY(room.log.last().endsWith(", w sumie : 1<BR>"));
        QVERIFY(room.room.submit(QStringLiteral("/names ")));
        QVERIFY(room.log.last().endsWith(chat::kTalkClose + "/names <BR>"));
        QVERIFY(peer.waitFor(QStringLiteral("PRIVMSG #zembrax :/names")));
        QVERIFY(room.room.submit(QStringLiteral("to jest /nick w zdaniu")));
        QVERIFY(peer.waitFor(QStringLiteral("PRIVMSG #zembrax :to jest /nick w zdaniu")));
        QCOMPARE(room.client.nickname(), QStringLiteral("zcmd"));

        QVERIFY(room.room.submit(QStringLiteral("/NICK zcmd2")));
        QVERIFY(room.shows(systemText("Zmieniłeś nick na <FONT COLOR=#00E8C5>zcmd2</FONT>")));
        QCOMPARE(room.settings.nick, QStringLiteral("zcmd2"));
        QVERIFY(peer.waitFor(QStringLiteral("NICK :zcmd2")));
        QVERIFY(room.room.submit(QStringLiteral("/altnick zalt")));
        QCOMPARE(room.settings.altNick, QStringLiteral("zalt"));
        QCOMPARE(room.client.altNickname(), QStringLiteral("zalt"));

        room.room.disconnectChat();
        QVERIFY(!room.room.submit(QStringLiteral("nikt nie słyszy")));
        QTest::qWait(200);
        QCOMPARE(peer.received.filter(QStringLiteral("nikt")).size(), 0);
    }

    // A taken nickname: the alternative is taken silently; when the alternative is taken too,
    // the log says so.
    void aTakenNickFallsBackToTheAlternative()
    {
        Peer holder(m_server);
        QVERIFY(holder.logIn("ztaken"));
        QVERIFY(holder.joinChannel());
        Room room(m_server.port(), QStringLiteral("ztaken"), QStringLiteral("ztaken_"));
        QVERIFY(room.inChannel());
        QCOMPARE(room.client.nickname(), QStringLiteral("ztaken_"));
        QCOMPARE(room.log.filter(QStringLiteral("jest już taki nick")).size(), 0);
        QVERIFY(room.room.submit(QStringLiteral("po zmianie")));
        QVERIFY(holder.waitFor(QStringLiteral(":ztaken_!~zembrax@127.0.0.1 PRIVMSG #zembrax :po "
                                              "zmianie")));

        QVERIFY(room.room.submit(QStringLiteral("/altnick ztaken")));
        QVERIFY(room.room.submit(QStringLiteral("/nick ztaken")));
        QVERIFY(room.shows(systemText("<FONT COLOR=\"#00E8C5\">ztaken</FONT> - jest już taki "
                                      "nick. Proszę wybrać inny.")));
    }

    // Tab: the last word completed to the last member in list order that begins with it, A-Z in
    // any case.
    void tabCompletesTheLastWordToAMemberIgnoringCase()
    {
        Peer first(m_server);
        QVERIFY(first.logIn("Zmarek"));
        QVERIFY(first.joinChannel());
        Room room(m_server.port(), QStringLiteral("ztab"), QStringLiteral("ztab_"));
        QVERIFY(room.inChannel());
        Peer second(m_server);
        QVERIFY(second.logIn("zmaria"));
        QVERIFY(second.joinChannel());
        QTRY_COMPARE(room.room.members().last(), QStringLiteral("zmaria"));

        QCOMPARE(room.room.completed(QStringLiteral("cześć ZMA")),
                 std::optional<QString>(QStringLiteral("cześć ZMAria ")));
        QCOMPARE(room.room.completed(QStringLiteral("zmare")),
                 std::optional<QString>(QStringLiteral("zmarek ")));
        QCOMPARE(room.room.completed(QStringLiteral("zt")),
                 std::optional<QString>(QStringLiteral("ztab ")));
        QCOMPARE(room.room.completed(QStringLiteral("xyz")), std::nullopt);
        QCOMPARE(room.room.completed(QStringLiteral("zmarian")), std::nullopt);
        QCOMPARE(room.room.completed(QStringLiteral("hej ")), std::nullopt);
        QCOMPARE(room.room.completed(QString()), std::nullopt);
    }

    // Kicked: the log says by whom, and the room does not join again by itself. A second
    // connection starts the member list afresh.
    void beingKickedAndReconnecting()
    {
        Peer op(m_server);
        QVERIFY(op.logIn("zboss", true));
        QVERIFY(op.joinChannel());
        Room room(m_server.port(), QStringLiteral("zkicked"), QStringLiteral("zkicked_"));
        QVERIFY(room.inChannel());
        op.send("KICK #zembrax zkicked :sio");
        QVERIFY(room.shows(systemText("Zostałeś wyproszony z kanały rozmów przez zboss . Możesz "
                                      "wejść tam ponownie, lecz uważaj na to, co mówisz.")));
        QTest::qWait(300);
        QCOMPARE(
            op.received.filter(QStringLiteral(":zkicked!")).filter(QStringLiteral(" JOIN ")).size(),
            1);

        room.log.clear();
        QVERIFY(room.inChannel());
        QCOMPARE(room.room.members().size(), 2);
        QCOMPARE(room.room.counterText(), QStringLiteral("Użytkowników on - line : 1"));
    }

    // The server decides how many are in the channel, yet the names replies gathered until the
    // end of the list and the member list keep at most a full list: the names beyond are neither
    // kept nor shown, a join beyond finds no place, and a part or a new nickname makes one.
    void theMemberListHoldsAtMostAFullList_data()
    {
        constexpr int kFull = int(ChatMembers::kMaxMembers);
        QTest::addColumn<int>("named");
        QTest::newRow("a full list") << kFull;
        QTest::newRow("one more") << kFull + 1;
        QTest::newRow("three lists before the end") << 3 * kFull;
    }
    void theMemberListHoldsAtMostAFullList()
    {
        QFETCH(int, named);
        constexpr qsizetype kFull = ChatMembers::kMaxMembers;
        OwnServer server;
        Room room(server.port(), QStringLiteral("zown"), QStringLiteral("zown_"));
        QVERIFY(server.letIn(room));
        const QStringList nicks = nicknames(named);
        server.sendNames(nicks);
        QVERIFY(room.shows(chat::kMembersTotal + QString::number(kFull - 1), 20000));
        const QStringList full = nicks.first(kFull);
        QCOMPARE(room.room.members(), full);
        QCOMPARE(room.room.counterText(),
                 QStringLiteral("Użytkowników on - line : %1").arg(kFull - 1));
        const QString &line = room.log.last();
        QVERIFY(line.contains(chat::kMemberOpen + full.last() + chat::kMemberClose));
        QCOMPARE(line.count(chat::kMemberOpen), kFull);

        server.send(":late!u@h JOIN #zembrax\r\n");
        QVERIFY(room.shows(chat::kJoined.arg(QStringLiteral("late"))));
        QCOMPARE(room.room.members(), full);
        QCOMPARE(room.room.counterText(),
                 QStringLiteral("Użytkowników on - line : %1").arg(kFull - 1));
        server.send(":n5!u@h PART #zembrax\r\n:late!u@h JOIN #zembrax\r\n");
        QTRY_COMPARE(room.room.members().last(), QStringLiteral("late"));
        QCOMPARE(room.room.members().size(), kFull);
        server.send(":n6!u@h NICK :n6b\r\n");
        QTRY_COMPARE(room.room.members().last(), QStringLiteral("n6b"));
        QCOMPARE(room.room.members().size(), kFull);
        QCOMPARE(room.room.counterText(),
                 QStringLiteral("Użytkowników on - line : %1").arg(kFull - 1));
    }

    // With nobody in the member list (no names yet, or the last one gone) the count of the
    // others is 0, never less, in "/names" and in both wordings of the counter.
    void theCountOfOthersIsNeverBelowNought()
    {
        OwnServer server;
        Room room(server.port(), QStringLiteral("zown"), QStringLiteral("zown_"));
        QVERIFY(room.room.submit(QStringLiteral("/names")));
        QVERIFY(
            room.log.last().endsWith(chat::kMembers + chat::kMembersTotal + u'0' + chat::kLineEnd));
        QVERIFY(server.letIn(room));
        server.send(":gone!u@h QUIT :pa\r\n");
        QVERIFY(room.shows(chat::kQuit.arg(QStringLiteral("gone"))));
        QCOMPARE(room.room.counterText(), QStringLiteral("Użytkowników na czacie : 0"));
        server.send(":gone!u@h PART #zembrax\r\n");
        QVERIFY(room.shows(chat::kParted.arg(QStringLiteral("gone"))));
        QCOMPARE(room.room.counterText(), QStringLiteral("Użytkowników on - line : 0"));
        QVERIFY(room.room.submit(QStringLiteral("/names")));
        QVERIFY(room.log.last().endsWith(chat::kMembersTotal + u'0' + chat::kLineEnd));
    }

    // The server goes away: an error line, and the client is disconnected.
    void theServerGoesAway()
    {
        ChatServerProcess server;
        QVERIFY2(server.start(), qPrintable(server.error()));
        Room room(server.port(), QStringLiteral("zlast"), QStringLiteral("zlast_"));
        QSignalSpy gone(&room.client, &IrcClient::disconnected);
        QVERIFY(room.inChannel());
        server.stop();
        QTRY_COMPARE(gone.size(), 1);
        QVERIFY(!room.client.isConnected());
        QVERIFY(std::any_of(room.log.cbegin(), room.log.cend(), [](const QString &line) {
            return line.contains(systemText(QStringLiteral("Błąd : ")));
        }));
    }

    // Nothing listens: connecting fails quietly; until then nothing can be sent.
    void withoutAServerNothingIsSentOrLogged()
    {
        Room room(zembrax::testing::freeLoopbackPort(), QStringLiteral("znone"),
                  QStringLiteral("znone_"));
        QSignalSpy connected(&room.client, &IrcClient::connected);
        room.room.connectChat(true);
        // Still connecting: a message is not sent and stays typed.
        QVERIFY(!room.room.submit(QStringLiteral("za wcześnie")));
        QTRY_VERIFY(!room.client.isConnected());
        QCOMPARE(connected.size(), 0);
        QVERIFY(room.log.isEmpty());
    }

    // A greeting without reply 376 is never followed by a join; PING is answered, a line split
    // over two writes is read whole, and a line without end past 8 KiB ends the connection.
    void noJoinBefore376AndAnOverlongLineEndsTheConnection()
    {
        QTcpServer listener;
        QVERIFY(listener.listen(QHostAddress::LocalHost));
        Room room(listener.serverPort(), QStringLiteral("zown"), QStringLiteral("zown_"));
        QSignalSpy gone(&room.client, &IrcClient::disconnected);
        room.room.connectChat(true);
        QVERIFY(listener.waitForNewConnection(5000));
        QTcpSocket *socket = listener.nextPendingConnection();
        QByteArray heard;
        connect(socket, &QTcpSocket::readyRead, socket, [&] { heard += socket->readAll(); });
        QTRY_VERIFY(heard.contains("USER zembrax 0 * :Real name\r\n"));
        QVERIFY(heard.startsWith("NICK zown\r\n"));
        socket->write(":srv 001 zown :Witaj\r\n:srv 422 zown :MOTD File is missing\r\n"
                      "PING :abc\r\n:x!y@z TOPIC #zembrax :p\xC3\xB3\xC5");
        QTRY_VERIFY(heard.contains("PONG :abc\r\n"));
        QTest::qWait(200);
        QVERIFY(!heard.contains("JOIN"));

        // The rest of the line, from the second byte of "ł" on.
        socket->write("\x82ka\r\n");
        QVERIFY(room.shows(systemText("Aktualny temat to \"<FONT COLOR=WHITE>półka</FONT>\"")));
        socket->write(QByteArray(kIrcMaxIncomingBytes + 1, 'x'));
        QTRY_COMPARE(gone.size(), 1);
    }

private:
    ChatServerProcess m_server;
};

QTEST_MAIN(TestChatRoom)
#include "tst_chatroom.moc"
