#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class QNetworkReply;
class QTimer;

// An asynchronous HTTP exchange over the program's one network access
// manager, on the UI thread.
//
// Send starts a request and returns at once. Exactly one of two outcomes
// arrives later, from the event loop:
// - Event_ContentReceived: the server answered with an HTTP status (any
//   status: 200, 404, 429, a redirect...) and the whole body arrived;
// - Event_Error: no complete answer: the connection failed, the transfer
//   time-out ran out, the request was not complete by its deadline, the
//   body grew past MaximumContentBytes or was cut off, or the request could
//   not be made at all (an unusable address, a bad header).
// Subclasses override the virtual handlers; by default they raise the
// ContentReceived and Error callbacks.
//
// Safety rules that no property can loosen: the server certificate is
// always validated, redirects are never followed (a 3xx arrives as content
// like any other status), and only https is used, except plain http to a
// loopback host.
//
// A QObject so that a window can host it among its objects and own it.
class URLConnection : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(URLConnection)

public:
    explicit URLConnection(QObject *parent = nullptr);
    ~URLConnection() override;

    // Kept for the callers that set them; they change nothing (see above).
    bool AllowCertificateValidation() const { return m_allowCertificateValidation; }
    void SetAllowCertificateValidation(bool value) { m_allowCertificateValidation = value; }
    bool FollowRedirects() const { return m_followRedirects; }
    void SetFollowRedirects(bool value) { m_followRedirects = value; }

    // Request headers stay set for later requests until changed or cleared.
    // Names compare without regard to case; setting a name again replaces
    // its value. An empty value is sent as an empty header.
    void RequestHeader(const QString &name, const QString &value);
    QString RequestHeader(const QString &name) const;
    void ClearRequestHeaders();

    // The body of the next request, sent as UTF-8 with mimeType as its
    // Content-Type. It is used by one Send only.
    void SetRequestContent(const QString &content, const QString &mimeType);
    // The same with a body already in UTF-8.
    void SetRequestBytes(const QByteArray &content, const QString &mimeType);

    // A response body larger than this is refused as it arrives: the
    // connection is closed and Event_Error reports it. A body that large
    // from a chat service is no answer, and holding it whole would freeze
    // the program and take gigabytes.
    static constexpr qint64 DefaultMaximumContentBytes = 16 * 1024 * 1024;
    qint64 MaximumContentBytes() const { return m_maximumContentBytes; }
    void SetMaximumContentBytes(qint64 value) { m_maximumContentBytes = value; }

    // A request not complete this long after it was sent ends as a time-out,
    // however steadily bytes keep arriving: the transfer time-out alone
    // restarts with every byte, so a server that trickles could hold a
    // request for hours. Applies to the requests sent after it is set.
    static constexpr std::chrono::milliseconds DefaultRequestDeadline = std::chrono::minutes(5);
    std::chrono::milliseconds RequestDeadline() const { return m_requestDeadline; }
    void SetRequestDeadline(std::chrono::milliseconds value) { m_requestDeadline = value; }

    // Starts a request. timeoutSeconds bounds the time without any transfer
    // (0 or less: no bound); RequestDeadline bounds the whole request. A
    // request still pending is abandoned without any event: only the latest
    // request reports.
    void Send(const QString &method, const QString &url, int timeoutSeconds);

    // Abandons a pending request; no event follows.
    void Disconnect();

    // A header of the response received last, by name regardless of case
    // (repeated headers joined with ", "); empty when absent.
    QString ResponseHeader(const QString &name) const;
    QList<QPair<QString, QString>> ResponseHeaders() const;

    std::function<void(
        URLConnection *sender, const QString &url, int httpStatus, const QString &content)>
        ContentReceived;
    std::function<void(URLConnection *sender, const QString &url, const QString &message)> Error;

protected:
    // url is the text given to Send; content is the body decoded as UTF-8
    // (invalid sequences become U+FFFD).
    virtual void Event_ContentReceived(const QString &url, int httpStatus, const QString &content);
    // message is the network layer's description of the failure.
    virtual void Event_Error(const QString &url, const QString &message);

private:
    void received(QNetworkReply *reply);
    void checkAnnouncedLength(QNetworkReply *reply);
    void refuse(const QString &message);
    void finished(QNetworkReply *reply);
    void failLater(const QString &url, const QString &message);
    void abandon();

    bool m_allowCertificateValidation = true;
    bool m_followRedirects = true;
    QList<QPair<QByteArray, QByteArray>> m_requestHeaders;
    QByteArray m_content;
    bool m_hasContent = false;
    QList<QPair<QByteArray, QByteArray>> m_responseHeaders;
    qint64 m_maximumContentBytes = DefaultMaximumContentBytes;
    std::chrono::milliseconds m_requestDeadline = DefaultRequestDeadline;
    QNetworkReply *m_reply = nullptr;
    QString m_pendingUrl;
    // The body of the pending reply so far, taken as it arrives so that its
    // size is known at every moment.
    QByteArray m_body;
    // Tells a queued report whether its request is still the current one.
    quint64 m_serial = 0;
    // Receiver of the network signals and queued reports: destroying it
    // cuts every one of them off.
    std::unique_ptr<QObject> m_context;
    // Ends the pending request at its deadline; a child of m_context.
    QTimer *m_deadline = nullptr;
};
