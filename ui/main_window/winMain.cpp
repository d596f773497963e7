/*
 * Builds the main window's frame and ties its Opening and Closing events to its own handlers.
 * Instance returns the single window the registry holds. _Layout sets the window's values before
 * any control exists, and CreateControls then runs the two construction steps in a fixed order.
 */
#include "ui/main_window/winMain.h"

#include "platform/widgets/WindowRegistry.h"

winMain::winMain()
{
    Opening = [this] {
        Event_Opening();
    };
    Closing = [this] {
        Event_Closing();
    };
}

winMain::~winMain() = default;

winMain *winMain::Instance()
{
    return WindowRegistry::Instance<winMain>();
}

// The window's own values come before any control: the controls' places are
// measured in a content area of the design size.
void winMain::_Layout()
{
    SetBackgroundColor(QColor(0xE9, 0xE9, 0xE9));
    // With MenuBarSource unset, the window gets no menu bar.
    if (MenuBarSource)
        SetMenuBar(MenuBarSource(this));
    SetWidth(1058);
    SetHeight(688);
    SetMinimumWidth(64);
    SetMinimumHeight(64);
    SetMaximumWidth(32000);
    SetMaximumHeight(32000);
    SetType(0);
    SetTitle(QStringLiteral("Brisko Dodizo - Helper"));
    SetHasCloseButton(true);
    SetHasMaximizeButton(true);
    SetHasMinimizeButton(true);
    SetHasFullScreenButton(false);
    SetHasTitleBar(true);
    SetResizeable(true);
    SetFullScreen(false);
    SetDefaultLocation(Locations::MainScreen);
    SetVisible(true);
    SetHasBackgroundColor(true);
}

void winMain::CreateControls()
{
    // The input form comes first. Creation order is stacking order, so the action controls stack
    // above it.
    _CreateControls0();
    _CreateControls1();
}
