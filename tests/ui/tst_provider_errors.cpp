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

#include <QTest>

// The window's side of a failed request and of the replies that end or
// restart a generation: what it keeps and what it lets go, seen through
// the fake chat service.

namespace {

using Response = FakeChatService::Response;

QString completeSong()
{
    return SongTestData::readData(QStringLiteral("complete-suno.txt"));
}

// The complete song cut after its first verse: real dodizo, with the
// choruses and the second verse still owed.
QString partialSong()
{
    const QString song = completeSong();
    return song.left(song.indexOf(QStringLiteral("[Chorus]"))).trimmed();
}

Response reply(const QString &content)
{
    return Response::json(200, FakeChatService::chatCompletionBody(content));
}

Response rateLimited(const QByteArray &retryAfter)
{
    return Response::json(
        429, R"({"error":{"message":"Rate limit reached"}})", {{"retry-after", retryAfter}});
}

} // namespace

class TestProviderErrors : public QObject {
    Q_OBJECT

    WindowFixture ui;
    FakeChatService &service = ui.chatService();
    winMain *window = nullptr;

    static bool waitFor(const std::function<bool()> &condition)
    {
        return WindowFixture::waitFor(condition);
    }

    bool finished()
    {
        return waitFor([this] { return !window->GenerationInProgress(); });
    }

    // A generation whose continuation drew a rate limit, ended by another
    // failure while the retry waits: the form is unlocked and the retry
    // still armed, fired after waitMs.
    void failWhileARetryWaits(const QByteArray &retryAfter)
    {
        service.enqueue(reply(partialSong()));
        service.enqueue(rateLimited(retryAfter));
        WindowFixture::press(window->btnGenerate());
        QVERIFY(waitFor([this] { return window->mRateLimitRetries == 1; }));
        QCOMPARE(service.requestCount(), 2);

        window->Groq_ErrorReceived(window->Groq(), service.baseUrl(), 500, QStringLiteral("down"));

        QCOMPARE(ui.statusHistory().last(), QStringLiteral("Groq request failed (500): down"));
        QVERIFY(!window->GenerationInProgress());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(service.isListening());
        window = ui.mainWindow();
        QCOMPARE(window->Groq()->BaseURL(), service.baseUrl());
    }

    void init()
    {
        service.reset();
        ui.resetForm();
        // The form the complete song was written for.
        window->txtSongName()->SetText(QStringLiteral("My Title"));
        window->ckbPreChorus()->SetValue(false);
        window->ckbBridge()->SetValue(false);
        window->ckbOutro()->SetValue(false);
        ui.clearLog();
    }

    void cleanup()
    {
        QVERIFY(finished());
        if (window->mRateLimitTimer)
            window->mRateLimitTimer->SetRunMode(Timer::RunModes::Off);
        ui.reset();
    }

    void cleanupTestCase() { ui.closeWindows(); }

    void rateLimitWhileIdle_failsAtOnceWithoutRetry()
    {
        window->txtDodizoResults()->SetText(QStringLiteral("[Title: Earlier]"));
        window->mAccumulatedResponse = QStringLiteral("[Title: Earlier]");
        window->mRateLimitRetries = 2;
        service.enqueue(rateLimited("0.001"));

        window->Groq()->AddMessage(QStringLiteral("user"), QStringLiteral("Hi"));
        window->Groq()->SendChatCompletionRequest();
        QVERIFY(waitFor([this] { return !ui.statusHistory().isEmpty(); }));

        QCOMPARE(ui.statusHistory(),
            QStringList {"Groq request failed (429): {\"error\":{\"message\":\"Rate limit "
                         "reached\"}}"});
        QCOMPARE(window->txtDodizoResults()->Text(), QString());
        QCOMPARE(window->mAccumulatedResponse, QString());
        QCOMPARE(window->mRateLimitRetries, qint64(2));
        QVERIFY(
            !window->mRateLimitTimer || window->mRateLimitTimer->RunMode() == Timer::RunModes::Off);
        QTest::qWait(30);
        QCOMPARE(service.requestCount(), 1);
    }

    void ordinaryFailure_leavesCountersHistoryAndTimer()
    {
        failWhileARetryWaits("0.2");

        QCOMPARE(window->txtDodizoResults()->Text(), QString());
        QCOMPARE(window->mAccumulatedResponse, QString());
        QCOMPARE(window->mContinuationAttempts, qint64(1));
        QCOMPARE(window->mRateLimitRetries, qint64(1));
        QVERIFY(window->Groq()->Memory());
        QCOMPARE(window->mRateLimitTimer->RunMode(), Timer::RunModes::Single);

        // The armed retry still sends the conversation that was rate
        // limited, unchanged.
        service.enqueue(Response::text(500, "again"));
        QVERIFY(service.waitForRequests(3));
        QCOMPARE(service.requests().at(2).body, service.requests().at(1).body);
        QVERIFY(waitFor([this] {
            return ui.statusHistory().last() == QStringLiteral("Groq request failed (500): again");
        }));
    }

    void generate_switchesAPendingRetryOff()
    {
        failWhileARetryWaits("0.1");
        service.enqueue(reply(completeSong()));

        WindowFixture::press(window->btnGenerate());

        QCOMPARE(window->mRateLimitTimer->RunMode(), Timer::RunModes::Off);
        QVERIFY(finished());
        QCOMPARE(ui.statusHistory().last(), QStringLiteral("Groq dodizo generated."));
        // Past the old retry's time nothing more went out.
        QTest::qWait(250);
        QCOMPARE(service.requestCount(), 3);
    }

    void rateLimitGiveUp_leavesTheContinuationCount()
    {
        service.enqueue(reply(partialSong()));
        for (int i = 0; i < 7; ++i)
            service.enqueue(rateLimited("0.001"));

        WindowFixture::press(window->btnGenerate());
        QVERIFY(finished());

        QCOMPARE(ui.statusHistory().last(),
            QStringLiteral("Groq request failed after repeated rate limits."));
        QCOMPARE(window->mContinuationAttempts, qint64(1));
        QCOMPARE(window->mRateLimitRetries, qint64(0));
    }

    void continuationThatRestarts_mergesOnlyItsOwnDodizo()
    {
        // The first reply stops at the divider. The continuation repeats the
        // heading and then starts the whole song over under another title:
        // with no dodizo sung yet, only its own dodizo are taken.
        const QString song = SongTestData::readData(QStringLiteral("complete-minimax.txt"));
        const QString upToDivider = song.left(song.indexOf(QStringLiteral("======")) + 6);
        QString restart = song;
        restart.replace(QStringLiteral("[Title: Night Ferry]"), QStringLiteral("[Title: Other]"));
        service.enqueue(reply(upToDivider));
        service.enqueue(reply(QStringLiteral("Dodizo\r\n======\r\n\r\n") + restart));

        WindowFixture::press(window->btnGenerateMiniMax());
        QVERIFY(finished());

        QCOMPARE(service.requestCount(), 2);
        QCOMPARE(ui.statusHistory().last(), QStringLiteral("Groq dodizo generated."));
        QCOMPARE(window->txtDodizoResults()->Text(), window->NormalizeFormattedResponse(song));
        QCOMPARE(window->txtSongName()->Text(), QStringLiteral("Night Ferry"));
    }
};

QTEST_MAIN(TestProviderErrors)
#include "tst_provider_errors.moc"
