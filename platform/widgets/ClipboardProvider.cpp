/*
 * Chooses the clipboard provider: an installed one when set, else one that reads and writes the Qt
 * application's clipboard.
 */
#include "platform/widgets/ClipboardProvider.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

class QtClipboardProvider final : public ClipboardProvider {
public:
    void setText(const QString &text) override { QGuiApplication::clipboard()->setText(text); }
    QString text() const override { return QGuiApplication::clipboard()->text(); }
};

// The installed pointer lives in a function-local static, so it starts null.
ClipboardProvider *&installed()
{
    static ClipboardProvider *provider = nullptr;
    return provider;
}

} // namespace

ClipboardProvider &ClipboardProvider::current()
{
    static QtClipboardProvider qtProvider;
    ClipboardProvider *provider = installed();
    return provider ? *provider : qtProvider;
}

// Returns the previous pointer so that a test can put it back afterwards.
ClipboardProvider *ClipboardProvider::install(ClipboardProvider *provider)
{
    ClipboardProvider *previous = installed();
    installed() = provider;
    return previous;
}
