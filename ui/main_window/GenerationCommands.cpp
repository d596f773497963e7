#include "ui/main_window/winMain.h"

// The three generation commands. Hooked up by the construction; their
// bodies come with the generation controller.

void winMain::btnGenerate_Pressed(DesktopCustomButton *) { }

void winMain::btnGenerateMiniMax_Pressed(DesktopCustomButton *) { }

void winMain::btnTagsOnly_Pressed(DesktopCustomButton *) { }
