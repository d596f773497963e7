#pragma once

#include "platform/widgets/FileDialog.h"

// Asks for an existing file to read. See FileDialog for the settings.
class OpenFileDialog final : public FileDialog {
public:
    OpenFileDialog()
        : FileDialog(FileDialogRequest::Kind::Open)
    {
    }
};
