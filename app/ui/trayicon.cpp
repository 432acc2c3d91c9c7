#include "trayicon.h"

#include "appicons.h"
#include "languagetexts.h"
#include "sharedtexts.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

namespace zembrax {

namespace {

constexpr int kFrameMs = 200;
constexpr int kBalloonMs = 10000;

} // namespace

TrayIcon::TrayIcon(const QIcon &icon, QObject *parent)
    : QObject(parent), m_tray(new QSystemTrayIcon(this)), m_menu(new QMenu),
      m_show(m_menu->addAction(QString())), m_about(m_menu->addAction(QString())), m_exit(nullptr),
      m_icon(icon), m_animation(new QTimer(this))
{
    setObjectName(QStringLiteral("trayIcon"));
    m_menu->setObjectName(QStringLiteral("trayMenu"));
    m_menu->addSeparator();
    m_exit = m_menu->addAction(QString());
    m_menu->setDefaultAction(m_show);
    connect(m_show, &QAction::triggered, this, &TrayIcon::showRequested);
    connect(m_about, &QAction::triggered, this, &TrayIcon::aboutRequested);
    connect(m_exit, &QAction::triggered, this, &TrayIcon::exitRequested);

    m_tray->setIcon(m_icon);
    m_tray->setToolTip(kProgramName);
    m_tray->setContextMenu(m_menu);
    connect(m_tray, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason why) {
                if (why == QSystemTrayIcon::Trigger)
                    emit toggleRequested();
                else if (why == QSystemTrayIcon::DoubleClick)
                    emit showRequested();
            });
    connect(m_tray, &QSystemTrayIcon::messageClicked, this, &TrayIcon::showRequested);

    m_animation->setInterval(kFrameMs);
    connect(m_animation, &QTimer::timeout, this, &TrayIcon::nextFrame);
    retranslate();
    if (isAvailable())
        m_tray->show();
}

TrayIcon::~TrayIcon()
{
    // The menu is a widget and cannot have this plain QObject as its parent, and QSystemTrayIcon
    // does not take ownership of its context menu, so it is deleted by hand.
    delete m_menu;
}

bool TrayIcon::isAvailable()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

bool TrayIcon::isAnimating() const
{
    return m_animation->isActive();
}

void TrayIcon::setAnimating(bool on)
{
    if (on == isAnimating())
        return;
    if (on) {
        // Drawn at the first search: eight icons of six sizes each are a good part of the
        // start-up otherwise.
        if (m_frames.isEmpty())
            m_frames = searchAnimationFrames();
        m_frame = 0;
        m_animation->start();
    } else {
        m_animation->stop();
        m_tray->setIcon(m_icon);
    }
}

void TrayIcon::showBalloon(const QString &title, const QString &message)
{
    m_tray->showMessage(title, message, QSystemTrayIcon::Information, kBalloonMs);
    emit balloonShown(title, message);
}

void TrayIcon::retranslate()
{
    m_show->setText(text(Text::btn_show_main));
    m_about->setText(text(Text::menu_about));
    m_exit->setText(text(Text::menu_close));
}

void TrayIcon::nextFrame()
{
    m_tray->setIcon(m_frames[m_frame]);
    // Wraps after the last frame: with 4 frames, 3 is followed by 0. The list must not be empty,
    // as the modulo would then divide by zero.
    m_frame = (m_frame + 1) % static_cast<int>(m_frames.size());
}

} // namespace zembrax
