#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The rules of the automatic retry after a rate-limit reply (HTTP 429): how
// long to wait, how often, and the status texts the window shows. Pure
// functions on values; the window reads the headers and owns the timer.
namespace Generation {

// Retries scheduled over one whole generation, continuations included; the
// next 429 gives up.
inline constexpr qint64 MaximumRateLimitRetries = 6;

// The wait when the headers name none.
inline constexpr double DefaultRetryDelaySeconds = 15.0;

// No header value may park a generation for longer than this.
inline constexpr double MaximumRetryDelaySeconds = 3600.0;

// Reads a duration as the service writes it in "x-ratelimit-reset-tokens":
// one or more numbers, each followed by its unit h, m, s, ms, us (or µs)
// or ns in any letter case, added up: "7.66s", "2m59.56s", "240ms",
// "1h2m3S". A number alone, without a unit, counts seconds ("7.66"). An
// optional sign may lead; white space around the whole is ignored.
// Anything else gives no value. An absurdly long duration saturates at
// about 146 years instead of overflowing.
std::optional<double> ParseRateLimitDuration(const QString &text);

// The wait before a retry, in seconds, from the reply's "retry-after" and
// "x-ratelimit-reset-tokens" headers as received (an absent header is the
// empty text). "retry-after" is a number of seconds and wins when its
// leading number is above zero; otherwise the reset duration counts when
// it parses and is above zero; otherwise DefaultRetryDelaySeconds. The
// result never exceeds MaximumRetryDelaySeconds.
double DetermineRetryDelaySeconds(const QString &retryAfter, const QString &resetTokens);

// The timer period for a delay: milliseconds, cut towards zero (7.66 s
// gives 7660 ms). Delays below zero or not a number give 0; the period
// never exceeds that of MaximumRetryDelaySeconds.
qint64 RetryPeriodMilliseconds(double delaySeconds);

// provider + " rate limit reached. Retrying in " + delay + " seconds...",
// the delay in its shortest exact form ("15", "7.66").
QString RateLimitRetryStatus(const QString &provider, double delaySeconds);

// "Retrying " + provider + " request after rate limit pause...".
QString RateLimitResendStatus(const QString &provider);

// provider + " request failed after repeated rate limits.".
QString RateLimitGiveUpStatus(const QString &provider);

// The most of an error body that a failure status shows. An error page can
// be megabytes long, and the status line and the debug log are no place
// for all of it.
inline constexpr qsizetype MaximumShownErrorBody = 1000;

// provider + " request failed", then " (" + status + ")" unless the status
// is 0, then ": " + the body exactly as received unless it is blank. A body
// longer than MaximumShownErrorBody characters shows only its first ones,
// followed by "…".
QString ProviderFailureStatus(const QString &provider, qint64 httpStatus, const QString &body);

// The debug-log line that goes with a failure status whose body was cut:
// provider + " error body: " + its full length + " characters". Empty for a
// body that the status shows whole.
QString ProviderFailureBodyLength(const QString &provider, const QString &body);

// What the window does with a failed request.
enum class ProviderErrorAction {
    // A rate limit during a generation with retries left: count it, wait
    // and send the same conversation again.
    ScheduleRetry,
    // A rate limit after the last retry: end the generation.
    GiveUpAfterRateLimits,
    // Every other failure, and a rate limit outside a generation.
    Fail,
};

ProviderErrorAction DecideProviderErrorAction(
    qint64 httpStatus, bool generationInProgress, qint64 rateLimitRetries);

} // namespace Generation
