/*
 * Drives the main song window through a WindowFixture and its ScriptedDesktop, which records log
 * lines, clipboard writes, message dialogs and opened URLs so side effects can be checked without
 * real system calls. init takes a fresh window from the fixture for each test, and cleanup closes
 * windows and resets the fixture, so no test sees another's state. formState turns every field,
 * popup, check box and the status line into strings, so a command's whole effect can be compared
 * at once. fillForm moves every one of them off its opening value, so any reset shows up.
 * Data-driven tests pair a _data slot of rows with a body that QFETCHes them.
 */
#include "platform/Exceptions.h"
#include "platform/FolderItem.h"
#include "platform/widgets/DesktopCheckBox.h"
#include "platform/widgets/DesktopCustomButton.h"
#include "platform/widgets/DesktopLabel.h"
#include "platform/widgets/DesktopPopupMenu.h"
#include "platform/widgets/DesktopRectangle.h"
#include "platform/widgets/DesktopTextArea.h"
#include "platform/widgets/DesktopTextField.h"
#include "platform/widgets/DesktopWindow.h"
#include "tests/fixtures/WindowFixture.h"
#include "ui/main_window/ReadCommandLine.h"
#include "ui/main_window/winMain.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// The opening text of the style area; tests compare it exactly, and the click test also compares
// it in another letter case.
const QString Placeholder =
    QStringLiteral("Folk, Whimsical, Flute, Guitar, and Tambourine, Playful Acoustic");
// Black is the colour of style text the user owns; Grey is the colour the placeholder has at
// opening.
const QColor Black(0x00, 0x00, 0x00);
const QColor Grey(0x55, 0x55, 0x55);

// What the user does to a numeric field.
enum class Gesture {
    Type, // types the input at the caret
    SelectAndType, // selects everything, then types the input over it
    Paste, // pastes the input (Ctrl+V) at the caret
    SelectAndPaste, // selects everything, then pastes the input over it
    Backspace, // presses Backspace at the caret
    WriteByCode, // the program sets the field's text to the input
};

} // namespace

// Lets Gesture be a QTest column type and a QFETCH target; without it addColumn<Gesture> would not
// compile.
Q_DECLARE_METATYPE(Gesture)

class TestWindowBehaviour : public QObject {
    Q_OBJECT

    winMain *window = nullptr;
    WindowFixture ui;
    // Bound while the test object is built; this works because ui is declared, and so constructed,
    // before it.
    ScriptedDesktop &desktop = ui.desktop();

    void resetClipboard() { QGuiApplication::clipboard()->clear(); }

    // Every field, popup and check box of the song form with its value as
    // text, for comparing the whole form before and after a command.
    QStringList formState() const
    {
        // The order is fixed: clearDodizo changes index 11 (the results area), and clear-all
        // compares against a literal list, so adding a control means updating both.
        return {window->txtSongName()->Text(), window->txtAuthor()->Text(),
            window->txtPersona()->Text(), window->txtGenre()->Text(),
            window->txtAtmosphere()->Text(), window->txtMood()->Text(), window->txtTempo()->Text(),
            window->txtVerseCount()->Text(), window->txtStyle()->Text(),
            window->txtStyle()->TextColor().name(), window->txtTrackDescription()->Text(),
            window->txtDodizoResults()->Text(),
            QString::number(window->popVocal()->SelectedRowIndex()),
            QString::number(window->popMinimumLines()->SelectedRowIndex()),
            QString::number(window->ckbIntro()->Value()),
            QString::number(window->ckbPreChorus()->Value()),
            QString::number(window->ckbChorus()->Value()),
            QString::number(window->ckbBridge()->Value()),
            QString::number(window->ckbOutro()->Value()), window->lblStatus()->Text()};
    }

    // Fills every field with something other than its opening value.
    void fillForm()
    {
        // Each value differs from what clear-all restores: for example, tempo 84 against 100,
        // verses 3 against 2, vocal row 4 against 0, minimum-lines row 1 against 6, and check
        // boxes off against on.
        window->txtSongName()->SetText("Lanterns");
        window->txtAuthor()->SetText("Someone Else");
        window->txtPersona()->SetText("Old sailor");
        window->txtGenre()->SetText("Folk");
        window->txtAtmosphere()->SetText("Harbour");
        window->txtMood()->SetText("Wistful");
        window->txtTempo()->SetText("84");
        window->txtVerseCount()->SetText("3");
        // As after a click took the placeholder away.
        window->txtStyle()->SetText("Fiddle, accordion");
        window->txtStyle()->SetTextColor(Black);
        // Line ends are written as \r\n, the same form the results and copy tests use.
        window->txtTrackDescription()->SetText("A farewell\r\nat dusk");
        window->txtDodizoResults()->SetText("[Title: Lanterns]\r\n\r\nDodizo\r\n======");
        window->popVocal()->SetSelectedRowIndex(4);
        window->popMinimumLines()->SetSelectedRowIndex(1);
        window->ckbIntro()->SetValue(false);
        window->ckbPreChorus()->SetValue(false);
        window->ckbChorus()->SetValue(false);
        window->ckbBridge()->SetValue(false);
        window->ckbOutro()->SetValue(false);
    }

private slots:
    void init()
    {
        // The log is cleared before the window is fetched, so the opening test can expect the
        // ready line as the only line logged.
        ui.clearLog();
        window = ui.mainWindow();
    }

    void cleanup()
    {
        // Deleting does not close the window, so its closing handler, which
        // quits the program, does not run.
        ui.closeWindows();
        // Dropped so that no test can reach a window the fixture has already closed.
        window = nullptr;
        ui.reset();
    }

    void opening_showsTheReadyStatusAsTheFirstLogLine()
    {
        // The same text must appear on the status label and as the single log line.
        QCOMPARE(window->lblStatus()->Text(), QString("Ready. AI provider: Groq."));
        QCOMPARE(ui.logLines(), QStringList {"Ready. AI provider: Groq."});
    }

    void setStatus_showsAndLogsTheTextUnchanged_data()
    {
        QTest::addColumn<QString>("text");
        // Rows cover an empty text and an error body with \r\n, markup and trailing blanks; none
        // of them may be trimmed or escaped.
        QTest::newRow("progress") << "Generating dodizo with Groq...";
        QTest::newRow("empty") << "";
        QTest::newRow("error body with line ends")
            << "Groq request failed (500): {\r\n  \"error\": \"<b>down</b>\"\r\n}  ";
    }

    void setStatus_showsAndLogsTheTextUnchanged()
    {
        QFETCH(QString, text);
        // Only the line that SetStatus logs should remain for the comparison.
        ui.clearLog();

        window->SetStatus(text);

        QCOMPARE(window->lblStatus()->Text(), text);
        QCOMPARE(ui.logLines(), QStringList {text});
    }

    void formLock_disablesAllButTheStatusLineAndRestoresAll()
    {
        const QList<DesktopUIControl *> controls = window->Controls();
        // A fixed count: adding or removing a control changes this 48 and the 47 below, which is
        // one less because lblStatus stays enabled.
        QCOMPARE(controls.size(), 48);
        // A control disabled before the lock is enabled by the unlock too:
        // the lock remembers nothing.
        window->txtPersona()->SetEnabled(false);

        // Passing false is the lock: every control except the status label is disabled.
        window->SetGenerationButtonsEnabled(false);
        int disabled = 0;
        for (DesktopUIControl *control : controls) {
            // The status label is recognised by its name alone.
            const bool isStatus = control->Name() == "lblStatus";
            QVERIFY2(control->Enabled() == isStatus, qPrintable(control->Name()));
            disabled += control->Enabled() ? 0 : 1;
        }
        QCOMPARE(disabled, 47);
        // Spot checks of three kinds of control: a button, the results area and a rectangle.
        QVERIFY(!window->btnGenerate()->Enabled());
        QVERIFY(!window->txtDodizoResults()->Enabled());
        QVERIFY(!window->recInclude()->Enabled());

        // Locking twice and unlocking once leaves the form unlocked.
        window->SetGenerationButtonsEnabled(false);
        window->SetGenerationButtonsEnabled(true);
        for (DesktopUIControl *control : controls)
            QVERIFY2(control->Enabled(), qPrintable(control->Name()));

        // Unlocking a form that is already unlocked keeps every control enabled.
        window->SetGenerationButtonsEnabled(true);
        for (DesktopUIControl *control : controls)
            QVERIFY(control->Enabled());
        // The lock changes no value.
        QCOMPARE(window->lblStatus()->Text(), QString("Ready. AI provider: Groq."));
    }

    // Uses a bare DesktopWindow to call the two ReadCommandLine walks directly: the status name
    // matches in any letter case, and a plain QObject added as a control is passed over.
    void formLockWalks_skipHostedObjectsAndMatchTheStatusNameInAnyCase()
    {
        DesktopWindow other;
        auto *status = new DesktopLabel;
        auto *field = new DesktopTextField;
        auto *hosted = new QObject;
        other.AddControl("LBLSTATUS", status);
        other.AddControl("hostedClient", hosted);
        other.AddControl("txtField", field);

        ReadCommandLine::DisableAllControls(&other);
        QVERIFY(status->Enabled());
        QVERIFY(!field->Enabled());
        // The hosted object is still registered under its name after the walk.
        QCOMPARE(other.ControlByName("hostedClient"), hosted);

        ReadCommandLine::EnableAllControls(&other);
        QVERIFY(field->Enabled());
    }

    void numericFields_keepDigitsAndTheCaret_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("after");
        // caretAfter of -1 means the row checks only the text.
        QTest::addColumn<int>("caretAfter"); // -1: not checked

        const QString tempo = "txtTempo";
        const QString verses = "txtVerseCount";
        // In the tempo rows a typed non-digit is dropped and the caret stays put, as with 'a'
        // typed at 3 in '100', which leaves '100' with the caret at 3.
        QTest::newRow("tempo: letter at the end") << tempo << "100" << 3 << Gesture::Type << "a"
                                                  << "100" << 3;
        QTest::newRow("tempo: letter inside") << tempo << "100" << 1 << Gesture::Type << "a"
                                              << "100" << 1;
        // '2' typed at caret 1 in '100' goes between the digits, giving '1200', and the caret
        // moves on to 2.
        QTest::newRow("tempo: digit inside") << tempo << "100" << 1 << Gesture::Type << "2"
                                             << "1200" << 2;
        // Only the digits of a paste are kept and the caret lands after them: '1a2b3' becomes
        // '123' with the caret at 3.
        QTest::newRow("tempo: mixed paste") << tempo << "" << 0 << Gesture::Paste << "1a2b3"
                                            << "123" << 3;
        QTest::newRow("tempo: letters only pasted") << tempo << "" << 0 << Gesture::Paste << "abc"
                                                    << "" << 0;
        // The point is dropped like any other non-digit, so '120.5' is kept as 1205, not as a
        // decimal.
        QTest::newRow("tempo: decimal pasted") << tempo << "" << 0 << Gesture::Paste << "120.5"
                                               << "1205" << 4;
        // Of ' 2-' pasted at caret 1, only the '2' goes in, and the caret ends after it at 2.
        QTest::newRow("tempo: paste inside") << tempo << "100" << 1 << Gesture::Paste << " 2-"
                                             << "1200" << 2;
        // Only 0 to 9 are kept; digits of another script are dropped like letters, leaving '9'.
        QTest::newRow("tempo: other scripts' digits")
            << tempo << "" << 0 << Gesture::Paste << QString::fromUtf8("\u0661\u0662 9") << "9"
            << 1;
        // Tempo has no range: leading zeros, thirty digits and an empty field are all kept as
        // given.
        QTest::newRow("tempo: leading zeros stay")
            << tempo << "" << 0 << Gesture::WriteByCode << "000120"
            << "000120" << -1;
        QTest::newRow("tempo: thirty digits stay") << tempo << "" << 0 << Gesture::WriteByCode
                                                   << QString(30, '7') << QString(30, '7') << -1;
        QTest::newRow("tempo: may be emptied") << tempo << "100" << 3 << Gesture::WriteByCode << ""
                                               << "" << -1;
        // Writes by code are filtered too: ' 96 bpm' becomes '96'.
        QTest::newRow("tempo: filtered write by code")
            << tempo << "" << 0 << Gesture::WriteByCode << " 96 bpm"
            << "96" << -1;

        // The verse count is held between 1 and 4 after filtering: '7' typed after '2' makes 27,
        // which is stored as 4.
        QTest::newRow("verses: 7 behind 2") << verses << "2" << 1 << Gesture::Type << "7"
                                            << "4" << -1;
        // A 5 typed over the selection is held to 4; a 3 is in range and stays.
        QTest::newRow("verses: 5 typed over") << verses << "2" << 1 << Gesture::SelectAndType << "5"
                                              << "4" << -1;
        QTest::newRow("verses: 3 typed over") << verses << "2" << 1 << Gesture::SelectAndType << "3"
                                              << "3" << -1;
        // The letter is dropped and the caret stays at 1.
        QTest::newRow("verses: letter behind 2") << verses << "2" << 1 << Gesture::Type << "a"
                                                 << "2" << 1;
        // Backspace removes the only digit, and an emptied verse count becomes 1.
        QTest::newRow("verses: only digit deleted")
            << verses << "2" << 1 << Gesture::Backspace << ""
            << "1" << -1;
        // '13' and '31' both exceed 4, so both become 4.
        QTest::newRow("verses: 3 after the 1") << verses << "1" << 1 << Gesture::Type << "3"
                                               << "4" << -1;
        QTest::newRow("verses: 3 before the 1") << verses << "1" << 0 << Gesture::Type << "3"
                                                << "4" << -1;
        // '3.5' filters to 35, which is then held to 4.
        QTest::newRow("verses: decimal pasted")
            << verses << "2" << 1 << Gesture::SelectAndPaste << "3.5"
            << "4" << -1;
        // Zero, '00', an empty text and letters alone all become 1.
        QTest::newRow("verses: zero") << verses << "2" << 1 << Gesture::WriteByCode << "0"
                                      << "1" << -1;
        QTest::newRow("verses: two zeros") << verses << "2" << 1 << Gesture::WriteByCode << "00"
                                           << "1" << -1;
        QTest::newRow("verses: empty") << verses << "2" << 1 << Gesture::WriteByCode << ""
                                       << "1" << -1;
        // '04' is in range, so it is kept as written, leading zero included.
        QTest::newRow("verses: leading zero stays")
            << verses << "2" << 1 << Gesture::WriteByCode << "04"
            << "04" << -1;
        QTest::newRow("verses: in range stays") << verses << "2" << 1 << Gesture::WriteByCode << "3"
                                                << "3" << -1;
        // A number too large for 64 bits still becomes 4.
        QTest::newRow("verses: beyond 64 bits")
            << verses << "2" << 1 << Gesture::WriteByCode << "99999999999999999999999"
            << "4" << -1;
        QTest::newRow("verses: letters only") << verses << "2" << 1 << Gesture::WriteByCode << "two"
                                              << "1" << -1;
    }

    void numericFields_keepDigitsAndTheCaret()
    {
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(Gesture, gesture);
        QFETCH(QString, input);
        QFETCH(QString, after);
        QFETCH(int, caretAfter);

        // QVERIFY ends the row if the name finds no text field.
        auto *target = window->ControlByName<DesktopTextField>(field);
        QVERIFY(target);
        target->SetText(before);
        // The starting text also passes through the filter, so this check confirms that the row's
        // starting text is valid.
        QCOMPARE(target->Text(), before);
        target->SetCaretPosition(caret);

        switch (gesture) {
        case Gesture::SelectAndType:
            // Select-all falls through to the plain gesture, so the input replaces the whole text.
            target->selectAll();
            Q_FALLTHROUGH();
        case Gesture::Type:
            QTest::keyClicks(target, input);
            break;
        case Gesture::SelectAndPaste:
            target->selectAll();
            Q_FALLTHROUGH();
        case Gesture::Paste:
            // The input goes through the real clipboard, and the standard paste shortcut inserts
            // it at the caret or over the selection.
            QGuiApplication::clipboard()->setText(input);
            QTest::keySequence(target, QKeySequence::Paste);
            break;
        case Gesture::Backspace:
            QTest::keyClick(target, Qt::Key_Backspace);
            break;
        case Gesture::WriteByCode:
            target->SetText(input);
            break;
        }

        QCOMPARE(target->Text(), after);
        if (caretAfter >= 0)
            QCOMPARE(target->CaretPosition(), caretAfter);
    }

    void stylePlaceholder_clickClearsItByItsTextAlone_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("cleared");

        // Clearing depends only on the text matching the placeholder in any letter case; the
        // colour plays no part, but a trailing blank or one changed character stops it.
        QTest::newRow("grey placeholder") << Placeholder << Grey << true;
        QTest::newRow("other letter case") << Placeholder.toUpper() << Grey << true;
        QTest::newRow("placeholder in black") << Placeholder << Black << true;
        QTest::newRow("trailing blank") << Placeholder + " " << Grey << false;
        QTest::newRow("one character changed")
            << QString(Placeholder).replace("Flute", "Flutes") << Grey << false;
        QTest::newRow("user's own style") << "Fiddle, accordion" << Black << false;
        QTest::newRow("empty") << "" << Black << false;
    }

    void stylePlaceholder_clickClearsItByItsTextAlone()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QFETCH(bool, cleared);

        DesktopTextArea *style = window->txtStyle();
        style->SetText(text);
        style->SetTextColor(colour);
        // The window must be active for the click to arrive and for the area to take focus.
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));

        // Clicks land on the viewport, which takes the area's mouse input; (4, 4) lies inside it.
        QTest::mouseClick(style->viewport(), Qt::LeftButton, {}, QPoint(4, 4));

        QCOMPARE(style->Text(), cleared ? QString() : text);
        // A cleared area switches to black; an area that is not cleared keeps its colour.
        QCOMPARE(style->TextColor(), cleared ? Black : colour);
        // The press goes on to the area: it takes the focus and the caret.
        QTRY_VERIFY(style->hasFocus());

        // A second click changes nothing more.
        QTest::mouseClick(style->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(style->Text(), cleared ? QString() : text);
    }

    // Runs on the untouched window, so it checks the opening state itself.
    void stylePlaceholder_isTheOpeningStyleInGrey()
    {
        QCOMPARE(window->txtStyle()->Text(), Placeholder);
        QCOMPARE(window->txtStyle()->TextColor(), Grey);
    }

    void copy_putsTheResultsTextOnTheClipboardExactly_data()
    {
        QTest::addColumn<QString>("results");
        // Line ends and quotes must reach the clipboard unchanged; an empty result is still
        // written, once.
        QTest::newRow("song with line ends") << "[Title: Lanterns]\r\n\r\nDodizo\r\n======\r\n\r\n"
                                                "[Verse 1]\r\n\"la, la, la...\"";
        QTest::newRow("empty") << "";
    }

    void copy_putsTheResultsTextOnTheClipboardExactly()
    {
        QFETCH(QString, results);
        window->txtDodizoResults()->SetText(results);
        const QStringList before = formState();

        ui.press(window->btnCopy());

        // clipboardWrites lists each write in order, so a single entry also shows that the copy
        // wrote only once.
        QCOMPARE(desktop.clipboardWrites(), QStringList {results});
        // Copying changes nothing on the form.
        QCOMPARE(formState(), before);
    }

    void copy_takesTheUsersEdits()
    {
        window->txtDodizoResults()->SetText("[Verse 1]\r\nfirst line");
        window->txtDodizoResults()->moveCursor(QTextCursor::End);
        QTest::keyClick(window->txtDodizoResults(), Qt::Key_Return);
        // Keys go to the results area after the caret has been moved to the end of the text.
        QTest::keyClicks(window->txtDodizoResults(), "added");

        ui.press(window->btnCopy());

        // The typed Return comes back as \r\n, like the line ends set by code.
        QCOMPARE(desktop.clipboardWrites(), QStringList {"[Verse 1]\r\nfirst line\r\nadded"});
    }

    void clearDodizo_emptiesOnlyTheResults()
    {
        fillForm();
        // The status and mAccumulatedResponse are set so the test can show that the clear leaves
        // them alone.
        window->SetStatus("Groq dodizo generated.");
        window->mAccumulatedResponse = "kept";
        QStringList expected = formState();
        // Index 11 is the results area in formState's order; everything else, status included,
        // must stay as it was.
        expected[11] = QString();

        QTest::mouseClick(window->btnClearDodizo(), Qt::LeftButton);

        QCOMPARE(formState(), expected);
        QCOMPARE(window->mAccumulatedResponse, QString("kept"));
    }

    void clearAll_asksFirstAndCancelChangesNothing()
    {
        fillForm();
        const QStringList before = formState();
        // The answer is scripted before the command, because the command asks its question
        // straight away.
        desktop.answerNextMessageDialog(MessageDialogAnswer::Cancel);

        // The handler returns true even when the user cancels.
        QVERIFY(window->_EditClaerAll_Action());

        QCOMPARE(desktop.messageDialogs().size(), 1);
        const MessageDialogRequest box = desktop.messageDialogs().at(0);
        QCOMPARE(box.message, QString("Are you sure you want to clear the data?"));
        QCOMPARE(box.actionCaption, QString("Yes, Clear"));
        // The dialog offers a cancel button alongside the action button.
        QVERIFY(box.cancelVisible);
        QCOMPARE(formState(), before);
    }

    void clearAll_confirmedResetsExactlyTheListedFields()
    {
        fillForm();
        window->SetStatus("Presets loaded.");
        window->mAccumulatedResponse = "partial";
        window->mActiveFormat = "MiniMax";
        // Window state outside the form is set so the test can show that clear-all keeps it.
        window->mPresetFile = FolderItem("/tmp/kept.preset");
        desktop.answerNextMessageDialog(MessageDialogAnswer::Action);

        QVERIFY(window->_EditClaerAll_Action());

        // Text fields become empty, tempo 100, verses 2 and style the placeholder; the vocal popup
        // goes to row 0 and minimum lines to row 6, every check box is on, and the status is kept.
        const QStringList expected = {"", "", "", "", "", "", "100", "2", Placeholder,
            Black.name(), // the colour the area had is kept
            "", "", "0", "6", "1", "1", "1", "1", "1", "Presets loaded."};
        QCOMPARE(formState(), expected);
        // The rows are also checked by their text, so a change to the popup lists would show here.
        QCOMPARE(window->popVocal()->SelectedRowText(), QString("Male"));
        QCOMPARE(window->popMinimumLines()->SelectedRowText(), QString("8"));
        QCOMPARE(window->mAccumulatedResponse, QString("partial"));
        QCOMPARE(window->mActiveFormat, QString("MiniMax"));
        QCOMPARE(window->mPresetFile, FolderItem("/tmp/kept.preset"));
        // Every dialog shown was answered by a script; an unscripted one would be counted here.
        QCOMPARE(desktop.unscriptedDialogs(), 0);
    }

    void clearAll_restoredPlaceholderIsClearedByAClick()
    {
        window->txtStyle()->SetText(Placeholder);
        QTest::mouseClick(window->txtStyle()->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
        // The click took the placeholder away and left the area black.
        QCOMPARE(window->txtStyle()->TextColor(), Black);
        desktop.answerNextMessageDialog(MessageDialogAnswer::Action);

        window->_EditClaerAll_Action();
        // The placeholder comes back in the black the area already had, not in grey.
        QCOMPARE(window->txtStyle()->Text(), Placeholder);
        QCOMPARE(window->txtStyle()->TextColor(), Black);

        QTest::mouseClick(window->txtStyle()->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
        // It is still cleared by a click, since clearing depends on the text alone.
        QVERIFY(window->txtStyle()->Text().isEmpty());
    }

    void helpCommands_handTheDocumentBesideTheExecutableToTheSystem_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("document");
        QTest::newRow("user documentation") << "HelpUserDocumentation"
                                            << "User_Documentation.html";
        QTest::newRow("metatags guide") << "HelpHowtoUseAILyricMetatagsMasterGuide"
                                        << "How_to_Use_AI_Lyric_Metatags.html";
        QTest::newRow("suno") << "HelpHowtoUseSuno"
                              << "How_to_Use_Suno.html";
    }

    void helpCommands_handTheDocumentBesideTheExecutableToTheSystem()
    {
        QFETCH(QString, command);
        QFETCH(QString, document);
        // Taken first, so the test can show that opening a document leaves the form unchanged.
        const QStringList before = formState();

        // The commands are bound by their item's name while the window is
        // built; there is no document beside a test program, and none is
        // looked for.
        const MenuHandler handler = window->MenuHandlerFor(command);
        QVERIFY(handler);
        QVERIFY(handler());

        // Exactly one URL is opened, and it must be a local file.
        QCOMPARE(desktop.openedURLs().size(), 1);
        const QUrl url = desktop.openedURLs().at(0);
        QVERIFY(url.isLocalFile());
        // The expected path is the document's name joined to the executable's folder, with native
        // separators.
        QCOMPARE(url.toLocalFile(), FolderItem::ExecutableFolder().Child(document).NativePath());
        QCOMPARE(formState(), before);
    }

    void menuBinding_coversTheNineCommandsOnly()
    {
        // Exactly these nine item names have handlers.
        const QStringList bound = {"EditClaerAll", "FileLoadPresets", "FileQuit", "FileSavePresets",
            "HelpAbout", "HelpHowtoUseAILyricMetatagsMasterGuide", "HelpHowtoUseSuno",
            "HelpLicenseAgreement", "HelpUserDocumentation"};
        for (const QString &name : bound)
            QVERIFY2(window->MenuHandlerFor(name), qPrintable(name));
        // Menu titles, the standard edit items and separators have no handler.
        const QStringList unbound = {"FileMenu", "EditMenu", "HelpMenu", "EditUndo", "EditCut",
            "EditCopy", "EditPaste", "EditClear", "EditSelectAll", "EditSeparator1",
            "UntitledSeparator0"};
        for (const QString &name : unbound)
            QVERIFY2(!window->MenuHandlerFor(name), qPrintable(name));
    }

    void menuItemMembers_withoutAMenuBarRaise()
    {
        // The window is built without a menu bar here.
        QCOMPARE(window->MenuBar(), nullptr);
        // With no menu bar, asking for a menu item raises NilObjectException.
        QVERIFY_THROWS_EXCEPTION(NilObjectException, window->EditClaerAll());
        QVERIFY_THROWS_EXCEPTION(NilObjectException, window->FileQuit());
    }
};

// QTEST_MAIN builds the application object and runs each private slot in turn; the moc include is
// needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestWindowBehaviour)
#include "tst_windowbehaviour.moc"
