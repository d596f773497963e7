#include "ui/main_window/winMain.h"

#include "generation/RateLimitRetry.h"
#include "platform/DebugLog.h"
#include "platform/Timer.h"
#include "providers/GroqAPI.h"

// Failed requests: a rate limit during a generation is waited out and the
// same conversation sent again, up to the retry limit; every other failure
// ends the generation with a status that names it. A connection that failed
// or timed out arrives here too, as status 0 with an empty body, so the form
// never stays locked.

void winMain::Groq_ErrorReceived(GroqAPI *, const QString &, qint64 httpStatus, const QString &body)
{
    HandleProviderError(QStringLiteral("Groq"), httpStatus, body);
}

void winMain::HandleProviderError(const QString &provider, qint64 httpStatus, const QString &body)
{
    using Generation::ProviderErrorAction;

    const bool rateLimitedGeneration = httpStatus == 429 && GenerationInProgress();
    switch (Generation::DecideProviderErrorAction(
        httpStatus, rateLimitedGeneration, mRateLimitRetries)) {
    case ProviderErrorAction::ScheduleRetry: {
        ++mRateLimitRetries;
        const double delay = DetermineGroqRetryDelaySeconds();
        SetStatus(Generation::RateLimitRetryStatus(provider, delay));
        ScheduleRateLimitRetry(delay, provider);
        break;
    }
    case ProviderErrorAction::GiveUpAfterRateLimits:
        if (mRateLimitTimer)
            mRateLimitTimer->SetRunMode(Timer::RunModes::Off);
        ClearGeneratedDodizo();
        SetStatus(Generation::RateLimitGiveUpStatus(provider));
        Groq()->SetMemory(false);
        mRateLimitRetries = 0;
        SetGenerationButtonsEnabled(true);
        break;
    case ProviderErrorAction::Fail: {
        const QString message = Generation::ProviderFailureStatus(provider, httpStatus, body);
        ClearGeneratedDodizo();
        SetStatus(message);
        if (const QString length = Generation::ProviderFailureBodyLength(provider, body);
            !length.isEmpty())
            DebugLog(length);
        SetGenerationButtonsEnabled(true);
        break;
    }
    }
}

double winMain::DetermineGroqRetryDelaySeconds() const
{
    const GroqAPI *groq = Groq();
    return Generation::DetermineRetryDelaySeconds(
        groq->ResponseHeader(QStringLiteral("retry-after")),
        groq->ResponseHeader(QStringLiteral("x-ratelimit-reset-tokens")));
}

void winMain::ScheduleRateLimitRetry(double delaySeconds, const QString &provider)
{
    if (mRateLimitTimer) {
        mRateLimitTimer->SetRunMode(Timer::RunModes::Off);
    } else {
        mRateLimitTimer = std::make_unique<Timer>();
        mRateLimitTimer->SetRunMode(Timer::RunModes::Off);
        mRateLimitTimer->Action = [this](Timer *timer) {
            HandleRateLimitRetry(timer);
        };
    }
    mRateLimitProvider = provider;
    mRateLimitTimer->SetPeriod(Generation::RetryPeriodMilliseconds(delaySeconds));
    mRateLimitTimer->SetRunMode(Timer::RunModes::Single);
}

void winMain::HandleRateLimitRetry(Timer *)
{
    if (mRateLimitTimer)
        mRateLimitTimer->SetRunMode(Timer::RunModes::Off);
    SetStatus(Generation::RateLimitResendStatus(mRateLimitProvider));
    Groq()->SendChatCompletionRequest();
}
