/*
 * Works out retry waits and status texts for rate-limited requests. ParseRateLimitDuration scans a
 * run of number-unit pairs, adding whole nanoseconds into a 64-bit total that saturates at
 * SaturatedNanoseconds. DetermineRetryDelaySeconds prefers retry-after, falls back to that parser,
 * then to the default, and caps the result; RetryPeriodMilliseconds turns the delay into a timer
 * period. The status helpers only join text, and DecideProviderErrorAction maps a status code, the
 * generation flag and the retry count to an action. No state is shared between calls.
 */
#include "generation/RateLimitRetry.h"

#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Generation {

namespace {

constexpr qint64 NanosecondsPerSecond = 1000000000;
// About 146 years: far beyond any sensible wait, and two of them still add
// up inside 64 bits, so the sums below cannot overflow.
constexpr qint64 SaturatedNanoseconds = std::numeric_limits<qint64>::max() / 2;

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The unit at position i, in any letter case, longest first so "ms" is not
// read as "m"; its length goes to length. 0 when no unit stands there.
qint64 unitNanoseconds(const QString &text, qsizetype i, qsizetype &length)
{
    const QStringView rest = QStringView(text).mid(i);
    struct Unit {
        const char16_t *name;
        qint64 nanoseconds;
    };
    // Matching ignores letter case, so "MS" is milliseconds and "M" is minutes.
    static constexpr Unit Units[] = {
        {u"ns", 1},
        {u"us", 1000},
        {u"\u00b5s", 1000}, // micro sign
        {u"\u03bcs", 1000}, // Greek small mu
        {u"ms", 1000000},
        {u"h", 3600 * NanosecondsPerSecond},
        {u"m", 60 * NanosecondsPerSecond},
        {u"s", NanosecondsPerSecond},
    };
    for (const Unit &unit : Units) {
        const QStringView name(unit.name);
        if (rest.startsWith(name, Qt::CaseInsensitive)) {
            length = name.size();
            return unit.nanoseconds;
        }
    }
    // 0 can mean "no unit" because no listed unit has a length of 0 nanoseconds.
    return 0;
}

qint64 saturatingAdd(qint64 a, qint64 b)
{
    // Both arguments are at most SaturatedNanoseconds and not negative, so the sum fits before it
    // is clamped.
    return std::min(a + b, SaturatedNanoseconds);
}

} // namespace

std::optional<double> ParseRateLimitDuration(const QString &text)
{
    const QString value = Text::trim(text);
    const qsizetype size = value.size();
    qsizetype i = 0;
    bool negative = false;
    // The sign applies only to the final sum, never to one number: "-1m5s" gives -65 s.
    if (i < size && (value.at(i) == u'+' || value.at(i) == u'-'))
        negative = value.at(i++) == u'-';
    // An empty text or a lone sign gives no value.
    if (i == size)
        return std::nullopt;

    // Whole nanoseconds, so "2m59.56s" is exactly 179.56 s and not a sum
    // of rounded doubles.
    qint64 total = 0;
    // The unitless rule applies only when the whole text is one number: "7.66" gives 7.66 s, but
    // "1m7" and "7 s" are rejected.
    bool firstNumber = true;
    while (i < size) {
        qint64 whole = 0;
        bool wholeDigits = false;
        while (i < size && isDigit(value.at(i))) {
            const qint64 digit = value.at(i++).unicode() - u'0';
            // The check guarantees whole * 10 + digit stays within SaturatedNanoseconds; once
            // reached, whole stays there.
            whole = whole > (SaturatedNanoseconds - digit) / 10 ? SaturatedNanoseconds
                                                                : whole * 10 + digit;
            wholeDigits = true;
        }
        qint64 fraction = 0;
        qint64 scale = 1;
        bool fractionDigits = false;
        // ".5s" and "5.s" are both accepted; only a number without any digit is refused below.
        if (i < size && value.at(i) == u'.') {
            ++i;
            while (i < size && isDigit(value.at(i))) {
                // Digits past the 15th are below a nanosecond even for hours.
                if (scale < 1000000000000000) {
                    // At most 15 digits are kept, so fraction stays below 10^15 and fraction /
                    // scale below 1.
                    fraction = fraction * 10 + (value.at(i).unicode() - u'0');
                    scale *= 10;
                }
                ++i;
                fractionDigits = true;
            }
        }
        if (!wholeDigits && !fractionDigits)
            return std::nullopt;
        qsizetype unitLength = 0;
        qint64 unit = unitNanoseconds(value, i, unitLength);
        // A number alone, without any unit, counts seconds.
        if (unit == 0 && firstNumber && i == size)
            unit = NanosecondsPerSecond;
        // Any text that is not a known unit, including inner spaces, rejects the whole input.
        if (unit == 0)
            return std::nullopt;
        firstNumber = false;
        i += unitLength;

        // Example "2m59.56s": 2 × 6e10 = 1.2e11 ns, then 59 × 1e9 = 5.9e10 ns plus 56 × (1e9 /
        // 100) = 5.6e8 ns, totalling 1.7956e11 ns, or 179.56 s.
        const qint64 wholePart =
            whole > SaturatedNanoseconds / unit ? SaturatedNanoseconds : whole * unit;
        // The fractional part is below one unit, at most an hour in nanoseconds, so it fits in 64
        // bits after rounding to the nearest nanosecond.
        const auto fractionPart = static_cast<qint64>(std::llround(static_cast<double>(fraction)
            * (static_cast<double>(unit) / static_cast<double>(scale))));
        total = saturatingAdd(saturatingAdd(total, wholePart), fractionPart);
    }
    const double seconds = static_cast<double>(total) / static_cast<double>(NanosecondsPerSecond);
    return negative ? -seconds : seconds;
}

double DetermineRetryDelaySeconds(const QString &retryAfter, const QString &resetTokens)
{
    double delay = DefaultRetryDelaySeconds;
    const QString seconds = Text::trim(retryAfter);
    // A retry-after whose leading number is not above zero falls through to the reset header.
    const double retryAfterValue = seconds.isEmpty() ? 0.0 : Text::leadingNumber(seconds);
    if (retryAfterValue > 0.0) {
        delay = retryAfterValue;
    } else if (const auto reset = ParseRateLimitDuration(resetTokens); reset && *reset > 0.0) {
        delay = *reset;
    }
    // Example: "retry-after: 7200" gives 3600.
    return std::min(delay, MaximumRetryDelaySeconds);
}

qint64 RetryPeriodMilliseconds(double delaySeconds)
{
    // The negated comparison also sends NaN to 0, which delaySeconds <= 0.0 would not catch.
    if (!(delaySeconds > 0.0))
        return 0;
    const double seconds = std::min(delaySeconds, MaximumRetryDelaySeconds);
    // The cap keeps the period at most 3,600,000 ms.
    return static_cast<qint64>(std::trunc(seconds * 1000.0));
}

QString RateLimitRetryStatus(const QString &provider, double delaySeconds)
{
    return provider + QStringLiteral(" rate limit reached. Retrying in ")
        + Text::numberText(delaySeconds) + QStringLiteral(" seconds...");
}

QString RateLimitResendStatus(const QString &provider)
{
    return QStringLiteral("Retrying ") + provider
        + QStringLiteral(" request after rate limit pause...");
}

QString RateLimitGiveUpStatus(const QString &provider)
{
    return provider + QStringLiteral(" request failed after repeated rate limits.");
}

QString ProviderFailureStatus(const QString &provider, qint64 httpStatus, const QString &body)
{
    QString message = provider + QStringLiteral(" request failed");
    // A status of 0 adds no parenthesised code.
    if (httpStatus != 0)
        message += QStringLiteral(" (") + Text::numberText(httpStatus) + QStringLiteral(")");
    if (!Text::trim(body).isEmpty())
        message += QStringLiteral(": ") + Text::excerpt(body, MaximumShownErrorBody);
    return message;
}

QString ProviderFailureBodyLength(const QString &provider, const QString &body)
{
    // Empty exactly when ProviderFailureStatus shows the body whole or not at all.
    if (body.size() <= MaximumShownErrorBody || Text::trim(body).isEmpty())
        return QString();
    return provider + QStringLiteral(" error body: ") + Text::numberText(qint64(body.size()))
        + QStringLiteral(" characters");
}

ProviderErrorAction DecideProviderErrorAction(
    qint64 httpStatus, bool generationInProgress, qint64 rateLimitRetries)
{
    // The status is checked first: any non-429 failure fails whatever the retry count.
    if (httpStatus != 429 || !generationInProgress)
        return ProviderErrorAction::Fail;
    // The caller counts retries; with a limit of 6, counts 0 to 5 schedule a retry and 6 gives up.
    if (rateLimitRetries >= MaximumRateLimitRetries)
        return ProviderErrorAction::GiveUpAfterRateLimits;
    return ProviderErrorAction::ScheduleRetry;
}

} // namespace Generation
