#pragma once

#include "platform/widgets/DesktopPaneChild.h"
#include "providers/GeminiAPI.h"
#include "providers/GroqAPI.h"
#include "ui/main_window/winMain.h"

#include <QPointer>

// The window's own client classes: each binds a provider client to the
// window that hosts it and adds nothing else. The client keeps the window
// weakly, so the window, which owns the client, is never kept alive by it.
template<typename Client>
class HostedClient : public Client, public DesktopPaneChild {
public:
    HostedClient() = default;
    Q_DISABLE_COPY_MOVE(HostedClient)

    void _SetWindow(DesktopWindow *window) override { ownerWindow = window; }
    DesktopWindow *Window() const override { return ownerWindow.data(); }
    qint64 _Index() const override { return Index; }
    void _SetIndex(qint64 index) override { Index = index; }

    qint64 Index = 0;

private:
    QPointer<DesktopWindow> ownerWindow;
};

class winMain::_wrapper_Groq final : public HostedClient<GroqAPI> {
public:
    _wrapper_Groq();
    ~_wrapper_Groq() override;
};

class winMain::_wrapper_Gemini final : public HostedClient<GeminiAPI> {
public:
    _wrapper_Gemini();
    ~_wrapper_Gemini() override;
};
