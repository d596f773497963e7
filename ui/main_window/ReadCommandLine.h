#pragma once

class DesktopWindow;

// The form lock's two walks over a window's controls. They touch nothing
// but the controls' enabled state, and pass over objects a window hosts
// that are not controls (the provider clients).
namespace ReadCommandLine {

// Disables every control of the window except the status line
// ("lblStatus", compared without regard to case).
void DisableAllControls(DesktopWindow *window);

// Enables every control of the window. It restores no earlier state: a
// control that was disabled before the lock is enabled too.
void EnableAllControls(DesktopWindow *window);

} // namespace ReadCommandLine
