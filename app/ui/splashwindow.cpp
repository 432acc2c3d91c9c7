#include "splashwindow.h"

#include "appicons.h"
#include "mainwindowtexts.h"
#include "sharedtexts.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace zembrax {

namespace {

constexpr QSize kSplashSize(388, 185);

// The splash shows on the primary screen; drawn at its device pixel ratio, it is sharp there.
QPixmap splashPicture()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1;
    QPixmap picture(kSplashSize * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(200, 200, 200));
    p.drawRect(QRect(QPoint(), kSplashSize).adjusted(0, 0, -1, -1));
    const QPixmap logo = logoPixmap(72, ratio);
    p.drawPixmap(32, 40, logo);
    QFont title = QGuiApplication::font();
    title.setPointSize(26);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(28, 72, 150));
    p.drawText(QRect(120, 40, kSplashSize.width() - 130, 48), Qt::AlignLeft | Qt::AlignVCenter,
               kProgramName);
    QFont version = QGuiApplication::font();
    version.setPointSize(10);
    p.setFont(version);
    p.setPen(QColor(90, 90, 90));
    p.drawText(QRect(122, 88, kSplashSize.width() - 130, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("v.") + kProgramVersion);
    return picture;
}

} // namespace

SplashWindow::SplashWindow()
    : QSplashScreen(splashPicture(), Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("splash"));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    setStatus(kSplashStarting);
}

void SplashWindow::setStatus(const QString &text)
{
    m_status = text;
    // QSplashScreen's repaint() paints at once and also processes pending events, so the text
    // appears while start-up work holds up the event loop; event handlers may run inside this
    // call.
    repaint();
}

void SplashWindow::closeSoon()
{
    // Needs a running event loop; the timer is dropped if the window is destroyed first.
    QTimer::singleShot(1000, this, &QWidget::close);
}

// Replaces the base class's drawing of messages, so a text given to showMessage() would not
// appear.
void SplashWindow::drawContents(QPainter *painter)
{
    QFont bold = font();
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(Qt::black);
    painter->drawText(QRect(0, kSplashSize.height() - 44, kSplashSize.width(), 24), Qt::AlignCenter,
                      m_status);
}

} // namespace zembrax
