#include "app/Startup.h"

#include "app/MainMenuBar.h"
#include "app/ProgramIcon.h"
#include "storage/FileTypeGroup1.h"
#include "ui/main_window/winMain.h"

#include <QApplication>
#include <QIcon>

namespace {

void newAppInstance(App &app)
{
    app.SetVersionData(App::MajorVersionNumber, App::MinorVersionNumber, App::BugVersionNumber,
        App::NonReleaseVersionNumber, App::Stage, App::LongVersionText(), App::ShortVersionText(),
        QString());
    app.SetMenuBar(MainMenuBar::Instance());
}

// The main window shows the application's one menu bar; its commands run
// the handlers the window bound to their names.
QMenuBar *mainWindowMenuBar(winMain *window)
{
    return MainMenuBar::Instance()->CreateNativeMenuBar(
        window, [window](const QString &itemName) { return window->MenuHandlerFor(itemName); });
}

} // namespace

std::unique_ptr<App> StartApplication()
{
    // Qt 6 scales for high-DPI screens and follows the system's light or
    // dark appearance by itself; nothing to switch on here.
    FileTypeGroup1::_Initialize();
    // Set for the whole application, so every window it opens carries the
    // icon in the window list, not only the main window.
    QApplication::setWindowIcon(ProgramIcon());
    auto app = std::make_unique<App>();
    newAppInstance(*app);
    winMain::MenuBarSource = mainWindowMenuBar;
    // Building the window shows it; from then on it lives while it is open.
    winMain::Instance();
    return app;
}
