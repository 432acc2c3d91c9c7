// The open walk's mechanics: WalkCursor cuts exactly as the toolkit's functions do, whatever it
// remembers of earlier searches; WalkOpenRows puts row r into slot r and stops where it must.
#include "openwalk.h"

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>
#include <QTest>

#include <cstdlib>

using namespace zembrax::toolkit;

namespace {

// Markers of one to three characters over the texts' alphabet, one that never occurs, and none.
constexpr std::string_view kMarkers[] = {"a", "<", "ab", "</", "<a>", "b/", "zz", ""};

// Runs WalkOpenRows over the given names and returns one entry for each slot from 0 to highIndex,
// empty where nothing was stored. Past the end of the list the reader gives an empty name, which
// ends the walk.
QList<QByteArray> walk(const QList<QByteArray> &names, std::size_t maxRows, int32_t highIndex)
{
    // highIndex is inclusive, hence one cell more; the max keeps the size at 1 for a negative
    // index.
    std::vector<char *> cells(static_cast<std::size_t>(std::max(highIndex, 0) + 1), nullptr);
    ResultSlots out(cells.data(), highIndex, "Site");
    std::size_t row = 0;
    WalkOpenRows(out, maxRows, [&](ResultLine &line) {
        line.name =
            row < std::size_t(names.size()) ? names[qsizetype(row)].toStdString() : std::string();
        ++row;
    });
    QList<QByteArray> lines;
    for (char *slot : cells) {
        // The name is the text before the first '^' of the joined line, so names used here must
        // not contain that character. It is copied out before the slot is freed.
        lines.append(slot ? QByteArray(slot).split('^').first() : QByteArray());
        std::free(slot);
    }
    return lines;
}

} // namespace

class TestOpenWalk : public QObject
{
    Q_OBJECT

private slots:
    // Random texts and random runs of cuts over them, each checked against the toolkit.
    void walkCursorCutsAsTheToolkitDoes_data()
    {
        QTest::addColumn<quint32>("seed");
        // A seeded generator repeats its sequence, so a failing seed can be run again alone.
        for (quint32 seed = 1; seed <= 200; ++seed)
            QTest::addRow("seed %u", seed) << seed;
    }

    void walkCursorCutsAsTheToolkitDoes()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        // The length is 0 to 299, so an empty text can occur as well.
        std::string text(random.bounded(300), ' ');
        for (char &c : text)
            c = "ab<>/ "[random.bounded(6)];
        const auto marker = [&] { return kMarkers[random.bounded(int(std::size(kMarkers)))]; };

        WalkCursor cursor(text);
        std::string_view plain = text;
        for (int step = 0; step < 60; ++step) {
            const std::string_view m = marker();
            const std::string_view other = marker();
            // 0 to 4 characters: from none up to one more than the longest marker has.
            const std::size_t n = random.bounded(5);
            // The position is taken before the cut, as the number of characters already gone from
            // the front.
            const QByteArray what = QByteArray("step ") + QByteArray::number(step) + " at " +
                                    QByteArray::number(qsizetype(text.size() - plain.size())) +
                                    " marker '" + QByteArray(m.data(), qsizetype(m.size())) + "'";
            // Only case 0 moves the cursor; the other cuts must leave it in place, which the
            // checks after the switch confirm at each step.
            switch (random.bounded(5)) {
            case 0:
                cursor.skipPast(m, n);
                SkipPast(plain, m, n);
                break;
            case 1:
                QVERIFY2(cursor.textBefore(m) == TextBefore(plain, m), what);
                break;
            case 2:
                QVERIFY2(cursor.textUpTo(m, n) == TextUpTo(plain, m, n), what);
                break;
            case 3:
                // One cursor call is measured against two toolkit calls: cut after m, then stop
                // before other.
                QVERIFY2(cursor.textAfterUpTo(m, other) == TextBefore(TextAfter(plain, m), other),
                         what);
                break;
            default:
                QVERIFY2(cursor.contains(m) == Contains(plain, m), what);
                break;
            }
            QVERIFY2(cursor.text() == plain, what);
            // Equal text could still lie elsewhere, as with a repeated "ab"; the same address
            // proves that both views stand at the same character.
            QVERIFY(cursor.text().data() == plain.data());
        }
        cursor.clear();
        QVERIFY(cursor.text().empty());
        QCOMPARE(cursor.textBefore(""), std::string_view());
    }

    void walkOpenRowsFillsSlotsFromOne_data()
    {
        QTest::addColumn<QList<QByteArray>>("names");
        QTest::addColumn<qulonglong>("maxRows");
        QTest::addColumn<int>("highIndex");
        QTest::addColumn<QList<QByteArray>>("expected");
        const QList<QByteArray> three{"a", "b", "c"};
        // Each expected list has highIndex + 1 entries and starts with the unused slot 0. Here the
        // walk ends at the empty third name, so "d" is not stored.
        QTest::newRow("rows until the first without a name")
            << QList<QByteArray>{"a", "b", "", "d"} << qulonglong(kAllRows) << 5
            << QList<QByteArray>{"", "a", "b", "", "", ""};
        QTest::newRow("no rows") << QList<QByteArray>{} << qulonglong(kAllRows) << 2
                                 << QList<QByteArray>{"", "", ""};
        QTest::newRow("row limit")
            << three << qulonglong(2) << 4 << QList<QByteArray>{"", "a", "b", "", ""};
        QTest::newRow("limit beyond the rows")
            << three << qulonglong(9) << 4 << QList<QByteArray>{"", "a", "b", "c", ""};
        // "c" would need slot 3, one past the highest.
        QTest::newRow("last slot")
            << three << qulonglong(kAllRows) << 2 << QList<QByteArray>{"", "a", "b"};
        QTest::newRow("slot 0 only") << three << qulonglong(kAllRows) << 0 << QList<QByteArray>{""};
    }

    void walkOpenRowsFillsSlotsFromOne()
    {
        QFETCH(QList<QByteArray>, names);
        QFETCH(qulonglong, maxRows);
        QFETCH(int, highIndex);
        QFETCH(QList<QByteArray>, expected);
        QCOMPARE(walk(names, std::size_t(maxRows), highIndex), expected);
    }

    void walkOpenRowsNeverReadsPastTheLastSlot()
    {
        int rowsRead = 0;
        std::vector<char *> cells(450, nullptr);
        ResultSlots out(cells.data(), 449, "Site");
        // This reader always has a name to give, so only the last slot can end the walk. Slots 1
        // to 449 allow 449 calls; a 450th would mean a row read and thrown away.
        WalkOpenRows(out, kAllRows, [&](ResultLine &line) {
            line.name = "row";
            ++rowsRead;
        });
        QCOMPARE(rowsRead, 449);
        QVERIFY(!cells[0] && cells[449]);
        for (char *slot : cells)
            std::free(slot);
    }

    void trimBlanksDropsAsciiBlanksAtBothEndsOnly_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("trimmed");
        QTest::newRow("spaces") << QByteArray("  700 MB ") << QByteArray("700 MB");
        QTest::newRow("line breaks and tabs") << QByteArray("\r\n\t12\n") << QByteArray("12");
        QTest::newRow("inner blanks stay") << QByteArray("a  b") << QByteArray("a  b");
        QTest::newRow("only blanks") << QByteArray(" \n ") << QByteArray();
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("high bytes are not blanks")
            << QByteArray("\xa0x\xa0") << QByteArray("\xa0x\xa0");
    }

    void trimBlanksDropsAsciiBlanksAtBothEndsOnly()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, trimmed);
        const std::string_view out =
            TrimBlanks(std::string_view(text.constData(), std::size_t(text.size())));
        QCOMPARE(QByteArray(out.data(), qsizetype(out.size())), trimmed);
    }
};

QTEST_GUILESS_MAIN(TestOpenWalk)
#include "tst_openwalk.moc"
