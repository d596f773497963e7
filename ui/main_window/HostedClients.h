#pragma once

#include "platform/widgets/DesktopPaneChild.h"
#include "providers/GroqAPI.h"
#include "ui/main_window/winMain.h"

#include <QObject>
#include <QPointer>

#include <type_traits>

namespace HostedClient {

struct NoBase { };

// The window owns the objects it hosts as QObjects. A client class that is
// not a QObject itself gets one beside it.
template<typename Client>
using QObjectUnlessClientIsOne =
    std::conditional_t<std::is_base_of_v<QObject, Client>, NoBase, QObject>;

} // namespace HostedClient

// The window's own client classes: each binds a provider client to the
// window that hosts it and adds nothing else. The client keeps the window
// weakly, so the window, which owns the client, is never kept alive by it.
class winMain::_wrapper_Groq final : public HostedClient::QObjectUnlessClientIsOne<GroqAPI>,
                                     public GroqAPI,
                                     public DesktopPaneChild {
public:
    _wrapper_Groq();
    ~_wrapper_Groq() override;
    Q_DISABLE_COPY_MOVE(_wrapper_Groq)

    void _SetWindow(DesktopWindow *window) override { ownerWindow = window; }
    DesktopWindow *Window() const override { return ownerWindow.data(); }
    qint64 _Index() const override { return Index; }
    void _SetIndex(qint64 index) override { Index = index; }

    qint64 Index = 0;

private:
    QPointer<DesktopWindow> ownerWindow;
};
