/*
 * Tests for DesktopMenuBar and how it drives native Qt menus. makeBar builds a shared model of two
 * menus, and each MenuWindow turns it into its own QMenuBar through CreateNativeMenuBar, with a
 * lookup into that window's MenuHandlerTable. Native actions and menus carry their item's name as
 * object name, so tests find them with findChild. The cases cover lookup, keeping actions in step
 * with later item changes, running handlers by name, the quit item's own action, the standard edit
 * commands on the focused widget, automatic enabling when a menu is about to show, and removal
 * when the bar is destroyed.
 */
#include "platform/widgets/DesktopApplication.h"
#include "platform/widgets/DesktopMenuBar.h"
#include "tests/fakes/widgets/ScriptedDesktop.h"

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// Items are auto-enabled, so their enabled state is decided each time their menu opens.
std::unique_ptr<DesktopMenuItem> makeItem(
    const QString &name, const QString &text, const QString &shortcut = QString())
{
    auto item = std::make_unique<DesktopMenuItem>();
    item->SetName(name);
    item->SetAutoEnabled(true);
    item->SetText(text);
    item->SetShortcut(shortcut);
    return item;
}

// A bar with a File menu (a command, a separator, the quit item) and an
// Edit menu with the standard commands.
std::unique_ptr<DesktopMenuBar> makeBar()
{
    auto bar = std::make_unique<DesktopMenuBar>();
    DesktopMenuItem *file = bar->AddMenu(makeItem("FileMenu", "&File"));
    file->AddMenu(makeItem("FileOpen", "Open..."));
    // An item whose text is "-" becomes a separator. IsSeparator() reports it, and the native menu
    // shows a separator action.
    file->AddMenu(makeItem("FileSeparator", "-"));
    // The quit item is a subclass with an action of its own. It ends the event loop unless a
    // handler takes the command.
    auto quit = std::make_unique<DesktopQuitMenuItem>();
    quit->SetName("FileQuit");
    quit->SetAutoEnabled(true);
    quit->SetText("E&xit");
    file->AddMenu(std::move(quit));
    DesktopMenuItem *edit = bar->AddMenu(makeItem("EditMenu", "&Edit"));
    // Shortcut strings such as "Ctrl+Z" are turned into key sequences on the native action.
    edit->AddMenu(makeItem("EditUndo", "&Undo", "Ctrl+Z"));
    edit->AddMenu(makeItem("EditCut", "Cu&t", "Ctrl+X"));
    edit->AddMenu(makeItem("EditCopy", "&Copy", "Ctrl+C"));
    edit->AddMenu(makeItem("EditPaste", "&Paste", "Ctrl+V"));
    edit->AddMenu(makeItem("EditClear", "&Delete"));
    edit->AddMenu(makeItem("EditSelectAll", "Select &All", "Ctrl+A"));
    return bar;
}

// A window with a single-line field and a text area, its menu bar built
// from the given bar, and handlers bound by item name.
class MenuWindow : public QMainWindow {
public:
    explicit MenuWindow(DesktopMenuBar &bar)
    {
        auto *central = new QWidget(this);
        auto *layout = new QVBoxLayout(central);
        field = new QLineEdit(central);
        area = new QTextEdit(central);
        layout->addWidget(field);
        layout->addWidget(area);
        setCentralWidget(central);
        // The lookup reads handlers each time an item is chosen or checked. Handlers added later,
        // or a replaced table, therefore take effect without rebuilding the bar.
        setMenuBar(bar.CreateNativeMenuBar(
            this, [this](const QString &name) { return handlers.Find(name); }));
    }

    // findChild searches recursively by object name, which for native entries is the item name.
    QAction *action(const QString &name) const { return findChild<QAction *>(name); }
    QMenu *menu(const QString &name) const { return findChild<QMenu *>(name); }

    // Opens a menu the way a click does, so its entries decide their state.
    void openMenu(const QString &name)
    {
        QMenu *opened = menu(name);
        // Emitting aboutToShow directly runs the enable update a click would cause, without
        // opening a popup.
        Q_EMIT opened->aboutToShow();
    }

    MenuHandlerTable handlers;
    QLineEdit *field = nullptr;
    QTextEdit *area = nullptr;
};

} // namespace

class MenuBarTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void lookUp_findsDirectChildrenAndNestedItems();
    void nativeBar_showsCaptionsShortcutsAndSeparators();
    void nativeBar_followsLaterChangesOfAnItem();
    void choosing_runsTheHandlerBoundToTheName();
    void choosing_handlerDecliningFallsThroughToTheItemsOwnAction();
    void choosing_quitItemEndsTheEventLoop();
    void editCommands_workOnTheFocusedField_data();
    void editCommands_workOnTheFocusedField();
    void editCommands_onTextAreaCopyLineBreaksAndPastePlainText();
    void editCommands_undoRevertsTheLastEdit();
    void automaticEnabling_followsHandlersAndTheFocusedControl();
    void destroyingTheBar_removesItsEntriesFromOpenWindows();

private:
    // The edit commands act on the focused widget, so the window must be active and focus set.
    // Focus changes arrive through events, hence QTRY_COMPARE.
    void showAndFocus(MenuWindow &window, QWidget *control);

    ScriptedDesktop m_desktop;
};

void MenuBarTest::cleanup()
{
    m_desktop.reset();
}

void MenuBarTest::showAndFocus(MenuWindow &window, QWidget *control)
{
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    control->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), control);
}

void MenuBarTest::lookUp_findsDirectChildrenAndNestedItems()
{
    const auto bar = makeBar();
    QCOMPARE(bar->Count(), 2);
    QCOMPARE(bar->MenuAt(0)->Name(), QString("FileMenu"));
    // Indexes outside 0 to Count() - 1 return nullptr rather than throwing.
    QCOMPARE(bar->MenuAt(2), nullptr);
    QCOMPARE(bar->MenuAt(-1), nullptr);

    // Child() looks one level down only; FindItem() goes through the menus.
    QCOMPARE(bar->Child("EditMenu"), bar->MenuAt(1));
    QCOMPARE(bar->Child("EditCopy"), nullptr);
    DesktopMenuItem *copy = bar->FindItem("EditCopy");
    QVERIFY(copy);
    QCOMPARE(copy->Text(), QString("&Copy"));
    QCOMPARE(copy->Parent(), bar->MenuAt(1));
    QCOMPARE(bar->FindItem("NoSuchItem"), nullptr);

    QVERIFY(dynamic_cast<DesktopQuitMenuItem *>(bar->FindItem("FileQuit")));
    QVERIFY(!dynamic_cast<DesktopQuitMenuItem *>(bar->FindItem("FileOpen")));
    QVERIFY(bar->FindItem("FileSeparator")->IsSeparator());
}

void MenuBarTest::nativeBar_showsCaptionsShortcutsAndSeparators()
{
    const auto bar = makeBar();
    MenuWindow window(*bar);

    const QList<QAction *> menus = window.menuBar()->actions();
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus.at(0)->text(), QString("&File"));
    QCOMPARE(menus.at(1)->text(), QString("&Edit"));

    const QList<QAction *> fileEntries = window.menu("FileMenu")->actions();
    // The separator counts as one of the three native entries.
    QCOMPARE(fileEntries.size(), 3);
    QCOMPARE(fileEntries.at(0)->objectName(), QString("FileOpen"));
    QVERIFY(fileEntries.at(1)->isSeparator());
    QCOMPARE(fileEntries.at(2)->text(), QString("E&xit"));
    QVERIFY(fileEntries.at(2)->shortcut().isEmpty());

    QCOMPARE(window.action("EditCopy")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    QCOMPARE(window.action("EditSelectAll")->text(), QString("Select &All"));
    QVERIFY(window.action("EditClear")->shortcut().isEmpty());
}

void MenuBarTest::nativeBar_followsLaterChangesOfAnItem()
{
    const auto bar = makeBar();
    MenuWindow first(*bar);
    // Two windows built from one bar each hold their own actions, and a change to the item must
    // reach both.
    MenuWindow second(*bar);
    DesktopMenuItem *open = bar->FindItem("FileOpen");

    open->SetText("Open File...");
    open->SetShortcut("Ctrl+O");
    open->SetVisible(false);

    for (MenuWindow *window : {&first, &second}) {
        QAction *action = window->action("FileOpen");
        QCOMPARE(action->text(), QString("Open File..."));
        QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
        QVERIFY(!action->isVisible());
    }
}

void MenuBarTest::choosing_runsTheHandlerBoundToTheName()
{
    const auto bar = makeBar();
    MenuWindow window(*bar);
    MenuWindow other(*bar);
    int firstRuns = 0;
    int otherRuns = 0;
    window.handlers.Add("FileOpen", [&] {
        ++firstRuns;
        return true;
    });
    other.handlers.Add("FileOpen", [&] {
        ++otherRuns;
        return true;
    });

    // Only this window's action is triggered, so only this window's handler runs.
    window.action("FileOpen")->trigger();

    // Each window runs its own handler for the shared bar.
    QCOMPARE(firstRuns, 1);
    QCOMPARE(otherRuns, 0);
}

void MenuBarTest::choosing_handlerDecliningFallsThroughToTheItemsOwnAction()
{
    const auto bar = makeBar();
    MenuWindow window(*bar);
    DesktopApplication application;
    bool asked = false;
    window.handlers.Add("FileQuit", [&] {
        asked = true;
        return false;
    });

    // The trigger is posted with a zero timer so that it runs inside exec(). The handler returns
    // false, so the quit item's own action still runs and ends the loop with code 0.
    QTimer::singleShot(0, &window, [&] { window.action("FileQuit")->trigger(); });
    const int code = QApplication::exec();

    QVERIFY(asked);
    QCOMPARE(code, 0);
    QVERIFY(application.IsQuitting());
}

void MenuBarTest::choosing_quitItemEndsTheEventLoop()
{
    const auto bar = makeBar();
    MenuWindow window(*bar);
    window.show();
    DesktopApplication application;
    // A handler that takes the command stops the quit item's own action.
    window.handlers.Add("FileQuit", [] { return true; });
    window.action("FileQuit")->trigger();
    QVERIFY(!application.IsQuitting());

    // Replacing the table removes the handler. The lookup reads the current table, so the next
    // trigger falls through to the quit action.
    window.handlers = MenuHandlerTable();
    QTimer::singleShot(0, &window, [&] { window.action("FileQuit")->trigger(); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(application.IsQuitting());
    QVERIFY(!window.isVisible());
}

void MenuBarTest::editCommands_workOnTheFocusedField_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("clipboardBefore");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<QStringList>("clipboardWrites");

    // The field holds "hello world" with "world" selected.
    QTest::newRow("cut") << "EditCut"
                         << ""
                         << "hello " << QStringList {"world"};
    QTest::newRow("copy") << "EditCopy"
                          << ""
                          << "hello world" << QStringList {"world"};
    QTest::newRow("paste over the selection") << "EditPaste"
                                              << "there"
                                              << "hello there" << QStringList();
    QTest::newRow("delete") << "EditClear"
                            << ""
                            << "hello " << QStringList();
}

void MenuBarTest::editCommands_workOnTheFocusedField()
{
    QFETCH(QString, command);
    QFETCH(QString, clipboardBefore);
    QFETCH(QString, textAfter);
    QFETCH(QStringList, clipboardWrites);

    const auto bar = makeBar();
    MenuWindow window(*bar);
    showAndFocus(window, window.field);
    window.field->setText("hello world");
    window.field->setSelection(6, 5);
    m_desktop.setClipboardText(clipboardBefore);

    // The menu is opened first so that automatic enabling decides the command's state before it is
    // checked.
    window.openMenu("EditMenu");
    QVERIFY(window.action(command)->isEnabled());
    window.action(command)->trigger();

    QCOMPARE(window.field->text(), textAfter);
    QCOMPARE(m_desktop.clipboardWrites(), clipboardWrites);
}

void MenuBarTest::editCommands_onTextAreaCopyLineBreaksAndPastePlainText()
{
    const auto bar = makeBar();
    MenuWindow window(*bar);
    showAndFocus(window, window.area);
    window.area->setPlainText("first\nsecond");

    window.action("EditSelectAll")->trigger();
    // After Select All, Copy writes the whole text with its line break kept as "\n".
    window.action("EditCopy")->trigger();
    QCOMPARE(m_desktop.clipboardWrites(), QStringList {"first\nsecond"});

    // Markup on the clipboard arrives as the characters it is made of.
    m_desktop.setClipboardText("<b>bold</b>");
    window.action("EditPaste")->trigger();
    QCOMPARE(window.area->toPlainText(), QString("<b>bold</b>"));
}

void MenuBarTest::editCommands_undoRevertsTheLastEdit()
{
    const auto bar = makeBar();
    MenuWindow window(*bar);
    showAndFocus(window, window.field);
    QTest::keyClicks(window.field, "abc");
    // Typing "abc" and then Backspace leaves "ab". Undo reverts only the deletion, giving "abc".
    QTest::keyClick(window.field, Qt::Key_Backspace);
    QCOMPARE(window.field->text(), QString("ab"));

    window.action("EditUndo")->trigger();

    QCOMPARE(window.field->text(), QString("abc"));
}

void MenuBarTest::automaticEnabling_followsHandlersAndTheFocusedControl()
{
    const auto bar = makeBar();
    MenuWindow window(*bar);
    showAndFocus(window, window.field);
    window.field->setText("text");
    window.field->deselect();
    // An empty clipboard keeps Paste disabled, and deselect leaves nothing for Copy or Cut.
    m_desktop.setClipboardText(QString());

    window.openMenu("FileMenu");
    // With no handler bound, FileOpen is disabled. The quit item stays enabled because it has an
    // action of its own.
    QVERIFY(!window.action("FileOpen")->isEnabled());
    QVERIFY(window.action("FileQuit")->isEnabled());
    window.handlers.Add("FileOpen", [] { return true; });
    // The menu has to be opened again for the newly bound handler to enable the entry.
    window.openMenu("FileMenu");
    QVERIFY(window.action("FileOpen")->isEnabled());

    window.openMenu("EditMenu");
    QVERIFY(!window.action("EditCopy")->isEnabled());
    QVERIFY(!window.action("EditCut")->isEnabled());
    QVERIFY(!window.action("EditPaste")->isEnabled());
    // Select All is enabled while the field holds text, even with nothing selected.
    QVERIFY(window.action("EditSelectAll")->isEnabled());

    window.field->selectAll();
    m_desktop.setClipboardText("x");
    window.openMenu("EditMenu");
    QVERIFY(window.action("EditCopy")->isEnabled());
    QVERIFY(window.action("EditCut")->isEnabled());
    QVERIFY(window.action("EditPaste")->isEnabled());

    // A read-only field can be copied from but not changed.
    window.field->setReadOnly(true);
    window.openMenu("EditMenu");
    QVERIFY(window.action("EditCopy")->isEnabled());
    QVERIFY(!window.action("EditCut")->isEnabled());
    QVERIFY(!window.action("EditPaste")->isEnabled());

    // An entry that is not automatically enabled keeps its own state.
    DesktopMenuItem *open = bar->FindItem("FileOpen");
    // Once automatic enabling is off, opening the menu no longer overwrites the state set on the
    // item.
    open->SetAutoEnabled(false);
    open->SetEnabled(false);
    window.openMenu("FileMenu");
    QVERIFY(!window.action("FileOpen")->isEnabled());
}

void MenuBarTest::destroyingTheBar_removesItsEntriesFromOpenWindows()
{
    auto bar = makeBar();
    MenuWindow window(*bar);
    QVERIFY(window.action("EditCopy"));

    // Destroying the bar while the window still exists removes its menus and actions from that
    // window's native bar.
    bar.reset();

    QCOMPARE(window.action("EditCopy"), nullptr);
    QVERIFY(window.menuBar()->actions().isEmpty());
}

QTEST_MAIN(MenuBarTest)
#include "tst_menubar.moc"
