#include "ui/main_window/winMain.h"

#include "generation/ContinuationPrompt.h"
#include "generation/ReplyHandling.h"
#include "platform/Exceptions.h"
#include "platform/JSONItem.h"
#include "platform/Text.h"
#include "platform/widgets/DesktopTextArea.h"
#include "providers/GroqAPI.h"

#include <utility>

// The replies of a generation: each chunk is cleaned, accepted or refused,
// merged, rebuilt and checked; the song is then finished, continued or
// given up. The rules live in generation/; these methods read the window's
// state, ask them and carry the answer out.

namespace {

// The assistant message that the latest reply appended to the history is
// its last entry. Only that one is the new chunk: an older assistant message
// has been merged already, and merging it again would duplicate text. An
// entry that is no assistant message, or cannot be read, is an empty chunk.
QString newestAssistantContent(const JSONItem &history)
{
    try {
        const qsizetype count = history.Count();
        if (count <= 0)
            return QString();
        const JSONItem message = history.ValueAt(count - 1);
        if (!Text::equalsCI(
                message.Value(QStringLiteral("role")).StringValue(), QStringLiteral("assistant")))
            return QString();
        return message.Value(QStringLiteral("content")).StringValue();
    } catch (const JSONException &) {
        return QString();
    }
}

} // namespace

void winMain::Groq_ResponseReceived(GroqAPI *, const QString &kind, const JSONItem &replyData)
{
    HandleProviderResponse(QStringLiteral("Groq"), kind, replyData);
}

void winMain::HandleProviderResponse(
    const QString &provider, const QString &kind, const JSONItem &payload)
{
    using Action = Generation::ReplyStep::Action;

    if (Text::equalsCI(kind, QStringLiteral("available.models"))) {
        SetStatus(provider + QStringLiteral(" models loaded: ")
            + Text::numberText(qint64(payload.Count())));
        SetGenerationButtonsEnabled(true);
        return;
    }

    const QString chunk =
        SanitizeIncomingChunk(newestAssistantContent(payload), mContinuationAttempts > 0);
    Generation::ReplyStep step =
        Generation::ReviewReplyChunk(chunk, mAccumulatedResponse, mContinuationAttempts, provider);

    if (step.action == Action::Merge) {
        mAccumulatedResponse =
            Generation::MergeReplyChunk(std::move(mAccumulatedResponse), step.text);
        mAccumulatedResponse = NormalizeFormattedResponse(mAccumulatedResponse);
        txtDodizoResults()->SetText(Text::trim(mAccumulatedResponse));
        // The check reads what the user sees, as the results area gives it back.
        const QString problem = DetectIncompleteResponse(txtDodizoResults()->Text());
        step = Generation::ReviewMergedResponse(problem, mContinuationAttempts, provider);
    }

    switch (step.action) {
    case Action::Merge:
        break;
    case Action::Continue:
        ++mContinuationAttempts;
        SetStatus(step.status);
        RequestContinuation(step.text);
        break;
    case Action::Complete:
        ApplyGeneratedMetadataToInputs(txtDodizoResults()->Text());
        SetStatus(step.status);
        Groq()->SetMemory(false);
        mContinuationAttempts = 0;
        mRateLimitRetries = 0;
        SetGenerationButtonsEnabled(true);
        break;
    case Action::GiveUp:
        ClearGeneratedDodizo();
        SetStatus(step.status);
        Groq()->SetMemory(false);
        if (step.resetRateLimitRetries)
            mRateLimitRetries = 0;
        SetGenerationButtonsEnabled(true);
        break;
    }
}

void winMain::RequestContinuation(const QString &reason)
{
    DispatchActiveProviderRequest(
        Generation::ComposeContinuationPrompt(reason, mAccumulatedResponse, mStructureSequence),
        true);
}
