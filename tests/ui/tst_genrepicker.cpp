/*
 * Drives the genre picker the way a user would, through the main window that owns the genre field.
 * Each test presses the main window's genre button, fetches the picker from WindowRegistry, then
 * works its Use buttons, popups, text area, SAVE, CANCEL or a plain close, and checks both the
 * picker's area and the main window's field. init takes the main window from the fixture and
 * resets its form, and cleanup calls closeWindows and reset on the fixture, so each test begins
 * with no picker registered. Data-driven tests pair a _data slot that declares columns and rows
 * with a slot that QFETCHes them, and layout checks go through PickerTestSupport helpers such as
 * verifyCategory, verifyControls and verifyFrame.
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
#include "ui/pickers/winGenre.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

// The genre picker driven through the real main window, as a user would:
// the "•••" button beside the genre field, the Use buttons, SAVE, CANCEL
// and a close by the window manager.

using namespace PickerTestSupport;

namespace {

// Every control in creation order, which is also the tab index order.
const Layout Controls[] = {
    {"btnCancel", "DesktopCustomButton", {585, 360, 80, 22}, "rb", false},
    {"btnSave", "DesktopCustomButton", {493, 360, 80, 22}, "rb", false},
    {"lblGenre", "DesktopLabel", {20, 8, 44, 20}, "lt", false},
    {"txtGenre", "DesktopTextArea", {76, 8, 589, 90}, "ltr", false},
    {"btnUseRockMetal", "DesktopCustomButton", {600, 110, 65, 22}, "tr", false},
    {"popRockMetal", "DesktopPopupMenu", {203, 110, 385, 20}, "ltr", true},
    {"lblRockMetal", "DesktopLabel", {20, 110, 171, 20}, "lt", false},
    {"btnUseElectronicDance", "DesktopCustomButton", {600, 144, 65, 22}, "tr", false},
    {"popElectronicDance", "DesktopPopupMenu", {203, 144, 385, 20}, "ltr", true},
    {"lblElectronicDance", "DesktopLabel", {20, 144, 171, 20}, "lt", false},
    {"btnUsePopRnBSoul", "DesktopCustomButton", {600, 178, 65, 22}, "tr", false},
    {"popPopRnBSoul", "DesktopPopupMenu", {203, 178, 385, 20}, "ltr", true},
    {"lblPopRnBSoul", "DesktopLabel", {20, 178, 171, 20}, "lt", false},
    {"btnUseHipHopRap", "DesktopCustomButton", {600, 212, 65, 22}, "tr", false},
    {"popHipHopRap", "DesktopPopupMenu", {203, 212, 385, 20}, "ltr", true},
    {"lblHipHopRap", "DesktopLabel", {20, 212, 171, 20}, "lt", false},
    {"btnUseCountryFolkAmericana", "DesktopCustomButton", {600, 246, 65, 22}, "tr", false},
    {"popCountryFolkAmericana", "DesktopPopupMenu", {203, 246, 385, 20}, "ltr", true},
    {"lblCountryFolkAmericana", "DesktopLabel", {20, 246, 171, 20}, "lt", false},
    {"btnUseJazzBlues", "DesktopCustomButton", {600, 280, 65, 22}, "tr", false},
    {"popJazzBlues", "DesktopPopupMenu", {203, 280, 385, 20}, "ltr", true},
    {"lblJazzBlues", "DesktopLabel", {20, 280, 171, 20}, "lt", false},
    {"btnUseAtmosphericSoundtrack", "DesktopCustomButton", {600, 314, 65, 22}, "tr", false},
    {"popAtmosphericSoundtrack", "DesktopPopupMenu", {203, 314, 385, 20}, "ltr", true},
    {"lblAtmosphericSoundtrack", "DesktopLabel", {20, 314, 171, 20}, "lt", false},
};

// Builds the expected colour from a 0xRRGGBB literal. QColor::fromRgb ignores the alpha byte of a
// QRgb and makes the colour opaque, so rgb(0xF26B3A) has red 0xF2, green 0x6B, blue 0x3A and alpha
// 255, and compares equal to an opaque colour read back from a control.
QColor rgb(unsigned value)
{
    return QColor::fromRgb(static_cast<QRgb>(value));
}

} // namespace

// QTest runs the private slots in declaration order, calling init before and cleanup after each
// test function, so state left by one test must not leak into the next.
class TestGenrePicker : public QObject {
    Q_OBJECT

    WindowFixture ui;
    // Declared after ui because members are initialised in declaration order, so the fixture
    // already exists when this reference binds to its chat service; placed above ui it would bind
    // to an object not yet constructed.
    FakeChatService &service = ui.chatService();
    // Set in init and cleared in cleanup; it is only meant to be used inside a test slot.
    winMain *window = nullptr;

    static void press(QWidget *button) { WindowFixture::press(button); }

    // The picker the "•••" button opens or brings forward.
    winGenre *pressGenreButton()
    {
        // The press comes first, then the lookup: Existing returns the picker registered at that
        // moment, which can be null if the press opened none, so every caller QVERIFYs the result
        // before using it. When a picker is already open, the same press must hand back that very
        // instance.
        press(window->btnGenre());
        return WindowRegistry::Existing<winGenre>();
    }

private slots:
    // If the fake service is not listening, initTestCase fails and QTest runs none of the test
    // slots.
    void initTestCase() { QVERIFY(service.isListening()); }

    void init()
    {
        // Fetched afresh for every test, and QVERIFY stops the test before any test code uses a
        // null window.
        window = ui.mainWindow();
        QVERIFY(window);
        // Tests that need a particular field value set it themselves after this reset.
        ui.resetForm();
    }

    void cleanup()
    {
        // Windows are closed before the pointer is dropped and the fixture reset, so a picker left
        // open by a failing test does not carry over into the next one, where Existing<winGenre>
        // must start out null.
        ui.closeWindows();
        window = nullptr;
        ui.reset();
    }

    void genreButton_opensPickerWithTheFieldCopied_data()
    {
        QTest::addColumn<QString>("field");
        // An empty field must still open a picker, with an empty area.
        QTest::newRow("empty") << "";
        QTest::newRow("genres") << "Rock, Jazz";
        // Leading, trailing and inner blanks and the repeated genre are copied as they stand:
        // nothing is trimmed or deduplicated on the way in.
        QTest::newRow("blanks kept") << "  Rock ,  Rock  ";
        // A CR LF pair in the single-line field must reach the multi-line area unchanged.
        QTest::newRow("line break") << "Rock\r\nJazz";
    }

    void genreButton_opensPickerWithTheFieldCopied()
    {
        QFETCH(QString, field);
        // The field is set before the press, so the copy is tested on exactly this row's text.
        window->txtGenre()->SetText(field);

        // Proves no picker exists yet, so the one found next was built by this press and not left
        // over from an earlier test.
        QCOMPARE(WindowRegistry::Existing<winGenre>(), nullptr);
        winGenre *picker = pressGenreButton();

        QVERIFY(picker);
        QVERIFY(picker->isVisible());
        QCOMPARE(picker->Title(), QStringLiteral("Brisko Dodizo - Genre Helper"));
        // Opening only copies: the picker's area receives the field's text, and the next check
        // shows the field keeps it.
        QCOMPARE(picker->txtGenre()->Text(), field);
        QCOMPARE(window->txtGenre()->Text(), field);
        // The main window plus the picker.
        QCOMPARE(visibleTopLevelWindows(), 2);
    }

    void categories_captionsRowsAndUse_data()
    {
        // Each row gives the suffix shared by a category's btnUse, pop and lbl controls, the
        // caption its label should show, and the popup's rows in the order they must appear.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("rock") << "RockMetal"
                              << "Rock, Metal:"
                              << QStringList {"Rock", "Metal", "Classic Rock", "Alternative Rock",
                                     "Pop Punk", "Glam Metal", "Hair Metal", "Heavy Metal",
                                     "Shoegaze", "Math Rock", "Symphonic Metal", "Folk Metal",
                                     "Industrial", "Rockabilly"};
        QTest::newRow("electronic") << "ElectronicDance"
                                    << "Electronic & Dance (EDM):"
                                    << QStringList {"Electronic", "Dance", "Synthwave", "Retrowave",
                                           "House", "Techno", "Dubstep", "Drum & Bass (DnB)",
                                           "Chiptune", "8-Bit", "Trance", "IDM", "Hardstyle"};
        QTest::newRow("pop") << "PopRnBSoul"
                             << "Pop, RnB, Soul:"
                             << QStringList {"Pop", "R&B", "Soul", "Synth-Pop", "Hyperpop",
                                    "City Pop", "Neo-Soul", "Bubblegum Pop", "Art Pop", "Motown",
                                    "Bedroom Pop"};
        QTest::newRow("hip-hop") << "HipHopRap"
                                 << "Hip-Hop and Rap:"
                                 << QStringList {"Hip-Hop", "Rap", "Boom Bap", "Trap",
                                        "Lo-Fi Hip Hop", "Grime", "Drill", "Old School"};
        QTest::newRow("country") << "CountryFolkAmericana"
                                 << "Country, Folk, Americana:"
                                 << QStringList {"Country", "Folk", "Bluegrass", "Outlaw Country",
                                        "Americana", "Indie Folk", "Sea Shanties", "Western Swing"};
        QTest::newRow("jazz") << "JazzBlues"
                              << "Jazz and Blues:"
                              << QStringList {"Jazz", "Blues", "Bebop", "Swing", "Big Band",
                                     "Electro Swing", "Delta Blues", "Fusion", "Smooth Jazz"};
        QTest::newRow("atmospheric")
            << "AtmosphericSoundtrack"
            << "Atmospheric & Soundtrack:"
            << QStringList {"Atmospheric", "Soundtrack", "Ambient", "Dungeon Synth", "Epic",
                   "Cinematic", "Dark Cabaret", "Gregorian Chant"};
    }

    // Use before any choice hands on the first row; after a choice, the
    // row chosen in its own popup and no other.
    void categories_captionsRowsAndUse()
    {
        QFETCH(QString, key);
        QFETCH(QString, caption);
        QFETCH(QStringList, rows);
        // Read before the picker opens, so the last check can show that Use changes only the
        // picker's area and never the main window's field.
        const QString field = window->txtGenre()->Text();
        winGenre *picker = pressGenreButton();
        QVERIFY(picker);

        // The button name is built from the key: "btnUse" plus "JazzBlues" gives
        // "btnUseJazzBlues", which must match a name in the Controls table.
        verifyCategory(
            picker, picker->txtGenre(), QStringLiteral("btnUse") + key, key, caption, rows);
        QCOMPARE(window->txtGenre()->Text(), field);
    }

    void use_severalRows_appendsEachSelectionInOrder()
    {
        // Starts from an empty field, so the first Use puts no separator in front of its genre.
        window->txtGenre()->SetText(QString());
        winGenre *picker = pressGenreButton();
        QVERIFY(picker);

        // No row chosen yet, so this adds the first rock row, "Rock".
        press(picker->btnUseRockMetal());
        // Row 3 of the jazz list, counting Jazz as 0, is "Swing".
        picker->popJazzBlues()->SetSelectedRowIndex(3);
        press(picker->btnUseJazzBlues());
        // Both popups are set before either Use is pressed; the text follows the order of the Use
        // presses, not of the selections. Row 7 of the electronic list is "Drum & Bass (DnB)" and
        // row 1 of the pop list is "R&B".
        picker->popElectronicDance()->SetSelectedRowIndex(7);
        picker->popPopRnBSoul()->SetSelectedRowIndex(1);
        press(picker->btnUseElectronicDance());
        press(picker->btnUsePopRnBSoul());
        // No test for repeats.
        press(picker->btnUseRockMetal());

        // Every genre after the first is preceded by ", ", and the second "Rock" shows that a
        // genre already present is appended again.
        QCOMPARE(picker->txtGenre()->Text(),
            QStringLiteral("Rock, Swing, Drum & Bass (DnB), R&B, Rock"));
        // Use leaves the selection where the user put it.
        QCOMPARE(picker->popJazzBlues()->SelectedRowText(), QStringLiteral("Swing"));
        // Nothing reaches the main window before SAVE.
        QCOMPARE(window->txtGenre()->Text(), QString());
    }

    void use_appendsAfterWhateverTheAreaHolds_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        // Use adds ", " and the genre whenever the area holds anything at all, with no trimming of
        // blanks, a trailing separator or a line end: "Pop, " becomes "Pop, , Rock" and "Pop\r\n"
        // becomes "Pop\r\n, Rock".
        QTest::newRow("one blank") << " "
                                   << " , Rock";
        QTest::newRow("separator typed") << "Pop, "
                                         << "Pop, , Rock";
        QTest::newRow("line end") << "Pop\r\n"
                                  << "Pop\r\n, Rock";
        QTest::newRow("genre") << "Pop"
                               << "Pop, Rock";
    }

    void use_appendsAfterWhateverTheAreaHolds()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        winGenre *picker = pressGenreButton();
        QVERIFY(picker);
        DesktopTextArea *area = picker->txtGenre();
        // The check after typing confirms the text landed verbatim, so the result after Use
        // depends only on Use.
        type(area, typed);
        QCOMPARE(area->Text(), typed);

        press(picker->btnUseRockMetal());
        QCOMPARE(area->Text(), expected);
    }

    void use_withCaretOrSelectionInside_appendsAtTheEnd()
    {
        window->txtGenre()->SetText(QStringLiteral("Pop, Soul"));
        winGenre *picker = pressGenreButton();
        QVERIFY(picker);
        DesktopTextArea *area = picker->txtGenre();
        // Puts the anchor at 1 and extends the selection to 3, covering "op" in "Pop, Soul"; the
        // expected text shows Use neither replaces the selection nor inserts at the caret.
        QTextCursor cursor = area->textCursor();
        cursor.setPosition(1);
        cursor.setPosition(3, QTextCursor::KeepAnchor);
        area->setTextCursor(cursor);

        // Row 3 of the hip-hop list, counting Hip-Hop as 0, is "Trap".
        picker->popHipHopRap()->SetSelectedRowIndex(3);
        press(picker->btnUseHipHopRap());
        QCOMPARE(area->Text(), QStringLiteral("Pop, Soul, Trap"));
    }

    void save_writesTheAreaUnchangedAndCloses_data()
    {
        // The empty row shows SAVE can clear the field; the others show blanks, repeats and line
        // breaks are written back untouched.
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks and repeats") << "  Rock,  Rock ";
        QTest::newRow("line breaks") << "Rock\r\nJazz\r\n";
    }

    void save_writesTheAreaUnchangedAndCloses()
    {
        QFETCH(QString, text);
        window->txtGenre()->SetText(QStringLiteral("Old genre"));
        // Captured to show SAVE changes only the field's text, not its colour.
        const QColor fieldColour = window->txtGenre()->TextColor();
        // A QPointer becomes null once the picker is deleted, which lets isGone check it without
        // touching a dangling pointer.
        QPointer<winGenre> picker = pressGenreButton();
        QVERIFY(picker);
        picker->txtGenre()->SetText(text);
        // An edit of the field meanwhile is replaced.
        window->txtGenre()->SetText(QStringLiteral("Typed meanwhile"));

        press(picker->btnSave());

        // Exactly the area's text, replacing "Typed meanwhile" outright rather than merging with
        // it.
        QCOMPARE(window->txtGenre()->Text(), text);
        QCOMPARE(window->txtGenre()->TextColor(), fieldColour);
        QVERIFY(isGone(picker));

        // The next press builds a new picker showing the saved text.
        winGenre *next = pressGenreButton();
        QVERIFY(next);
        // The new picker copies the field again, so it shows what was saved.
        QCOMPARE(next->txtGenre()->Text(), text);
    }

    void cancel_discardsEditsAndTheNextPickerStartsAfresh()
    {
        window->txtGenre()->SetText(QStringLiteral("Folk"));
        QPointer<winGenre> picker = pressGenreButton();
        QVERIFY(picker);
        // Row 5 of the rock list, counting Rock as 0, is "Glam Metal".
        picker->popRockMetal()->SetSelectedRowIndex(5);
        press(picker->btnUseRockMetal());
        type(picker->txtGenre(), QStringLiteral(" typed"));
        // "Folk" plus ", Glam Metal" from Use, then the typed characters after the appended genre.
        QCOMPARE(picker->txtGenre()->Text(), QStringLiteral("Folk, Glam Metal typed"));

        press(picker->btnCancel());

        // The field keeps its text from before the picker opened, despite both the Use and the
        // typing in the area.
        QCOMPARE(window->txtGenre()->Text(), QStringLiteral("Folk"));
        QVERIFY(isGone(picker));
        // Only the main window remains visible.
        QCOMPARE(visibleTopLevelWindows(), 1);

        winGenre *next = pressGenreButton();
        QVERIFY(next);
        QCOMPARE(next->txtGenre()->Text(), QStringLiteral("Folk"));
        // The rebuilt picker's popup is back at row 0, so neither text nor popup choices survive a
        // CANCEL.
        QCOMPARE(next->popRockMetal()->SelectedRowIndex(), 0);
    }

    void genreButton_whileOpen_bringsTheSameWindowForward()
    {
        window->txtGenre()->SetText(QStringLiteral("Blues"));
        winGenre *picker = pressGenreButton();
        QVERIFY(picker);
        // No jazz row chosen, so "Jazz" is appended and "Blues" becomes "Blues, Jazz".
        press(picker->btnUseJazzBlues());
        picker->popCountryFolkAmericana()->SetSelectedRowIndex(2);
        // Changed after the picker opened; the presses below must not copy it into the open
        // picker.
        window->txtGenre()->SetText(QStringLiteral("Changed in the form"));

        // Pressed twice to show that repeated presses keep returning the one open instance rather
        // than building another.
        QCOMPARE(pressGenreButton(), picker);
        QCOMPARE(pressGenreButton(), picker);

        // Nothing copied again: the user's edits and choices stay.
        QCOMPARE(picker->txtGenre()->Text(), QStringLiteral("Blues, Jazz"));
        // The choice made before the re-presses is still selected.
        QCOMPARE(picker->popCountryFolkAmericana()->SelectedRowIndex(), 2);
        QVERIFY(picker->isVisible());
        QCOMPARE(visibleTopLevelWindows(), 2);

        // SAVE from a brought-forward picker writes its own area, replacing the text changed in
        // the form.
        press(picker->btnSave());
        QCOMPARE(window->txtGenre()->Text(), QStringLiteral("Blues, Jazz"));
    }

    // Alt+F4, or the picker closed with the application: like CANCEL.
    void windowManagerClose_writesNothingBack()
    {
        window->txtGenre()->SetText(QStringLiteral("Country"));
        QPointer<winGenre> picker = pressGenreButton();
        QVERIFY(picker);
        // No hip-hop row chosen, so "Hip-Hop" is appended, then the whole area is overwritten;
        // neither edit may reach the field.
        press(picker->btnUseHipHopRap());
        picker->txtGenre()->SetText(QStringLiteral("Rewritten"));

        // close() returns true only when the close was accepted; the picker must then be deleted
        // just as after CANCEL.
        QVERIFY(picker->close());

        QCOMPARE(window->txtGenre()->Text(), QStringLiteral("Country"));
        QVERIFY(isGone(picker));
        winGenre *next = pressGenreButton();
        QVERIFY(next);
        QCOMPARE(next->txtGenre()->Text(), QStringLiteral("Country"));
    }

    void lockedForm_pickerStaysUsableAndSaveWritesAtOnce()
    {
        window->txtGenre()->SetText(QStringLiteral("Jazz"));
        winGenre *picker = pressGenreButton();
        QVERIFY(picker);
        // The three checks after it show the form's state while the picker stays open: generate,
        // the genre button and the genre field all disabled.
        lockFormUntilALateFailure(service, window);
        QVERIFY(!window->btnGenerate()->Enabled());
        QVERIFY(!window->btnGenre()->Enabled());
        QVERIFY(!window->txtGenre()->Enabled());

        // The open picker is not locked with the form: Use and SAVE still work.
        press(picker->btnUseAtmosphericSoundtrack());
        press(picker->btnSave());

        // Written at once into the disabled field, not held back until the form unlocks.
        QCOMPARE(window->txtGenre()->Text(), QStringLiteral("Jazz, Atmospheric"));
        QVERIFY(!window->btnGenerate()->Enabled());
        // waitFor polls until generate is enabled again after the service's late failure; the
        // saved text must survive that unlock.
        QVERIFY(WindowFixture::waitFor([this] { return window->btnGenerate()->Enabled(); }));
        QCOMPARE(window->txtGenre()->Text(), QStringLiteral("Jazz, Atmospheric"));
    }

    void frame_fixedSizeWithoutWindowButtons()
    {
        winGenre *picker = pressGenreButton();
        QVERIFY(picker);
        // Title and content size, here 685 by 402.
        verifyFrame(picker, QStringLiteral("Brisko Dodizo - Genre Helper"), QSize(685, 402));
        // With no title-bar buttons, the picker is left through SAVE, CANCEL or a window manager
        // close.
        QVERIFY(!picker->HasCloseButton());
        QVERIFY(!picker->HasMinimizeButton());
        QVERIFY(!picker->HasMaximizeButton());
        QVERIFY(!picker->HasFullScreenButton());
        QCOMPARE(picker->DefaultLocation(), DesktopWindow::Locations::ParentWindow);
        // The colour is held but the platform's background shows.
        QCOMPARE(picker->BackgroundColor(), rgb(0xE9E9E9));
        QVERIFY(!picker->HasBackgroundColor());
        QVERIFY(!picker->ContentArea()->autoFillBackground());
    }

    void controls_inCreationOrderWithTheirPlaces()
    {
        winGenre *picker = pressGenreButton();
        QVERIFY(picker);
        // Compares the picker's controls with the Controls table row by row, in the table's order;
        // the final flag is true only on the seven popups, the controls the Tab test walks
        // through.
        verifyControls(picker, Controls);
    }

    void tabKey_movesThroughThePopupsInCategoryOrder()
    {
        winGenre *picker = pressGenreButton();
        QVERIFY(picker);
        // Key clicks go to the focus widget, which needs an active window; waiting for activation
        // keeps the Tab presses from going nowhere.
        QApplication::setActiveWindow(picker);
        QVERIFY(QTest::qWaitForWindowActive(picker));
        QWidget *first = picker->popRockMetal();
        first->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), first);
        QStringList visited;
        // Six Tabs from the first popup should visit the other six popups in category order,
        // skipping the labels and Use buttons placed between them in creation order.
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited,
            QStringList({"popElectronicDance", "popPopRnBSoul", "popHipHopRap",
                "popCountryFolkAmericana", "popJazzBlues", "popAtmosphericSoundtrack"}));
    }

    void controls_captionsFontsAndStyles()
    {
        winGenre *picker = pressGenreButton();
        QVERIFY(picker);
        QCOMPARE(picker->btnCancel()->Caption(), QStringLiteral("CANCEL"));
        // CANCEL and SAVE carry their own face colours, unlike the pale Use buttons.
        QCOMPARE(picker->btnCancel()->Colors().ButtonColor, rgb(0xF26B3A));
        QCOMPARE(picker->btnSave()->Caption(), QStringLiteral("SAVE"));
        QCOMPARE(picker->btnSave()->Colors().ButtonColor, rgb(0x008000));
        // Only the first and last Use buttons are checked.
        for (DesktopCustomButton *use :
            {picker->btnUseRockMetal(), picker->btnUseAtmosphericSoundtrack()}) {
            QCOMPARE(use->Caption(), QStringLiteral("Use"));
            QCOMPARE(use->Colors().ButtonColor, rgb(0xDDFFFF));
            QCOMPARE(use->Colors().BorderColor, rgb(0x0000FF));
            // Not accepting focus is what keeps the Use buttons out of the Tab walk above.
            QVERIFY(!use->AcceptFocus());
        }

        // The genre label and one category label are sampled for the shared label style.
        for (DesktopLabel *label : {picker->lblGenre(), picker->lblJazzBlues()}) {
            QCOMPARE(label->FontName(), QStringLiteral("Calibri"));
            QCOMPARE(label->FontSize(), 14.0);
            QVERIFY(label->Bold());
            QCOMPARE(label->TextColor(), rgb(0x000000));
            QCOMPARE(label->TextAlignment(), TextAlignments::Right);
        }
        QCOMPARE(picker->lblGenre()->Text(), QStringLiteral("Genre:"));

        DesktopTextArea *area = picker->txtGenre();
        QCOMPARE(area->FontName(), QStringLiteral("Calibri"));
        QCOMPARE(area->FontSize(), 13.0);
        QVERIFY(!area->Bold());
        QCOMPARE(area->TextColor(), rgb(0x000000));
        QCOMPARE(area->BackgroundColor(), rgb(0xFFFFFF));
        QVERIFY(!area->ReadOnly());
        QVERIFY(!area->AllowTabs());
        QVERIFY(area->HasVerticalScrollbar());
        QVERIFY(!area->HasHorizontalScrollbar());

        QCOMPARE(picker->popJazzBlues()->FontName(), QStringLiteral("System"));
        QCOMPARE(picker->popJazzBlues()->FontSize(), 0.0);
    }
};

// QTEST_MAIN supplies main, creating the application and running this class's slots; the moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestGenrePicker)
#include "tst_genrepicker.moc"
