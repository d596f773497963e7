/*
 * Forwards the main window's song-text operations to the free functions in SongText, supplying
 * each with what only the window holds: the form read through CurrentSongForm, the generation mode
 * parsed from mActiveFormat, and mStructureSequence. The three prompt builders and
 * PopulateStructureSequence are the only methods here that write mStructureSequence.
 * DetectIncompleteResponse and DetermineMissingSections read it, so one of those writers must run
 * before a reply is checked, or the checks compare against a stale or empty sequence.
 * ApplyGeneratedMetadataToInputs is the only method here that writes to the form's controls.
 */
#include "ui/main_window/winMain.h"

#include "ui/controls/RequiredControl.h"

#include "generation/SongChecks.h"
#include "generation/SongChunks.h"
#include "generation/SongCopyBack.h"
#include "generation/SongPrompts.h"
#include "generation/SongResponse.h"
#include "platform/Exceptions.h"
#include "platform/widgets/DesktopCheckBox.h"
#include "platform/widgets/DesktopPopupMenu.h"
#include "platform/widgets/DesktopTextArea.h"
#include "platform/widgets/DesktopTextField.h"

// Parsed again on every call, so a change to mActiveFormat reaches the next prompt or check
// without further steps.
SongText::GenerationMode winMain::ActiveMode() const
{
    return SongText::generationModeFromText(mActiveFormat);
}

QString winMain::BuildGroqPrompt()
{
    SongText::ComposedText composed = SongText::BuildGroqPrompt(CurrentSongForm(), ActiveMode());
    // Kept so that the checks on the reply compare it against the sections this prompt asked for.
    mStructureSequence = composed.structureSequence;
    return composed.text;
}

QString winMain::BuildMiniMaxPrompt()
{
    SongText::ComposedText composed = SongText::BuildMiniMaxPrompt(CurrentSongForm(), ActiveMode());
    // Overwrites the sequence of any earlier build, in the same way as the Groq prompt.
    mStructureSequence = composed.structureSequence;
    return composed.text;
}

QString winMain::BuildTagsOnlyTemplate()
{
    SongText::ComposedText composed =
        SongText::BuildTagsOnlyTemplate(CurrentSongForm(), ActiveMode());
    // The tags-only template sets the sequence too, so its reply is checked against its own
    // sections.
    mStructureSequence = composed.structureSequence;
    return composed.text;
}

QString winMain::LoadCompactSunoGuideText() const
{
    return SongText::LoadCompactSunoGuideText();
}

QString winMain::ResolveTempoValue() const
{
    return SongText::ResolveTempoValue(CurrentSongForm());
}

QString winMain::ResolveVocalChoice() const
{
    return SongText::ResolveVocalChoice(CurrentSongForm());
}

qint64 winMain::DetermineVerseCount() const
{
    return SongText::DetermineVerseCount(CurrentSongForm());
}

QString winMain::FormatBracketValue(const QString &label, const QString &value) const
{
    return SongText::FormatBracketValue(label, value);
}

void winMain::PopulateStructureSequence(qint64 verses)
{
    // Replaces the whole sequence, built from the given verse count rather than the count read
    // from the form.
    mStructureSequence =
        SongText::PopulateStructureSequence(verses, ActiveMode(), CurrentSongForm());
}

bool winMain::UserAllowsNeon() const
{
    return SongText::UserAllowsNeon(CurrentSongForm());
}

void winMain::ApplyGeneratedMetadataToInputs(const QString &text)
{
    const SongText::GeneratedInputs values = SongText::ApplyGeneratedMetadataToInputs(text);
    // Nothing was parsed from the text, so the form keeps all of the user's values.
    if (values.isEmpty())
        return;
    SongText::SongForm form = CurrentSongForm();
    // The parsed values are laid over the current form, so fields the text did not carry keep
    // their values.
    values.applyTo(form);
    // Only the fields the text supplied are written back, so the other controls are left
    // untouched.
    SetSongForm(form, values.fields());
    // The style area starts with grey placeholder text; a generated style is set to black so it
    // reads as a real value.
    if (values.txtStyle)
        requiredControl(txtStyle(), "txtStyle")->SetTextColor(Qt::black);
}

bool winMain::ContinuationChunkReentersMetadata(const QString &chunk) const
{
    return SongText::ContinuationChunkReentersMetadata(chunk);
}

bool winMain::ContinuationChunkRestartsDodizo(const QString &chunk) const
{
    return SongText::ContinuationChunkRestartsDodizo(chunk);
}

bool winMain::HasDodizoSectionStarted(const QString &text) const
{
    return SongText::HasDodizoSectionStarted(text);
}

bool winMain::HasMeaningfulDodizoContent(const QString &text) const
{
    return SongText::HasMeaningfulDodizoContent(text);
}

qint64 winMain::CountOccurrences(const QString &text, const QString &needle) const
{
    return SongText::CountOccurrences(text, needle);
}

QString winMain::DetectIncompleteResponse(const QString &text) const
{
    // Reads the sequence stored by the last prompt build or PopulateStructureSequence.
    return SongText::DetectIncompleteResponse(text, ActiveMode(), mStructureSequence);
}

QString winMain::ExtractDodizoSection(const QString &text) const
{
    return SongText::ExtractDodizoSection(text);
}

QString winMain::ExtractMetadataBlock(const QString &text) const
{
    return SongText::ExtractMetadataBlock(text);
}

QString winMain::NormalizeFormattedResponse(const QString &text) const
{
    return SongText::NormalizeFormattedResponse(text, ActiveMode());
}

QString winMain::NormalizeSectionTagText(const QString &text) const
{
    return SongText::NormalizeSectionTagText(text);
}

QString winMain::ValidateDodizoSectionTags(const QString &text) const
{
    return SongText::ValidateDodizoSectionTags(text, ActiveMode());
}

QString winMain::ValidateMetadataBlock(const QString &text) const
{
    return SongText::ValidateMetadataBlock(text, ActiveMode());
}

QStringList winMain::DetermineMissingSections(const QString &text) const
{
    // Lists the sections of the stored sequence that the text lacks, so it also depends on the
    // last build.
    return SongText::DetermineMissingSections(text, mStructureSequence);
}

qint64 winMain::FindSecondDodizoStart(const QString &dodizoSection) const
{
    return SongText::FindSecondDodizoStart(dodizoSection);
}

qint64 winMain::DodizoDividerIndex(const QString &text) const
{
    return SongText::DodizoDividerIndex(text);
}

qint64 winMain::DodizoDividerEndIndex(const QString &text, qint64 headingIndex) const
{
    return SongText::DodizoDividerEndIndex(text, headingIndex);
}

QString winMain::MetadataLineValue(const QString &text, const QString &label) const
{
    return SongText::MetadataLineValue(text, label);
}

QString winMain::SanitizeIncomingChunk(const QString &reply, bool isContinuation) const
{
    // The continuation flag and the active mode decide how the reply chunk is cleaned.
    return SongText::SanitizeIncomingChunk(reply, isContinuation, ActiveMode());
}
