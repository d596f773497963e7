#include "ui/main_window/winMain.h"

// The window's own behaviour: its opening and closing, the status line and
// the form lock, the input filters, and the copy, clear and picker buttons.
// The handlers are hooked up by the construction; their bodies come with
// the application shell.

void winMain::Event_Opening() { }

void winMain::Event_Closing() { }

void winMain::AddMenuHandlers() { }

void winMain::SetStatus(const QString &) { }

void winMain::SetGenerationButtonsEnabled(bool) { }

void winMain::txtTempo_TextChanged(DesktopTextField *) { }

void winMain::txtVerseCount_TextChanged(DesktopTextField *) { }

bool winMain::txtStyle_MouseDown(DesktopTextArea *, int, int)
{
    return false;
}

void winMain::btnCopy_Pressed(DesktopCustomButton *) { }

void winMain::btnGenre_Pressed(DesktopCustomButton *) { }

void winMain::btnMood_Pressed(DesktopCustomButton *) { }

void winMain::btnStyle_Pressed(DesktopCustomButton *) { }

void winMain::btnClearDodizo_Pressed(DesktopCustomButton *) { }
