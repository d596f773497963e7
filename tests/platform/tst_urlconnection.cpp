/*
 * Exercises URLConnection against FakeChatService, a local server that answers requests from a
 * queue of responses or a fallback and records every request it receives. watch routes the two
 * callbacks into an Outcome. Each test sends, waits in the event loop until a report arrives, then
 * checks what was delivered and what the service saw. The slots cover exact request bytes, status
 * and header handling, refused and failing requests, and per-Send content. They also cover
 * abandoning and cancelling pending requests, TLS checks, content size limits and the overall
 * deadline.
 */
#include "platform/URLConnection.h"
#include "tests/fakes/FakeChatService.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QtTest>

#include <memory>

namespace {

// One ContentReceived report: the address sent, the HTTP status and the decoded body.
struct Content {
    QString url;
    int status = 0;
    QString body;
};

// One Error report with the address and its message.
struct Failure {
    QString url;
    QString message;
};

// Records what a connection reports.
struct Outcome {
    QList<Content> contents;
    QList<Failure> failures;
    // Counting both kinds lets a test wait for the first report of either kind before checking
    // which one it was.
    int total() const { return int(contents.size() + failures.size()); }
};

// The handlers hold outcome by reference, so outcome must outlive every report the connection can
// still make; each test declares it in the same scope as the connection.
void watch(URLConnection &connection, Outcome &outcome)
{
    connection.ContentReceived = [&outcome](URLConnection *, const QString &url, int status,
                                     const QString &body) {
        outcome.contents.append({url, status, body});
    };
    connection.Error = [&outcome](URLConnection *, const QString &url, const QString &message) {
        outcome.failures.append({url, message});
    };
}

// Returns an empty array when the file cannot be opened, which the certificate test then sees as a
// null certificate or key.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

using Response = FakeChatService::Response;
// Registers the response type so it can be a column in the data-driven tables below.
Q_DECLARE_METATYPE(Response)

class URLConnectionTest : public QObject {
    Q_OBJECT

private slots:
    void post_sendsExactRequestAndDeliversContent();
    void anyHttpStatus_deliversContentAndHeaders_data();
    void anyHttpStatus_deliversContentAndHeaders();
    void redirect_isNeverFollowed();
    void incompleteAnswer_reportsError_data();
    void incompleteAnswer_reportsError();
    void closedPort_reportsError();
    void unusableRequest_reportsErrorWithoutSending_data();
    void unusableRequest_reportsErrorWithoutSending();
    void requestContent_servesOneSendOnly();
    void secondSend_abandonsThePendingRequest();
    void disconnectOrDestroy_whilePending_reportsNothing();
    void handler_canSendTheNextRequest();
    void invalidUtf8Body_isDecodedWithReplacementCharacters();
    void certificate_isAlwaysValidated();
    void contentSize_overTheLimit_isRefusedAsItArrives_data();
    void contentSize_overTheLimit_isRefusedAsItArrives();
    void deadline_trickledReply_endsAsTimeOut();
    void deadline_answerInTime_isDeliveredOnce();
};

// Header names are matched without case: "X-Custom" replaces the earlier "x-custom", and
// ResponseHeader finds "X-Extra" by its lower-case name. A header with an empty value is still
// sent, and a missing response header reads as a null string. The body goes out as UTF-8 with the
// content type given to SetRequestContent.
void URLConnectionTest::post_sendsExactRequestAndDeliversContent()
{
    FakeChatService service;
    QVERIFY(service.isListening());
    service.enqueue(Response::json(200, "{\"ok\":true}", {{"X-Extra", "yes"}}));

    URLConnection connection;
    Outcome outcome;
    watch(connection, outcome);
    connection.RequestHeader(QStringLiteral("Authorization"), QStringLiteral("Bearer "));
    connection.RequestHeader(QStringLiteral("X-goog-api-key"), QString());
    connection.RequestHeader(QStringLiteral("x-custom"), QStringLiteral("first"));
    connection.RequestHeader(QStringLiteral("X-Custom"), QStringLiteral("second"));
    const QString body = QStringLiteral("{\"text\":\"ä\\r\\n\"}");
    connection.SetRequestContent(body, QStringLiteral("application/json"));
    const QString url = service.baseUrl() + QStringLiteral("/openai/v1/chat/completions");
    // The last argument is the transfer time-out; the incomplete-answer rows pass 1 so that a 3000
    // ms delay runs past it.
    connection.Send(QStringLiteral("POST"), url, 60);

    QTRY_COMPARE(outcome.total(), 1);
    QCOMPARE(outcome.contents.size(), 1);
    QCOMPARE(outcome.contents[0].url, url);
    QCOMPARE(outcome.contents[0].status, 200);
    QCOMPARE(outcome.contents[0].body, QStringLiteral("{\"ok\":true}"));
    QCOMPARE(connection.ResponseHeader(QStringLiteral("x-extra")), QStringLiteral("yes"));
    QCOMPARE(connection.ResponseHeader(QStringLiteral("Missing")), QString());

    QCOMPARE(service.requestCount(), 1);
    const FakeChatService::Request &request = service.requests().at(0);
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, QByteArray("/openai/v1/chat/completions"));
    QCOMPARE(request.body, body.toUtf8());
    QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
    QCOMPARE(request.header("Authorization"), QByteArray("Bearer "));
    QVERIFY(request.hasHeader("X-goog-api-key"));
    QCOMPARE(request.header("X-goog-api-key"), QByteArray(""));
    QCOMPARE(request.header("X-Custom"), QByteArray("second"));
}

// Error statuses, including one with an empty body, arrive through ContentReceived with their body
// and headers rather than through Error.
void URLConnectionTest::anyHttpStatus_deliversContentAndHeaders_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("not found") << 404 << QByteArray("{\"error\":\"no such model\"}");
    QTest::newRow("unauthorized") << 401 << QByteArray("Invalid API Key");
    QTest::newRow("rate limit") << 429 << QByteArray("{\"error\":{\"message\":\"slow down\"}}");
    QTest::newRow("server error") << 500 << QByteArray("Internal error");
    QTest::newRow("unavailable, empty body") << 503 << QByteArray();
    QTest::newRow("teapot") << 418 << QByteArray("short and stout");
}

void URLConnectionTest::anyHttpStatus_deliversContentAndHeaders()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    FakeChatService service;
    service.enqueue(Response::text(
        status, body, {{"retry-after", " 3 "}, {"x-ratelimit-reset-tokens", "7.66s"}}));
    URLConnection connection;
    Outcome outcome;
    watch(connection, outcome);
    connection.Send(
        QStringLiteral("GET"), service.baseUrl() + QStringLiteral("/openai/v1/models"), 60);

    QTRY_COMPARE(outcome.total(), 1);
    QCOMPARE(outcome.contents.size(), 1);
    QCOMPARE(outcome.contents[0].status, status);
    QCOMPARE(outcome.contents[0].body, QString::fromUtf8(body));
    // The value is compared after trimming, so the test does not depend on whether the blanks
    // around it are kept.
    QCOMPARE(
        connection.ResponseHeader(QStringLiteral("Retry-After")).trimmed(), QStringLiteral("3"));
    QCOMPARE(connection.ResponseHeader(QStringLiteral("X-RateLimit-Reset-Tokens")),
        QStringLiteral("7.66s"));
    QCOMPARE(service.requests().at(0).method, QByteArray("GET"));
    QVERIFY(service.requests().at(0).body.isEmpty());
}

// Even with SetFollowRedirects(true), the 302 is reported as it came and the second queued
// response is never asked for. The wait gives any follow-up request time to show before the counts
// are checked.
void URLConnectionTest::redirect_isNeverFollowed()
{
    FakeChatService service;
    service.enqueue(
        Response::text(302, "moved", {{"Location", service.baseUrl().toUtf8() + "/elsewhere"}}));
    service.enqueue(Response::text(200, "followed"));
    URLConnection connection;
    connection.SetFollowRedirects(true);
    Outcome outcome;
    watch(connection, outcome);
    connection.Send(QStringLiteral("GET"), service.baseUrl() + QStringLiteral("/start"), 60);

    QTRY_COMPARE(outcome.total(), 1);
    QCOMPARE(outcome.contents.size(), 1);
    QCOMPARE(outcome.contents[0].status, 302);
    QCOMPARE(outcome.contents[0].body, QStringLiteral("moved"));
    QTest::qWait(100);
    QCOMPARE(service.requestCount(), 1);
    QCOMPARE(outcome.total(), 1);
}

// Each row fails in a different way: the connection closes without an answer, the body is cut off
// part way, no answer comes at all, or the answer comes after the time-out.
void URLConnectionTest::incompleteAnswer_reportsError_data()
{
    QTest::addColumn<Response>("response");
    QTest::newRow("connection dropped") << Response::drop();
    Response cut = Response::json(200, FakeChatService::chatCompletionBody(QStringLiteral("song")));
    cut.cutOffAt = 20;
    QTest::newRow("body cut off") << cut;
    QTest::newRow("no answer before the time-out") << Response::noAnswer();
    Response slow = Response::json(200, "{}");
    slow.delayMs = 3000;
    QTest::newRow("answer after the time-out") << slow;
}

void URLConnectionTest::incompleteAnswer_reportsError()
{
    QFETCH(Response, response);
    FakeChatService service;
    service.setFallback(response);
    URLConnection connection;
    Outcome outcome;
    watch(connection, outcome);
    const QString url = service.baseUrl() + QStringLiteral("/x");
    connection.Send(QStringLiteral("POST"), url, 1);

    QTRY_COMPARE_WITH_TIMEOUT(outcome.total(), 1, 10000);
    QCOMPARE(outcome.failures.size(), 1);
    QCOMPARE(outcome.failures[0].url, url);
    QVERIFY(!outcome.failures[0].message.isEmpty());
    QVERIFY(service.requestCount() >= 1);
}

// Destroying the service at the end of the block frees its port, so the address points at a port
// nothing listens on.
void URLConnectionTest::closedPort_reportsError()
{
    quint16 port = 0;
    {
        FakeChatService closed;
        port = closed.port();
    }
    URLConnection connection;
    Outcome outcome;
    watch(connection, outcome);
    connection.Send(QStringLiteral("GET"), QStringLiteral("http://127.0.0.1:%1/").arg(port), 5);
    QTRY_COMPARE(outcome.total(), 1);
    QCOMPARE(outcome.failures.size(), 1);
}

// Rows marked FAKE get the service's own address, so their only fault is the method or a header
// containing a line break.
void URLConnectionTest::unusableRequest_reportsErrorWithoutSending_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("headerName");
    QTest::addColumn<QString>("headerValue");
    const QString fake = QStringLiteral("FAKE");
    QTest::newRow("plain http to a remote host")
        << "POST"
        << "http://example.com/openai/v1/chat/completions" << QString() << QString();
    QTest::newRow("file address") << "GET"
                                  << "file:///etc/passwd" << QString() << QString();
    QTest::newRow("other scheme") << "GET"
                                  << "ftp://127.0.0.1/x" << QString() << QString();
    QTest::newRow("no host") << "GET"
                             << "https:///path" << QString() << QString();
    QTest::newRow("empty address") << "GET"
                                   << "" << QString() << QString();
    QTest::newRow("line break in a header value") << "POST" << fake << "Authorization"
                                                  << "Bearer key\r\nX-Injected: 1";
    QTest::newRow("line break in a header name") << "POST" << fake << "X-A\r\nX-B"
                                                 << "1";
    QTest::newRow("method with a blank") << "PO ST" << fake << QString() << QString();
    QTest::newRow("empty method") << "" << fake << QString() << QString();
}

void URLConnectionTest::unusableRequest_reportsErrorWithoutSending()
{
    QFETCH(QString, method);
    QFETCH(QString, url);
    QFETCH(QString, headerName);
    QFETCH(QString, headerValue);
    FakeChatService service;
    if (url == QLatin1String("FAKE"))
        url = service.baseUrl() + QStringLiteral("/x");
    URLConnection connection;
    Outcome outcome;
    watch(connection, outcome);
    if (!headerName.isEmpty())
        connection.RequestHeader(headerName, headerValue);
    connection.Send(method, url, 5);

    QCOMPARE(outcome.total(), 0); // reported from the event loop, never inside Send
    QTRY_COMPARE(outcome.total(), 1);
    QCOMPARE(outcome.failures.size(), 1);
    QCOMPARE(outcome.failures[0].url, url);
    // The value of a header may be a key: it never appears in the message.
    QVERIFY(!outcome.failures[0].message.contains(QLatin1String("Bearer key")));
    // The wait gives a request that slipped through time to reach the service before the count is
    // checked.
    QTest::qWait(50);
    QCOMPARE(service.requestCount(), 0);
    QCOMPARE(outcome.total(), 1);
}

// SetRequestContent applies to one Send only: the GET after the POST goes out with no body.
void URLConnectionTest::requestContent_servesOneSendOnly()
{
    FakeChatService service;
    service.enqueue(Response::json(200, "{}"));
    service.enqueue(Response::json(200, "{}"));
    URLConnection connection;
    Outcome outcome;
    watch(connection, outcome);
    connection.RequestHeader(QStringLiteral("Authorization"), QStringLiteral("Bearer k"));
    connection.SetRequestContent(QStringLiteral("{\"a\":1}"), QStringLiteral("application/json"));
    connection.Send(QStringLiteral("POST"), service.baseUrl() + QStringLiteral("/one"), 60);
    QTRY_COMPARE(outcome.total(), 1);
    connection.Send(QStringLiteral("GET"), service.baseUrl() + QStringLiteral("/two"), 60);
    QTRY_COMPARE(outcome.total(), 2);

    QCOMPARE(service.requests().at(0).body, QByteArray("{\"a\":1}"));
    QCOMPARE(service.requests().at(1).method, QByteArray("GET"));
    QVERIFY(service.requests().at(1).body.isEmpty());
    // Headers stay until changed.
    QCOMPARE(service.requests().at(1).header("Authorization"), QByteArray("Bearer k"));
}

void URLConnectionTest::secondSend_abandonsThePendingRequest()
{
    FakeChatService service;
    Response slow = Response::text(200, "first");
    slow.delayMs = 300;
    service.enqueue(slow);
    service.enqueue(Response::text(200, "second"));
    URLConnection connection;
    Outcome outcome;
    watch(connection, outcome);
    connection.Send(QStringLiteral("GET"), service.baseUrl() + QStringLiteral("/first"), 60);
    // Waiting until the first request reaches the service makes the second Send abandon a request
    // already in flight. The first reply is delayed by 300 ms, and the 500 ms wait afterwards
    // shows it is never reported.
    QVERIFY(service.waitForRequests(1));
    connection.Send(QStringLiteral("GET"), service.baseUrl() + QStringLiteral("/second"), 60);

    QTRY_COMPARE(outcome.total(), 1);
    QTest::qWait(500);
    QCOMPARE(outcome.total(), 1);
    QCOMPARE(outcome.contents.size(), 1);
    QCOMPARE(outcome.contents[0].body, QStringLiteral("second"));
}

// Three ways to drop a pending report are tried: Disconnect with a request in flight, destroying
// the owner of a connection whose request reached the service, and Disconnect while the Error for
// a refused request is still queued. The 500 ms wait outlasts the 200 ms replies.
void URLConnectionTest::disconnectOrDestroy_whilePending_reportsNothing()
{
    FakeChatService service;
    Response slow = Response::text(200, "late");
    slow.delayMs = 200;
    service.enqueue(slow);
    service.enqueue(slow);
    Outcome outcome;

    URLConnection kept;
    watch(kept, outcome);
    kept.Send(QStringLiteral("GET"), service.baseUrl() + QStringLiteral("/a"), 60);
    kept.Disconnect();

    // A connection hosted by an owner goes with it.
    auto owner = std::make_unique<QObject>();
    // The owner is the QObject parent, so resetting owner deletes the connection while its request
    // is still pending.
    auto *destroyed = new URLConnection(owner.get());
    watch(*destroyed, outcome);
    destroyed->Send(QStringLiteral("GET"), service.baseUrl() + QStringLiteral("/b"), 60);
    QVERIFY(service.waitForRequests(1));
    owner.reset();

    // A refused request's queued report is cut off too.
    kept.Send(QStringLiteral("GET"), QStringLiteral("ftp://127.0.0.1/"), 60);
    kept.Disconnect();

    QTest::qWait(500);
    QCOMPARE(outcome.total(), 0);
}

// Send may be called from inside ContentReceived, and ResponseHeader there still reads the headers
// of the response being reported.
void URLConnectionTest::handler_canSendTheNextRequest()
{
    FakeChatService service;
    service.enqueue(Response::text(429, "wait", {{"retry-after", "1"}}));
    service.enqueue(Response::text(200, "done"));
    URLConnection connection;
    QList<int> statuses;
    QString headerSeenInHandler;
    connection.ContentReceived = [&](URLConnection *sender, const QString &, int status,
                                     const QString &) {
        statuses << status;
        if (status == 429) {
            headerSeenInHandler = sender->ResponseHeader(QStringLiteral("Retry-After"));
            sender->Send(QStringLiteral("GET"), service.baseUrl() + QStringLiteral("/again"), 60);
        }
    };
    connection.Send(QStringLiteral("GET"), service.baseUrl() + QStringLiteral("/first"), 60);
    QTRY_COMPARE(statuses.size(), 2);
    QCOMPARE(statuses, (QList<int> {429, 200}));
    QCOMPARE(headerSeenInHandler, QStringLiteral("1"));
    QCOMPARE(service.requests().at(1).path, QByteArray("/again"));
}

void URLConnectionTest::invalidUtf8Body_isDecodedWithReplacementCharacters()
{
    FakeChatService service;
    // The bytes between "ok " and " end" are not valid UTF-8; the body must still arrive, with
    // replacement characters in their place.
    service.enqueue(Response::text(200, QByteArray("ok \xff\xfe end")));
    URLConnection connection;
    Outcome outcome;
    watch(connection, outcome);
    connection.Send(QStringLiteral("GET"), service.baseUrl(), 60);
    QTRY_COMPARE(outcome.total(), 1);
    QCOMPARE(outcome.contents.size(), 1);
    QVERIFY(outcome.contents[0].body.startsWith(QLatin1String("ok ")));
    QVERIFY(outcome.contents[0].body.endsWith(QLatin1String(" end")));
    QVERIFY(outcome.contents[0].body.contains(QChar::ReplacementCharacter));
}

void URLConnectionTest::certificate_isAlwaysValidated()
{
    if (!QSslSocket::supportsSsl())
        QSKIP("No TLS backend");
    // The certificate and key come from the test data directory; a null result below means a file
    // is missing or unreadable.
    const QString dir = QStringLiteral(BRISKO_TEST_DATA_DIR "/tls/");
    const QSslCertificate certificate(readFile(dir + QStringLiteral("loopback.crt")));
    const QSslKey key(readFile(dir + QStringLiteral("loopback.key")), QSsl::Rsa);
    QVERIFY(!certificate.isNull());
    QVERIFY(!key.isNull());

    // A loopback https server with a self-signed certificate. Each half of
    // the test gets its own server: Qt reuses connections per host and port.
    int answered = 0;
    // Each accepted socket waits for the end of the request headers, counts the request in
    // answered and sends a fixed 200 reply with Connection: close. So answered only grows after a
    // finished TLS handshake and a request that was read.
    auto startServer = [&](QSslServer &server) {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(certificate);
        configuration.setPrivateKey(key);
        server.setSslConfiguration(configuration);
        connect(&server, &QTcpServer::pendingConnectionAvailable, &server, [&server, &answered] {
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                connect(socket, &QIODevice::readyRead, socket, [socket, &answered] {
                    if (!socket->readAll().contains("\r\n\r\n"))
                        return;
                    ++answered;
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n"
                                  "Connection: close\r\n\r\nok");
                    socket->disconnectFromHost();
                });
            }
        });
        return server.listen(QHostAddress::LocalHost, 0);
    };

    // An untrusted certificate fails the request, whatever the setting says.
    QSslServer untrustedServer;
    QVERIFY(startServer(untrustedServer));
    URLConnection connection;
    connection.SetAllowCertificateValidation(false);
    Outcome outcome;
    watch(connection, outcome);
    connection.Send(QStringLiteral("GET"),
        QStringLiteral("https://127.0.0.1:%1/").arg(untrustedServer.serverPort()), 10);
    QTRY_COMPARE(outcome.total(), 1);
    QCOMPARE(outcome.failures.size(), 1);
    // Nothing was answered, so the request failed in the handshake before any HTTP was read.
    QCOMPARE(answered, 0);

    // The same certificate, once trusted, lets the request through: the
    // failure above was the certificate check and nothing else.
    const QSslConfiguration original = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = original;
    trusting.addCaCertificate(certificate);
    // Trust is added through the default configuration, which the next request picks up. It is
    // restored right after the reply so the extra trust does not carry into later tests.
    QSslConfiguration::setDefaultConfiguration(trusting);
    QSslServer trustedServer;
    QVERIFY(startServer(trustedServer));
    URLConnection trusted;
    Outcome trustedOutcome;
    watch(trusted, trustedOutcome);
    trusted.Send(QStringLiteral("GET"),
        QStringLiteral("https://127.0.0.1:%1/").arg(trustedServer.serverPort()), 10);
    QTRY_COMPARE(trustedOutcome.total(), 1);
    QSslConfiguration::setDefaultConfiguration(original);
    QCOMPARE(trustedOutcome.contents.size(), 1);
    QCOMPARE(trustedOutcome.contents[0].body, QStringLiteral("ok"));
    QCOMPARE(answered, 1);
}

// Each row pairs a response with a limit and whether its body should be delivered. Size is checked
// whether or not Content-Length is sent, and a 500 status is refused for size just like a 200.
void URLConnectionTest::contentSize_overTheLimit_isRefusedAsItArrives_data()
{
    QTest::addColumn<Response>("response");
    // Below 0: the connection's own limit.
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("delivered");

    const QByteArray atSmallLimit(1000, 'a');
    Response unannounced = Response::text(200, atSmallLimit);
    unannounced.withoutLength = true;
    QTest::newRow("at the limit") << Response::text(200, atSmallLimit) << qint64(1000) << true;
    QTest::newRow("at the limit, length not announced") << unannounced << qint64(1000) << true;
    QTest::newRow("one byte over")
        << Response::text(500, atSmallLimit + 'b') << qint64(1000) << false;
    unannounced.body += 'b';
    QTest::newRow("one byte over, length not announced") << unannounced << qint64(1000) << false;
    // Refused on the announcement, long before the trickle would end.
    Response announced = Response::text(200, "{}", {{"Content-Length", "1073741824"}});
    announced.trickleMs = 1000;
    QTest::newRow("announced over the limit") << announced << qint64(-1) << false;

    // Delivery at this size and refusal one byte past it pin the default limit at exactly
    // DefaultMaximumContentBytes.
    const QByteArray atLimit(URLConnection::DefaultMaximumContentBytes, 'x');
    QTest::newRow("16 MiB") << Response::text(200, atLimit) << qint64(-1) << true;
    Response over = Response::text(200, atLimit + 'y');
    over.withoutLength = true;
    QTest::newRow("16 MiB and one byte, length not announced") << over << qint64(-1) << false;
}

void URLConnectionTest::contentSize_overTheLimit_isRefusedAsItArrives()
{
    QFETCH(Response, response);
    QFETCH(qint64, limit);
    QFETCH(bool, delivered);
    FakeChatService service;
    service.enqueue(response);
    URLConnection connection;
    // The default limit is 16 * 1024 * 1024 = 16777216 bytes.
    QCOMPARE(connection.MaximumContentBytes(), qint64(16 * 1024 * 1024));
    if (limit >= 0)
        connection.SetMaximumContentBytes(limit);
    Outcome outcome;
    watch(connection, outcome);
    connection.Send(QStringLiteral("GET"), service.baseUrl() + QStringLiteral("/big"), 60);

    QTRY_COMPARE_WITH_TIMEOUT(outcome.total(), 1, 20000);
    if (delivered) {
        QCOMPARE(outcome.contents.size(), 1);
        // The bodies are single-byte characters, so the decoded length equals the byte count.
        QCOMPARE(outcome.contents[0].body.size(), response.body.size());
    } else {
        QCOMPARE(outcome.failures.size(), 1);
        QVERIFY2(outcome.failures[0].message.contains(QLatin1String("larger than")),
            qPrintable(outcome.failures[0].message));
    }
    // No second report may follow the first, for instance an Error after content or after a
    // refusal.
    QTest::qWait(50);
    QCOMPARE(outcome.total(), 1);
}

void URLConnectionTest::deadline_trickledReply_endsAsTimeOut()
{
    FakeChatService service;
    // A byte every 100 ms keeps the transfer time-out from ever running out.
    Response trickled = Response::json(200, FakeChatService::chatCompletionBody("song"));
    trickled.trickleMs = 100;
    service.enqueue(trickled);
    URLConnection connection;
    // The default deadline is 5 minutes; it is cut to 500 ms here, well inside the 5000 ms wait.
    QCOMPARE(connection.RequestDeadline(), std::chrono::milliseconds(5 * 60 * 1000));
    connection.SetRequestDeadline(std::chrono::milliseconds(500));
    Outcome outcome;
    watch(connection, outcome);
    const QString url = service.baseUrl() + QStringLiteral("/slow");
    // With a time-out of 1 and a byte every 100 ms, only the overall deadline can end this
    // transfer.
    connection.Send(QStringLiteral("POST"), url, 1);

    QTRY_COMPARE_WITH_TIMEOUT(outcome.total(), 1, 5000);
    QCOMPARE(outcome.failures.size(), 1);
    QCOMPARE(outcome.failures[0].url, url);
    QVERIFY2(outcome.failures[0].message.contains(QLatin1String("timed out")),
        qPrintable(outcome.failures[0].message));
    // Nothing more may be reported after the time-out, even while the trickle goes on.
    QTest::qWait(300);
    QCOMPARE(outcome.total(), 1);
}

// The first reply arrives at about 100 ms, inside the 300 ms deadline. Waiting 200 ms more puts
// the second Send past 300 ms from the first, so it only succeeds if its deadline starts anew.
void URLConnectionTest::deadline_answerInTime_isDeliveredOnce()
{
    FakeChatService service;
    Response first = Response::text(200, "first");
    first.delayMs = 100;
    service.enqueue(first);
    service.enqueue(Response::text(200, "second"));
    URLConnection connection;
    connection.SetRequestDeadline(std::chrono::milliseconds(300));
    Outcome outcome;
    watch(connection, outcome);
    connection.Send(QStringLiteral("GET"), service.baseUrl() + QStringLiteral("/a"), 60);
    QTRY_COMPARE(outcome.total(), 1);
    // Each request has a deadline of its own, counted from its own send.
    QTest::qWait(200);
    connection.Send(QStringLiteral("GET"), service.baseUrl() + QStringLiteral("/b"), 60);
    QTRY_COMPARE(outcome.total(), 2);

    // The 500 ms wait outlasts both deadlines; a deadline still running from either request would
    // add an Error here.
    QTest::qWait(500);
    QCOMPARE(outcome.total(), 2);
    QCOMPARE(outcome.contents.size(), 2);
    QCOMPARE(outcome.contents[1].body, QStringLiteral("second"));
}

QTEST_GUILESS_MAIN(URLConnectionTest)
#include "tst_urlconnection.moc"
