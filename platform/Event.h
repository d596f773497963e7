#pragma once

#include "platform/DebugLog.h"

#include <exception>
#include <functional>
#include <utility>

// Events are plain callbacks that the owner sets (`button->Pressed = ...`).
// An unset callback is skipped. An exception that escapes a handler must
// never unwind through Qt's event loop: it is written to the debug log as
// one line and the program goes on.
namespace Event {

template<typename Callback, typename... Args>
void raise(const Callback &callback, Args &&...args)
{
    if (callback)
        callback(std::forward<Args>(args)...);
}

// Runs an event-loop entry point (a slot, a timer, a paint or input event)
// and stops any exception there.
template<typename Function>
void guarded(const char *where, Function &&function) noexcept
{
    try {
        std::forward<Function>(function)();
    } catch (const std::exception &error) {
        DebugLog(QStringLiteral("Unhandled exception in %1: %2")
                     .arg(QLatin1String(where), QString::fromUtf8(error.what())));
    } catch (...) {
        DebugLog(QStringLiteral("Unhandled exception in %1").arg(QLatin1String(where)));
    }
}

} // namespace Event
