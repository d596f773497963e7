/*
 * Checks GroqAPI against a local FakeChatService. The client posts chat requests to
 * /openai/v1/chat/completions with a Bearer header and a message list. Tests pin down the body
 * byte for byte and the rules AddMessage keeps for roles, content, memory and the standing system
 * message. Replies are sorted by their object member into chat completions, model lists and
 * errors. Completions append choices[0].message to the history that ResponseReceived receives,
 * while failures reach ErrorReceived with the raw body and leave the history alone. Other tests
 * cover the context-usage log line, a handler that sends again from inside the event, exceptions
 * thrown by handlers, and dropped connections.
 */
#include "platform/DebugLog.h"
#include "platform/Settings.h"
#include "providers/GroqAPI.h"
#include "tests/fakes/FakeChatService.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <stdexcept>

using Response = FakeChatService::Response;
using Setup = std::function<void(GroqAPI &)>;
// Lets Response and Setup be used as QTest data columns read back with QFETCH.
Q_DECLARE_METATYPE(Response)
Q_DECLARE_METATYPE(Setup)

namespace {

// Everything the client reported during one test, kept per kind in arrival order; total() counts
// both kinds for QTRY_COMPARE.
struct Events {
    struct Error {
        QString url;
        qint64 status = -1;
        QString body;
    };
    struct Reply {
        QString kind;
        JSONItem data;
        QString dataText; // as it was when the event was raised
    };
    QList<Error> errors;
    QList<Reply> replies;
    int total() const { return int(errors.size() + replies.size()); }
};

// Installs recording callbacks on the client. Captured references require events and client to
// outlive the client's open requests. A QCOMPARE failure inside a lambda returns only from that
// lambda but still fails the test.
void watch(GroqAPI &client, Events &events)
{
    client.ErrorReceived = [&events, &client](GroqAPI *sender, const QString &url, qint64 status,
                               const QString &body) {
        QCOMPARE(sender, &client);
        events.errors.append({url, status, body});
    };
    client.ResponseReceived = [&events, &client](
                                  GroqAPI *sender, const QString &kind, const JSONItem &data) {
        QCOMPARE(sender, &client);
        events.replies.append({kind, data, data.ToString()});
    };
}

// The full URL ErrorReceived must report for a chat request to this fake.
QString chatUrl(const FakeChatService &service)
{
    return service.baseUrl() + QStringLiteral("/openai/v1/chat/completions");
}

// The "messages" member of a request the fake received: the history as sent.
QString sentMessages(const FakeChatService &service, int index)
{
    const QString body = QString::fromUtf8(service.requests().at(index).body);
    // Parsing and reserializing gives the compact form, so results can be compared against literal
    // JSON strings such as UserHi.
    return JSONItem::Parse(body).Value(QStringLiteral("messages")).ToString();
}

// A chat.completion body whose message and usage are pasted in raw. That lets a row pass null, a
// string or any malformed member; usage defaults to a total of 10 tokens.
QByteArray completion(const QByteArray &message, const QByteArray &usage = "{\"total_tokens\":10}")
{
    return "{\"id\":\"c1\",\"object\":\"chat.completion\",\"choices\":[{\"index\":0,\"message\":"
        + message + ",\"finish_reason\":\"stop\"}],\"usage\":" + usage + "}";
}

// The history after one AddMessage("user", "Hi"). Tests expect it again after any reply or error
// that must leave the history unchanged.
const QString UserHi = QStringLiteral("[{\"role\":\"user\",\"content\":\"Hi\"}]");

} // namespace

class GroqAPITest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void classDefaults_sendExactRequest();
    void requestBody_followsTheSettings_data();
    void requestBody_followsTheSettings();
    void addMessage_data();
    void addMessage();
    void chatCompletion_appendsTheMessageAsSentAndReportsTheHistory();
    void handler_sendsTheNextRequestFromInsideTheEvent();
    void contextUsage_data();
    void contextUsage();
    void modelList_raisesAvailableModels();
    void replyKind_anyLetterCase_data();
    void replyKind_anyLetterCase();
    void errorStatus_raisesErrorReceivedWithTheRawBody_data();
    void errorStatus_raisesErrorReceivedWithTheRawBody();
    void badReply_raisesErrorReceivedAndKeepsTheHistory_data();
    void badReply_raisesErrorReceivedAndKeepsTheHistory();
    void nullContent_isAnEmptyReplyThatStaysOutOfTheHistory();
    void unusableUsage_raisesNoErrorAfterTheResponse_data();
    void unusableUsage_raisesNoErrorAfterTheResponse();
    void noAnswer_raisesErrorReceivedWithStatusZero_data();
    void noAnswer_raisesErrorReceivedWithStatusZero();
    void hugeAndBrokenText_areDeliveredWhole();
    void handlerExceptions_areStoppedAtTheClient();
    void baseUrl_comesFromTheSettings();

private:
    std::unique_ptr<QTemporaryDir> m_settingsDir;
};

void GroqAPITest::initTestCase()
{
    // Never read the real user's settings.
    m_settingsDir = std::make_unique<QTemporaryDir>();
    Settings::setFilePathForTesting(m_settingsDir->filePath(QStringLiteral("none.ini")));
}

void GroqAPITest::init()
{
    // GROQ_BASE_URL overrides the base URL at construction (see baseUrl_comesFromTheSettings), so
    // both variables are cleared before every test.
    qunsetenv("GROQ_BASE_URL");
    qunsetenv("GROQ_API_KEY");
}

void GroqAPITest::cleanupTestCase()
{
    Settings::setFilePathForTesting(QString());
}

// Pins the defaults and the exact default body: member order messages, model, temperature,
// max_tokens, top_p, reasoning_effort, stop. Stop is null by default, and the Authorization value
// is "Bearer " even with no key.
void GroqAPITest::classDefaults_sendExactRequest()
{
    FakeChatService service;
    GroqAPI client;
    QCOMPARE(client.BaseURL(), QStringLiteral("https://api.groq.com"));
    QCOMPARE(client.APIKey(), QString());
    QVERIFY(client.Stop().IsNull());
    client.SetBaseURL(service.baseUrl());
    client.AddMessage(QStringLiteral("user"), QStringLiteral("Hi"));
    client.SendChatCompletionRequest();

    QVERIFY(service.waitForRequests(1));
    const FakeChatService::Request &request = service.requests().at(0);
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, QByteArray("/openai/v1/chat/completions"));
    QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
    QCOMPARE(request.header("Authorization"), QByteArray("Bearer "));
    // Counts Content-Type headers regardless of case, so a header added twice under different
    // spellings would fail the test.
    int contentTypes = 0;
    for (const auto &header : request.headers)
        contentTypes += header.first.compare("Content-Type", Qt::CaseInsensitive) == 0 ? 1 : 0;
    QCOMPARE(contentTypes, 1);
    QCOMPARE(request.body,
        QByteArray("{\"messages\":[{\"role\":\"user\",\"content\":\"Hi\"}],"
                   "\"model\":\"llama-3.3-70b-specdec\",\"temperature\":1.0,"
                   "\"max_tokens\":4096,\"top_p\":1.0,\"reasoning_effort\":\"low\","
                   "\"stop\":null}"));
}

void GroqAPITest::requestBody_followsTheSettings_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QByteArray>("authorization");
    QTest::addColumn<QByteArray>("afterMessages");

    // TLS and redirect options leave the body unchanged; the key goes after "Bearer " and the
    // model and token limit into the body.
    QTest::newRow("the window's instance")
        << Setup([](GroqAPI &c) {
               c.SetAllowCertificateValidation(false);
               c.SetFollowRedirects(false);
               c.SetAPIKey(QStringLiteral("gsk_test"));
               c.SetModel(QStringLiteral("openai/gpt-oss-120b"));
               c.SetMaxTokens(1536);
           })
        << QByteArray("Bearer gsk_test")
        << QByteArray("\"model\":\"openai/gpt-oss-120b\",\"temperature\":1.0,\"max_tokens\":1536,"
                      "\"top_p\":1.0,\"reasoning_effort\":\"low\",\"stop\":null}");
    // An empty or whitespace-only reasoning effort removes the member rather than sending it
    // empty.
    QTest::newRow("empty reasoning effort is left out")
        << Setup([](GroqAPI &c) { c.SetReasoningEffort(QString()); }) << QByteArray("Bearer ")
        << QByteArray("\"model\":\"llama-3.3-70b-specdec\",\"temperature\":1.0,"
                      "\"max_tokens\":4096,\"top_p\":1.0,\"stop\":null}");
    QTest::newRow("blank reasoning effort is left out")
        << Setup([](GroqAPI &c) { c.SetReasoningEffort(QStringLiteral(" \t ")); })
        << QByteArray("Bearer ")
        << QByteArray("\"model\":\"llama-3.3-70b-specdec\",\"temperature\":1.0,"
                      "\"max_tokens\":4096,\"top_p\":1.0,\"stop\":null}");
    // A non-blank effort and the key are both sent unchanged. "Bearer  k " has two spaces because
    // the key itself starts with one.
    QTest::newRow("reasoning effort keeps its spaces, key is not trimmed")
        << Setup([](GroqAPI &c) {
               c.SetReasoningEffort(QStringLiteral(" high "));
               c.SetAPIKey(QStringLiteral(" k "));
           })
        << QByteArray("Bearer  k ")
        << QByteArray("\"model\":\"llama-3.3-70b-specdec\",\"temperature\":1.0,"
                      "\"max_tokens\":4096,\"top_p\":1.0,\"reasoning_effort\":\" high \","
                      "\"stop\":null}");
    // A stop array is sent as given, with its newlines escaped as \n.
    QTest::newRow("sampling values and a stop list")
        << Setup([](GroqAPI &c) {
               c.SetTemperature(0.7);
               c.SetTopP(0.25);
               c.SetMaxTokens(10);
               JSONItem stop = JSONItem::NewArray();
               stop.Add(QStringLiteral("\n\n"));
               c.SetStop(stop);
           })
        << QByteArray("Bearer ")
        << QByteArray("\"model\":\"llama-3.3-70b-specdec\",\"temperature\":0.7,"
                      "\"max_tokens\":10,\"top_p\":0.25,\"reasoning_effort\":\"low\","
                      "\"stop\":[\"\\n\\n\"]}");
    // Whole numbers are written with a fraction (2.0, 0.0), and stop may also be a single string.
    QTest::newRow("whole-number sampling values keep a fraction")
        << Setup([](GroqAPI &c) {
               c.SetTemperature(2);
               c.SetTopP(0);
               c.SetStop(JSONItem::Scalar(QStringLiteral("END")));
           })
        << QByteArray("Bearer ")
        << QByteArray("\"model\":\"llama-3.3-70b-specdec\",\"temperature\":2.0,"
                      "\"max_tokens\":4096,\"top_p\":0.0,\"reasoning_effort\":\"low\","
                      "\"stop\":\"END\"}");
}

// Setup runs before SetBaseURL, so no row can aim the client elsewhere. Every row shares the same
// messages prefix, and only the part after it differs.
void GroqAPITest::requestBody_followsTheSettings()
{
    QFETCH(Setup, setup);
    QFETCH(QByteArray, authorization);
    QFETCH(QByteArray, afterMessages);
    FakeChatService service;
    GroqAPI client;
    setup(client);
    client.SetBaseURL(service.baseUrl());
    client.AddMessage(QStringLiteral("user"), QStringLiteral("Hi"));
    client.SendChatCompletionRequest();

    QVERIFY(service.waitForRequests(1));
    QCOMPARE(service.requests().at(0).header("Authorization"), authorization);
    QCOMPARE(service.requests().at(0).body,
        "{\"messages\":[{\"role\":\"user\",\"content\":\"Hi\"}]," + afterMessages);
}

void GroqAPITest::addMessage_data()
{
    // Whether SetMemory is on for the row.
    QTest::addColumn<bool>("memory");
    QTest::addColumn<QString>("systemMessage");
    // Role and content, alternately.
    QTest::addColumn<QStringList>("calls");
    // The messages member the following request must carry.
    QTest::addColumn<QString>("history");
    // The exact log lines AddMessage must write.
    QTest::addColumn<QStringList>("log");

    // Roles are accepted regardless of case but stored as given.
    QTest::newRow("role in capitals is kept")
        << false << QString() << QStringList {"User", "Hi"}
        << "[{\"role\":\"User\",\"content\":\"Hi\"}]" << QStringList();
    // A refused role logs "Invalid role provided: " followed by the role and leaves the history as
    // it was. An empty role gives the prefix alone.
    QTest::newRow("unknown role is refused, history unchanged")
        << false << QString() << QStringList {"user", "Hi", "tool", "x"} << UserHi
        << QStringList {"Invalid role provided: tool"};
    QTest::newRow("empty role is refused")
        << false << QString() << QStringList {"user", "Hi", "", "x"} << UserHi
        << QStringList {"Invalid role provided: "};
    // Whitespace-only or empty content is refused and logged before any replacement, so without
    // memory the earlier "Hi" survives.
    QTest::newRow("blank content is refused even without memory")
        << false << QString() << QStringList {"user", "Hi", "user", " \r\n\t"} << UserHi
        << QStringList {"Content cannot be empty."};
    QTest::newRow("empty content is refused")
        << false << QString() << QStringList {"user", "Hi", "assistant", ""} << UserHi
        << QStringList {"Content cannot be empty."};
    // Without memory, each accepted message replaces the whole history, so only "three" remains.
    QTest::newRow("without memory only the last message stays")
        << false << QString() << QStringList {"user", "one", "assistant", "two", "user", "three"}
        << "[{\"role\":\"user\",\"content\":\"three\"}]" << QStringList();
    // With memory, accepted messages accumulate in order, and "system" is an accepted role.
    QTest::newRow("with memory messages accumulate")
        << true << QString() << QStringList {"user", "one", "assistant", "two", "system", "three"}
        << "[{\"role\":\"user\",\"content\":\"one\"},{\"role\":\"assistant\",\"content\":\"two\"},"
           "{\"role\":\"system\",\"content\":\"three\"}]"
        << QStringList();
    QTest::newRow("content keeps its spaces")
        << false << QString() << QStringList {"user", "  padded \r\n"}
        << "[{\"role\":\"user\",\"content\":\"  padded \\r\\n\"}]" << QStringList();
    // Without memory, the standing system message is placed before the one kept message, spaces
    // intact.
    QTest::newRow("system message goes in front, exactly as set")
        << false << " Be brief " << QStringList {"user", "one", "user", "Hi"}
        << "[{\"role\":\"system\",\"content\":\" Be brief "
           "\"},{\"role\":\"user\",\"content\":\"Hi\"}]"
        << QStringList();
    // With memory, the standing system message appears once, at the front.
    QTest::newRow("system message once with memory")
        << true << "Be brief" << QStringList {"user", "one", "user", "two"}
        << "[{\"role\":\"system\",\"content\":\"Be "
           "brief\"},{\"role\":\"user\",\"content\":\"one\"},"
           "{\"role\":\"user\",\"content\":\"two\"}]"
        << QStringList();
    // A caller's own system-role message is kept as well, after the standing one and with its
    // original letter case.
    QTest::newRow("caller's own system message follows the standing one")
        << true << "Be brief" << QStringList {"SYSTEM", "mine", "user", "one"}
        << "[{\"role\":\"system\",\"content\":\"Be brief\"},{\"role\":\"SYSTEM\",\"content\":"
           "\"mine\"},{\"role\":\"user\",\"content\":\"one\"}]"
        << QStringList();
    QTest::newRow("blank system message adds nothing")
        << false << " \t" << QStringList {"user", "Hi"} << UserHi << QStringList();
    // When the only message is refused, the history stays "[]", so the standing system message is
    // added only together with an accepted message.
    QTest::newRow("refused message leaves out the system message too")
        << false << "Be brief" << QStringList {"bot", "Hi"} << "[]"
        << QStringList {"Invalid role provided: bot"};
}

void GroqAPITest::addMessage()
{
    QFETCH(bool, memory);
    QFETCH(QString, systemMessage);
    QFETCH(QStringList, calls);
    QFETCH(QString, history);
    QFETCH(QStringList, log);
    FakeChatService service;
    GroqAPI client;
    client.SetBaseURL(service.baseUrl());
    client.SetMemory(memory);
    client.SetSystemMessage(systemMessage);

    DebugLogCapture capture;
    // Calls alternate role and content; i + 1 < size ignores a trailing role with no content.
    for (qsizetype i = 0; i + 1 < calls.size(); i += 2)
        client.AddMessage(calls.at(i), calls.at(i + 1));
    // Checked before sending, so only AddMessage's own log output is compared.
    QCOMPARE(capture.lines(), log);

    client.SendChatCompletionRequest();
    QVERIFY(service.waitForRequests(1));
    QCOMPARE(sentMessages(service, 0), history);
}

// A completion appends choices[0].message exactly as received, unknown members included, and
// reports the whole history. The next request sends it back unchanged.
void GroqAPITest::chatCompletion_appendsTheMessageAsSentAndReportsTheHistory()
{
    FakeChatService service;
    const QByteArray message = "{\"role\":\"assistant\",\"content\":\"[Title: X]\",\"reasoning\":"
                               "\"thought about it\",\"extra\":{\"n\":1.5}}";
    service.enqueue(Response::json(200, completion(message)));
    service.enqueue(
        Response::json(200, completion("{\"role\":\"assistant\",\"content\":\"more\"}")));
    GroqAPI client;
    client.SetBaseURL(service.baseUrl());
    Events events;
    watch(client, events);

    client.AddMessage(QStringLiteral("user"), QStringLiteral("Hi"));
    client.SendChatCompletionRequest();
    QTRY_COMPARE(events.total(), 1);
    QCOMPARE(events.replies.size(), 1);
    QCOMPARE(events.replies[0].kind, QStringLiteral("chat.completion"));
    // The message text is written byte for byte; the comparison relies on the client reserializing
    // it in the same compact form and member order.
    const QString expected = QStringLiteral("[{\"role\":\"user\",\"content\":\"Hi\"},")
        + QString::fromUtf8(message) + QStringLiteral("]");
    QCOMPARE(events.replies[0].dataText, expected);

    // The next request sends the assistant message back unchanged.
    client.SetMemory(true);
    client.AddMessage(QStringLiteral("user"), QStringLiteral("Continue"));
    client.SendChatCompletionRequest();
    QTRY_COMPARE(events.total(), 2);
    // chopped(1) drops the closing bracket so the new user message can be added to the expected
    // list.
    QCOMPARE(sentMessages(service, 1),
        expected.chopped(1) + QStringLiteral(",{\"role\":\"user\",\"content\":\"Continue\"}]"));

    // Both events handed over the history itself.
    QVERIFY(events.replies[1].data.IsSameItem(events.replies[0].data));
    // Because both events hand over the same history, the first event's data now holds 4 entries.
    // Event data has to be snapshotted as dataText to see what it held at the time.
    QCOMPARE(events.replies[0].data.Count(), 4);
    QCOMPARE(events.replies[0].data.ValueAt(3).Value(QStringLiteral("content")).StringValue(),
        QStringLiteral("more"));
}

// A handler that adds a message and sends again from inside ResponseReceived must work. The log
// order shows the usage line comes after each handler returns: 4096 and 2048 total tokens give 50%
// and 25% of the default 8192-token window.
void GroqAPITest::handler_sendsTheNextRequestFromInsideTheEvent()
{
    FakeChatService service;
    service.enqueue(Response::json(200,
        completion(
            "{\"role\":\"assistant\",\"content\":\"part one\"}", "{\"total_tokens\":4096}")));
    service.enqueue(Response::json(200,
        completion(
            "{\"role\":\"assistant\",\"content\":\"part two\"}", "{\"total_tokens\":2048}")));
    GroqAPI client;
    client.SetBaseURL(service.baseUrl());
    DebugLogCapture log;
    int replies = 0;
    // Replaces any recording callback; only the count and the log are checked here.
    client.ResponseReceived = [&](GroqAPI *sender, const QString &, const JSONItem &) {
        ++replies;
        DebugLog(QStringLiteral("handler %1 done").arg(replies));
        if (replies == 1) {
            sender->SetMemory(true);
            sender->AddMessage(QStringLiteral("user"), QStringLiteral("Continue"));
            sender->SendChatCompletionRequest();
        }
    };
    client.AddMessage(QStringLiteral("user"), QStringLiteral("Hi"));
    client.SendChatCompletionRequest();
    QTRY_COMPARE(replies, 2);
    QCOMPARE(log.lines(),
        (QStringList {QStringLiteral("handler 1 done"),
            QStringLiteral("GroqAPI.CheckContextWindowUsage: Percentage Used: 50%"),
            QStringLiteral("handler 2 done"),
            QStringLiteral("GroqAPI.CheckContextWindowUsage: Percentage Used: 25%")}));
    // The second request carries the first reply, because the client appended it before the
    // handler ran.
    QCOMPARE(sentMessages(service, 1),
        QStringLiteral("[{\"role\":\"user\",\"content\":\"Hi\"},{\"role\":\"assistant\","
                       "\"content\":\"part one\"},{\"role\":\"user\",\"content\":\"Continue\"}]"));
}

// The logged percentage is total_tokens × 100 / max_context_tokens. 1000 of 3000 gives
// 33.33333333333333, 9000 of 4500 gives 200, 5 of 0 gives inf and 0 of 0 gives nan. A zero window
// still logs a line.
void GroqAPITest::contextUsage_data()
{
    QTest::addColumn<QByteArray>("usage");
    QTest::addColumn<qint64>("maximum");
    QTest::addColumn<QString>("percent");
    QTest::newRow("half") << QByteArray("{\"total_tokens\":4096}") << qint64(8192) << "50";
    QTest::newRow("fraction") << QByteArray("{\"prompt_tokens\":1,\"total_tokens\":1000}")
                              << qint64(3000) << "33.33333333333333";
    QTest::newRow("over the window")
        << QByteArray("{\"total_tokens\":9000}") << qint64(4500) << "200";
    QTest::newRow("no window") << QByteArray("{\"total_tokens\":5}") << qint64(0) << "inf";
    QTest::newRow("nothing of no window")
        << QByteArray("{\"total_tokens\":0}") << qint64(0) << "nan";
    QTest::newRow("double count") << QByteArray("{\"total_tokens\":4096.0}") << qint64(8192)
                                  << "50";
}

void GroqAPITest::contextUsage()
{
    QFETCH(QByteArray, usage);
    QFETCH(qint64, maximum);
    QFETCH(QString, percent);
    FakeChatService service;
    service.enqueue(
        Response::json(200, completion("{\"role\":\"assistant\",\"content\":\"x\"}", usage)));
    // A fresh client per row, so the only log line comes from this single reply.
    GroqAPI client;
    client.SetBaseURL(service.baseUrl());
    client.Setmax_context_tokens(maximum);
    Events events;
    watch(client, events);
    DebugLogCapture log;
    client.AddMessage(QStringLiteral("user"), QStringLiteral("Hi"));
    client.SendChatCompletionRequest();
    QTRY_COMPARE(events.total(), 1);
    QCOMPARE(events.replies.size(), 1);
    QCOMPARE(log.lines(),
        QStringList {QStringLiteral("GroqAPI.CheckContextWindowUsage: Percentage Used: ") + percent
            + QStringLiteral("%")});
}

// An object member of "List" (any letter case) with a data array is reported as "available.models"
// carrying only the array. It goes out as a GET to /openai/v1/models with the key, and it writes
// no usage line.
void GroqAPITest::modelList_raisesAvailableModels()
{
    FakeChatService service;
    const QByteArray data =
        "[{\"id\":\"openai/gpt-oss-120b\",\"object\":\"model\"},{\"id\":\"b\"}]";
    service.enqueue(Response::json(200, "{\"object\":\"List\",\"data\":" + data + "}"));
    GroqAPI client;
    client.SetBaseURL(service.baseUrl());
    client.SetAPIKey(QStringLiteral("gsk_k"));
    Events events;
    watch(client, events);
    DebugLogCapture log;
    // Added before the model request to show below that fetching models does not change the
    // history.
    client.AddMessage(QStringLiteral("user"), QStringLiteral("Hi"));
    client.GetAvailableModels();

    QTRY_COMPARE(events.total(), 1);
    QCOMPARE(events.replies.size(), 1);
    QCOMPARE(events.replies[0].kind, QStringLiteral("available.models"));
    QCOMPARE(events.replies[0].dataText, QString::fromUtf8(data));
    QVERIFY(log.lines().isEmpty());
    const FakeChatService::Request &request = service.requests().at(0);
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.path, QByteArray("/openai/v1/models"));
    QCOMPARE(request.header("Authorization"), QByteArray("Bearer gsk_k"));
    QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
    QVERIFY(request.body.isEmpty());

    // The history did not change.
    client.SendChatCompletionRequest();
    QVERIFY(service.waitForRequests(2));
    QCOMPARE(sentMessages(service, 1), UserHi);
}

// The object member is matched regardless of case, and the reported kind is the lowercase form.
void GroqAPITest::replyKind_anyLetterCase_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("kind");
    QTest::newRow("chat completion") << completion("{\"role\":\"assistant\",\"content\":\"x\"}")
                                            .replace("chat.completion", "Chat.COMPLETION")
                                     << "chat.completion";
    QTest::newRow("model list") << QByteArray("{\"object\":\"LIST\",\"data\":[]}")
                                << "available.models";
}

void GroqAPITest::replyKind_anyLetterCase()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, kind);
    FakeChatService service;
    service.enqueue(Response::json(200, body));
    GroqAPI client;
    client.SetBaseURL(service.baseUrl());
    Events events;
    watch(client, events);
    client.AddMessage(QStringLiteral("user"), QStringLiteral("Hi"));
    client.SendChatCompletionRequest();

    QTRY_COMPARE(events.total(), 1);
    QCOMPARE(events.replies.size(), 1);
    QCOMPARE(events.replies[0].kind, kind);
}

// Each row answers with a non-200 status: a 429 with a valid completion body, and 500, 401, 400,
// 302 and 204. Each must become ErrorReceived with the raw body and no history change.
void GroqAPITest::errorStatus_raisesErrorReceivedWithTheRawBody_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("rate limit with a completion body")
        << 429 << completion("{\"role\":\"assistant\",\"content\":\"x\"}");
    QTest::newRow("server error") << 500 << QByteArray("Internal error");
    QTest::newRow("unauthorized, blank body") << 401 << QByteArray("  \r\n");
    QTest::newRow("bad request, JSON error")
        << 400
        << QByteArray("{\"error\":{\"message\":\"bad\",\"type\":\"invalid_request_error\"}}");
    QTest::newRow("redirect is not followed") << 302 << QByteArray("moved");
    QTest::newRow("no content") << 204 << QByteArray();
}

void GroqAPITest::errorStatus_raisesErrorReceivedWithTheRawBody()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    FakeChatService service;
    // Every row carries Retry-After and a Location pointing back at the fake, so a 302 could be
    // followed if redirects were on.
    service.enqueue(Response::text(
        status, body, {{"retry-after", "3"}, {"Location", service.baseUrl().toUtf8() + "/x"}}));
    GroqAPI client;
    client.SetBaseURL(service.baseUrl());
    // With redirects off, the 302 itself reaches the client and is reported.
    client.SetFollowRedirects(false);
    QString retryAfter;
    Events events;
    watch(client, events);
    // Keeps the recording callback and chains it. The wrapper reads Retry-After inside the event,
    // so response headers must already be readable there, under a different letter case than sent.
    const auto record = client.ErrorReceived;
    client.ErrorReceived = [&](GroqAPI *sender, const QString &url, qint64 code,
                               const QString &text) {
        retryAfter = sender->ResponseHeader(QStringLiteral("Retry-After"));
        record(sender, url, code, text);
    };
    DebugLogCapture log;
    client.AddMessage(QStringLiteral("user"), QStringLiteral("Hi"));
    client.SendChatCompletionRequest();

    QTRY_COMPARE(events.total(), 1);
    QCOMPARE(events.errors.size(), 1);
    QCOMPARE(events.errors[0].url, chatUrl(service));
    QCOMPARE(events.errors[0].status, qint64(status));
    QCOMPARE(events.errors[0].body, QString::fromUtf8(body));
    QCOMPARE(retryAfter, QStringLiteral("3"));
    // Status errors are reported only through the event, never logged.
    QVERIFY(log.lines().isEmpty());

    client.SendChatCompletionRequest();
    QVERIFY(service.waitForRequests(2));
    // The second request still carries only "Hi", so no error body leaked into the history.
    QCOMPARE(sentMessages(service, 1), UserHi);
}

void GroqAPITest::badReply_raisesErrorReceivedAndKeepsTheHistory_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("logged");

    // Not JSON, or JSON whose members cannot be read: logged as a parsing error.
    QTest::newRow("plain text") << QByteArray("Internal error") << true;
    QTest::newRow("html") << QByteArray("<html><body>Bad gateway</body></html>") << true;
    QTest::newRow("array at the top") << QByteArray("[{\"object\":\"chat.completion\"}]") << true;
    QTest::newRow("number at the top") << QByteArray("42") << true;
    QTest::newRow("string at the top") << QByteArray("\"chat.completion\"") << true;
    QTest::newRow("cut off mid-way")
        << completion("{\"role\":\"assistant\",\"content\":\"x\"}").left(60) << true;
    QTest::newRow("no choices") << QByteArray("{\"object\":\"chat.completion\"}") << true;
    QTest::newRow("choices empty")
        << QByteArray("{\"object\":\"chat.completion\",\"choices\":[]}") << true;
    QTest::newRow("choices an object")
        << QByteArray("{\"object\":\"chat.completion\",\"choices\":{\"message\":{}}}") << true;
    QTest::newRow("choice null") << QByteArray(
        "{\"object\":\"chat.completion\",\"choices\":[null]}")
                                 << true;
    QTest::newRow("message missing")
        << QByteArray("{\"object\":\"chat.completion\",\"choices\":[{\"index\":0}]}") << true;
    QTest::newRow("message null") << completion("null") << true;
    QTest::newRow("message a text") << completion("\"hello\"") << true;
    QTest::newRow("content missing") << completion("{\"role\":\"assistant\"}") << true;
    QTest::newRow("content a number")
        << completion("{\"role\":\"assistant\",\"content\":7}") << true;
    // The message must have role "assistant"; a missing role or "user" counts as an unreadable
    // reply.
    QTest::newRow("role missing") << completion("{\"content\":\"x\"}") << true;
    QTest::newRow("role of the user")
        << completion("{\"role\":\"user\",\"content\":\"x\"}") << true;
    QTest::newRow("model list without data") << QByteArray("{\"object\":\"list\"}") << true;
    QTest::newRow("model list data not an array")
        << QByteArray("{\"object\":\"list\",\"data\":{\"id\":\"m\"}}") << true;
    QTest::newRow("object member an object")
        << QByteArray("{\"object\":{\"kind\":\"chat.completion\"}}") << true;

    // Well-formed JSON of another kind: reported without a log line.
    QTest::newRow("empty body") << QByteArray() << false;
    QTest::newRow("blank body") << QByteArray(" \r\n ") << false;
    QTest::newRow("empty object") << QByteArray("{}") << false;
    QTest::newRow("other kind") << QByteArray(
        "{\"object\":\"text_completion\",\"choices\":[{\"text\":\"x\"}]}")
                                << false;
    QTest::newRow("kind a number") << QByteArray("{\"object\":5}") << false;
    QTest::newRow("error object with status 200")
        << QByteArray("{\"error\":{\"message\":\"overloaded\"}}") << false;
}

void GroqAPITest::badReply_raisesErrorReceivedAndKeepsTheHistory()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, logged);
    FakeChatService service;
    service.enqueue(Response::json(200, body));
    GroqAPI client;
    client.SetBaseURL(service.baseUrl());
    Events events;
    watch(client, events);
    DebugLogCapture log;
    client.AddMessage(QStringLiteral("user"), QStringLiteral("Hi"));
    client.SendChatCompletionRequest();

    QTRY_COMPARE(events.total(), 1);
    QCOMPARE(events.errors.size(), 1);
    QCOMPARE(events.errors[0].url, chatUrl(service));
    QCOMPARE(events.errors[0].status, qint64(200));
    QCOMPARE(events.errors[0].body, QString::fromUtf8(body));
    if (logged) {
        QCOMPARE(log.lines().size(), 1);
        QVERIFY2(log.lines().at(0).startsWith(QLatin1String("JSON Parsing Error: ")),
            qPrintable(log.lines().at(0)));
        // The prefix "JSON Parsing Error: " is 20 characters, so a longer line proves some detail
        // follows it.
        QVERIFY(log.lines().at(0).size() > 20);
    } else {
        QCOMPARE(log.lines(), QStringList());
    }

    client.SendChatCompletionRequest();
    QVERIFY(service.waitForRequests(2));
    QCOMPARE(sentMessages(service, 1), UserHi);
}

// Null content is delivered as a chat.completion whose history is unchanged, and its usage is
// still logged (4096 of 8192 gives 50%). The next request with memory shows nothing of it was
// stored.
void GroqAPITest::nullContent_isAnEmptyReplyThatStaysOutOfTheHistory()
{
    FakeChatService service;
    service.enqueue(Response::json(200,
        completion("{\"role\":\"assistant\",\"content\":null,\"reasoning\":\"out of tokens\"}",
            "{\"total_tokens\":4096}")));
    service.enqueue(Response::json(200, completion("{\"role\":\"assistant\",\"content\":\"x\"}")));
    GroqAPI client;
    client.SetBaseURL(service.baseUrl());
    Events events;
    watch(client, events);
    DebugLogCapture log;
    client.AddMessage(QStringLiteral("user"), QStringLiteral("Hi"));
    client.SendChatCompletionRequest();

    QTRY_COMPARE(events.total(), 1);
    QCOMPARE(events.replies.size(), 1);
    QCOMPARE(events.replies[0].kind, QStringLiteral("chat.completion"));
    QCOMPARE(events.replies[0].dataText, UserHi);
    QCOMPARE(log.lines(),
        QStringList {QStringLiteral("GroqAPI.CheckContextWindowUsage: Percentage Used: 50%")});

    // Nothing of the empty reply goes back to the service.
    client.SetMemory(true);
    client.AddMessage(QStringLiteral("user"), QStringLiteral("Continue"));
    client.SendChatCompletionRequest();
    QTRY_COMPARE(events.total(), 2);
    QCOMPARE(sentMessages(service, 1),
        QStringLiteral("[{\"role\":\"user\",\"content\":\"Hi\"},{\"role\":\"user\",\"content\":"
                       "\"Continue\"}]"));
}

// In every row the reply itself is fine, but usage is missing or of the wrong type.
void GroqAPITest::unusableUsage_raisesNoErrorAfterTheResponse_data()
{
    QTest::addColumn<QByteArray>("body");
    const QByteArray message = "{\"role\":\"assistant\",\"content\":\"song\"}";
    QTest::newRow("no usage") << QByteArray(
        "{\"object\":\"chat.completion\",\"choices\":[{\"message\":" + message + "}]}");
    QTest::newRow("usage null") << completion(message, "null");
    QTest::newRow("usage a number") << completion(message, "12");
    QTest::newRow("usage an array") << completion(message, "[1]");
    QTest::newRow("total missing") << completion(message, "{\"prompt_tokens\":3}");
    QTest::newRow("total null") << completion(message, "{\"total_tokens\":null}");
    QTest::newRow("total a text") << completion(message, "{\"total_tokens\":\"12\"}");
    QTest::newRow("total an object") << completion(message, "{\"total_tokens\":{}}");
}

void GroqAPITest::unusableUsage_raisesNoErrorAfterTheResponse()
{
    QFETCH(QByteArray, body);
    FakeChatService service;
    service.enqueue(Response::json(200, body));
    GroqAPI client;
    client.SetBaseURL(service.baseUrl());
    Events events;
    watch(client, events);
    DebugLogCapture log;
    client.AddMessage(QStringLiteral("user"), QStringLiteral("Hi"));
    client.SendChatCompletionRequest();

    QTRY_COMPARE(events.total(), 1);
    // Gives any late second event 20 ms to arrive, so the following check proves there was only
    // one.
    QTest::qWait(20);
    QCOMPARE(events.total(), 1);
    QCOMPARE(events.replies.size(), 1);
    // The history handed over holds the user message and the appended reply.
    QCOMPARE(events.replies[0].data.Count(), 2);
    QCOMPARE(log.lines(), QStringList());
}

// A dropped connection and a reply whose body is cut off are both expected to count as no answer.
void GroqAPITest::noAnswer_raisesErrorReceivedWithStatusZero_data()
{
    QTest::addColumn<Response>("response");
    QTest::newRow("connection dropped") << Response::drop();
    Response cut = Response::json(200, FakeChatService::chatCompletionBody(QStringLiteral("song")));
    cut.cutOffAt = 40;
    QTest::newRow("body cut off") << cut;
}

void GroqAPITest::noAnswer_raisesErrorReceivedWithStatusZero()
{
    QFETCH(Response, response);
    FakeChatService service;
    service.setFallback(response);
    GroqAPI client;
    client.SetBaseURL(service.baseUrl());
    client.SetAPIKey(QStringLiteral("gsk_secret"));
    Events events;
    watch(client, events);
    DebugLogCapture log;
    client.AddMessage(QStringLiteral("user"), QStringLiteral("Hi"));
    client.SendChatCompletionRequest();

    QTRY_COMPARE(events.total(), 1);
    QCOMPARE(events.errors.size(), 1);
    QCOMPARE(events.errors[0].url, chatUrl(service));
    QCOMPARE(events.errors[0].status, qint64(0));
    QCOMPARE(events.errors[0].body, QString());
    QCOMPARE(log.lines().size(), 1);
    // One connection-error log line, which must not contain the API key.
    QVERIFY2(log.lines().at(0).startsWith(QLatin1String("GroqAPI connection error: ")),
        qPrintable(log.lines().at(0)));
    QVERIFY(!log.lines().at(0).contains(QLatin1String("gsk_secret")));

    // The service's records are reset, so the next request is found at index 0. It must still
    // carry only "Hi".
    service.reset();
    client.SendChatCompletionRequest();
    QVERIFY(service.waitForRequests(1));
    QCOMPARE(sentMessages(service, 0), UserHi);
}

// A reply of 10 MiB plus "\r\nEnd" must arrive intact, hence the 30-second wait. The second reply
// is read at index 2 because, with no AddMessage in between, it is appended after the first.
void GroqAPITest::hugeAndBrokenText_areDeliveredWhole()
{
    FakeChatService service;
    const QString huge = QString(10 * 1024 * 1024, u'a') + QStringLiteral("\r\nEnd");
    service.enqueue(Response::json(200, FakeChatService::chatCompletionBody(huge)));
    // Bytes 0xFF and 0xFE are invalid UTF-8 inside the content string.
    QByteArray broken = completion("{\"role\":\"assistant\",\"content\":\"ok \xff\xfe end\"}");
    service.enqueue(Response::json(200, broken));
    GroqAPI client;
    client.SetBaseURL(service.baseUrl());
    Events events;
    watch(client, events);
    client.AddMessage(QStringLiteral("user"), QStringLiteral("Hi"));
    client.SendChatCompletionRequest();
    QTRY_COMPARE_WITH_TIMEOUT(events.total(), 1, 30000);
    QCOMPARE(events.replies.size(), 1);
    QCOMPARE(
        events.replies[0].data.ValueAt(1).Value(QStringLiteral("content")).StringValue(), huge);

    // Invalid UTF-8 arrives as replacement characters, not as a lost reply.
    client.SendChatCompletionRequest();
    QTRY_COMPARE(events.total(), 2);
    QCOMPARE(events.replies.size(), 2);
    const QString content =
        events.replies[1].data.ValueAt(2).Value(QStringLiteral("content")).StringValue();
    QVERIFY(content.startsWith(QLatin1String("ok ")));
    QVERIFY(content.contains(QChar::ReplacementCharacter));
}

// The first handler call asks for a missing member to raise a JSON error; later calls throw a
// standard exception. The two are expected to be handled differently.
void GroqAPITest::handlerExceptions_areStoppedAtTheClient()
{
    FakeChatService service;
    const QByteArray body = completion("{\"role\":\"assistant\",\"content\":\"x\"}");
    service.enqueue(Response::json(200, body));
    service.enqueue(Response::json(200, body));
    GroqAPI client;
    client.SetBaseURL(service.baseUrl());
    client.SetMemory(true);
    Events events;
    watch(client, events);
    const auto record = client.ResponseReceived;
    client.ResponseReceived = [&](GroqAPI *sender, const QString &kind, const JSONItem &data) {
        record(sender, kind, data);
        if (events.replies.size() == 1)
            data.ValueAt(0).Value(QStringLiteral("no such member")); // a JSON error
        else
            throw std::runtime_error("handler failed");
    };
    DebugLogCapture log;
    client.AddMessage(QStringLiteral("user"), QStringLiteral("Hi"));
    client.SendChatCompletionRequest();

    // A JSON error from the handler is reported like a reply that cannot be read.
    QTRY_COMPARE(events.total(), 2);
    QCOMPARE(events.errors.size(), 1);
    QCOMPARE(events.errors[0].status, qint64(200));
    QCOMPARE(events.errors[0].body, QString::fromUtf8(body));
    QCOMPARE(log.lines().size(), 1);
    QVERIFY(log.lines().at(0).startsWith(QLatin1String("JSON Parsing Error: ")));
    QCOMPARE(events.replies[0].data.Count(), 2); // the appended message stays

    // Any other exception stops at the event loop's entry with one log line.
    client.SendChatCompletionRequest();
    // Both waits are needed because the exception's log line can arrive after the reply has been
    // counted.
    QTRY_COMPARE(events.replies.size(), 2);
    QTRY_COMPARE(log.lines().size(), 2);
    QVERIFY2(
        log.lines().at(1).contains(QLatin1String("handler failed")), qPrintable(log.lines().at(1)));
    // The std::runtime_error is only logged, with its message; it raises no ErrorReceived.
    QCOMPARE(events.errors.size(), 1);
}

void GroqAPITest::baseUrl_comesFromTheSettings()
{
    FakeChatService service;
    // The trailing slash in the environment value is dropped, so BaseURL equals the bare fake
    // address.
    qputenv("GROQ_BASE_URL", service.baseUrl().toUtf8() + "/");
    qputenv("GROQ_API_KEY", "gsk_from_settings");
    GroqAPI client;
    QCOMPARE(client.BaseURL(), service.baseUrl());
    // The key is the owner's to apply; the class builds none in.
    QCOMPARE(client.APIKey(), QString());
    // The key is applied explicitly from Settings::groqApiKey(), which must return the
    // GROQ_API_KEY value set above.
    client.SetAPIKey(Settings::groqApiKey());
    client.AddMessage(QStringLiteral("user"), QStringLiteral("Hi"));
    client.SendChatCompletionRequest();
    QVERIFY(service.waitForRequests(1));
    QCOMPARE(service.requests().at(0).path, QByteArray("/openai/v1/chat/completions"));
    QCOMPARE(
        service.requests().at(0).header("Authorization"), QByteArray("Bearer gsk_from_settings"));
}

// Creates a QCoreApplication without a GUI and runs every slot of GroqAPITest.
QTEST_GUILESS_MAIN(GroqAPITest)
#include "tst_groqapi.moc"
