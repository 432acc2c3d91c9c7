// The metainfo model: loading, saving, the info-hash and the date conversions.
#include "bdecode.h"
#include "messagedigest.h"
#include "torrentfile.h"
#include "torrenttestsupport.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sstream>

using namespace zembrax::torrent;
using namespace zembrax::torrent::test;

namespace {

namespace msg = metainfo_messages;

// One well-formed single-file info dictionary that most of the tests embed in a larger input. Its
// length prefixes must match the text: "5:x.txt" counts five bytes, and "20:" covers the letters A
// to T, which make one piece hash. The tests also rely on its ending in "STe", so a change here
// reaches well beyond one row.
const QByteArray kInfo = "d6:lengthi5e4:name5:x.txt12:piece lengthi16384e6:pieces20:"
                         "ABCDEFGHIJKLMNOPQRSTe";

// Hands the model the bytes with an explicit size, so that zero bytes inside hashes or pieces
// don't cut the input short. The result is Load's own and says less than it seems: an input can
// load with true and still leave entries in Errors, as the rows without an info key show.
bool load(const QByteArray &bytes, TTorrentFile &model)
{
    MemoryStream stream(std::string_view(bytes.constData(), size_t(bytes.size())));
    return model.Load(stream);
}

// Turns the strings into a QStringList so that QCOMPARE can report which element differs when a
// comparison fails.
QStringList toQt(const std::vector<std::string> &items)
{
    QStringList out;
    for (const std::string &item : items)
        out << QString::fromStdString(item);
    return out;
}

// Works out the expected digest from a byte range the test has picked itself, so the comparison
// checks which bytes the model hashed. TSHA1 needs this order: feed the bytes, call Complete, and
// only then ask for the digest.
QString sha1Hex(const QByteArray &bytes)
{
    TSHA1 sha;
    sha.TransformString(bytes.toStdString());
    sha.Complete();
    return QString::fromStdString(sha.DigestHex());
}

} // namespace

class TestTorrentFile : public QObject
{
    Q_OBJECT

private slots:
    void loadingKeepsWhatItCanAndRecordsEveryProblem_data();
    void loadingKeepsWhatItCanAndRecordsEveryProblem();
    void infoHashOnlyWithInfo_data();
    void infoHashOnlyWithInfo();
    void loadsMultiFileList();
    void infoHashCoversExactlyTheInfoBytes();
    void infoHashFollowsInfoBytes_data();
    void infoHashFollowsInfoBytes();
    void loadReadsFromAFileStream();
    void saveWritesSortedKeysAndAnnounceList();
    void saveSplitsPathsAtBackslash_data();
    void saveSplitsPathsAtBackslash();
    void savedThenLoadedKeepsEverything();
    void dateTimesConvertToUnixTimeTruncatingTowardZero_data();
    void dateTimesConvertToUnixTimeTruncatingTowardZero();
    void initStampsNow();
    void clearEmptiesEverything();
    void agreesWithPeersOnTheirTorrents_data();
    void agreesWithPeersOnTheirTorrents();
};

void TestTorrentFile::loadingKeepsWhatItCanAndRecordsEveryProblem_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<QString>("announce");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("backupTrackers");
    QTest::addColumn<int>("pieceCount");

    QTest::newRow("complete single file")
        << "d8:announce3:url4:info" + kInfo + "e" << true << QStringList() << "url"
        << "x.txt" << QStringList() << 1;
    QTest::newRow("name loses .torrent")
        << QByteArray("d8:announce1:a4:infod6:lengthi1e4:name13:album.torrent12:piece lengthi1e"
                      "6:pieces0:ee")
        << true << QStringList() << "a"
        << "album" << QStringList() << 0;
    QTest::newRow(".TORRENT stays")
        << QByteArray("d8:announce1:a4:infod6:lengthi1e4:name13:album.TORRENT12:piece lengthi1e"
                      "6:pieces0:ee")
        << true << QStringList() << "a"
        << "album.TORRENT" << QStringList() << 0;
    QTest::newRow("45 bytes of pieces make 2")
        << "d8:announce1:a4:infod6:lengthi1e4:name1:n12:piece lengthi1e6:pieces45:" +
               QByteArray(45, 'p') + "ee"
        << true << QStringList() << "a"
        << "n" << QStringList() << 2;
    QTest::newRow("announce-list without announce")
        << "d13:announce-listll1:Ael1:B1:Cee4:info" + kInfo + "e" << true
        << QStringList{msg::kMissingAnnounce} << ""
        << "x.txt" << QStringList{"A", "B", "C"} << 1;
    QTest::newRow("announce that is a list")
        << "d8:announcel1:ae4:info" + kInfo + "e" << false << QStringList{msg::kSomethingBad} << ""
        << "" << QStringList() << 0;
    QTest::newRow("announce that is an integer")
        << "d8:announcei5e4:info" + kInfo + "e" << true << QStringList() << ""
        << "x.txt" << QStringList() << 1;
    QTest::newRow("not bencoded") << QByteArray("<html>") << false << QStringList{msg::kNotBencoded}
                                  << ""
                                  << "" << QStringList() << 0;
    QTest::newRow("empty file") << QByteArray() << false << QStringList{msg::kNotBencoded} << ""
                                << "" << QStringList() << 0;
    QTest::newRow("top level is a list")
        << QByteArray("li1ee") << false << QStringList{msg::kSomethingBad} << ""
        << "" << QStringList() << 0;
    QTest::newRow("no info") << QByteArray("d8:announce1:ae") << true
                             << QStringList{msg::kMissingInfo} << "a"
                             << "" << QStringList() << 0;
    QTest::newRow("info that is a string") << QByteArray("d8:announce1:a4:info3:abce") << false
                                           << QStringList{msg::kSomethingBad} << "a"
                                           << "" << QStringList() << 0;
    QTest::newRow("empty info") << QByteArray("d8:announce1:a4:infodee") << true
                                << QStringList{msg::kMissingName, msg::kMissingPieceLength,
                                               msg::kMissingPieces, msg::kMissingLengthAndFiles}
                                << "a"
                                << "" << QStringList() << 0;
    QTest::newRow("files entry without length and path")
        << QByteArray("d8:announce1:a4:infod5:filesld4:pathl1:xeedee4:name1:n12:piece lengthi1e"
                      "6:pieces0:ee")
        << true
        << QStringList{"Corrupt File: files[0] is missing a \"length\" segment",
                       "Corrupt File: files[1] is missing a \"length\" segment",
                       "Corrupt File: files[1] is missing a \"path\" segment"}
        << "a"
        << "n" << QStringList() << 0;
    QTest::newRow("files entry that is not a dictionary")
        << QByteArray("d8:announce1:a4:infod5:filesli1ee4:name1:n12:piece lengthi1e"
                      "6:pieces0:ee")
        << false << QStringList{msg::kSomethingBad} << "a"
        << "n" << QStringList() << 0;
    QTest::newRow("announce-list tier that is a string")
        << "d8:announce1:a13:announce-listl1:Be4:info" + kInfo + "e" << false
        << QStringList{msg::kSomethingBad} << "a"
        << "" << QStringList() << 0;
    QTest::newRow("truncated in the pieces")
        << QByteArray("d8:announce1:a4:infod6:lengthi1e4:name1:n12:piece lengthi1e"
                      "6:pieces60:0123456789012345678901234")
        << true << QStringList() << "a"
        << "n" << QStringList() << 1;
}

void TestTorrentFile::loadingKeepsWhatItCanAndRecordsEveryProblem()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, loaded);
    QFETCH(QStringList, errors);
    QFETCH(QString, announce);
    QFETCH(QString, name);
    QFETCH(QStringList, backupTrackers);
    QFETCH(int, pieceCount);
    TTorrentFile model;
    QCOMPARE(load(input, model), loaded);
    QCOMPARE(toQt(model.Errors), errors);
    QCOMPARE(QString::fromStdString(model.Announce), announce);
    QCOMPARE(QString::fromStdString(model.Name), name);
    QCOMPARE(toQt(model.BackupTrackers), backupTrackers);
    QCOMPARE(int(model.Pieces.size()), pieceCount);
}

// Rows for when a hash may exist at all. In the second and third row the key is present but no
// value follows it. Load still returns true, leaves the hash empty and treats info as missing.
void TestTorrentFile::infoHashOnlyWithInfo_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("infoHashHex");

    QTest::newRow("no info key") << QByteArray("d8:announce1:ae") << QString();
    QTest::newRow("info followed by a byte that starts no value")
        << QByteArray("d8:announce1:a4:info!e") << QString();
    QTest::newRow("info key at the end of the file")
        << QByteArray("d8:announce1:a4:info") << QString();
    // The digest of "de", so a present but empty dictionary is still hashed.
    QTest::newRow("empty info") << QByteArray("d8:announce1:a4:infodee")
                                << QStringLiteral("600ccd1b71569232d01d110bc63e906beab04d8c");
}

// The hash and the missing-info error must exclude each other. The left side of the last
// comparison is false only when kMissingInfo is the first error, and the right side is false only
// when no hash is expected. Testing for an empty list first keeps front() from being called on
// one. For the empty dictionary the first error is the missing name, so both sides are true.
void TestTorrentFile::infoHashOnlyWithInfo()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, infoHashHex);
    TTorrentFile model;
    QVERIFY(load(input, model));
    QCOMPARE(QString::fromStdString(model.InfoHashHex), infoHashHex);
    QCOMPARE(model.InfoHash.empty(), infoHashHex.isEmpty());
    QCOMPARE(model.Errors.empty() || model.Errors.front() != msg::kMissingInfo,
             !infoHashHex.isEmpty());
}

void TestTorrentFile::loadsMultiFileList()
{
    // Three files of 10, 5 and 0 bytes cover a nested path, a bare file name and an empty path
    // list. The two piece hashes use different letters so that swapped or shifted pieces would
    // show.
    const QByteArray input = "d8:announce1:a7:comment2:hi13:creation datei86400e4:infod5:filesl"
                             "d6:lengthi10e4:pathl3:dir3:sub1:xee"
                             "d6:lengthi5e4:pathl1:yee"
                             "d6:lengthi0e4:pathleee"
                             "4:name4:fold12:piece lengthi16384e6:pieces40:" +
                             QByteArray(20, 'a') + QByteArray(20, 'b') + "ee";
    TTorrentFile model;
    QVERIFY(load(input, model));
    QVERIFY(model.Errors.empty());
    QVERIFY(model.IsMultiFile);
    QCOMPARE(model.FileCount, 3);
    // The total is summed from the entries: 10 + 5 + 0. Each offset is the sum of the lengths
    // before it, which gives 0, 10 and 15, so the empty last file starts right at the end of the
    // data.
    QCOMPARE(model.TotalLength, 15);
    QCOMPARE(model.PieceLength, 16384);
    QCOMPARE(model.Comment, std::string("hi"));
    QCOMPARE(DateTimeToUnixTime(model.CreationDate), 86400);
    // The last path component becomes Name and the others become Path, each followed by a
    // backslash. A file at the top therefore has an empty Path, and an empty path list gives an
    // empty Name without an error.
    QCOMPARE(model.Files[0].Name, std::string("x"));
    QCOMPARE(model.Files[0].Path, std::string("dir\\sub\\"));
    QCOMPARE(model.Files[0].Offset, 0);
    QCOMPARE(model.Files[1].Path, std::string());
    QCOMPARE(model.Files[1].Offset, 10);
    QCOMPARE(model.Files[2].Name, std::string());
    QCOMPARE(model.Files[2].Offset, 15);
    // The torrent says nothing about where files lie on this machine, so loading leaves FullPath
    // empty.
    QVERIFY(model.Files[0].FullPath.empty());
    // Hash holds the 20 raw bytes and HexHash-style text comes from HashHex: the letter b is 0x62,
    // so twenty of them give "62" twenty times.
    QCOMPARE(std::string(model.Pieces[1].Hash()), std::string(20, 'b'));
    QCOMPARE(model.Pieces[1].HashHex(), std::string("6262626262626262626262626262626262626262"));
    QCOMPARE(model.Pieces[0].HashHex(), std::string("6161616161616161616161616161616161616161"));
}

// The hash has to cover the info value from its opening "d" to its closing "e", without the
// "4:info" key before it or the "e" that closes the outer dictionary. InfoHash holds raw bytes and
// InfoHashHex the same digest as text.
void TestTorrentFile::infoHashCoversExactlyTheInfoBytes()
{
    TTorrentFile model;
    QVERIFY(load("d8:announce1:a4:info" + kInfo + "e", model));
    QCOMPARE(QString::fromStdString(model.InfoHashHex), sha1Hex(kInfo));
    QCOMPARE(HexOfBytes(model.InfoHash), model.InfoHashHex);

    TTorrentFile withoutInfo;
    QVERIFY(load("d8:announce1:ae", withoutInfo));
    QVERIFY(withoutInfo.InfoHashHex.empty());
}

// The first two rows change only what lies outside the info value, so the hash must stay. The last
// two alter the bytes inside it. The last one holds the same keys and values in another order,
// which would go unnoticed if the hash were taken from a re-encoded, sorted dictionary.
void TestTorrentFile::infoHashFollowsInfoBytes_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("sameHash");
    const QByteArray unsortedInfo = "d4:name5:x.txt6:lengthi5e12:piece lengthi16384e6:pieces20:"
                                    "ABCDEFGHIJKLMNOPQRSTe";
    QTest::newRow("top-level keys reordered") << "d4:info" + kInfo + "8:announce3:urle" << true;
    QTest::newRow("unknown top-level key added")
        << "d8:announce3:url4:info" + kInfo + "5:zzzzzi1ee" << true;
    // The replacement works on a copy, since kInfo is constant and shared. Both names have five
    // bytes, so the "5:" prefix still fits and only the content differs.
    QTest::newRow("byte inside info changed")
        << "d8:announce3:url4:info" + QByteArray(kInfo).replace("x.txt", "y.txt") + "e" << false;
    QTest::newRow("info keys in another order")
        << "d8:announce3:url4:info" + unsortedInfo + "e" << false;
}

void TestTorrentFile::infoHashFollowsInfoBytes()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, sameHash);
    TTorrentFile reference;
    QVERIFY(load("d8:announce3:url4:info" + kInfo + "e", reference));
    TTorrentFile model;
    QVERIFY(load(input, model));
    QCOMPARE(model.InfoHashHex == reference.InfoHashHex, sameHash);
    // Whatever the key order, the digest is that of the info value's bytes as they stand.
    const qsizetype start = input.indexOf("4:infod") + 6;
    // Cuts the info value out of the input by text search. "4:info" has six characters, so start
    // lands on the "d". The search for "STe" finds the end of the pieces, and adding 3 takes in
    // the closing "e". This needs pieces that end in "ST", as both dictionaries here have.
    const qsizetype length = input.indexOf("STe", start) + 3 - start;
    QCOMPARE(QString::fromStdString(model.InfoHashHex), sha1Hex(input.mid(start, length)));
}

// Goes through a real file, with extra bytes after the torrent, since finding the info bytes means
// moving about in the stream. Load must accept the trailing bytes and leave them unread for the
// caller.
void TestTorrentFile::loadReadsFromAFileStream()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.torrent");
    const QByteArray bytes = "d8:announce3:url4:info" + kInfo + "e";
    writeBytes(path, bytes + "trailing");
    FileStream file(path.toStdString());
    TTorrentFile model;
    QVERIFY(model.Load(file));
    QCOMPARE(QString::fromStdString(model.InfoHashHex), sha1Hex(kInfo));
    // The stream stands after the decoded value, not where the info-hash read ended.
    QCOMPARE(file.position(), bytes.size());
}

void TestTorrentFile::saveWritesSortedKeysAndAnnounceList()
{
    TTorrentFile model;
    model.Announce = "A";
    model.BackupTrackers = {"A", "B"};
    model.Comment = "x\r\n";
    model.CreationDate = UnixTimeToDateTime(1000);
    model.Name = "n";
    model.TotalLength = 3;
    model.PieceLength = 16384;
    const std::vector<TTorrentPiece> pieces{TTorrentPiece(std::string(20, 'h'))};
    const std::string expected = "d8:announce1:A13:announce-listll1:Ael1:Bee7:comment3:x\r\n"
                                 "13:creation datei1000e4:infod6:lengthi3e4:name1:n"
                                 "12:piece lengthi16384e6:pieces20:hhhhhhhhhhhhhhhhhhhhee";
    QCOMPARE(model.encoded(pieces), expected);
    std::ostringstream out;
    model.Save(out, pieces);
    QCOMPARE(out.str(), expected);

    TTorrentFile bare;
    bare.Announce = "A";
    bare.Name = "n";
    QCOMPARE(bare.encoded({}),
             std::string("d8:announce1:A4:infod6:lengthi0e4:name1:n12:piece lengthi0e"
                         "6:pieces0:ee"));
}

// Path can come with a trailing backslash, as loading produces it, or without one. Both must give
// the same list. An empty path adds no component, but two backslashes in a row do keep an empty
// one, written as "0:".
void TestTorrentFile::saveSplitsPathsAtBackslash_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("pathList");
    QTest::newRow("trailing backslash") << "dir\\sub\\"
                                        << "l3:dir3:sub1:xe";
    QTest::newRow("joined by creation") << "dir\\sub"
                                        << "l3:dir3:sub1:xe";
    QTest::newRow("top") << ""
                         << "l1:xe";
    QTest::newRow("empty component") << "a\\\\b"
                                     << "l1:a0:1:b1:xe";
}

void TestTorrentFile::saveSplitsPathsAtBackslash()
{
    QFETCH(QString, path);
    QFETCH(QString, pathList);
    TTorrentFile model;
    model.IsMultiFile = true;
    model.Name = "n";
    model.Files.push_back({"x", path.toStdString(), {}, 7, 0});
    const std::string encoded = model.encoded({});
    const std::string expected = "5:filesld6:lengthi7e4:path" + pathList.toStdString() + "ee";
    QVERIFY2(encoded.find(expected) != std::string::npos, encoded.c_str());
}

void TestTorrentFile::savedThenLoadedKeepsEverything()
{
    TTorrentFile model;
    model.Init("http://t/announce", "folder", "line\r\n", {}, 0, true);
    model.BackupTrackers = {"http://u/announce", "http://t/announce"};
    model.PieceLength = 32768;
    model.Files = {{"a", "", "/x/a", 40000, 0}, {"b", "d\\e", "/x/d/e/b", 1, 0}};
    std::vector<TTorrentPiece> pieces;
    for (int i = 0; i < 2; ++i) {
        pieces.emplace_back(std::string(20, char('0' + i)));
    }
    const std::string bytes = model.encoded(pieces);
    TTorrentFile loaded;
    MemoryStream stream(bytes);
    QVERIFY(loaded.Load(stream));
    QVERIFY(loaded.Errors.empty());
    QCOMPARE(loaded.Announce, model.Announce);
    QCOMPARE(toQt(loaded.BackupTrackers), (QStringList{"http://t/announce", "http://u/announce"}));
    QCOMPARE(loaded.Comment, model.Comment);
    QCOMPARE(DateTimeToUnixTime(loaded.CreationDate), DateTimeToUnixTime(model.CreationDate));
    QCOMPARE(loaded.Name, model.Name);
    QCOMPARE(loaded.TotalLength, 40001);
    QCOMPARE(loaded.Files[1].Path, std::string("d\\e\\"));
    QCOMPARE(loaded.Files[1].Offset, 40000);
    QCOMPARE(loaded.Pieces.size(), pieces.size());
    QVERIFY(loaded.Pieces == pieces);
    // Saving what was loaded writes the same bytes again.
    loaded.BackupTrackers = model.BackupTrackers;
    QCOMPARE(loaded.encoded(pieces), bytes);
}

void TestTorrentFile::dateTimesConvertToUnixTimeTruncatingTowardZero_data()
{
    QTest::addColumn<double>("dateTime");
    QTest::addColumn<qint64>("unixTime");
    QTest::newRow("1970-01-02") << 25570.0 << qint64(86400);
    QTest::newRow("epoch") << 25569.0 << qint64(0);
    QTest::newRow("half a second truncates") << 25569.0 + 0.5 / 86400 << qint64(0);
    QTest::newRow("before the epoch truncates toward zero") << 25569.0 - 1.5 / 86400 << qint64(-1);
    QTest::newRow("2004-05-06 07:08:09") << 38113.297326388889 << qint64(1083827289);
}

void TestTorrentFile::dateTimesConvertToUnixTimeTruncatingTowardZero()
{
    QFETCH(double, dateTime);
    QFETCH(qint64, unixTime);
    QCOMPARE(DateTimeToUnixTime(dateTime), unixTime);
    // Every whole second survives the trip through days.
    for (std::int32_t s : {1, 59, 1083827289, 2147483647, -2147483647 - 1, 1700000001})
        QCOMPARE(DateTimeToUnixTime(UnixTimeToDateTime(s)), std::int64_t(s));
}

// Init stamps the local wall-clock time, not UTC. The expected value is therefore the current time
// plus the zone's offset: two hours east of UTC it is 7200 seconds ahead. Two seconds of slack
// allow for the clock moving on between the two readings.
void TestTorrentFile::initStampsNow()
{
    TTorrentFile model;
    model.Init("a", "n", "c", "", 12, false);
    const std::int64_t stamped = DateTimeToUnixTime(model.CreationDate);
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::int64_t localAsUtc = std::int64_t(now) + local.tm_gmtoff;
    QVERIFY2(std::abs(stamped - localAsUtc) <= 2, qPrintable(QString::number(stamped)));
    QCOMPARE(model.TotalLength, 12);
    QVERIFY(!model.IsMultiFile);
}

// Loads real content first so that Clear has something to remove. That input loads without errors,
// so one is added by hand; otherwise the check on Errors would prove nothing.
void TestTorrentFile::clearEmptiesEverything()
{
    TTorrentFile model;
    QVERIFY(load("d8:announce3:url7:comment1:c4:info" + kInfo + "e", model));
    model.Errors.push_back("x");
    model.Clear();
    QVERIFY(model.Announce.empty() && model.Name.empty() && model.Comment.empty());
    QVERIFY(model.Files.empty() && model.Pieces.empty() && model.Errors.empty());
    QVERIFY(!model.Tree && model.InfoHashHex.empty() && model.InfoHash.empty());
    QCOMPARE(model.FileCount, 0);
    QCOMPARE(model.TotalLength, 0);
    QCOMPARE(model.PieceLength, 0);
}

// Each program makes both kinds of torrent, since a folder and a single file are stored under
// different keys in the info dictionary.
void TestTorrentFile::agreesWithPeersOnTheirTorrents_data()
{
    QTest::addColumn<QString>("maker");
    QTest::addColumn<bool>("folder");
    QTest::newRow("mktorrent folder") << "mktorrent" << true;
    QTest::newRow("mktorrent file") << "mktorrent" << false;
    QTest::newRow("transmission-create folder") << "transmission-create" << true;
    QTest::newRow("transmission-create file") << "transmission-create" << false;
}

// Compares the model with what other programs make of the same torrent. One of them creates it,
// libtorrent and transmission-show read it, and the hash must agree with both readers.
void TestTorrentFile::agreesWithPeersOnTheirTorrents()
{
    QFETCH(QString, maker);
    QFETCH(bool, folder);
    QTemporaryDir dir;
    const QString data = dir.filePath("data");
    // The sizes make pieces run across file borders: 300000 bytes are not a multiple of the
    // 32768-byte piece. Each file has its own pattern seed, so that their contents differ.
    writeBytes(data + "/a.bin", patternBytes(300000, 1));
    writeBytes(data + "/sub/b.bin", patternBytes(5000, 2));
    writeBytes(data + "/sub/c.bin", patternBytes(70000, 3));
    const QString source = folder ? data : data + "/a.bin";
    const QString torrent = dir.filePath("peer.torrent");
    const QString tracker = "http://127.0.0.1:1/announce";
    // The two programs state the piece size differently: mktorrent takes the power of two, 15, and
    // transmission-create takes KiB, 32. Both come to 32768 bytes.
    ProcessResult made =
        maker == "mktorrent"
            ? runProgram("mktorrent",
                         {"-a", tracker, "-l", "15", "-c", "comment", "-o", torrent, source})
            : runProgram("transmission-create",
                         {"-t", tracker, "-s", "32", "-c", "comment", "-o", torrent, source});
    QVERIFY2(made.exitCode == 0, made.err.constData());

    TTorrentFile model;
    QVERIFY(loadTorrent(torrent, model));
    QVERIFY(model.Errors.empty());
    QString why;
    const QJsonObject peer = libtorrentInfo(torrent, &why);
    QVERIFY2(!peer.isEmpty(), qPrintable(why));
    QCOMPARE(QString::fromStdString(model.InfoHashHex), peer["infoHash"].toString());
    QCOMPARE(model.PieceLength, peer["pieceLength"].toInt());
    // JSON numbers are doubles, so sizes are read as such and then converted. Whole numbers of
    // this size come through exactly.
    QCOMPARE(model.TotalLength, qint64(peer["totalSize"].toDouble()));
    QCOMPARE(QString::fromStdString(model.Name), peer["name"].toString());
    QCOMPARE(QString::fromStdString(model.Announce), tracker);
    QCOMPARE(QString::fromStdString(model.Comment), QStringLiteral("comment"));
    const QJsonArray pieces = peer["pieces"].toArray();
    QCOMPARE(qsizetype(model.Pieces.size()), pieces.size());
    for (qsizetype i = 0; i < pieces.size(); ++i)
        QCOMPARE(QString::fromStdString(model.Pieces[size_t(i)].HashHex()), pieces[i].toString());
    const QJsonArray files = peer["files"].toArray();
    QCOMPARE(qsizetype(model.Files.size()), files.size());
    for (qsizetype i = 0; i < files.size(); ++i) {
        const TTorrentSubFile &file = model.Files[size_t(i)];
        // The model joins paths with backslashes and the peer uses slashes. For a folder the
        // peer's paths also begin with the torrent's name, which the model keeps apart in Name, so
        // it is put in front before comparing.
        QString path = QString::fromStdString(file.Path + file.Name).replace('\\', '/');
        if (folder)
            path = QString::fromStdString(model.Name) + '/' + path;
        QCOMPARE(path, files[i].toObject()["path"].toString());
        QCOMPARE(file.Length, qint64(files[i].toObject()["size"].toDouble()));
    }

    const ProcessResult shown = runProgram("transmission-show", {torrent});
    QVERIFY2(shown.exitCode == 0, shown.err.constData());
    // The hash is picked out of text meant for people, so the pattern demands the label and
    // exactly 40 hex digits behind it.
    const QRegularExpressionMatch hash =
        QRegularExpression("Hash: ([0-9a-f]{40})").match(QString::fromUtf8(shown.out));
    QVERIFY(hash.hasMatch());
    QCOMPARE(QString::fromStdString(model.InfoHashHex), hash.captured(1));
}

// The guiless main sets up a QCoreApplication only, so the tests need no display. The moc include
// below is required because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestTorrentFile)
#include "tst_torrentfile.moc"
