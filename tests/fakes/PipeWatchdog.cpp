#include "tests/fakes/PipeWatchdog.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

PipeWatchdog::PipeWatchdog(const QString &path, std::chrono::milliseconds grace)
    : m_path(QFile::encodeName(path))
    , m_thread([this, grace] { watch(grace); })
{
}

PipeWatchdog::~PipeWatchdog()
{
    stopAndReport();
}

bool PipeWatchdog::stopAndReport()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
    }
    m_stop.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    return m_unblocked;
}

bool PipeWatchdog::makePipe(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// Without waiting: the open succeeds only while a reader is there, and the
// reader goes on once it does.
void PipeWatchdog::watch(std::chrono::milliseconds grace)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_stop.wait_for(lock, grace, [this] { return m_stopped; }))
        return;
    while (!m_stop.wait_for(lock, std::chrono::milliseconds(10), [this] { return m_stopped; })) {
        const int writer = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0) {
            m_unblocked = true;
            ::close(writer);
        }
    }
}
