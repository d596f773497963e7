/*
 * Drives the main window's generation commands end to end and checks the result through what the
 * window shows and what the fake service recorded. Each test queues scripted replies on the
 * service, one for each request it expects, then presses a button. It waits until
 * GenerationInProgress turns false, then compares the recorded requests, the status history and
 * the window's fields. One window and one service serve the whole test case, so init empties the
 * service, refills the form and clears the log, and cleanup restores the client's key and URL. The
 * helpers below build the replies and turn a recorded request body back into role and content
 * pairs.
 */
#include "generation/ContinuationPrompt.h"
#include "platform/JSONItem.h"
#include "platform/Timer.h"
#include "platform/widgets/DesktopCheckBox.h"
#include "platform/widgets/DesktopCustomButton.h"
#include "platform/widgets/DesktopLabel.h"
#include "platform/widgets/DesktopTextArea.h"
#include "platform/widgets/DesktopTextField.h"
#include "providers/GroqAPI.h"
#include "tests/fakes/FakeChatService.h"
#include "tests/fixtures/WindowFixture.h"
#include "tests/generation/SongTestData.h"
#include "ui/main_window/winMain.h"

#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <functional>

// One generation end to end: the real window presses its buttons, talks to
// the fake chat service over loopback HTTP and ends with the song, or a
// status that says what went wrong. Rate-limit waits are kept to a few
// milliseconds through the reply headers.

namespace {

using Response = FakeChatService::Response;

// prepareForm puts this text into txtStyle in grey. The tests expect it never to reach a prompt,
// to be cleared and turned black once a generation starts, and to stay as it was when a generation
// is refused for want of a key.
const QString StylePlaceholder =
    QStringLiteral("Folk, Whimsical, Flute, Guitar, and Tambourine, Playful Acoustic");

// Joins lines with CRLF, so a refused chunk in the data rows reads as a multi-line reply.
QString crlf(const QStringList &lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

// Any format other than "MiniMax" reads the Suno fixture.
QString completeSong(const QString &format)
{
    return SongTestData::readData(format == QStringLiteral("MiniMax")
            ? QStringLiteral("complete-minimax.txt")
            : QStringLiteral("complete-suno.txt"));
}

// The complete Suno song cut after its first verse: real dodizo, with the
// choruses and the second verse still owed.
QString partialSong()
{
    const QString song = completeSong(QStringLiteral("Suno"));
    // Takes everything before the first "[Chorus]", so the fixture must contain that tag;
    // trimmed() drops the blank lines at the cut.
    return song.left(song.indexOf(QStringLiteral("[Chorus]"))).trimmed();
}

// The rest of the complete Suno song after partialSong().
QString restOfSong()
{
    const QString song = completeSong(QStringLiteral("Suno"));
    // Starts at the same index as partialSong(), so the two halves together hold the whole song
    // less the whitespace that trimmed() removed at the seam. The tests still expect the
    // normalized complete song after a continuation.
    return song.mid(song.indexOf(QStringLiteral("[Chorus]"))).trimmed();
}

Response reply(const QString &content)
{
    // A 200 JSON chat completion whose assistant message carries the given content.
    return Response::json(200, FakeChatService::chatCompletionBody(content));
}

Response rateLimited(const FakeChatService::Headers &headers)
{
    // A 429 reply; its headers alone set the wait, as the rate-limit data rows show.
    return Response::json(429, R"({"error":{"message":"Rate limit reached"}})", headers);
}

// The messages of a recorded request: role and content of each.
QList<QPair<QString, QString>> messagesOf(const FakeChatService::Request &request)
{
    QList<QPair<QString, QString>> messages;
    // The body is the JSON the window sent; only its "messages" array is read.
    const JSONItem body = JSONItem::Parse(QString::fromUtf8(request.body));
    const JSONItem list = body.Value(QStringLiteral("messages"));
    for (qsizetype i = 0; i < list.Count(); ++i) {
        const JSONItem message = list.ValueAt(i);
        messages.append({message.Value(QStringLiteral("role")).StringValue(),
            message.Value(QStringLiteral("content")).StringValue()});
    }
    return messages;
}

QString lastPrompt(const FakeChatService::Request &request)
{
    const auto messages = messagesOf(request);
    // The last message of a continuation request is the continuation prompt; no messages gives an
    // empty string.
    return messages.isEmpty() ? QString() : messages.last().second;
}

} // namespace

class TestGeneration : public QObject {
    Q_OBJECT

    WindowFixture ui;
    // Bound from ui when the object is built, which works because members are initialized in
    // declaration order and ui is declared first.
    FakeChatService &service = ui.chatService();
    winMain *window = nullptr;
    // Taken in initTestCase so that cleanup can restore the key after tests that blank it.
    QString apiKey;

    QString status() const { return window->lblStatus()->Text(); }
    // The tests expect it to start with the first status set after init's clearLog.
    QStringList statusHistory() const { return ui.statusHistory(); }
    static bool waitFor(const std::function<bool()> &condition)
    {
        return WindowFixture::waitFor(condition);
    }
    static void press(DesktopCustomButton *button) { WindowFixture::press(button); }

    void generate(const QString &format = QStringLiteral("Suno"))
    {
        // Any format other than "MiniMax" presses the Suno button.
        press(format == QStringLiteral("MiniMax") ? window->btnGenerateMiniMax()
                                                  : window->btnGenerate());
    }

    // Waits until the generation has ended, whichever way.
    bool finished()
    {
        // The tests wrap this in QVERIFY, so a false result, when the condition is not met in
        // time, fails the test.
        return waitFor([this] { return !window->GenerationInProgress(); });
    }

    // The form that the complete fixtures were written for: two verses with
    // an intro and choruses, nothing else.
    void prepareForm()
    {
        window->txtSongName()->SetText(QStringLiteral("My Title"));
        window->txtGenre()->SetText(QStringLiteral("Blues"));
        window->txtTempo()->SetText(QStringLiteral("100"));
        window->txtVerseCount()->SetText(QStringLiteral("2"));
        window->txtStyle()->SetText(StylePlaceholder);
        // The grey colour marks the style as the placeholder, not as the user's own text.
        window->txtStyle()->SetTextColor(QColor(0x55, 0x55, 0x55));
        // With intro and chorus on and the rest off, two verses give the structure [Intro], [Verse
        // 1], [Chorus], [Verse 2], [Chorus], [Final Chorus], as the tags-only test asserts.
        window->ckbIntro()->SetValue(true);
        window->ckbChorus()->SetValue(true);
        window->ckbPreChorus()->SetValue(false);
        window->ckbBridge()->SetValue(false);
        window->ckbOutro()->SetValue(false);
    }

private slots:
    void initTestCase()
    {
        // The window's client is pointed at this service, so it has to be listening before any
        // test runs.
        QVERIFY(service.isListening());
        window = ui.mainWindow();
        QVERIFY(window);
        apiKey = window->Groq()->APIKey();
        // The fixture sets up the client with a test key and the fake service's URL; the request
        // checks below rely on both.
        QCOMPARE(apiKey, QStringLiteral("gsk-test-key"));
        QCOMPARE(window->Groq()->BaseURL(), service.baseUrl());
    }

    void init()
    {
        // Empties the reply queue and the recorded requests first, so counts start at zero.
        service.reset();
        prepareForm();
        // Clearing the log last keeps the status changes made by prepareForm out of the history
        // each test compares.
        ui.clearLog();
    }

    void cleanup()
    {
        // Puts back the key and URL that some tests change, before waiting for a generation a
        // failed test may have left running.
        window->Groq()->SetAPIKey(apiKey);
        window->Groq()->SetBaseURL(service.baseUrl());
        QVERIFY(finished());
    }

    void cleanupTestCase() { window->close(); }

    void generate_songInOneReply_showsItAndFillsTheForm_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("startStatus");
        QTest::newRow("Suno") << "Suno"
                              << "Generating dodizo with Groq...";
        QTest::newRow("MiniMax") << "MiniMax"
                                 << "Generating MiniMax dodizo with Groq...";
    }

    // The same flow for both buttons; only the status text and the fixture change.
    void generate_songInOneReply_showsItAndFillsTheForm()
    {
        QFETCH(QString, format);
        QFETCH(QString, startStatus);

        // An earlier conversation in the client must not reach the request.
        window->Groq()->SetMemory(true);
        // Memory is switched on with an older message in it, yet the request must carry only the
        // new prompt and Memory must be off at the end.
        window->Groq()->AddMessage(QStringLiteral("user"), QStringLiteral("an older prompt"));

        Response answer = reply(completeSong(format));
        // The delay keeps the request outstanding long enough to check the locked form below.
        answer.delayMs = 100;
        service.enqueue(answer);
        generate(format);
        // The prompt of the form as the command left it, before the reply
        // fills in the model's values.
        const QString prompt = format == QStringLiteral("MiniMax") ? window->BuildMiniMaxPrompt()
                                                                   : window->BuildGroqPrompt();

        // While the request is out the form is locked and the results empty.
        QVERIFY(window->GenerationInProgress());
        // Starting a generation empties the results and the style and turns the style text black.
        QCOMPARE(window->txtDodizoResults()->Text(), QString());
        QCOMPARE(window->txtStyle()->Text(), QString());
        QCOMPARE(window->txtStyle()->TextColor(), QColor(Qt::black));
        QVERIFY(finished());

        QCOMPARE(service.requestCount(), 1);
        const FakeChatService::Request request = service.requests().at(0);
        QCOMPARE(request.path, QByteArray("/openai/v1/chat/completions"));
        // The bearer token is the test key that initTestCase checked.
        QCOMPARE(request.header("Authorization"), QByteArray("Bearer gsk-test-key"));
        const auto messages = messagesOf(request);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).first, QStringLiteral("user"));
        QCOMPARE(messages.at(0).second, prompt);
        // The grey placeholder counts as no style, whatever its case, so it must not reach the
        // prompt.
        QVERIFY(!prompt.contains(StylePlaceholder, Qt::CaseInsensitive));

        // A reply that is complete the first time gives exactly two statuses and no continuation.
        QCOMPARE(statusHistory(), QStringList({startStatus, "Groq dodizo generated."}));
        QCOMPARE(status(), QStringLiteral("Groq dodizo generated."));
        QCOMPARE(window->txtDodizoResults()->Text(),
            window->NormalizeFormattedResponse(completeSong(format)));
        // The accumulated response is kept equal to what the result area shows.
        QCOMPARE(window->mAccumulatedResponse, window->txtDodizoResults()->Text());
        QCOMPARE(window->mActiveFormat, format);
        // The model's choices are in the form.
        QCOMPARE(window->txtSongName()->Text(), QStringLiteral("Night Ferry"));
        QCOMPARE(window->txtGenre()->Text(), QStringLiteral("Folk"));
        QCOMPARE(window->txtAtmosphere()->Text(), QStringLiteral("Misty harbour"));
        QCOMPARE(window->txtStyle()->Text(), QStringLiteral("Acoustic guitar, fiddle"));
        // Both counters are zero after a successful generation.
        QCOMPARE(window->mContinuationAttempts, 0);
        QCOMPARE(window->mRateLimitRetries, 0);
        QVERIFY(!window->Groq()->Memory());
        QVERIFY(window->btnGenerate()->Enabled());
    }

    void generate_incompleteReply_isContinuedAndCompleted()
    {
        // A chatty preamble before the partial song, sent as the first of the two queued replies.
        service.enqueue(reply(QStringLiteral("Sure! Here is your song:\r\n\r\n") + partialSong()));
        service.enqueue(reply(restOfSong()));
        generate();
        QVERIFY(finished());

        QCOMPARE(service.requestCount(), 2);
        const QString problem =
            QStringLiteral("Missing sections: [Chorus], [Chorus], [Verse 2], [Final Chorus]");
        // The continuation goes out in the same conversation: the prompt,
        // the model's first reply as it sent it, then the continuation.
        const auto messages = messagesOf(service.requests().at(1));
        QCOMPARE(messages.size(), 3);
        // The continuation repeats the original prompt unchanged as its first message.
        QCOMPARE(messages.at(0), messagesOf(service.requests().at(0)).at(0));
        QCOMPARE(messages.at(1).first, QStringLiteral("assistant"));
        // The assistant message keeps the reply as received, preamble included, while the prompt
        // below is built from the normalized partial song alone.
        QVERIFY(messages.at(1).second.startsWith(QStringLiteral("Sure! Here is your song:")));
        QCOMPARE(messages.at(2).first, QStringLiteral("user"));
        const QString accumulated = window->NormalizeFormattedResponse(partialSong());
        // Built with the same function the window uses, so this checks the inputs given to it
        // (problem, accumulated text, structure). The next check pins part of the wording
        // separately.
        QCOMPARE(messages.at(2).second,
            Generation::ComposeContinuationPrompt(
                problem, accumulated, window->mStructureSequence));
        QVERIFY(messages.at(2).second.contains(
            QStringLiteral("last valid lyric line: \"We cast the rope and leave the shore\".")));

        QCOMPARE(statusHistory(),
            QStringList({"Generating dodizo with Groq...",
                "Response incomplete (" + problem + "). Requesting continuation...",
                "Groq dodizo generated."}));
        QCOMPARE(window->txtDodizoResults()->Text(),
            window->NormalizeFormattedResponse(completeSong(QStringLiteral("Suno"))));
        QCOMPARE(window->txtSongName()->Text(), QStringLiteral("Night Ferry"));
        QCOMPARE(window->mContinuationAttempts, 0);
        QVERIFY(!window->Groq()->Memory());
    }

    // Each row gives a refused chunk, the reason the next prompt must give, the status shown on
    // each refusal and the final status.
    void generate_refusedUpToTheLimit_givesUp_data()
    {
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("refusalStatus");
        QTest::addColumn<QString>("giveUp");

        // A chunk of only whitespace counts as empty.
        QTest::newRow("empty chunk")
            << "  \r\n "
            << "Empty continuation chunk returned."
            << "Received an empty continuation chunk. Requesting continuation again..."
            << "Possible incomplete response: Empty continuation chunk.";
        QTest::newRow("re-entered metadata")
            << crlf({"[Hook: Carry me home]", "[Chorus]", "Carry me home"})
            << "Continuation re-entered metadata instead of continuing dodizo."
            << "Continuation re-entered metadata. Requesting another continuation..."
            << "Possible incomplete response: Continuation re-entered metadata.";
        QTest::newRow("restarted dodizo")
            << crlf({"[Natural Voices:True]", "[Verse 1]", "The harbour sleeps again"})
            << "Continuation restarted the dodizo block from the top."
            << "Continuation restarted the dodizo block. Requesting continuation again..."
            << "Groq returned a restarted dodizo block after retries.";
    }

    void generate_refusedUpToTheLimit_givesUp()
    {
        QFETCH(QString, refused);
        QFETCH(QString, reason);
        QFETCH(QString, refusalStatus);
        QFETCH(QString, giveUp);

        // One partial song, then eight refusals: one for each continuation up to the limit.
        service.enqueue(reply(partialSong()));
        for (int i = 0; i < 8; ++i) {
            Response refusal = reply(refused);
            // Time to look at the window between two refusals.
            refusal.delayMs = i == 1 ? 50 : 0;
            service.enqueue(refusal);
        }
        generate();

        // A refused chunk leaves the song so far as it was.
        QVERIFY(waitFor([this] { return service.requestCount() >= 3; }));
        const QString shown = window->NormalizeFormattedResponse(partialSong());
        QCOMPARE(window->txtDodizoResults()->Text(), shown);
        QCOMPARE(window->mAccumulatedResponse, shown);
        QVERIFY(finished());

        // The first continuation was for the incomplete song, the other
        // seven for the refusals; the reply to the eighth gives up.
        QCOMPARE(service.requestCount(), 9);
        // Request 1 asked about the incomplete song, so only requests 2 to 8 give the refusal's
        // reason.
        for (int i = 2; i < 9; ++i) {
            QVERIFY2(lastPrompt(service.requests().at(i))
                         .startsWith("Continue only the Dodizo section of the song response. "
                                     "Reason: "
                             + reason + "."),
                qPrintable(lastPrompt(service.requests().at(i))));
        }
        // Generating, incomplete, seven refusal statuses, then the give-up status: ten in all.
        QStringList expected = {"Generating dodizo with Groq...",
            "Response incomplete (Missing sections: [Chorus], [Chorus], [Verse 2], "
            "[Final Chorus]). Requesting continuation..."};
        for (int i = 0; i < 7; ++i)
            expected << refusalStatus;
        expected << giveUp;
        QCOMPARE(statusHistory(), expected);

        // Giving up clears both the result area and the accumulated text.
        QCOMPARE(window->txtDodizoResults()->Text(), QString());
        QCOMPARE(window->mAccumulatedResponse, QString());
        // The counter keeps its final count of eight after giving up, unlike after a success.
        QCOMPARE(window->mContinuationAttempts, 8);
        QVERIFY(!window->Groq()->Memory());
        // The user's values stay; nothing of the partial song was copied.
        QCOMPARE(window->txtSongName()->Text(), QStringLiteral("My Title"));
        QVERIFY(window->btnGenerate()->Enabled());
    }

    void generate_incompleteAtTheLimit_givesUpNamingTheProblem()
    {
        service.enqueue(reply(partialSong()));
        // Each reply adds a line but none of the missing sections, so the song stays incomplete
        // through every continuation.
        for (int i = 0; i < 8; ++i)
            service.enqueue(reply(QStringLiteral("We drift a little further")));
        // Preset so the check below shows the counter is zero once the generation ends, whatever
        // it held before.
        window->mRateLimitRetries = 3;
        generate();
        QVERIFY(finished());

        QCOMPARE(service.requestCount(), 9);
        const QString problem =
            QStringLiteral("Missing sections: [Chorus], [Chorus], [Verse 2], [Final Chorus]");
        // Generating, then eight incomplete statuses (one for the first reply, seven for
        // continuations), then the final status: ten.
        QCOMPARE(statusHistory().size(), 10);
        QCOMPARE(statusHistory().last(), "Possible incomplete response: " + problem);
        QCOMPARE(window->txtDodizoResults()->Text(), QString());
        QCOMPARE(window->mRateLimitRetries, 0);
        QVERIFY(window->btnGenerate()->Enabled());
    }

    void generate_rateLimited_waitsAndSendsTheSameRequestAgain_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("delay");

        // The padded " 0.01 " is read as 0.01 s, and "20ms" as 0.02 s. A retry-after of 0 with no
        // reset header falls back to the 15 s default. The delay column is the number as the
        // status shows it.
        QTest::newRow("retry-after seconds")
            << QByteArray("retry-after") << QByteArray(" 0.01 ") << "0.01";
        QTest::newRow("reset duration")
            << QByteArray("x-ratelimit-reset-tokens") << QByteArray("20ms") << "0.02";
        QTest::newRow("retry-after zero, no reset")
            << QByteArray("retry-after") << QByteArray("0") << "15";
    }

    void generate_rateLimited_waitsAndSendsTheSameRequestAgain()
    {
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, value);
        QFETCH(QString, delay);

        service.enqueue(rateLimited({{header, value}}));
        service.enqueue(reply(completeSong(QStringLiteral("Suno"))));
        generate();

        const QString retryStatus = "Groq rate limit reached. Retrying in " + delay + " seconds...";
        if (delay == QStringLiteral("15")) {
            // Nothing usable in the headers: the default wait, with the form
            // still locked. Cut it short here.
            QVERIFY(waitFor([this] { return window->mRateLimitRetries == 1; }));
            QCOMPARE(status(), retryStatus);
            QVERIFY(window->GenerationInProgress());
            QCOMPARE(window->mRateLimitTimer->Period(), qint64(15000));
            QCOMPARE(window->mRateLimitTimer->RunMode(), Timer::RunModes::Single);
            window->mRateLimitTimer->SetPeriod(1);
        }
        QVERIFY(finished());

        QCOMPARE(service.requestCount(), 2);
        // The retry sends byte for byte the same body as the limited request.
        QCOMPARE(service.requests().at(1).body, service.requests().at(0).body);
        QCOMPARE(statusHistory(),
            QStringList({"Generating dodizo with Groq...", retryStatus,
                "Retrying Groq request after rate limit pause...", "Groq dodizo generated."}));
        QCOMPARE(window->mRateLimitRetries, 0);
    }

    void generate_seventhRateLimit_givesUp_data()
    {
        // Seven rate limits in all either way; the row value is how many come before the partial
        // song.
        QTest::addColumn<int>("beforeContinuation");

        QTest::newRow("all on the first request") << 7;
        QTest::newRow("three, then four on a continuation") << 3;
    }

    void generate_seventhRateLimit_givesUp()
    {
        QFETCH(int, beforeContinuation);

        // A 1 ms wait keeps the six pauses short.
        const FakeChatService::Headers quick = {{"retry-after", "0.001"}};
        for (int i = 0; i < beforeContinuation; ++i)
            service.enqueue(rateLimited(quick));
        // The partial song comes after three limits and is followed by the four that remain. The
        // retry count carries over into the continuation, so the seventh limit still ends it.
        if (beforeContinuation < 7) {
            service.enqueue(reply(partialSong()));
            for (int i = beforeContinuation; i < 7; ++i)
                service.enqueue(rateLimited(quick));
        }
        generate();
        QVERIFY(finished());

        // The partial song adds one request to the seven limited ones.
        QCOMPARE(service.requestCount(), beforeContinuation < 7 ? 8 : 7);
        const QStringList statuses = statusHistory();
        // Six pauses and retries; the seventh limit gives up without a pause.
        QCOMPARE(statuses.count("Retrying Groq request after rate limit pause..."), 6);
        QCOMPARE(
            statuses.last(), QStringLiteral("Groq request failed after repeated rate limits."));
        QCOMPARE(window->txtDodizoResults()->Text(), QString());
        QCOMPARE(window->mAccumulatedResponse, QString());
        QCOMPARE(window->mRateLimitRetries, 0);
        // The retry timer is stopped once the generation has ended.
        QCOMPARE(window->mRateLimitTimer->RunMode(), Timer::RunModes::Off);
        QVERIFY(!window->Groq()->Memory());
        QVERIFY(window->btnGenerate()->Enabled());
    }

    void generate_failedRequest_endsWithItsStatus_data()
    {
        QTest::addColumn<bool>("afterPartialSong");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");

        // A blank body drops the colon and the body, but any other body is shown as received,
        // whitespace and CRLF included. A 200 whose body is not JSON is a failure too.
        QTest::newRow("status and body") << false << 500 << QByteArray("Internal error")
                                         << "Groq request failed (500): Internal error";
        QTest::newRow("blank body")
            << false << 401 << QByteArray("   ") << "Groq request failed (401)";
        QTest::newRow("body kept as received")
            << false << 503 << QByteArray("  down\r\nfor maintenance\r\n")
            << "Groq request failed (503):   down\r\nfor maintenance\r\n";
        QTest::newRow("status 200 that is not JSON")
            << false << 200 << QByteArray("<html>Bad gateway</html>")
            << "Groq request failed (200): <html>Bad gateway</html>";
        QTest::newRow("during a continuation")
            << true << 500 << QByteArray("oops") << "Groq request failed (500): oops";
    }

    void generate_failedRequest_endsWithItsStatus()
    {
        QFETCH(bool, afterPartialSong);
        QFETCH(int, code);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);

        if (afterPartialSong)
            service.enqueue(reply(partialSong()));
        // A plain-text reply with the row's status and body.
        service.enqueue(Response::text(code, body));
        generate();
        QVERIFY(finished());

        QCOMPARE(status(), expected);
        QCOMPARE(statusHistory().last(), expected);
        // A failure clears the results and keeps the user's title, even when a partial song came
        // first.
        QCOMPARE(window->txtDodizoResults()->Text(), QString());
        QCOMPARE(window->mAccumulatedResponse, QString());
        QCOMPARE(window->txtSongName()->Text(), QStringLiteral("My Title"));
        QVERIFY(window->btnGenerate()->Enabled());
    }

    void generate_refusedConnection_unlocksTheForm()
    {
        // A port that nothing listens on.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        window->Groq()->SetBaseURL(QStringLiteral("http://127.0.0.1:%1").arg(port));

        generate();
        QVERIFY(finished());

        // With no HTTP reply, the status has no code or body.
        QCOMPARE(statusHistory(),
            QStringList({"Generating dodizo with Groq...", "Groq request failed"}));
        QCOMPARE(window->txtDodizoResults()->Text(), QString());
        QVERIFY(window->btnGenerate()->Enabled());
    }

    void generate_withoutKey_changesNothing()
    {
        const QString earlierSong = QStringLiteral("[Title: Earlier]\r\nLa la");
        window->txtDodizoResults()->SetText(earlierSong);
        window->mActiveFormat = QStringLiteral("Suno");
        // A key of only whitespace counts as missing.
        window->Groq()->SetAPIKey(QStringLiteral(" \t "));

        // The MiniMax button must leave the earlier song, the placeholder, its grey colour and the
        // active format all as they were.
        generate(QStringLiteral("MiniMax"));

        QCOMPARE(statusHistory(), QStringList({"Missing Groq API key."}));
        QCOMPARE(window->txtDodizoResults()->Text(), earlierSong);
        QCOMPARE(window->txtStyle()->Text(), StylePlaceholder);
        QCOMPARE(window->txtStyle()->TextColor(), QColor(0x55, 0x55, 0x55));
        QCOMPARE(window->mActiveFormat, QStringLiteral("Suno"));
        QVERIFY(!window->GenerationInProgress());
        // Gives any stray request time to reach the service before the count is checked.
        QTest::qWait(50);
        QCOMPARE(service.requestCount(), 0);
    }

    void reply_withoutNewAssistantMessage_countsAsEmptyChunk()
    {
        // A history whose last entry is not the reply's assistant message:
        // the older assistant message has been merged already and must not
        // be merged again.
        const QString partial = window->NormalizeFormattedResponse(partialSong());
        // The history ends with a user message, so the reply holds no new assistant message. The
        // older assistant message is the partial song already in the accumulated text.
        JSONItem history = JSONItem::NewArray();
        for (const auto &[role, content] :
            {std::pair<const char *, QString>("user", QStringLiteral("the prompt")),
                {"assistant", partialSong()}, {"user", QStringLiteral("please continue")}}) {
            JSONItem message;
            message.SetValue(QStringLiteral("role"), role);
            message.SetValue(QStringLiteral("content"), content);
            history.Add(message);
        }
        // Sets up the window as it stands mid-continuation: form locked, partial song shown, one
        // attempt used and the expected structure.
        window->SetGenerationButtonsEnabled(false);
        window->mAccumulatedResponse = partial;
        window->txtDodizoResults()->SetText(partial);
        window->mContinuationAttempts = 1;
        window->mStructureSequence = {
            "[Intro]", "[Verse 1]", "[Chorus]", "[Verse 2]", "[Chorus]", "[Final Chorus]"};
        // Answers the continuation that the empty chunk triggers, so the song can still be
        // completed.
        service.enqueue(reply(restOfSong()));

        window->HandleProviderResponse(
            QStringLiteral("Groq"), QStringLiteral("chat.completion"), history);

        QCOMPARE(status(),
            QStringLiteral(
                "Received an empty continuation chunk. Requesting continuation again..."));
        QCOMPARE(window->mAccumulatedResponse, partial);
        // The empty chunk uses an attempt, taking the count from 1 to 2, and leaves the
        // accumulated text unchanged.
        QCOMPARE(window->mContinuationAttempts, qint64(2));
        QVERIFY(finished());
        QCOMPARE(status(), QStringLiteral("Groq dodizo generated."));
        QCOMPARE(window->txtDodizoResults()->Text(),
            window->NormalizeFormattedResponse(completeSong(QStringLiteral("Suno"))));
    }

    void reply_modelList_unlocksAndKeepsTheGeneration()
    {
        // A model list is not a song reply: it reports the count, unlocks the form and leaves the
        // generation's state untouched.
        JSONItem models = JSONItem::NewArray();
        models.Add(QStringLiteral("model-a"));
        models.Add(QStringLiteral("model-b"));
        window->SetGenerationButtonsEnabled(false);
        window->mAccumulatedResponse = QStringLiteral("partial");
        window->mContinuationAttempts = 3;

        window->HandleProviderResponse(
            QStringLiteral("Groq"), QStringLiteral("available.models"), models);

        QCOMPARE(statusHistory(), QStringList({"Groq models loaded: 2"}));
        QVERIFY(!window->GenerationInProgress());
        QCOMPARE(window->mAccumulatedResponse, QStringLiteral("partial"));
        QCOMPARE(window->mContinuationAttempts, qint64(3));
    }

    void tagsOnly_buildsTheTemplateWithoutRequest()
    {
        // Tags-only needs no key; blanking it shows that no request is made.
        window->Groq()->SetAPIKey(QString());
        window->mActiveFormat = QStringLiteral("MiniMax");
        window->mAccumulatedResponse = QStringLiteral("an earlier song");

        press(window->btnTagsOnly());

        QCOMPARE(statusHistory(), QStringList({"Tags template generated."}));
        // The template switches the active format to Suno and clears the style.
        QCOMPARE(window->mActiveFormat, QStringLiteral("Suno"));
        QCOMPARE(window->txtStyle()->Text(), QString());
        QCOMPARE(window->txtDodizoResults()->Text(), window->BuildTagsOnlyTemplate());
        // The structure comes from the form as prepareForm set it.
        QCOMPARE(window->mStructureSequence,
            QStringList(
                {"[Intro]", "[Verse 1]", "[Chorus]", "[Verse 2]", "[Chorus]", "[Final Chorus]"}));
        // The accumulated text is not touched by the template.
        QCOMPARE(window->mAccumulatedResponse, QStringLiteral("an earlier song"));
        QVERIFY(window->btnGenerate()->Enabled());
        // Gives any stray request time to reach the service before the count is checked.
        QTest::qWait(50);
        QCOMPARE(service.requestCount(), 0);
    }
};

QTEST_MAIN(TestGeneration)
#include "tst_generation.moc"
