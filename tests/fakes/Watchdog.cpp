#include "tests/fakes/Watchdog.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

Watchdog::Watchdog(std::chrono::milliseconds grace, std::chrono::milliseconds interval,
    std::function<void()> action)
    : m_action(std::move(action))
    , m_thread([this, grace, interval] { watch(grace, interval); })
{
}

Watchdog::~Watchdog()
{
    stop();
}

void Watchdog::stop()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
    }
    m_stop.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void Watchdog::watch(std::chrono::milliseconds grace, std::chrono::milliseconds interval)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto stopped = [this] {
        return m_stopped;
    };
    if (m_stop.wait_for(lock, grace, stopped))
        return;
    do
        m_action();
    while (!m_stop.wait_for(lock, interval, stopped));
}

// The test's own thread may be deep in the code that stalls, so the failure
// is reported from here and the program ends without unwinding it.
TimeGuard::TimeGuard(const char *what, std::chrono::seconds grace)
    : m_watchdog(grace, grace, [what, grace] {
        std::fprintf(stderr, "FAIL! %s: still running after %lld s\n", what,
            static_cast<long long>(grace.count()));
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    })
{
}
