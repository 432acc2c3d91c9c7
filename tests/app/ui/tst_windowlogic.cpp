// What the main window decides, without windows: the phrase from the box, the tab strip's
// geometry, status texts, row colours, sorting, the row hint, the context menu, the command
// line, close behaviour and the status list's model.
#include "columntemplate.h"
#include "commandline.h"
#include "contextmenustate.h"
#include "enginelist.h"
#include "enginestatusmodel.h"
#include "historyfile.h"
#include "historymarkicon.h"
#include "hoverhinttext.h"
#include "languagetexts.h"
#include "linkhistoryindex.h"
#include "programfolder.h"
#include "requesttable.h"
#include "resultsorting.h"
#include "resulttab.h"
#include "resultviewmodel.h"
#include "rowcolours.h"
#include "searchfilters.h"
#include "searchphrase.h"
#include "statustexts.h"
#include "tabstriplayout.h"
#include "windowbehaviour.h"

#include <QBrush>
#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>

using namespace zembrax;

namespace {

// Builds a row from just the fields a test cares about; fields not listed keep the value a default
// ResultRecord gives them. A field listed twice ends up with its later value.
ResultRecord record(std::initializer_list<std::pair<ResultRecord::Field, QString>> fields)
{
    ResultRecord out;
    for (const auto &[field, value] : fields)
        out[field] = value;
    return out;
}

// Turns an order of row numbers into the names found there, so a failed comparison prints readable
// names. Each number indexes records, so order {2, 0} over a, b, c gives c, a.
QStringList names(const QList<ResultRecord> &records, const QList<int> &order)
{
    QStringList out;
    for (const int row : order)
        out.append(records[row][ResultRecord::Name]);
    return out;
}

} // namespace

// QTest passes table columns through QVariant, so the enum needs a metatype before addColumn and
// QFETCH can carry it. The macro specialises a Qt template and therefore stands outside the
// unnamed namespace.
Q_DECLARE_METATYPE(SortField)

class TestWindowLogic : public QObject
{
    Q_OBJECT

private slots:
    // Just one space is cut, and just at the end. Two trailing spaces therefore leave one behind,
    // which lets a user search for a phrase that really ends in a space.
    void phraseLosesOneTrailingSpace_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("phrase");
        QTest::newRow("plain") << "ubuntu"
                               << "ubuntu";
        QTest::newRow("one trailing space") << "ubuntu "
                                            << "ubuntu";
        QTest::newRow("two trailing spaces") << "ubuntu  "
                                             << "ubuntu ";
        QTest::newRow("leading space stays") << " ubuntu"
                                             << " ubuntu";
        QTest::newRow("inner spaces stay") << "ubuntu iso "
                                           << "ubuntu iso";
        // The single space is itself the trailing one, so the phrase becomes empty.
        QTest::newRow("only a space") << " "
                                      << "";
    }

    void phraseLosesOneTrailingSpace()
    {
        QFETCH(QString, box);
        QFETCH(QString, phrase);
        QCOMPARE(phraseFromBox(box), phrase);
    }

    // The expected points follow from a first button at (5, 6), a step of 132 pixels across and 22
    // pixels down. The height is 28 for one row plus 22 for each further row, so two rows give 50
    // and three give 72.
    void tabStripWrapsButtonsIntoRows_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<QPoint>>("positions");
        QTest::addColumn<int>("height");
        QTest::newRow("eight in 600")
            << 8 << 600 << QList<QPoint>{{5, 6},  {137, 6},  {269, 6},  {401, 6},
                                         {5, 28}, {137, 28}, {269, 28}, {401, 28}}
            << 50;
        QTest::newRow("one") << 1 << 600 << QList<QPoint>{{5, 6}} << 28;
        // A strip without tabs keeps the height of one row, so the height for zero tabs equals
        // that for one.
        QTest::newRow("none") << 0 << 600 << QList<QPoint>{} << 28;
        // Four buttons need 5 + 4 * 132 = 533 pixels, so this width just holds them and the fifth
        // button opens a second row at y = 28.
        QTest::newRow("exactly four fit")
            << 5 << 533 << QList<QPoint>{{5, 6}, {137, 6}, {269, 6}, {401, 6}, {5, 28}} << 50;
        // At 532 the fourth button no longer fits whole and moves to the next row. Together with
        // the row above this pins the comparison as "fits when equal".
        QTest::newRow("one pixel short")
            << 4 << 532 << QList<QPoint>{{5, 6}, {137, 6}, {269, 6}, {5, 28}} << 50;
        // The first button ends its step at 137, the second would need 269, so a width of 200
        // stacks the tabs one below another.
        QTest::newRow("one per row") << 3 << 200 << QList<QPoint>{{5, 6}, {5, 28}, {5, 50}} << 72;
    }

    void tabStripWrapsButtonsIntoRows()
    {
        QFETCH(int, tabs);
        QFETCH(int, width);
        QFETCH(QList<QPoint>, positions);
        QFETCH(int, height);
        const TabStripLayout layout = layOutTabStrip(tabs, width);
        QCOMPARE(layout.buttons, positions);
        QCOMPARE(layout.height, height);
    }

    void statusTextsOfTheActiveTab()
    {
        ResultTab tab(QStringLiteral("linux"), false);
        RequestTable requests;
        QCOMPARE(searchStateText(&tab, requests), QStringLiteral("Gotowy"));
        QCOMPARE(searchStateText(nullptr, requests), QStringLiteral("Gotowy"));
        requests.add({1, QStringLiteral("a.so"), tab.listName(), tab.tabName(),
                      QStringLiteral("sciagacz1"), QStringLiteral("linux")});
        requests.add({2, QStringLiteral("b.so"), QStringLiteral("OTHER"), QStringLiteral("OTHER1"),
                      QStringLiteral("sciagacz2"), QStringLiteral("other")});
        QCOMPARE(searchStateText(&tab, requests), QStringLiteral("Wyszukiwanie ..."));
        QCOMPARE(requestProgressText(&tab, requests, 5), QStringLiteral("Zakończone :  4 / 5"));
        QCOMPARE(requestProgressText(&tab, requests, 0), QStringLiteral("Zakończone :  0 / 0"));

        QTemporaryDir dir;
        const LinkHistoryIndex history{ProgramFolder(dir.path())};
        const ResultColours colours;
        const ResultViewModel list(tab, colours, history);
        tab.showStatus(ResultTab::Status::Working);
        QCOMPARE(resultCountText(&list), QStringLiteral("Liczba wyników :  0"));
        tab.appendResults(
            {record({{ResultRecord::Name, "a"}}), record({{ResultRecord::Name, "b"}})});
        QCOMPARE(resultCountText(&list), QStringLiteral("Liczba wyników :  2"));
        QCOMPARE(resultCountText(nullptr), QStringLiteral("Liczba wyników :  0"));
        QVERIFY(systemLanguageText().startsWith(QStringLiteral("Język Twojego systemu  : ")));
        QVERIFY(!SystemLanguageName().isEmpty());
    }

    void rowsOfTheLinkHistoryAreMarkedAndCanLeaveTheListOnly()
    {
        QTemporaryDir dir;
        LinkHistoryIndex history{ProgramFolder(dir.path())};
        QVERIFY(history.add(QStringLiteral("http://a.test/2")));
        ResultTab tab(QStringLiteral("linux"), true);
        QList<ResultRecord> rows;
        for (int i = 0; i < 6; ++i) {
            rows.append(
                record({{ResultRecord::Name, QStringLiteral("row %1").arg(i)},
                        {ResultRecord::TorrentURL, QStringLiteral("http://a.test/%1").arg(i)}}));
        }
        // A status row carrying a history address is never marked, nor hidden.
        rows[5].isStatus = true;
        rows[5][ResultRecord::TorrentURL] = QStringLiteral("http://a.test/2");
        tab.appendResults(rows);
        const ResultColours colours;
        ResultViewModel list(tab, colours, history);
        const auto shown = [&list] {
            QStringList names;
            for (int row = 0; row < list.rowCount(); ++row)
                names.append(list.index(row, 0).data().toString());
            return names;
        };
        const auto marked = [&list](int row) {
            return !list.index(row, 0).data(Qt::DecorationRole).value<QIcon>().isNull();
        };
        QVERIFY(marked(2));
        QVERIFY(!marked(1) && !marked(5));
        // Only the name cell carries the mark.
        QVERIFY(list.index(2, 1).data(Qt::DecorationRole).isNull());
        QCOMPARE(list.lastUse(2), historyDate(QDate::currentDate()));
        QCOMPARE(list.lastUse(5), std::nullopt);

        list.setHistoryRowsHidden(true);
        QCOMPARE(shown(), QStringList({"row 0", "row 1", "row 3", "row 4", "row 5"}));
        QCOMPARE(tab.model().rowCount(), 6);
        QCOMPARE(resultCountText(&list), QStringLiteral("Liczba wyników :  4"));
        // Rows of the list map to the tab's rows; backgrounds alternate by place in the list.
        QCOMPARE(list.tabRow(list.index(2, 0)), 3);
        QCOMPARE(list.index(2, 0).data(Qt::BackgroundRole).value<QBrush>().color(),
                 QColor(255, 255, 255));
        QCOMPARE(list.index(3, 0).data(Qt::BackgroundRole).value<QBrush>().color(),
                 QColor(215, 215, 215));

        // An address entering the history takes its row out at once, and no other row changes.
        QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
        QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
        QVERIFY(history.add(QStringLiteral("http://a.test/4")));
        QCOMPARE(shown(), QStringList({"row 0", "row 1", "row 3", "row 5"}));
        QCOMPARE(resultCountText(&list), QStringLiteral("Liczba wyników :  3"));
        QVERIFY(history.add(QStringLiteral("http://elsewhere.test/")));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(changed.count(), 0);

        list.setHistoryRowsHidden(false);
        QCOMPARE(list.rowCount(), 6);
        QVERIFY(marked(4));
        QCOMPARE(resultCountText(&list), QStringLiteral("Liczba wyników :  5"));
    }

    void theHistoryMarkIsDrawnForEachPixelRatio()
    {
        const QIcon icon = historyMarkIcon();
        const QSize size(kHistoryMarkSize, kHistoryMarkSize);
        QCOMPARE(icon.actualSize(QSize(16, 16)), size);
        for (const int ratio : {1, 2}) {
            const QPixmap shown = icon.pixmap(size, ratio);
            QCOMPARE(shown.devicePixelRatio(), qreal(ratio));
            QCOMPARE(shown.size(), size * ratio);
            // Its own pixels, not the small picture scaled up.
            QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     drawHistoryMark(ratio));
        }
        QVERIFY(drawHistoryMark(2) != drawHistoryMark(1).scaled(size * 2));
    }

    // Each row gives the shown texts and the numeric keys separately, because the colour depends
    // on both. Green means seeds, blue means peers without seeds, red means neither, and black
    // means that one of the two counts was not given.
    void rowTextColourTellsTheSeeding_data()
    {
        QTest::addColumn<QString>("seeds");
        QTest::addColumn<QString>("peers");
        QTest::addColumn<QString>("seedsKey");
        QTest::addColumn<QString>("peersKey");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("seeded") << "12"
                                << "3"
                                << "12"
                                << "3" << QColor(0, 128, 0);
        QTest::newRow("peers only") << "0"
                                    << "4"
                                    << "0"
                                    << "4" << QColor(0, 0, 255);
        QTest::newRow("neither") << "0"
                                 << "0"
                                 << "0"
                                 << "0" << QColor(255, 0, 0);
        // The key is "0" here just as in "peers only", so the keys alone would give blue. The
        // shown "-" is what tells an unknown count from a real zero.
        QTest::newRow("no seeds given") << "-"
                                        << "4"
                                        << "0"
                                        << "4" << QColor(Qt::black);
        // Five seeds would normally give green, but a missing peer count is enough to fall back to
        // black.
        QTest::newRow("no peers given") << "5"
                                        << "-"
                                        << "5"
                                        << "0" << QColor(Qt::black);
    }

    void rowTextColourTellsTheSeeding()
    {
        QFETCH(QString, seeds);
        QFETCH(QString, peers);
        QFETCH(QString, seedsKey);
        QFETCH(QString, peersKey);
        QFETCH(QColor, colour);
        const ResultColours stored;
        const RowColours colours(stored);
        QCOMPARE(colours.text(record({{ResultRecord::Seeders, seeds},
                                      {ResultRecord::Leechers, peers},
                                      {ResultRecord::SeedersKey, seedsKey},
                                      {ResultRecord::LeechersKey, peersKey}})),
                 colour);
    }

    // Covers the alternating backgrounds and the conversion between QColor and the stored
    // integers, which keep red in the lowest byte and blue in the third.
    void coloursShowTheConfigurationsWindowsColourValues()
    {
        ResultColours stored;
        // RowColours keeps looking at stored rather than taking a copy, as the change to
        // stored.start further down shows. The ResultColours object therefore has to outlive it.
        const RowColours colours(stored);
        QCOMPARE(colours.background(0), QColor(255, 255, 255));
        QCOMPARE(colours.background(1), QColor(215, 215, 215));
        QCOMPARE(colours.background(4), QColor(255, 255, 255));
        // Grey 215 is 0xD7, so the value is 215 * 65536 + 215 * 256 + 215 = 14145495. Equal
        // channels can't reveal a wrong byte order; the last check of this test does that.
        QCOMPARE(toWindowsColour(colours.background(1)), 14145495);
        // The value 255 fills the lowest byte alone, so row 0 must turn red, and it must do so
        // without building a new RowColours.
        stored.start = 255;
        QCOMPARE(colours.background(0), QColor(255, 0, 0));
        // Three different bytes show the order: 0x99 is lowest and becomes red, 0x66 green, 0x33
        // blue.
        QCOMPARE(fromWindowsColour(0x00336699), QColor(0x99, 0x66, 0x33));
    }

    // Every expected order refers to the same five records built in the test function, which start
    // as bob, Żaba, ala, Ąbc, Cyd.
    void sortingOrdersTextsByCollationAndKeysAsIntegers_data()
    {
        QTest::addColumn<SortField>("field");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QStringList>("order");
        // Rows: name, source, size key, seeds key (see the test).
        QTest::newRow("names ascending, case and accents by the language")
            << SortField::Name << false << QStringList({"ala", "Ąbc", "bob", "Cyd", "Żaba"});
        // The exact reverse of the ascending order, since no two names are equal.
        QTest::newRow("names descending")
            << SortField::Name << true << QStringList({"Żaba", "Cyd", "bob", "Ąbc", "ala"});
        // The keys are 9, 10, 100, 700 and 1048616. Compared as text, "1048616" would come before
        // "700" and "9" would come last.
        QTest::newRow("size keys as integers")
            << SortField::SizeKey << false << QStringList({"bob", "Cyd", "ala", "Żaba", "Ąbc"});
        // Żaba and ala both have 5 seeds and Żaba comes first in the records. Sorting upwards and
        // then reversing the list would swap them, so descending has to be a stable sort of its
        // own.
        QTest::newRow("seed keys descending, equal rows keep their order")
            << SortField::SeedersKey << true << QStringList({"Cyd", "Żaba", "ala", "bob", "Ąbc"});
        // The sources are a, B, C, d and e. By character code the capitals B and C would come
        // before a.
        QTest::newRow("sources ignore letter case")
            << SortField::Source << false << QStringList({"Ąbc", "ala", "Cyd", "bob", "Żaba"});
    }

    void sortingOrdersTextsByCollationAndKeysAsIntegers()
    {
        QFETCH(SortField, field);
        QFETCH(bool, descending);
        QFETCH(QStringList, order);
        const QList<ResultRecord> records = {
            record({{ResultRecord::Name, "bob"},
                    {ResultRecord::Source, "d"},
                    {ResultRecord::SizeKey, "9"},
                    {ResultRecord::SeedersKey, "3"}}),
            record({{ResultRecord::Name, "Żaba"},
                    {ResultRecord::Source, "e"},
                    {ResultRecord::SizeKey, "700"},
                    {ResultRecord::SeedersKey, "5"}}),
            record({{ResultRecord::Name, "ala"},
                    {ResultRecord::Source, "B"},
                    {ResultRecord::SizeKey, "100"},
                    {ResultRecord::SeedersKey, "5"}}),
            record({{ResultRecord::Name, "Ąbc"},
                    {ResultRecord::Source, "a"},
                    {ResultRecord::SizeKey, "1048616"},
                    {ResultRecord::SeedersKey, "0"}}),
            record({{ResultRecord::Name, "Cyd"},
                    {ResultRecord::Source, "C"},
                    {ResultRecord::SizeKey, "10"},
                    {ResultRecord::SeedersKey, "12"}}),
        };
        // The locale is fixed to Polish so that the result doesn't depend on the machine. In
        // Polish, Ą is a letter of its own after A, which puts "ala" before "Ąbc" although l
        // follows b.
        QCollator polish(QLocale(QLocale::Polish, QLocale::Poland));
        polish.setCaseSensitivity(Qt::CaseInsensitive);
        QCOMPARE(names(records, sortedOrder(records, field, descending, polish)), order);
    }

    // By character code "C" is 67 and "a" is 97, so a plain comparison would put C first. The
    // expected a, b, C requires sorting to fold letter case even when the collator has no language
    // rules.
    void sortingWithoutALocaleFoldsLetterCase()
    {
        const QList<ResultRecord> records = {record({{ResultRecord::Name, "b"}}),
                                             record({{ResultRecord::Name, "C"}}),
                                             record({{ResultRecord::Name, "a"}})};
        QCollator c(QLocale::c());
        QCOMPARE(names(records, sortedOrder(records, SortField::Name, false, c)),
                 QStringList({"a", "b", "C"}));
    }

    // There is one direction for the whole list, not one for each column. A click sets the field
    // and flips that direction, even when the click is on a different column.
    void sortStateSharesOneFlippingDirection()
    {
        SortState state;
        QCOMPARE(state.field, SortField::Name);
        // Starting as descending makes the first click on any header sort upwards, since the click
        // flips the flag before it is used.
        QVERIFY(state.descending);
        state.columnClicked(1);
        QCOMPARE(state.field, SortField::SizeKey);
        QVERIFY(!state.descending);
        state.columnClicked(1);
        QVERIFY(state.descending);
        // The previous click left the direction descending, so moving to another column flips it
        // to ascending instead of keeping it.
        state.columnClicked(5);
        QCOMPARE(state.field, SortField::SeedersKey);
        QVERIFY(!state.descending);
        // Position in this array is the column number. It must agree with the order in which the
        // list shows its columns, or a header click would sort by a neighbouring field.
        const SortField fields[] = {
            SortField::Name,  SortField::SizeKey,    SortField::Source,     SortField::Category,
            SortField::Added, SortField::SeedersKey, SortField::LeechersKey};
        for (int column = 0; column < 7; ++column)
            QCOMPARE(sortFieldOfColumn(column), fields[column]);
    }

    // A selection is held by persistent indexes, so reordering has to move those along with their
    // records. Otherwise the highlight would stay at its position and mark a different result.
    void reorderingTheModelKeepsTheSelectedRow()
    {
        ResultListModel model;
        model.appendRecords({record({{ResultRecord::Name, "a"}}),
                             record({{ResultRecord::Name, "b"}}),
                             record({{ResultRecord::Name, "c"}})});
        // Points at record "a" in column 3; the column is checked too, since a reorder must change
        // just the row.
        const QPersistentModelIndex selected = model.index(0, 3);
        QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
        // Entry i of the list names the old row that goes to position i. {2, 0, 1} therefore gives
        // c, a, b, and "a" moves from row 0 to row 1.
        model.reorder({2, 0, 1});
        QCOMPARE(layout.size(), 1);
        QCOMPARE(model.record(0)[ResultRecord::Name], QStringLiteral("c"));
        QCOMPARE(model.record(1)[ResultRecord::Name], QStringLiteral("a"));
        QCOMPARE(selected.row(), 1);
        QCOMPARE(selected.column(), 3);
        // Not a permutation: nothing changes.
        model.reorder({0, 0, 1});
        // The first bad order names row 0 twice and would lose c; this one is too short. Both are
        // refused whole, so layoutChanged is not emitted again and the earlier order stands.
        model.reorder({0, 1});
        QCOMPARE(layout.size(), 1);
        QCOMPARE(model.record(0)[ResultRecord::Name], QStringLiteral("c"));
    }

    // The table checks the first line of the hint, where the tab's caption is searched for in the
    // name and each match is wrapped in red bold markup.
    void hintShowsSevenLabelledLinesWithThePhraseMarked_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("firstLine");
        // The match ignores case but the marked text keeps the name's own letters, so "Linux" and
        // "linux" both survive a search for "LINUX".
        QTest::newRow("every occurrence, any letter case")
            << "Linux and linux"
            << "LINUX"
            << "<b>Nazwa</b> : <font color=\"red\"><b>Linux</b></font> and <font "
               "color=\"red\"><b>linux</b></font>";
        QTest::newRow("no occurrence") << "Ubuntu"
                                       << "linux"
                                       << "<b>Nazwa</b> : Ubuntu";
        // The search has to see the plain name and escape the pieces afterwards. Searching the
        // escaped text for "&" would also hit the one inside "&lt;" and break the entity apart.
        QTest::newRow("markup in a name is shown as text")
            << "a <b> & c"
            << "&"
            << "<b>Nazwa</b> : a &lt;b&gt; <font color=\"red\"><b>&amp;</b></font> c";
        // An empty phrase can be found at every position of a text, so it has to be treated as no
        // match at all.
        QTest::newRow("empty caption") << "Ubuntu"
                                       << ""
                                       << "<b>Nazwa</b> : Ubuntu";
        // Case folding here covers Linux against LINUX but not Ź against ź, so just the second
        // word is marked.
        QTest::newRow("accented letters compare exactly")
            << "Źródło źródło"
            << "źródło"
            << "<b>Nazwa</b> : Źródło <font color=\"red\"><b>źródło</b></font>";
    }

    void hintShowsSevenLabelledLinesWithThePhraseMarked()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, firstLine);
        const ResultRecord row = record({{ResultRecord::Name, name},
                                         {ResultRecord::Size, "700 MB"},
                                         {ResultRecord::Source, "Alpha"},
                                         {ResultRecord::Category, "Filmy"},
                                         {ResultRecord::Added, "2008"},
                                         {ResultRecord::Seeders, "5"},
                                         {ResultRecord::Leechers, "-"}});
        // The break tag separates lines and can't come from a name, because names are escaped.
        // Splitting on it therefore gives one entry per field.
        const QStringList lines = hoverHintHtml(row, caption).split(QStringLiteral("<br>"));
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines[0], firstLine);
        QCOMPARE(lines.mid(1),
                 QStringList({"<b>Rozmiar</b> : 700 MB", "<b>Źródło</b> : Alpha",
                              "<b>Kategoria</b> : Filmy", "<b>Data dodania</b> : 2008",
                              "<b>Liczba seedów</b> : 5", "<b>Liczba peerów</b> : -"}));
    }

    void contextMenuFollowsTheSelectedRow()
    {
        // One row selected.
        const auto single = [](const ResultTab *tab, int row) {
            return contextMenuState(tab, {row});
        };
        ResultTab tab(QStringLiteral("linux"), false);
        QCOMPARE(contextMenuState(&tab, {}), ContextMenuState{});
        tab.showStatus(ResultTab::Status::Working);
        QCOMPARE(single(&tab, 0), ContextMenuState{});
        // A status row is known by its kind; a result that happens to read like one is a result.
        tab.appendResults(
            {record({{ResultRecord::Name, "a"}, {ResultRecord::DetailsURL, "http://x/"}}),
             record({{ResultRecord::Name, "b"}}), ResultRecord::statusRow(text(Text::str_stop)),
             record({{ResultRecord::Name, text(Text::str_working)}})});
        QCOMPARE(single(&tab, 0), (ContextMenuState{true, true, true, true, true, true, true}));
        QCOMPARE(single(&tab, 1), (ContextMenuState{true, false, true, true, true, false, false}));
        QCOMPARE(single(&tab, 2), ContextMenuState{});
        QCOMPARE(single(&tab, 3), (ContextMenuState{true, false, true, true, true, false, false}));
        QCOMPARE(single(&tab, 4), ContextMenuState{});
        QCOMPARE(single(nullptr, 0), ContextMenuState{});
    }

    void contextMenuOverSeveralRowsPassesOverStatusRows()
    {
        ResultTab tab(QStringLiteral("linux"), true);
        tab.appendResults(
            {record({{ResultRecord::Name, "a"}, {ResultRecord::DetailsURL, "http://x/"}}),
             record({{ResultRecord::Name, "b"}}), ResultRecord::statusRow(text(Text::str_stop)),
             record({{ResultRecord::Name, "c"}, {ResultRecord::TorrentURL, "http://x/c"}})});
        // Two result rows: the contents need exactly one; the other actions take every row, the
        // details pages those rows that have one.
        QCOMPARE(contextMenuState(&tab, {0, 1}),
                 (ContextMenuState{true, true, true, false, true, true, true}));
        QCOMPARE(contextMenuState(&tab, {1, 0}),
                 (ContextMenuState{true, true, true, false, true, true, true}));
        QCOMPARE(contextMenuState(&tab, {1, 3}),
                 (ContextMenuState{true, false, true, false, true, false, true}));
        QCOMPARE(contentRow(tab, {0, 1}), -1);
        // One result row and a status row: the status row does not count.
        QCOMPARE(contextMenuState(&tab, {0, 2}),
                 (ContextMenuState{true, true, true, true, true, true, true}));
        QCOMPARE(contextMenuState(&tab, {2, 1}),
                 (ContextMenuState{true, false, true, true, true, false, false}));
        QCOMPARE(contentRow(tab, {0, 2}), 0);
        QCOMPARE(contentRow(tab, {2, 3}), 3);
        QCOMPARE(contextMenuState(&tab, {2}), ContextMenuState{});
        QCOMPARE(contentRow(tab, {2}), -1);
        QCOMPARE(contextMenuState(&tab, {}), ContextMenuState{});
        QCOMPARE(contextMenuState(&tab, {0, 1, 2, 3}),
                 (ContextMenuState{true, true, true, false, true, true, true}));
        QCOMPARE(tab.resultRows({3, 2, 0, 7, -1}), QList<int>({3, 0}));
    }

    // An empty expected address means that the double click opens nothing. Status rows are told by
    // their flag, not by their text, so the same name appears once with the flag and once without.
    void doubleClickOpensOnlyARowsDetails_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("details");
        QTest::addColumn<bool>("status");
        QTest::addColumn<QString>("opened");
        QTest::newRow("result") << "Ubuntu"
                                << "http://a.test/d/1" << false << "http://a.test/d/1";
        QTest::newRow("no address") << "Ubuntu"
                                    << "" << false << "";
        // A usable address isn't enough: a row without a name opens nothing.
        QTest::newRow("no name") << ""
                                 << "http://a.test/d/1" << false << "";
        QTest::newRow("nothing found row")
            << text(Text::str_stop) << "http://a.test/d/1" << true << "";
        QTest::newRow("result named like a status")
            << text(Text::str_stop) << "http://a.test/d/1" << false << "http://a.test/d/1";
        QTest::newRow("https") << "Ubuntu"
                               << "https://a.test/d/1" << false << "https://a.test/d/1";
        // A page's address must not open local files or start other handlers.
        QTest::newRow("local file") << "Ubuntu"
                                    << "file:///etc/passwd" << false << "";
        QTest::newRow("script") << "Ubuntu"
                                << "javascript:alert(1)" << false << "";
        // The scheme is accepted but the authority between the slashes is empty, so there is no
        // site to open.
        QTest::newRow("no host") << "Ubuntu"
                                 << "http:///d/1" << false << "";
    }

    void doubleClickOpensOnlyARowsDetails()
    {
        QFETCH(QString, name);
        QFETCH(QString, details);
        QFETCH(bool, status);
        QFETCH(QString, opened);
        ResultRecord row =
            record({{ResultRecord::Name, name}, {ResultRecord::DetailsURL, details}});
        // Set directly so that the name and the kind of row can vary independently of each other.
        row.isStatus = status;
        QCOMPARE(doubleClickAddress(row), QUrl(opened));
    }

    // The first argument is the program's own name. An empty expected folder stands for "not
    // given", which is what value_or makes of a missing value.
    void commandLineNamesTheProgramFolder_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("folder");
        QTest::newRow("none") << QStringList{"zembrax"} << "";
        QTest::newRow("dir") << QStringList{"zembrax", "--dir", "/tmp/z"} << "/tmp/z";
        QTest::newRow("dir=") << QStringList{"zembrax", "--dir=/tmp/y"} << "/tmp/y";
        // The option is the last argument, so there is no value to read after it and the result is
        // the same as without the option.
        QTest::newRow("dir without folder") << QStringList{"zembrax", "--dir"} << "";
        QTest::newRow("last wins") << QStringList{"zembrax", "--dir", "/a", "--dir", "/b"} << "/b";
    }

    void commandLineNamesTheProgramFolder()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, folder);
        QCOMPARE(programFolderArgument(arguments).value_or(QString()), folder);
    }

    void commandLineNamesATorrentFile_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::newRow("none") << QStringList{"zembrax", "--dir", "/tmp/z"} << "";
        QTest::newRow("file") << QStringList{"zembrax", "a.torrent"} << "a.torrent";
        // The folder after --dir is that option's value and has to be skipped, or "/tmp/z" would
        // be taken for the torrent file.
        QTest::newRow("after dir")
            << QStringList{"zembrax", "--dir", "/tmp/z", "b.torrent"} << "b.torrent";
        QTest::newRow("before dir=")
            << QStringList{"zembrax", "c.torrent", "--dir=/tmp/z"} << "c.torrent";
        // Arguments that begin with a dash are options, known or not, and are passed over in the
        // search for a file.
        QTest::newRow("other options") << QStringList{"zembrax", "-reverse", "--x"} << "";
        // Here the first candidate wins, unlike --dir, where the last one does. The names also
        // show that no .torrent ending is required.
        QTest::newRow("first of two") << QStringList{"zembrax", "d", "e"} << "d";
    }

    void commandLineNamesATorrentFile()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        QCOMPARE(torrentFileArgument(arguments).value_or(QString()), file);
    }

    void closingHidesToTheTrayOnlyWhereThereIsOne()
    {
        QCOMPARE(closeAction(true, true), CloseAction::HideToTray);
        QCOMPARE(closeAction(true, false), CloseAction::EndProgram);
        QCOMPARE(closeAction(false, true), CloseAction::EndProgram);
        QCOMPARE(closeAction(false, false), CloseAction::EndProgram);
    }

    // Masking keeps the horizontal part alone, so vertical alignment flags in the same value don't
    // disturb the comparison.
    void columnsAlignNameLeftSizeRightAndTheRestCentred()
    {
        QCOMPARE(ColumnTemplate::alignment(0) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        QCOMPARE(ColumnTemplate::alignment(1) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(ColumnTemplate::alignment(5) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }

    void statusListShowsEachEnginesStateForTheActiveTab()
    {
        EngineList engines;
        engines.entries() = {EngineEntry{"A", {}, {}, "a.so", {}, {}, true},
                             EngineEntry{"B", {}, {}, "b.so", {}, {}, true},
                             EngineEntry{"C", {}, {}, "c.so", {}, {}, false}};
        ResultTab tab(QStringLiteral("linux"), false);
        ResultTab other(QStringLiteral("other"), false);
        RequestTable requests;
        requests.add({1, "a.so", tab.listName(), tab.tabName(), "sciagacz1", "linux"});
        requests.add({2, "b.so", other.listName(), other.tabName(), "sciagacz2", "other"});
        tab.recordEngineFailure(QStringLiteral("b.so"), QStringLiteral("<b>Bad</b> Gateway"));

        EngineStatusModel model;
        model.refresh(engines, requests, &tab);
        QCOMPARE(model.rowCount(), 3);
        auto cell = [&model](int row, int column, int role = Qt::DisplayRole) {
            return model.index(row, column).data(role);
        };
        QCOMPARE(cell(0, 1).toString(), QStringLiteral("Wyszukiwanie ..."));
        QCOMPARE(cell(1, 1).toString(), QStringLiteral("Zakończone"));
        QCOMPARE(cell(1, 2).toString(), QStringLiteral("0"));
        // The server's reason phrase shows as it came, never as markup.
        QCOMPARE(
            QTextDocumentFragment::fromHtml(cell(1, 0, Qt::ToolTipRole).toString()).toPlainText(),
            QStringLiteral("<b>Bad</b> Gateway"));
        QCOMPARE(cell(2, 1).toString(), QStringLiteral("Nie używana"));
        QCOMPARE(cell(2, 1, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        QCOMPARE(cell(0, 2).toString(), QString());

        // Only changed cells are reported; the rows stay (selections with them).
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.refresh(engines, requests, &tab);
        QCOMPARE(changed.size(), 0);
        requests.take(1);
        tab.recordEngineAnswer(QStringLiteral("a.so"), 17);
        model.refresh(engines, requests, &tab);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(cell(0, 1).toString(), QStringLiteral("Zakończone"));
        QCOMPARE(cell(0, 2).toString(), QStringLiteral("17"));
        QCOMPARE(reset.size(), 0);

        // Another tab: its own state.
        model.refresh(engines, requests, &other);
        QCOMPARE(cell(1, 1).toString(), QStringLiteral("Wyszukiwanie ..."));
        QCOMPARE(cell(0, 2).toString(), QString());
        QCOMPARE(cell(1, 0, Qt::ToolTipRole), QVariant());

        // Another language: the same states in its words, with their colours.
        QTemporaryDir dir;
        QFile language(dir.filePath(QStringLiteral("test.lng")));
        QVERIFY(language.open(QIODevice::WriteOnly));
        language.write("[a]\nengines_notused=Not used\n");
        language.close();
        LanguageTexts::instance().applyLanguage(dir.path(), QStringLiteral("test"));
        const QString notUsed = cell(2, 1).toString();
        const QColor notUsedColour = cell(2, 1, Qt::ForegroundRole).value<QColor>();
        LanguageTexts::instance().applyLanguage(dir.path(), LanguageTexts::kBuiltinLanguage);
        QCOMPARE(notUsed, QStringLiteral("Not used"));
        QCOMPARE(notUsedColour, QColor(Qt::red));
    }
};

// The class has Q_OBJECT inside a .cpp file, so its generated moc code has to be included after
// the class definition.
QTEST_MAIN(TestWindowLogic)
#include "tst_windowlogic.moc"
