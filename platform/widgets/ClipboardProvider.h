#pragma once

#include <QString>

// The seam between the program and the system clipboard (see
// DialogProvider.h for how tests replace it).
class ClipboardProvider {
public:
    virtual ~ClipboardProvider() = default;

    virtual void setText(const QString &text) = 0;
    virtual QString text() const = 0;

    // The provider in use: the installed one, else the Qt provider.
    static ClipboardProvider &current();

    // Installs a provider (not owned) and returns the one installed before
    // (nullptr for the Qt provider); nullptr restores the Qt provider.
    static ClipboardProvider *install(ClipboardProvider *provider);
};
