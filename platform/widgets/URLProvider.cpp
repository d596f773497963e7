/*
 * Keeps one installable provider pointer in a function-local static. When none is installed, it
 * falls back to a Qt provider that calls QDesktopServices::openUrl.
 */
#include "platform/widgets/URLProvider.h"

#include <QDesktopServices>

namespace {

class QtURLProvider final : public URLProvider {
public:
    bool openURL(const QUrl &url) override { return QDesktopServices::openUrl(url); }
};

// Returns a reference so that install can overwrite the stored pointer.
URLProvider *&installed()
{
    static URLProvider *provider = nullptr;
    return provider;
}

} // namespace

URLProvider &URLProvider::current()
{
    static QtURLProvider qtProvider;
    URLProvider *provider = installed();
    return provider ? *provider : qtProvider;
}

URLProvider *URLProvider::install(URLProvider *provider)
{
    URLProvider *previous = installed();
    installed() = provider;
    return previous;
}
