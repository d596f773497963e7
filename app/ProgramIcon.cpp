/*
 * Gathers every brisko-dodizo-*.png under the :/icons resource folder into one QIcon, one file per
 * size; with no match it returns an empty icon.
 */
#include "app/ProgramIcon.h"

#include <QDir>
#include <QIcon>
#include <QString>
#include <QStringList>

QIcon ProgramIcon()
{
    QIcon icon;
    const QDir folder(QStringLiteral(":/icons"));
    const QStringList names =
        folder.entryList({QStringLiteral("brisko-dodizo-*.png")}, QDir::Files);
    for (const QString &name : names) {
        icon.addFile(folder.filePath(name));
    }
    return icon;
}
