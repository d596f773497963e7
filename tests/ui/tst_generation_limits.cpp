#include "platform/JSONItem.h"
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

#include <chrono>

// A generation against a service that misbehaves: huge or endless replies,
// huge error pages, an empty answer. Whatever arrives, the generation ends
// with a status that says so and the form unlocks. The size and time limits
// are lowered here so that the tests stay quick.

namespace {

using Response = FakeChatService::Response;

QString completeSong()
{
    return SongTestData::readData(QStringLiteral("complete-suno.txt"));
}

Response reply(const QString &content)
{
    return Response::json(200, FakeChatService::chatCompletionBody(content));
}

// Role and content of each message of a recorded request; a content that
// is no text reads as "<null>".
QList<QPair<QString, QString>> messagesOf(const FakeChatService::Request &request)
{
    QList<QPair<QString, QString>> messages;
    const JSONItem list =
        JSONItem::Parse(QString::fromUtf8(request.body)).Value(QStringLiteral("messages"));
    for (qsizetype i = 0; i < list.Count(); ++i) {
        const JSONItem message = list.ValueAt(i);
        const JSONItem content = message.Value(QStringLiteral("content"));
        messages.append({message.Value(QStringLiteral("role")).StringValue(),
            content.IsString() ? content.StringValue() : QStringLiteral("<null>")});
    }
    return messages;
}

} // namespace

class TestGenerationLimits : public QObject {
    Q_OBJECT

    WindowFixture ui;
    FakeChatService &service = ui.chatService();
    winMain *window = nullptr;

    QString status() const { return window->lblStatus()->Text(); }

    void generate() { WindowFixture::press(window->btnGenerate()); }

    // The form unlocks when the generation ends, whichever way.
    bool finished()
    {
        return WindowFixture::waitFor([this] { return window->btnGenerate()->Enabled(); });
    }

    // The generation ended as a failed request: nothing of a song shown,
    // and the form open for the next try.
    void verifyEndedAsFailure()
    {
        QCOMPARE(window->txtDodizoResults()->Text(), QString());
        QVERIFY(window->btnGenerate()->Enabled());
        QVERIFY(window->txtSongName()->Enabled());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(service.isListening());
        window = ui.mainWindow();
        QVERIFY(window);
    }

    void init()
    {
        service.reset();
        ui.resetForm();
        window->txtSongName()->SetText(QStringLiteral("My Title"));
        ui.clearLog();
    }

    void cleanup()
    {
        QVERIFY(finished());
        window->Groq()->SetMaximumContentBytes(URLConnection::DefaultMaximumContentBytes);
        window->Groq()->SetRequestDeadline(URLConnection::DefaultRequestDeadline);
    }

    void cleanupTestCase() { ui.closeWindows(); }

    void errorPageOfMegabytes_showsItsStartAndLogsItsLength_data()
    {
        QTest::addColumn<int>("httpStatus");
        QTest::newRow("error status") << 502;
        QTest::newRow("success status, not JSON") << 200;
    }

    void errorPageOfMegabytes_showsItsStartAndLogsItsLength()
    {
        QFETCH(int, httpStatus);
        const QByteArray page = "<html>" + QByteArray(3 * 1024 * 1024, 'x') + "</html>";
        service.enqueue(Response::text(httpStatus, page));
        generate();
        QVERIFY(finished());

        const QString shown = QStringLiteral("Groq request failed (%1): <html>").arg(httpStatus)
            + QString(994, u'x') + QStringLiteral("…");
        QCOMPARE(status(), shown);
        // The length goes to the log alone, never to the status line.
        QCOMPARE(ui.statusHistory(), QStringList({"Generating dodizo with Groq...", shown}));
        const QStringList log = ui.logLines();
        QVERIFY2(log.contains(shown), qPrintable(log.join(u'\n').left(2000)));
        QVERIFY2(log.contains(QStringLiteral("Groq error body: %1 characters").arg(page.size())),
            qPrintable(log.join(u'\n').left(2000)));
        for (const QString &line : log)
            QVERIFY2(line.size() <= 1100, qPrintable(line.left(200)));
        verifyEndedAsFailure();
    }

    void replyOverTheSizeLimit_endsTheGenerationAsFailed()
    {
        window->Groq()->SetMaximumContentBytes(64 * 1024);
        service.enqueue(reply(completeSong() + QString(64 * 1024, u' ')));
        generate();
        QVERIFY(finished());

        QCOMPARE(status(), QStringLiteral("Groq request failed"));
        QCOMPARE(ui.statusHistory(),
            QStringList({"Generating dodizo with Groq...", "Groq request failed"}));
        QVERIFY(ui.logLines().contains(
            QStringLiteral("GroqAPI connection error: The response is larger than 65536 bytes")));
        verifyEndedAsFailure();
    }

    void tricklingReply_endsAsTimeOutAtTheDeadline()
    {
        window->Groq()->SetRequestDeadline(std::chrono::milliseconds(500));
        // One byte every 100 ms: the transfer time-out never runs out.
        Response trickled = reply(completeSong());
        trickled.trickleMs = 100;
        service.enqueue(trickled);
        generate();
        QVERIFY(!window->btnGenerate()->Enabled());
        QVERIFY(finished());

        QCOMPARE(ui.statusHistory(),
            QStringList({"Generating dodizo with Groq...", "Groq request failed"}));
        verifyEndedAsFailure();
    }

    void nullContent_isAskedForAgainAndKeptOutOfTheConversation()
    {
        service.enqueue(Response::json(200,
            R"({"id":"c1","object":"chat.completion","choices":[{"index":0,"message":)"
            R"({"role":"assistant","content":null,"reasoning":"ran out of tokens"},)"
            R"("finish_reason":"length"}],"usage":{"total_tokens":1536}})"));
        // The continuation is answered by the fallback error, which ends it.
        generate();
        QVERIFY(finished());

        QCOMPARE(service.requestCount(), 2);
        const auto first = messagesOf(service.requests().at(0));
        const auto second = messagesOf(service.requests().at(1));
        // The prompt, then the request to go on; nothing of the empty reply.
        QCOMPARE(second.size(), 2);
        QCOMPARE(second.at(0), first.at(0));
        QCOMPARE(second.at(1).first, QStringLiteral("user"));
        QCOMPARE(ui.statusHistory(),
            QStringList({"Generating dodizo with Groq...",
                "Received an empty continuation chunk. Requesting continuation again...",
                "Groq request failed (500): no scripted response"}));
    }
};

QTEST_MAIN(TestGenerationLimits)
#include "tst_generation_limits.moc"
