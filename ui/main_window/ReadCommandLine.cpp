/*
 * Both walks use forEachControl, which keeps only window objects that cast to DesktopUIControl.
 * The disable walk skips the status line by name.
 */
#include "ui/main_window/ReadCommandLine.h"

#include "platform/Text.h"
#include "platform/widgets/DesktopUIControl.h"
#include "platform/widgets/DesktopWindow.h"

namespace {

const QString StatusLineName = QStringLiteral("lblStatus");

// Walks the window's objects in creation order; the count is read afresh
// at every step.
template<typename Visit>
void forEachControl(DesktopWindow *window, Visit visit)
{
    // Because the count is read again at each step, an object added during a visit is visited as
    // well.
    for (int index = 0; index < window->ObjectCount(); ++index) {
        if (auto *control = dynamic_cast<DesktopUIControl *>(window->ObjectAt(index)))
            visit(control);
    }
}

} // namespace

void ReadCommandLine::DisableAllControls(DesktopWindow *window)
{
    forEachControl(window, [](DesktopUIControl *control) {
        if (!Text::equalsCI(control->Name(), StatusLineName))
            control->SetEnabled(false);
    });
}

void ReadCommandLine::EnableAllControls(DesktopWindow *window)
{
    forEachControl(window, [](DesktopUIControl *control) { control->SetEnabled(true); });
}
