#pragma once

#include <QString>

namespace FileNames {

// Replaces "/" and every control character with "_": on this platform
// they are the only characters a file name cannot hold. Suggested names
// are built from the song title, which can come from the model's reply, so
// they must not smuggle a path or a line break into a dialog. Everything
// else is passed on as typed.
QString safe(const QString &text);

} // namespace FileNames
