#include "ui/main_window/winMain.h"

// The three generation commands and the Groq client's two events. Hooked
// up by the construction; their bodies come with the generation controller.

void winMain::Groq_ErrorReceived(GroqAPI *, const QString &, qint64, const QString &) { }

void winMain::Groq_ResponseReceived(GroqAPI *, const QString &, const JSONItem &) { }

void winMain::btnGenerate_Pressed(DesktopCustomButton *) { }

void winMain::btnGenerateMiniMax_Pressed(DesktopCustomButton *) { }

void winMain::btnTagsOnly_Pressed(DesktopCustomButton *) { }
