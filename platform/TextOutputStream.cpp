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
    if (!stream.m_save->open(QIODevice::WriteOnly))
        stream.fail(QStringLiteral("create"));
    return stream;
}

void TextOutputStream::Write(const QString &text)
{
    if (!m_save || !m_save->isOpen())
        throw IOException(
            QStringLiteral("Could not write \"%1\": the file is closed.").arg(m_file.NativePath()));
    const QByteArray bytes = text.toUtf8();
    if (m_save->write(bytes) != bytes.size())
        fail(QStringLiteral("write"));
}

void TextOutputStream::Close()
{
    if (!m_save || !m_save->isOpen())
        return;
    if (!m_save->commit())
        fail(QStringLiteral("write"));
}

void TextOutputStream::fail(const QString &what)
{
    const QString reason = m_save->errorString();
    m_save.reset();
    throw IOException(
        QStringLiteral("Could not %1 \"%2\": %3.").arg(what, m_file.NativePath(), reason));
}
