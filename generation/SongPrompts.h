#pragma once

#include "generation/SongForm.h"

#include <QString>
#include <QStringList>

// Prompt composition: the Suno prompt, the MiniMax prompt and the tags-only
// template, built from a SongForm. Every text is joined with CR LF and has
// no line end after its last line; form values go in unquoted and
// unescaped, trimmed where they fill a bracket line.
//
// The window's operations of the same names become adapters, e.g.
//
//     QString winMain::BuildGroqPrompt()
//     {
//         const auto built = SongText::BuildGroqPrompt(
//             songForm(), SongText::generationModeFromText(mActiveFormat));
//         mStructureSequence = built.structureSequence;
//         return built.text;
//     }
namespace SongText {

// Verse counts beyond this are cut to it. The form only offers 1 to 4;
// the cap keeps a runaway value (a preset or a reply that wrote a huge
// number into the field) from building a structure sequence that exhausts
// memory.
inline constexpr qint64 MaximumVerseCount = 1000;

// The leading number of txtVerseCount, untrimmed and cut towards zero;
// 1 or less (no number included) gives 2, more than MaximumVerseCount
// gives MaximumVerseCount.
qint64 DetermineVerseCount(const SongForm &form);

// "[" + label + ": " + the trimmed value + "]". The label goes in as given;
// an empty value gives "[label: ]".
QString FormatBracketValue(const QString &label, const QString &value);

// The trimmed txtTempo, or "0" when it is blank.
QString ResolveTempoValue(const SongForm &form);

// The trimmed selected row of popVocal, or "Male" when no row is selected
// or the row is blank.
QString ResolveVocalChoice(const SongForm &form);

// The section tags that a song of this many verses must deliver, in order,
// from the form's five section check boxes. Suno numbers its verses, has
// "[Intro]" and "[Pre-Chorus]" and closes with "[Final Chorus]"; MiniMax
// writes "[Verse]" and "[Pre-chorus]", never an intro, and closes with a
// further "[Chorus]". A verses value below 2 gives one verse group.
QStringList PopulateStructureSequence(qint64 verses, GenerationMode mode, const SongForm &form);

// True when one of the user's ten text fields mentions "neon" in any case.
bool UserAllowsNeon(const SongForm &form);

// The eight lines of the compact Suno guide, joined with CR LF.
QString LoadCompactSunoGuideText();

// A composed text and the structure sequence it was built with; the window
// keeps the sequence as mStructureSequence for the checks of the reply.
struct ComposedText {
    QString text;
    QStringList structureSequence;
};

// The Suno prompt. The window calls it with the mode "Suno"; the mode only
// chooses the structure sequence's variant.
ComposedText BuildGroqPrompt(const SongForm &form, GenerationMode mode);

// The MiniMax prompt. The window calls it with the mode "MiniMax".
ComposedText BuildMiniMaxPrompt(const SongForm &form, GenerationMode mode);

// The tags-only template: a Suno-layout song with the form's values and
// the section tags, with no dodizo under them. The window calls it with
// the mode "Suno".
ComposedText BuildTagsOnlyTemplate(const SongForm &form, GenerationMode mode);

} // namespace SongText
