#include "providers/GroqAPI.h"

#include "platform/DebugLog.h"
#include "platform/Event.h"
#include "platform/Exceptions.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "providers/ClientCore.h"

#include <optional>

namespace {

constexpr int TimeoutSeconds = 60;

// The message of a chat completion, checked so that the history only ever
// gains a well-formed assistant message with text content. A null content
// gives none: a reasoning model that spends its whole token budget before
// writing sends exactly that, and the service refuses such a message when
// it comes back in the next request. The reply then counts as an empty one.
std::optional<JSONItem> assistantMessage(const JSONItem &reply)
{
    const JSONItem choices = reply.Value(QStringLiteral("choices"));
    if (!choices.IsArray() || choices.Count() == 0)
        throw JSONException(QStringLiteral("The reply has no choices"));
    const JSONItem choice = choices.ValueAt(0);
    if (!choice.IsObject())
        throw JSONException(QStringLiteral("The reply's first choice is not an object"));
    const JSONItem message = choice.Value(QStringLiteral("message"));
    if (!message.IsObject())
        throw JSONException(QStringLiteral("The reply's message is not an object"));
    const JSONItem role = message.Value(QStringLiteral("role"));
    if (!role.IsString() || !Text::equalsCI(role.StringValue(), QStringLiteral("assistant")))
        throw JSONException(QStringLiteral("The reply's message is not an assistant message"));
    const JSONItem content = message.Value(QStringLiteral("content"));
    if (content.IsNull())
        return std::nullopt;
    if (!content.IsString())
        throw JSONException(QStringLiteral("The reply's message has no text content"));
    return message;
}

// "usage"."total_tokens" when the reply reports it as a number. Anything
// else is skipped: the reply has already been delivered and must stand.
std::optional<qint64> totalTokens(const JSONItem &reply)
{
    if (!reply.HasKey(QStringLiteral("usage")))
        return std::nullopt;
    const JSONItem usage = reply.Value(QStringLiteral("usage"));
    if (!usage.IsObject() || !usage.HasKey(QStringLiteral("total_tokens")))
        return std::nullopt;
    const JSONItem tokens = usage.Value(QStringLiteral("total_tokens"));
    if (!tokens.IsNumber())
        return std::nullopt;
    return tokens.IntegerValue();
}

} // namespace

GroqAPI::GroqAPI(QObject *parent)
    : URLConnection(parent)
    , m_baseURL(Settings::groqBaseUrl())
{
    GroqAPI::Constructor();
}

GroqAPI::~GroqAPI() = default;

void GroqAPI::Constructor()
{
    pMessages = JSONItem::NewArray();
}

void GroqAPI::AddMessage(const QString &role, const QString &content)
{
    if (!ClientCore::acceptMessage(role, content))
        return;
    if (!m_memory)
        pMessages.RemoveAll();
    if (!Text::trim(m_systemMessage).isEmpty()) {
        const bool startsWithSystem = pMessages.Count() > 0
            && Text::equalsCI(pMessages.ValueAt(0).Lookup(QStringLiteral("role"), QString()),
                QStringLiteral("system"));
        if (!startsWithSystem)
            pMessages.AddAt(0, ClientCore::newMessage(QStringLiteral("system"), m_systemMessage));
    }
    pMessages.Add(ClientCore::newMessage(role, content));
}

JSONItem GroqAPI::requestBody() const
{
    JSONItem body;
    body.SetValue(QStringLiteral("messages"), pMessages);
    body.SetValue(QStringLiteral("model"), m_model);
    body.SetValue(QStringLiteral("temperature"), m_temperature);
    body.SetValue(QStringLiteral("max_tokens"), m_maxTokens);
    body.SetValue(QStringLiteral("top_p"), m_topP);
    if (!Text::trim(m_reasoningEffort).isEmpty())
        body.SetValue(QStringLiteral("reasoning_effort"), m_reasoningEffort);
    body.SetValue(QStringLiteral("stop"), m_stop);
    return body;
}

void GroqAPI::setHeaders()
{
    // Set anew for every request, so nothing of an earlier one lingers.
    ClearRequestHeaders();
    RequestHeader(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
    RequestHeader(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + m_apiKey);
}

void GroqAPI::SendChatCompletionRequest()
{
    // Written straight to UTF-8: the conversation is sent whole with every
    // request, megabytes once a song grows long.
    const QByteArray body = requestBody().ToUtf8();
    setHeaders();
    SetRequestBytes(body, QStringLiteral("application/json"));
    Send(QStringLiteral("POST"), m_baseURL + QStringLiteral("/openai/v1/chat/completions"),
        TimeoutSeconds);
}

void GroqAPI::GetAvailableModels()
{
    setHeaders();
    Send(QStringLiteral("GET"), m_baseURL + QStringLiteral("/openai/v1/models"), TimeoutSeconds);
}

void GroqAPI::Event_ContentReceived(const QString &url, int httpStatus, const QString &content)
{
    ClientCore::dispatchReply(this, url, httpStatus, content, [this](const JSONItem &reply) {
        const QString kind = reply.Lookup(QStringLiteral("object"), QString());
        if (Text::equalsCI(kind, QStringLiteral("chat.completion"))) {
            if (const std::optional<JSONItem> message = assistantMessage(reply))
                pMessages.Add(*message);
            Event::raise(ResponseReceived, this, QStringLiteral("chat.completion"), pMessages);
            if (const std::optional<qint64> tokens = totalTokens(reply))
                CheckContextWindowUsage(*tokens);
            return true;
        }
        if (Text::equalsCI(kind, QStringLiteral("list"))) {
            const JSONItem data = reply.Value(QStringLiteral("data"));
            if (!data.IsArray())
                throw JSONException(QStringLiteral("The model list is not an array"));
            Event::raise(ResponseReceived, this, QStringLiteral("available.models"), data);
            return true;
        }
        return false;
    });
}

void GroqAPI::Event_Error(const QString &url, const QString &message)
{
    ClientCore::logConnectionFailure("GroqAPI", message);
    Event::raise(ErrorReceived, this, url, qint64(0), QString());
}

void GroqAPI::CheckContextWindowUsage(qint64 tokens)
{
    ClientCore::logContextUsage("GroqAPI", tokens, m_maxContextTokens);
}
