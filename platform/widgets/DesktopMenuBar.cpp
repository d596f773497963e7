/*
 * Turns a DesktopMenuItem tree into a Qt menu bar for one window and routes its commands. Building
 * walks the tree recursively and records each created QMenu and QAction on its item, so later item
 * changes and the item's destruction reach them. Enabling of automatically enabled entries is
 * worked out each time a menu is about to open. A chosen command tries the window's handler, then
 * the item's own action, then a standard Edit command on whichever text control has the focus at
 * that moment.
 */
#include "platform/widgets/DesktopMenuBar.h"

#include "platform/Event.h"
#include "platform/widgets/ClipboardProvider.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace {

// Entry names that select a standard Edit command; they must match exactly.
const QString EditUndo = QStringLiteral("EditUndo");
const QString EditCut = QStringLiteral("EditCut");
const QString EditCopy = QStringLiteral("EditCopy");
const QString EditPaste = QStringLiteral("EditPaste");
const QString EditClear = QStringLiteral("EditClear");
const QString EditSelectAll = QStringLiteral("EditSelectAll");

// The focused text control, seen through what the Edit commands need of
// it. Rich-text and plain-text areas share QTextCursor, so one path serves
// both.
struct FocusedText {
    QLineEdit *line = nullptr;
    QTextEdit *rich = nullptr;
    QPlainTextEdit *plain = nullptr;

    // Each cast gives null for an absent focus widget or one of another type; the three classes
    // are unrelated, so at most one member is set.
    static FocusedText find()
    {
        FocusedText focused;
        QWidget *widget = QApplication::focusWidget();
        focused.line = qobject_cast<QLineEdit *>(widget);
        focused.rich = qobject_cast<QTextEdit *>(widget);
        focused.plain = qobject_cast<QPlainTextEdit *>(widget);
        return focused;
    }

    bool exists() const { return line || rich || plain; }

    bool readOnly() const
    {
        if (line)
            return line->isReadOnly();
        if (rich)
            return rich->isReadOnly();
        return plain && plain->isReadOnly();
    }

    // Only valid when rich or plain is set; callers go through this only after line was found null
    // and a control exists.
    QTextCursor cursor() const { return rich ? rich->textCursor() : plain->textCursor(); }
    void setCursor(const QTextCursor &cursor) const
    {
        if (rich)
            rich->setTextCursor(cursor);
        else
            plain->setTextCursor(cursor);
    }

    bool hasSelection() const { return line ? line->hasSelectedText() : cursor().hasSelection(); }

    // The selection as plain text with the document's paragraph breaks
    // turned back into line breaks.
    QString selectedText() const
    {
        if (line)
            return line->selectedText();
        return cursor().selection().toPlainText();
    }

    bool undoAvailable() const
    {
        if (line)
            return line->isUndoAvailable();
        return (rich ? rich->document() : plain->document())->isUndoAvailable();
    }

    void removeSelection() const
    {
        if (line) {
            line->del();
            return;
        }
        // Removing through the copy edits the document; setting it back moves the widget's own
        // cursor to the result.
        QTextCursor textCursor = cursor();
        textCursor.removeSelectedText();
        setCursor(textCursor);
    }

    // Pasted text goes in as plain text, whatever the clipboard offers.
    void insert(const QString &text) const
    {
        if (line)
            line->insert(text);
        else if (rich)
            rich->insertPlainText(text);
        else
            plain->insertPlainText(text);
    }
};

} // namespace

QMenuBar *DesktopMenuBar::CreateNativeMenuBar(QWidget *window, MenuHandlerLookup lookup)
{
    // Parented to the window, so the bar is destroyed with it.
    auto *bar = new QMenuBar(window);
    // A bar without a name gets "menuBar".
    bar->setObjectName(Name().isEmpty() ? QStringLiteral("menuBar") : Name());
    for (int index = 0; index < Count(); ++index) {
        DesktopMenuItem *menuItem = MenuAt(index);
        QMenu *menu = bar->addMenu(menuItem->Text());
        menu->setObjectName(menuItem->Name());
        QAction *action = menu->menuAction();
        action->setObjectName(menuItem->Name());
        // Each window appends its own objects, so an item holds one menu and action per window
        // showing the bar.
        menuItem->m_menus.append(menu);
        menuItem->m_actions.append(action);
        menuItem->applyToNative(action);
        fillNativeMenu(menuItem, menu, lookup);
    }
    return bar;
}

void DesktopMenuBar::fillNativeMenu(
    DesktopMenuItem *item, QMenu *menu, const MenuHandlerLookup &lookup)
{
    for (int index = 0; index < item->Count(); ++index) {
        DesktopMenuItem *child = item->MenuAt(index);
        // Any entry with children becomes a submenu, whatever its caption.
        addNativeEntry(child, menu, child->Count() > 0, lookup);
    }
    // Automatic enabling follows the focused control and the bound
    // handlers, which change while the menu is closed: decide on opening.
    QObject::connect(menu, &QMenu::aboutToShow, menu,
        [item, lookup] { Event::guarded("menu opening", [&] { updateEnabling(item, lookup); }); });
}

QAction *DesktopMenuBar::addNativeEntry(
    DesktopMenuItem *item, QMenu *menu, bool asMenu, const MenuHandlerLookup &lookup)
{
    QAction *action = nullptr;
    if (asMenu) {
        QMenu *submenu = menu->addMenu(item->Text());
        submenu->setObjectName(item->Name());
        item->m_menus.append(submenu);
        action = submenu->menuAction();
        // Recurses, so submenus of any depth are built and each gets its own opening handler.
        fillNativeMenu(item, submenu, lookup);
    } else if (item->IsSeparator()) {
        action = menu->addSeparator();
    } else {
        action = menu->addAction(item->Text());
        // Captures the item by raw pointer; the item's destructor deletes this action, so the
        // callback does not run after the item is gone.
        QObject::connect(action, &QAction::triggered, action,
            [item, lookup] { Event::guarded("menu command", [&] { choose(item, lookup); }); });
    }
    action->setObjectName(item->Name());
    item->m_actions.append(action);
    item->applyToNative(action);
    return action;
}

void DesktopMenuBar::updateEnabling(const DesktopMenuItem *item, const MenuHandlerLookup &lookup)
{
    for (int index = 0; index < item->Count(); ++index) {
        DesktopMenuItem *child = item->MenuAt(index);
        bool enabled = child->Enabled();
        if (child->AutoEnabled()) {
            const QString name = child->Name();
            // An entry with children is always enabled. For example, an auto-enabled "EditCopy"
            // with no bound handler is enabled only while the focused text control has a
            // selection; an empty handler from the lookup counts as none.
            enabled = child->Count() > 0 || child->HasOwnAction() || (lookup && lookup(name))
                || CanRunStandardCommand(name);
        }
        // Separators keep their state, and pointers to actions already deleted are skipped.
        for (const QPointer<QAction> &action : std::as_const(child->m_actions)) {
            if (action && !child->IsSeparator())
                action->setEnabled(enabled);
        }
    }
}

void DesktopMenuBar::choose(DesktopMenuItem *item, const MenuHandlerLookup &lookup)
{
    const QString name = item->Name();
    if (lookup) {
        // A handler that returns false lets the item's own action and then the standard command
        // have their turn.
        if (const MenuHandler handler = lookup(name); handler && handler())
            return;
    }
    if (item->MenuItemSelected())
        return;
    // The result is ignored; a name with no standard command does nothing.
    RunStandardCommand(name);
}

bool DesktopMenuBar::CanRunStandardCommand(const QString &itemName)
{
    // With no focused text control every Edit command is unavailable, select all included.
    const FocusedText focused = FocusedText::find();
    if (!focused.exists())
        return false;
    if (itemName == EditUndo)
        return !focused.readOnly() && focused.undoAvailable();
    if (itemName == EditCut || itemName == EditClear)
        return !focused.readOnly() && focused.hasSelection();
    if (itemName == EditCopy)
        return focused.hasSelection();
    if (itemName == EditPaste)
        return !focused.readOnly() && !ClipboardProvider::current().text().isEmpty();
    // Select all needs only a focused text control, read-only or not; any other name gives false.
    return itemName == EditSelectAll;
}

bool DesktopMenuBar::RunStandardCommand(const QString &itemName)
{
    if (!CanRunStandardCommand(itemName))
        return false;
    // Looked up again after the check; nothing in between moves the focus.
    const FocusedText focused = FocusedText::find();
    if (itemName == EditUndo) {
        if (focused.line)
            focused.line->undo();
        else if (focused.rich)
            focused.rich->undo();
        else
            focused.plain->undo();
    } else if (itemName == EditCut) {
        // The selection is copied before it is removed; read-only controls were already excluded
        // by the check.
        ClipboardProvider::current().setText(focused.selectedText());
        focused.removeSelection();
    } else if (itemName == EditCopy) {
        ClipboardProvider::current().setText(focused.selectedText());
    } else if (itemName == EditPaste) {
        // Inserted as plain text, even into a rich-text area.
        focused.insert(ClipboardProvider::current().text());
    } else if (itemName == EditClear) {
        focused.removeSelection();
    } else if (itemName == EditSelectAll) {
        if (focused.line)
            focused.line->selectAll();
        else if (focused.rich)
            focused.rich->selectAll();
        else
            focused.plain->selectAll();
    }
    return true;
}
