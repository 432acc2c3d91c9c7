// The plug-in toolkit: splitting, counting, cursors and cuts, exactly as plug-in recipes rely on
// them, including what each does when a marker is missing.
// Qt's headers come first, as in any file of Qt's that uses the toolkit: Qt defines words such as
// "slots" as macros, which must not change the toolkit's inline code.
#include <QTest>

#include "toolkit.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

using namespace zembrax::toolkit;

namespace {

// A view need not end in a NUL, so its length is passed along. The result is a copy and does not
// depend on the viewed text afterwards.
QString q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QStringList piecesOf(const Pieces &pieces)
{
    QStringList out;
    for (std::string_view piece : pieces.items)
        out.append(q(piece));
    return out;
}

} // namespace

class TestToolkit : public QObject
{
    Q_OBJECT

private slots:
    void splitTextCutsAtEveryMarkerUpToItsCapacity_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<int>("count");
        QTest::newRow("rows") << "head<tr>a<tr>b"
                              << "<tr>" << 256 << QStringList{"head", "a", "b"} << 3;
        QTest::newRow("marker at start") << "<tr>a"
                                         << "<tr>" << 256 << QStringList{"", "a"} << 0;
        QTest::newRow("adjacent markers hide the rest")
            << "x<tr>a<tr><tr>b"
            << "<tr>" << 256 << QStringList{"x", "a", "", "b"} << 2;
        QTest::newRow("trailing marker adds nothing") << "a<tr>"
                                                      << "<tr>" << 256 << QStringList{"a"} << 1;
        QTest::newRow("no marker: one piece") << "whole"
                                              << "<tr>" << 256 << QStringList{"whole"} << 1;
        QTest::newRow("empty text") << ""
                                    << "<tr>" << 256 << QStringList{} << 0;
        QTest::newRow("capacity drops the rest") << "a|b|c|d"
                                                 << "|" << 2 << QStringList{"a", "b"} << 2;
        QTest::newRow("full and none empty") << "a|b|c"
                                             << "|" << 3 << QStringList{"a", "b", "c"} << 3;
    }

    void splitTextCutsAtEveryMarkerUpToItsCapacity()
    {
        QFETCH(QString, text);
        QFETCH(QString, marker);
        QFETCH(int, capacity);
        QFETCH(QStringList, pieces);
        QFETCH(int, count);
        const std::string t = text.toStdString();
        const std::string m = marker.toStdString();
        const Pieces split = SplitText(t, m, static_cast<std::size_t>(capacity));
        QCOMPARE(piecesOf(split), pieces);
        QCOMPARE(CountParts(split), static_cast<std::size_t>(count));
    }

    void countPartsReadsAFullArrayOf256()
    {
        std::string page;
        // 300 rows overflow the default capacity of 256, so both the array and the count stop at
        // 256.
        for (int i = 0; i < 300; ++i)
            page += "row<tr>";
        const Pieces split = SplitText(page, "<tr>");
        QCOMPARE(split.items.size(), kPieceCapacity);
        QCOMPARE(CountParts(split), kPieceCapacity);
        // Index 256 lies one past the last piece; reading it gives an empty piece instead of
        // running out of the array.
        QVERIFY(split[kPieceCapacity].empty());
    }

    void skipPastMovesToNCharactersFromTheMarkersStart_data()
    {
        QTest::addColumn<QString>("cursor");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("result");
        QTest::newRow("after the marker") << "ab<td>cd"
                                          << "<td>" << 4 << "cd";
        QTest::newRow("one more") << "ab<td>\ncd"
                                  << "<td>" << 5 << "cd";
        QTest::newRow("missing loses n-1") << "abcdef"
                                           << "<td>" << 4 << "def";
        QTest::newRow("past the end") << "ab<td>"
                                      << "<td>" << 10 << "";
        QTest::newRow("missing and longer than text") << "ab"
                                                      << "<td>" << 4 << "";
        QTest::newRow("first occurrence") << "<td>1<td>2"
                                          << "<td>" << 4 << "1<td>2";
    }

    void skipPastMovesToNCharactersFromTheMarkersStart()
    {
        QFETCH(QString, cursor);
        QFETCH(QString, marker);
        QFETCH(int, n);
        QFETCH(QString, result);
        const std::string text = cursor.toStdString();
        const std::string m = marker.toStdString();
        std::string_view view = text;
        SkipPast(view, m, static_cast<std::size_t>(n));
        QCOMPARE(q(view), result);
    }

    void textBetweenRunsFromAToTheNextB_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("result");
        QTest::newRow("plain") << "x<b>Movies</b>y"
                               << "<b>"
                               << "</b>"
                               << "Movies";
        QTest::newRow("first of each") << "<b>1</b><b>2</b>"
                                       << "<b>"
                                       << "</b>"
                                       << "1";
        QTest::newRow("b missing") << "<b>1"
                                   << "<b>"
                                   << "</b>"
                                   << "";
        QTest::newRow("b before a ends") << "</b><b>1"
                                         << "<b>"
                                         << "</b>"
                                         << "";
        QTest::newRow("a missing starts at its length") << "0123</b>"
                                                        << "<b>"
                                                        << "</b>"
                                                        << "23";
        QTest::newRow("adjacent") << "<b></b>"
                                  << "<b>"
                                  << "</b>"
                                  << "";
    }

    void textBetweenRunsFromAToTheNextB()
    {
        QFETCH(QString, text);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, result);
        const std::string t = text.toStdString(), sa = a.toStdString(), sb = b.toStdString();
        QCOMPARE(q(TextBetween(t, sa, sb)), result);
    }

    void textBeforeTextFromAndCutRegionStopAtTheirMarkers()
    {
        QCOMPARE(q(TextBefore("details/1\" class=\"x", "\" class=\"")),
                 QStringLiteral("details/1"));
        QCOMPARE(q(TextBefore("no end", "\"")), QString());
        QCOMPARE(q(TextFrom("ab<img src=x", "<img src=")), QStringLiteral("<img src=x"));
        QCOMPARE(q(TextFrom("ab", "<img")), QStringLiteral("ab"));
        QCOMPARE(q(CutRegion("junk<table>rows", "<table>")), QStringLiteral("<table>rows"));
        QCOMPARE(q(CutRegion("no table here", "<table>")), QStringLiteral("no table here"));
        QCOMPARE(q(CutRegion("a<t>rows</t>b", "<t>", "</t>")), QStringLiteral("<t>rows"));
        QCOMPARE(q(CutRegion("a<t>rows", "<t>", "</t>")), QString());
    }

    void replaceAllMatchesCaseAndItsIgnoreCaseFormFoldsAToZ()
    {
        QCOMPARE(q(ReplaceAll("<f>a</f><F>b", "<f>", "")), QStringLiteral("a</f><F>b"));
        QCOMPARE(q(ReplaceAllIgnoreCase("X x 5X", "x", "-")), QStringLiteral("- - 5-"));
    }

    void joinLineAlwaysHasNineFields()
    {
        // Moved in as strings: g++ 12 at -O3 takes assigning the literals for overlapping copies
        // (a false -Wrestrict), and the Release build stops on it.
        ResultLine line;
        line.name = std::string("n");
        line.source = std::string("s");
        line.torrentUrl = std::string("t");
        // Eight separators part nine fields: the name is first, the source third and the torrent
        // address ninth, and the empty ones keep their separators.
        QCOMPARE(q(JoinLine(line)), QStringLiteral("n^^^^^^s^^^^^^^^^^^^^^^^^^t"));
        // QString::split keeps empty parts by default, so a line without values still counts nine.
        QCOMPARE(q(JoinLine(ResultLine{})).split(QStringLiteral("^^^")).size(), 9);
    }

    void storeLineNeverWritesPastTheHighestIndex()
    {
        // One cell more than the highest index 1 allows, so that a write beyond it lands in memory
        // the test can look at.
        char *lineSlots[3] = {nullptr, nullptr, nullptr};
        StoreLine(lineSlots, 1, 0, "zero");
        StoreLine(lineSlots, 1, 1, "one");
        StoreLine(lineSlots, 1, 2, "beyond");
        // With a highest index of -1 not even slot 0 may be written; it must still hold "zero".
        StoreLine(lineSlots, -1, 0, "negative high index");
        QCOMPARE(QByteArray(lineSlots[0]), QByteArray("zero"));
        QCOMPARE(QByteArray(lineSlots[1]), QByteArray("one"));
        QVERIFY(lineSlots[2] == nullptr);
        StoreEmptyLine(lineSlots, 1, "Name");
        QCOMPARE(QByteArray(lineSlots[0]), QByteArray("^^^^^^Name^^^^^^^^^^^^^^^^^^"));
        for (char *slot : lineSlots)
            std::free(slot);
    }

    // TextAfter and TextUpTo part a text at the same point, p + n - 1 characters in, counted as in
    // skipPast_data. In each row upTo followed by after gives the text again.
    void cutsAfterAndUpTo_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("upTo");
        QTest::newRow("after the marker") << "ab<td>cd"
                                          << "<td>" << 4 << "cd"
                                          << "ab<td>";
        QTest::newRow("the marker's first character") << "12</td>x"
                                                      << "</td" << 1 << "/td>x"
                                                      << "12<";
        // p is 2 and n is 10, so 11 characters go to upTo and "89" is left.
        QTest::newRow("n past the marker") << "0<td>23456789"
                                           << "<td>" << 10 << "89"
                                           << "0<td>234567";
        QTest::newRow("missing marker counts as position 0") << "abcdef"
                                                             << "<td>" << 4 << "def"
                                                             << "abc";
        // Here 0 + 1 - 1 = 0 characters are cut off, so TextAfter hides that the marker was
        // missing.
        QTest::newRow("missing one-character marker changes nothing") << "abc"
                                                                      << ">" << 1 << "abc"
                                                                      << "";
        QTest::newRow("past the end") << "ab>"
                                      << ">" << 9 << ""
                                      << "ab>";
    }

    void cutsAfterAndUpTo()
    {
        QFETCH(QString, text);
        QFETCH(QString, marker);
        QFETCH(int, n);
        QFETCH(QString, after);
        QFETCH(QString, upTo);
        const std::string t = text.toStdString(), m = marker.toStdString();
        QCOMPARE(q(TextAfter(t, m, static_cast<std::size_t>(n))), after);
        QCOMPARE(q(TextUpTo(t, m, static_cast<std::size_t>(n))), upTo);
    }

    void textAfterWithoutACountSkipsJustTheMarker()
    {
        QCOMPARE(q(TextAfter("a<h2>\ntitle", "<h2>")), QStringLiteral("\ntitle"));
    }

    void skipPastPlusOneAlsoSkipsTheNextCharacter()
    {
        std::string_view cursor = "x</td>\n<td>y";
        SkipPastPlusOne(cursor, "</td>");
        QCOMPARE(q(cursor), QStringLiteral("<td>y"));
    }

    void dropLastLeavesNothingOfATextNotLongerThanN()
    {
        QCOMPARE(q(DropLast("Movies\" /></a>", 8)), QStringLiteral("Movies"));
        QCOMPARE(q(DropLast("12345678", 8)), QString());
    }

    void concatJoinsThePartsInOrder()
    {
        QCOMPARE(q(Concat({"http://x/", "files/", "1"})), QStringLiteral("http://x/files/1"));
    }

    void countRowsStopsBeforeTheFirstEmptyPiece()
    {
        QCOMPARE(CountRows("a|b||c", "|"), std::size_t(2));
        QCOMPARE(CountRows("", "|"), std::size_t(0));
    }

    // Piece i belongs to slot i, whichever pieces are read: leaving out the first piece leaves
    // slot 0 empty instead of moving the rest up. A row without a name leaves a gap as well, so
    // "r4" stays in slot 4.
    void rowPiecesReadTheirPiecesIntoTheirSlots_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<int>("read");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("highIndex");
        QTest::addColumn<QStringList>("stored");
        const QString rows = QStringLiteral("head|r1|r2|-|r4|tail");
        QTest::newRow("all") << rows << int(PiecesRead::All) << 256 << 449
                             << QStringList{"head", "r1", "r2", "", "r4", "tail"};
        QTest::newRow("from the second") << rows << int(PiecesRead::FromSecond) << 256 << 449
                                         << QStringList{"", "r1", "r2", "", "r4", "tail"};
        QTest::newRow("all but the last") << rows << int(PiecesRead::AllButLast) << 256 << 449
                                          << QStringList{"head", "r1", "r2", "", "r4", ""};
        QTest::newRow("capacity") << rows << int(PiecesRead::All) << 3 << 449
                                  << QStringList{"head", "r1", "r2"};
        QTest::newRow("highest slot")
            << rows << int(PiecesRead::All) << 256 << 1 << QStringList{"head", "r1"};
        QTest::newRow("empty piece hides the rest")
            << "a|b||c" << int(PiecesRead::All) << 256 << 449 << QStringList{"a", "b"};
        QTest::newRow("one piece, all but the last")
            << "a" << int(PiecesRead::AllButLast) << 256 << 449 << QStringList{};
    }

    // "-" stands for a row whose name comes out empty.
    void rowPiecesReadTheirPiecesIntoTheirSlots()
    {
        QFETCH(QString, region);
        QFETCH(int, read);
        QFETCH(int, capacity);
        QFETCH(int, highIndex);
        QFETCH(QStringList, stored);
        const std::string text = region.toStdString();
        // There are eight cells while highIndex goes up to 449: only the number of pieces keeps
        // the writes inside, so a region in the data must not split into more than eight.
        std::vector<char *> lineSlots(8, nullptr);
        ResultSlots out(lineSlots.data(), highIndex, "E");
        ParseRowPieces(text,
                       {"|", static_cast<PiecesRead>(read), static_cast<std::size_t>(capacity)},
                       out, [](std::string_view row, ResultLine &line) {
                           // A name left unset stays empty, and such a line is not stored.
                           if (row != "-")
                               line.name = row;
                       });
        for (int i = 0; i < int(lineSlots.size()); ++i) {
            // Slots beyond the stored list are expected empty, so all eight cells are checked. A
            // null slot gives an empty QByteArray, equal to the one expected.
            const QByteArray expected = i < stored.size() && !stored[i].isEmpty()
                                            ? stored[i].toUtf8() + "^^^^^^E^^^^^^^^^^^^^^^^^^"
                                            : QByteArray();
            QCOMPARE(QByteArray(lineSlots[std::size_t(i)]), expected);
            std::free(lineSlots[std::size_t(i)]);
        }
    }

    void countedWalkAdvancesItsSlotForEveryRowRead()
    {
        // The reader refuses "drop" and the third row has no name, so slots 1 and 2 stay empty,
        // yet each row uses up its slot and "four" lands in slot 3. "five" would need slot 4.
        const std::string_view page = "<tr>one<tr>drop<tr><tr>four<tr>five";
        char *lineSlots[5] = {};
        ResultSlots out(lineSlots, 3, "E");
        int reads = 0;
        // The count of 9 is higher than the number of rows on the page, so the highest slot ends
        // the walk here. The text starts behind the first "<tr>", which makes each row the text up
        // to the next marker.
        WalkCountedRows(TextAfter(page, "<tr>"), 9, out,
                        [&](std::string_view &work, ResultLine &line) {
                            ++reads;
                            // The name has to be cut before SkipPast moves work on; work is a
                            // reference, and its new place is where the next call starts.
                            line.name = TextBefore(work, "<tr>");
                            SkipPast(work, "<tr>");
                            return line.name != "drop";
                        });
        QCOMPARE(reads, 4); // slots 0 to 3: rows past the highest slot are not read
        QCOMPARE(QByteArray(lineSlots[0]), QByteArray("one^^^^^^E^^^^^^^^^^^^^^^^^^"));
        QVERIFY(!lineSlots[1] && !lineSlots[2] && !lineSlots[4]);
        QCOMPARE(QByteArray(lineSlots[3]), QByteArray("four^^^^^^E^^^^^^^^^^^^^^^^^^"));
        for (char *slot : lineSlots)
            std::free(slot);
    }

    void detailsAddressIsCutTo255()
    {
        // Byte 0 holds the length and bytes 1 to 255 the text, so an address is capped at 255
        // characters: of the 300 given here, 45 are lost.
        unsigned char buffer[256] = {};
        WriteDetailsAddress(buffer, std::string(300, 'a'));
        QCOMPARE(int(buffer[0]), 255);
        QCOMPARE(buffer[255], static_cast<unsigned char>('a'));
        unsigned char small[256] = {};
        WriteDetailsAddress(small, "http://x/1.torrent");
        QCOMPARE(int(small[0]), 18);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(small + 1), small[0]),
                 QByteArray("http://x/1.torrent"));
    }

    // A page without the address gives an empty view that points nowhere.
    void noDetailsAddressWritesLengthZero()
    {
        unsigned char buffer[256];
        std::fill(std::begin(buffer), std::end(buffer), static_cast<unsigned char>('x'));
        WriteDetailsAddress(buffer, TextBetween("<p>no link</p>", "href=", ">"));
        QCOMPARE(int(buffer[0]), 0);
        QCOMPARE(buffer[1], static_cast<unsigned char>('x'));
        WriteDetailsAddress(buffer, std::string_view());
        QCOMPARE(int(buffer[0]), 0);
    }
};

QTEST_GUILESS_MAIN(TestToolkit)
#include "tst_toolkit.moc"
