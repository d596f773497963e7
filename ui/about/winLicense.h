#pragma once

#include "platform/widgets/DesktopWindow.h"

class DesktopBevelButton;
class DesktopTextArea;

// The licence window: the donationware agreement in an editable area and
// an OK button that closes the window. At most one is open; a request
// after OK builds a new one, at its design size and with the agreement
// written afresh. It is visible as soon as it is built.
class winLicense final : public DesktopWindow {
    Q_OBJECT

public:
    winLicense();
    ~winLicense() override;
    Q_DISABLE_COPY_MOVE(winLicense)

    // The open licence window, or a newly built one.
    static winLicense *Instance();

    DesktopTextArea *txtLicense() const;
    DesktopBevelButton *btnOK() const;

    void btnOK_Pressed(DesktopBevelButton *sender);
    void Event_Opening();

protected:
    void _Layout() override;
    void CreateControls() override;

private:
    void _CreateControls0();
};
