/*
 * Builds the text of a continuation request from a reason, the song accumulated so far and its
 * structure sequence. ComposeContinuationPrompt picks one of two wordings depending on whether the
 * layout helpers find a dodizo section in the accumulated text. In the dodizo wording it quotes
 * the last non-blank line of that section, found by lastNonBlankLine, which LastValidLyricLine
 * also returns. The sections still owed come from DetermineMissingSections and are joined with ",
 * ". Nothing is kept between calls.
 */
#include "generation/ContinuationPrompt.h"

#include "generation/SongChecks.h"
#include "generation/SongLayout.h"
#include "generation/SongResponse.h"
#include "platform/Text.h"

namespace Generation {

namespace {

bool isLineEnd(QChar c)
{
    // Both characters count, so the backward scan stops at lone CR, lone LF and CR LF alike.
    return c == u'\r' || c == u'\n';
}

// The last line of text that is not blank, trimmed. Found from the end:
// only the last lines of a song of megabytes are looked at.
QStringView lastNonBlankLine(QStringView text)
{
    qsizetype last = text.size() - 1;
    // Trailing white space, line ends included, is skipped first, so a song ending in blank lines
    // still yields its last written line.
    while (last >= 0 && text.at(last).isSpace())
        --last;
    // Empty or all-blank text gives an empty view.
    if (last < 0)
        return QStringView();
    qsizetype start = last;
    // Example "a\r\nbb  \r\n": last stops on the second 'b' (index 4), start walks back to 3 and
    // stops because index 2 is '\n', giving "bb".
    while (start > 0 && !isLineEnd(text.at(start - 1)))
        --start;
    // The view points into the caller's text and must not outlive it.
    return text.mid(start, last + 1 - start).trimmed();
}

} // namespace

QString LastValidLyricLine(const QString &dodizoSection)
{
    return lastNonBlankLine(dodizoSection).toString();
}

QString ComposeContinuationPrompt(
    const QString &reason, const QString &accumulated, const QStringList &structureSequence)
{
    // Views into the song: it is read, never copied.
    const QStringView metadataBlock = SongText::Layout::metadataBlock(accumulated);
    const QStringView dodizoSection = SongText::Layout::dodizoSection(accumulated);
    // The missing sections are computed once and named in both wordings.
    const QString missing = SongText::DetermineMissingSections(accumulated, structureSequence)
                                .join(QStringLiteral(", "));

    QString prompt;
    // An empty dodizo section selects the wording that finishes the metadata first.
    if (dodizoSection.isEmpty()) {
        prompt = QStringLiteral("Continue the song response exactly where it stopped. Reason: ")
            + reason + QStringLiteral(".")
            + QStringLiteral(" The response has not reached the Dodizo section yet, so finish any "
                             "incomplete metadata first, then continue with the Dodizo heading, "
                             "divider, and the full dodizo body.")
            + QStringLiteral(" Resume immediately after the last provided text without "
                             "restarting from the top.")
            + QStringLiteral(" Do not repeat already completed metadata lines.")
            + QStringLiteral(" Once metadata is complete, continue into the Dodizo section using "
                             "the required format.");
        if (!missing.isEmpty()) {
            prompt += QStringLiteral(" Required lyric sections still needed: ") + missing
                + QStringLiteral(".");
        }
        return prompt;
    }

    prompt = QStringLiteral("Continue only the Dodizo section of the song response. Reason: ")
        + reason + QStringLiteral(".")
        + QStringLiteral(" Do not regenerate or revise the metadata block.");
    if (!missing.isEmpty())
        prompt += QStringLiteral(" Remaining required sections: ") + missing + QStringLiteral(".");
    // The locked-metadata sentence is added only when a metadata block was found.
    if (!metadataBlock.isEmpty())
        prompt += QStringLiteral(" Treat the metadata block as already completed and locked.");
    const QStringView lastLine = lastNonBlankLine(dodizoSection);
    // An empty last line means the dodizo section holds only white space, so the prompt points at
    // the start of its body instead of quoting.
    if (lastLine.isEmpty()) {
        prompt += QStringLiteral(" Resume at the start of the Dodizo body after the 'Dodizo' "
                                 "heading and '======' divider.");
    } else {
        // The line is quoted as it stands; quotation marks inside it are not escaped.
        prompt += QStringLiteral(" Resume immediately after this exact last valid lyric line: \"")
            + lastLine.toString() + QStringLiteral("\".");
    }
    // These closing sentences follow both the quoted and the unquoted resume point.
    prompt += QStringLiteral(" Return dodizo content only from the resume point forward.")
        + QStringLiteral(" Do not repeat any prior content. Do not include [Title:], [Author:], "
                         "[Genre:], [Atmosphere:], [Mood:], [Tempo:], [Time Signature:], [Key:], "
                         "[Style:], [Vocals:], [Vocal Textures:], [Verses:], [Min Lines Per "
                         "Verse:], [Track Description:], [Album Art Prompt:], [Hook:], or the "
                         "'Dodizo'/'======' header again.")
        + QStringLiteral(" Keep all formatting rules and stop once every required section is "
                         "delivered.");
    return prompt;
}

} // namespace Generation
