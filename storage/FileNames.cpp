#include "storage/FileNames.h"

namespace FileNames {

QString safe(const QString &text)
{
    static const QString Forbidden = QStringLiteral("/\\:*?\"<>|");
    QString result = text;
    for (QChar &c : result) {
        if (Forbidden.contains(c) || c.category() == QChar::Other_Control)
            c = u'_';
    }
    return result;
}

} // namespace FileNames
