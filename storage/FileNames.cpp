/*
 * Returns a copy of the text with every slash and control character turned into an underscore.
 */
#include "storage/FileNames.h"

namespace FileNames {

QString safe(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        if (c == u'/' || c.category() == QChar::Other_Control)
            c = u'_';
    }
    return result;
}

} // namespace FileNames
