// The torrent folder browser without its window: the rows of disk folders and of a torrent's own
// folders, walking between them, and the CSV export.
#include "bencodetext.h"
#include "folderlisting.h"
#include "torrenttestsupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace zembrax::torrent;
using zembrax::torrent::test::writeBytes;

using zembrax::testing::num;
using zembrax::testing::str;

namespace {

// One entry of the "files" list. Each path component is a string of its own, and the closing "ee"
// ends first the path list, then the dictionary.
QByteArray fileEntry(qint64 length, const QList<QByteArray> &path)
{
    QByteArray list;
    for (const QByteArray &part : path)
        list += str(part);
    return "d" + str("length") + num(length) + str("path") + "l" + list + "ee";
}

// The info dictionary of a torrent with a.txt, dir/b.txt and dir/sub/c.txt.
QByteArray nestedInfo()
{
    // The lengths add up to 60 bytes in 3 files, the figures the rows are compared with. They fit
    // in one piece of 16384, hence a single 20-byte hash in "pieces". The name carries a semicolon
    // and a Polish letter to exercise the CSV export and the text decoding.
    return "d" + str("files") + "l" + fileEntry(10, {"a.txt"}) + fileEntry(20, {"dir", "b.txt"}) +
           fileEntry(30, {"dir", "sub", "c.txt"}) + "e" + str("name") + str("Zestaw; próbny") +
           str("piece length") + num(16384) + str("pieces") + str(QByteArray(20, 'p')) + "e";
}

QByteArray torrentOf(const QByteArray &info)
{
    // The info bytes go in unchanged, so the SHA-1 of the same bytes is the torrent's info hash
    // and tests can work it out on their own.
    return "d" + str("announce") + str("http://tracker.test:6969/announce") + str("info") + info +
           "e";
}

QStringList captions(const QList<BrowserRow> &rows)
{
    QStringList out;
    for (const BrowserRow &row : rows)
        out.append(row.caption);
    return out;
}

} // namespace

class TestFolderListing : public QObject
{
    Q_OBJECT

private slots:
    void aFolderListsSubFoldersThenTorrents()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        writeBytes(dir.filePath(QStringLiteral("set.torrent")), torrentOf(nestedInfo()));
        writeBytes(dir.filePath(QStringLiteral("X.TORRENT")), torrentOf(nestedInfo()));
        // The data stops right after a key, so there is no info dictionary to load.
        writeBytes(dir.filePath(QStringLiteral("broken.torrent")), "d8:announce");
        writeBytes(dir.filePath(QStringLiteral("notes.txt")), "x");

        TorrentFolderBrowser browser;
        QCOMPARE(browser.listFolder(dir.path()), TorrentFolderBrowser::Outcome::Shown);
        QCOMPARE(browser.location(), dir.path() + u'/');
        const QList<BrowserRow> &rows = browser.rows();
        // The five rows are the way up, one sub-folder and three files matched by the torrent
        // mask; notes.txt is left out.
        QCOMPARE(rows.size(), 5);
        QCOMPARE(rows[0].caption, QStringLiteral(".."));
        QCOMPARE(rows[0].icon, BrowserIcon::Up);
        QCOMPARE(rows[1].caption, QStringLiteral("sub"));
        QCOMPARE(rows[1].icon, BrowserIcon::Folder);
        // The order of the file rows is not checked: each is recognised by its target or caption.
        for (const BrowserRow &row : rows.mid(2)) {
            if (row.target == dir.filePath(QStringLiteral("set.torrent"))) {
                const QByteArray hash =
                    QCryptographicHash::hash(nestedInfo(), QCryptographicHash::Sha1).toHex();
                // The row's own hash and target are copied into the expected row, so this compares
                // the other fields. The hash is checked separately below because its letter case
                // does not matter.
                QCOMPARE(row, (BrowserRow{BrowserIcon::File, QStringLiteral("Zestaw; próbny"),
                                          QStringLiteral("60"), QStringLiteral("3"), row.hash,
                                          QStringLiteral("16384"),
                                          QStringLiteral("http://tracker.test:6969/announce"),
                                          row.target}));
                QCOMPARE(row.hash.toLower(), QString::fromLatin1(hash));
            } else if (row.caption == QStringLiteral("X.TORRENT")) {
                // Listed by the mask, but only an exact ".torrent" makes a torrent row.
                QCOMPARE(
                    row,
                    (BrowserRow{
                        BrowserIcon::Folder, QStringLiteral("X.TORRENT"), {}, {}, {}, {}, {}, {}}));
            } else {
                // A file that does not load shows its name, nothing of another torrent.
                QCOMPARE(row, (BrowserRow{BrowserIcon::File,
                                          QStringLiteral("broken.torrent"),
                                          {},
                                          {},
                                          {},
                                          {},
                                          {},
                                          dir.filePath(QStringLiteral("broken.torrent"))}));
            }
        }
    }

    void theRootHasNoWayUpAndAMissingFolderChangesNothing()
    {
        TorrentFolderBrowser browser;
        QCOMPARE(browser.listFolder(QStringLiteral("/")), TorrentFolderBrowser::Outcome::Shown);
        QVERIFY(!captions(browser.rows()).contains(QStringLiteral("..")));
        QCOMPARE(browser.location(), QStringLiteral("/"));
        // A copy is needed to show that a failed listing keeps the old rows instead of clearing
        // them.
        const QList<BrowserRow> before = browser.rows();
        QCOMPARE(browser.listFolder(QStringLiteral("/no/such/folder")),
                 TorrentFolderBrowser::Outcome::NoSuchFolder);
        QCOMPARE(browser.rows(), before);
        QCOMPARE(browser.location(), QStringLiteral("/"));
    }

    void walkingThroughFoldersAndATorrent()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("inner")));
        const QString torrent = dir.filePath(QStringLiteral("inner/set.torrent"));
        writeBytes(torrent, torrentOf(nestedInfo()));
        TorrentFolderBrowser browser;
        browser.listFolder(dir.path());
        // Looks the caption up among the rows shown now, so each step depends on the listing left
        // by the step before.
        const auto activate = [&browser](const QString &caption) {
            return browser.activate(static_cast<int>(captions(browser.rows()).indexOf(caption)));
        };

        QCOMPARE(activate(QStringLiteral("inner")), TorrentFolderBrowser::Outcome::Shown);
        QCOMPARE(browser.location(), dir.filePath(QStringLiteral("inner/")));
        QCOMPARE(activate(QStringLiteral("Zestaw; próbny")), TorrentFolderBrowser::Outcome::Shown);
        QCOMPARE(browser.location(), torrent);
        // The top level lists folders at every depth in one go, nested ones by their backslash
        // path, and then only its own files; b.txt and c.txt appear once their folder is opened.
        QCOMPARE(captions(browser.rows()), QStringList({"..", "dir", "dir\\sub", "a.txt"}));
        // At the top level ".." has no target because it leaves the torrent; inside a folder it
        // carries the marker, as checked further down.
        QCOMPARE(browser.rows()[0].target, QString());
        QCOMPARE(browser.rows()[1].target, kInsideTorrent);
        QCOMPARE(browser.rows()[3].size, QStringLiteral("10"));

        QCOMPARE(activate(QStringLiteral("dir")), TorrentFolderBrowser::Outcome::Shown);
        QCOMPARE(browser.location(), torrent + QStringLiteral("\\dir\\"));
        QCOMPARE(captions(browser.rows()), QStringList({"..", "b.txt"}));
        QCOMPARE(browser.rows()[0].target, kInsideTorrent);
        // A file inside a torrent leads nowhere.
        QCOMPARE(activate(QStringLiteral("b.txt")), TorrentFolderBrowser::Outcome::Nothing);
        QCOMPARE(activate(QStringLiteral("..")), TorrentFolderBrowser::Outcome::Shown);
        QCOMPARE(browser.location(), torrent);
        QCOMPARE(activate(QStringLiteral("dir\\sub")), TorrentFolderBrowser::Outcome::Shown);
        QCOMPARE(captions(browser.rows()), QStringList({"..", "c.txt"}));
        // From "dir\sub" this leads straight to the torrent's top level and not to "dir": the
        // single step up that follows already reaches the disk folder.
        QCOMPARE(activate(QStringLiteral("..")), TorrentFolderBrowser::Outcome::Shown);

        // From a torrent's top level, up is the folder holding it, then its parent.
        QCOMPARE(activate(QStringLiteral("..")), TorrentFolderBrowser::Outcome::Shown);
        QCOMPARE(browser.location(), dir.filePath(QStringLiteral("inner/")));
        QCOMPARE(activate(QStringLiteral("..")), TorrentFolderBrowser::Outcome::Shown);
        QCOMPARE(browser.location(), dir.path() + u'/');

        // A folder gone before its double-click.
        QVERIFY(QDir(dir.filePath(QStringLiteral("inner"))).removeRecursively());
        // The row is still there to activate, because nothing has been listed since the folder was
        // removed.
        QCOMPARE(activate(QStringLiteral("inner")), TorrentFolderBrowser::Outcome::Nothing);
    }

    void aTorrentThatDoesNotLoadShowsNothingInside()
    {
        QTemporaryDir dir;
        writeBytes(dir.filePath(QStringLiteral("broken.torrent")), "not bencode");
        TorrentFolderBrowser browser;
        browser.showTorrentContents(u'"' + dir.filePath(QStringLiteral("broken.torrent")) + u'"');
        // Not even a ".." row is shown.
        QVERIFY(browser.rows().isEmpty());
    }

    void csvHoldsTheRowsWithATarget()
    {
        QTemporaryDir dir;
        const QString torrent = dir.filePath(QStringLiteral("zestaw.torrent"));
        writeBytes(torrent, torrentOf(nestedInfo()));
        TorrentFolderBrowser browser;
        browser.listFolder(dir.path());
        // Row 0 is "..", so the torrent is row 1. Its hash is taken from the row because the
        // export writes it in the same letter case.
        const QString hash = browser.rows()[1].hash;
        // The export uses one byte per character: \xF3 is the Polish o with an accent. The b after
        // it is written as \x62 because a plain b is a hex digit and would be read as part of the
        // escape. The ".." row does not appear.
        QCOMPARE(browser.csv(),
                 QByteArray("Nazwa pliku;Oryginalna nazwa;Rozmiar;Plik\xF3w;Hash;Block Size;"
                            "Tracker\r\nzestaw.torrent;Zestaw; pr\xF3\x62ny;60;3;") +
                     hash.toLatin1() + ";16384;http://tracker.test:6969/announce\r\n");

        // Inside a torrent, the folder rows carry the marker and name it as their file.
        browser.activate(1);
        // The rows for ".." and a.txt have no target and are left out; the two folders fill only
        // the first two columns.
        QCOMPARE(browser.csv(),
                 QByteArray("Nazwa pliku;Oryginalna nazwa;Rozmiar;Plik\xF3w;Hash;Block Size;"
                            "Tracker\r\ntorrent;dir;;;;;\r\ntorrent;dir\\sub;;;;;\r\n"));
    }

    void csvIsAddedOnlyToAPathWithoutAnyDot_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("no dot") << "/home/ala/lists/out"
                                << "/home/ala/lists/out.csv";
        QTest::newRow("dot in a folder") << "/home/ala/my.lists/out"
                                         << "/home/ala/my.lists/out";
        QTest::newRow("own extension") << "/home/ala/out.txt"
                                       << "/home/ala/out.txt";
    }

    void csvIsAddedOnlyToAPathWithoutAnyDot()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QCOMPARE(TorrentFolderBrowser::csvPath(chosen), written);
    }
};

QTEST_GUILESS_MAIN(TestFolderListing)
#include "tst_folderlisting.moc"
