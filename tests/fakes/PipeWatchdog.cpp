#include "tests/fakes/PipeWatchdog.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

PipeWatchdog::PipeWatchdog(const QString &path, std::chrono::milliseconds grace)
    : m_path(QFile::encodeName(path))
    , m_watchdog(grace, std::chrono::milliseconds(10), [this] { openWritingEnd(); })
{
}

bool PipeWatchdog::stopAndReport()
{
    m_watchdog.stop();
    return m_unblocked;
}

bool PipeWatchdog::makePipe(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// Without waiting: the open succeeds only while a reader is there, and the
// reader goes on once it does.
void PipeWatchdog::openWritingEnd()
{
    const int writer = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer >= 0) {
        m_unblocked = true;
        ::close(writer);
    }
}
