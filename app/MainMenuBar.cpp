/*
 * Builds the program's single menu bar once, on first request, and keeps it in a function-local
 * static owner for the rest of the run. Instance runs Constructor, which fills the File, Edit and
 * Help menus in that order. Each of those calls addMenu to add a top-level menu, then adds its
 * entries with addEntry, which finds that menu by name. Entries appear in the order they are
 * added, and a text of "-" makes an entry a separator.
 */
#include "app/MainMenuBar.h"

#include "platform/Exceptions.h"

#include <memory>

namespace {

// Entry text that marks a separator; addEntry gives such entries no shortcut.
const QString Separator = QStringLiteral("-");

std::unique_ptr<MainMenuBar> &instance()
{
    // Empty until Instance stores a fully built bar; the static owner deletes it at program exit.
    static std::unique_ptr<MainMenuBar> bar;
    return bar;
}

std::unique_ptr<DesktopMenuItem> plainItem()
{
    return std::make_unique<DesktopMenuItem>();
}

} // namespace

MainMenuBar *MainMenuBar::Instance()
{
    if (!instance()) {
        // Built in a local owner first: if Constructor throws, this bar is destroyed and the
        // static stays empty, so the next call starts again.
        std::unique_ptr<MainMenuBar> bar(new MainMenuBar);
        bar->Constructor();
        instance() = std::move(bar);
    }
    return instance().get();
}

void MainMenuBar::Constructor()
{
    Untitled0();
    Untitled1();
    Untitled2();
}

void MainMenuBar::addMenu(const QString &name, const QString &text)
{
    auto menu = plainItem();
    menu->SetName(name);
    menu->SetAutoEnabled(true);
    menu->SetText(text);
    menu->SetVisible(true);
    menu->SetShortcut(QString());
    AddMenu(std::move(menu));
}

void MainMenuBar::addEntry(const QString &menuName, std::unique_ptr<DesktopMenuItem> entry,
    const QString &name, const QString &text, const QString &shortcut)
{
    entry->SetName(name);
    entry->SetAutoEnabled(true);
    entry->SetText(text);
    entry->SetVisible(true);
    // Separators keep no shortcut even if one is passed.
    if (text != Separator)
        entry->SetShortcut(shortcut);
    // The menu must already exist: addMenu has to run for menuName before any addEntry that names
    // it, or NilObjectException is thrown and the entry is dropped with its owner.
    DesktopMenuItem *menu = Child(menuName);
    if (!menu)
        throw NilObjectException(
            QStringLiteral("The menu bar has no menu named %1.").arg(menuName));
    menu->AddMenu(std::move(entry));
}

// The order of these calls is the order of the File menu's entries.
void MainMenuBar::Untitled0()
{
    const QString menu = QStringLiteral("FileMenu");
    addMenu(menu, QStringLiteral("&File"));
    addEntry(menu, plainItem(), QStringLiteral("FileLoadPresets"),
        QStringLiteral("Load Presets..."), QString());
    addEntry(menu, plainItem(), QStringLiteral("FileSavePresets"),
        QStringLiteral("Save Presets..."), QString());
    addEntry(menu, plainItem(), QStringLiteral("FileSeparatorPresets"), Separator, QString());
    // Exit uses the platform's quit item type rather than a plain item.
    addEntry(menu, std::make_unique<DesktopQuitMenuItem>(), QStringLiteral("FileQuit"),
        QStringLiteral("E&xit"), QString());
}

void MainMenuBar::Untitled1()
{
    const QString menu = QStringLiteral("EditMenu");
    addMenu(menu, QStringLiteral("&Edit"));
    addEntry(menu, plainItem(), QStringLiteral("EditUndo"), QStringLiteral("&Undo"),
        QStringLiteral("Ctrl+Z"));
    addEntry(menu, plainItem(), QStringLiteral("EditSeparator1"), Separator, QString());
    addEntry(menu, plainItem(), QStringLiteral("EditCut"), QStringLiteral("Cu&t"),
        QStringLiteral("Ctrl+X"));
    addEntry(menu, plainItem(), QStringLiteral("EditCopy"), QStringLiteral("&Copy"),
        QStringLiteral("Ctrl+C"));
    addEntry(menu, plainItem(), QStringLiteral("EditPaste"), QStringLiteral("&Paste"),
        QStringLiteral("Ctrl+V"));
    addEntry(menu, plainItem(), QStringLiteral("EditClear"), QStringLiteral("&Delete"), QString());
    addEntry(menu, plainItem(), QStringLiteral("EditSeparator2"), Separator, QString());
    addEntry(menu, plainItem(), QStringLiteral("EditSelectAll"), QStringLiteral("Select &All"),
        QStringLiteral("Ctrl+A"));
    addEntry(menu, plainItem(), QStringLiteral("UntitledSeparator"), Separator, QString());
    addEntry(
        menu, plainItem(), QStringLiteral("EditClaerAll"), QStringLiteral("Claer All"), QString());
}

void MainMenuBar::Untitled2()
{
    const QString menu = QStringLiteral("HelpMenu");
    addMenu(menu, QStringLiteral("&Help"));
    addEntry(menu, plainItem(), QStringLiteral("HelpUserDocumentation"),
        QStringLiteral("User Documentation"), QString());
    addEntry(menu, plainItem(), QStringLiteral("HelpHowtoUseAILyricMetatagsMasterGuide"),
        QStringLiteral("How to Use AI Lyric Metatags (Master Guide)"), QString());
    addEntry(menu, plainItem(), QStringLiteral("HelpHowtoUseSuno"),
        QStringLiteral("How to Use Suno"), QString());
    addEntry(menu, plainItem(), QStringLiteral("UntitledSeparator0"), Separator, QString());
    addEntry(menu, plainItem(), QStringLiteral("HelpAbout"), QStringLiteral("About"), QString());
    addEntry(menu, plainItem(), QStringLiteral("HelpLicenseAgreement"),
        QStringLiteral("License Agreement"), QString());
}
