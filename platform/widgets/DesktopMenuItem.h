#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QAction;
class QMenu;

// One entry of a menu bar: a menu, a command or a separator (the caption
// "-"). Items form a tree: the bar holds the menus, a menu its entries.
// The tree is plain data; DesktopMenuBar turns it into Qt menus for a
// window and keeps those in step when an item changes later.
class DesktopMenuItem {
public:
    DesktopMenuItem() = default;
    virtual ~DesktopMenuItem();
    DesktopMenuItem(const DesktopMenuItem &) = delete;
    DesktopMenuItem &operator=(const DesktopMenuItem &) = delete;

    // Unique within its bar: handlers are bound to it and look-ups use it.
    QString Name() const { return m_name; }
    void SetName(const QString &name) { m_name = name; }

    // The caption; "&" stands before the access-key letter, and "-" makes
    // the entry a separator.
    QString Text() const { return m_text; }
    void SetText(const QString &text);
    bool IsSeparator() const;

    // Modifier and key joined by "+" ("Ctrl+Z"); empty for none.
    QString Shortcut() const { return m_shortcut; }
    void SetShortcut(const QString &shortcut);

    // An automatically enabled entry is enabled whenever the window has
    // something to do for it (a bound handler, the item's own action, or a
    // standard Edit command the focused text control can carry out);
    // otherwise Enabled decides.
    bool AutoEnabled() const { return m_autoEnabled; }
    void SetAutoEnabled(bool autoEnabled) { m_autoEnabled = autoEnabled; }
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);

    bool Visible() const { return m_visible; }
    void SetVisible(bool visible);

    // Appends an item as the last child and returns it; the tree owns it.
    DesktopMenuItem *AddMenu(std::unique_ptr<DesktopMenuItem> item);
    int Count() const { return static_cast<int>(m_children.size()); }
    // The child at an index, or nullptr when out of range.
    DesktopMenuItem *MenuAt(int index) const;
    // The direct child of that name, or nullptr.
    DesktopMenuItem *Child(const QString &name) const;
    // The item of that name anywhere below this one, or nullptr.
    DesktopMenuItem *FindItem(const QString &name) const;
    DesktopMenuItem *Parent() const { return m_parent; }

    // The item's own action when it is chosen and no handler of the window
    // took it; true when it did something. Plain items have none.
    virtual bool MenuItemSelected() { return false; }
    // True when the item has an action of its own (for automatic enabling).
    virtual bool HasOwnAction() const { return false; }

private:
    friend class DesktopMenuBar;

    void applyToNative(QAction *action) const;
    void refreshNative();

    QString m_name;
    QString m_text;
    QString m_shortcut;
    bool m_autoEnabled = false;
    bool m_enabled = true;
    bool m_visible = true;
    DesktopMenuItem *m_parent = nullptr;
    std::vector<std::unique_ptr<DesktopMenuItem>> m_children;

    // The Qt objects that show this item, one per window that shows the bar.
    QList<QPointer<QAction>> m_actions;
    QList<QPointer<QMenu>> m_menus;
};

// The quit command: chosen and not taken by a window's handler, it quits
// the application with exit code 0.
class DesktopQuitMenuItem final : public DesktopMenuItem {
public:
    bool MenuItemSelected() override;
    bool HasOwnAction() const override { return true; }
};
