#pragma once

#include <QString>

// What a file operation reports back to the window: whether it succeeded
// (the window then remembers the file) and the status text to show.
struct FileResult {
    bool succeeded = false;
    QString status;
};
