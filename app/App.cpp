/*
 * Returns the platform's current application cast to App, or nullptr if it is none.
 */
#include "app/App.h"

App *App::Current()
{
    return dynamic_cast<App *>(DesktopApplication::Current());
}
