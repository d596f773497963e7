/*
 * Drives GeminiAPI against a local FakeChatService and checks the exact bytes, method, path and
 * headers of each request it sends, plus the event each kind of reply produces. Each test builds a
 * client aimed at the fake's /v1beta through newClient and may apply a Setup lambda from a data
 * row. It then sends and waits either on the fake's recorded requests or on the Events that watch
 * collects through the client's ErrorReceived and ResponseReceived callbacks. DebugLogCapture
 * records the log lines of a run, so a test can require exact lines or none. initTestCase
 * redirects Settings to a file in a temporary directory and init clears the environment overrides,
 * so stored or inherited configuration cannot change the results.
 */
#include "platform/DebugLog.h"
#include "platform/Settings.h"
#include "providers/GeminiAPI.h"
#include "tests/fakes/FakeChatService.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using Response = FakeChatService::Response;
using Setup = std::function<void(GeminiAPI &)>;
// These declarations let Response and Setup serve as QTest data columns, so QFETCH can read them
// back in each data-driven test.
Q_DECLARE_METATYPE(Response)
Q_DECLARE_METATYPE(Setup)

namespace {

// Everything the client reported during one test, kept per kind in arrival order.
struct Events {
    struct Error {
        QString url;
        // Starts at -1, so a recorded 0 can only come from the client; the tests use 0 to mean no
        // HTTP answer arrived.
        qint64 status = -1;
        QString body;
    };
    struct Reply {
        QString kind;
        JSONItem data;
        // A text snapshot taken when the event fires, so later changes to whatever data refers to
        // cannot change what the test compares.
        QString dataText;
    };
    QList<Error> errors;
    QList<Reply> replies;
    // Used with QTRY_COMPARE to wait until exactly this many events of either kind have arrived.
    int total() const { return int(errors.size() + replies.size()); }
};

// Replaces both callbacks on the client. The lambdas hold references, so events and client must
// outlive every request the client still has open. A failing QCOMPARE inside a lambda returns only
// from that lambda, but the test is still marked failed.
void watch(GeminiAPI &client, Events &events)
{
    client.ErrorReceived = [&events, &client](GeminiAPI *sender, const QString &url, qint64 status,
                               const QString &body) {
        QCOMPARE(sender, &client);
        events.errors.append({url, status, body});
    };
    client.ResponseReceived = [&events, &client](
                                  GeminiAPI *sender, const QString &kind, const JSONItem &data) {
        QCOMPARE(sender, &client);
        events.replies.append({kind, data, data.ToString()});
    };
}

// Builds the path the fake should see for a chat request. The default model matches the class
// default checked in baseUrl_comesFromTheSettings.
QString chatPath(const QString &model = QStringLiteral("gemini-flash-latest"))
{
    return QStringLiteral("/v1beta/models/") + model + QStringLiteral(":generateContent");
}

// A minimal successful generateContent body. text and finishReason are pasted in raw, so they must
// not contain quotes or backslashes.
QByteArray candidateReply(const QByteArray &text, const QByteArray &finishReason = "STOP")
{
    return "{\"candidates\":[{\"content\":{\"parts\":[{\"text\":\"" + text
        + "\"}],\"role\":\"model\"},\"finishReason\":\"" + finishReason
        + "\"}],\"usageMetadata\":{\"totalTokenCount\":10}}";
}

} // namespace

// Each slot is run by QTest in declaration order, with init before every test. The _data slots
// feed rows to the slot of the same name.
class GeminiAPITest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void requestBody_data();
    void requestBody();
    void addressAndKeyHeader_data();
    void addressAndKeyHeader();
    void changedHeaderName_leavesNoOldHeaderBehind();
    void headerNameThatIsNoHeaderName_isRefusedBeforeSending();
    void modelListRequest();
    void reply_data();
    void reply();
    void errorStatus_leavesHistoryAndFinishReason();
    void contextUsage_data();
    void contextUsage();
    void noAnswer_raisesErrorReceivedWithStatusZero();
    void baseUrl_comesFromTheSettings();

private:
    // A client pointed at the fake service's /v1beta.
    std::unique_ptr<GeminiAPI> newClient(const FakeChatService &service) const;

    // Kept alive for the whole run, so the settings path stays inside an existing directory until
    // cleanupTestCase.
    std::unique_ptr<QTemporaryDir> m_settingsDir;
};

void GeminiAPITest::initTestCase()
{
    m_settingsDir = std::make_unique<QTemporaryDir>();
    // The file is never created, so Settings finds no stored values and the class defaults apply.
    Settings::setFilePathForTesting(m_settingsDir->filePath(QStringLiteral("none.ini")));
}

void GeminiAPITest::init()
{
    // GEMINI_BASE_URL overrides the base URL at construction, as baseUrl_comesFromTheSettings
    // shows, so it is cleared before every test.
    qunsetenv("GEMINI_BASE_URL");
    qunsetenv("GEMINI_API_KEY");
}

void GeminiAPITest::cleanupTestCase()
{
    // An empty path undoes the test redirect for anything that runs after this class.
    Settings::setFilePathForTesting(QString());
}

std::unique_ptr<GeminiAPI> GeminiAPITest::newClient(const FakeChatService &service) const
{
    auto client = std::make_unique<GeminiAPI>();
    // The fake serves at its root, so /v1beta is appended here to make request paths match
    // chatPath().
    client->SetBaseURL(service.baseUrl() + QStringLiteral("/v1beta"));
    return client;
}

void GeminiAPITest::requestBody_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QByteArray>("body");

    // The class defaults (temperature 1.0, topP 1.0, 8192 output tokens) as serialized. The
    // literal also closes the outer object, so every row ends with it.
    const QByteArray defaults =
        "\"generationConfig\":{\"temperature\":1.0,\"topP\":1.0,\"maxOutputTokens\":8192}}";
    // With memory on, all messages are kept, but the system-role message is left out of contents
    // and "assistant" is sent as "model".
    QTest::newRow("system messages left out, assistant becomes model")
        << Setup([](GeminiAPI &c) {
               c.SetMemory(true);
               c.AddMessage(QStringLiteral("system"), QStringLiteral("Rules"));
               c.AddMessage(QStringLiteral("user"), QStringLiteral("Write"));
               c.AddMessage(QStringLiteral("assistant"), QStringLiteral("Song"));
               c.AddMessage(QStringLiteral("user"), QStringLiteral("More"));
           })
        << "{\"contents\":[{\"role\":\"user\",\"parts\":[{\"text\":\"Write\"}]},"
           "{\"role\":\"model\",\"parts\":[{\"text\":\"Song\"}]},"
           "{\"role\":\"user\",\"parts\":[{\"text\":\"More\"}]}],"
            + defaults;
    // Roles are matched regardless of case, while the roles written to the body are the lowercase
    // "model" and "user".
    QTest::newRow("roles compared ignoring case")
        << Setup([](GeminiAPI &c) {
               c.SetMemory(true);
               c.AddMessage(QStringLiteral("SYSTEM"), QStringLiteral("Rules"));
               c.AddMessage(QStringLiteral("Assistant"), QStringLiteral("Song"));
               c.AddMessage(QStringLiteral("USER"), QStringLiteral("More"));
           })
        << "{\"contents\":[{\"role\":\"model\",\"parts\":[{\"text\":\"Song\"}]},"
           "{\"role\":\"user\",\"parts\":[{\"text\":\"More\"}]}],"
            + defaults;
    // The system instruction follows contents and is sent byte for byte, with its spaces and CR LF
    // escaped as \r\n. It is not turned into a message.
    QTest::newRow("system instruction exactly as set, no system message added")
        << Setup([](GeminiAPI &c) {
               c.SetSystemMessage(QStringLiteral(" Be brief\r\n"));
               c.AddMessage(QStringLiteral("user"), QStringLiteral(" Hi "));
           })
        << "{\"contents\":[{\"role\":\"user\",\"parts\":[{\"text\":\" Hi \"}]}],"
           "\"systemInstruction\":{\"parts\":[{\"text\":\" Be brief\\r\\n\"}]},"
            + defaults;
    // A whitespace-only system message produces no systemInstruction member at all.
    QTest::newRow("blank system instruction left out") << Setup([](GeminiAPI &c) {
        c.SetSystemMessage(QStringLiteral(" \t"));
        c.AddMessage(QStringLiteral("user"), QStringLiteral("Hi"));
    }) << "{\"contents\":[{\"role\":\"user\",\"parts\":[{\"text\":\"Hi\"}]}]," + defaults;
    // Without memory, "two" replaces "one". The following "bot" message does not replace "two", so
    // a message with an unknown role is not kept.
    QTest::newRow("without memory only the last message") << Setup([](GeminiAPI &c) {
        c.AddMessage(QStringLiteral("user"), QStringLiteral("one"));
        c.AddMessage(QStringLiteral("user"), QStringLiteral("two"));
        c.AddMessage(QStringLiteral("bot"), QStringLiteral("refused"));
    }) << "{\"contents\":[{\"role\":\"user\",\"parts\":[{\"text\":\"two\"}]}]," + defaults;
    // 1/3 is written with 15 significant digits, 0.333333333333333. The exact byte comparison
    // depends on this number formatting.
    QTest::newRow("sampling values")
        << Setup([](GeminiAPI &c) {
               c.SetTemperature(0.5);
               c.SetTopP(1.0 / 3.0);
               c.SetMaxTokens(100);
               c.AddMessage(QStringLiteral("user"), QStringLiteral("Hi"));
           })
        << QByteArray("{\"contents\":[{\"role\":\"user\",\"parts\":[{\"text\":\"Hi\"}]}],"
                      "\"generationConfig\":{\"temperature\":0.5,\"topP\":0.333333333333333,"
                      "\"maxOutputTokens\":100}}");
    // With no messages, a request still goes out with an empty contents array.
    QTest::newRow("nothing to send") << Setup([](GeminiAPI &) {}) << "{\"contents\":[]," + defaults;
}

// Compares the whole body byte for byte, so member order and number formatting are part of what is
// tested. Method and Content-Type are checked on every row.
void GeminiAPITest::requestBody()
{
    QFETCH(Setup, setup);
    QFETCH(QByteArray, body);
    FakeChatService service;
    auto client = newClient(service);
    setup(*client);
    client->SendChatCompletionRequest();
    // Fails the row if the fake has not received a request, instead of reading a missing entry.
    QVERIFY(service.waitForRequests(1));
    QCOMPARE(service.requests().at(0).body, body);
    QCOMPARE(service.requests().at(0).method, QByteArray("POST"));
    QCOMPARE(service.requests().at(0).header("Content-Type"), QByteArray("application/json"));
}

void GeminiAPITest::addressAndKeyHeader_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("absent");

    // By default the key goes in X-goog-api-key, and no Authorization header is sent.
    QTest::newRow("defaults") << Setup([](GeminiAPI &c) { c.SetAPIKey(QStringLiteral("gk")); })
                              << chatPath().toUtf8() << QByteArray("X-goog-api-key")
                              << QByteArray("gk") << QByteArray("Authorization");
    // An empty key still produces the header, with an empty value.
    QTest::newRow("empty key is still sent")
        << Setup([](GeminiAPI &) {}) << chatPath().toUtf8() << QByteArray("X-goog-api-key")
        << QByteArray("") << QByteArray("Authorization");
    // An empty header name switches to Authorization with a "Bearer " prefix and drops
    // X-goog-api-key.
    QTest::newRow("empty header name: bearer") << Setup([](GeminiAPI &c) {
        c.SetAPIKey(QStringLiteral("gk"));
        c.SetAuthHeaderName(QString());
    }) << chatPath().toUtf8() << QByteArray("Authorization")
                                               << QByteArray("Bearer gk")
                                               << QByteArray("X-goog-api-key");
    // A whitespace-only name counts as empty. With no key, the value is "Bearer " with its
    // trailing space.
    QTest::newRow("blank header name: bearer without key")
        << Setup([](GeminiAPI &c) { c.SetAuthHeaderName(QStringLiteral("  ")); })
        << chatPath().toUtf8() << QByteArray("Authorization") << QByteArray("Bearer ")
        << QByteArray("X-goog-api-key");
    // A custom header name carries the key unchanged, inner space included. The model appears in
    // the path.
    QTest::newRow("own header name and model") << Setup([](GeminiAPI &c) {
        c.SetAPIKey(QStringLiteral("AIza key"));
        c.SetAuthHeaderName(QStringLiteral("X-Key"));
        c.SetModel(QStringLiteral("gemini-2.5-pro"));
    }) << chatPath(QStringLiteral("gemini-2.5-pro")).toUtf8()
                                               << QByteArray("X-Key") << QByteArray("AIza key")
                                               << QByteArray("X-goog-api-key");
    // The base URL is joined as it is, so a trailing slash yields "/v1beta//models/...".
    QTest::newRow("base ending in a slash is joined as it is")
        << Setup([](GeminiAPI &c) { c.SetBaseURL(c.BaseURL() + QStringLiteral("/")); })
        << QByteArray("/v1beta//models/gemini-flash-latest:generateContent")
        << QByteArray("X-goog-api-key") << QByteArray("") << QByteArray("Authorization");
}

// AddMessage runs after the row's setup, so every row sends the same single user message and only
// the address and headers differ.
void GeminiAPITest::addressAndKeyHeader()
{
    QFETCH(Setup, setup);
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, absent);
    FakeChatService service;
    auto client = newClient(service);
    setup(*client);
    client->AddMessage(QStringLiteral("user"), QStringLiteral("Hi"));
    client->SendChatCompletionRequest();
    QVERIFY(service.waitForRequests(1));
    const FakeChatService::Request &request = service.requests().at(0);
    QCOMPARE(request.path, path);
    QVERIFY(request.hasHeader(header));
    QCOMPARE(request.header(header), value);
    QVERIFY(!request.hasHeader(absent));
    // The path must not contain "key", so the credential never appears in the request path.
    QVERIFY(!request.path.contains("key"));
}

// The second request must use the new header form and must not still carry the header from the
// first request.
void GeminiAPITest::changedHeaderName_leavesNoOldHeaderBehind()
{
    FakeChatService service;
    auto client = newClient(service);
    client->SetAPIKey(QStringLiteral("gk"));
    client->AddMessage(QStringLiteral("user"), QStringLiteral("Hi"));
    client->SendChatCompletionRequest();
    QVERIFY(service.waitForRequests(1));
    client->SetAuthHeaderName(QString());
    client->SendChatCompletionRequest();
    QVERIFY(service.waitForRequests(2));
    QCOMPARE(service.requests().at(1).header("Authorization"), QByteArray("Bearer gk"));
    QVERIFY(!service.requests().at(1).hasHeader("X-goog-api-key"));
}

// A name with surrounding blanks is not trimmed like an all-blank name. It must be refused
// locally: one error with status 0 and an empty body, one connection-error log line that does not
// contain the key, and no request at the fake.
void GeminiAPITest::headerNameThatIsNoHeaderName_isRefusedBeforeSending()
{
    // A name with blanks around it would fold into the previous header line.
    FakeChatService service;
    auto client = newClient(service);
    client->SetAPIKey(QStringLiteral("gk_secret"));
    client->SetAuthHeaderName(QStringLiteral(" X-goog-api-key "));
    Events events;
    watch(*client, events);
    DebugLogCapture log;
    client->AddMessage(QStringLiteral("user"), QStringLiteral("Hi"));
    client->SendChatCompletionRequest();
    QTRY_COMPARE(events.total(), 1);
    QCOMPARE(events.errors.size(), 1);
    QCOMPARE(events.errors[0].status, qint64(0));
    QCOMPARE(events.errors[0].body, QString());
    QCOMPARE(log.lines().size(), 1);
    QVERIFY(log.lines().at(0).startsWith(QLatin1String("GeminiAPI connection error: ")));
    QVERIFY(!log.lines().at(0).contains(QLatin1String("gk_secret")));
    // Waits 50 ms so that a late request would have time to reach the fake before the zero count
    // is asserted.
    QTest::qWait(50);
    QCOMPARE(service.requestCount(), 0);
}

// GetAvailableModels sends a GET to /v1beta/models and reports only the models array under the
// kind "available.models". The nextPageToken member is not part of the reported data.
void GeminiAPITest::modelListRequest()
{
    FakeChatService service;
    const QByteArray models = "[{\"name\":\"models/gemini-flash-latest\"}]";
    service.enqueue(Response::json(200, "{\"models\":" + models + ",\"nextPageToken\":\"t\"}"));
    auto client = newClient(service);
    client->SetAPIKey(QStringLiteral("gk"));
    Events events;
    watch(*client, events);
    client->GetAvailableModels();
    QTRY_COMPARE(events.total(), 1);
    QCOMPARE(events.replies.size(), 1);
    QCOMPARE(events.replies[0].kind, QStringLiteral("available.models"));
    QCOMPARE(events.replies[0].dataText, QString::fromUtf8(models));
    const FakeChatService::Request &request = service.requests().at(0);
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.path, QByteArray("/v1beta/models"));
    QCOMPARE(request.header("X-goog-api-key"), QByteArray("gk"));
    QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
    // Even a GET with no body carries the same Content-Type header as chat requests.
    QVERIFY(request.body.isEmpty());
}

void GeminiAPITest::reply_data()
{
    // Each row is one HTTP 200 reply body to a chat request, with its expected outcome.
    QTest::addColumn<QByteArray>("body");
    // "chat.completion", "available.models", "error" or "logged error".
    QTest::addColumn<QString>("outcome");
    // The content of the appended assistant message (completions only).
    QTest::addColumn<QString>("text");
    // LastFinishReason afterwards; it was "EARLIER" before.
    QTest::addColumn<QString>("finishReason");

    QTest::newRow("one candidate") << candidateReply("Song") << "chat.completion"
                                   << "Song"
                                   << "STOP";
    // Only candidates[0] is read. Its finishReason becomes LastFinishReason, and "second" is
    // ignored.
    QTest::newRow("only the first candidate") << QByteArray(
        "{\"candidates\":[{\"content\":{\"parts\":[{\"text\":\"first\"}]},"
        "\"finishReason\":\"MAX_TOKENS\"},{\"content\":{\"parts\":[{\"text\":"
        "\"second\"}]}}]}") << "chat.completion"
                                              << "first"
                                              << "MAX_TOKENS";
    // Text parts are concatenated with no separator, and entries without a text member are
    // skipped. A candidate without finishReason sets LastFinishReason to "", replacing "EARLIER".
    QTest::newRow("parts joined with nothing between")
        << QByteArray("{\"candidates\":[{\"content\":{\"parts\":[{\"text\":\"a \"},"
                      "{\"thought\":true},{\"text\":\"b\"},null,\"x\"]}}]}")
        << "chat.completion"
        << "a b"
        << "";
    // A candidate with no usable text still counts as a completion, with an empty assistant
    // message.
    QTest::newRow("parts without text")
        << QByteArray("{\"candidates\":[{\"content\":{\"parts\":[{\"inlineData\":{}}]}}]}")
        << "chat.completion"
        << ""
        << "";
    // A missing, null or part-less content yields an empty reply, while any finishReason present
    // is still taken.
    QTest::newRow("no content") << QByteArray("{\"candidates\":[{\"finishReason\":\"SAFETY\"}]}")
                                << "chat.completion"
                                << ""
                                << "SAFETY";
    QTest::newRow("content null") << QByteArray("{\"candidates\":[{\"content\":null}]}")
                                  << "chat.completion"
                                  << ""
                                  << "";
    QTest::newRow("content without parts")
        << QByteArray("{\"candidates\":[{\"content\":{\"role\":\"model\"}}]}") << "chat.completion"
        << ""
        << "";
    QTest::newRow("parts null") << QByteArray("{\"candidates\":[{\"content\":{\"parts\":null}}]}")
                                << "chat.completion"
                                << ""
                                << "";
    // Non-empty candidates win over a models member in the same body.
    QTest::newRow("candidates and models both present") << QByteArray(
        "{\"models\":[],\"candidates\":[{\"content\":{\"parts\":[{\"text\":"
        "\"Song\"}]},\"finishReason\":\"STOP\"}]}") << "chat.completion"
                                                        << "Song"
                                                        << "STOP";
    // An empty or null candidates list falls through to models when models is an array.
    // LastFinishReason stays untouched.
    QTest::newRow("candidates empty, models present")
        << QByteArray("{\"candidates\":[],\"models\":[]}") << "available.models"
        << ""
        << "EARLIER";
    QTest::newRow("candidates null, models present")
        << QByteArray("{\"candidates\":null,\"models\":[{\"name\":\"m\"}]}") << "available.models"
        << ""
        << "EARLIER";
    // Well-formed JSON with neither usable candidates nor models is reported as an error without a
    // log line. The empty body and a blocked prompt end the same way.
    QTest::newRow("neither") << QByteArray("{\"candidates\":[]}") << "error"
                             << ""
                             << "EARLIER";
    QTest::newRow("empty body") << QByteArray() << "error"
                                << ""
                                << "EARLIER";
    QTest::newRow("prompt blocked")
        << QByteArray("{\"promptFeedback\":{\"blockReason\":\"SAFETY\"}}") << "error"
        << ""
        << "EARLIER";
    // From here on, bodies that do not parse or whose members have the wrong JSON type are
    // reported as errors and logged as "JSON Parsing Error: ...".
    QTest::newRow("not JSON") << QByteArray("Service Unavailable") << "logged error"
                              << ""
                              << "EARLIER";
    QTest::newRow("array at the top") << QByteArray("[{\"candidates\":[]}]") << "logged error"
                                      << ""
                                      << "EARLIER";
    QTest::newRow("cut off mid-way") << candidateReply("Song").left(40) << "logged error"
                                     << ""
                                     << "EARLIER";
    QTest::newRow("candidate null") << QByteArray("{\"candidates\":[null]}") << "logged error"
                                    << ""
                                    << "EARLIER";
    QTest::newRow("candidates an object")
        << QByteArray("{\"candidates\":{\"content\":{}}}") << "logged error"
        << ""
        << "EARLIER";
    QTest::newRow("content a text")
        << QByteArray("{\"candidates\":[{\"content\":\"Song\"}]}") << "logged error"
        << ""
        << "EARLIER";
    // The top-level finishReason is not read. The row fails because parts is a string.
    QTest::newRow("parts a text") << QByteArray(
        "{\"candidates\":[{\"content\":{\"parts\":\"Song\"}}],"
        "\"finishReason\":\"STOP\"}")
                                  << "logged error"
                                  << ""
                                  << "EARLIER";
    QTest::newRow("models not a list")
        << QByteArray("{\"models\":{\"name\":\"m\"}}") << "logged error"
        << ""
        << "EARLIER";
}

// Every row sends one user message "Hi" after setting LastFinishReason to "EARLIER", so the last
// check shows whether the reply overwrote it.
void GeminiAPITest::reply()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, outcome);
    QFETCH(QString, text);
    QFETCH(QString, finishReason);
    FakeChatService service;
    service.enqueue(Response::json(200, body));
    auto client = newClient(service);
    client->SetLastFinishReason(QStringLiteral("EARLIER"));
    Events events;
    watch(*client, events);
    DebugLogCapture log;
    client->AddMessage(QStringLiteral("user"), QStringLiteral("Hi"));
    client->SendChatCompletionRequest();
    QTRY_COMPARE(events.total(), 1);

    if (outcome == QLatin1String("chat.completion")) {
        QCOMPARE(events.replies.size(), 1);
        QCOMPARE(events.replies[0].kind, outcome);
        // The reported history keeps role/content objects, and the reply is stored with role
        // "assistant", not "model".
        JSONItem expected =
            JSONItem::Parse(QStringLiteral("[{\"role\":\"user\",\"content\":\"Hi\"}]"));
        JSONItem message;
        message.SetValue(QStringLiteral("role"), "assistant");
        message.SetValue(QStringLiteral("content"), text);
        expected.Add(message);
        QCOMPARE(events.replies[0].dataText, expected.ToString());
    } else if (outcome == QLatin1String("available.models")) {
        QCOMPARE(events.replies.size(), 1);
        QCOMPARE(events.replies[0].kind, outcome);
        QVERIFY(events.replies[0].data.IsArray());
    } else {
        QCOMPARE(events.errors.size(), 1);
        QCOMPARE(events.errors[0].status, qint64(200));
        QCOMPARE(events.errors[0].body, QString::fromUtf8(body));
        // The error reports the full chat URL and the raw body with the HTTP status of 200.
        QCOMPARE(events.errors[0].url, service.baseUrl() + chatPath());
    }
    if (outcome == QLatin1String("logged error")) {
        QCOMPARE(log.lines().size(), 1);
        QVERIFY2(log.lines().at(0).startsWith(QLatin1String("JSON Parsing Error: ")),
            qPrintable(log.lines().at(0)));
    } else {
        // Outcomes other than "logged error" must leave no log line beginning with "JSON".
        for (const QString &line : log.lines())
            QVERIFY2(!line.startsWith(QLatin1String("JSON")), qPrintable(line));
    }
    QCOMPARE(client->LastFinishReason(), finishReason);

    // The history holds the reply's message only for a completion.
    client->SetMemory(true);
    client->SendChatCompletionRequest();
    QVERIFY(service.waitForRequests(2));
    // Memory is switched on only now, so this second request sends the whole stored history. That
    // is 2 entries if the completion appended its message, otherwise just the user message.
    const int entries = outcome == QLatin1String("chat.completion") ? 2 : 1;
    QCOMPARE(JSONItem::Parse(QString::fromUtf8(service.requests().at(1).body))
                 .Value(QStringLiteral("contents"))
                 .Count(),
        entries);
}

// The first reply sets the history and finish reason; the second answers with 429. The error must
// carry the raw body, and neither the history nor LastFinishReason may change.
void GeminiAPITest::errorStatus_leavesHistoryAndFinishReason()
{
    FakeChatService service;
    const QByteArray body = "{\"error\":{\"code\":429,\"status\":\"RESOURCE_EXHAUSTED\"}}";
    service.enqueue(Response::json(200, candidateReply("Song", "STOP")));
    service.enqueue(Response::json(429, body, {{"retry-after", "7"}}));
    auto client = newClient(service);
    client->SetMemory(true);
    Events events;
    watch(*client, events);
    client->AddMessage(QStringLiteral("user"), QStringLiteral("Hi"));
    client->SendChatCompletionRequest();
    QTRY_COMPARE(events.total(), 1);
    client->SendChatCompletionRequest();
    QTRY_COMPARE(events.total(), 2);

    QCOMPARE(events.errors.size(), 1);
    QCOMPARE(events.errors[0].status, qint64(429));
    QCOMPARE(events.errors[0].body, QString::fromUtf8(body));
    // The header is sent as "retry-after" and looked up as "Retry-After", so ResponseHeader must
    // match names regardless of case.
    QCOMPARE(client->ResponseHeader(QStringLiteral("Retry-After")), QStringLiteral("7"));
    QCOMPARE(client->LastFinishReason(), QStringLiteral("STOP"));
    // Still 2 entries (user and assistant), so the 429 reply appended nothing.
    QCOMPARE(events.replies[0].data.Count(), 2);
}

void GeminiAPITest::contextUsage_data()
{
    // Usage is logged as totalTokenCount divided by max_context_tokens, as a percentage: 4096 of
    // 8192 gives 50%, and the string "2048" of 8192 gives 25%.
    QTest::addColumn<QByteArray>("usage");
    QTest::addColumn<qint64>("maximum");
    QTest::addColumn<QStringList>("log");
    const QString prefix = QStringLiteral("GeminiAPI.CheckContextWindowUsage: Percentage Used: ");
    QTest::newRow("half") << QByteArray(",\"usageMetadata\":{\"totalTokenCount\":4096}")
                          << qint64(8192) << QStringList {prefix + QStringLiteral("50%")};
    QTest::newRow("count as text")
        << QByteArray(",\"usageMetadata\":{\"totalTokenCount\":\"2048\"}") << qint64(8192)
        << QStringList {prefix + QStringLiteral("25%")};
    // With a window of zero or less, or with no usable count, no line is logged, and no JSON error
    // either, since the expected log is empty.
    QTest::newRow("no window") << QByteArray(",\"usageMetadata\":{\"totalTokenCount\":4096}")
                               << qint64(0) << QStringList();
    QTest::newRow("negative window")
        << QByteArray(",\"usageMetadata\":{\"totalTokenCount\":1}") << qint64(-5) << QStringList();
    QTest::newRow("no usage") << QByteArray() << qint64(8192) << QStringList();
    QTest::newRow("no count") << QByteArray(",\"usageMetadata\":{\"promptTokenCount\":3}")
                              << qint64(8192) << QStringList();
    QTest::newRow("usage null") << QByteArray(",\"usageMetadata\":null") << qint64(8192)
                                << QStringList();
    QTest::newRow("count an object") << QByteArray(",\"usageMetadata\":{\"totalTokenCount\":{}}")
                                     << qint64(8192) << QStringList();
}

void GeminiAPITest::contextUsage()
{
    QFETCH(QByteArray, usage);
    QFETCH(qint64, maximum);
    QFETCH(QStringList, log);
    FakeChatService service;
    service.enqueue(Response::json(
        200, "{\"candidates\":[{\"content\":{\"parts\":[{\"text\":\"x\"}]}}]" + usage + "}"));
    auto client = newClient(service);
    // Sets the window that the percentage is computed against.
    client->Setmax_context_tokens(maximum);
    Events events;
    watch(*client, events);
    DebugLogCapture capture;
    client->AddMessage(QStringLiteral("user"), QStringLiteral("Hi"));
    client->SendChatCompletionRequest();
    QTRY_COMPARE(events.total(), 1);
    QCOMPARE(events.replies.size(), 1);
    // The exact comparison also rules out any extra JSON error line for the unusable usage rows.
    QCOMPARE(capture.lines(), log);
}

// A connection dropped without any answer is reported as status 0 with an empty body and the chat
// URL, plus one connection-error log line.
void GeminiAPITest::noAnswer_raisesErrorReceivedWithStatusZero()
{
    FakeChatService service;
    service.setFallback(Response::drop());
    auto client = newClient(service);
    Events events;
    watch(*client, events);
    DebugLogCapture log;
    client->AddMessage(QStringLiteral("user"), QStringLiteral("Hi"));
    client->SendChatCompletionRequest();
    QTRY_COMPARE(events.total(), 1);
    QCOMPARE(events.errors.size(), 1);
    QCOMPARE(events.errors[0].status, qint64(0));
    QCOMPARE(events.errors[0].body, QString());
    QCOMPARE(events.errors[0].url, service.baseUrl() + chatPath());
    QCOMPARE(log.lines().size(), 1);
    QVERIFY(log.lines().at(0).startsWith(QLatin1String("GeminiAPI connection error: ")));
}

void GeminiAPITest::baseUrl_comesFromTheSettings()
{
    {
        // With no settings file and no environment overrides, the class defaults are the only
        // values present.
        GeminiAPI client;
        QCOMPARE(
            client.BaseURL(), QStringLiteral("https://generativelanguage.googleapis.com/v1beta"));
        QCOMPARE(client.AuthHeaderName(), QStringLiteral("X-goog-api-key"));
        QCOMPARE(client.Model(), QStringLiteral("gemini-flash-latest"));
        QCOMPARE(client.MaxTokens(), 8192);
        QCOMPARE(client.APIKey(), QString());
    }
    FakeChatService service;
    // The variable is read when the client is built, so only the second client sees it. init
    // clears it again before the next test.
    qputenv("GEMINI_BASE_URL", service.baseUrl().toUtf8() + "/v1beta");
    GeminiAPI client;
    QCOMPARE(client.BaseURL(), service.baseUrl() + QStringLiteral("/v1beta"));
}

// Creates a QCoreApplication without a GUI and runs every slot of GeminiAPITest.
QTEST_GUILESS_MAIN(GeminiAPITest)
#include "tst_geminiapi.moc"
