#pragma once

#include "app/Version.h"
#include "platform/widgets/DesktopApplication.h"

// The application object. It carries the version data and the menu bar
// and has no behaviour of its own: everything the user works with lives in
// the main window.
class App final : public DesktopApplication {
public:
    App() = default;

    // The running application object, or nullptr before start-up made it.
    static App *Current();

    // The version data as start-up sets it, from the project version.
    static constexpr int MajorVersionNumber = BriskoVersion::Major;
    static constexpr int MinorVersionNumber = BriskoVersion::Minor;
    static constexpr int BugVersionNumber = BriskoVersion::Bug;
    static constexpr int NonReleaseVersionNumber = BriskoVersion::NonRelease;
    static constexpr int Stage = BriskoVersion::Stage;
    static QString LongVersionText() { return QString::fromUtf8(BriskoVersion::LongVersion); }
    static QString ShortVersionText() { return QString::fromUtf8(BriskoVersion::ShortVersion); }
};
