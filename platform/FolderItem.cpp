/*
 * Holds one file-system place as a cleaned absolute path, fixed at construction. Factory methods
 * start from well-known folders, Child and Parent step one level down or up, and each query asks
 * QFileInfo again each time, so results follow the disk as it is now. Child checks the name, then
 * follows a symbolic link to its target. The private Resolved constructor is the one path in that
 * skips cleaning.
 */
#include "platform/FolderItem.h"

#include "platform/Exceptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace {

// Converts native separators to '/' first so QFileInfo understands them, makes the path absolute
// against the current folder, then removes "." and ".." steps.
QString cleanAbsolute(const QString &path)
{
    return QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(path)).absoluteFilePath());
}

} // namespace

FolderItem::FolderItem(const QString &path)
    : m_path(cleanAbsolute(path))
{
}

// Stores the path unchanged; callers must pass one that is already clean and absolute.
FolderItem::FolderItem(const QString &cleanAbsolutePath, Resolved)
    : m_path(cleanAbsolutePath)
{
}

FolderItem FolderItem::DocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // An empty writable location means the system names no Documents folder.
    return FolderItem(documents.isEmpty() ? QDir::homePath() : documents);
}

FolderItem FolderItem::ExecutableFile()
{
    return FolderItem(QCoreApplication::applicationFilePath());
}

FolderItem FolderItem::ExecutableFolder()
{
    return FolderItem(QCoreApplication::applicationDirPath());
}

FolderItem FolderItem::Child(const QString &name) const
{
    // A "name" that walks elsewhere would let a caller write outside the
    // folder it meant to write into.
    if (name.isEmpty() || name == u"." || name == u".." || name.contains(u'/')
        || name.contains(QDir::separator()))
        throw IOException(QStringLiteral("\"%1\" is not a valid file name.").arg(name));
    // A root such as "/" already ends in '/', so joining gives "/etc", not "//etc".
    const QString childPath = m_path.endsWith(u'/') ? m_path + name : m_path + u'/' + name;
    const QFileInfo info(childPath);
    if (info.isSymLink()) {
        const QString target = info.symLinkTarget();
        // An unreadable link yields an empty target; the link's own path is then kept.
        if (!target.isEmpty())
            return FolderItem(target);
    }
    return FolderItem(childPath, Resolved {});
}

std::optional<FolderItem> FolderItem::Parent() const
{
    // A root has no parent; asking QFileInfo would give the root again.
    if (QDir(m_path).isRoot())
        return std::nullopt;
    return FolderItem(QFileInfo(m_path).absolutePath());
}

bool FolderItem::Exists() const
{
    return QFileInfo::exists(m_path);
}

bool FolderItem::IsFolder() const
{
    return QFileInfo(m_path).isDir();
}

QString FolderItem::Name() const
{
    return QFileInfo(m_path).fileName();
}

QString FolderItem::DisplayName() const
{
    const QString name = Name();
    // A root's file name is empty, so the whole native path is shown instead.
    return name.isEmpty() ? NativePath() : name;
}

QString FolderItem::NativePath() const
{
    return QDir::toNativeSeparators(m_path);
}

QString FolderItem::URLPath() const
{
    return QUrl::fromLocalFile(m_path).toString(QUrl::FullyEncoded);
}
