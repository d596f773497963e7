#pragma once

#include "generation/SongForm.h"

#include <QString>
#include <QStringList>

// The completeness check of a song response and its parts. Each returns the
// empty text when the response passes, else one fixed sentence (the
// validation message) that the generation controller shows in its status
// and sends back to the model as the reason of a continuation. The
// structure sequence is the one that the generation's prompt was built with
// (mStructureSequence).
namespace SongText {

// The first problem of the response, in this order: empty text, a missing
// required metadata tag, no "Dodizo" or no "======" anywhere, the metadata
// block check, the MiniMax section tag check, missing sections, unbalanced
// square brackets, an odd number of "**" markers.
QString DetectIncompleteResponse(
    const QString &text, GenerationMode mode, const QStringList &structureSequence);

// The structure tags that the dodizo section still owes: each tag once for
// every copy still owed, the copies of one tag together, the tags in the
// order of their first appearance in the sequence. A blank dodizo section
// owes the whole sequence; an empty sequence owes nothing.
QStringList DetermineMissingSections(const QString &text, const QStringList &structureSequence);

// Replaces the typographic dashes U+2010, U+2011, U+2012, U+2013, U+2014
// and U+2212 by "-".
QString NormalizeSectionTagText(const QString &text);

// The faults of the metadata block that a search for the tags cannot see:
// unclosed bracket lines, empty required values, copied text in the Album
// Art Prompt, a repeated Hook line.
QString ValidateMetadataBlock(const QString &text, GenerationMode mode);

// MiniMax only: every bracket line of the dodizo section must be one of the
// thirteen MiniMax section tags and hold no ":". Suno always passes.
QString ValidateDodizoSectionTags(const QString &text, GenerationMode mode);

} // namespace SongText
