#pragma once

#include <QtGlobal>

class DesktopWindow;

// An object a window hosts beside its controls (a provider client, for
// one) that wants to know its window. The window tells it when the object
// is registered; the object keeps the window weakly, never keeping it
// alive. Only the window machinery calls these.
class DesktopPaneChild {
public:
    virtual ~DesktopPaneChild() = default;

    virtual void _SetWindow(DesktopWindow *window) = 0;
    // The hosting window, or none once it is gone or before it is set.
    virtual DesktopWindow *Window() const = 0;
    virtual qint64 _Index() const = 0;
    virtual void _SetIndex(qint64 index) = 0;

protected:
    DesktopPaneChild() = default;
    DesktopPaneChild(const DesktopPaneChild &) = default;
    DesktopPaneChild &operator=(const DesktopPaneChild &) = default;
};
