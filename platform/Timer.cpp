/*
 * Wraps a QTimer whose timeout, run through Event::guarded, calls fire, and fire raises Action.
 * SetPeriod and SetRunMode both lead to restart, which stops the QTimer and starts it again unless
 * the mode is Off. m_alive and m_firing let an Action handler destroy its Timer: the destructor
 * then hands the still-signalling QTimer to deleteLater.
 */
#include "platform/Timer.h"

#include "platform/Event.h"

#include <QTimer>

#include <algorithm>
#include <limits>

Timer::Timer()
    : m_timer(std::make_unique<QTimer>())
{
    m_timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(m_timer.get(), &QTimer::timeout, m_timer.get(),
        [this] { Event::guarded("Timer.Action", [this] { fire(); }); });
}

Timer::~Timer()
{
    *m_alive = false;
    m_timer->stop();
    if (m_firing) {
        m_timer->disconnect();
        // Released from the unique_ptr and disconnected from the lambda that captures this.
        m_timer.release()->deleteLater();
    }
}

void Timer::SetPeriod(qint64 milliseconds)
{
    m_period = std::max<qint64>(milliseconds, 0);
    if (m_runMode != RunModes::Off)
        restart();
}

void Timer::SetRunMode(RunModes mode)
{
    m_runMode = mode;
    restart();
}

void Timer::restart()
{
    m_timer->stop();
    if (m_runMode == RunModes::Off)
        return;
    const qint64 limit = std::numeric_limits<int>::max();
    m_timer->setSingleShot(m_runMode == RunModes::Single);
    // Capped at the int maximum that QTimer accepts, about 24.8 days.
    m_timer->start(int(std::min(m_period, limit)));
}

void Timer::fire()
{
    // Turned Off before Action runs, so a handler that sets Single again rearms the timer.
    if (m_runMode == RunModes::Single) {
        m_runMode = RunModes::Off;
        m_timer->stop();
    }
    // Last: the handler may set the timer again, or delete it.
    const std::shared_ptr<bool> alive = m_alive;
    // A copy, so the handler may replace Action while it runs.
    const auto action = Action;
    m_firing = true;
    Event::raise(action, this);
    // When the handler destroyed this Timer, alive is false and no member is touched.
    if (*alive)
        m_firing = false;
}
