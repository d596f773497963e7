#pragma once

#include <QString>

namespace System {

// Hands a web address or a local file's URL ("file:///...") to the system's
// default handler and returns at once; false when the address does not
// parse or the system refused it. Goes through the URLProvider, so tests
// record the address instead of opening a browser.
bool GotoURL(const QString &url);

} // namespace System
