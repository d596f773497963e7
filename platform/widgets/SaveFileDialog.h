#pragma once

#include "platform/widgets/FileDialog.h"

// Asks for the name of a file to write; the dialog itself asks before an
// existing file is replaced. See FileDialog for the settings.
class SaveFileDialog final : public FileDialog {
public:
    SaveFileDialog()
        : FileDialog(FileDialogRequest::Kind::Save)
    {
    }
};
