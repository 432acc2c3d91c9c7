// IRC framing without a server: parsing lines, cutting a byte stream into lines whatever the
// reads, and the outgoing lines with their 512-byte limit and without injected line breaks.
#include "ircmessage.h"

#include <QTest>

using namespace zembrax;

class TestIrcMessage final : public QObject
{
    Q_OBJECT

private slots:
    void aLineGivesItsPrefixNickCommandAndParameters_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("nick");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("params");
        QTest::newRow("message") << QByteArray(":ala!~a@host PRIVMSG #zembrax :hej :) wszystkim")
                                 << "ala!~a@host"
                                 << "ala"
                                 << "PRIVMSG" << QStringList{"#zembrax", "hej :) wszystkim"};
        QTest::newRow("no prefix") << QByteArray("PING :irc.zembrax.test") << ""
                                   << ""
                                   << "PING" << QStringList{"irc.zembrax.test"};
        QTest::newRow("server prefix, numeric")
            << QByteArray(":irc.test 353 me = #zembrax :@op +voice plain") << "irc.test"
            << "irc.test"
            << "353" << QStringList{"me", "=", "#zembrax", "@op +voice plain"};
        QTest::newRow("lower-case command") << QByteArray(":a!b@c join #zembrax") << "a!b@c"
                                            << "a"
                                            << "JOIN" << QStringList{"#zembrax"};
        QTest::newRow("empty trailing") << QByteArray(":a PART #zembrax :") << "a"
                                        << "a"
                                        << "PART" << QStringList{"#zembrax", ""};
        QTest::newRow("extra blanks") << QByteArray("  :a   NICK   b  ") << "a"
                                      << "a"
                                      << "NICK" << QStringList{"b"};
        QTest::newRow("tags skipped") << QByteArray("@time=1 :a!b@c QUIT :bye") << "a!b@c"
                                      << "a"
                                      << "QUIT" << QStringList{"bye"};
        QTest::newRow("UTF-8") << QByteArray(":a PRIVMSG #z :\xC5\xBC\xC3\xB3\xC5\x82w") << "a"
                               << "a"
                               << "PRIVMSG" << QStringList{"#z", "żółw"};
        QTest::newRow("Windows-1250 where not UTF-8")
            << QByteArray(":a PRIVMSG #z :\xBF\xF3\xB3w") << "a"
            << "a"
            << "PRIVMSG" << QStringList{"#z", "żółw"};
    }
    void aLineGivesItsPrefixNickCommandAndParameters()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, prefix);
        QFETCH(QString, nick);
        QFETCH(QString, command);
        QFETCH(QStringList, params);
        const std::optional<IrcMessage> message = parseIrcMessage(line);
        QVERIFY(message);
        QCOMPARE(message->prefix, prefix);
        QCOMPARE(message->nick(), nick);
        QCOMPARE(message->command, command);
        QCOMPARE(message->params, params);
    }

    void aLineWithoutCommandIsNoMessage()
    {
        for (const QByteArray &line : {QByteArray(), QByteArray("   "), QByteArray(":prefix"),
                                       QByteArray("@tags"), QByteArray(":prefix   ")})
            QVERIFY2(!parseIrcMessage(line), line.constData());
    }

    // However the reads cut the stream, the same lines come out; CR LF and LF both end a line.
    void splittingAcrossReads()
    {
        const QByteArray stream = ":a PING :x\r\n:b 376 me :End\n\r\n:c PRIVMSG #z :\xC5\xBCw\r\n";
        // The LF after "End" closes one line and the CR LF behind it closes another, so an empty
        // line is handed out too.
        const QList<QByteArray> expected{":a PING :x", ":b 376 me :End", "",
                                         ":c PRIVMSG #z :\xC5\xBCw"};
        // A cut of 1 parts CR from LF and the two bytes of "ż".
        for (qsizetype cut = 1; cut <= 7; ++cut) {
            IrcLineSplitter splitter;
            QList<QByteArray> lines;
            for (qsizetype at = 0; at < stream.size(); at += cut) {
                QVERIFY(splitter.append(
                    QByteArrayView(stream).sliced(at).first(std::min(cut, stream.size() - at))));
                // One read can finish several lines: with a cut of 5, bytes 25 to 29 hold both the
                // LF and the CR LF.
                while (const std::optional<QByteArray> line = splitter.takeLine())
                    lines.append(*line);
            }
            QCOMPARE(lines, expected);
        }
    }

    // 8 KiB without a line end is the most a server may send; one byte more is refused.
    void anEndlessLineIsRefused()
    {
        IrcLineSplitter splitter;
        QVERIFY(splitter.append("done\r\n"));
        // The finished "done" is still waiting here, so only the part without an end counts
        // towards the limit.
        QVERIFY(splitter.append(QByteArray(kIrcMaxIncomingBytes, 'x')));
        QVERIFY(!splitter.append("x"));

        IrcLineSplitter ended;
        QVERIFY(ended.append(QByteArray(kIrcMaxIncomingBytes + 10, 'x') + "\n"));
        QCOMPARE(ended.takeLine()->size(), kIrcMaxIncomingBytes + 10);
    }

    void outgoingLinesStayWithinTheLimit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        // What is left for text: the limit less the space kept for the prefix a server adds when
        // relaying, less 20 bytes for the command, colon and CR LF.
        const qsizetype room =
            kIrcMaxLineBytes - kIrcRelayPrefixBytes - QByteArray("PRIVMSG #zembrax :\r\n").size();
        QTest::newRow("empty") << QString() << 1;
        QTest::newRow("exactly one line") << QString(room, u'a') << 1;
        QTest::newRow("one byte more") << QString(room + 1, u'a') << 2;
        // After one ASCII letter the cuts fall inside two-byte letters: none is cut in two.
        QTest::newRow("two-byte letters") << u'a' + QString(room, u'ż') << 3;
        // 400 characters make 1600 bytes; five lines holds while the room is 320 to 399 bytes, so
        // changing either constant can change this count.
        QTest::newRow("four-byte characters") << QStringLiteral("😀").repeated(400) << 5;
    }
    void outgoingLinesStayWithinTheLimit()
    {
        QFETCH(QString, text);
        QFETCH(int, lines);
        const QList<QByteArray> sent = ircTextLines("PRIVMSG #zembrax", text);
        QCOMPARE(sent.size(), lines);
        QByteArray joined;
        for (const QByteArray &line : sent) {
            QVERIFY(line.size() <= kIrcMaxLineBytes - kIrcRelayPrefixBytes);
            QVERIFY(line.startsWith("PRIVMSG #zembrax :"));
            QVERIFY(line.endsWith("\r\n"));
            // "PRIVMSG #zembrax :" is 18 bytes and CR LF is 2.
            const QByteArray part = line.mid(18).chopped(2);
            QVERIFY(part.isEmpty() || QString::fromUtf8(part).toUtf8() == part); // whole letters
            joined += part;
        }
        // Joined again, the parts must give the text with nothing lost or repeated at the cuts.
        QCOMPARE(QString::fromUtf8(joined), text);
    }

    // A line break or NUL in what the user typed cannot start a command of its own.
    void noInjectedCommands()
    {
        // QStringLiteral takes its length from the array, so the text after the NUL is really
        // passed on.
        const QList<QByteArray> lines =
            ircTextLines("PRIVMSG #zembrax", QStringLiteral("hej\r\nQUIT :x\n\0JOIN #b"));
        QCOMPARE(lines, QList<QByteArray>{"PRIVMSG #zembrax :hejQUIT :xJOIN #b\r\n"});
        QCOMPARE(ircLine("NICK a\r\nQUIT"), QByteArray("NICK aQUIT\r\n"));
        QCOMPARE(ircSafeText(QStringLiteral("a\rb\nc") + QChar(0) + u'd'), QStringLiteral("abcd"));
        // A single line may fill the whole limit, with no space kept for a relay prefix.
        QCOMPARE(ircLine(QByteArray(600, 'n')).size(), kIrcMaxLineBytes);
    }
};

QTEST_GUILESS_MAIN(TestIrcMessage)
#include "tst_ircmessage.moc"
