#include "platform/URLConnection.h"

#include "platform/Event.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

QPointer<QNetworkAccessManager> &managerInstance()
{
    static QPointer<QNetworkAccessManager> manager;
    return manager;
}

// Runs while the application object still exists: a manager left to the
// application's own child clean-up would close its cached TLS connections
// after Qt's TLS backend can no longer be reached, and leak them.
void deleteNetworkManager()
{
    delete managerInstance().data();
}

QNetworkAccessManager *networkManager()
{
    // One manager for the whole program, owned by the application object.
    QPointer<QNetworkAccessManager> &manager = managerInstance();
    if (!manager) {
        manager = new QNetworkAccessManager(QCoreApplication::instance());
        // Qt follows "safe" redirects by default; this program follows none.
        manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        qAddPostRoutine(deleteNetworkManager);
    }
    return manager;
}

bool isTokenCharacter(char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    return QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool isToken(const QByteArray &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isTokenCharacter);
}

// A value with a line break would let it start a header of its own.
bool isSafeHeaderValue(const QByteArray &value)
{
    return !value.contains('\r') && !value.contains('\n') && !value.contains('\0');
}

bool isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// Why the address cannot be used, or an empty text when it can.
QString addressProblem(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return QStringLiteral("Not a usable address");
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return QString();
    if (scheme == QLatin1String("http")) {
        if (isLoopbackHost(url.host()))
            return QString();
        return QStringLiteral("Refused an unencrypted connection to %1").arg(url.host());
    }
    return QStringLiteral("Unsupported address scheme \"%1\"").arg(url.scheme());
}

// The reply carries a complete answer of the server, whatever its status
// (Qt turns many statuses into errors of its own). Failures of the network
// layer (refused, closed early, timed out, TLS) and a broken response mean
// that whatever arrived cannot be trusted to be the whole answer.
bool isServerAnswer(const QNetworkReply &reply)
{
    if (!reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return false;
    const QNetworkReply::NetworkError error = reply.error();
    if (error == QNetworkReply::NoError)
        return true;
    const bool networkFailure = error < QNetworkReply::ProxyConnectionRefusedError;
    const bool proxyFailure = error >= QNetworkReply::ProxyConnectionRefusedError
        && error <= QNetworkReply::UnknownProxyError
        && error != QNetworkReply::ProxyAuthenticationRequiredError;
    return !networkFailure && !proxyFailure && error != QNetworkReply::ProtocolFailure;
}

QString tooLargeMessage(qint64 maximumBytes)
{
    return QStringLiteral("The response is larger than %1 bytes").arg(maximumBytes);
}

} // namespace

URLConnection::URLConnection(QObject *parent)
    : QObject(parent)
    , m_context(std::make_unique<QObject>())
    , m_deadline(new QTimer(m_context.get()))
{
    m_deadline->setSingleShot(true);
    QObject::connect(m_deadline, &QTimer::timeout, m_context.get(), [this] {
        Event::guarded("URLConnection", [this] {
            refuse(QStringLiteral("The request timed out (no complete answer within %1 seconds)")
                       .arg(double(m_requestDeadline.count()) / 1000.0));
        });
    });
}

URLConnection::~URLConnection()
{
    abandon();
}

void URLConnection::RequestHeader(const QString &name, const QString &value)
{
    const QByteArray key = name.toLatin1();
    QByteArray bytes = value.toUtf8();
    // Qt drops a header whose value is null; an empty value must still go.
    if (bytes.isNull())
        bytes = QByteArray("");
    for (auto &header : m_requestHeaders) {
        if (header.first.compare(key, Qt::CaseInsensitive) == 0) {
            header.second = bytes;
            return;
        }
    }
    m_requestHeaders.append({key, bytes});
}

QString URLConnection::RequestHeader(const QString &name) const
{
    const QByteArray key = name.toLatin1();
    for (const auto &header : m_requestHeaders) {
        if (header.first.compare(key, Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(header.second);
    }
    return QString();
}

void URLConnection::ClearRequestHeaders()
{
    m_requestHeaders.clear();
}

void URLConnection::SetRequestContent(const QString &content, const QString &mimeType)
{
    SetRequestBytes(content.toUtf8(), mimeType);
}

void URLConnection::SetRequestBytes(const QByteArray &content, const QString &mimeType)
{
    m_content = content;
    m_hasContent = true;
    RequestHeader(QStringLiteral("Content-Type"), mimeType);
}

void URLConnection::Send(const QString &method, const QString &url, int timeoutSeconds)
{
    abandon();
    ++m_serial;
    m_responseHeaders.clear();
    const QByteArray content = std::exchange(m_content, QByteArray());
    const bool hasContent = std::exchange(m_hasContent, false);

    const QUrl target(url);
    const QString problem = addressProblem(target);
    if (!problem.isEmpty()) {
        failLater(url, problem);
        return;
    }
    const QByteArray verb = method.toLatin1();
    if (!isToken(verb)) {
        failLater(url, QStringLiteral("Invalid request method"));
        return;
    }

    QNetworkRequest request(target);
    request.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(
        QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    if (timeoutSeconds > 0) {
        const qint64 milliseconds =
            std::min<qint64>(qint64(timeoutSeconds) * 1000, std::numeric_limits<int>::max());
        request.setTransferTimeout(int(milliseconds));
    }
    for (const auto &header : std::as_const(m_requestHeaders)) {
        if (!isToken(header.first) || !isSafeHeaderValue(header.second)) {
            // The value may be a key: name the header only when it is sound.
            failLater(url,
                isToken(header.first) ? QStringLiteral("Invalid value for request header %1")
                                            .arg(QString::fromLatin1(header.first))
                                      : QStringLiteral("Invalid request header name"));
            return;
        }
        request.setRawHeader(header.first, header.second);
    }

    QNetworkAccessManager *manager = networkManager();
    QNetworkReply *reply = nullptr;
    if (verb == "GET" && !hasContent)
        reply = manager->get(request);
    else if (verb == "POST")
        reply = manager->post(request, content);
    else if (verb == "PUT")
        reply = manager->put(request, content);
    else if (hasContent)
        reply = manager->sendCustomRequest(request, verb, content);
    else
        reply = manager->sendCustomRequest(request, verb);

    m_reply = reply;
    m_pendingUrl = url;
    QObject::connect(reply, &QNetworkReply::metaDataChanged, m_context.get(), [this, reply] {
        Event::guarded("URLConnection", [this, reply] { checkAnnouncedLength(reply); });
    });
    QObject::connect(reply, &QIODevice::readyRead, m_context.get(),
        [this, reply] { Event::guarded("URLConnection", [this, reply] { received(reply); }); });
    QObject::connect(reply, &QNetworkReply::finished, m_context.get(),
        [this, reply] { Event::guarded("URLConnection", [this, reply] { finished(reply); }); });
    if (m_requestDeadline.count() > 0) {
        m_deadline->start(
            int(std::min<qint64>(m_requestDeadline.count(), std::numeric_limits<int>::max())));
    }
}

void URLConnection::Disconnect()
{
    abandon();
    ++m_serial;
}

QString URLConnection::ResponseHeader(const QString &name) const
{
    const QByteArray key = name.toLatin1();
    QStringList values;
    for (const auto &header : m_responseHeaders) {
        if (header.first.compare(key, Qt::CaseInsensitive) == 0)
            values.append(QString::fromLatin1(header.second));
    }
    return values.join(QStringLiteral(", "));
}

QList<QPair<QString, QString>> URLConnection::ResponseHeaders() const
{
    QList<QPair<QString, QString>> headers;
    headers.reserve(m_responseHeaders.size());
    for (const auto &header : m_responseHeaders)
        headers.append({QString::fromLatin1(header.first), QString::fromLatin1(header.second)});
    return headers;
}

void URLConnection::Event_ContentReceived(
    const QString &url, int httpStatus, const QString &content)
{
    Event::raise(ContentReceived, this, url, httpStatus, content);
}

void URLConnection::Event_Error(const QString &url, const QString &message)
{
    Event::raise(Error, this, url, message);
}

void URLConnection::checkAnnouncedLength(QNetworkReply *reply)
{
    if (reply != m_reply)
        return;
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > m_maximumContentBytes)
        refuse(tooLargeMessage(m_maximumContentBytes));
}

void URLConnection::received(QNetworkReply *reply)
{
    // A reply that failed or timed out is closed and has nothing to read.
    if (reply != m_reply || !reply->isReadable())
        return;
    // What is already held plus one byte more than the room left is enough
    // to know that the body is too large; nothing beyond it is read.
    const qint64 room = m_maximumContentBytes - m_body.size();
    m_body += reply->read(std::min(reply->bytesAvailable(), room + 1));
    if (m_body.size() > m_maximumContentBytes)
        refuse(tooLargeMessage(m_maximumContentBytes));
}

void URLConnection::refuse(const QString &message)
{
    QNetworkReply *reply = std::exchange(m_reply, nullptr);
    if (!reply)
        return;
    m_deadline->stop();
    m_body.clear();
    QObject::disconnect(reply, nullptr, m_context.get(), nullptr);
    // This may run inside one of the reply's own signals, where aborting it
    // trips Qt's bookkeeping: the connection is closed once that returns.
    QMetaObject::invokeMethod(
        reply,
        [reply] {
            reply->abort();
            reply->deleteLater();
        },
        Qt::QueuedConnection);
    // A copy: a handler may send the next request, which sets m_pendingUrl.
    const QString url = m_pendingUrl;
    Event_Error(url, message);
}

void URLConnection::finished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply != m_reply)
        return;
    received(reply);
    if (reply != m_reply)
        return;
    m_reply = nullptr;
    m_deadline->stop();
    const QByteArray body = std::exchange(m_body, QByteArray());
    const QString url = m_pendingUrl;
    if (!isServerAnswer(*reply)) {
        QString message = reply->errorString();
        if (reply->error() == QNetworkReply::OperationCanceledError)
            message = QStringLiteral("The request timed out (%1)").arg(message);
        Event_Error(url, message);
        return;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    m_responseHeaders = reply->rawHeaderPairs();
    const QString content = QString::fromUtf8(body);
    Event_ContentReceived(url, status, content);
}

void URLConnection::failLater(const QString &url, const QString &message)
{
    QTimer::singleShot(0, m_context.get(), [this, serial = m_serial, url, message] {
        if (serial != m_serial)
            return;
        Event::guarded("URLConnection", [this, url, message] { Event_Error(url, message); });
    });
}

void URLConnection::abandon()
{
    m_deadline->stop();
    m_body.clear();
    QNetworkReply *reply = std::exchange(m_reply, nullptr);
    if (!reply)
        return;
    QObject::disconnect(reply, nullptr, m_context.get(), nullptr);
    reply->abort();
    reply->deleteLater();
}
