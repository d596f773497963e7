/*
 * Keeps one process-wide registry of file types by name, which Register fills and Registered and
 * NameFilters read. FilterText registers on demand, so a type handed to a dialog filter is known
 * by the time NameFilters expands the filter text into patterns. Extension lists are split afresh
 * on each call.
 */
#include "platform/FileType.h"

#include "platform/Text.h"

#include <QHash>

namespace {

QHash<QString, FileType> &registry()
{
    // A function-local static, built on first use whatever the order of static initialization.
    static QHash<QString, FileType> types;
    return types;
}

} // namespace

QStringList FileType::ExtensionList() const
{
    QStringList list;
    const QStringList parts = m_extensions.split(u';');
    for (const QString &part : parts) {
        const QString extension = Text::trim(part);
        if (!extension.isEmpty())
            list.append(extension);
    }
    return list;
}

bool FileType::Matches(const QString &fileName) const
{
    const QStringList extensions = ExtensionList();
    for (const QString &extension : extensions) {
        if (Text::endsWithCI(fileName, extension))
            return true;
    }
    return false;
}

void FileType::Register() const
{
    // Stores a copy, so later changes to this object reach the registry only through another
    // Register.
    registry().insert(m_name, *this);
}

bool FileType::IsRegistered() const
{
    return registry().contains(m_name);
}

QString FileType::FilterText() const
{
    // Only the name is checked, so a different type already registered under this name is kept,
    // not replaced.
    if (!IsRegistered())
        Register();
    return m_name;
}

std::optional<FileType> FileType::Registered(const QString &name)
{
    const auto found = registry().constFind(name);
    if (found == registry().constEnd())
        return std::nullopt;
    return *found;
}

QStringList FileType::NameFilters(const QString &filterText)
{
    QStringList filters;
    const QStringList names = filterText.split(u';');
    for (const QString &rawName : names) {
        const QString name = Text::trim(rawName);
        if (name.isEmpty())
            continue;
        const std::optional<FileType> type = Registered(name);
        if (!type) {
            filters.append(name);
            continue;
        }
        QStringList patterns;
        const QStringList extensions = type->ExtensionList();
        for (const QString &extension : extensions)
            patterns.append(u'*' + extension);
        filters.append(QStringLiteral("%1 (%2)").arg(name, patterns.join(u' ')));
    }
    return filters;
}
