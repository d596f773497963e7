#pragma once

#include <QString>
#include <QStringList>

// The prompt that asks the service to go on with an unfinished song within
// the same conversation. It is one line: its sentences follow one another
// with one blank between them, and only the reason could bring a line end.
namespace Generation {

// The last line of a dodizo section that is not blank, trimmed; any line
// counts, a section tag or a cue as well as a sung line. Empty when the
// section has no such line. Lone CR and lone LF end lines as CR LF does.
QString LastValidLyricLine(const QString &dodizoSection);

// The continuation prompt for the song text accumulated so far. Before the
// dodizo have begun it asks to finish the metadata and go on into the
// dodizo; once they have begun it asks for dodizo only, from the quoted
// last valid lyric line onward. The reason goes in unchanged and is always
// followed by "."; the sections still owed (from the structure sequence)
// are named when there are any. The wording is the same in both modes.
QString ComposeContinuationPrompt(
    const QString &reason, const QString &accumulated, const QStringList &structureSequence);

} // namespace Generation
