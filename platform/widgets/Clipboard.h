#pragma once

#include <QString>

// The system clipboard, reached through the ClipboardProvider so tests can
// read what the program put there without touching the real clipboard.
//
// Usage:
//     Clipboard clipboard;
//     clipboard.SetText(text);
//     clipboard.Close();
class Clipboard final {
public:
    Clipboard() = default;
    Clipboard(const Clipboard &) = delete;
    Clipboard &operator=(const Clipboard &) = delete;

    QString Text() const;
    // Puts plain text on the clipboard, replacing what was there.
    void SetText(const QString &text);
    bool TextAvailable() const { return !Text().isEmpty(); }

    // Releases the clipboard. Qt holds nothing open between calls, so there
    // is nothing to release; kept so callers read as they always did.
    void Close() { }
};
