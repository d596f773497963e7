/*
 * Drives the whole program as a user would. init starts a fresh App and main window for each test,
 * and cleanup closes the windows, destroys the App and resets the fixture. WindowFixture chooses
 * menu items by name, and its ScriptedDesktop answers message and file dialogs in the order they
 * are scripted. It also records those dialogs, opened URLs and clipboard writes, so a test can
 * check what reached the desktop. The tests cover start-up state, menu members, Claer All, help
 * documents, the Edit commands, preset save and load, a locked form, and quitting. The quit tests
 * run a real event loop through runUntilQuit.
 */
#include "app/MainMenuBar.h"
#include "app/Startup.h"
#include "platform/FileType.h"
#include "platform/widgets/DesktopCustomButton.h"
#include "platform/widgets/DesktopLabel.h"
#include "platform/widgets/DesktopTextArea.h"
#include "platform/widgets/DesktopTextField.h"
#include "platform/widgets/WindowRegistry.h"
#include "tests/fixtures/WindowFixture.h"
#include "ui/main_window/winMain.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// The style text the save test expects both in the preset's "style" value and in the style field
// after saving.
const QString Placeholder =
    QStringLiteral("Folk, Whimsical, Flute, Guitar, and Tambourine, Playful Acoustic");

} // namespace

// The program as a user meets it: started as main() starts it, driven
// through its menus and buttons, and quit.
class TestProgram : public QObject {
    Q_OBJECT

    WindowFixture ui;
    std::unique_ptr<App> app;
    winMain *window = nullptr;
    ScriptedDesktop &desktop = ui.desktop();

    // Searches the window's native menu bar for an action by object name; null if none has it.
    QAction *menuAction(const QString &itemName) const
    {
        return window->MenuBar()->findChild<QAction *>(itemName);
    }

    void choose(const QString &itemName) { WindowFixture::choose(window, itemName); }

    // Runs the event loop until the program quits; the action starts once
    // the loop runs.
    int runUntilQuit(const std::function<void()> &action)
    {
        // Queued with a zero delay, so the action runs inside the loop that exec() starts. exec()
        // then returns the exit code the quit passes.
        QTimer::singleShot(0, qApp, action);
        return QApplication::exec();
    }

private slots:
    void init()
    {
        ui.clearLog();
        app = StartApplication();
        window = ui.mainWindow();
    }

    void cleanup()
    {
        // A window still open is deleted without closing, so its closing
        // handler does not quit outside an event loop.
        ui.closeWindows();
        window = nullptr;
        app.reset();
        ui.reset();
    }

    void startup_opensOneMainWindowWithItsVersionDataAndMenus()
    {
        QVERIFY(window->isVisible());
        const QWidgetList windows = QApplication::topLevelWidgets();
        // Start-up shows exactly one window, the main one.
        QCOMPARE(std::count_if(windows.begin(), windows.end(),
                     [](const QWidget *widget) { return widget->isVisible(); }),
            qsizetype(1));
        QCOMPARE(window->lblStatus()->Text(), QString("Ready. AI provider: Groq."));
        // The ready message goes both to the status label and to the first log line.
        QCOMPARE(ui.logLines().value(0), QString("Ready. AI provider: Groq."));

        QCOMPARE(App::Current(), app.get());
        QCOMPARE(app->MajorVersion(), 2);
        QCOMPARE(app->MinorVersion(), 2);
        QCOMPARE(app->BugVersion(), 1);
        QCOMPARE(app->NonReleaseVersion(), 0);
        QCOMPARE(app->StageCode(), int(DesktopApplication::Final));
        QCOMPARE(app->LongVersion(), QString("Brisko Software"));
        QCOMPARE(app->Version(), QString("2.2.1.0"));
        QVERIFY(app->Description().isEmpty());
        QVERIFY(FileType::Registered("text/plain"));
        QVERIFY(FileType::Registered("application/preset"));

        // The application's menu bar and the window's are the same one.
        QCOMPARE(app->MenuBar(), MainMenuBar::Instance());
        // DesktopMenuBar::Of maps the window's native bar back to the shared bar, so both are one
        // object.
        QCOMPARE(DesktopMenuBar::Of(window->MenuBar()), MainMenuBar::Instance());
        const QList<QAction *> menus = window->MenuBar()->actions();
        QCOMPARE(menus.size(), 3);
        QCOMPARE(menus.at(2)->text(), QString("&Help"));
    }

    void menuItemMembers_returnTheItemOfTheirName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // All 23 item names, FileQuit and the separators included, listed in the reverse of their
        // order in the bar.
        const QList<QPair<const char *, const char *>> items = {{"HelpMenu", "&Help"},
            {"HelpLicenseAgreement", "License Agreement"}, {"HelpAbout", "About"},
            {"UntitledSeparator0", "-"}, {"HelpHowtoUseSuno", "How to Use Suno"},
            {"HelpHowtoUseAILyricMetatagsMasterGuide",
                "How to Use AI Lyric Metatags (Master Guide)"},
            {"HelpUserDocumentation", "User Documentation"}, {"EditMenu", "&Edit"},
            {"EditClaerAll", "Claer All"}, {"UntitledSeparator", "-"},
            {"EditSelectAll", "Select &All"}, {"EditSeparator2", "-"}, {"EditClear", "&Delete"},
            {"EditPaste", "&Paste"}, {"EditCopy", "&Copy"}, {"EditCut", "Cu&t"},
            {"EditSeparator1", "-"}, {"EditUndo", "&Undo"}, {"FileMenu", "&File"},
            {"FileQuit", "E&xit"}, {"FileSeparatorPresets", "-"},
            {"FileSavePresets", "Save Presets..."}, {"FileLoadPresets", "Load Presets..."}};
        for (const auto &[name, text] : items)
            QTest::newRow(name) << name << text;
    }

    void menuItemMembers_returnTheItemOfTheirName()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);

        // Each member by its name; the quit item's member returns its own
        // class.
        using Member = DesktopMenuItem *(winMain::*)() const;
        const QHash<QString, Member> members = {
            {"HelpMenu", &winMain::HelpMenu},
            {"HelpLicenseAgreement", &winMain::HelpLicenseAgreement},
            {"HelpAbout", &winMain::HelpAbout},
            {"UntitledSeparator0", &winMain::UntitledSeparator0},
            {"HelpHowtoUseSuno", &winMain::HelpHowtoUseSuno},
            {"HelpHowtoUseAILyricMetatagsMasterGuide",
                &winMain::HelpHowtoUseAILyricMetatagsMasterGuide},
            {"HelpUserDocumentation", &winMain::HelpUserDocumentation},
            {"EditMenu", &winMain::EditMenu},
            {"EditClaerAll", &winMain::EditClaerAll},
            {"UntitledSeparator", &winMain::UntitledSeparator},
            {"EditSelectAll", &winMain::EditSelectAll},
            {"EditSeparator2", &winMain::EditSeparator2},
            {"EditClear", &winMain::EditClear},
            {"EditPaste", &winMain::EditPaste},
            {"EditCopy", &winMain::EditCopy},
            {"EditCut", &winMain::EditCut},
            {"EditSeparator1", &winMain::EditSeparator1},
            {"EditUndo", &winMain::EditUndo},
            {"FileMenu", &winMain::FileMenu},
            {"FileSeparatorPresets", &winMain::FileSeparatorPresets},
            {"FileSavePresets", &winMain::FileSavePresets},
            {"FileLoadPresets", &winMain::FileLoadPresets},
        };
        // FileQuit is called directly because its member has a different return type. Every other
        // row name is a key of members.
        DesktopMenuItem *item =
            name == "FileQuit" ? window->FileQuit() : (window->*members.value(name))();
        QVERIFY(item);
        QCOMPARE(item->Name(), name);
        QCOMPARE(item->Text(), text);
        QCOMPARE(MainMenuBar::Instance()->FindItem(name), item);
        // Only the quit item has the quit class.
        QCOMPARE(dynamic_cast<DesktopQuitMenuItem *>(item) != nullptr, name == "FileQuit");
    }

    void claerAll_fromTheEditMenuAsksAndResetsTheForm()
    {
        window->txtSongName()->SetText("Lanterns");
        window->txtTempo()->SetText("84");
        window->txtDodizoResults()->SetText("[Title: Lanterns]");
        // Cancel leaves the form alone; only the dialog's action button clears it.
        desktop.answerNextMessageDialog(MessageDialogAnswer::Cancel);
        choose("EditClaerAll");
        QCOMPARE(window->txtSongName()->Text(), QString("Lanterns"));

        desktop.answerNextMessageDialog(MessageDialogAnswer::Action);
        choose("EditClaerAll");

        // Both clear requests asked, once for each scripted answer.
        QCOMPARE(desktop.messageDialogs().size(), 2);
        QCOMPARE(desktop.messageDialogs().at(1).message,
            QString("Are you sure you want to clear the data?"));
        QCOMPARE(desktop.messageDialogs().at(1).actionCaption, QString("Yes, Clear"));
        QVERIFY(window->txtSongName()->Text().isEmpty());
        QVERIFY(window->txtAuthor()->Text().isEmpty());
        // Clearing empties the text fields but puts the tempo back to 100.
        QCOMPARE(window->txtTempo()->Text(), QString("100"));
        QVERIFY(window->txtDodizoResults()->Text().isEmpty());
        // Zero means every dialog the program raised had a scripted answer.
        QCOMPARE(desktop.unscriptedDialogs(), 0);
    }

    void helpMenu_opensEachDocumentBesideTheExecutable_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("document");
        QTest::newRow("User Documentation") << "HelpUserDocumentation"
                                            << "User_Documentation.html";
        QTest::newRow("How to Use AI Lyric Metatags (Master Guide)")
            << "HelpHowtoUseAILyricMetatagsMasterGuide"
            << "How_to_Use_AI_Lyric_Metatags.html";
        QTest::newRow("How to Use Suno") << "HelpHowtoUseSuno"
                                         << "How_to_Use_Suno.html";
    }

    void helpMenu_opensEachDocumentBesideTheExecutable()
    {
        QFETCH(QString, item);
        QFETCH(QString, document);

        choose(item);

        // The document is resolved beside the executable and handed to the desktop as a URL.
        // Exactly one URL is opened per command, and the status line stays as it was.
        const FolderItem expected = app->ExecutableFile().Parent()->Child(document);
        QCOMPARE(desktop.openedURLs(), QList<QUrl> {QUrl(expected.URLPath())});
        QCOMPARE(window->lblStatus()->Text(), QString("Ready. AI provider: Groq."));
    }

    void editMenu_workOnTheFocusedFieldWithoutTheProgramsHandlers()
    {
        // The window must be active and the field focused, or the Edit commands have no field to
        // act on.
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        DesktopTextField *title = window->txtSongName();
        title->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), title);
        title->SetText("Lanterns on the Quay");

        choose("EditSelectAll");
        QCOMPARE(title->selectedText(), QString("Lanterns on the Quay"));
        choose("EditCut");
        QVERIFY(title->Text().isEmpty());
        choose("EditPaste");
        choose("EditPaste");
        // Cut empties the field; the two pastes each insert the cut text, and Undo removes only
        // the second.
        QCOMPARE(title->Text(), QString("Lanterns on the QuayLanterns on the Quay"));
        choose("EditUndo");
        QCOMPARE(title->Text(), QString("Lanterns on the Quay"));

        // Only the cut wrote to the clipboard. The absence of dialogs and opened URLs shows that
        // none of the program's own handlers took part.
        QCOMPARE(desktop.clipboardWrites(), QStringList {"Lanterns on the Quay"});
        QVERIFY(desktop.messageDialogs().isEmpty());
        QVERIFY(desktop.openedURLs().isEmpty());
    }

    void pastedText_goesThroughTheDigitFilter()
    {
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        DesktopTextField *verses = window->txtVerseCount();
        verses->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), verses);
        verses->selectAll();
        desktop.setClipboardText("3 verses");

        choose("EditPaste");

        // The pasted "3 verses" replaces the selection, and only its digit reaches the field.
        QCOMPARE(verses->Text(), QString("3"));
    }

    void fileSavePresets_keepsTheStylePlaceholderAsTheStyle()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("menu.preset");
        desktop.answerNextFileDialog(path);

        choose("FileSavePresets");

        // One save dialog was requested, and the scripted path answered it.
        QCOMPARE(desktop.fileDialogs().size(), 1);
        const FileDialogRequest dialog = desktop.fileDialogs().at(0);
        QCOMPARE(dialog.kind, FileDialogRequest::Kind::Save);
        QCOMPARE(dialog.title, QString("Save Presets"));
        QCOMPARE(dialog.nameFilters, QStringList {"application/preset (*.preset)"});
        QCOMPARE(dialog.suggestedFileName, QString("Dodizo - Preset.preset"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject preset = QJsonDocument::fromJson(file.readAll()).object();
        QCOMPARE(preset.value("style").toString(), Placeholder);
        QCOMPARE(window->txtStyle()->Text(), Placeholder);
        QCOMPARE(window->lblStatus()->Text(), QString("Presets saved."));
    }

    void fileLoadPresets_fillsTheFormEvenWhileItIsLocked()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("song.preset");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The preset sets verseCount to "7" and tempo to "96 bpm".
        file.write(R"({"genre":"Sea Shanty","verseCount":"7","tempo":"96 bpm"})");
        file.close();
        // Locks the form, which disables its fields.
        window->SetGenerationButtonsEnabled(false);
        desktop.answerNextFileDialog(path);

        choose("FileLoadPresets");

        const FileDialogRequest dialog = desktop.fileDialogs().at(0);
        QCOMPARE(dialog.kind, FileDialogRequest::Kind::Open);
        QCOMPARE(dialog.title, QString("Load Presets"));
        QCOMPARE(dialog.suggestedFileName, QString("*.preset"));
        QCOMPARE(window->txtGenre()->Text(), QString("Sea Shanty"));
        // Loaded texts pass through the fields' filters.
        QCOMPARE(window->txtVerseCount()->Text(), QString("4"));
        QCOMPARE(window->txtTempo()->Text(), QString("96"));
        // Loading fills the genre field without enabling it again.
        QVERIFY(!window->txtGenre()->Enabled());
        QCOMPARE(window->lblStatus()->Text(), QString("Presets loaded."));
    }

    void menus_stayAvailableWhileTheFormIsLocked()
    {
        window->SetGenerationButtonsEnabled(false);
        QVERIFY(!window->btnCopy()->Enabled());

        for (const char *menu : {"FileMenu", "EditMenu", "HelpMenu"}) {
            QMenu *native = window->MenuBar()->findChild<QMenu *>(menu);
            QVERIFY(native->menuAction()->isEnabled());
            // Emitting aboutToShow runs whatever the menus do before opening, so the enabled
            // states below are those a user would meet.
            Q_EMIT native->aboutToShow();
        }
        for (const char *item : {"FileLoadPresets", "FileSavePresets", "FileQuit", "EditClaerAll",
                 "HelpUserDocumentation", "HelpAbout", "HelpLicenseAgreement"})
            QVERIFY2(menuAction(item)->isEnabled(), item);

        // Claer All still writes into the disabled fields.
        window->txtGenre()->SetText("Folk");
        desktop.answerNextMessageDialog(MessageDialogAnswer::Action);
        choose("EditClaerAll");
        QVERIFY(window->txtGenre()->Text().isEmpty());
        QVERIFY(!window->txtGenre()->Enabled());
    }

    void fileExit_quitsWithExitCodeZero()
    {
        // Exit works during a generation too: no question is asked.
        window->SetGenerationButtonsEnabled(false);
        // Unsaved results in the results area.
        window->txtDodizoResults()->SetText("[Title: Unsaved]");
        QPointer<winMain> watched = window;

        // No message dialog was scripted for this run.
        const int code = runUntilQuit([this] { choose("FileQuit"); });

        QCOMPARE(code, 0);
        QVERIFY(app->IsQuitting());
        QCOMPARE(app->ExitCode(), 0);
        QVERIFY(desktop.messageDialogs().isEmpty());
        // The window closed, and its closing handler's second quit had no
        // effect.
        QVERIFY(!watched || !watched->isVisible());
        // The main window is gone from the registry after the loop ends.
        QCOMPARE(WindowRegistry::Existing<winMain>(), nullptr);
    }

    void closingTheMainWindow_quitsEvenWithAnotherWindowOpen()
    {
        // Lives on the stack, so it is destroyed at the end of the test whether or not the loop
        // closed it.
        DesktopWindow other;
        other.Show();
        QVERIFY(other.isVisible());

        // Closing the main window ends the loop with code 0 and hides the other window too.
        const int code = runUntilQuit([this] { window->close(); });

        QCOMPARE(code, 0);
        QVERIFY(app->IsQuitting());
        QVERIFY(!other.isVisible());
        QCOMPARE(WindowRegistry::Existing<winMain>(), nullptr);
    }
};

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
