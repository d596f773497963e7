/*
 * Checks the rate-limit helpers in Generation. They parse duration texts and choose a retry delay
 * from the Retry-After and reset-tokens header values. They also turn seconds into a timer period,
 * build the status texts shown to the user, and decide what a provider error leads to. Each slot
 * is fed by a QtTest data table, and QtTest runs the slots in the order the class declares them.
 * Several rows pin a boundary, such as a 3600-second cap, a 1000-character body limit and a retry
 * count of six, on both sides.
 */
#include "generation/RateLimitRetry.h"

#include <QtTest>

using Generation::ProviderErrorAction;

class RateLimitRetryTest : public QObject {
    Q_OBJECT

private slots:
    void duration_data();
    void duration();
    void delay_data();
    void delay();
    void period_data();
    void period();
    void statusTexts();
    void failureStatus_data();
    void failureStatus();
    void failureBodyLength_data();
    void failureBodyLength();
    void errorAction_data();
    void errorAction();
};

// Units run from h down to ns and are case-insensitive; us and µs are both accepted. Several
// number-and-unit pairs may follow one another, and their values add up. A bare number means
// seconds only when it is the whole text.
void RateLimitRetryTest::duration_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("parses");
    QTest::addColumn<double>("seconds");

    QTest::newRow("seconds with a fraction") << "7.66s" << true << 7.66;
    // 2m59.56s is 120 + 59.56 = 179.56 seconds.
    QTest::newRow("minutes and seconds") << "2m59.56s" << true << 179.56;
    QTest::newRow("milliseconds") << "240ms" << true << 0.24;
    // 1h2m3s is 3600 + 120 + 3 = 3723 seconds.
    QTest::newRow("hours, minutes, seconds") << "1h2m3s" << true << 3723.0;
    // 1ms500us250ns is 0.001 + 0.0005 + 0.00000025 = 0.00150025 seconds.
    QTest::newRow("micro and nano seconds") << "1ms500us250ns" << true << 0.00150025;
    QTest::newRow("micro sign") << QStringLiteral("500\u00b5s") << true << 0.0005;
    QTest::newRow("fraction without whole part") << ".5s" << true << 0.5;
    QTest::newRow("fractional minutes") << "1.5m" << true << 90.0;
    QTest::newRow("white space around") << " \t1m26.4s " << true << 86.4;
    QTest::newRow("explicit sign") << "+3s" << true << 3.0;
    // The parser accepts a negative duration; the delay table below shows that such a duration is
    // then rejected.
    QTest::newRow("negative") << "-3s" << true << -3.0;
    QTest::newRow("zero") << "0s" << true << 0.0;
    // An hour count too large to hold saturates at a fixed ceiling, and the 1s after it does not
    // move the result.
    QTest::newRow("huge value saturates")
        << "99999999999999999999h1s" << true << 4611686018.427387904;
    QTest::newRow("bare number is seconds") << "7.66" << true << 7.66;
    QTest::newRow("bare whole number with spaces") << " 3 " << true << 3.0;
    QTest::newRow("upper-case unit") << "3S" << true << 3.0;
    // "MS" must be read as milliseconds. Read as "M" then "S", the S would have no number and the
    // text would fail.
    QTest::newRow("upper-case milliseconds are not minutes") << "240MS" << true << 0.24;
    // 3723 + 0.004 + 0.000005 + 0.000000006 = 3723.004005006 seconds.
    QTest::newRow("mixed-case units") << "1H2m3S4Ms5uS6Ns" << true << 3723.004005006;
    QTest::newRow("empty") << "" << false << 0.0;
    // A unitless number is accepted only as the whole text, so "26.4" after "1m" fails.
    QTest::newRow("a bare number after a unit") << "1m26.4" << false << 0.0;
    QTest::newRow("unit without a number") << "ms" << false << 0.0;
    QTest::newRow("unknown unit") << "3d" << false << 0.0;
    // White space is trimmed only at the ends; inside, it makes the text invalid.
    QTest::newRow("space inside") << "2m 3s" << false << 0.0;
    QTest::newRow("trailing garbage") << "3s later" << false << 0.0;
    QTest::newRow("sign alone") << "-" << false << 0.0;
    QTest::newRow("point alone") << ".s" << false << 0.0;
}

// The result's presence is compared first, so a failed parse is never dereferenced.
void RateLimitRetryTest::duration()
{
    QFETCH(QString, text);
    QFETCH(bool, parses);
    QFETCH(double, seconds);

    const auto parsed = Generation::ParseRateLimitDuration(text);
    QCOMPARE(parsed.has_value(), parses);
    // QCOMPARE on doubles uses a fuzzy comparison, so sums such as 0.00150025 need not match to
    // the last bit.
    if (parses)
        QCOMPARE(*parsed, seconds);
}

// Retry-After wins when it is a positive number of seconds. Otherwise the reset-tokens value is
// used if it parses to a positive duration. Otherwise the delay is 15 seconds. Any result is
// capped at 3600.
void RateLimitRetryTest::delay_data()
{
    QTest::addColumn<QString>("retryAfter");
    QTest::addColumn<QString>("resetTokens");
    QTest::addColumn<double>("seconds");

    QTest::newRow("neither header") << ""
                                    << "" << 15.0;
    QTest::newRow("retry-after with spaces") << " 3 "
                                             << "" << 3.0;
    QTest::newRow("retry-after wins over reset") << "3"
                                                 << "7.66s" << 3.0;
    QTest::newRow("fractional retry-after") << "0.01"
                                            << "" << 0.01;
    // A zero Retry-After is ignored, not taken as "retry now", so the reset value decides.
    QTest::newRow("retry-after zero falls through") << "0"
                                                    << "7.66s" << 7.66;
    QTest::newRow("negative retry-after falls through") << "-5"
                                                        << "240ms" << 0.24;
    // The HTTP-date form of Retry-After is not read; the reset value decides instead.
    QTest::newRow("retry-after as a date falls through") << "Wed, 21 Oct 2015 07:28:00 GMT"
                                                         << "2m59.56s" << 179.56;
    QTest::newRow("reset with minutes") << ""
                                        << "1m26.4s" << 86.4;
    QTest::newRow("reset without a unit is seconds") << ""
                                                     << "7.66" << 7.66;
    QTest::newRow("reset with a capital unit") << ""
                                               << "3S" << 3.0;
    // A reset value that does not parse yields the 15-second default, not zero.
    QTest::newRow("reset that does not parse") << ""
                                               << "1m26.4" << 15.0;
    QTest::newRow("reset zero") << ""
                                << "0s" << 15.0;
    QTest::newRow("reset only letters") << ""
                                        << "ms" << 15.0;
    QTest::newRow("reset not a duration") << ""
                                          << "soon" << 15.0;
    QTest::newRow("reset negative") << ""
                                    << "-2s" << 15.0;
    QTest::newRow("retry-after capped at an hour") << "86400"
                                                   << "" << 3600.0;
    // A number too large to hold is capped like any other, not rejected.
    QTest::newRow("retry-after out of range capped") << "1e999"
                                                     << "" << 3600.0;
    QTest::newRow("reset capped at an hour") << ""
                                             << "2h" << 3600.0;
}

void RateLimitRetryTest::delay()
{
    QFETCH(QString, retryAfter);
    QFETCH(QString, resetTokens);
    QFETCH(double, seconds);
    QCOMPARE(Generation::DetermineRetryDelaySeconds(retryAfter, resetTokens), seconds);
}

// Seconds become whole milliseconds, cut towards zero. Negative and NaN inputs give 0, and the
// result is capped at 3600000 ms, which is 3600 s.
void RateLimitRetryTest::period_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<qint64>("milliseconds");

    QTest::newRow("7.66 s") << 7.66 << qint64(7660);
    QTest::newRow("15 s") << 15.0 << qint64(15000);
    // 2.0009 s is 2000.9 ms, cut to 2000.
    QTest::newRow("cut towards zero") << 2.0009 << qint64(2000);
    QTest::newRow("below a millisecond") << 0.0004 << qint64(0);
    QTest::newRow("negative") << -1.0 << qint64(0);
    QTest::newRow("not a number") << std::nan("") << qint64(0);
    QTest::newRow("beyond the cap") << 1e300 << qint64(3600000);
}

void RateLimitRetryTest::period()
{
    QFETCH(double, seconds);
    QFETCH(qint64, milliseconds);
    QCOMPARE(Generation::RetryPeriodMilliseconds(seconds), milliseconds);
}

// Seconds are shown without padding zeros: 15, not 15.00, and 179.56 as given.
void RateLimitRetryTest::statusTexts()
{
    QCOMPARE(Generation::RateLimitRetryStatus(QStringLiteral("Groq"), 15.0),
        QStringLiteral("Groq rate limit reached. Retrying in 15 seconds..."));
    QCOMPARE(Generation::RateLimitRetryStatus(QStringLiteral("Groq"), 179.56),
        QStringLiteral("Groq rate limit reached. Retrying in 179.56 seconds..."));
    QCOMPARE(Generation::RateLimitResendStatus(QStringLiteral("Groq")),
        QStringLiteral("Retrying Groq request after rate limit pause..."));
    QCOMPARE(Generation::RateLimitGiveUpStatus(QStringLiteral("Groq")),
        QStringLiteral("Groq request failed after repeated rate limits."));
}

// Status 0 leaves out the parenthesised code. A blank body is left out. Any other body is kept
// exactly, white space and line ends included. A body longer than 1000 characters is cut to its
// first 1000, followed by "…".
void RateLimitRetryTest::failureStatus_data()
{
    QTest::addColumn<qint64>("status");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("expected");

    QTest::newRow("status and body") << qint64(500) << "Internal error"
                                     << "Groq request failed (500): Internal error";
    QTest::newRow("blank body") << qint64(401) << "  \r\n"
                                << "Groq request failed (401)";
    QTest::newRow("no status, no body") << qint64(0) << ""
                                        << "Groq request failed";
    QTest::newRow("no status, a body") << qint64(0) << "refused"
                                       << "Groq request failed: refused";
    QTest::newRow("body kept exactly") << qint64(429) << "  {\"a\":1}\r\n\r\n"
                                       << "Groq request failed (429):   {\"a\":1}\r\n\r\n";
    // The 'y' is the 1000th character, so the row shows that the cut keeps it.
    const QString longest = QString(999, u'x') + u'y';
    QTest::newRow("body of the longest shown whole")
        << qint64(502) << longest << "Groq request failed (502): " + longest;
    // At 1001 characters the final 'z' is dropped and "…" is appended.
    QTest::newRow("longer body cut")
        << qint64(502) << longest + u'z' << "Groq request failed (502): " + longest + "…";
    // A 5000000-character body still yields 1000 characters, and status 200 is shown like any
    // other code.
    QTest::newRow("huge body cut") << qint64(200) << QString(5000000, u'<')
                                   << "Groq request failed (200): " + QString(1000, u'<') + "…";
}

// A length line appears only for a non-blank body over 1000 characters; a long blank body gives an
// empty string.
void RateLimitRetryTest::failureBodyLength_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("expected");
    QTest::newRow("short body") << "Internal error" << QString();
    QTest::newRow("body of the longest shown whole") << QString(1000, u'x') << QString();
    QTest::newRow("longer body") << QString(1001, u'x') << "Groq error body: 1001 characters";
    QTest::newRow("huge body") << QString(5000000, u'x') << "Groq error body: 5000000 characters";
    QTest::newRow("long but blank body") << QString(2000, u' ') << QString();
}

void RateLimitRetryTest::failureBodyLength()
{
    QFETCH(QString, body);
    QFETCH(QString, expected);
    QCOMPARE(Generation::ProviderFailureBodyLength(QStringLiteral("Groq"), body), expected);
}

void RateLimitRetryTest::failureStatus()
{
    QFETCH(qint64, status);
    QFETCH(QString, body);
    QFETCH(QString, expected);
    QCOMPARE(Generation::ProviderFailureStatus(QStringLiteral("Groq"), status, body), expected);
}

// A 429 received while a request is in progress schedules a retry for retry counts 0 to 5, and
// gives up at 6. A 429 while idle fails at once. Any other status, 0 included, fails whatever the
// count.
void RateLimitRetryTest::errorAction_data()
{
    QTest::addColumn<qint64>("status");
    QTest::addColumn<bool>("inProgress");
    QTest::addColumn<qint64>("retries");
    QTest::addColumn<ProviderErrorAction>("action");

    QTest::newRow("first 429") << qint64(429) << true << qint64(0)
                               << ProviderErrorAction::ScheduleRetry;
    QTest::newRow("sixth 429") << qint64(429) << true << qint64(5)
                               << ProviderErrorAction::ScheduleRetry;
    QTest::newRow("seventh 429") << qint64(429) << true << qint64(6)
                                 << ProviderErrorAction::GiveUpAfterRateLimits;
    QTest::newRow("429 while idle")
        << qint64(429) << false << qint64(0) << ProviderErrorAction::Fail;
    QTest::newRow("server error") << qint64(500) << true << qint64(0) << ProviderErrorAction::Fail;
    QTest::newRow("no connection") << qint64(0) << true << qint64(6) << ProviderErrorAction::Fail;
}

void RateLimitRetryTest::errorAction()
{
    QFETCH(qint64, status);
    QFETCH(bool, inProgress);
    QFETCH(qint64, retries);
    QFETCH(ProviderErrorAction, action);
    QCOMPARE(Generation::DecideProviderErrorAction(status, inProgress, retries), action);
}

// Runs the tests under a core application, with no GUI.
QTEST_GUILESS_MAIN(RateLimitRetryTest)
#include "tst_rate_limit_retry.moc"
