/*
 * Data-driven Qt tests check how a reply that arrives in pieces is handled. ReviewReplyChunk
 * decides whether a continuation chunk is merged, asked for again or given up on. MergeReplyChunk
 * joins a chunk onto the text gathered so far, and ReviewMergedResponse judges the merged reply
 * from a problem string. Each test slot reads the rows its _data slot builds, calls one function
 * with the same provider name, and compares every field of the ReplyStep it returns. In these rows
 * an attempt count of 8 is where asking again turns into giving up, and only the merged review
 * resets rate-limit retries.
 */
#include "generation/ReplyHandling.h"

#include <QtTest>

using Generation::ReplyStep;
using Action = Generation::ReplyStep::Action;

namespace {

// Joins with CR LF, the line end every fixture here uses; passing an earlier crlf result as one
// element, as TagsOnly does with Metadata, splices its lines in place.
QString crlf(const QStringList &lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

// Two metadata lines with no Dodizo heading; the three fixtures below build on it, so they differ
// only in how far the dodizo got.
const QString Metadata = crlf({"[Title: Lanterns]", "[Author: Penwright]"});
// The first reply stopped inside the metadata block.
const QString MetadataOnly = Metadata;
// The dodizo have begun, but hold only tags and cues.
const QString TagsOnly =
    crlf({Metadata, "Dodizo", "======", "", "[Natural Voices:True]", "[Verse 1]", "(Softly)"});
// Real dodizo exist.
const QString Sung = crlf({Metadata, "Dodizo", "======", "", "[Verse 1]", "Lanterns on the water"});

// Each refusal kind (empty chunk, re-entered metadata, restarted block) has three texts: Status is
// shown while asking again, Reason comes back as the step text with Continue, and GiveUp is the
// status once the limit is reached.
const QString EmptyStatus =
    QStringLiteral("Received an empty continuation chunk. Requesting continuation again...");
const QString EmptyReason = QStringLiteral("Empty continuation chunk returned.");
const QString EmptyGiveUp =
    QStringLiteral("Possible incomplete response: Empty continuation chunk.");
const QString ReentryStatus =
    QStringLiteral("Continuation re-entered metadata. Requesting another continuation...");
const QString ReentryReason =
    QStringLiteral("Continuation re-entered metadata instead of continuing dodizo.");
const QString ReentryGiveUp =
    QStringLiteral("Possible incomplete response: Continuation re-entered metadata.");
const QString RestartStatus =
    QStringLiteral("Continuation restarted the dodizo block. Requesting continuation again...");
const QString RestartReason =
    QStringLiteral("Continuation restarted the dodizo block from the top.");
// Unlike the other give-up texts, this one begins with the provider name passed in, so it matches
// only while reviewChunk passes that same name.
const QString RestartGiveUp =
    QStringLiteral("Groq returned a restarted dodizo block after retries.");

} // namespace

// QtTest runs each private slot pair: the _data slot fills a table and the plain slot runs once
// per row, reading each column with QFETCH.
class ReplyHandlingTest : public QObject {
    Q_OBJECT

private slots:
    void reviewChunk_data();
    void reviewChunk();
    void merge_data();
    void merge();
    void reviewMerged_data();
    void reviewMerged();
};

void ReplyHandlingTest::reviewChunk_data()
{
    // Columns in fetch order: the chunk under review, what was merged before it, how many
    // continuations were already tried, then the expected action, step text and status.
    QTest::addColumn<QString>("chunk");
    QTest::addColumn<QString>("accumulated");
    QTest::addColumn<qint64>("attempts");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("status");

    // metadataLine opens with a non-section bracket tag, restartWithDivider repeats heading and
    // divider, restartWithoutDodizo opens with the tags the dodizo first held, and
    // restartAndMetadata mixes one of those tags with a metadata tag.
    const QString lyric = QStringLiteral("Carry the light home");
    const QString metadataLine = crlf({"[Hook: carry the light]", "Carry the light home"});
    const QString restartWithDivider = crlf({"Dodizo", "======", "", "[Verse 1]", "New start"});
    const QString restartWithoutDodizo = crlf({"[Natural Voices:True]", "[Verse 1]", "(Softly)"});
    const QString restartAndMetadata = crlf({"[Natural Voices:True]", "[Key: D Minor]", "La"});

    // A chunk that is empty or only white space is asked for again at attempts 0 and 7 and given
    // up on at 8, whether or not anything was gathered before it.
    QTest::newRow("blank first reply asks again")
        << ""
        << "" << qint64(0) << Action::Continue << EmptyReason << EmptyStatus;
    QTest::newRow("blank chunk below the limit")
        << " \r\n " << Sung << qint64(7) << Action::Continue << EmptyReason << EmptyStatus;
    QTest::newRow("blank chunk at the limit")
        << "" << Sung << qint64(8) << Action::GiveUp << "" << EmptyGiveUp;

    // At attempts 0 the chunk is the first reply, so even restart-plus-metadata content is merged
    // unchanged; at 8 a plain lyric is still merged, so the limit only changes the outcome of
    // refused chunks.
    QTest::newRow("first reply is never refused")
        << restartAndMetadata << Sung << qint64(0) << Action::Merge << restartAndMetadata << "";
    QTest::newRow("plain continuation at the limit is merged")
        << lyric << Sung << qint64(8) << Action::Merge << lyric << "";

    // Metadata is refused only once the gathered text has reached the dodizo: over TagsOnly or
    // Sung it is asked for again, over MetadataOnly it is merged as part of the unfinished
    // metadata block.
    QTest::newRow("metadata after the dodizo began")
        << metadataLine << TagsOnly << qint64(1) << Action::Continue << ReentryReason
        << ReentryStatus;
    QTest::newRow("metadata after the dodizo began, at the limit")
        << metadataLine << Sung << qint64(8) << Action::GiveUp << "" << ReentryGiveUp;
    QTest::newRow("metadata before the dodizo began is merged")
        << metadataLine << MetadataOnly << qint64(1) << Action::Merge << metadataLine << "";
    // A chunk holding both a restart tag and a metadata tag is reported as metadata re-entry, not
    // as a restart.
    QTest::newRow("restart and metadata count as metadata")
        << restartAndMetadata << Sung << qint64(2) << Action::Continue << ReentryReason
        << ReentryStatus;

    // Over MetadataOnly a chunk with heading and divider is merged after those two lines and the
    // blank after them are dropped, leaving [Verse 1] and New start; if only spaces follow the
    // divider, it is refused as a restart instead.
    QTest::newRow("restart before anything was sung keeps its dodizo")
        << restartWithDivider << MetadataOnly << qint64(1) << Action::Merge
        << crlf({"[Verse 1]", "New start"}) << "";
    QTest::newRow("restart with nothing after the divider")
        << "Dodizo\r\n======\r\n  " << MetadataOnly << qint64(1) << Action::Continue
        << RestartReason << RestartStatus;
    // Over TagsOnly or Sung a chunk that opens again with the first dodizo tags counts as a
    // restart, asked for again below the limit and given up on at 8.
    QTest::newRow("restart without a divider over tags only")
        << restartWithoutDodizo << TagsOnly << qint64(3) << Action::Continue << RestartReason
        << RestartStatus;
    QTest::newRow("restart after real dodizo")
        << restartWithoutDodizo << Sung << qint64(1) << Action::Continue << RestartReason
        << RestartStatus;
    QTest::newRow("restart after real dodizo, at the limit")
        << restartWithoutDodizo << Sung << qint64(8) << Action::GiveUp << "" << RestartGiveUp;
}

void ReplyHandlingTest::reviewChunk()
{
    QFETCH(QString, chunk);
    QFETCH(QString, accumulated);
    QFETCH(qint64, attempts);
    QFETCH(Action, action);
    QFETCH(QString, text);
    QFETCH(QString, status);

    const ReplyStep step =
        Generation::ReviewReplyChunk(chunk, accumulated, attempts, QStringLiteral("Groq"));
    QCOMPARE(step.action, action);
    QCOMPARE(step.text, text);
    QCOMPARE(step.status, status);
    // No chunk review in these rows asks for the rate-limit retry count to be reset; only a
    // Complete or GiveUp from ReviewMergedResponse does.
    QVERIFY(!step.resetRateLimitRetries);
}

void ReplyHandlingTest::merge_data()
{
    // Accumulated text that is empty or only white space is replaced by the chunk. Otherwise its
    // trailing white space, blank lines included, is trimmed and one blank line (CR LF CR LF)
    // separates it from the chunk. Leading spaces stay, and a chunk equal to the text is still
    // appended.
    QTest::addColumn<QString>("accumulated");
    QTest::addColumn<QString>("chunk");
    QTest::addColumn<QString>("merged");

    QTest::newRow("nothing yet") << ""
                                 << "[Title: A]"
                                 << "[Title: A]";
    QTest::newRow("only white space yet") << " \r\n\t"
                                          << "La"
                                          << "La";
    QTest::newRow("one blank line, however the text ended") << "  Line one \r\n\r\n\t\r\n"
                                                            << "Line two"
                                                            << "  Line one\r\n\r\nLine two";
    QTest::newRow("repeats are kept") << "La"
                                      << "La"
                                      << "La\r\n\r\nLa";
}

void ReplyHandlingTest::merge()
{
    QFETCH(QString, accumulated);
    QFETCH(QString, chunk);
    QFETCH(QString, merged);
    QCOMPARE(Generation::MergeReplyChunk(accumulated, chunk), merged);
}

void ReplyHandlingTest::reviewMerged_data()
{
    // An empty problem means the merged reply passed. It then completes with a status naming the
    // provider and resets retries, even at attempt 8. A problem below 8 gives Continue with the
    // problem as text and keeps the retry count; at 8 it gives up and quotes the problem after a
    // colon.
    QTest::addColumn<QString>("problem");
    QTest::addColumn<qint64>("attempts");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("resetRetries");

    const QString problem = QStringLiteral("Missing Dodizo heading or divider.");

    QTest::newRow("complete") << "" << qint64(0) << Action::Complete << ""
                              << "Groq dodizo generated." << true;
    QTest::newRow("complete after the last continuation")
        << "" << qint64(8) << Action::Complete << ""
        << "Groq dodizo generated." << true;
    QTest::newRow("incomplete, full stop kept inside the parentheses")
        << problem << qint64(7) << Action::Continue << problem
        << "Response incomplete (Missing Dodizo heading or divider.). Requesting continuation..."
        << false;
    QTest::newRow("incomplete at the limit")
        << problem << qint64(8) << Action::GiveUp << ""
        << "Possible incomplete response: Missing Dodizo heading or divider." << true;
}

void ReplyHandlingTest::reviewMerged()
{
    QFETCH(QString, problem);
    QFETCH(qint64, attempts);
    QFETCH(Action, action);
    QFETCH(QString, text);
    QFETCH(QString, status);
    QFETCH(bool, resetRetries);

    const ReplyStep step =
        Generation::ReviewMergedResponse(problem, attempts, QStringLiteral("Groq"));
    QCOMPARE(step.action, action);
    QCOMPARE(step.text, text);
    QCOMPARE(step.status, status);
    QCOMPARE(step.resetRateLimitRetries, resetRetries);
}

// Runs the tests under a QCoreApplication without a GUI; the moc include supplies the meta-object
// code for a Q_OBJECT class declared in a .cpp file.
QTEST_GUILESS_MAIN(ReplyHandlingTest)
#include "tst_reply_handling.moc"
