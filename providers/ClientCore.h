#pragma once

#include "platform/DebugLog.h"
#include "platform/Event.h"
#include "platform/Exceptions.h"
#include "platform/JSONItem.h"

#include <QString>

// What the two chat clients share: the message checks of AddMessage, the
// reading of a reply body and the context-usage line.
namespace ClientCore {

// The role test and the content test of AddMessage. A rejected message is
// reported in the debug log ("Invalid role provided: " plus the role, or
// "Content cannot be empty.") and false is returned.
bool acceptMessage(const QString &role, const QString &content);

// {"role": role, "content": content}, both exactly as given.
JSONItem newMessage(const QString &role, const QString &content);

// The body of a status-200 reply as JSON. White space around it is
// ignored and an empty body is an empty object. Raises JSONException.
JSONItem parseReply(const QString &content);

// "<prefix>.CheckContextWindowUsage: Percentage Used: <percent>%".
void logContextUsage(const char *prefix, qint64 tokens, qint64 maximum);

// The debug-log line of a connection that brought no answer. The message
// comes from the network layer and never holds a request header.
void logConnectionFailure(const char *prefix, const QString &message);

// The frame of both reply parsers. A status other than 200 is reported with
// its body, unparsed. A status-200 body goes to `handle` as JSON; `handle`
// returns false for a reply it does not recognise, which is reported too,
// since without an event the owner would wait for ever. A JSON error, from
// the body, from `handle` or from a handler it runs, is logged and reported
// as an error with the status 200 and the body.
template<typename Client, typename Handle>
void dispatchReply(
    Client *client, const QString &url, int httpStatus, const QString &content, Handle &&handle)
{
    if (httpStatus != 200) {
        Event::raise(client->ErrorReceived, client, url, qint64(httpStatus), content);
        return;
    }
    bool recognised = false;
    try {
        recognised = handle(parseReply(content));
    } catch (const JSONException &error) {
        DebugLog(QStringLiteral("JSON Parsing Error: ") + error.Message());
        Event::raise(client->ErrorReceived, client, url, qint64(200), content);
        return;
    }
    if (!recognised)
        Event::raise(client->ErrorReceived, client, url, qint64(200), content);
}

} // namespace ClientCore
