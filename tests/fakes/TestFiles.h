#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>

// Byte-level file access for tests that check exactly what was written.
namespace TestFiles {

// The file's bytes, or "<missing>" when it cannot be read, so a comparison
// failure says what went wrong.
inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The text followed by INI comment lines, exactly size bytes in all.
inline QByteArray paddedIniText(const QByteArray &text, qsizetype size)
{
    QByteArray bytes = text;
    while (bytes.size() < size) {
        const qsizetype line = std::min<qsizetype>(size - bytes.size(), 80);
        bytes += line == 1 ? QByteArray("\n") : ';' + QByteArray(line - 2, '-') + '\n';
    }
    return bytes;
}

// A file of size zero bytes that takes no room on the disk, as a crashed
// copy or a disk fault can leave behind.
inline bool writeHole(const QString &path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

// A settings file of exactly size bytes. Up to a few MiB it is INI text
// holding the Groq key "gsk_sized", padded with comments; a larger one is
// zero bytes in a hole.
inline bool writeSettingsOfSize(const QString &path, qint64 size)
{
    if (size > 4 * 1024 * 1024)
        return writeHole(path, size);
    return writeBytes(path, paddedIniText("[groq]\napi_key=gsk_sized\n", size));
}

} // namespace TestFiles
