/*
 * A one-second timer drives tick, which measures the time since m_lastCheck, first set by start,
 * and signals when the interval has run out. The interval is read anew at each tick, so a changed
 * setting takes effect within about a second.
 */
#include "updateschedule.h"

#include "programconfig.h"

#include <algorithm>

namespace zembrax {

namespace {

constexpr int kTickMs = 1000;
constexpr int kLongestInterval = 59;
constexpr int kShortestInterval = 1;
constexpr qint64 kMsPerMinute = 60 * 1000;

} // namespace

// "0" gives 1 and "75" gives 59; "abc" gives nullopt.
std::optional<int> clampedInterval(const QString &text)
{
    bool whole = false;
    const int minutes = text.toInt(&whole);
    if (!whole)
        return std::nullopt;
    return std::clamp(minutes, kShortestInterval, kLongestInterval);
}

UpdateSchedule::UpdateSchedule(UpdateSettings &settings, QObject *parent)
    : QObject(parent), m_settings(settings)
{
    m_timer.setInterval(kTickMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { tick(QDateTime::currentDateTimeUtc()); });
}

void UpdateSchedule::start()
{
    m_lastCheck = QDateTime::currentDateTimeUtc();
    m_timer.start();
}

void UpdateSchedule::tick(const QDateTime &now)
{
    const std::optional<int> minutes = clampedInterval(m_settings.interval);
    if (!minutes)
        return;
    m_settings.interval = QString::number(*minutes);
    // At 1 minute, 60000 ms still wait and 60001 ms pass.
    if (m_lastCheck.msecsTo(now) <= *minutes * kMsPerMinute)
        return;
    // Moved even with automatic checks off, so that turning them on does not fire at once for time
    // long gone.
    m_lastCheck = now;
    if (m_settings.automatic)
        emit checkDue();
}

} // namespace zembrax
