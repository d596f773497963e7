#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Stands by while the code under test may open a named pipe. Opening a
// pipe for reading blocks until something opens it for writing; should the
// code not be done within the grace period, the watchdog opens the pipe's
// other end, again and again until it is stopped, so that a test that must
// not block fails instead of hanging for ever.
class PipeWatchdog final {
public:
    explicit PipeWatchdog(
        const QString &path, std::chrono::milliseconds grace = std::chrono::seconds(10));
    ~PipeWatchdog();
    PipeWatchdog(const PipeWatchdog &) = delete;
    PipeWatchdog &operator=(const PipeWatchdog &) = delete;

    // Stops the watchdog and tells whether it had to set a reader free.
    bool stopAndReport();

    // Makes a named pipe at path; false if it could not.
    static bool makePipe(const QString &path);

private:
    void watch(std::chrono::milliseconds grace);

    QByteArray m_path;
    std::mutex m_mutex;
    std::condition_variable m_stop;
    bool m_stopped = false;
    std::atomic<bool> m_unblocked {false};
    std::thread m_thread;
};
