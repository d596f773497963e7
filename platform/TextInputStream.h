#pragma once

#include "platform/FolderItem.h"

#include <memory>

class QFile;

// Reads a whole text file as UTF-8. A leading byte-order mark is skipped;
// invalid bytes become U+FFFD. Every failure raises IOException.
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
    void Close();

private:
    explicit TextInputStream(const FolderItem &file);

    FolderItem m_file;
    std::unique_ptr<QFile> m_input;
};
