/*
 * Holds one menu entry's data and its children, and keeps every Qt action made for it in step:
 * each setter that changes how the entry looks stores the value and reapplies it to all live
 * actions. The parent owns its children through unique_ptr, and name lookups search either the
 * direct children or the whole subtree, depth first. The quit item ends the application through
 * DesktopApplication when one is current.
 */
#include "platform/widgets/DesktopMenuItem.h"

#include "platform/widgets/DesktopApplication.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>

namespace {

const QString SeparatorText = QStringLiteral("-");

} // namespace

DesktopMenuItem::~DesktopMenuItem()
{
    // The Qt actions call back into this item when chosen: take them away
    // with it.
    for (const QPointer<QMenu> &menu : std::as_const(m_menus))
        delete menu.data();
    // QPointer is null for anything already destroyed, so an action that went with its menu is not
    // deleted a second time.
    for (const QPointer<QAction> &action : std::as_const(m_actions))
        delete action.data();
}

void DesktopMenuItem::SetText(const QString &text)
{
    m_text = text;
    refreshNative();
}

bool DesktopMenuItem::IsSeparator() const
{
    // Only the exact caption "-" makes a separator.
    return m_text == SeparatorText;
}

void DesktopMenuItem::SetShortcut(const QString &shortcut)
{
    m_shortcut = shortcut;
    refreshNative();
}

void DesktopMenuItem::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    refreshNative();
}

void DesktopMenuItem::SetVisible(bool visible)
{
    m_visible = visible;
    refreshNative();
}

DesktopMenuItem *DesktopMenuItem::AddMenu(std::unique_ptr<DesktopMenuItem> item)
{
    item->m_parent = this;
    m_children.push_back(std::move(item));
    return m_children.back().get();
}

DesktopMenuItem *DesktopMenuItem::MenuAt(int index) const
{
    // Negative or too large indexes give nullptr instead of indexing the vector.
    if (index < 0 || index >= Count())
        return nullptr;
    return m_children[static_cast<size_t>(index)].get();
}

DesktopMenuItem *DesktopMenuItem::Child(const QString &name) const
{
    for (const auto &child : m_children) {
        if (child->Name() == name)
            return child.get();
    }
    return nullptr;
}

DesktopMenuItem *DesktopMenuItem::FindItem(const QString &name) const
{
    // Depth first: a match inside an earlier child's subtree is returned before a later sibling of
    // the same name, and the item itself is never compared.
    for (const auto &child : m_children) {
        if (child->Name() == name)
            return child.get();
        if (DesktopMenuItem *found = child->FindItem(name))
            return found;
    }
    return nullptr;
}

void DesktopMenuItem::applyToNative(QAction *action) const
{
    action->setVisible(m_visible);
    // A separator takes only its visibility.
    if (IsSeparator())
        return;
    action->setText(m_text);
    // Parsed in portable form such as "Ctrl+Z"; an empty string clears the shortcut.
    action->setShortcut(QKeySequence::fromString(m_shortcut, QKeySequence::PortableText));
    // Auto-enabled items leave their enabled state to DesktopMenuBar, which sets it when a menu
    // opens.
    if (!m_autoEnabled)
        action->setEnabled(m_enabled);
}

void DesktopMenuItem::refreshNative()
{
    for (const QPointer<QAction> &action : std::as_const(m_actions)) {
        if (action)
            applyToNative(action);
    }
}

bool DesktopQuitMenuItem::MenuItemSelected()
{
    // Without a current DesktopApplication, the Qt event loop is told to exit instead.
    if (DesktopApplication *application = DesktopApplication::Current())
        application->Quit(0);
    else
        QCoreApplication::exit(0);
    return true;
}
