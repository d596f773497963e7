/*
 * Holds the helpers both chat clients share. They check a message before it joins the history,
 * build a role/content message object and parse a reply body. They also write the context-usage
 * and connection-failure lines to the debug log.
 */
#include "providers/ClientCore.h"

#include "platform/DebugLog.h"
#include "platform/Text.h"

namespace ClientCore {

bool acceptMessage(const QString &role, const QString &content)
{
    // Roles match in any letter case, but newMessage stores the role exactly as the caller gave
    // it.
    const bool knownRole = Text::equalsCI(role, QStringLiteral("user"))
        || Text::equalsCI(role, QStringLiteral("assistant"))
        || Text::equalsCI(role, QStringLiteral("system"));
    if (!knownRole) {
        DebugLog(QStringLiteral("Invalid role provided: ") + role);
        return false;
    }
    if (Text::trim(content).isEmpty()) {
        DebugLog(QStringLiteral("Content cannot be empty."));
        return false;
    }
    return true;
}

JSONItem newMessage(const QString &role, const QString &content)
{
    JSONItem message;
    message.SetValue(QStringLiteral("role"), role);
    message.SetValue(QStringLiteral("content"), content);
    return message;
}

JSONItem parseReply(const QString &content)
{
    const QString text = Text::trim(content);
    // A blank body gives a default JSONItem and never reaches the parser.
    if (text.isEmpty())
        return JSONItem();
    return JSONItem::Parse(text);
}

void logContextUsage(const char *prefix, qint64 tokens, qint64 maximum)
{
    // For example, 2048 tokens against a maximum of 8192 give 25.
    const double percent = double(tokens) / double(maximum) * 100.0;
    DebugLog(QString::fromLatin1(prefix)
        + QStringLiteral(".CheckContextWindowUsage: Percentage Used: ") + Text::numberText(percent)
        + QStringLiteral("%"));
}

void logConnectionFailure(const char *prefix, const QString &message)
{
    DebugLog(QString::fromLatin1(prefix) + QStringLiteral(" connection error: ") + message);
}

} // namespace ClientCore
