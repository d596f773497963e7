#pragma once

#include "platform/JSONItem.h"
#include "platform/URLConnection.h"

#include <QString>

#include <functional>

// The client of Google's Gemini generateContent service. It keeps the
// conversation history like GroqAPI, translates it into a generateContent
// request, and reports every outcome through exactly one of its events:
// - ResponseReceived("chat.completion", history) after a reply with a
//   candidate, whose text is appended to the history as an "assistant"
//   message; ResponseReceived("available.models", list) after a model list;
// - ErrorReceived(url, status, body) for any status other than 200, for a
//   200 reply that is not JSON or holds neither a candidate nor a model
//   list (status 200 and the body), and for a connection that failed or
//   timed out (status 0 and an empty body).
//
// BaseURL starts from the settings (Settings::geminiBaseUrl). The key
// travels in the header AuthHeaderName, or as "Bearer" authorization when
// that name is blank; a name that is not a valid header name (spaces
// around it, for instance) is refused and reported as a failed connection.
class GeminiAPI : public URLConnection {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GeminiAPI)

public:
    explicit GeminiAPI(QObject *parent = nullptr);
    ~GeminiAPI() override;

    QString APIKey() const { return m_apiKey; }
    void SetAPIKey(const QString &value) { m_apiKey = value; }
    QString AuthHeaderName() const { return m_authHeaderName; }
    void SetAuthHeaderName(const QString &value) { m_authHeaderName = value; }
    QString BaseURL() const { return m_baseURL; }
    void SetBaseURL(const QString &value) { m_baseURL = value; }
    QString LastFinishReason() const { return m_lastFinishReason; }
    void SetLastFinishReason(const QString &value) { m_lastFinishReason = value; }
    qint64 MaxTokens() const { return m_maxTokens; }
    void SetMaxTokens(qint64 value) { m_maxTokens = value; }
    qint64 max_context_tokens() const { return m_maxContextTokens; }
    void Setmax_context_tokens(qint64 value) { m_maxContextTokens = value; }
    bool Memory() const { return m_memory; }
    void SetMemory(bool value) { m_memory = value; }
    QString Model() const { return m_model; }
    void SetModel(const QString &value) { m_model = value; }
    QString SystemMessage() const { return m_systemMessage; }
    void SetSystemMessage(const QString &value) { m_systemMessage = value; }
    double Temperature() const { return m_temperature; }
    void SetTemperature(double value) { m_temperature = value; }
    double TopP() const { return m_topP; }
    void SetTopP(double value) { m_topP = value; }

    void Event_ContentReceived(const QString &url, int httpStatus, const QString &content) override;
    // As GroqAPI's, except that no system message is put in front: the
    // system message travels as the request's system instruction.
    virtual void AddMessage(const QString &role, const QString &content);
    virtual void Constructor();
    virtual void GetAvailableModels();
    virtual void SendChatCompletionRequest();

    std::function<void(
        GeminiAPI *sender, const QString &url, qint64 httpStatus, const QString &body)>
        ErrorReceived;
    std::function<void(GeminiAPI *sender, const QString &kind, const JSONItem &data)>
        ResponseReceived;

protected:
    void Event_Error(const QString &url, const QString &message) override;

private:
    void CheckContextWindowUsage(qint64 tokens);
    QString ConstructRequestBody();
    void setHeaders();

    QString m_apiKey;
    QString m_authHeaderName = QStringLiteral("X-goog-api-key");
    QString m_baseURL;
    QString m_lastFinishReason;
    qint64 m_maxTokens = 8192;
    qint64 m_maxContextTokens = 8192;
    bool m_memory = false;
    QString m_model = QStringLiteral("gemini-flash-latest");
    JSONItem pMessages = JSONItem::NewArray();
    QString m_systemMessage;
    double m_temperature = 1.0;
    double m_topP = 1.0;
};
