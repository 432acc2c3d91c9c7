// The bencode reader and its string-keyed table.
#include "bdecode.h"

#include <QTemporaryDir>
#include <QTest>

#include <fstream>

using namespace zembrax::torrent;

namespace {

// A compact text form of a decoded value, to compare whole trees in one line:
// strings as "s:bytes", integers as "i:value", lists "[a,b]", tables "{key=value,...}" sorted.
std::string describe(const BValue *value)
{
    if (value == nullptr)
        return "null";
    switch (value->kind()) {
    case BKind::Scalar: {
        const auto &scalar = asScalar(*value);
        return scalar.IsInteger ? "i:" + std::to_string(scalar.Value) : "s:" + scalar.Text;
    }
    case BKind::List: {
        std::string out = "[";
        for (const BValuePtr &item : asList(*value).items) {
            if (out.size() > 1)
                out += ',';
            out += describe(item.get());
        }
        return out + "]";
    }
    case BKind::Dictionary: {
        std::vector<std::string> entries;
        asDictionary(*value).forEach([&](const std::string &key, const BValue &item) {
            entries.push_back(key + "=" + describe(&item));
        });
        std::sort(entries.begin(), entries.end());
        std::string out = "{";
        for (const std::string &entry : entries)
            out += (out.size() > 1 ? "," : "") + entry;
        return out + "}";
    }
    }
    return "?";
}

// Decodes one value from the start of the input; endPosition, when given, receives the stream
// position after it, so a test can tell how many bytes the decoder took.
std::string decodeText(const QByteArray &input, qint64 *endPosition = nullptr)
{
    // The size is passed along so that zero bytes inside the input reach the decoder.
    MemoryStream stream(std::string_view(input.constData(), static_cast<size_t>(input.size())));
    BValuePtr value = BDecodeValue(stream);
    if (endPosition != nullptr)
        *endPosition = stream.position();
    return describe(value.get());
}

} // namespace

class TestBDecode : public QObject
{
    Q_OBJECT

private slots:
    void decodingIsLenientAndDropsWhatCannotBeRead_data();
    void decodingIsLenientAndDropsWhatCannotBeRead();
    void fileStreamDecodesLikeMemory_data() { decodingIsLenientAndDropsWhatCannotBeRead_data(); }
    void fileStreamDecodesLikeMemory();
    void streamStandsAfterLastByteConsumed_data();
    void streamStandsAfterLastByteConsumed();
    void recordsWhereInfoLies();
    void infoOffsetsCountFromStartOfData();
    void branchesStartAfterTypeByte();
    void deepNestingYieldsNull();
    void hugeDeclaredLengthReadsOnlyWhatIsThere();
    void hexOfBytesIsLowerCaseAndStopsAtMaxCount_data();
    void hexOfBytesIsLowerCaseAndStopsAtMaxCount();
    void tableReportsMisuse();
    void tableReplacesAndIterates();
    void tableGrowsPastLinearSearch();
};

void TestBDecode::decodingIsLenientAndDropsWhatCannotBeRead_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("integer") << QByteArray("i42e") << "i:42";
    QTest::newRow("negative") << QByteArray("i-42e") << "i:-42";
    QTest::newRow("minus inside") << QByteArray("i4-2e") << "i:-42";
    QTest::newRow("two minus") << QByteArray("i--5e") << "i:-5";
    QTest::newRow("integer at end of data") << QByteArray("i12") << "i:12";
    QTest::newRow("empty integer") << QByteArray("ie") << "i:0";
    QTest::newRow("leading zeros") << QByteArray("i007e") << "i:7";
    QTest::newRow("negative zero") << QByteArray("i-0e") << "i:0";
    QTest::newRow("integer wraps in 64 bits")
        << QByteArray("i9223372036854775808e") << "i:-9223372036854775808";
    QTest::newRow("string") << QByteArray("4:spam") << "s:spam";
    QTest::newRow("separator unchecked") << QByteArray("4xspam") << "s:spam";
    QTest::newRow("empty string") << QByteArray("0:") << "s:";
    QTest::newRow("string cut at end of data") << QByteArray("10:abc") << "s:abc";
    QTest::newRow("negative length after wrap") << QByteArray("4294967295:ab") << "s:";
    QTest::newRow("later key wins") << QByteArray("d3:fooi1e3:fooi2ee") << "{foo=i:2}";
    QTest::newRow("empty key dropped") << QByteArray("d0:i1e1:ai2ee") << "{a=i:2}";
    QTest::newRow("null value dropped") << QByteArray("d1:ax1:bi2ee") << "{b=i:2}";
    QTest::newRow("list skips undecodable") << QByteArray("li1exi2ee") << "[i:1,i:2]";
    QTest::newRow("dictionary cut by non-key") << QByteArray("d1:ai1ex") << "null";
    QTest::newRow("key without value at end") << QByteArray("d3:foo") << "{}";
    QTest::newRow("lone d") << QByteArray("d") << "{}";
    QTest::newRow("lone l") << QByteArray("l") << "[]";
    QTest::newRow("unknown first byte") << QByteArray("x") << "null";
    QTest::newRow("empty input") << QByteArray() << "null";
    QTest::newRow("trailing garbage ignored") << QByteArray("i1etrash") << "i:1";
    QTest::newRow("broken dictionary dropped from list") << QByteArray("ld1:ai1e!i2ee") << "[i:2]";
    QTest::newRow("unsorted keys") << QByteArray("d1:bi2e1:ai1ee") << "{a=i:1,b=i:2}";
    QTest::newRow("zero bytes in strings")
        << QByteArray("3:a\0b", 5) << QString::fromLatin1(QByteArray("s:a\0b", 5));
}

void TestBDecode::decodingIsLenientAndDropsWhatCannotBeRead()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, expected);
    const std::string got = decodeText(input);
    QCOMPARE(QString::fromLatin1(got.data(), qsizetype(got.size())), expected);
}

void TestBDecode::fileStreamDecodesLikeMemory()
{
    QFETCH(QByteArray, input);
    QTemporaryDir dir;
    const std::string path = dir.filePath("value.bin").toStdString();
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before FileStream opens it.
    std::ofstream(path, std::ios::binary).write(input.constData(), input.size());
    FileStream file(path);
    QVERIFY(file.isOpen());
    const std::string fromFile = describe(BDecodeValue(file).get());
    qint64 memoryEnd = 0;
    // decodeText fills memoryEnd during this comparison, so the position check has to come after
    // it.
    QCOMPARE(fromFile, decodeText(input, &memoryEnd));
    QCOMPARE(file.position(), memoryEnd);
}

void TestBDecode::streamStandsAfterLastByteConsumed_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<qint64>("position");
    QTest::newRow("integer") << QByteArray("i42eXYZ") << qint64(4);
    QTest::newRow("unknown byte stays consumed") << QByteArray("xyz") << qint64(1);
    // The bytes add up as d (1), 1:a (3), i1e (3) and the bad x (1), giving 8; the "1:b" behind
    // them stays unread.
    QTest::newRow("dictionary stops after bad byte") << QByteArray("d1:ai1ex1:b") << qint64(8);
    QTest::newRow("string") << QByteArray("3:abcdef") << qint64(5);
}

void TestBDecode::streamStandsAfterLastByteConsumed()
{
    QFETCH(QByteArray, input);
    QFETCH(qint64, position);
    // No row expects -1, so a position that was not written would show up.
    qint64 end = -1;
    decodeText(input, &end);
    QCOMPARE(end, position);
}

// Besides the info key itself, the decoded table holds two integer entries telling where the raw
// bytes of its value begin and how many there are.
void TestBDecode::recordsWhereInfoLies()
{
    const QByteArray input("d4:infod4:name1:xee");
    MemoryStream stream(input.constData());
    BValuePtr value = BDecodeValue(stream);
    QVERIFY(value);
    const TObjectHash &table = asDictionary(*value);
    QVERIFY(table.Exists("info"));
    // "d4:info" fills offsets 0 to 6, so the value starts at 7. "d4:name1:xe" is 1 + 6 + 3 + 1 =
    // 11 bytes, its own d and e included.
    QCOMPARE(asScalar(table.Get("_info_start")).Value, 7);
    QCOMPARE(asScalar(table.Get("_info_length")).Value, 11);
    QVERIFY(asScalar(table.Get("_info_start")).IsInteger);
}

void TestBDecode::infoOffsetsCountFromStartOfData()
{
    // Decoding from the middle of a stream still gives offsets in the whole data.
    const QByteArray input("XXXd4:infoi5ee");
    MemoryStream stream(std::string_view(input.constData(), size_t(input.size())));
    stream.seek(3);
    BValuePtr value = BDecodeValue(stream);
    QVERIFY(value);
    // Three skipped bytes and the seven of "d4:info" give 10; counting from where decoding began
    // would give 7.
    QCOMPARE(asScalar(asDictionary(*value).Get("_info_start")).Value, 10);
    QCOMPARE(asScalar(asDictionary(*value).Get("_info_length")).Value, 3);
}

// These functions expect the byte that selected them to be gone from the stream already, so the
// inputs lack their leading i, l or d.
void TestBDecode::branchesStartAfterTypeByte()
{
    MemoryStream s1(":spam");
    // For a string that byte is the first digit of its length, so it is handed over as an
    // argument: '4' and ":spam" together read as "4:spam".
    QCOMPARE(BDecodeString(s1, '4')->Text, std::string("spam"));
    MemoryStream s2("-7e");
    QCOMPARE(BDecodeInteger(s2)->Value, -7);
    MemoryStream s3("i1e0:e");
    QCOMPARE(describe(BDecodeList(s3).get()), std::string("[i:1,s:]"));
    MemoryStream s4("1:ai1e!");
    QVERIFY(!BDecodeDictionary(s4));
}

void TestBDecode::deepNestingYieldsNull()
{
    // A lone "l" decodes to an empty list, so the null here comes from the depth and not from the
    // absent "e". The whole value is lost, not just the levels beyond the limit.
    QByteArray deep(kMaxDepth + 10, 'l');
    QCOMPARE(decodeText(deep), std::string("null"));
    QByteArray deepDictionaries;
    for (int i = 0; i < 100000; ++i)
        deepDictionaries += "d1:a";
    QCOMPARE(decodeText(deepDictionaries), std::string("null"));
    // Exactly kMaxDepth nested lists must still decode, which fixes the limit from the other side.
    QByteArray allowed = QByteArray(kMaxDepth, 'l') + QByteArray(kMaxDepth, 'e');
    QVERIFY(decodeText(allowed).starts_with("[[["));
}

void TestBDecode::hugeDeclaredLengthReadsOnlyWhatIsThere()
{
    // The length is the largest signed 32-bit value, so it does not wrap to a negative one; the
    // end of the data has to stop the read.
    const QByteArray input("2147483647:abc");
    QCOMPARE(decodeText(input), std::string("s:abc"));
}

void TestBDecode::hexOfBytesIsLowerCaseAndStopsAtMaxCount_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("maxCount");
    QTest::addColumn<QString>("hex");
    QTest::newRow("abc") << QByteArray("abc") << 999 << "616263";
    QTest::newRow("high bytes") << QByteArray("\x00\xff\xab", 3) << 999 << "00ffab";
    QTest::newRow("cut at max count") << QByteArray("abc") << 2 << "6162";
    QTest::newRow("empty") << QByteArray() << 999 << "";
}

void TestBDecode::hexOfBytesIsLowerCaseAndStopsAtMaxCount()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, maxCount);
    QFETCH(QString, hex);
    QCOMPARE(QString::fromStdString(HexOfBytes(bytes.toStdString(), size_t(maxCount))), hex);
}

// In each block QFAIL is reached only when the call returns without throwing. The exact wording of
// the messages is part of what is checked.
void TestBDecode::tableReportsMisuse()
{
    TObjectHash table;
    try {
        (void)table.Exists("");
        QFAIL("an empty key was accepted");
    } catch (const EHashInvalidKeyError &error) {
        QCOMPARE(std::string(error.what()), std::string("Key cannot be an empty string"));
    }
    try {
        (void)table.Get("nope");
        QFAIL("a missing key was found");
    } catch (const EHashFindError &error) {
        QCOMPARE(std::string(error.what()), std::string("Key \"nope\" not found"));
    }
    table.Put("a", std::make_unique<TIntString>());
    // Restart places the walk before the first entry, so there is no current key until Next
    // succeeds.
    table.Restart();
    try {
        (void)table.CurrentKey();
        QFAIL("CurrentKey before Next");
    } catch (const EHashIterateError &error) {
        QCOMPARE(std::string(error.what()),
                 std::string("Cannot find CurrentKey as Next has not yet been called after "
                             "Restart"));
    }
    QVERIFY(table.Next());
    // Adding an entry breaks off the walk in progress: both CurrentKey and Next must refuse
    // afterwards, each with its own message.
    table.Put("b", std::make_unique<TIntString>());
    try {
        (void)table.CurrentKey();
        QFAIL("CurrentKey after a Put");
    } catch (const EHashIterateError &error) {
        QCOMPARE(std::string(error.what()),
                 std::string("Cannot find CurrentKey as the hash has been modified since "
                             "Restart was called"));
    }
    try {
        (void)table.Next();
        QFAIL("Next after a Put");
    } catch (const EHashIterateError &error) {
        QCOMPARE(std::string(error.what()),
                 std::string("Cannot get Next as the hash has been modified since Restart was "
                             "called"));
    }
}

void TestBDecode::tableReplacesAndIterates()
{
    TObjectHash table;
    auto one = std::make_unique<TIntString>();
    one->Value = 1;
    table.Put("k", std::move(one));
    auto two = std::make_unique<TIntString>();
    two->Value = 2;
    table.Put("k", std::move(two));
    QCOMPARE(table.count(), 1);
    QCOMPARE(asScalar(table.Get("k")).Value, 2);
    table.Put("m", std::make_unique<TValueList>());
    std::vector<std::string> keys;
    table.Restart();
    while (table.Next())
        keys.push_back(table.CurrentKey());
    std::sort(keys.begin(), keys.end());
    QCOMPARE(keys, (std::vector<std::string>{"k", "m"}));
    table.Clear();
    QCOMPARE(table.count(), 0);
    QVERIFY(!table.Exists("k"));
}

void TestBDecode::tableGrowsPastLinearSearch()
{
    TObjectHash table;
    for (int i = 0; i < 1000; ++i) {
        auto value = std::make_unique<TIntString>();
        value->Value = i;
        table.Put("key" + std::to_string(i), std::move(value));
    }
    for (int i = 0; i < 1000; i += 37)
        QCOMPARE(asScalar(table.Get("key" + std::to_string(i))).Value, i);
    QVERIFY(!table.Exists("key1000"));
    QCOMPARE(table.count(), 1000);
}

QTEST_GUILESS_MAIN(TestBDecode)
#include "tst_bdecode.moc"
