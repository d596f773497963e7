#pragma once

#include "platform/widgets/DesktopMenuBar.h"

// The program's one menu bar: File, Edit and Help. The application object
// and the main window show the same instance. The main window binds the
// commands to its handlers by item name; the standard Edit commands are
// served by the platform, and the Exit item is the platform's quit item.
// Once built, nothing changes an entry, so every command stays available
// while the form is locked.
class MainMenuBar final : public DesktopMenuBar {
public:
    // The single instance, built on the first call. A build that fails
    // leaves no instance behind, so the next call starts afresh.
    static MainMenuBar *Instance();

    void Untitled0(); // the File menu
    void Untitled1(); // the Edit menu
    void Untitled2(); // the Help menu

private:
    MainMenuBar() = default;
    void Constructor();

    void addMenu(const QString &name, const QString &text);
    void addEntry(const QString &menuName, std::unique_ptr<DesktopMenuItem> entry,
        const QString &name, const QString &text, const QString &shortcut);
};
