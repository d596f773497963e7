#pragma once

#include <QString>
#include <QtGlobal>

// The decisions the generation controller takes on each reply of a
// generation, as pure functions on values, so the window's reply handler
// only reads its state, asks here and carries the answer out.
namespace Generation {

// Continuation requests per generation, whatever calls for them (a blank
// chunk, a refused chunk or an incomplete text).
inline constexpr qint64 MaximumContinuationAttempts = 8;

// What the window does next with a reply.
struct ReplyStep {
    enum class Action {
        // Append `text`, the accepted chunk, to the song so far.
        Merge,
        // Count one more continuation, show `status` and ask the service to
        // go on, giving `text` as the reason.
        Continue,
        // Discard the partial song, show `status` and unlock the form; when
        // `resetRateLimitRetries` is set, the rate-limit count starts over.
        GiveUp,
        // The song is complete: copy its values into the form, show
        // `status` and unlock the form.
        Complete,
    };

    Action action = Action::Merge;
    QString text;
    QString status;
    bool resetRateLimitRetries = false;
};

// The verdict on a cleaned chunk, before it is merged. `accumulated` is the
// song text so far; the reply is a continuation when continuationAttempts
// is above 0. A blank chunk is asked for again; a continuation that
// re-enters the metadata after the dodizo have begun is refused; one that
// restarts the dodizo is refused when real dodizo already exist, and
// otherwise only its own dodizo section is merged. A refusal at the limit
// gives up. Every other chunk is merged as it is.
ReplyStep ReviewReplyChunk(const QString &chunk, const QString &accumulated,
    qint64 continuationAttempts, const QString &provider);

// The song so far with its trailing white space removed, a blank line
// (CR LF CR LF) and the chunk; just the chunk when nothing is accumulated
// yet. Nothing is dropped: repeated material is the canonical rebuild's
// business.
QString MergeReplyChunk(QString accumulated, const QString &chunk);

// The outcome once the merged song has been rebuilt and checked: `problem`
// is the completeness check's message, empty for a complete song.
ReplyStep ReviewMergedResponse(
    const QString &problem, qint64 continuationAttempts, const QString &provider);

} // namespace Generation
