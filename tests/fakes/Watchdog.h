#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Stands by on a thread of its own while the code under test runs. Should
// it not be stopped within the grace period, it runs its action, and again
// at every interval until it is stopped. A test of code that must not
// block or stall uses it to fail instead of holding up the suite.
class Watchdog final {
public:
    Watchdog(std::chrono::milliseconds grace, std::chrono::milliseconds interval,
        std::function<void()> action);
    ~Watchdog();
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

    // Returns once the action, if it is running, is done; it never runs
    // again.
    void stop();

private:
    void watch(std::chrono::milliseconds grace, std::chrono::milliseconds interval);

    std::function<void()> m_action;
    std::mutex m_mutex;
    std::condition_variable m_stop;
    bool m_stopped = false;
    std::thread m_thread;
};

// Ends the test program with a failure naming what it waited for, should it
// still be running when the grace period is over: a slow read or a growing
// allocation then fails the test rather than stalling the suite or filling
// the machine's memory.
class TimeGuard final {
public:
    explicit TimeGuard(const char *what, std::chrono::seconds grace = std::chrono::seconds(20));

private:
    Watchdog m_watchdog;
};
