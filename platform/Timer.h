#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

class QTimer;

// A timer that raises Action from the event loop. RunMode Single fires
// once, one period after it is set, and then turns itself Off; Multiple
// fires every period until switched Off. Setting the period or the mode
// again restarts the wait.
class Timer final {
public:
    enum class RunModes { Off, Single, Multiple };

    Timer();
    ~Timer();
    Timer(const Timer &) = delete;
    Timer &operator=(const Timer &) = delete;

    // Milliseconds. A negative period counts as 0; one beyond what the
    // event loop can wait (about 24.8 days) waits that long instead.
    qint64 Period() const { return m_period; }
    void SetPeriod(qint64 milliseconds);

    RunModes RunMode() const { return m_runMode; }
    void SetRunMode(RunModes mode);

    std::function<void(Timer *sender)> Action;

private:
    void restart();
    void fire();

    std::unique_ptr<QTimer> m_timer;
    // Lets a handler delete its own timer: the destructor then leaves the
    // QTimer, still inside its timeout signal, to the event loop.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    bool m_firing = false;
    qint64 m_period = 1000;
    RunModes m_runMode = RunModes::Off;
};
