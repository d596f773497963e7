#pragma once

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

} // namespace ClientCore
