#pragma once

#include <QString>

#include <optional>

// A place in the file system: a file or a folder that may or may not exist
// yet. It is a value: copying it copies the path, nothing is opened. Where
// the program needs "a file or none" it holds a std::optional<FolderItem>.
class FolderItem final {
public:
    // Takes a path in Qt's form or the platform's native form; a relative
    // path is taken from the current folder. The stored path is absolute and
    // cleaned ("a/./b/../c" becomes "a/c").
    explicit FolderItem(const QString &path);

    // The user's Documents folder, or the home folder where the system names
    // none.
    static FolderItem DocumentsFolder();
    // The running program's executable file and the folder that holds it.
    // Both need the application object to exist.
    static FolderItem ExecutableFile();
    static FolderItem ExecutableFolder();

    // The item of this folder with exactly that name; it need not exist.
    // A name that is a symbolic link is resolved to what it points to.
    // Raises IOException for a name that is not a single file name (empty,
    // "." or "..", or holding a path separator).
    FolderItem Child(const QString &name) const;
    // The folder that holds this item; none for the root of a file system.
    std::optional<FolderItem> Parent() const;

    bool Exists() const;
    bool IsFolder() const;

    // The last component of the path ("Song - Preset.json").
    QString Name() const;
    // The name as the system shows it to the user: the name itself, or the
    // whole path for a root that has no name.
    QString DisplayName() const;
    // The full path with the platform's separators.
    QString NativePath() const;
    // The item's file URL, percent-encoded ("file:///home/a/My%20Song.txt").
    QString URLPath() const;

    bool operator==(const FolderItem &other) const { return m_path == other.m_path; }
    bool operator!=(const FolderItem &other) const { return !(*this == other); }

private:
    struct Resolved { };
    FolderItem(const QString &cleanAbsolutePath, Resolved);

    QString m_path;
};
