// The online services as the user meets them in the main window, against the real stand-in: the
// hint panel while typing, the phrases a search sends, the notice window with its pictures (a
// flood of them from a loopback site that counts the requests, and no other file read), and the
// RSS menu with what its items do.
#include "feedfetcher.h"
#include "hintpanel.h"
#include "hintservice.h"
#include "noticefetcher.h"
#include "noticewindow.h"
#include "searchbox.h"
#include "serverprocesses.h"
#include "settingsdialog.h"
#include "torrentdetailswindow.h"
#include "rssmenu.h"
#include "rsspage.h"
#include "windowfixture.h"

#include <QApplication>
#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zembrax;
using namespace zembrax::testing;

namespace {

// The maker's server answers this late, so that what the user does meanwhile can be tested.
constexpr int kServerDelayMs = 300;
// A notice of this test's own on the server, already shown in every program folder unless a
// test wants the notice window.
const QByteArray kQuietNotice = "<p>Nic nowego</p>\r\n";

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList listed(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

NoticeWindow *shownNotice()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *notice = qobject_cast<NoticeWindow *>(widget); notice && notice->isVisible())
            return notice;
    }
    return nullptr;
}

// What a tooltip shows, as plain text.
QString plainText(const QString &toolTip)
{
    return QTextDocumentFragment::fromHtml(toolTip).toPlainText();
}

QStringList captions(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts.append(action->text());
    return texts;
}

// A feed of entries "e1" to "eN".
QByteArray feedOfEntries(int entries)
{
    QByteArray feed = "<rss><channel><title>Many</title>";
    for (int n = 1; n <= entries; ++n) {
        const QByteArray number = QByteArray::number(n);
        feed += "<item><title>e" + number + "</title><link>http://www.zembrax.test/" + number +
                "</link></item>";
    }
    return feed + "</channel></rss>";
}

QStringList entryCaptions(int entries)
{
    QStringList texts;
    for (int n = 1; n <= entries; ++n)
        texts.append(QStringLiteral("e%1").arg(n));
    return texts;
}

// A named pipe that counts how often it is opened for reading. A writer stands ready and closes
// at once, so that an open returns and a read ends: the test cannot hang on a reader.
class PipeWatch
{
public:
    explicit PipeWatch(const QString &path) : m_path(QFile::encodeName(path))
    {
        if (mkfifo(m_path.constData(), 0600) != 0)
            return;
        m_writer = std::thread([this] {
            for (;;) {
                const int pipe = open(m_path.constData(), O_WRONLY); // waits for a reader
                if (pipe >= 0)
                    close(pipe);
                if (m_stopping)
                    return;
                if (pipe >= 0)
                    ++m_opened;
            }
        });
    }
    ~PipeWatch()
    {
        if (!m_writer.joinable())
            return;
        m_stopping = true;
        const int reader = open(m_path.constData(), O_RDONLY | O_NONBLOCK); // lets the writer go
        m_writer.join();
        if (reader >= 0)
            close(reader);
    }
    PipeWatch(const PipeWatch &) = delete;
    PipeWatch &operator=(const PipeWatch &) = delete;

    [[nodiscard]] bool isMade() const { return m_writer.joinable(); }
    [[nodiscard]] int timesOpened() const { return m_opened; }

private:
    QByteArray m_path;
    std::atomic<bool> m_stopping = false;
    std::atomic<int> m_opened = 0;
    std::thread m_writer;
};

// The items of the RSS menu's first submenu; -1 while there is none.
int firstSubmenuItems(const QMenu *rss)
{
    const QAction *feed = rss->actions().value(0);
    return feed && feed->menu() ? int(feed->menu()->actions().size()) : -1;
}

// How many items the RSS menu's first submenu held at every turn of the event loop.
class SubmenuWatch
{
public:
    explicit SubmenuWatch(const QMenu *rss)
    {
        m_tick.setInterval(0);
        QObject::connect(&m_tick, &QTimer::timeout, [this, rss] {
            if (const int items = firstSubmenuItems(rss); items >= 0)
                counts.append(items);
        });
        m_tick.start();
    }

    [[nodiscard]] int last() const { return counts.isEmpty() ? -1 : counts.last(); }
    // The most items that came between two turns.
    [[nodiscard]] int largestStep() const
    {
        int largest = counts.isEmpty() ? 0 : counts.first();
        for (qsizetype i = 1; i < counts.size(); ++i)
            largest = std::max(largest, counts[i] - counts[i - 1]);
        return largest;
    }

    QList<int> counts;

private:
    QTimer m_tick;
};

} // namespace

class TestOnlineWindows final : public QObject
{
    Q_OBJECT

    // A window over a folder of one test plug-in whose notice was shown before.
    std::unique_ptr<WindowFixture> makeWindow(const QByteArray &configIni = {},
                                              bool noticeShown = true)
    {
        auto fixture = std::make_unique<WindowFixture>(FolderSetup{{"alpha"}, {}, configIni, {}});
        if (noticeShown)
            (void)fixture->folder().writeFile(QStringLiteral("info.nfo"), kQuietNotice);
        return fixture;
    }

    QString serverFile(const QString &name) const
    {
        return QDir(m_standin.dataFolder()).filePath(name);
    }

    // A window whose one feed has entries "e1" to "eN"; nullptr when it cannot be set up.
    std::unique_ptr<WindowFixture> windowWithAFeedOf(int entries)
    {
        auto fixture = makeWindow();
        if (!writeFile(serverFile("www/many.xml"), feedOfEntries(entries)) ||
            !fixture->folder().writeFile(QStringLiteral("rssfeeds.txt"),
                                         "http://www.zembrax.test/many.xml\r\n"))
            return nullptr;
        return fixture;
    }

private slots:
    void initTestCase()
    {
        loopbackSite(); // the fixture's proxy, replaced here by the stand-in's
        setStandardPages();
        QVERIFY2(m_standin.start({}, {"--slow", "zembrax.test=" + QString::number(kServerDelayMs)},
                                 m_data.path()),
                 qPrintable(m_standin.error()));
        qputenv("http_proxy", m_standin.proxyUrl().toUtf8());
        QVERIFY(writeFile(serverFile("htmlinfo.nfo"), kQuietNotice));
    }

    void cleanup() { closeOtherWindows(); }

    // The panel shows the answer to the first of quick changes, lies under the search box and
    // follows its width; Down and Enter pick a hint, which is searched for and sent no more.
    void hintsWhileTyping()
    {
        auto fixture = makeWindow();
        QVERIFY(fixture->show());
        fixture->search(QStringLiteral("zbxpanel one "));
        fixture->search(QStringLiteral("ZBXPANEL ONE"));
        fixture->search(QStringLiteral("zbxpanel two"));
        QTRY_COMPARE(m_standin.timesPhraseSent("zbxpanel two"), 1);
        QCOMPARE(m_standin.timesPhraseSent("zbxpanel one"), 1);
        QCOMPARE(readFile(fixture->folder().path() + QStringLiteral("/wyrazy.dat")),
                 QByteArray("zbxpanel one\r\nzbxpanel two\r\n"));

        SearchBox *box = fixture->searchBox();
        HintPanel *panel = fixture->part<HintPanel>("hintPanel");
        QVERIFY(!panel->isVisible());
        // The searches asked for hints too; an answer still on its way would be the one shown.
        QTRY_VERIFY(!fixture->program().hints().isRequesting());
        QTest::mouseClick(box, Qt::LeftButton);
        box->insert(QStringLiteral("zbxpanel"));
        QTest::keyClicks(box, QStringLiteral(" t")); // asked while "zbxpanel" is on its way
        QTRY_VERIFY(panel->isVisible());
        QStringList hints = listed(panel->list());
        hints.sort();
        QCOMPARE(hints, QStringList({"zbxpanel one", "zbxpanel two"}));
        QCOMPARE(box->text(), QStringLiteral("zbxpanel t"));

        const QPoint under = box->mapTo(&fixture->window(), QPoint(1, box->height()));
        QCOMPARE(panel->geometry().topLeft(), under);
        QCOMPARE(panel->width(), box->width() - 2);
        fixture->window().resize(fixture->window().width() + 120, fixture->window().height());
        QTRY_COMPARE(panel->width(), box->width() - 2);

        QTest::keyClick(box, Qt::Key_Down);
        QVERIFY(panel->list()->hasFocus());
        const QString picked = panel->list()->currentItem()->text();
        QSignalSpy searched(&fixture->program().session(), &SearchSession::phraseSearched);
        QTest::keyClick(panel->list(), Qt::Key_Return);
        QVERIFY(!panel->isVisible());
        QCOMPARE(searched.size(), 1);
        QCOMPARE(searched.first().first().toString(), picked);
        QTest::qWait(kServerDelayMs * 2);
        QCOMPARE(m_standin.timesPhraseSent(picked), 1);
    }

    // A double click picks too; the close mark only hides the panel.
    void hintsByMouse()
    {
        auto fixture = makeWindow();
        QVERIFY(fixture->show());
        fixture->search(QStringLiteral("zbxmouse"));
        SearchBox *box = fixture->searchBox();
        HintPanel *panel = fixture->part<HintPanel>("hintPanel");
        QTRY_COMPARE(m_standin.timesPhraseSent("zbxmouse"), 1);

        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClicks(box, QStringLiteral("zbxm"));
        QTRY_VERIFY(panel->isVisible());
        QTest::mouseClick(panel->closeButton(), Qt::LeftButton);
        QVERIFY(!panel->isVisible());
        QSignalSpy searched(&fixture->program().session(), &SearchSession::phraseSearched);

        QTest::keyClick(box, Qt::Key_O);
        QTRY_VERIFY(panel->isVisible());
        QCOMPARE(listed(panel->list()), QStringList{"zbxmouse"});
        const QRect row = panel->list()->visualItemRect(panel->list()->item(0));
        QTest::mouseClick(panel->list()->viewport(), Qt::LeftButton, {}, row.center());
        QVERIFY(panel->isVisible()); // one click only chooses
        QTest::mouseDClick(panel->list()->viewport(), Qt::LeftButton, {}, row.center());
        QVERIFY(!panel->isVisible());
        QCOMPARE(searched.size(), 1);
        QCOMPARE(searched.first().first().toString(), QStringLiteral("zbxmouse"));
    }

    // An answer that arrives after the search box lost the focus is dropped.
    void focusLostBeforeTheAnswer()
    {
        auto fixture = makeWindow();
        QVERIFY(fixture->show());
        SearchBox *box = fixture->searchBox();
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClicks(box, QStringLiteral("zbx"));
        fixture->part<QPushButton>("findButton")->setFocus();
        QVERIFY(!box->hasFocus());
        QTest::qWait(kServerDelayMs * 2);
        QVERIFY(!fixture->part<HintPanel>("hintPanel")->isVisible());
    }

    // Hints off: typing asks nothing, but a first search still sends its phrase.
    void hintsOff()
    {
        auto fixture = makeWindow("[Search]\r\nUseTip=0\r\n");
        QVERIFY(fixture->show());
        fixture->search(QStringLiteral("zbxquiet"));
        QTRY_COMPARE(m_standin.timesPhraseSent("zbxquiet"), 1);
        SearchBox *box = fixture->searchBox();
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClicks(box, QStringLiteral("zbxq"));
        QTest::qWait(kServerDelayMs * 2);
        QVERIFY(!fixture->part<HintPanel>("hintPanel")->isVisible());
    }

    // A new notice: its window a second after the start, its pictures fetched into "media/" and
    // shown as they come, a web link to the browser. Shown once.
    void theNoticeWindow()
    {
        QVERIFY(QFile::remove(serverFile("htmlinfo.nfo"))); // the built-in notice with pictures
        auto fixture = makeWindow({}, false);
        UrlCatcher browser;
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "open");
        QVERIFY(fixture->show());
        NoticeWindow *notice = nullptr;
        QVERIFY(QTest::qWaitFor([&notice] { return (notice = shownNotice()) != nullptr; }, 5000));
        QCOMPARE(notice->windowTitle(), QStringLiteral("Wiadomość dla użytkowników programu ZBX"));
        QCOMPARE(notice->okButton()->text(), QStringLiteral("OK"));
        QVERIFY(notice->okButton()->isDefault());
        QCOMPARE(notice->imageSources(), QStringList({"media/logo.png", "media/nowosci.png"}));
        QVERIFY(notice->view()->toPlainText().contains(QStringLiteral("Życzymy udanych")));

        const QString folder = fixture->folder().path();
        QTRY_VERIFY(QFile::exists(folder + QStringLiteral("/media/nowosci.png")));
        const auto pictureShown = [notice](const QString &source) {
            const QVariant image =
                notice->view()->document()->resource(QTextDocument::ImageResource, QUrl(source));
            return image.value<QImage>().width() > 1;
        };
        QTRY_VERIFY(pictureShown(QStringLiteral("media/logo.png")));
        QTRY_VERIFY(pictureShown(QStringLiteral("media/nowosci.png")));

        QTextCursor link = notice->view()->document()->find(QStringLiteral("www.zembrax.test"));
        QVERIFY(!link.isNull());
        link.setPosition(link.selectionStart() + 2);
        QTest::mouseClick(notice->view()->viewport(), Qt::LeftButton, {},
                          notice->view()->cursorRect(link).center());
        QCOMPARE(browser.opened, QList<QUrl>{QUrl(QStringLiteral("http://www.zembrax.test/"))});
        QVERIFY(notice->isVisible());
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));

        QTest::mouseClick(notice->okButton(), Qt::LeftButton);
        QTRY_VERIFY(!shownNotice());
        QVERIFY(readFile(folder + QStringLiteral("/info.nfo")).contains("media/logo.png"));
        fixture->program().notices().fetch();
        QTRY_VERIFY(!fixture->program().notices().isFetching());
        QTest::qWait(100);
        QVERIFY(!shownNotice());
        QVERIFY(writeFile(serverFile("htmlinfo.nfo"), kQuietNotice));
    }

    // A notice of 5000 pictures of 50 addresses: the page holds the first 32 of them, the web
    // site is asked for those, each once, four at a time and as the HTTP component, and each
    // shows once it has come.
    void aNoticeOfThousandsOfPictures()
    {
        QByteArray page = "<p>Obrazki</p>\r\n<p>";
        for (int n = 0; n < 5000; ++n)
            page += "<img src=\"media/w" + QByteArray::number(n % 50) + ".png\">";
        QVERIFY(writeFile(serverFile("htmlinfo.nfo"), page + "</p>\r\n"));
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QBuffer png;
        QVERIFY(png.open(QIODevice::WriteOnly) && picture.save(&png, "PNG"));
        LoopbackSite &site = loopbackSite();
        site.setPage("127.0.0.1",
                     {png.data().toStdString(), "image/png", 200, std::chrono::milliseconds(100)});
        site.clearRequests();
        auto fixture = makeWindow(
            "[Serwer]\r\nStrona=http://127.0.0.1:" + QByteArray::number(site.port()) + "/zbx/\r\n",
            false);
        QVERIFY(fixture->show());
        NoticeWindow *notice = nullptr;
        QVERIFY(QTest::qWaitFor([&notice] { return (notice = shownNotice()) != nullptr; }, 5000));

        QStringList sources;
        QStringList names;
        QStringList targets;
        for (int n = 0; n < 32; ++n) {
            sources.append(QStringLiteral("media/w%1.png").arg(n));
            names.append(QStringLiteral("w%1.png").arg(n));
            targets.append(QStringLiteral("/zbx/media/w%1.png").arg(n));
        }
        QCOMPARE(notice->imageSources(), sources);
        names.sort();
        targets.sort();
        const QDir media(fixture->folder().path() + QStringLiteral("/media"));
        const auto arrived = [&media] {
            return media.entryList({QStringLiteral("w*.png")}, QDir::Files, QDir::Name);
        };
        QTRY_COMPARE_WITH_TIMEOUT(arrived(), names, 20000);
        const auto shown = [notice](int n) {
            const QVariant image = notice->view()->document()->resource(
                QTextDocument::ImageResource, QUrl(QStringLiteral("media/w%1.png").arg(n)));
            return image.value<QImage>().width() == 4;
        };
        QTRY_VERIFY(shown(0) && shown(31));
        QVERIFY(!shown(32));
        QTest::qWait(300);
        QStringList asked;
        for (const RecordedRequest &request : site.requests()) {
            QCOMPARE(request.host, std::string("127.0.0.1"));
            QCOMPARE(QString::fromStdString(request.userAgent), QStringLiteral("UtilMind HTTPGet"));
            asked.append(QString::fromStdString(request.target));
        }
        asked.sort();
        QCOMPARE(asked, targets);
        QCOMPARE(site.mostAtOnce(), 4);

        QTest::mouseClick(notice->okButton(), Qt::LeftButton);
        QTRY_VERIFY(!shownNotice());
        QVERIFY(writeFile(serverFile("htmlinfo.nfo"), kQuietNotice));
    }

    // Nothing but the fetched pictures is read from the machine: no picture or style sheet
    // elsewhere (by absolute or relative path or file address, as an image, a background, a
    // linked or imported style sheet, one address as both), and a named pipe, which would hold
    // the window for ever, is never opened, not even below "media/".
    void aNoticeReadsNoOtherFile()
    {
        QTemporaryDir elsewhere; // the working folder, where relative paths would lead
        QTemporaryDir folder;
        QImage red(16, 16, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(elsewhere.filePath(QStringLiteral("red.png"))));
        QVERIFY(writeFile(elsewhere.filePath(QStringLiteral("red.css")),
                          "p, td { color: #ff0000; background-color: #ff0000; }"));
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("media")));
        QVERIFY(QDir(elsewhere.path()).mkpath(QStringLiteral("media")));
        PipeWatch pipe(elsewhere.filePath(QStringLiteral("pipe")));
        PipeWatch mediaPipe(folder.filePath(QStringLiteral("media/pipe.png")));
        PipeWatch workingPipe(elsewhere.filePath(QStringLiteral("media/both.png")));
        QVERIFY(pipe.isMade() && mediaPipe.isMade() && workingPipe.isMade());
        const QString workingFolder = QDir::currentPath();
        const auto restore = qScopeGuard([&] { QDir::setCurrent(workingFolder); });
        QVERIFY(QDir::setCurrent(elsewhere.path()));

        const QString html =
            QStringLiteral(
                "<html><head>"
                "<link rel=\"stylesheet\" type=\"text/css\" href=\"%1/red.css\">"
                "<link rel=\"stylesheet\" type=\"text/css\" href=\"red.css\">"
                "<link rel=\"stylesheet\" type=\"text/css\" href=\"%1/pipe\">"
                "<link rel=\"stylesheet\" type=\"text/css\" href=\"media/both.png\">"
                "<style>@import url(\"file://%1/red.css\");</style></head>"
                "<body background=\"%1/red.png\"><p>Tekst</p>"
                "<p><img src=\"%1/red.png\"><img src=\"red.png\"><img src=\"file://%1/red.png\">"
                "<img src=\"%1/pipe\"><img src=\"media/pipe.png\"><img src=\"media/both.png\"></p>"
                "<table background=\"red.png\"><tr><td background=\"file://%1/red.png\">x</td>"
                "<td background=\"%1/pipe\">y</td></tr></table>"
                "<p style=\"background-image: url('%1/red.png')\">z</p></body></html>")
                .arg(elsewhere.path());
        NoticeWindow notice(html, folder.path());
        notice.show();
        QVERIFY(QTest::qWaitForWindowExposed(&notice));
        QVERIFY(notice.view()->toPlainText().contains(QStringLiteral("Tekst")));
        const QImage shown = notice.view()->viewport()->grab().toImage();
        qsizetype redPixels = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                redPixels += shown.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
        }
        QCOMPARE(pipe.timesOpened(), 0);
        QCOMPARE(mediaPipe.timesOpened(), 0);
        QCOMPARE(workingPipe.timesOpened(), 0);
        QCOMPARE(redPixels, 0);
    }

    // Pictures that arrive at one turn of the event loop lay the page out once: a page of many
    // pictures takes long to lay out.
    void picturesArrivingTogetherLayThePageOutOnce()
    {
        QTemporaryDir folder;
        NoticeWindow notice(QStringLiteral("<p><img src=\"media/a.png\"><img src=\"media/b.png\">"
                                           "<img src=\"media/c.png\"></p>"),
                            folder.path());
        QSignalSpy laidOut(notice.view(), &QTextBrowser::textChanged);
        notice.reloadSoon();
        notice.reloadSoon();
        notice.reloadSoon();
        QCOMPARE(laidOut.size(), 0);
        QTRY_VERIFY(laidOut.size() > 0);
        const qsizetype once = laidOut.size();
        QTest::qWait(50);
        QCOMPARE(laidOut.size(), once);
        notice.reload();
        QCOMPARE(laidOut.size(), 2 * once);
    }

    void aNoticeThatCannotBeFetched()
    {
        auto fixture = makeWindow("[Serwer]\r\nAdres=http://zembrax.test/missing/\r\n", false);
        QVERIFY(fixture->show());
        QTRY_COMPARE_WITH_TIMEOUT(fixture->panel(StatusPanel::Message),
                                  QStringLiteral("Błąd przy próbie pobrania informacji ..."), 5000);
        QVERIFY(!shownNotice());
        QVERIFY(!QFile::exists(fixture->folder().path() + QStringLiteral("/info.nfo")));
    }

    // One submenu per answering feed with captions as the feed wrote them; a ".TORRENT" item
    // opens the details window, a page goes to the browser, another link does nothing; "Zamknij"
    // of the settings lists the feeds anew.
    void theRssMenu()
    {
        QVERIFY(writeFile(serverFile("www/own.xml"),
                          "<rss><channel><title>Own &amp; more</title>"
                          "<item><title>A &amp; B</title><link>magnet:?xt=urn:btih:00</link></item>"
                          "<item><title>Page</title><link>http://www.zembrax.test/p</link></item>"
                          "</channel></rss>"));
        QVERIFY(writeFile(serverFile("www/empty.xml"), "<rss><channel><title>Pusty</title>"
                                                       "</channel></rss>"));
        auto fixture = makeWindow();
        QVERIFY(fixture->folder().writeFile(
            QStringLiteral("rssfeeds.txt"),
            "http://www.zembrax.test/own.xml\r\nhttp://rss.zembrax.test/missing.xml\r\n\r\n"
            "http://rss.zembrax.test/polskie.xml\r\nhttp://www.zembrax.test/empty.xml\r\n"));
        QVERIFY(fixture->show());
        QMenu *rss = fixture->part<QMenu>("menuRss");
        QTRY_COMPARE(rss->actions().size(), 3);
        QTest::qWait(200);
        QStringList feeds = captions(rss);
        feeds.sort();
        QCOMPARE(feeds, QStringList({"Copyright © Polskie Torrenty", "Own &&amp; more", "Pusty"}));

        QMenu *own = nullptr;
        QMenu *polish = nullptr;
        for (QAction *feed : rss->actions()) {
            if (feed->text() == u"Pusty")
                QVERIFY(feed->menu()->actions().isEmpty());
            else
                (feed->text().startsWith(u"Own") ? own : polish) = feed->menu();
        }
        // The channel has no link of its own: the first in the whole answer is its first entry's.
        QCOMPARE(plainText(own->menuAction()->toolTip()), QStringLiteral("magnet:?xt=urn:btih:00"));
        QCOMPARE(captions(own), QStringList({"A &&amp; B", "Page"}));
        QCOMPARE(plainText(polish->menuAction()->toolTip()),
                 QStringLiteral("http://engine25.zembrax.test/"));
        QCOMPARE(polish->actions().size(), 8);

        UrlCatcher browser;
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("magnet"), &browser, "open");
        own->actions().at(0)->trigger();
        own->actions().at(1)->trigger();
        QAction *details = nullptr;
        QAction *capitals = nullptr;
        for (QAction *item : polish->actions()) {
            if (plainText(item->toolTip()).contains(QStringLiteral("/details/")))
                details = item;
            if (plainText(item->toolTip()).endsWith(QStringLiteral(".TORRENT")))
                capitals = item;
        }
        QVERIFY(details && capitals);
        details->trigger();
        QCOMPARE(browser.opened, QList<QUrl>({QUrl(QStringLiteral("http://www.zembrax.test/p")),
                                              QUrl(plainText(details->toolTip()))}));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("magnet"));

        capitals->trigger();
        QTRY_VERIFY(shownDetailsWindow());
        QVERIFY(!shownDetailsWindow()->isModal());
        QVERIFY(QFile::exists(fixture->folder().path() + QStringLiteral("/~temp.torrent")));
        // An RSS item is no address of the link history.
        QVERIFY(!QFile::exists(fixture->program().folder().linkHistoryFile()));

        // "Zamknij" with one feed left: the menu empties and fills again.
        chooseMenuItem(*fixture, QStringLiteral("Ustawienia"));
        SettingsDialog *settings = fixture->part<SettingsDialog>("settingsDialog");
        QTRY_VERIFY(settings->isVisible());
        auto *page = static_cast<RssPage *>(settings->page(SettingsDialog::Rss));
        page->feeds()->setPlainText(QStringLiteral("http://www.zembrax.test/own.xml"));
        QTest::mouseClick(settings->closeButton(), Qt::LeftButton);
        QCOMPARE(rss->actions().size(), 0);
        QTRY_COMPARE(captions(rss), QStringList{"Own &&amp; more"});
        QTest::qWait(kServerDelayMs);
        QCOMPARE(rss->actions().size(), 1);
    }

    // A feed lists its first 200 entries, a few at each turn of the event loop, so that the
    // window keeps answering while a long feed fills its submenu.
    void aFeedListsAtMost200EntriesOverSeveralTurns_data()
    {
        QTest::addColumn<int>("written");
        QTest::newRow("200 entries") << 200;
        QTest::newRow("201 entries") << 201;
    }
    void aFeedListsAtMost200EntriesOverSeveralTurns()
    {
        QFETCH(int, written);
        auto fixture = windowWithAFeedOf(written);
        QVERIFY(fixture);
        QMenu *rss = fixture->part<QMenu>("menuRss");
        SubmenuWatch watch(rss);
        QVERIFY(fixture->show());
        QTRY_COMPARE(watch.last(), 200);
        QTest::qWait(100);
        QCOMPARE(rss->actions().size(), 1);
        QCOMPARE(captions(rss->actions().first()->menu()), entryCaptions(200));
        QVERIFY2(watch.largestStep() <= RssMenu::kItemsPerTurn,
                 qPrintable(QStringLiteral("%1 items came at one turn").arg(watch.largestStep())));
    }

    // A new round while a feed's items are still coming: the rest of them never come.
    void aNewRoundWhileAFeedIsListedDropsTheRest()
    {
        auto fixture = windowWithAFeedOf(200);
        QVERIFY(fixture);
        QMenu *rss = fixture->part<QMenu>("menuRss");
        int listedAtTheCut = -1;
        QTimer tick;
        tick.setInterval(0);
        connect(&tick, &QTimer::timeout, [&] {
            if (const int items = firstSubmenuItems(rss); items > 0) {
                tick.stop();
                listedAtTheCut = items;
                fixture->program().feeds().fetchAll({}, std::chrono::seconds(10));
            }
        });
        tick.start();
        QVERIFY(fixture->show());
        QTRY_VERIFY(listedAtTheCut > 0);
        QVERIFY(listedAtTheCut < 200);
        QVERIFY(rss->actions().isEmpty());
        QTest::qWait(100);
        QVERIFY(rss->actions().isEmpty());
    }

    // A ".torrent" item that cannot be downloaded says so in the message window.
    void aFeedTorrentThatCannotBeDownloadedSaysSo()
    {
        QVERIFY(writeFile(serverFile("www/gone.xml"),
                          "<rss><channel><title>Gone</title><item><title>Lost</title>"
                          "<link>http://www.zembrax.test/lost.torrent</link></item>"
                          "</channel></rss>"));
        auto fixture = makeWindow();
        QVERIFY(fixture->folder().writeFile(QStringLiteral("rssfeeds.txt"),
                                            "http://www.zembrax.test/gone.xml\r\n"));
        QVERIFY(fixture->show());
        QMenu *rss = fixture->part<QMenu>("menuRss");
        QTRY_COMPARE(rss->actions().size(), 1);
        rss->actions().first()->menu()->actions().first()->trigger();
        QTRY_VERIFY(QApplication::activeModalWidget() &&
                    QApplication::activeModalWidget()->objectName() == u"messageWindow");
        QCOMPARE(QApplication::activeModalWidget()->findChild<QPlainTextEdit *>()->toPlainText(),
                 QStringLiteral("Nie można ściągnąć pliku"));
        QCOMPARE(fixture->panel(StatusPanel::Message),
                 QStringLiteral("Błąd: nie można ściągnąć pliku"));
        QVERIFY(!shownDetailsWindow());
    }

private:
    QTemporaryDir m_data;
    StandinProcess m_standin;
};

QTEST_MAIN(TestOnlineWindows)
#include "tst_onlinewindows.moc"
