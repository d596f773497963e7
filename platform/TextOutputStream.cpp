#include "platform/TextOutputStream.h"

#include "platform/Exceptions.h"

#include <QSaveFile>

#include <utility>

TextOutputStream::TextOutputStream(const FolderItem &file)
    : m_file(file)
    , m_save(std::make_unique<QSaveFile>(file.NativePath()))
{
}

TextOutputStream::TextOutputStream(TextOutputStream &&other) noexcept = default;
TextOutputStream &TextOutputStream::operator=(TextOutputStream &&other) noexcept = default;

// QSaveFile removes its temporary file when it is destroyed uncommitted.
TextOutputStream::~TextOutputStream() = default;

TextOutputStream TextOutputStream::Create(const FolderItem &file)
{
    TextOutputStream stream(file);
    // Unbuffered, so that every failed write is seen where it happens: a
    // buffered write that fails only when the buffer is flushed on commit
    // is not reported by QSaveFile (Qt 6.4), which then puts the short
    // temporary file in place of the old one.
    if (!stream.m_save->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        stream.fail(QStringLiteral("create"));
    return stream;
}

void TextOutputStream::Write(const QString &text)
{
    if (!m_save || !m_save->isOpen())
        throw IOException(
            QStringLiteral("Could not write \"%1\": the file is closed.").arg(m_file.NativePath()));
    const QByteArray bytes = text.toUtf8();
    // A write that stops short (the disk filled up part-way) carries no
    // error of its own; writing the rest brings out the system's reason.
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = m_save->write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0 || m_save->error() != QFileDevice::NoError)
            fail(QStringLiteral("write"));
        done += written;
    }
}

void TextOutputStream::Close()
{
    if (!m_save || !m_save->isOpen())
        return;
    if (!m_save->flush() || m_save->error() != QFileDevice::NoError || !m_save->commit())
        fail(QStringLiteral("write"));
}

void TextOutputStream::fail(const QString &what)
{
    const QString reason = m_save->errorString();
    m_save.reset();
    throw IOException(
        QStringLiteral("Could not %1 \"%2\": %3.").arg(what, m_file.NativePath(), reason));
}
