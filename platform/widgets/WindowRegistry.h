#pragma once

#include "platform/widgets/DesktopWindow.h"

#include <QByteArray>

#include <memory>
#include <typeinfo>

// The single instance of each window class: asking for it returns the open
// window of that class, or builds a new one. A window leaves the registry the
// moment it closes, not when Qt deletes it later, so the next request after
// a close always builds a fresh window.
namespace WindowRegistry {

// The open window registered under the key, or none.
DesktopWindow *find(const QByteArray &key);
void remember(const QByteArray &key, DesktopWindow *window);
// Removes the window from the registry; called by the window as it closes.
void forget(const DesktopWindow *window);

template<typename W>
QByteArray keyOf()
{
    return QByteArray(typeid(W).name());
}

// The open W, or a newly built one. An exception while the window is built
// passes on and leaves no window behind. A window built here is deleted by
// Qt after it closes.
template<typename W>
W *Instance()
{
    const QByteArray key = keyOf<W>();
    if (auto *existing = dynamic_cast<W *>(find(key)))
        return existing;
    auto window = std::make_unique<W>();
    window->setAttribute(Qt::WA_DeleteOnClose);
    remember(key, window.get());
    try {
        window->Construct();
    } catch (...) {
        forget(window.get());
        throw;
    }
    return window.release();
}

// The open W, or none; never builds one.
template<typename W>
W *Existing()
{
    return dynamic_cast<W *>(find(keyOf<W>()));
}

} // namespace WindowRegistry
