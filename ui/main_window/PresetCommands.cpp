#include "ui/main_window/winMain.h"

// The preset buttons and the SAVE button. Hooked up by the construction;
// their bodies come with the preset and lyric-file commands.

void winMain::btnSavePresets_Pressed(DesktopCustomButton *) { }

void winMain::btnLoadPresets_Pressed(DesktopCustomButton *) { }

void winMain::btnSave_Pressed(DesktopCustomButton *) { }
