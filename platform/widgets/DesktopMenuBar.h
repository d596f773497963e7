#pragma once

#include "platform/widgets/DesktopMenuItem.h"

#include <QHash>
#include <QString>

#include <functional>

class QMenuBar;
class QWidget;

// A menu command handler of a window: returns true when it handled the
// command.
using MenuHandler = std::function<bool()>;

// The handlers a window binds to menu entries by their name.
class MenuHandlerTable final {
public:
    void Add(const QString &itemName, MenuHandler handler)
    {
        m_handlers.insert(itemName, std::move(handler));
    }
    MenuHandler Find(const QString &itemName) const { return m_handlers.value(itemName); }
    bool Contains(const QString &itemName) const { return m_handlers.contains(itemName); }

private:
    QHash<QString, MenuHandler> m_handlers;
};

// Finds the handler a window bound to an entry; an empty handler: none.
using MenuHandlerLookup = std::function<MenuHandler(const QString &itemName)>;

// A menu bar: its children are the menus. One bar can be shown by several
// windows; each window gets its own Qt menu bar built from the same items.
//
// Choosing an entry runs, in this order, the first of these that applies:
//  1. the handler the window bound to the entry's name, if it returns true;
//  2. the entry's own action (the quit item quits);
//  3. the standard Edit commands, by the entry's name, on the focused text
//     control: EditUndo, EditCut, EditCopy, EditPaste, EditClear (deletes
//     the selection) and EditSelectAll.
// Each Qt action carries its entry's name as objectName, so tests can find
// and trigger it.
class DesktopMenuBar : public DesktopMenuItem {
public:
    // Builds the Qt menu bar for a window (parented to it; the window
    // places it). The lookup is asked every time an entry is chosen or a
    // menu opens.
    QMenuBar *CreateNativeMenuBar(QWidget *window, MenuHandlerLookup lookup);

    // The standard Edit command of that entry name on the focused text
    // control: whether it can run now, and running it (true when it ran).
    static bool CanRunStandardCommand(const QString &itemName);
    static bool RunStandardCommand(const QString &itemName);

private:
    static QAction *addNativeEntry(
        DesktopMenuItem *item, QMenu *menu, bool asMenu, const MenuHandlerLookup &lookup);
    static void fillNativeMenu(DesktopMenuItem *item, QMenu *menu, const MenuHandlerLookup &lookup);
    static void updateEnabling(const DesktopMenuItem *item, const MenuHandlerLookup &lookup);
    static void choose(DesktopMenuItem *item, const MenuHandlerLookup &lookup);
};
