#pragma once

#include <QString>

namespace FileNames {

// Replaces every character that cannot stand in a file name on Windows or
// Linux (/ \ : * ? " < > | and control characters) with "_". Suggested
// names are built from the song title, which can come from the model's
// reply, so they must not smuggle a path or an invalid name into a dialog.
QString safe(const QString &text);

} // namespace FileNames
