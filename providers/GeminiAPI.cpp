/*
 * Keeps a conversation history in pMessages, turns it into a generateContent request, and reads
 * the reply back into it. AddMessage validates and appends messages, and ConstructRequestBody maps
 * their roles to Gemini's user and model and moves the system message into systemInstruction.
 * setHeaders must run before each Send. Event_ContentReceived works through
 * ClientCore::dispatchReply: it appends the first candidate's text as an assistant message or
 * forwards a model list. Event_Error reports a failed connection with status 0.
 */
#include "providers/GeminiAPI.h"

#include "platform/DebugLog.h"
#include "platform/Event.h"
#include "platform/Exceptions.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "providers/ClientCore.h"

#include <optional>

namespace {

// Passed to Send for both the chat request and the model-list request.
constexpr int TimeoutSeconds = 60;

// Gemini takes text as an array of parts, so one text becomes [{"text": text}].
JSONItem singleTextPart(const QString &text)
{
    JSONItem part;
    part.SetValue(QStringLiteral("text"), text);
    JSONItem parts = JSONItem::NewArray();
    parts.Add(part);
    return parts;
}

// A missing, null or empty candidates array means the reply is not a chat answer, so the
// model-list branch is tried next.
bool hasCandidate(const JSONItem &reply)
{
    if (!reply.HasKey(QStringLiteral("candidates")))
        return false;
    const JSONItem candidates = reply.Value(QStringLiteral("candidates"));
    return !candidates.IsNull() && candidates.Count() > 0;
}

// The candidate's parts joined. No content, null content or null parts
// give the empty text (a reply cut short by a safety stop, for instance);
// parts without text add nothing.
QString candidateText(const JSONItem &candidate)
{
    if (!candidate.HasKey(QStringLiteral("content")))
        return QString();
    const JSONItem content = candidate.Value(QStringLiteral("content"));
    if (content.IsNull() || !content.HasKey(QStringLiteral("parts")))
        return QString();
    const JSONItem parts = content.Value(QStringLiteral("parts"));
    if (parts.IsNull())
        return QString();
    // A non-null value that is not an array is malformed rather than empty, and the exception
    // makes dispatchReply report an error.
    if (!parts.IsArray())
        throw JSONException(QStringLiteral("The candidate's parts are not an array"));
    QString text;
    // Parts are joined with no separator, so [{"text":"Hel"},{"text":"lo"}] gives "Hello".
    for (qsizetype i = 0; i < parts.Count(); ++i) {
        const JSONItem part = parts.ValueAt(i);
        if (part.IsObject() && part.HasKey(QStringLiteral("text")))
            text += part.Value(QStringLiteral("text")).StringValue();
    }
    return text;
}

// "usageMetadata"."totalTokenCount" read as text and then as a whole
// number; skipped when absent or not a plain value, since the reply has
// already been delivered and must stand.
std::optional<qint64> totalTokens(const JSONItem &reply)
{
    if (!reply.HasKey(QStringLiteral("usageMetadata")))
        return std::nullopt;
    const JSONItem usage = reply.Value(QStringLiteral("usageMetadata"));
    if (!usage.IsObject() || !usage.HasKey(QStringLiteral("totalTokenCount")))
        return std::nullopt;
    const JSONItem tokens = usage.Value(QStringLiteral("totalTokenCount"));
    if (!tokens.IsNumber() && !tokens.IsString())
        return std::nullopt;
    return Text::leadingInteger(tokens.StringValue());
}

} // namespace

GeminiAPI::GeminiAPI(QObject *parent)
    : URLConnection(parent)
    , m_baseURL(Settings::geminiBaseUrl())
{
    // The qualified call runs GeminiAPI's own version during construction, with no virtual
    // dispatch.
    GeminiAPI::Constructor();
}

GeminiAPI::~GeminiAPI() = default;

void GeminiAPI::Constructor()
{
    // Calling it later discards the whole history.
    pMessages = JSONItem::NewArray();
}

void GeminiAPI::AddMessage(const QString &role, const QString &content)
{
    if (!ClientCore::acceptMessage(role, content))
        return;
    // With memory off, each accepted message replaces the history, so a request carries only the
    // newest one; a rejected message leaves the history untouched.
    if (!m_memory)
        pMessages.RemoveAll();
    pMessages.Add(ClientCore::newMessage(role, content));
}

QString GeminiAPI::ConstructRequestBody()
{
    JSONItem contents = JSONItem::NewArray();
    // System messages are left out here because the system text travels only as systemInstruction.
    // Assistant becomes model, and every other role is sent as user.
    for (qsizetype i = 0; i < pMessages.Count(); ++i) {
        const JSONItem message = pMessages.ValueAt(i);
        const QString role = message.Value(QStringLiteral("role")).StringValue();
        if (Text::equalsCI(role, QStringLiteral("system")))
            continue;
        JSONItem entry;
        entry.SetValue(QStringLiteral("role"),
            Text::equalsCI(role, QStringLiteral("assistant")) ? QStringLiteral("model")
                                                              : QStringLiteral("user"));
        entry.SetValue(QStringLiteral("parts"),
            singleTextPart(message.Value(QStringLiteral("content")).StringValue()));
        contents.Add(entry);
    }

    JSONItem body;
    body.SetValue(QStringLiteral("contents"), contents);
    // A blank system message sends no systemInstruction key at all.
    if (!Text::trim(m_systemMessage).isEmpty()) {
        JSONItem instruction;
        instruction.SetValue(QStringLiteral("parts"), singleTextPart(m_systemMessage));
        body.SetValue(QStringLiteral("systemInstruction"), instruction);
    }
    JSONItem configuration;
    configuration.SetValue(QStringLiteral("temperature"), m_temperature);
    configuration.SetValue(QStringLiteral("topP"), m_topP);
    configuration.SetValue(QStringLiteral("maxOutputTokens"), m_maxTokens);
    body.SetValue(QStringLiteral("generationConfig"), configuration);
    return body.ToString();
}

void GeminiAPI::setHeaders()
{
    // Set anew for every request: a header name changed since the last
    // request must not leave the key in the old header too.
    ClearRequestHeaders();
    RequestHeader(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
    // A blank or all-space name falls back to "Authorization: Bearer <key>". The default name
    // X-goog-api-key carries the bare key.
    if (Text::trim(m_authHeaderName).isEmpty())
        RequestHeader(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + m_apiKey);
    else
        RequestHeader(m_authHeaderName, m_apiKey);
}

void GeminiAPI::SendChatCompletionRequest()
{
    // With the default model and base URL B, this gives
    // B/models/gemini-flash-latest:generateContent.
    const QString address =
        m_baseURL + QStringLiteral("/models/") + m_model + QStringLiteral(":generateContent");
    const QString body = ConstructRequestBody();
    setHeaders();
    SetRequestContent(body, QStringLiteral("application/json"));
    Send(QStringLiteral("POST"), address, TimeoutSeconds);
}

void GeminiAPI::GetAvailableModels()
{
    const QString address = m_baseURL + QStringLiteral("/models");
    setHeaders();
    Send(QStringLiteral("GET"), address, TimeoutSeconds);
}

void GeminiAPI::Event_ContentReceived(const QString &url, int httpStatus, const QString &content)
{
    ClientCore::dispatchReply(this, url, httpStatus, content, [this](const JSONItem &reply) {
        // Candidates are checked first, so a reply holding both candidates and models counts as a
        // chat answer.
        if (hasCandidate(reply)) {
            // Only the first candidate is read; any others are ignored.
            const JSONItem candidate = reply.Value(QStringLiteral("candidates")).ValueAt(0);
            if (!candidate.IsObject())
                throw JSONException(QStringLiteral("The reply's first candidate is not an object"));
            const QString finishReason =
                candidate.Lookup(QStringLiteral("finishReason"), QString());
            const QString text = candidateText(candidate);
            // Only once the whole candidate has been read: a reply that
            // fails half-way changes nothing.
            m_lastFinishReason = finishReason;
            pMessages.Add(ClientCore::newMessage(QStringLiteral("assistant"), text));
            // The event carries the live history, now ending with the new assistant message, even
            // when its text is empty.
            Event::raise(ResponseReceived, this, QStringLiteral("chat.completion"), pMessages);
            if (const std::optional<qint64> tokens = totalTokens(reply))
                CheckContextWindowUsage(*tokens);
            return true;
        }
        // A reply without candidates but with a models key is the answer to GetAvailableModels.
        if (reply.HasKey(QStringLiteral("models"))) {
            const JSONItem models = reply.Value(QStringLiteral("models"));
            if (!models.IsArray())
                throw JSONException(QStringLiteral("The model list is not an array"));
            Event::raise(ResponseReceived, this, QStringLiteral("available.models"), models);
            return true;
        }
        // False makes dispatchReply report the status-200 body as an error.
        return false;
    });
}

void GeminiAPI::Event_Error(const QString &url, const QString &message)
{
    ClientCore::logConnectionFailure("GeminiAPI", message);
    // Status 0 and an empty body tell the owner that no response arrived; the failure text goes
    // only to the debug log.
    Event::raise(ErrorReceived, this, url, qint64(0), QString());
}

void GeminiAPI::CheckContextWindowUsage(qint64 tokens)
{
    // A maximum of zero or less turns the log off and keeps the percentage from dividing by zero;
    // 4096 tokens of 8192 log 50%.
    if (m_maxContextTokens <= 0)
        return;
    ClientCore::logContextUsage("GeminiAPI", tokens, m_maxContextTokens);
}
