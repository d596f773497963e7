/*
 * Checks the two provider clients the main window hosts: how they hang off the window, the
 * settings they take from the design and from the environment, and the first request one of them
 * sends to a fake service. initTestCase has to set the four environment variables before the
 * fixture builds the main window, and cleanupTestCase removes them again. Slots run in declaration
 * order and share one service, so the request test relies on no earlier slot having sent anything.
 */
#include "platform/widgets/DesktopPaneChild.h"
#include "platform/widgets/DesktopUIControl.h"
#include "providers/GeminiAPI.h"
#include "providers/GroqAPI.h"
#include "tests/fakes/FakeChatService.h"
#include "tests/fixtures/WindowFixture.h"
#include "ui/main_window/HostedClients.h"
#include "ui/main_window/winMain.h"

#include <QTest>

// The window's provider clients as the service sees them. The window is
// built once per process, so the settings are in place before it exists.
class TestHostedClients : public QObject {
    Q_OBJECT

    WindowFixture ui;
    // The test's own fake service, whose baseUrl is put into the environment before the window
    // exists.
    FakeChatService service;
    winMain *window = nullptr;

private slots:
    void initTestCase()
    {
        // Both clients point at the same fake; Gemini's base gets "/v1beta" appended, which its
        // BaseURL check expects back.
        qputenv("GROQ_BASE_URL", service.baseUrl().toUtf8());
        qputenv("GROQ_API_KEY", "gsk_window_test_key");
        qputenv("GEMINI_BASE_URL", service.baseUrl().toUtf8() + "/v1beta");
        qputenv("GEMINI_API_KEY", "gemini_window_test_key");
        // Built only after the environment is set, so the clients' key and URL values can come
        // from it.
        window = ui.mainWindow();
    }

    void cleanupTestCase()
    {
        // Unset so the values do not reach anything else run later in the same process.
        qunsetenv("GROQ_BASE_URL");
        qunsetenv("GROQ_API_KEY");
        qunsetenv("GEMINI_BASE_URL");
        qunsetenv("GEMINI_API_KEY");
    }

    void groq_isHostedByTheWindowAndNoControl()
    {
        GroqAPI *groq = window->Groq();
        QVERIFY(groq);
        // A second call returns the same object, so the accessor does not build a new client each
        // time.
        QCOMPARE(window->Groq(), groq);
        // The dynamic_cast succeeds only if the client is the window's own wrapper subclass.
        QVERIFY(dynamic_cast<winMain::_wrapper_Groq *>(groq));
        QCOMPARE(dynamic_cast<DesktopPaneChild *>(groq)->Window(), window);
        // Its _Index is 0 while its slot in the window's object list is 4; the loop below shows it
        // is not among the window's controls at all.
        QCOMPARE(dynamic_cast<DesktopPaneChild *>(groq)->_Index(), 0);
        QCOMPARE(window->ObjectNameAt(4), QStringLiteral("Groq"));
        for (DesktopUIControl *control : window->Controls())
            QVERIFY(control->Name() != QLatin1String("Groq"));
    }

    void groq_designSettings()
    {
        GroqAPI *groq = window->Groq();
        QCOMPARE(groq->APIKey(), QStringLiteral("gsk_window_test_key"));
        QCOMPARE(groq->BaseURL(), service.baseUrl());
        QCOMPARE(groq->Model(), QStringLiteral("openai/gpt-oss-120b"));
        QCOMPARE(groq->MaxTokens(), 1536);
        QCOMPARE(groq->max_context_tokens(), 8192);
        QCOMPARE(groq->Temperature(), 1.0);
        QCOMPARE(groq->TopP(), 1.0);
        QCOMPARE(groq->ReasoningEffort(), QStringLiteral("low"));
        QCOMPARE(groq->SystemMessage(), QString());
        QVERIFY(!groq->Memory());
        QVERIFY(!groq->FollowRedirects());
    }

    void gemini_isHostedWithItsDesignSettingsAndNoHandlers()
    {
        GeminiAPI *gemini = window->Gemini();
        QVERIFY(gemini);
        QVERIFY(dynamic_cast<winMain::_wrapper_Gemini *>(gemini));
        QCOMPARE(dynamic_cast<DesktopPaneChild *>(gemini)->Window(), window);
        QCOMPARE(window->ObjectNameAt(5), QStringLiteral("Gemini"));
        QCOMPARE(gemini->APIKey(), QStringLiteral("gemini_window_test_key"));
        QCOMPARE(gemini->BaseURL(), service.baseUrl() + QStringLiteral("/v1beta"));
        QCOMPARE(gemini->AuthHeaderName(), QStringLiteral("X-goog-api-key"));
        QCOMPARE(gemini->LastFinishReason(), QString());
        QCOMPARE(gemini->MaxTokens(), 8192);
        QCOMPARE(gemini->max_context_tokens(), 8192);
        QVERIFY(!gemini->Memory());
        QCOMPARE(gemini->Model(), QStringLiteral("gemini-flash-latest"));
        QCOMPARE(gemini->SystemMessage(), QString());
        QCOMPARE(gemini->Temperature(), 1.0);
        QCOMPARE(gemini->TopP(), 1.0);
        QVERIFY(!gemini->FollowRedirects());
        // Both callbacks test false, so nothing is attached to this client at build time.
        QVERIFY(!gemini->ResponseReceived);
        QVERIFY(!gemini->ErrorReceived);
    }

    // Runs before anything else sends: the window's build sent nothing and
    // left the history empty, so the first request holds the one message.
    void groq_firstRequestCarriesTheWindowsSettings()
    {
        // Zero requests so far confirms neither the window's build nor the earlier slots sent
        // anything.
        QCOMPARE(service.requestCount(), 0);
        // The 200 reply is queued before sending so the fake has an answer ready when the request
        // arrives.
        service.enqueue(FakeChatService::Response::json(
            200, FakeChatService::chatCompletionBody(QStringLiteral("ok"))));
        GroqAPI *groq = window->Groq();
        groq->AddMessage(QStringLiteral("user"), QStringLiteral("Write a song"));
        groq->SendChatCompletionRequest();
        // Waits until the fake has recorded one request before reading it.
        QVERIFY(service.waitForRequests(1));

        const FakeChatService::Request &request = service.requests().at(0);
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QByteArray("/openai/v1/chat/completions"));
        QCOMPARE(request.header("Authorization"), QByteArray("Bearer gsk_window_test_key"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        // Compared byte for byte, so key order, the numbers written as 1.0 and the "stop":null
        // entry must all match; the empty SystemMessage adds no system message, leaving only the
        // user message.
        QCOMPARE(request.body,
            QByteArray(R"({"messages":[{"role":"user","content":"Write a song"}],)"
                       R"("model":"openai/gpt-oss-120b","temperature":1.0,"max_tokens":1536,)"
                       R"("top_p":1.0,"reasoning_effort":"low","stop":null})"));
    }
};

QTEST_MAIN(TestHostedClients)
#include "tst_hostedclients.moc"
