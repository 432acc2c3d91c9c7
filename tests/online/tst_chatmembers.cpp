// The chat's member list on its own: the order of arrival kept through removals, a nickname
// standing twice, removals of nicknames that are not there, and a full list.
#include "chatmembers.h"

#include <QTest>

using namespace zembrax;

namespace {

// Each step: "+nick" appends, "-nick" removes, "0" clears.
QStringList afterSteps(const QStringList &steps)
{
    ChatMembers members;
    for (const QString &step : steps) {
        if (step.startsWith(u'+'))
            members.append(step.mid(1));
        else if (step.startsWith(u'-'))
            members.remove(step.mid(1));
        else
            members.clear();
    }
    const QStringList list = members.toList();
    if (members.size() != list.size() ||
        !std::equal(list.cbegin(), list.cend(), members.inOrder().cbegin()))
        return {QStringLiteral("(the size or the order disagree)")};
    return list;
}

} // namespace

class TestChatMembers final : public QObject
{
    Q_OBJECT

private slots:
    void removalsKeepTheOrderOfArrival_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("members");
        QTest::newRow("nobody") << QStringList() << QStringList();
        QTest::newRow("in the order they came")
            << QStringList({"+c", "+a", "+b"}) << QStringList({"c", "a", "b"});
        QTest::newRow("the first goes")
            << QStringList({"+a", "+b", "+c", "-a"}) << QStringList({"b", "c"});
        QTest::newRow("one in the middle goes")
            << QStringList({"+a", "+b", "+c", "-b"}) << QStringList({"a", "c"});
        QTest::newRow("the last goes")
            << QStringList({"+a", "+b", "+c", "-c"}) << QStringList({"a", "b"});
        QTest::newRow("a new nickname comes last")
            << QStringList({"+a", "+b", "+c", "-a", "+a2"}) << QStringList({"b", "c", "a2"});
        QTest::newRow("a nickname not there changes nothing")
            << QStringList({"+a", "+b", "-x", "-"}) << QStringList({"a", "b"});
        QTest::newRow("letter case counts")
            << QStringList({"+Ala", "-ala"}) << QStringList({"Ala"});
        QTest::newRow("twice: the earlier entry goes")
            << QStringList({"+a", "+b", "+a", "+c", "-a"}) << QStringList({"b", "a", "c"});
        QTest::newRow("twice, both gone")
            << QStringList({"+a", "+b", "+a", "-a", "-a", "-a"}) << QStringList({"b"});
        QTest::newRow("gone and back: last")
            << QStringList({"+a", "+b", "-a", "+a"}) << QStringList({"b", "a"});
        QTest::newRow("cleared, then filled again")
            << QStringList({"+a", "+b", "0", "+b", "-a", "+a"}) << QStringList({"b", "a"});
    }
    void removalsKeepTheOrderOfArrival()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, members);
        QCOMPARE(afterSteps(steps), members);
    }

    // A full list of members, every other one leaving: the rest stay in their order.
    void aFullChannelEmptiesInOrder()
    {
        ChatMembers members;
        QStringList expected;
        for (int n = 0; n < ChatMembers::kMaxMembers; ++n)
            members.append(QStringLiteral("u%1").arg(n));
        for (int n = 0; n < ChatMembers::kMaxMembers; ++n) {
            if (n % 2 == 0)
                members.remove(QStringLiteral("u%1").arg(n));
            else
                expected.append(QStringLiteral("u%1").arg(n));
        }
        QCOMPARE(members.toList(), expected);
    }

    // The list holds kMaxMembers: the last one fits, the next is refused and changes nothing,
    // and a removal makes room again.
    void aFullListTakesNoMore()
    {
        ChatMembers members;
        for (qsizetype n = 1; n < ChatMembers::kMaxMembers; ++n)
            QVERIFY(members.append(QStringLiteral("u%1").arg(n)));
        QVERIFY(!members.isFull());
        QVERIFY(members.append(QStringLiteral("last")));
        QVERIFY(members.isFull());
        QCOMPARE(members.size(), ChatMembers::kMaxMembers);
        QVERIFY(!members.append(QStringLiteral("over")));
        QVERIFY(!members.append(QStringLiteral("u1")));
        QCOMPARE(members.size(), ChatMembers::kMaxMembers);
        QCOMPARE(members.inOrder().back(), QStringLiteral("last"));
        members.remove(QStringLiteral("over"));
        QCOMPARE(members.size(), ChatMembers::kMaxMembers);
        members.remove(QStringLiteral("u7"));
        QVERIFY(members.append(QStringLiteral("over")));
        QCOMPARE(members.inOrder().back(), QStringLiteral("over"));
        QVERIFY(!members.append(QStringLiteral("again")));
    }
};

QTEST_APPLESS_MAIN(TestChatMembers)
#include "tst_chatmembers.moc"
