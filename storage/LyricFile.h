#pragma once

#include "platform/FolderItem.h"
#include "storage/FileResult.h"

#include <QString>

// The finished song saved as a plain text file.
namespace LyricFile {

// The name the save dialog offers: the song title as typed (not trimmed),
// the generation mode and " - Dodizo.txt", e.g. "Rain - Suno - Dodizo.txt".
QString suggestedFileName(const QString &songTitle, const QString &mode);

// Writes exactly the given text (no line end added, none converted) in
// place of the file. The status is "Dodizo saved to: " and the file's path,
// or "Failed to save dodizo: " and the reason; a failed save leaves the file
// that was there before as it was.
FileResult save(const FolderItem &file, const QString &text);

} // namespace LyricFile
