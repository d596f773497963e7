/*
 * Runs a scripted HTTP server on the loopback address. accept gives each new socket an entry in
 * m_buffers. readFrom adds bytes to that entry until the headers and Content-Length bytes of body
 * have arrived. It then records the Request, erases the entry and takes the next scripted
 * Response, or the fallback when the script is empty. answer writes the reply, drops the socket or
 * leaves it silent, and trickle feeds the body out one byte per timer tick. m_buffers doubles as
 * the record of which sockets still await an answer.
 */
#include "tests/fakes/FakeChatService.h"

#include "platform/JSONItem.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

namespace {

// Codes not listed get the generic phrase "Status". Only the number before it varies the status
// line's meaning.
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

} // namespace

// Linear scan in received order, so the first of any repeated header wins.
QByteArray FakeChatService::Request::header(const QByteArray &name) const
{
    for (const auto &entry : headers) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return entry.second;
    }
    return QByteArray();
}

bool FakeChatService::Request::hasHeader(const QByteArray &name) const
{
    for (const auto &entry : headers) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

FakeChatService::Response FakeChatService::Response::json(
    int status, const QByteArray &body, const Headers &headers)
{
    Response response;
    response.status = status;
    response.body = body;
    response.headers = headers;
    // Content-Type goes first. A Content-Type among the caller's headers is still written after
    // it, since answer writes every entry.
    response.headers.prepend({"Content-Type", "application/json"});
    return response;
}

FakeChatService::Response FakeChatService::Response::text(
    int status, const QByteArray &body, const Headers &headers)
{
    Response response;
    response.status = status;
    response.body = body;
    response.headers = headers;
    response.headers.prepend({"Content-Type", "text/plain; charset=utf-8"});
    return response;
}

FakeChatService::Response FakeChatService::Response::drop()
{
    Response response;
    response.kind = Kind::Drop;
    return response;
}

FakeChatService::Response FakeChatService::Response::noAnswer()
{
    Response response;
    response.kind = Kind::NoAnswer;
    return response;
}

FakeChatService::FakeChatService(QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &FakeChatService::accept);
    // Port 0 lets the system pick a free port. A failed listen is not reported here; isListening()
    // tells.
    m_server->listen(QHostAddress::LocalHost, 0);
}

FakeChatService::~FakeChatService()
{
    m_server->close();
}

bool FakeChatService::isListening() const
{
    return m_server->isListening();
}

quint16 FakeChatService::port() const
{
    return m_server->serverPort();
}

QString FakeChatService::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

void FakeChatService::enqueue(const Response &response)
{
    m_script.push_back(response);
}

bool FakeChatService::waitForRequests(int count, int timeoutMs)
{
    // qWaitFor runs the event loop, so accept and readFrom keep working while the test waits. It
    // returns false on timeout.
    return QTest::qWaitFor([this, count] { return m_requests.size() >= count; }, timeoutMs);
}

void FakeChatService::reset()
{
    m_script.clear();
    m_requests.clear();
    // This also undoes any setFallback() from the previous test.
    m_fallback = Response::text(500, "no scripted response");
}

QByteArray FakeChatService::chatCompletionBody(const QString &content, qint64 totalTokens)
{
    JSONItem message;
    message.SetValue(QStringLiteral("role"), "assistant");
    message.SetValue(QStringLiteral("content"), content);
    JSONItem choice;
    choice.SetValue(QStringLiteral("index"), 0);
    choice.SetValue(QStringLiteral("message"), message);
    choice.SetValue(QStringLiteral("finish_reason"), "stop");
    JSONItem choices = JSONItem::NewArray();
    choices.Add(choice);
    JSONItem usage;
    usage.SetValue(QStringLiteral("total_tokens"), totalTokens);
    JSONItem reply;
    reply.SetValue(QStringLiteral("id"), "chatcmpl-fake");
    reply.SetValue(QStringLiteral("object"), "chat.completion");
    reply.SetValue(QStringLiteral("model"), "fake-model");
    reply.SetValue(QStringLiteral("choices"), choices);
    reply.SetValue(QStringLiteral("usage"), usage);
    return reply.ToString().toUtf8();
}

void FakeChatService::accept()
{
    // Drains every pending connection, since one newConnection signal may stand for several.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        m_buffers.insert(socket, QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Removing the entry when the socket dies keeps m_buffers from holding a pointer to a
        // deleted socket.
        connect(socket, &QObject::destroyed, this, [this, socket] { m_buffers.remove(socket); });
    }
}

void FakeChatService::readFrom(QTcpSocket *socket)
{
    auto buffer = m_buffers.find(socket);
    if (buffer == m_buffers.end()) {
        // Already answered: this connection serves one request only.
        socket->readAll();
        return;
    }
    buffer->append(socket->readAll());
    // Until the blank line that ends the headers has come, the bytes stay buffered and nothing is
    // parsed.
    const qsizetype headerEnd = buffer->indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;

    const QList<QByteArray> lines = buffer->left(headerEnd).split('\n');
    Request request;
    // Only CR-LF line ends are expected. The request line is trimmed, and each header line has its
    // trailing '\r' chopped below.
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    qsizetype contentLength = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QByteArray line = lines.at(i);
        if (line.endsWith('\r'))
            line.chop(1);
        const qsizetype colon = line.indexOf(':');
        // Lines with no colon, or one in first place (an empty name), are skipped.
        if (colon <= 0)
            continue;
        QByteArray value = line.mid(colon + 1);
        while (value.startsWith(' ') || value.startsWith('\t'))
            value.remove(0, 1);
        const QByteArray name = line.left(colon);
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
            contentLength = value.trimmed().toLongLong();
        request.headers.append({name, value});
    }
    const qsizetype bodyStart = headerEnd + 4;
    // For example, "Content-Length: 12" with 5 body bytes buffered returns here, and the next
    // readyRead call parses the headers again.
    if (buffer->size() - bodyStart < contentLength)
        return;
    request.body = buffer->mid(bodyStart, contentLength);
    // Erasing before answering marks the connection as answered, so later bytes on it are read and
    // thrown away.
    m_buffers.erase(buffer);
    m_requests.append(request);

    Response response;
    if (m_script.empty()) {
        response = m_fallback;
    } else {
        response = m_script.front();
        m_script.pop_front();
    }
    if (response.delayMs > 0) {
        // The timer is tied to the socket, so a socket destroyed before the delay ends is never
        // answered.
        QTimer::singleShot(
            response.delayMs, socket, [this, socket, response] { answer(socket, response); });
    } else {
        answer(socket, response);
    }
}

void FakeChatService::answer(QTcpSocket *socket, const Response &response)
{
    switch (response.kind) {
    case Response::Kind::NoAnswer:
        // The socket stays open until the client gives up.
        return;
    case Response::Kind::Drop:
        socket->abort();
        socket->deleteLater();
        return;
    case Response::Kind::Reply:
        break;
    }
    QByteArray bytes = "HTTP/1.1 " + QByteArray::number(response.status) + ' '
        + reasonPhrase(response.status) + "\r\n";
    bool hasLength = false;
    for (const auto &header : response.headers) {
        // A Content-Length among the caller's headers stops the automatic one from being added.
        hasLength = hasLength || header.first.compare("Content-Length", Qt::CaseInsensitive) == 0;
        bytes += header.first + ": " + header.second + "\r\n";
    }
    if (!hasLength && !response.withoutLength)
        bytes += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    bytes += "Connection: close\r\n\r\n";
    // For a 10-byte body with cutOffAt 4, Content-Length still says 10 but only 4 bytes go out.
    const QByteArray body =
        response.cutOffAt >= 0 ? response.body.left(response.cutOffAt) : response.body;
    if (response.trickleMs > 0) {
        // The headers go out at once; only the body trickles.
        socket->write(bytes);
        trickle(socket, body, response.trickleMs);
        return;
    }
    socket->write(bytes + body);
    // disconnectFromHost closes only after the written bytes are flushed.
    socket->disconnectFromHost();
}

void FakeChatService::trickle(QTcpSocket *socket, const QByteArray &rest, int intervalMs)
{
    // Ends once the body is used up, or early when the client has already closed.
    if (rest.isEmpty() || socket->state() != QAbstractSocket::ConnectedState) {
        socket->disconnectFromHost();
        return;
    }
    socket->write(rest.left(1));
    // Each tick gets a copy of the rest less its first byte. Because the timer is tied to the
    // socket, the chain stops if the socket is deleted.
    QTimer::singleShot(intervalMs, socket,
        [this, socket, rest, intervalMs] { trickle(socket, rest.mid(1), intervalMs); });
}
