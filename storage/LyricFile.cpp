/*
 * Builds the suggested lyric file name from the sanitised title and mode, and writes the text
 * through a TextOutputStream, turning an IOException into a failed FileResult.
 */
#include "storage/LyricFile.h"

#include "platform/Exceptions.h"
#include "platform/TextOutputStream.h"
#include "storage/FileNames.h"

namespace LyricFile {

QString suggestedFileName(const QString &songTitle, const QString &mode)
{
    return FileNames::safe(songTitle) + QStringLiteral(" - ") + FileNames::safe(mode)
        + QStringLiteral(" - Dodizo.txt");
}

FileResult save(const FolderItem &file, const QString &text)
{
    try {
        // An IOException from Create, Write or Close ends in the same failure status, carrying its
        // message.
        TextOutputStream output = TextOutputStream::Create(file);
        output.Write(text);
        output.Close();
    } catch (const IOException &error) {
        return {false, QStringLiteral("Failed to save dodizo: ") + error.Message()};
    }
    return {true, QStringLiteral("Dodizo saved to: ") + file.NativePath()};
}

} // namespace LyricFile
