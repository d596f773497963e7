#include "app/Startup.h"

#include "app/MainMenuBar.h"
#include "storage/FileTypeGroup1.h"

namespace {

void newAppInstance(App &app)
{
    app.SetVersionData(App::MajorVersionNumber, App::MinorVersionNumber, App::BugVersionNumber,
        App::NonReleaseVersionNumber, App::Stage, App::LongVersionText(), App::ShortVersionText(),
        QString());
    app.SetMenuBar(MainMenuBar::Instance());
}

} // namespace

std::unique_ptr<App> StartApplication()
{
    // Qt 6 scales for high-DPI screens and follows the system's light or
    // dark appearance by itself; nothing to switch on here.
    FileTypeGroup1::_Initialize();
    auto app = std::make_unique<App>();
    newAppInstance(*app);
    return app;
}
