/*
 * Builds the licence window: a text area filling most of it and an OK bevel button in the
 * bottom-right corner. The constructor routes Opening to Event_Opening, which fills the text area
 * with the agreement for the current program name. OK closes the window instead of hiding it.
 * Unlike the about box, _Layout makes this window visible and resizeable.
 */
#include "ui/about/winLicense.h"

#include "platform/widgets/DesktopApplication.h"
#include "platform/widgets/DesktopBevelButton.h"
#include "platform/widgets/DesktopTextArea.h"
#include "platform/widgets/WindowRegistry.h"
#include "ui/about/LicenseAgreement.h"
#include "ui/controls/ControlBuilding.h"
#include "ui/controls/RequiredControl.h"

using namespace ControlBuilding;

winLicense::winLicense()
{
    Opening = [this] {
        Event_Opening();
    };
}

winLicense::~winLicense() = default;

winLicense *winLicense::Instance()
{
    return WindowRegistry::Instance<winLicense>();
}

void winLicense::_Layout()
{
    SetBackgroundColor(Qt::white);
    SetWidth(600);
    SetHeight(576);
    SetMinimumWidth(64);
    SetMinimumHeight(64);
    SetMaximumWidth(32000);
    SetMaximumHeight(32000);
    SetType(0);
    SetTitle(QStringLiteral("License Agreement"));
    SetHasCloseButton(false);
    SetHasMaximizeButton(false);
    SetHasMinimizeButton(false);
    SetHasFullScreenButton(false);
    SetHasTitleBar(true);
    // Resizing is allowed; the anchors given in _CreateControls0 keep the text area and the button
    // fitted to the new size.
    SetResizeable(true);
    SetFullScreen(false);
    SetDefaultLocation(Locations::MainScreen);
    SetVisible(true);
    SetHasBackgroundColor(false);
}

void winLicense::CreateControls()
{
    _CreateControls0();
}

// The area follows all four edges, the button the bottom-right corner.
void winLicense::_CreateControls0()
{
    // The 600 by 537 area spans the full width and leaves 39 pixels below for the button, which
    // starts 6 pixels under it and ends 9 above the window's bottom edge.
    auto *area = textArea(this, QStringLiteral("txtLicense"),
        {0, 0, 600, 537, Left | Top | Right | Bottom, 0}, Qt::black, 14, QString());
    useFont(area, QStringLiteral("System"), 14, false);

    auto *ok = new DesktopBevelButton(ContentArea());
    AddControl(QStringLiteral("btnOK"), ok);
    ok->SetBackgroundColor(QColor(0x80, 0xFF, 0x80));
    ok->SetTextColor(Qt::black);
    place(ok, {505, 543, 84, 24, Right | Bottom, 1});
    useFont(ok, QStringLiteral("Consolas"), 15, true);
    ok->SetCaption(QStringLiteral("OK"));
    ok->SetHasBackgroundColor(true);
    ok->SetAllowFocus(true);
    ok->Pressed = [this](DesktopBevelButton *sender) {
        btnOK_Pressed(sender);
    };
}

DesktopTextArea *winLicense::txtLicense() const
{
    return ControlByName<DesktopTextArea>(QStringLiteral("txtLicense"));
}

DesktopBevelButton *winLicense::btnOK() const
{
    return ControlByName<DesktopBevelButton>(QStringLiteral("btnOK"));
}

// Closed, not hidden: the next request builds a new window.
void winLicense::btnOK_Pressed(DesktopBevelButton *)
{
    Instance()->Close();
}

// The title follows the program's name rule, so a build on a system whose
// executables carry no extension keeps its whole name.
void winLicense::Event_Opening()
{
    // The text is set on every opening, so a window rebuilt after OK closed the last one gets it
    // again.
    REQUIRED(*this, txtLicense)
        ->SetText(LicenseAgreementText(DesktopApplication::CurrentProgramName()));
}
