#include "ui/main_window/winMain.h"

#include "platform/DebugLog.h"
#include "platform/Exceptions.h"
#include "platform/widgets/DesktopApplication.h"
#include "platform/widgets/DesktopLabel.h"
#include "ui/main_window/ReadCommandLine.h"

#include <QCoreApplication>

// The status line, the form lock, and the window's opening and closing.

void winMain::Event_Opening()
{
    SetStatus(QStringLiteral("Ready. AI provider: Groq."));
}

// Closing the main window ends the program, also while other windows of it
// are open: quitting closes them all.
void winMain::Event_Closing()
{
    if (DesktopApplication *application = DesktopApplication::Current())
        application->Quit(0);
    else
        QCoreApplication::quit();
}

void winMain::SetStatus(const QString &text)
{
    DesktopLabel *status = lblStatus();
    if (!status)
        throw NilObjectException(QStringLiteral("The window has no status line."));
    status->SetText(text);
    DebugLog(text);
}

void winMain::SetGenerationButtonsEnabled(bool enabled)
{
    if (enabled)
        ReadCommandLine::EnableAllControls(this);
    else
        ReadCommandLine::DisableAllControls(this);
}
