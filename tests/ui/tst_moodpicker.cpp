/*
 * Qt Test suite that drives the mood picker through the main window and checks what reaches the
 * main window's mood field. Each test starts from a form reset in init, opens the picker by
 * pressing the main window's mood button, and then works the picker's text area, popups and
 * buttons. cleanup closes every window and resets the fixture, so each test begins with no picker
 * registered. The fake chat service owned by the fixture must be listening before any test runs,
 * and one test uses it to lock the form while a picker is open.
 */
#include "platform/widgets/DesktopCustomButton.h"
#include "platform/widgets/DesktopLabel.h"
#include "platform/widgets/DesktopPopupMenu.h"
#include "platform/widgets/DesktopTextArea.h"
#include "platform/widgets/DesktopTextField.h"
#include "platform/widgets/WindowRegistry.h"
#include "tests/fakes/FakeChatService.h"
#include "tests/fixtures/PickerTestSupport.h"
#include "tests/fixtures/WindowFixture.h"
#include "ui/main_window/winMain.h"
#include "ui/pickers/winMood.h"

#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

// The mood picker driven through the real main window, as a user would:
// the "•••" button beside the mood field, the Use buttons, SAVE, CANCEL and
// a close by the window manager.

using namespace PickerTestSupport;

namespace {

// Every control in creation order, which is also the tab index order. The
// longest caption's label starts further left and ends with the others.
const Layout Controls[] = {
    {"btnCancel", "DesktopCustomButton", {585, 320, 80, 22}, "rb", false},
    {"btnSave", "DesktopCustomButton", {493, 320, 80, 22}, "rb", false},
    {"lblMood", "DesktopLabel", {20, 6, 44, 20}, "lt", false},
    {"txtMood", "DesktopTextArea", {76, 6, 589, 90}, "ltr", false},
    {"btnUseighEnergyIntense", "DesktopCustomButton", {600, 108, 65, 22}, "tr", false},
    {"popHighEnergyIntense", "DesktopPopupMenu", {203, 108, 385, 20}, "ltr", true},
    {"lblHighEnergyIntense", "DesktopLabel", {20, 108, 171, 20}, "lt", false},
    {"btnUseDarkAndSerious", "DesktopCustomButton", {600, 142, 65, 22}, "tr", false},
    {"popDarkAndSerious", "DesktopPopupMenu", {203, 142, 385, 20}, "ltr", true},
    {"lblDarkAndSerious", "DesktopLabel", {20, 142, 171, 20}, "lt", false},
    {"btnUsePositiveAndPlayful", "DesktopCustomButton", {600, 176, 65, 22}, "tr", false},
    {"popPositiveAndPlayful", "DesktopPopupMenu", {203, 176, 385, 20}, "ltr", true},
    {"lblPositiveAndPlayful", "DesktopLabel", {20, 176, 171, 20}, "lt", false},
    {"btnUseAtmosphericAndSpatial", "DesktopCustomButton", {600, 210, 65, 22}, "tr", false},
    {"popAtmosphericAndSpatial", "DesktopPopupMenu", {203, 210, 385, 20}, "ltr", true},
    {"lblAtmosphericAndSpatial", "DesktopLabel", {20, 210, 171, 20}, "lt", false},
    {"btnUseCharacterDriven", "DesktopCustomButton", {600, 244, 65, 22}, "tr", false},
    {"popCharacterDriven", "DesktopPopupMenu", {203, 244, 385, 20}, "ltr", true},
    {"lblCharacterDriven", "DesktopLabel", {8, 244, 183, 20}, "lt", false},
    {"btnUseUsefulModifiers", "DesktopCustomButton", {600, 278, 65, 22}, "tr", false},
    {"popUsefulModifiers", "DesktopPopupMenu", {203, 278, 385, 20}, "ltr", true},
    {"lblUsefulModifiers", "DesktopLabel", {20, 278, 171, 20}, "lt", false},
};

} // namespace

// QTEST_MAIN runs the private slots in declaration order, calling init before and cleanup after
// each one, and running each test once per row of its _data slot.
class TestMoodPicker : public QObject {
    Q_OBJECT

    WindowFixture ui;
    // Bound during construction, after ui, because it is declared after ui; reordering these
    // members would bind the reference to a fixture not yet built.
    FakeChatService &service = ui.chatService();
    // Set only in init and cleared in cleanup, so no test reaches a window left over from the test
    // before it.
    winMain *window = nullptr;

    // The picker the "•••" button opens or brings forward.
    winMood *pressMoodButton()
    {
        WindowFixture::press(window->btnMood());
        // The picker is looked up in the registry rather than taken from the press, so one helper
        // serves both the first open and the bring-forward case. A null result means no picker
        // exists, and every caller checks it with QVERIFY before using it.
        return WindowRegistry::Existing<winMood>();
    }

private slots:
    // Runs once before all tests; if the fake service is not listening, the whole run fails here
    // rather than in each test.
    void initTestCase() { QVERIFY(service.isListening()); }

    void init()
    {
        window = ui.mainWindow();
        QVERIFY(window);
        // Puts the form back to its starting values, so a field text left by an earlier test
        // cannot leak into the copy a picker makes.
        ui.resetForm();
    }

    void cleanup()
    {
        // Windows are closed before the fixture is reset, so any open picker is gone before the
        // form it writes into is reset.
        ui.closeWindows();
        window = nullptr;
        ui.reset();
    }

    // Each row is the main field's text before the picker opens; the picker must show exactly that
    // text.
    void moodButton_opensPickerWithTheFieldCopied_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("empty, showing its hint") << "";
        QTest::newRow("moods") << "Dark, Eerie";
        QTest::newRow("blanks and a trailing separator") << "  Dark ,  Dark, ";
        // The CRLF break must reach the picker unconverted, since the comparison below is exact.
        QTest::newRow("line break") << "Dark\r\nEerie";
        // No placeholder rule here: the style's placeholder is a mood text
        // like any other.
        QTest::newRow("style placeholder")
            << "Folk, Whimsical, Flute, Guitar, and Tambourine, Playful Acoustic";
    }

    void moodButton_opensPickerWithTheFieldCopied()
    {
        QFETCH(QString, field);
        window->txtMood()->SetText(field);

        // Confirms that cleanup left no picker behind, so the press below builds a new one instead
        // of bringing an old one forward.
        QCOMPARE(WindowRegistry::Existing<winMood>(), nullptr);
        winMood *picker = pressMoodButton();

        QVERIFY(picker);
        QVERIFY(picker->isVisible());
        // Opening copies the field and does not move or clear it: both texts must equal the row's
        // value.
        QCOMPARE(picker->txtMood()->Text(), field);
        QCOMPARE(window->txtMood()->Text(), field);
        // The main window plus the new picker.
        QCOMPARE(visibleTopLevelWindows(), 2);
    }

    // Each row names a Use button, the category key, the expected caption and the popup's rows in
    // order; the modifiers popup has four rows, the others nine.
    void categories_captionsRowsAndUse_data()
    {
        QTest::addColumn<QString>("useButton");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("high energy")
            << "btnUseighEnergyIntense"
            << "HighEnergyIntense"
            << "High Energy & Intense:"
            << QStringList {"High Energy", "Intense", "Anthemic", "Aggressive", "Chaotic",
                   "Euphoric", "Frenetic", "Driving", "Bombastic"};
        QTest::newRow("dark") << "btnUseDarkAndSerious"
                              << "DarkAndSerious"
                              << "Dark and Serious:"
                              << QStringList {"Dark", "Serious", "Ominous", "Melancholic", "Gritty",
                                     "Visceral", "Brooding", "Nihilistic", "Eerie"};
        QTest::newRow("positive") << "btnUsePositiveAndPlayful"
                                  << "PositiveAndPlayful"
                                  << "Positive and Playful:"
                                  << QStringList {"Positive", "Playful", "Whimsical", "Optimistic",
                                         "Groovy", "Sentimental", "Cheesy", "Bouncy", "Sassy"};
        QTest::newRow("atmospheric")
            << "btnUseAtmosphericAndSpatial"
            << "AtmosphericAndSpatial"
            << "Atmospheric and Spatial:"
            << QStringList {"Atmospheric", "Spatial", "Ethereal", "Cinematic", "Hypnotic",
                   "Industrial", "Psychedelic", "Sparse", "Lo-fi"};
        QTest::newRow("character")
            << "btnUseCharacterDriven"
            << "CharacterDriven"
            << "Character-Driven (Narrative):"
            << QStringList {"Heroic", "Villainous", "Tragic", "Mysterious", "Rebellious",
                   "Romantic", "Humorous", "Snarky", "Introverted"};
        QTest::newRow("modifiers")
            << "btnUseUsefulModifiers"
            << "UsefulModifiers"
            << "Useful Modifiers:"
            << QStringList {"Slow-burn", "High-octane", "Bittersweet", "Futuristic"};
    }

    // Use before any choice hands on the first row; after a choice, the
    // row chosen in its own popup and no other.
    void categories_captionsRowsAndUse()
    {
        QFETCH(QString, useButton);
        QFETCH(QString, key);
        QFETCH(QString, caption);
        QFETCH(QStringList, rows);
        winMood *picker = pressMoodButton();
        QVERIFY(picker);

        verifyCategory(picker, picker->txtMood(), useButton, key, caption, rows);
        // A Use writes only into the picker's area; the main field stays empty because nothing is
        // saved.
        QCOMPARE(window->txtMood()->Text(), QString());
    }

    void save_writesTheAreaUnchangedAndCloses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks and repeats") << "  Dark,  Dark ";
        QTest::newRow("line breaks") << "Dark\r\nEerie\r\n";
    }

    void save_writesTheAreaUnchangedAndCloses()
    {
        QFETCH(QString, text);
        window->txtMood()->SetText(QStringLiteral("Old mood"));
        // Captured before the picker opens, so the check after SAVE shows that the write leaves
        // the field's colour as it was.
        const QColor fieldColour = window->txtMood()->TextColor();
        // A QPointer becomes null once the picker is destroyed, so isGone can test it later
        // without a dangling pointer.
        QPointer<winMood> picker = pressMoodButton();
        QVERIFY(picker);
        picker->txtMood()->SetText(text);
        // An edit of the field meanwhile is replaced.
        window->txtMood()->SetText(QStringLiteral("Typed meanwhile"));

        WindowFixture::press(picker->btnSave());

        // SAVE writes the area exactly, without trimming, removing duplicates or touching line
        // breaks; for example "  Dark,  Dark " arrives as is, and "Typed meanwhile" is
        // overwritten.
        QCOMPARE(window->txtMood()->Text(), text);
        QCOMPARE(window->txtMood()->TextColor(), fieldColour);
        QVERIFY(isGone(picker));

        // The next press builds a new picker showing the saved text.
        winMood *next = pressMoodButton();
        QVERIFY(next);
        QCOMPARE(next->txtMood()->Text(), text);
    }

    // Traced against the popup rows: High Energy takes its first row with no choice, Dark row 8 is
    // "Eerie", Positive row 1 "Playful", Atmospheric row 8 "Lo-fi", Character with no choice
    // "Heroic", and Modifiers row 3 "Futuristic"; then High Energy is used again. The rows are
    // joined with ", " in press order.
    void save_afterUse_writesTheMoodsInOrder()
    {
        winMood *picker = pressMoodButton();
        QVERIFY(picker);
        WindowFixture::press(picker->btnUseighEnergyIntense());
        picker->popDarkAndSerious()->SetSelectedRowIndex(8);
        WindowFixture::press(picker->btnUseDarkAndSerious());
        picker->popPositiveAndPlayful()->SetSelectedRowIndex(1);
        WindowFixture::press(picker->btnUsePositiveAndPlayful());
        picker->popAtmosphericAndSpatial()->SetSelectedRowIndex(8);
        WindowFixture::press(picker->btnUseAtmosphericAndSpatial());
        WindowFixture::press(picker->btnUseCharacterDriven());
        picker->popUsefulModifiers()->SetSelectedRowIndex(3);
        WindowFixture::press(picker->btnUseUsefulModifiers());
        // No test for repeats.
        WindowFixture::press(picker->btnUseighEnergyIntense());
        // Use presses alone never reach the main field before SAVE.
        QCOMPARE(window->txtMood()->Text(), QString());

        WindowFixture::press(picker->btnSave());

        QCOMPARE(window->txtMood()->Text(),
            QStringLiteral("High Energy, Eerie, Playful, Lo-fi, Heroic, Futuristic, High Energy"));
    }

    // field is the main field's text, typedFirst is typed into the picker first, anchor and caret
    // set a selection, and expected is the area after one High Energy Use followed by typing "Y".
    void use_thenTyping_goesOnAfterTheRow_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typedFirst");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("expected");
        const QString none;
        // In an empty area the row goes in with no separator, and "Y" follows it directly.
        QTest::newRow("empty area") << none << none << 0 << 0 << "High EnergyY";
        // After "X" is typed with the caret at 1, the row follows ", " and "Y" lands after the
        // row.
        QTest::newRow("typed before") << none << "X" << 1 << 1 << "X, High EnergyY";
        // The caret at the start does not make the row go in front: it is appended after "Dark",
        // and the caret moves past it.
        QTest::newRow("caret at the start") << "Dark" << none << 0 << 0 << "Dark, High EnergyY";
        // Typing after Use must not replace what was selected before it.
        QTest::newRow("selection inside")
            << "Dark, Eerie" << none << 1 << 3 << "Dark, Eerie, High EnergyY";
    }

    void use_thenTyping_goesOnAfterTheRow()
    {
        QFETCH(QString, field);
        QFETCH(QString, typedFirst);
        QFETCH(int, anchor);
        QFETCH(int, caret);
        QFETCH(QString, expected);
        window->txtMood()->SetText(field);
        winMood *picker = pressMoodButton();
        QVERIFY(picker);
        DesktopTextArea *area = picker->txtMood();
        type(area, typedFirst);
        QTextCursor cursor = area->textCursor();
        cursor.setPosition(anchor);
        cursor.setPosition(caret, QTextCursor::KeepAnchor);
        // The anchor is set first and the caret then moved with KeepAnchor, giving a selection
        // from anchor to caret, "ar" in the last row.
        area->setTextCursor(cursor);

        WindowFixture::press(picker->btnUseighEnergyIntense());
        // "Y" must land after the appended row, so the Use has left the caret at the end with the
        // earlier selection dropped.
        type(area, QStringLiteral("Y"));

        QCOMPARE(area->Text(), expected);
    }

    void undo_afterUse_takesBackOneRowAtATime()
    {
        window->txtMood()->SetText(QStringLiteral("Sparse"));
        winMood *picker = pressMoodButton();
        QVERIFY(picker);
        DesktopTextArea *area = picker->txtMood();
        // Puts the caret after "Sparse" so the typed text is appended rather than inserted at the
        // start.
        area->moveCursor(QTextCursor::End);
        type(area, QStringLiteral(" typed"));
        WindowFixture::press(picker->btnUseighEnergyIntense());
        picker->popDarkAndSerious()->SetSelectedRowIndex(8);
        WindowFixture::press(picker->btnUseDarkAndSerious());
        QCOMPARE(area->Text(), QStringLiteral("Sparse typed, High Energy, Eerie"));

        // Each Use is its own undo step, and the typed " typed" is one more, so three undos go
        // back to "Sparse".
        const QStringList afterEachUndo = {QStringLiteral("Sparse typed, High Energy"),
            QStringLiteral("Sparse typed"), QStringLiteral("Sparse"),
            // What the picker opened with is not an edit to take back.
            QStringLiteral("Sparse")};
        for (const QString &text : afterEachUndo) {
            QTest::keyClick(area, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(area->Text(), text);
        }
        // Ctrl+Shift+Z redoes a single step, bringing back the typed text but not the rows.
        QTest::keyClick(area, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(area->Text(), QStringLiteral("Sparse typed"));
    }

    void use_inALongText_bringsTheAppendedRowIntoView()
    {
        QStringList lines;
        for (int line = 1; line <= 40; ++line)
            lines << QStringLiteral("Mood line %1").arg(line);
        // Forty CRLF-joined lines make the text taller than the viewport, which the scroll-bar
        // check below confirms before anything depends on it.
        window->txtMood()->SetText(lines.join(QStringLiteral("\r\n")));
        winMood *picker = pressMoodButton();
        QVERIFY(picker);
        DesktopTextArea *area = picker->txtMood();
        QScrollBar *scroll = area->verticalScrollBar();
        QVERIFY(scroll->maximum() > 0);
        // Starting at the top means a non-zero value after the Use can only come from the picker
        // scrolling.
        scroll->setValue(0);

        WindowFixture::press(picker->btnUseighEnergyIntense());

        QVERIFY(scroll->value() > 0);
        QVERIFY(area->viewport()->rect().contains(area->cursorRect()));
        const QTextBlock shown = area->cursorForPosition(area->cursorRect().center()).block();
        // The block under the caret is the last line with the row joined to it by ", ", so the row
        // was appended to the final line, not put on a new one.
        QCOMPARE(shown.text(), QStringLiteral("Mood line 40, High Energy"));
    }

    void cancel_discardsEditsAndTheNextPickerStartsAfresh()
    {
        window->txtMood()->SetText(QStringLiteral("Sparse"));
        QPointer<winMood> picker = pressMoodButton();
        QVERIFY(picker);
        picker->popCharacterDriven()->SetSelectedRowIndex(7);
        WindowFixture::press(picker->btnUseCharacterDriven());
        type(picker->txtMood(), QStringLiteral(" typed"));
        // Row 7 of the character popup is "Snarky", appended after "Sparse" and followed by the
        // typed text.
        QCOMPARE(picker->txtMood()->Text(), QStringLiteral("Sparse, Snarky typed"));

        WindowFixture::press(picker->btnCancel());

        QCOMPARE(window->txtMood()->Text(), QStringLiteral("Sparse"));
        QVERIFY(isGone(picker));
        // Only the main window is left visible.
        QCOMPARE(visibleTopLevelWindows(), 1);

        winMood *next = pressMoodButton();
        QVERIFY(next);
        QCOMPARE(next->txtMood()->Text(), QStringLiteral("Sparse"));
        // A new picker starts from the field and from row 0 in each popup; choices made in a
        // cancelled picker are not kept.
        QCOMPARE(next->popCharacterDriven()->SelectedRowIndex(), 0);
    }

    void moodButton_whileOpen_bringsTheSameWindowForward()
    {
        window->txtMood()->SetText(QStringLiteral("Tragic"));
        winMood *picker = pressMoodButton();
        QVERIFY(picker);
        // With no choice made, Use adds the first modifier, "Slow-burn", after "Tragic".
        WindowFixture::press(picker->btnUseUsefulModifiers());
        picker->popDarkAndSerious()->SetSelectedRowIndex(2);
        window->txtMood()->SetText(QStringLiteral("Changed in the form"));

        // Two further presses return the same picker each time; neither builds a second one nor
        // copies the changed field again.
        QCOMPARE(pressMoodButton(), picker);
        QCOMPARE(pressMoodButton(), picker);

        // Nothing copied again: the user's edits and choices stay.
        QCOMPARE(picker->txtMood()->Text(), QStringLiteral("Tragic, Slow-burn"));
        QCOMPARE(picker->popDarkAndSerious()->SelectedRowIndex(), 2);
        QVERIFY(picker->isVisible());
        QCOMPARE(visibleTopLevelWindows(), 2);

        WindowFixture::press(picker->btnSave());
        // SAVE overwrites the text changed in the form meanwhile with the picker's area.
        QCOMPARE(window->txtMood()->Text(), QStringLiteral("Tragic, Slow-burn"));
    }

    // Alt+F4, or the picker closed with the application: like CANCEL.
    void windowManagerClose_writesNothingBack()
    {
        window->txtMood()->SetText(QStringLiteral("Groovy"));
        QPointer<winMood> picker = pressMoodButton();
        QVERIFY(picker);
        picker->txtMood()->SetText(QStringLiteral("Rewritten"));

        // close() returns true only when the close is accepted; here it must be, so the picker is
        // destroyed without writing back.
        QVERIFY(picker->close());

        QCOMPARE(window->txtMood()->Text(), QStringLiteral("Groovy"));
        QVERIFY(isGone(picker));
        winMood *next = pressMoodButton();
        QVERIFY(next);
        QCOMPARE(next->txtMood()->Text(), QStringLiteral("Groovy"));
    }

    void lockedForm_pickerStaysUsableAndSaveWritesAtOnce()
    {
        window->txtMood()->SetText(QStringLiteral("Dark"));
        winMood *picker = pressMoodButton();
        QVERIFY(picker);
        // From here the main window's generate button, mood button and mood field are disabled
        // while the picker stays open.
        lockFormUntilALateFailure(service, window);
        QVERIFY(!window->btnGenerate()->Enabled());
        QVERIFY(!window->btnMood()->Enabled());
        QVERIFY(!window->txtMood()->Enabled());

        WindowFixture::press(picker->btnUsePositiveAndPlayful());
        WindowFixture::press(picker->btnSave());

        // SAVE writes into the disabled field at once, without waiting for the form to unlock; Use
        // with no choice added "Positive".
        QCOMPARE(window->txtMood()->Text(), QStringLiteral("Dark, Positive"));
        QVERIFY(!window->btnGenerate()->Enabled());
        // Waits for the form to unlock again, then checks that the saved text survived it.
        QVERIFY(WindowFixture::waitFor([&] { return window->btnGenerate()->Enabled(); }));
        QCOMPARE(window->txtMood()->Text(), QStringLiteral("Dark, Positive"));
    }

    void frame_titleAndFixedSize()
    {
        winMood *picker = pressMoodButton();
        QVERIFY(picker);
        // The picker's title and its size of 685 by 362.
        verifyFrame(picker, QStringLiteral("Brisko Dodizo - Mood"), QSize(685, 362));
    }

    void controls_inCreationOrderWithTheirPlaces()
    {
        winMood *picker = pressMoodButton();
        QVERIFY(picker);
        // Checks every entry of the Controls table against the picker, in the table's order.
        verifyControls(picker, Controls);
        QCOMPARE(picker->lblMood()->Text(), QStringLiteral("Mood:"));
        // The picker's own area, not the main window's field of the same
        // name.
        QCOMPARE(picker->PickerTextArea(), picker->txtMood());
    }
};

QTEST_MAIN(TestMoodPicker)
#include "tst_moodpicker.moc"
