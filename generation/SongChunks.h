#pragma once

#include "generation/SongForm.h"

#include <QString>

// Tests and cleaning applied to each reply chunk of a generation before the
// generation controller merges it. All are pure: they read their arguments
// only. Markers are found anywhere in the text, ignoring letter case.
namespace SongText {

// True when the trimmed chunk holds one of the sixteen Suno metadata line
// openings ("[Title:" ... "[Hook:"), the prompt wording "provided:", or a
// heading-and-divider pair. "[Name:" is not a marker. A blank chunk gives
// false.
bool ContinuationChunkReentersMetadata(const QString &chunk);

// True when the trimmed chunk holds "[Natural Voices:True]" or a
// heading-and-divider pair. A blank chunk gives false.
bool ContinuationChunkRestartsDodizo(const QString &chunk);

// Cleans one reply. The first reply (isContinuation false) loses whatever
// stands before its first "[Title:". A continuation loses everything up to
// and including its first divider and, in Suno mode, everything before its
// first "[Natural Voices:True]". The result is trimmed and may be empty.
// isContinuation is true once the generation has sent a continuation
// request (mContinuationAttempts > 0).
QString SanitizeIncomingChunk(const QString &reply, bool isContinuation, GenerationMode mode);

} // namespace SongText
