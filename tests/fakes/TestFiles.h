#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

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

} // namespace TestFiles
