// The window shown while the program starts: the logo and a bold status line on white, always on
// top, centred on the desktop. Its first timer tick after the main window is up closes it.
#pragma once

#include <QSplashScreen>

namespace zembrax {

class SplashWindow final : public QSplashScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SplashWindow)

public:
    SplashWindow();

    void setStatus(const QString &text);
    // Closes the window one second from now.
    void closeSoon();

protected:
    void drawContents(QPainter *painter) override;

private:
    QString m_status;
};

} // namespace zembrax
