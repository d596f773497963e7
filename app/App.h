#pragma once

#include "platform/widgets/DesktopApplication.h"

// The application object. It carries the version data and the menu bar
// and has no behaviour of its own: everything the user works with lives in
// the main window.
class App final : public DesktopApplication {
public:
    App() = default;

    // The running application object, or nullptr before start-up made it.
    static App *Current();

    // The version data as start-up sets it.
    static constexpr int MajorVersionNumber = 2;
    static constexpr int MinorVersionNumber = 2;
    static constexpr int BugVersionNumber = 1;
    static constexpr int NonReleaseVersionNumber = 0;
    static constexpr int Stage = DesktopApplication::Final;
    static QString LongVersionText() { return QStringLiteral("Brisko Software"); }
    static QString ShortVersionText() { return QStringLiteral("2.2.1.0"); }
};
