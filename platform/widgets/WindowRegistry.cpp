/*
 * Maps type keys to windows held through QPointer, so a window Qt has deleted reads as null
 * instead of dangling.
 */
#include "platform/widgets/WindowRegistry.h"

#include <QHash>
#include <QPointer>

namespace {

QHash<QByteArray, QPointer<DesktopWindow>> &instances()
{
    static QHash<QByteArray, QPointer<DesktopWindow>> map;
    return map;
}

} // namespace

namespace WindowRegistry {

DesktopWindow *find(const QByteArray &key)
{
    const auto it = instances().constFind(key);
    return it == instances().constEnd() ? nullptr : it->data();
}

void remember(const QByteArray &key, DesktopWindow *window)
{
    instances().insert(key, window);
}

void forget(const DesktopWindow *window)
{
    // Removes every key naming this window, and sweeps out entries whose windows are already
    // deleted.
    for (auto it = instances().begin(); it != instances().end();) {
        if (it->isNull() || it->data() == window)
            it = instances().erase(it);
        else
            ++it;
    }
}

} // namespace WindowRegistry
