#pragma once

#include "platform/FolderItem.h"

#include <memory>

class QSaveFile;

// Writes a text file as UTF-8, exactly as given: no byte-order mark, no
// line-end conversion. The text goes to a temporary file beside the target
// that replaces the target only when Close succeeds, so a save that fails at
// any point (full disk, lost folder, an exception between Create and Close)
// leaves the file that was there before untouched. Every failure raises
// IOException with a message that can stand in the status line.
class TextOutputStream final {
public:
    // Starts a new file; an existing file of that name is replaced on Close.
    static TextOutputStream Create(const FolderItem &file);

    TextOutputStream(TextOutputStream &&other) noexcept;
    TextOutputStream &operator=(TextOutputStream &&other) noexcept;
    TextOutputStream(const TextOutputStream &) = delete;
    TextOutputStream &operator=(const TextOutputStream &) = delete;
    // A stream dropped without Close discards what it wrote.
    ~TextOutputStream();

    void Write(const QString &text);
    // Puts the written text in place of the file.
    void Close();

private:
    explicit TextOutputStream(const FolderItem &file);
    [[noreturn]] void fail(const QString &what);

    FolderItem m_file;
    std::unique_ptr<QSaveFile> m_save;
};
