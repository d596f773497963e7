/*
 * Checks the shared MainMenuBar built by Instance(): three menus holding 20 entries, all names
 * unique, each caption, separator and shortcut in order, and every item auto-enabled and visible.
 * It also checks that only Exit is a quit item, and that the native QMenuBar built from it shows
 * the same actions. The last test starts the App and checks its version data, its menu bar and the
 * registered file types. QTest runs the slots in declaration order, so the earlier tests build the
 * bar through Instance() before any App exists.
 */
#include "app/MainMenuBar.h"
#include "app/Startup.h"
#include "platform/FileType.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <QtTest>

#include <set>

namespace {

// One expected menu item: its object name, its caption with & marking the mnemonic, and its
// shortcut in portable text, empty when it has none.
struct Entry {
    QString name;
    QString text;
    QString shortcut;
};

using Menu = QList<Entry>;

// The caption that marks a separator, both in expectedBar() and in the bar itself.
const QString Sep = QStringLiteral("-");

// The bar as the user sees it, menu by menu.
QList<QPair<Entry, Menu>> expectedBar()
{
    // Menus and entries in the order they appear; "Claer All" and "EditClaerAll" are spelt as the
    // bar spells them.
    return {
        {{"FileMenu", "&File", ""},
            {{"FileLoadPresets", "Load Presets...", ""}, {"FileSavePresets", "Save Presets...", ""},
                {"FileSeparatorPresets", Sep, ""}, {"FileQuit", "E&xit", ""}}},
        {{"EditMenu", "&Edit", ""},
            {{"EditUndo", "&Undo", "Ctrl+Z"}, {"EditSeparator1", Sep, ""},
                {"EditCut", "Cu&t", "Ctrl+X"}, {"EditCopy", "&Copy", "Ctrl+C"},
                {"EditPaste", "&Paste", "Ctrl+V"}, {"EditClear", "&Delete", ""},
                {"EditSeparator2", Sep, ""}, {"EditSelectAll", "Select &All", "Ctrl+A"},
                {"UntitledSeparator", Sep, ""}, {"EditClaerAll", "Claer All", ""}}},
        {{"HelpMenu", "&Help", ""},
            {{"HelpUserDocumentation", "User Documentation", ""},
                {"HelpHowtoUseAILyricMetatagsMasterGuide",
                    "How to Use AI Lyric Metatags (Master Guide)", ""},
                {"HelpHowtoUseSuno", "How to Use Suno", ""}, {"UntitledSeparator0", Sep, ""},
                {"HelpAbout", "About", ""}, {"HelpLicenseAgreement", "License Agreement", ""}}},
    };
}

} // namespace

class MainMenuBarTest : public QObject {
    Q_OBJECT

private slots:
    void instance_isBuiltOnceAndShared();
    void bar_holdsTheMenusAndEntriesInOrder();
    void bar_everyEntryIsAutomaticallyEnabledAndVisible();
    void bar_onlyExitIsTheQuitItem();
    void nativeBar_showsTheSameCaptionsAndShortcuts();
    void startup_setsTheVersionDataAndTheMenuBar();
};

void MainMenuBarTest::instance_isBuiltOnceAndShared()
{
    MainMenuBar *first = MainMenuBar::Instance();
    MainMenuBar *second = MainMenuBar::Instance();
    QCOMPARE(first, second);
    // Three menus with 4, 10 and 6 entries give 3 + 20 = 23 items. A set of 23 names then means no
    // name repeats across menus and entries.
    QCOMPARE(first->Count(), 3);

    std::set<QString> names;
    int entries = 0;
    for (int m = 0; m < first->Count(); ++m) {
        DesktopMenuItem *menu = first->MenuAt(m);
        names.insert(menu->Name());
        ++entries;
        for (int e = 0; e < menu->Count(); ++e) {
            names.insert(menu->MenuAt(e)->Name());
            ++entries;
        }
    }
    QCOMPARE(entries, 23);
    QCOMPARE(names.size(), size_t(23));
}

void MainMenuBarTest::bar_holdsTheMenusAndEntriesInOrder()
{
    const MainMenuBar *bar = MainMenuBar::Instance();
    const auto expected = expectedBar();
    QCOMPARE(bar->Count(), expected.size());
    for (int m = 0; m < expected.size(); ++m) {
        const DesktopMenuItem *menu = bar->MenuAt(m);
        QCOMPARE(menu->Name(), expected[m].first.name);
        QCOMPARE(menu->Text(), expected[m].first.text);
        // Menu titles carry no shortcut, and entries have no submenus.
        QVERIFY(menu->Shortcut().isEmpty());
        const Menu &entries = expected[m].second;
        QCOMPARE(menu->Count(), entries.size());
        for (int e = 0; e < entries.size(); ++e) {
            const DesktopMenuItem *entry = menu->MenuAt(e);
            QCOMPARE(entry->Name(), entries[e].name);
            QCOMPARE(entry->Text(), entries[e].text);
            QCOMPARE(entry->Shortcut(), entries[e].shortcut);
            QCOMPARE(entry->Count(), 0);
            // Every entry is found from the bar by its name.
            QCOMPARE(bar->FindItem(entries[e].name), entry);
        }
    }
}

void MainMenuBarTest::bar_everyEntryIsAutomaticallyEnabledAndVisible()
{
    const MainMenuBar *bar = MainMenuBar::Instance();
    for (int m = 0; m < bar->Count(); ++m) {
        const DesktopMenuItem *menu = bar->MenuAt(m);
        QVERIFY(menu->AutoEnabled());
        QVERIFY(menu->Visible());
        for (int e = 0; e < menu->Count(); ++e) {
            QVERIFY2(menu->MenuAt(e)->AutoEnabled(), qPrintable(menu->MenuAt(e)->Name()));
            QVERIFY(menu->MenuAt(e)->Visible());
        }
    }
}

void MainMenuBarTest::bar_onlyExitIsTheQuitItem()
{
    const MainMenuBar *bar = MainMenuBar::Instance();
    for (const auto &menu : expectedBar()) {
        for (const Entry &entry : menu.second) {
            // Only FileQuit has the DesktopQuitMenuItem class; the cast gives null for every other
            // entry, including separators.
            const bool quit = dynamic_cast<DesktopQuitMenuItem *>(bar->FindItem(entry.name));
            QCOMPARE(quit, entry.name == "FileQuit");
        }
    }
}

void MainMenuBarTest::nativeBar_showsTheSameCaptionsAndShortcuts()
{
    QWidget window;
    // Built on a throwaway window, so the shared bar's own state is what is compared.
    QMenuBar *native = MainMenuBar::Instance()->CreateNativeMenuBar(&window, {});
    const auto expected = expectedBar();
    const QList<QAction *> menus = native->actions();
    QCOMPARE(menus.size(), expected.size());
    for (int m = 0; m < expected.size(); ++m) {
        QCOMPARE(menus[m]->text(), expected[m].first.text);
        const QList<QAction *> entries = menus[m]->menu()->actions();
        QCOMPARE(entries.size(), expected[m].second.size());
        for (int e = 0; e < entries.size(); ++e) {
            const Entry &entry = expected[m].second[e];
            QCOMPARE(entries[e]->objectName(), entry.name);
            // Separators become separator actions; their text and shortcut are not compared.
            QCOMPARE(entries[e]->isSeparator(), entry.text == Sep);
            if (entry.text == Sep)
                continue;
            QCOMPARE(entries[e]->text(), entry.text);
            // The expected shortcut is parsed in portable form, so "Ctrl+Z" compares equal
            // whatever the platform's native text. An empty string parses to an empty sequence.
            QCOMPARE(entries[e]->shortcut(),
                QKeySequence::fromString(entry.shortcut, QKeySequence::PortableText));
        }
    }
}

void MainMenuBarTest::startup_setsTheVersionDataAndTheMenuBar()
{
    // The App adopts the bar that Instance() already built, not a second one.
    const std::unique_ptr<App> app = StartApplication();

    QCOMPARE(App::Current(), app.get());
    QCOMPARE(app->MajorVersion(), 2);
    QCOMPARE(app->MinorVersion(), 2);
    QCOMPARE(app->BugVersion(), 1);
    QCOMPARE(app->NonReleaseVersion(), 0);
    QCOMPARE(app->StageCode(), int(DesktopApplication::Final));
    QCOMPARE(app->LongVersion(), QString("Brisko Software"));
    // The version string joins major, minor, bug and non-release numbers with dots: 2.2.1.0.
    QCOMPARE(app->Version(), QString("2.2.1.0"));
    QVERIFY(app->Description().isEmpty());
    QCOMPARE(app->MenuBar(), MainMenuBar::Instance());
    // The file types are registered before any window exists.
    QVERIFY(FileType::Registered("text/plain"));
    QVERIFY(FileType::Registered("application/preset"));
}

QTEST_MAIN(MainMenuBarTest)
#include "tst_mainmenubar.moc"
