#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <deque>

class QTcpServer;
class QTcpSocket;

// A scripted HTTP/1.1 server on 127.0.0.1, on a free port, for tests that
// talk to the chat services without a network.
//
//   FakeChatService service;                       // listens at once
//   qputenv("GROQ_BASE_URL", service.baseUrl().toUtf8());
//   service.enqueue(FakeChatService::Response::json(200, body));
//   ...send a request...
//   QVERIFY(service.waitForRequests(1));
//   QCOMPARE(service.requests().at(0).body, expectedBytes);
//
// Every request is answered by the next scripted response, in order; when
// the script is empty the fallback answers (by default 500 with the body
// "no scripted response"). A response can reply (status, headers, body, after a delay),
// trickle its body, cut it off, drop the connection, or never answer at all. Every
// request is recorded with its method, path, headers and exact body bytes.
// Each answer closes its connection. Bodies are read by Content-Length.
class FakeChatService final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FakeChatService)

public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    struct Request {
        QByteArray method;
        // The request target as sent: path and query.
        QByteArray path;
        // In the order received; names as sent, values with the blanks
        // before them removed and everything after kept.
        Headers headers;
        QByteArray body;

        // The first header of that name, regardless of case; a null
        // QByteArray when there is none.
        QByteArray header(const QByteArray &name) const;
        bool hasHeader(const QByteArray &name) const;
    };

    struct Response {
        enum class Kind {
            Reply, // status line, headers, body
            Drop, // close the connection without a word
            NoAnswer, // keep the connection open and never answer
        };
        Kind kind = Kind::Reply;
        int status = 200;
        Headers headers;
        QByteArray body;
        // Wait this long after the request before answering (or dropping).
        int delayMs = 0;
        // When 0 or more: announce the whole body's length but send only
        // this many bytes of it, then close.
        qsizetype cutOffAt = -1;
        // When above 0: send the body one byte at a time, this many
        // milliseconds apart, as a server that trickles does.
        int trickleMs = 0;
        // Send no Content-Length (unless the headers hold one): the body
        // ends when the connection closes.
        bool withoutLength = false;

        // A reply with Content-Type application/json.
        static Response json(int status, const QByteArray &body, const Headers &headers = {});
        static Response text(int status, const QByteArray &body, const Headers &headers = {});
        static Response drop();
        static Response noAnswer();
    };

    explicit FakeChatService(QObject *parent = nullptr);
    ~FakeChatService() override;

    bool isListening() const;
    quint16 port() const;
    // "http://127.0.0.1:<port>", no "/" at the end.
    QString baseUrl() const;

    void enqueue(const Response &response);
    // The answer to every request that finds the script empty. Note that
    // Qt sends a request again, once or more, when its connection is
    // dropped before any answer: a test of dropped connections sets the
    // fallback to drop() too.
    void setFallback(const Response &response) { m_fallback = response; }
    qsizetype pendingResponses() const { return qsizetype(m_script.size()); }

    const QList<Request> &requests() const { return m_requests; }
    int requestCount() const { return int(m_requests.size()); }
    // Spins the event loop until at least count requests have arrived.
    bool waitForRequests(int count, int timeoutMs = 10000);

    // Forgets the recorded requests and the remaining script, and restores
    // the default fallback.
    void reset();

    // A Groq chat-completion body holding one assistant message.
    static QByteArray chatCompletionBody(const QString &content, qint64 totalTokens = 100);

private:
    void accept();
    void readFrom(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Response &response);
    void trickle(QTcpSocket *socket, const QByteArray &rest, int intervalMs);

    QTcpServer *m_server = nullptr;
    std::deque<Response> m_script;
    Response m_fallback = Response::text(500, "no scripted response");
    QList<Request> m_requests;
    // Bytes received so far on each connection that has not been answered.
    QHash<QTcpSocket *, QByteArray> m_buffers;
};
