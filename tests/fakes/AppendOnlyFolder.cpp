#include "tests/fakes/AppendOnlyFolder.h"

#include <QFile>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

// The kernel reads and writes these flags as an int, whatever the
// ioctl's declared type.
AppendOnlyFolder::AppendOnlyFolder(const QString &path)
    : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (m_fd < 0 || ::ioctl(m_fd, FS_IOC_GETFLAGS, &m_previousFlags) != 0)
        return;
    int flags = m_previousFlags | FS_APPEND_FL;
    m_set = ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0;
}

// Also after a failed test: a folder left append-only could not be
// removed with the test's temporary folder.
AppendOnlyFolder::~AppendOnlyFolder()
{
    if (m_set)
        ::ioctl(m_fd, FS_IOC_SETFLAGS, &m_previousFlags);
    if (m_fd >= 0)
        ::close(m_fd);
}
