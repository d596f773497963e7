#pragma once

#include "tests/fakes/Watchdog.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>

// Stands by while the code under test may open a named pipe. Opening a
// pipe for reading blocks until something opens it for writing; should the
// code not be done within the grace period, the watchdog opens the pipe's
// other end, again and again until it is stopped, so that a test that must
// not block fails instead of hanging for ever.
class PipeWatchdog final {
public:
    explicit PipeWatchdog(
        const QString &path, std::chrono::milliseconds grace = std::chrono::seconds(10));
    PipeWatchdog(const PipeWatchdog &) = delete;
    PipeWatchdog &operator=(const PipeWatchdog &) = delete;

    // Stops the watchdog and tells whether it had to set a reader free.
    bool stopAndReport();

    // Makes a named pipe at path; false if it could not.
    static bool makePipe(const QString &path);

private:
    void openWritingEnd();

    QByteArray m_path;
    std::atomic<bool> m_unblocked {false};
    // Last: it may call openWritingEnd() as soon as it is made.
    Watchdog m_watchdog;
};
