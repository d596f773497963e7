#pragma once

#include <QUrl>

// The seam between the program and the system's default handler for web
// addresses and local files (see DialogProvider.h for how tests replace it).
class URLProvider {
public:
    virtual ~URLProvider() = default;

    // Hands the address to the system and returns at once; false when the
    // system refused it.
    virtual bool openURL(const QUrl &url) = 0;

    // The provider in use: the installed one, else the Qt provider.
    static URLProvider &current();

    // Installs a provider (not owned) and returns the one installed before
    // (nullptr for the Qt provider); nullptr restores the Qt provider.
    static URLProvider *install(URLProvider *provider);
};
