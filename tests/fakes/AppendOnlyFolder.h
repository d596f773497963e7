#pragma once

#include <QString>

// Marks a folder append-only for as long as it lives: files can be added
// to it, but none in it replaced, renamed or removed, whoever asks. Unlike
// file permissions it also binds a process that runs as root, so a test can
// make the last step of a save, the rename over the old file, fail.
// Setting the mark takes the right to change file attributes (root, as a
// rule) and a file system that keeps them; isSet() says whether it took.
class AppendOnlyFolder final {
public:
    explicit AppendOnlyFolder(const QString &path);
    ~AppendOnlyFolder();
    AppendOnlyFolder(const AppendOnlyFolder &) = delete;
    AppendOnlyFolder &operator=(const AppendOnlyFolder &) = delete;

    bool isSet() const { return m_set; }

private:
    int m_fd = -1;
    int m_previousFlags = 0;
    bool m_set = false;
};
