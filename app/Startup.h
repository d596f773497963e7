#pragma once

#include "app/App.h"

#include <memory>

// Turns a running QApplication into the program: registers the file
// types, creates the application object with its version data, installs
// the menu bar, and opens the main window. The caller keeps the returned
// application object for as long as the event loop runs.
//
// Usage (main):
//     QApplication application(argc, argv);
//     const std::unique_ptr<App> app = StartApplication();
//     return QApplication::exec();
std::unique_ptr<App> StartApplication();
