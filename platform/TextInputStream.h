#pragma once

#include "platform/FolderItem.h"

#include <memory>

class QFile;

// Reads a whole text file as UTF-8. A leading byte-order mark is skipped;
// invalid bytes become U+FFFD. Every failure raises IOException.
//
// Only regular files (or links to them) are opened: a pipe would block the
// caller until someone writes to it, and a device such as /dev/zero never
// ends.
class TextInputStream final {
public:
    static TextInputStream Open(const FolderItem &file);

    TextInputStream(TextInputStream &&other) noexcept;
    TextInputStream &operator=(TextInputStream &&other) noexcept;
    TextInputStream(const TextInputStream &) = delete;
    TextInputStream &operator=(const TextInputStream &) = delete;
    ~TextInputStream();

    // The text from the current position to the end.
    QString ReadAll();
    // The same, for a file that holds at most maximumBytes from the current
    // position. A longer one raises: from its size, before anything is
    // read, or, should it grow while it is read, after reading no more than
    // one byte past the bound.
    QString ReadAll(qint64 maximumBytes);
    void Close();

private:
    explicit TextInputStream(const FolderItem &file);
    QString read(qint64 maximumBytes);

    FolderItem m_file;
    std::unique_ptr<QFile> m_input;
};
