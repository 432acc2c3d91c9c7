// What the program draws itself, on a screen that scales by 2 (run with QT_SCALE_FACTOR=2): the
// splash, the logo of "O programie", the wizard's side picture, the window and tray icons with
// the tray's animation, and the tabs' close marks hold twice as many pixels each way as they
// take on the screen, so that nothing is blown up from a picture of half the size.
#include "aboutdialog.h"
#include "creationwizard.h"
#include "languagetexts.h"
#include "splashwindow.h"
#include "tabbutton.h"
#include "tabstrip.h"
#include "resultsarea.h"
#include "windowfixture.h"

#include <QApplication>
#include <QLabel>
#include <QSystemTrayIcon>
#include <QTest>
#include <QToolButton>

using namespace zembrax;
using namespace zembrax::testing;

namespace {

constexpr qreal kScale = 2;

// The label's picture, or a null one.
QPixmap pictureOf(const QWidget *window)
{
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->pixmap().isNull())
            return label->pixmap();
    }
    return {};
}

template <typename Window> Window *shownWindow()
{
    Window *found = nullptr;
    (void)QTest::qWaitFor(
        [&found] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if ((found = qobject_cast<Window *>(top)) && found->isVisible())
                    return true;
            }
            return false;
        },
        2000);
    return found;
}

// An icon drawn at every size it is shown at on this screen: the pixmap for a side of `side`
// is one of its own, of twice the pixels.
void verifySharp(const QIcon &icon, const char *what)
{
    for (const int side : {16, 22, 24, 32, 48, 64}) {
        const QSize onScreen(side, side);
        const QPixmap pixmap = icon.pixmap(onScreen, kScale);
        const QByteArray where = QByteArray(what) + " at " + QByteArray::number(side);
        QVERIFY2(icon.availableSizes().contains(onScreen * kScale), where);
        QVERIFY2(pixmap.size() == onScreen * kScale, where);
        QVERIFY2(pixmap.devicePixelRatio() == kScale, where);
    }
}

} // namespace

class TestScaledScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(qApp->devicePixelRatio(), kScale);
        setStandardPages();
    }

    void cleanup() { closeOtherWindows(); }

    void splashIsDrawnAtTwiceItsPixels()
    {
        SplashWindow splash;
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QCOMPARE(splash.size(), QSize(388, 185));
        QCOMPARE(splash.pixmap().devicePixelRatio(), kScale);
        QCOMPARE(splash.pixmap().size(), QSize(388, 185) * kScale);
    }

    void aboutLogoIsDrawnAtTwiceItsPixels()
    {
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        chooseMenuItem(fixture, text(Text::menu_about));
        auto *about = shownWindow<AboutDialog>();
        QVERIFY(about);
        const QPixmap logo = pictureOf(about);
        QCOMPARE(logo.devicePixelRatio(), kScale);
        QCOMPARE(logo.size(), QSize(64, 64) * kScale);
    }

    void wizardPictureIsDrawnAtTwiceItsPixels()
    {
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        chooseMenuItem(fixture, text(Text::menu_new_torrent_file));
        auto *wizard = shownWindow<torrent::CreationWizard>();
        QVERIFY(wizard);
        const QPixmap picture = pictureOf(wizard);
        QCOMPARE(picture.devicePixelRatio(), kScale);
        QCOMPARE(picture.size(), QSize(164, 480) * kScale);
    }

    void windowAndTrayIconsHoldEverySizeTwiceOver()
    {
        WindowFixture fixture({{"slow"}, {}, {}, {}});
        QVERIFY(fixture.show());
        verifySharp(fixture.window().windowIcon(), "window icon");
        auto *tray = fixture.window().findChild<QSystemTrayIcon *>();
        QVERIFY(tray);
        const qint64 resting = tray->icon().cacheKey();
        verifySharp(tray->icon(), "tray icon");

        // While the search runs the tray shows its animation, frame by frame.
        fixture.search(QStringLiteral("linux"));
        QTRY_VERIFY(tray->icon().cacheKey() != resting);
        verifySharp(tray->icon(), "animation frame");
    }

    void tabCloseMarksAreDrawnAtTwiceTheirPixels()
    {
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        QVERIFY(fixture.searchToTheEnd(QStringLiteral("linux")));
        const QToolButton *mark = fixture.resultsArea()->tabStrip()->buttons().first()->closeMark();
        QCOMPARE(mark->devicePixelRatio(), kScale);
        const QPixmap drawn = mark->icon().pixmap(mark->iconSize(), mark->devicePixelRatio());
        QCOMPARE(drawn.devicePixelRatio(), kScale);
        QCOMPARE(drawn.size(), mark->iconSize() * kScale);
        QVERIFY(mark->icon().availableSizes().contains(mark->iconSize() * kScale));
    }
};

QTEST_MAIN(TestScaledScreen)
#include "tst_scaledscreen.moc"
