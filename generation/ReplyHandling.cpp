/*
 * Decides each step of a generation's reply loop. ReviewReplyChunk judges a cleaned chunk against
 * the song so far, MergeReplyChunk appends an accepted chunk, and ReviewMergedResponse judges the
 * rebuilt result from the completeness check's problem text. Every refusal and incomplete result
 * goes through continueOrGiveUp, so one continuation counter, held and incremented by the caller,
 * bounds them all against MaximumContinuationAttempts.
 */
#include "generation/ReplyHandling.h"

#include "generation/SongChunks.h"
#include "generation/SongResponse.h"
#include "platform/Text.h"

namespace Generation {

namespace {

// A refused or missing chunk: ask again below the limit, else give up.
ReplyStep continueOrGiveUp(qint64 continuationAttempts, const QString &continueStatus,
    const QString &reason, const QString &giveUpStatus)
{
    ReplyStep step;
    // With a limit of 8, a count of 7 still continues and 8 gives up; text stays empty on giving
    // up.
    if (continuationAttempts >= MaximumContinuationAttempts) {
        step.action = ReplyStep::Action::GiveUp;
        step.status = giveUpStatus;
    } else {
        step.action = ReplyStep::Action::Continue;
        step.status = continueStatus;
        step.text = reason;
    }
    return step;
}

ReplyStep refuseRestartedDodizo(qint64 continuationAttempts, const QString &provider)
{
    return continueOrGiveUp(continuationAttempts,
        QStringLiteral("Continuation restarted the dodizo block. Requesting continuation again..."),
        QStringLiteral("Continuation restarted the dodizo block from the top."),
        provider + QStringLiteral(" returned a restarted dodizo block after retries."));
}

} // namespace

ReplyStep ReviewReplyChunk(const QString &chunk, const QString &accumulated,
    qint64 continuationAttempts, const QString &provider)
{
    // This check comes before the first-reply rule, so even a blank first reply is asked for
    // again.
    if (Text::trim(chunk).isEmpty()) {
        return continueOrGiveUp(continuationAttempts,
            QStringLiteral(
                "Received an empty continuation chunk. Requesting continuation again..."),
            QStringLiteral("Empty continuation chunk returned."),
            QStringLiteral("Possible incomplete response: Empty continuation chunk."));
    }

    ReplyStep merge;
    merge.action = ReplyStep::Action::Merge;
    merge.text = chunk;
    // A first reply is taken as it is, whatever it holds.
    if (continuationAttempts <= 0)
        return merge;

    // Re-entering the metadata is refused only once the accumulated song has begun its dodizo.
    if (SongText::HasDodizoSectionStarted(accumulated)
        && SongText::ContinuationChunkReentersMetadata(chunk)) {
        return continueOrGiveUp(continuationAttempts,
            QStringLiteral("Continuation re-entered metadata. Requesting another continuation..."),
            QStringLiteral("Continuation re-entered metadata instead of continuing dodizo."),
            QStringLiteral("Possible incomplete response: Continuation re-entered metadata."));
    }

    if (SongText::ContinuationChunkRestartsDodizo(chunk)) {
        if (SongText::HasMeaningfulDodizoContent(accumulated))
            return refuseRestartedDodizo(continuationAttempts, provider);
        // Nothing sung yet: the restart may carry the first real dodizo.
        const QString section = Text::trim(SongText::ExtractDodizoSection(chunk));
        // A restart whose own dodizo section is blank after trimming carries nothing worth
        // merging.
        if (section.isEmpty())
            return refuseRestartedDodizo(continuationAttempts, provider);
        merge.text = section;
    }
    return merge;
}

QString MergeReplyChunk(QString accumulated, const QString &chunk)
{
    // A blank song is replaced by the chunk, dropping its white space.
    if (Text::trim(accumulated).isEmpty())
        return chunk;
    // A song that nothing else shares grows in place instead of being
    // copied whole for each chunk.
    qsizetype end = accumulated.size();
    // Trailing white space goes first so exactly one blank line separates the parts: "a\n\n" plus
    // "b" gives "a", two line ends, "b".
    while (end > 0 && accumulated.at(end - 1).isSpace())
        --end;
    accumulated.truncate(end);
    accumulated += Text::EndOfLine;
    accumulated += Text::EndOfLine;
    accumulated += chunk;
    return accumulated;
}

ReplyStep ReviewMergedResponse(
    const QString &problem, qint64 continuationAttempts, const QString &provider)
{
    ReplyStep step;
    if (problem.isEmpty()) {
        step.action = ReplyStep::Action::Complete;
        step.status = provider + QStringLiteral(" dodizo generated.");
        // A finished song starts the rate-limit count over.
        step.resetRateLimitRetries = true;
        return step;
    }
    step = continueOrGiveUp(continuationAttempts,
        QStringLiteral("Response incomplete (") + problem
            + QStringLiteral("). Requesting continuation..."),
        problem, QStringLiteral("Possible incomplete response: ") + problem);
    // Only giving up resets the count; a continuation stays within the same generation and keeps
    // it.
    step.resetRateLimitRetries = step.action == ReplyStep::Action::GiveUp;
    return step;
}

} // namespace Generation
