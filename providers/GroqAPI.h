#pragma once

#include "platform/JSONItem.h"
#include "platform/URLConnection.h"

#include <QString>

#include <functional>

// The client of Groq's chat-completions service. It keeps the conversation
// history, sends it with the sampling settings, and reports every outcome
// of a request through exactly one of its two events:
// - ResponseReceived("chat.completion", history) after a completed chat
//   reply, whose assistant message is then the history's last element; a
//   message whose content is null is not added, so the history's last
//   element is then what was sent, and the owner sees an empty reply;
//   ResponseReceived("available.models", list) after a model list;
// - ErrorReceived(url, status, body) for any status other than 200, for a
//   200 reply that is not JSON or is neither a well-formed chat completion
//   nor a model list (status 200 and the body), and for a connection that
//   failed or timed out (status 0 and an empty body).
// The history data of ResponseReceived is the history itself, not a copy.
//
// BaseURL, the service's scheme and host, starts from the settings
// (Settings::groqBaseUrl). APIKey starts empty: the owner gives it its
// configured key (Settings::groqApiKey). Certificates are always checked
// and redirects never followed, whatever the inherited settings say.
class GroqAPI : public URLConnection {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GroqAPI)

public:
    explicit GroqAPI(QObject *parent = nullptr);
    ~GroqAPI() override;

    QString APIKey() const { return m_apiKey; }
    void SetAPIKey(const QString &value) { m_apiKey = value; }
    QString BaseURL() const { return m_baseURL; }
    void SetBaseURL(const QString &value) { m_baseURL = value; }
    qint64 MaxTokens() const { return m_maxTokens; }
    void SetMaxTokens(qint64 value) { m_maxTokens = value; }
    qint64 max_context_tokens() const { return m_maxContextTokens; }
    void Setmax_context_tokens(qint64 value) { m_maxContextTokens = value; }
    bool Memory() const { return m_memory; }
    void SetMemory(bool value) { m_memory = value; }
    QString Model() const { return m_model; }
    void SetModel(const QString &value) { m_model = value; }
    QString ReasoningEffort() const { return m_reasoningEffort; }
    void SetReasoningEffort(const QString &value) { m_reasoningEffort = value; }
    // Any JSON value; null (the default) when there is none.
    JSONItem Stop() const { return m_stop; }
    void SetStop(const JSONItem &value) { m_stop = value; }
    QString SystemMessage() const { return m_systemMessage; }
    void SetSystemMessage(const QString &value) { m_systemMessage = value; }
    double Temperature() const { return m_temperature; }
    void SetTemperature(double value) { m_temperature = value; }
    double TopP() const { return m_topP; }
    void SetTopP(double value) { m_topP = value; }

    // The reply handling described above; the base class calls it when a
    // response has arrived.
    void Event_ContentReceived(const QString &url, int httpStatus, const QString &content) override;
    // Adds a message with role "user", "assistant" or "system" (any letter
    // case) and non-blank content; anything else is only logged. With
    // Memory off the history is emptied first.
    virtual void AddMessage(const QString &role, const QString &content);
    // Starts an empty history. Runs once on construction.
    virtual void Constructor();
    virtual void GetAvailableModels();
    virtual void SendChatCompletionRequest();

    std::function<void(GroqAPI *sender, const QString &url, qint64 httpStatus, const QString &body)>
        ErrorReceived;
    std::function<void(GroqAPI *sender, const QString &kind, const JSONItem &data)>
        ResponseReceived;

protected:
    void Event_Error(const QString &url, const QString &message) override;

private:
    void CheckContextWindowUsage(qint64 tokens);
    JSONItem requestBody() const;
    void setHeaders();

    QString m_apiKey;
    QString m_baseURL;
    qint64 m_maxTokens = 4096;
    qint64 m_maxContextTokens = 8192;
    bool m_memory = false;
    QString m_model = QStringLiteral("llama-3.3-70b-specdec");
    QString m_reasoningEffort = QStringLiteral("low");
    JSONItem pMessages = JSONItem::NewArray();
    JSONItem m_stop = JSONItem::Null();
    QString m_systemMessage;
    double m_temperature = 1.0;
    double m_topP = 1.0;
};
