#pragma once

#include "platform/FileType.h"

// The program's two file types, used as the filters of its file dialogs:
// Text for saved songs (SaveFileDialog::SetFilter(FileTypeGroup1::Text())),
// Preset for the preset dialogs (FileTypeGroup1::Preset()).
//
// Start-up calls _Initialize() once, before any window exists, so both types
// are registered when the first dialog opens. The accessors initialise on
// first use as well, so code and tests that run without start-up get the
// same types.
class FileTypeGroup1 final {
public:
    FileTypeGroup1() = delete;

    // "text/plain": ".txt" and sixteen further text extensions.
    static const FileType &Text();
    // "application/preset": ".preset".
    static const FileType &Preset();

    // Creates, configures and registers both types.
    static void _Initialize();
};
