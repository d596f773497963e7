#pragma once

#include "platform/widgets/DesktopWindow.h"

class DesktopButton;
class DesktopImageViewer;
class DesktopLabel;

// The about box: the program's name and version, the maker, a link to the
// maker's page, a donation picture and the way to the licence. It is built
// once, hidden; the Help menu shows it and its OK hides it again, so every
// later showing finds it as it was left. It has no window buttons and a
// fixed size.
class winAbout final : public DesktopWindow {
    Q_OBJECT

public:
    winAbout();
    ~winAbout() override;
    Q_DISABLE_COPY_MOVE(winAbout)

    // The single about box, built hidden on the first call.
    static winAbout *Instance();

    // Each accessor finds its control by name at every call.
    DesktopLabel *lblProgramName() const;
    DesktopLabel *lblVersionNumber() const;
    DesktopLabel *lblCopywrite() const;
    DesktopButton *Button1() const;
    DesktopImageViewer *imgDonate() const;
    DesktopButton *btnLicense() const;

    void Button1_Pressed(DesktopButton *sender);
    bool lblLink_MouseDown(DesktopLabel *sender, int x, int y);
    bool imgDonate_MouseDown(DesktopImageViewer *sender, int x, int y);
    void btnLicense_Pressed(DesktopButton *sender);
    void Event_Opening();

protected:
    void _Layout() override;
    void CreateControls() override;

private:
    void _CreateControls0();
    DesktopLabel *lblLink() const;
};
