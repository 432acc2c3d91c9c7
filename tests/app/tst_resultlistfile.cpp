// Saved result lists (".zbr"): the exact bytes of the format, round trips of result and status
// rows, the limits of 65535 rows and 65535 bytes on both sides, and files that are cut short,
// foreign or lie in their counts.
#include "resultlistfile.h"

#include "enginelist.h"
#include "programfolder.h"
#include "resulttab.h"
#include "searchfilters.h"
#include "searchsession.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace zembrax;
using State = LoadedResultList::State;

namespace {

// Gives the low byte first whatever the byte order of the machine: 2 becomes 02 00.
QByteArray u16(quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 2);
}

// The same for four bytes: picture 3 becomes 03 00 00 00.
QByteArray i32(qint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 4);
}

// A text is its length in two bytes followed by its characters, so "a" is 01 00 61. The cast keeps
// only the low 16 bits of the length, so callers must stay within 65535 bytes.
QByteArray text(const QByteArray &bytes)
{
    return u16(quint16(bytes.size())) + bytes;
}

// A row record as the format's rules lay it out.
QByteArray record(const QByteArray &name, const QList<QByteArray> &texts, qint32 picture)
{
    // The count covers the texts after the name and not the name itself. A record named "a"
    // without further texts has 2 + 4 + 3 = 9 bytes.
    QByteArray out = u16(quint16(texts.size())) + i32(picture) + text(name);
    for (const QByteArray &t : texts)
        out += text(t);
    return out;
}

// Gives each field a text of its own, such as "a-1" and "a-2", so that a swapped or lost field
// shows up in a comparison. The name is set last and replaces its numbered text.
ResultRecord result(const QString &name)
{
    ResultRecord row;
    for (int field = 0; field < ResultRecord::FieldCount; ++field)
        row.fields[field] = QStringLiteral("%1-%2").arg(name).arg(field);
    row[ResultRecord::Name] = name;
    return row;
}

// Starts at 1 because field 0 is the name, which record() takes separately. The count must stay
// below FieldCount, and the fields must be plain enough for Latin-1.
QList<QByteArray> texts(const ResultRecord &row, int count)
{
    QList<QByteArray> out;
    for (int field = 1; field <= count; ++field)
        out.append(row.fields[field].toLatin1());
    return out;
}

} // namespace

class TestResultListFile : public QObject
{
    Q_OBJECT

private slots:
    void rowsAreWrittenAsTheFormatSays()
    {
        const ResultRecord row = result(QStringLiteral("a"));
        const ResultRecord status = ResultRecord::statusRow(QStringLiteral("Trwa wyszukiwanie"));
        // After the three letters and the number of rows come the records. An ordinary row has
        // eleven texts and picture 0, a status row has ten empty texts and picture 3.
        const QByteArray expected = "LVF" + u16(2) + record("a", texts(row, 11), 0) +
                                    record("Trwa wyszukiwanie", QList<QByteArray>(10), 3);
        const EncodedResultList encoded = encodeResultList({row, status});
        QCOMPARE(encoded.bytes, expected);
        QVERIFY(!encoded.rowsLeftOut);
    }

    void rowsReadBackWithEveryFieldAndTheirKind()
    {
        ResultRecord polish = result(QStringLiteral("Żółw"));
        polish[ResultRecord::Source] = QStringLiteral("źródło ąę");
        const ResultRecord status = ResultRecord::statusRow(QStringLiteral("Nic nie znaleziono"));
        const LoadedResultList loaded = decodeResultList(encodeResultList({polish, status}).bytes);
        QCOMPARE(loaded.state, State::Loaded);
        QCOMPARE(loaded.rows.size(), 2);
        // Compares the whole array, so the fields that result() filled are checked along with the
        // two Polish ones.
        QCOMPARE(loaded.rows[0].fields, polish.fields);
        QVERIFY(!loaded.rows[0].isStatus);
        QCOMPARE(loaded.rows[1][ResultRecord::Name], QStringLiteral("Nic nie znaleziono"));
        // "Żółw" takes four bytes here; in UTF-8 it would take seven.
        QVERIFY(loaded.rows[1].isStatus);
        // Windows-1250 on disk: one byte a letter.
        QVERIFY(encodeResultList({polish}).bytes.contains("\xaf\xf3\xb3w"));
    }

    void aRowsKindComesFromItsRecord_data()
    {
        QTest::addColumn<int>("texts");
        QTest::addColumn<int>("picture");
        QTest::addColumn<bool>("status");
        // Exactly ten texts or picture 3 is enough, each by itself, to make a status row. Two
        // texts with picture 0 still make an ordinary row, so the rule is not "fewer than eleven".
        QTest::newRow("eleven texts, picture 0") << 11 << 0 << false;
        QTest::newRow("ten texts") << 10 << 0 << true;
        QTest::newRow("picture 3") << 11 << 3 << true;
        QTest::newRow("twelve texts") << 12 << 0 << false;
        QTest::newRow("two texts") << 2 << 0 << false;
    }

    void aRowsKindComesFromItsRecord()
    {
        QFETCH(int, texts);
        QFETCH(int, picture);
        QFETCH(bool, status);
        // The text for field n is the number n, so the loop at the end can tell from the value
        // alone whether it landed in the right place. With twelve texts the "12" has no field to
        // go to.
        QList<QByteArray> values;
        for (int i = 1; i <= texts; ++i)
            values.append(QByteArray::number(i));
        const LoadedResultList loaded =
            decodeResultList("LVF" + u16(1) + record("name", values, picture));
        QCOMPARE(loaded.state, State::Loaded);
        QCOMPARE(loaded.rows.size(), 1);
        const ResultRecord &row = loaded.rows.first();
        QCOMPARE(row.isStatus, status);
        // Texts beyond the eleven fields are dropped, missing ones stay empty.
        for (int field = 1; field < ResultRecord::FieldCount; ++field)
            QCOMPARE(row.fields[field], field <= texts ? QString::number(field) : QString());
    }

    void textsAreCutAt65535Bytes()
    {
        ResultRecord row = result(QStringLiteral("long"));
        // The length has 16 bits, so 65535 characters just fit and the 65536th "y" is lost.
        row[ResultRecord::DetailsURL] = QString(65535, u'x');
        row[ResultRecord::TorrentURL] = QString(65536, u'y');
        const LoadedResultList loaded = decodeResultList(encodeResultList({row}).bytes);
        QCOMPARE(loaded.state, State::Loaded);
        QCOMPARE(loaded.rows.first()[ResultRecord::DetailsURL].size(), 65535);
        QCOMPARE(loaded.rows.first()[ResultRecord::TorrentURL], QString(65535, u'y'));
        // If the stored length and the bytes written for a cut text disagreed, whatever follows it
        // would be read from the wrong position. An ordinary field coming back whole guards
        // against that.
        QCOMPARE(loaded.rows.first()[ResultRecord::SizeKey], row[ResultRecord::SizeKey]);
    }

    void aFileCountsAtMost65535Rows_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("65535") << 65535;
        QTest::newRow("65536") << 65536;
    }

    void aFileCountsAtMost65535Rows()
    {
        QFETCH(int, rows);
        // Short status rows keep the file small despite their number.
        const QList<ResultRecord> list(rows, ResultRecord::statusRow(QStringLiteral("r")));
        const EncodedResultList encoded = encodeResultList(list);
        // Of 65536 rows one is left out and the flag says so. The count in the file must then be
        // 65535; a count of 65536 would wrap to 0 in 16 bits.
        QCOMPARE(encoded.rowsLeftOut, rows > 65535);
        const LoadedResultList loaded = decodeResultList(encoded.bytes);
        // A list shortened while saving is still a sound file, so it loads as Loaded and not as
        // Damaged.
        QCOMPARE(loaded.state, State::Loaded);
        QCOMPARE(loaded.rows.size(), 65535);
    }

    void aFileCutShortKeepsItsWholeRows()
    {
        const QByteArray whole =
            encodeResultList({result(QStringLiteral("a")), result(QStringLiteral("b"))}).bytes;
        // The header takes 3 + 2 = 5 bytes. The record takes 9 bytes up to the end of its name,
        // nine texts of 5 bytes and two of 6, together 66, so the first row ends at byte 71 and
        // the whole file at 137.
        const qsizetype firstEnds = 5 + record("a", texts(result("a"), 11), 0).size();
        for (qsizetype size :
             {qsizetype(4), qsizetype(5), firstEnds - 1, firstEnds, whole.size() - 1}) {
            // The cuts fall inside the row count (4), after the header (5), one byte before the
            // end of the first row (70), right at its end (71) and one byte before the end of the
            // file (136).
            const LoadedResultList loaded = decodeResultList(whole.left(size));
            // Even the cut at 71, which falls between two rows, is damage, because the header
            // announces two rows and only one is there.
            QCOMPARE(loaded.state, State::Damaged);
            // The cuts at 71 and 136 leave one whole row, the shorter ones none. A row that is
            // only partly there is dropped.
            QCOMPARE(loaded.rows.size(), size >= firstEnds ? 1 : 0);
        }
        QCOMPARE(decodeResultList(whole).state, State::Loaded);
    }

    void countsThatLieAreNotBelieved()
    {
        // 65535 rows announced in a file of a few bytes, and a row of 65535 texts.
        QCOMPARE(decodeResultList("LVF" + u16(65535)).rows.size(), 0);
        // The single real row, with a name and eleven empty texts, is kept although 65534
        // announced rows are missing.
        const LoadedResultList many =
            decodeResultList("LVF" + u16(65535) + record("a", QList<QByteArray>(11), 0));
        QCOMPARE(many.state, State::Damaged);
        QCOMPARE(many.rows.size(), 1);
        // The record announces 65535 texts and ends after its name.
        QCOMPARE(decodeResultList("LVF" + u16(1) + u16(65535) + i32(0) + text("a")).state,
                 State::Damaged);
        // A text longer than what is left.
        QCOMPARE(decodeResultList("LVF" + u16(1) + u16(0) + i32(0) + u16(500) + "abc").state,
                 State::Damaged);
    }

    void loadingTellsWhatIsWrong()
    {
        QTemporaryDir dir;
        const QString foreign = dir.filePath(QStringLiteral("nazwa.zbr"));
        QFile file(foreign);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Two bytes are too short for the three letters at the start, which makes the file foreign
        // rather than damaged.
        file.write("LV");
        file.close();
        const QString missing = dir.filePath(QStringLiteral("brak.zbr"));
        QCOMPARE(LoadResultList(missing).state, State::Missing);
        // The message names the file without its folder, although the full path is passed in.
        QCOMPARE(resultListProblem(State::Missing, missing),
                 QStringLiteral("Plik \"brak.zbr\" nie istnieje!"));
        QCOMPARE(LoadResultList(foreign).state, State::NotAList);
        QCOMPARE(resultListProblem(State::NotAList, foreign),
                 QStringLiteral("\"nazwa.zbr\" nie jest prawidłowym plikiem wyników!"));
        // The message depends on the state passed in, so the foreign file merely lends its name
        // here.
        QCOMPARE(resultListProblem(State::Damaged, foreign),
                 QStringLiteral("Plik \"nazwa.zbr\" jest uszkodzony. Wczytano tylko część "
                                "wyników."));
        // A list that loaded well has no message.
        QCOMPARE(resultListProblem(State::Loaded, foreign), QString());

        const QString saved = dir.filePath(QStringLiteral("lista.zbr"));
        QVERIFY(SaveResultList({result(QStringLiteral("a"))}, saved));
        QCOMPARE(LoadResultList(saved).rows.first()[ResultRecord::Name], QStringLiteral("a"));
        // The folder does not exist, so the file cannot be created and saving returns false.
        QVERIFY(!SaveResultList({}, dir.filePath(QStringLiteral("no/such/folder.zbr"))));
    }

    // "Wczytaj listę z pliku": the tab of the file's path gets the file's rows in place of its
    // own; a file that is missing or no list leaves the tab's rows, and the user is told why.
    void aListLoadsIntoTheTabOfItsPath()
    {
        QTemporaryDir dir;
        const EngineList engines;
        const SearchFilters filters;
        QNetworkAccessManager network;
        SearchSession session(ProgramFolder(dir.path()), engines, filters, network);
        const QString path = dir.filePath(QStringLiteral("lista.zbr"));
        QVERIFY(SaveResultList({result(QStringLiteral("a")), result(QStringLiteral("b"))}, path));
        const auto rowsOf = [](const ResultTab *tab) {
            QStringList names;
            for (const ResultRecord &row : tab->model().records())
                names.append(row[ResultRecord::Name]);
            return names;
        };

        QCOMPARE(loadListIntoSession(session, path), QString());
        QCOMPARE(session.tabs().count(), 1);
        const ResultTab *tab = session.tabs().active();
        QCOMPARE(tab->caption(), path);
        QCOMPARE(rowsOf(tab), QStringList({"a", "b"}));
        QCOMPARE(loadListIntoSession(session, path), QString());
        QCOMPARE(session.tabs().count(), 1);
        QCOMPARE(rowsOf(tab), QStringList({"a", "b"}));

        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("GIF89a");
        file.close();
        QCOMPARE(loadListIntoSession(session, path),
                 QStringLiteral("\"lista.zbr\" nie jest prawidłowym plikiem wyników!"));
        QCOMPARE(rowsOf(tab), QStringList({"a", "b"}));

        const QString missing = dir.filePath(QStringLiteral("brak.zbr"));
        QCOMPARE(loadListIntoSession(session, missing),
                 QStringLiteral("Plik \"brak.zbr\" nie istnieje!"));
        QCOMPARE(session.tabs().count(), 2);
        QCOMPARE(session.tabs().active()->caption(), missing);
        QCOMPARE(rowsOf(session.tabs().active()), QStringList());
    }

    void theProposedNameLeavesOutWhatFileNamesMayNotHold()
    {
        // The nine characters that Windows forbids in file names are removed, with nothing put in
        // their place. The blank is allowed and stays.
        QCOMPARE(proposedListName(QStringLiteral("a/b\\c:d*e?f\"g<h>i|j k")),
                 QStringLiteral("abcdefghij k"));
    }
};

QTEST_GUILESS_MAIN(TestResultListFile)
#include "tst_resultlistfile.moc"
