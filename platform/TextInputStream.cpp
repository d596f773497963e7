#include "platform/TextInputStream.h"

#include "platform/Exceptions.h"

#include <QFile>
#include <QStringDecoder>

TextInputStream::TextInputStream(const FolderItem &file)
    : m_file(file)
    , m_input(std::make_unique<QFile>(file.NativePath()))
{
}

TextInputStream::TextInputStream(TextInputStream &&other) noexcept = default;
TextInputStream &TextInputStream::operator=(TextInputStream &&other) noexcept = default;
TextInputStream::~TextInputStream() = default;

TextInputStream TextInputStream::Open(const FolderItem &file)
{
    TextInputStream stream(file);
    if (!stream.m_input->open(QIODevice::ReadOnly))
        throw IOException(QStringLiteral("Could not open \"%1\": %2.")
                              .arg(file.NativePath(), stream.m_input->errorString()));
    return stream;
}

QString TextInputStream::ReadAll()
{
    if (!m_input || !m_input->isOpen())
        throw IOException(
            QStringLiteral("Could not read \"%1\": the file is closed.").arg(m_file.NativePath()));
    const QByteArray bytes = m_input->readAll();
    if (m_input->error() != QFileDevice::NoError)
        throw IOException(QStringLiteral("Could not read \"%1\": %2.")
                              .arg(m_file.NativePath(), m_input->errorString()));
    // The decoder's default drops a byte-order mark at the start.
    QStringDecoder decoder(QStringDecoder::Utf8);
    return decoder.decode(bytes);
}

void TextInputStream::Close()
{
    if (m_input)
        m_input->close();
}
