// The periodic update check. Every second the interval text of the settings (minutes, as the
// settings field holds it) is read: a text that is not a whole number stops the checks until a
// number is entered; a number is clamped to 1..59, and the clamped number becomes the interval
// text. Once strictly more than that many minutes have passed since the last periodic check, the
// time moves on and, with automatic checks on, a check is due.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <optional>

namespace zembrax {

struct UpdateSettings;

// The minutes a periodic check waits for the interval text; nullopt for no whole number.
[[nodiscard]] std::optional<int> clampedInterval(const QString &text);

class UpdateSchedule final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpdateSchedule)

public:
    explicit UpdateSchedule(UpdateSettings &settings, QObject *parent = nullptr);

    // The window's first show: the time counts from now, and the ticks begin.
    void start();
    // One tick at time now (the timer passes the current time).
    void tick(const QDateTime &now);
    [[nodiscard]] const QDateTime &lastCheck() const { return m_lastCheck; }

signals:
    void checkDue();

private:
    UpdateSettings &m_settings;
    QDateTime m_lastCheck;
    QTimer m_timer;
};

} // namespace zembrax
