// Takes the screenshots of docs/screenshots: the main window with results, the row hint and the
// two filter dialogs, against the same loopback sites as the tests. Run under a real X server:
//   xvfb-run -s "-screen 0 1280x800x24" build/tests-bin/zembrax_screenshots docs/screenshots
#include "hoverhintwindow.h"
#include "programfont.h"
#include "resultsarea.h"
#include "resultview.h"
#include "searchcategoriesdialog.h"
#include "searchoptionsdialog.h"
#include "splashwindow.h"
#include "windowfixture.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

using namespace zembrax;
using namespace zembrax::testing;

namespace {

QString g_folder;

void saveScreen(const QString &name, const QRect &area)
{
    QApplication::processEvents();
    QTest::qWait(150);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(),
                                                                      area.width(), area.height());
    const QString path = QDir(g_folder).filePath(name);
    if (!shot.save(path))
        qFatal("cannot write %s", qPrintable(path));
    qInfo("wrote %s", qPrintable(path));
}

QRect around(const QWidget *window, int margin = 0)
{
    return window->frameGeometry().adjusted(-margin, -margin, margin, margin);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setFont(programFont());
    g_folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(g_folder);
    setStandardPages();

    {
        SplashWindow splash;
        splash.show();
        if (!QTest::qWaitForWindowExposed(&splash))
            qFatal("the splash window was not shown");
        saveScreen(QStringLiteral("splash.png"), around(&splash));
    }

    WindowFixture fixture({{"alpha", "beta"}, {"engine03.so"}, {}, {}});
    MainWindow &window = fixture.window();
    window.move(10, 10);
    window.resize(1060, 620);
    if (!fixture.show() || !fixture.searchToTheEnd(QStringLiteral("ubuntu")) ||
        !fixture.searchToTheEnd(QStringLiteral("debian iso")) ||
        !fixture.searchToTheEnd(QStringLiteral("linux")))
        qFatal("the searches did not end");
    ResultView *view = window.resultsArea()->activeView();
    QHeaderView *header = view->horizontalHeader();
    header->resizeSection(0, 190);
    header->resizeSection(2, 140);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 10, header->height() / 2));
    view->selectRow(2);
    saveScreen(QStringLiteral("main-window.png"), around(&window));

    const int hovered =
        static_cast<int>(fixture.shownNames().indexOf(QStringLiteral("Ubuntu linux 10.04 CD")));
    QTest::mouseMove(view->viewport(), view->visualRect(view->model()->index(hovered, 1)).center());
    auto *hint = window.findChild<HoverHintWindow *>(QStringLiteral("hoverHint"));
    if (!QTest::qWaitFor([hint] { return hint->isVisible(); }, 2000))
        qWarning("the row hint did not show");
    saveScreen(QStringLiteral("row-hint.png"), around(&window).united(hint->frameGeometry()));
    QTest::mouseMove(static_cast<QWidget *>(window.statusBar()), QPoint(5, 5));
    hint->hide();

    for (QDialog *dialog : {static_cast<QDialog *>(window.searchOptions()),
                            static_cast<QDialog *>(window.searchCategories())}) {
        const QString name = dialog == window.searchOptions()
                                 ? QStringLiteral("search-options.png")
                                 : QStringLiteral("search-categories.png");
        QTimer::singleShot(400, dialog, [dialog, name] {
            saveScreen(name, around(dialog, 4));
            dialog->accept();
        });
        dialog->exec();
    }
    return 0;
}
