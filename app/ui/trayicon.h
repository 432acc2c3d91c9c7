// The program's tray icon: hint "Zembrax", a click shows or hides the main window, its menu
// ("Pokaż program", "O programie", "Zakończ"), the animation while searches run and the balloon
// at a search's end.
#pragma once

#include <QIcon>
#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QSystemTrayIcon;
class QTimer;

namespace zembrax {

class TrayIcon final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrayIcon)

public:
    // icon: the program's icon, which its window shows too.
    explicit TrayIcon(const QIcon &icon, QObject *parent = nullptr);
    ~TrayIcon() override;

    // Whether the desktop has a tray to hide the window into.
    [[nodiscard]] static bool isAvailable();

    [[nodiscard]] bool isAnimating() const;
    void setAnimating(bool on);
    // A balloon with the information icon, for ten seconds.
    void showBalloon(const QString &title, const QString &message);
    void retranslate();

signals:
    void toggleRequested();
    void showRequested();
    void aboutRequested();
    void exitRequested();
    void balloonShown(const QString &title, const QString &message);

private:
    void nextFrame();

    QSystemTrayIcon *m_tray;
    QMenu *m_menu;
    QAction *m_show;
    QAction *m_about;
    QAction *m_exit;
    QIcon m_icon;
    QList<QIcon> m_frames;
    int m_frame = 0;
    QTimer *m_animation;
};

} // namespace zembrax
