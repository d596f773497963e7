#include "platform/TextInputStream.h"

#include "platform/Exceptions.h"

#include <QFile>
#include <QStringDecoder>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#else
#include <QFileInfo>
#endif

#include <algorithm>
#include <limits>

namespace {

[[noreturn]] void failOpen(const FolderItem &file, const QString &reason)
{
    throw IOException(QStringLiteral("Could not open \"%1\": %2.").arg(file.NativePath(), reason));
}

[[noreturn]] void failTooLarge(const FolderItem &file, qint64 maximumBytes)
{
    throw IOException(QStringLiteral("Could not read \"%1\": it is larger than %2 bytes.")
                          .arg(file.NativePath())
                          .arg(maximumBytes));
}

QString notRegularReason()
{
    return QStringLiteral("not a regular file");
}

#ifdef Q_OS_UNIX
// Opens without blocking, so a pipe cannot hold the caller, and checks the
// kind of what was opened rather than of what the name pointed to a moment
// earlier.
void openRegular(QFile &input, const FolderItem &file)
{
    const QByteArray path = QFile::encodeName(file.NativePath());
    const int descriptor = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        failOpen(file, QString::fromLocal8Bit(std::strerror(errno)));
    struct stat status { };
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        failOpen(file, notRegularReason());
    }
    if (!input.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        failOpen(file, input.errorString());
    }
}
#else
void openRegular(QFile &input, const FolderItem &file)
{
    const QFileInfo info(file.NativePath());
    if (info.exists() && !info.isFile())
        failOpen(file, notRegularReason());
    if (!input.open(QIODevice::ReadOnly))
        failOpen(file, input.errorString());
}
#endif

} // namespace

TextInputStream::TextInputStream(const FolderItem &file)
    : m_file(file)
    , m_input(std::make_unique<QFile>())
{
}

TextInputStream::TextInputStream(TextInputStream &&other) noexcept = default;
TextInputStream &TextInputStream::operator=(TextInputStream &&other) noexcept = default;
TextInputStream::~TextInputStream() = default;

TextInputStream TextInputStream::Open(const FolderItem &file)
{
    TextInputStream stream(file);
    openRegular(*stream.m_input, file);
    return stream;
}

QString TextInputStream::ReadAll()
{
    return read(std::numeric_limits<qint64>::max());
}

QString TextInputStream::ReadAll(qint64 maximumBytes)
{
    return read(std::max<qint64>(maximumBytes, 0));
}

QString TextInputStream::read(qint64 maximumBytes)
{
    if (!m_input || !m_input->isOpen())
        throw IOException(
            QStringLiteral("Could not read \"%1\": the file is closed.").arg(m_file.NativePath()));
    const bool bounded = maximumBytes < std::numeric_limits<qint64>::max();
    // The size of what was opened refuses a large file before a byte of it
    // is read; the bound below still holds should the file grow meanwhile.
    if (bounded && m_input->size() - m_input->pos() > maximumBytes)
        failTooLarge(m_file, maximumBytes);
    QByteArray bytes;
    if (!bounded) {
        bytes = m_input->readAll();
    } else {
        // In pieces: a large bound must not be allocated up front.
        constexpr qint64 PieceBytes = 64 * 1024;
        while (bytes.size() <= maximumBytes) {
            const QByteArray piece =
                m_input->read(std::min(PieceBytes, maximumBytes + 1 - bytes.size()));
            if (piece.isEmpty())
                break;
            bytes += piece;
        }
    }
    if (m_input->error() != QFileDevice::NoError)
        throw IOException(QStringLiteral("Could not read \"%1\": %2.")
                              .arg(m_file.NativePath(), m_input->errorString()));
    if (bounded && bytes.size() > maximumBytes)
        failTooLarge(m_file, maximumBytes);
    // The decoder's default drops a byte-order mark at the start.
    QStringDecoder decoder(QStringDecoder::Utf8);
    return decoder.decode(bytes);
}

void TextInputStream::Close()
{
    if (m_input)
        m_input->close();
}
