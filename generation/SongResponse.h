#pragma once

#include "generation/SongForm.h"

#include <QString>

// Reading a song response and rebuilding it in canonical form.
//
// A song response is a metadata block of bracket lines ("[Title: ...]"),
// the heading "Dodizo" (any letter case), optional white space, the divider
// "======" and the dodizo section. Every search ignores letter case and
// runs on the original text, so positions are positions in the text given;
// they count UTF-16 characters from 0, and -1 means "not found". None of
// these functions keeps state or fails: a missing divider, label or line
// gives -1, an empty text, false or 0.
namespace SongText {

// Stands in for the value of a bracket line that is not closed on its own
// line. Compare with Text::equalsCI: a model may write it in any case.
inline const QString UnclosedMarker = QStringLiteral("__UNCLOSED__");

// Position of the first "Dodizo" that white space and then "======"
// follow; -1 when the text has no such divider.
qint64 DodizoDividerIndex(const QString &text);

// Position just after the divider's sixth "=", for a heading position that
// DodizoDividerIndex returned.
qint64 DodizoDividerEndIndex(const QString &text, qint64 headingIndex);

// The text before the heading, trimmed; empty when there is no divider.
QString ExtractMetadataBlock(const QString &text);

// The text after the divider, trimmed; empty when there is no divider or
// nothing follows it. A seventh "=" starts the section.
QString ExtractDodizoSection(const QString &text);

// The value of the first line that, trimmed, begins with "[" + label + ":":
// the text between that prefix and the line's final "]", trimmed; the
// UnclosedMarker when the line does not end with "]"; empty when no line
// begins so. The whole text is searched: pass the metadata block to read
// metadata only.
QString MetadataLineValue(const QString &text, const QString &label);

// True when the text has a divider with something other than white space
// after it.
bool HasDodizoSectionStarted(const QString &text);

// True when the dodizo section holds a line that is neither blank, nor a
// bracket line "[...]", nor a performance cue "(...)".
bool HasMeaningfulDodizoContent(const QString &text);

// Non-overlapping occurrences of fragment, taken from the left; 0 when the
// fragment is blank. The fragment itself is sought untrimmed.
qint64 CountOccurrences(const QString &text, const QString &fragment);

// Where a repeated start of the dodizo begins inside a dodizo section: the
// position just after the first CR LF of the second "CR LF CR LF" followed
// by "[Natural Voices:True]", "[Key:" or "[Intro]" (the earliest over the
// three), or -1 when none repeats. CR LF is matched literally.
qint64 FindSecondDodizoStart(const QString &dodizoSection);

// The canonical song response: the metadata lines in their fixed order
// (line 2 is "[Author: ...]" for Suno, "[Name: ...]" for MiniMax), the
// heading, the divider, one blank line and the dodizo section cut before a
// repeated start, joined with CR LF. A blank text gives the empty text; a
// text with a blank metadata block or dodizo section comes back trimmed.
// Rebuilding a canonical text in the same mode gives it back unchanged.
QString NormalizeFormattedResponse(const QString &text, GenerationMode mode);

} // namespace SongText
