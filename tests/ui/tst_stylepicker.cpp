/*
 * Drives the style picker through the real main window. btnStyle opens the picker, or brings
 * forward the one already open. The Use buttons append category rows to the picker's own area, and
 * SAVE writes that area back into the main style area and closes the picker. CANCEL and a
 * window-manager close write nothing. Each test takes the main window in init and closes every
 * window in cleanup, so no test starts with a picker open. The picker is looked up through
 * WindowRegistry::Existing, and its frame and layout are compared through PickerTestSupport with
 * the Controls table.
 */
#include "platform/widgets/DesktopCustomButton.h"
#include "platform/widgets/DesktopLabel.h"
#include "platform/widgets/DesktopPopupMenu.h"
#include "platform/widgets/DesktopTextArea.h"
#include "platform/widgets/WindowRegistry.h"
#include "tests/fakes/FakeChatService.h"
#include "tests/fixtures/PickerTestSupport.h"
#include "tests/fixtures/WindowFixture.h"
#include "ui/main_window/winMain.h"
#include "ui/pickers/winStyle.h"

#include <QPointer>
#include <QTest>

// The style picker driven through the real main window, as a user would:
// the "•••" button beside the style area, the Use buttons, SAVE, CANCEL and
// a close by the window manager.

using namespace PickerTestSupport;

namespace {

// The main area's grey placeholder. Opening over it in any letter case gives an empty picker area.
// When the picker saves it, in upper case, the next opening is empty too.
const QString Placeholder =
    QStringLiteral("Folk, Whimsical, Flute, Guitar, and Tambourine, Playful Acoustic");
// The two colours the tests put on the main area. SAVE and CANCEL both leave the main area's
// colour as it was.
const QColor Grey(0x55, 0x55, 0x55);
const QColor Black(0x00, 0x00, 0x00);

// Every control in creation order, which is also the tab index order.
const Layout Controls[] = {
    {"btnCancel", "DesktopCustomButton", {585, 288, 80, 22}, "rb", false},
    {"btnSave", "DesktopCustomButton", {493, 288, 80, 22}, "rb", false},
    {"lblStyle", "DesktopLabel", {20, 6, 44, 20}, "lt", false},
    {"txtStyle", "DesktopTextArea", {76, 6, 589, 90}, "ltr", false},
    {"btnUseiVocalStylesAndDelivery", "DesktopCustomButton", {600, 108, 65, 22}, "tr", false},
    {"popVocalStylesAndDelivery", "DesktopPopupMenu", {203, 108, 385, 20}, "ltr", true},
    {"lblVocalStylesAndDelivery", "DesktopLabel", {20, 108, 171, 20}, "lt", false},
    {"btnUseInstrumentalArrangement", "DesktopCustomButton", {600, 142, 65, 22}, "tr", false},
    {"popInstrumentalArrangement", "DesktopPopupMenu", {203, 142, 385, 20}, "ltr", true},
    {"lblInstrumentalArrangement", "DesktopLabel", {20, 142, 171, 20}, "lt", false},
    {"btnUseAestheticsAndEras", "DesktopCustomButton", {600, 176, 65, 22}, "tr", false},
    {"popAestheticsAndEras", "DesktopPopupMenu", {203, 176, 385, 20}, "ltr", true},
    {"lblAestheticsAndEras", "DesktopLabel", {20, 176, 171, 20}, "lt", false},
    {"btnUseRhythmAndGroove", "DesktopCustomButton", {600, 210, 65, 22}, "tr", false},
    {"popRhythmAndGroove", "DesktopPopupMenu", {203, 210, 385, 20}, "ltr", true},
    {"lblRhythmAndGroove", "DesktopLabel", {20, 210, 171, 20}, "lt", false},
    {"btnUseFantasyAndRPG", "DesktopCustomButton", {600, 244, 65, 22}, "tr", false},
    {"popFantasyAndRPG", "DesktopPopupMenu", {203, 244, 385, 20}, "ltr", true},
    {"lblFantasyAndRPG", "DesktopLabel", {20, 244, 171, 20}, "lt", false},
};

} // namespace

class TestStylePicker : public QObject {
    Q_OBJECT

    WindowFixture ui;
    // Used only by the locked-form test, to hold a generation open.
    FakeChatService &service = ui.chatService();
    // Taken again in init, because cleanup closes every window.
    winMain *window = nullptr;

    // The picker the "•••" button opens or brings forward.
    winStyle *pressStyleButton()
    {
        WindowFixture::press(window->btnStyle());
        // Returns nullptr when no picker exists, which the opening test checks before the press.
        return WindowRegistry::Existing<winStyle>();
    }

    // Sets the text and its colour together. Whether the picker's area starts empty depends on the
    // text alone: every opening row is grey, yet text that is not the placeholder is copied.
    void setMainStyle(const QString &text, const QColor &colour)
    {
        window->txtStyle()->SetText(text);
        window->txtStyle()->SetTextColor(colour);
    }

private slots:
    void initTestCase() { QVERIFY(service.isListening()); }

    void init()
    {
        window = ui.mainWindow();
        QVERIFY(window);
        ui.resetForm();
    }

    void cleanup()
    {
        ui.closeWindows();
        window = nullptr;
        ui.reset();
    }

    // Only the exact placeholder in any letter case, or an empty area, opens empty. Anything
    // added, even a single blank or a trailing line end, makes the text count as the user's. It is
    // then copied verbatim and untrimmed, and an area of blanks only is copied as is.
    void styleButton_opensPickerFromTheMainArea_data()
    {
        QTest::addColumn<QString>("mainText");
        QTest::addColumn<QString>("opened");
        QTest::newRow("placeholder") << Placeholder << "";
        QTest::newRow("placeholder in upper case") << Placeholder.toUpper() << "";
        QTest::newRow("placeholder in lower case") << Placeholder.toLower() << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("placeholder and a blank") << Placeholder + " " << Placeholder + " ";
        QTest::newRow("a blank and placeholder") << " " + Placeholder << " " + Placeholder;
        QTest::newRow("placeholder and a line end") << Placeholder + "\r\n" << Placeholder + "\r\n";
        QTest::newRow("placeholder and more") << Placeholder + ", Harp" << Placeholder + ", Harp";
        QTest::newRow("several lines") << "Fiddle,\r\n  Drone\r\n\r\nHarp"
                                       << "Fiddle,\r\n  Drone\r\n\r\nHarp";
        QTest::newRow("blanks only") << "   "
                                     << "   ";
    }

    void styleButton_opensPickerFromTheMainArea()
    {
        QFETCH(QString, mainText);
        QFETCH(QString, opened);
        setMainStyle(mainText, Grey);

        QCOMPARE(WindowRegistry::Existing<winStyle>(), nullptr);
        winStyle *picker = pressStyleButton();

        QVERIFY(picker);
        QVERIFY(picker->isVisible());
        QCOMPARE(picker->txtStyle()->Text(), opened);
        // Opening changes nothing in the main window.
        QCOMPARE(window->txtStyle()->Text(), mainText);
        QCOMPARE(window->txtStyle()->TextColor(), Grey);
        // The main window plus the picker.
        QCOMPARE(visibleTopLevelWindows(), 2);
    }

    // Each row gives a Use button, the category's key, its caption and its rows in popup order.
    // verifyCategory checks them against the picker.
    void categories_captionsRowsAndUse_data()
    {
        QTest::addColumn<QString>("useButton");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("vocal") << "btnUseiVocalStylesAndDelivery"
                               << "VocalStylesAndDelivery"
                               << "Vocal Styles and Delivery:"
                               << QStringList {"A Cappella", "Choral / Choir", "Barbershop",
                                      "Scream / Growl", "Spoken Word", "Rap / Flow", "Falsetto",
                                      "Operatic", "Gang Vocals", "Autotuned", "Duet- Male/Female",
                                      "Duet- Male/Male", "Duet- Female/Female"};
        QTest::newRow("instrumental")
            << "btnUseInstrumentalArrangement"
            << "InstrumentalArrangement"
            << "Instrumental Arrangement:"
            << QStringList {"Acoustic / Unplugged", "Orchestral / Symphonic", "Minimalist",
                   "Maximalist", "Big Band", "Power Trio", "Piano Ballad", "Synth-Heavy"};
        QTest::newRow("aesthetics") << "btnUseAestheticsAndEras"
                                    << "AestheticsAndEras"
                                    << "Aesthetics and Eras:"
                                    << QStringList {"Hi-Fi (High Fidelity)", "Lo-Fi (Low Fidelity)",
                                           "8-Bit / Chiptune", "VHS / Vaporwave", "Live Recording",
                                           "Studio Polished", "Reverb-Heavy", "Distorted / Fuzz"};
        QTest::newRow("rhythm") << "btnUseRhythmAndGroove"
                                << "RhythmAndGroove"
                                << "Rhythm and Groove:"
                                << QStringList {"Up-tempo / Fast", "Downtempo / Slow", "Half-time",
                                       "Double-time", "Swing", "Four-on-the-Floor", "Breakbeat"};
        QTest::newRow("fantasy") << "btnUseFantasyAndRPG"
                                 << "FantasyAndRPG"
                                 << "Fantasy and RPG:"
                                 << QStringList {"Bardic", "Bardcore", "Tavern Music",
                                        "Battle Hymn", "Dungeon Synth", "Ethereal Elven", "Tribal"};
    }

    // Use before any choice hands on the first row; after a choice, the
    // row chosen in its own popup and no other.
    void categories_captionsRowsAndUse()
    {
        QFETCH(QString, useButton);
        QFETCH(QString, key);
        QFETCH(QString, caption);
        QFETCH(QStringList, rows);
        winStyle *picker = pressStyleButton();
        QVERIFY(picker);

        verifyCategory(picker, picker->txtStyle(), useButton, key, caption, rows);
        // Use writes only to the picker's area, so the main area still shows the placeholder.
        QCOMPARE(window->txtStyle()->Text(), Placeholder);
    }

    // "over the grey placeholder" shows that the main colour is kept even when real text replaces
    // the placeholder. "the placeholder itself" shows that saving the placeholder in another case
    // leads to an empty next opening, by the same rule as opening.
    void save_writesTheAreaAndKeepsTheMainColour_data()
    {
        QTest::addColumn<QString>("mainText");
        QTest::addColumn<QColor>("mainColour");
        QTest::addColumn<QString>("areaText");
        QTest::addColumn<QString>("nextOpening");
        QTest::newRow("over the grey placeholder") << Placeholder << Grey << "A Cappella, Swing"
                                                   << "A Cappella, Swing";
        QTest::newRow("empty area") << "Fiddle" << Black << ""
                                    << "";
        QTest::newRow("line breaks and blanks") << "Fiddle" << Black << " Harp\r\n\r\nDrone  "
                                                << " Harp\r\n\r\nDrone  ";
        QTest::newRow("the placeholder itself") << "Fiddle" << Black << Placeholder.toUpper() << "";
    }

    void save_writesTheAreaAndKeepsTheMainColour()
    {
        QFETCH(QString, mainText);
        QFETCH(QColor, mainColour);
        QFETCH(QString, areaText);
        QFETCH(QString, nextOpening);
        setMainStyle(mainText, mainColour);
        // Qt clears a QPointer when its object is deleted, so the pointer can still be read after
        // SAVE closes the window.
        QPointer<winStyle> picker = pressStyleButton();
        QVERIFY(picker);
        picker->txtStyle()->SetText(areaText);
        // An edit of the main area meanwhile is replaced.
        window->txtStyle()->SetText(QStringLiteral("Typed meanwhile"));

        WindowFixture::press(picker->btnSave());

        // The area is written verbatim, even when empty or full of blanks and line breaks, and it
        // replaces the edit typed meanwhile.
        QCOMPARE(window->txtStyle()->Text(), areaText);
        QCOMPARE(window->txtStyle()->TextColor(), mainColour);
        QVERIFY(isGone(picker));

        winStyle *next = pressStyleButton();
        QVERIFY(next);
        QCOMPARE(next->txtStyle()->Text(), nextOpening);
    }

    // The area starts empty because the main area holds the placeholder. Each Use appends its term
    // in press order, joined by ", ". The picks run Fantasy row 0 "Bardic", Rhythm row 4 "Swing"
    // and Aesthetics row 1 "Lo-Fi (Low Fidelity)". Instrumental has no choice, so its first row
    // "Acoustic / Unplugged" is used, and Vocal row 10 gives "Duet- Male/Female".
    void save_afterUse_writesTheTermsInOrder()
    {
        winStyle *picker = pressStyleButton();
        QVERIFY(picker);
        picker->popFantasyAndRPG()->SetSelectedRowIndex(0);
        WindowFixture::press(picker->btnUseFantasyAndRPG());
        picker->popRhythmAndGroove()->SetSelectedRowIndex(4);
        WindowFixture::press(picker->btnUseRhythmAndGroove());
        picker->popAestheticsAndEras()->SetSelectedRowIndex(1);
        WindowFixture::press(picker->btnUseAestheticsAndEras());
        WindowFixture::press(picker->btnUseInstrumentalArrangement());
        picker->popVocalStylesAndDelivery()->SetSelectedRowIndex(10);
        WindowFixture::press(picker->btnUseiVocalStylesAndDelivery());
        QCOMPARE(window->txtStyle()->Text(), Placeholder);

        WindowFixture::press(picker->btnSave());

        QCOMPARE(window->txtStyle()->Text(),
            QStringLiteral("Bardic, Swing, Lo-Fi (Low Fidelity), Acoustic / Unplugged, "
                           "Duet- Male/Female"));
        // The text is no longer the placeholder, yet the grey is kept.
        QCOMPARE(window->txtStyle()->TextColor(), Grey);
    }

    // The area starts with the main text. Use on Rhythm without a choice appends its first row
    // after ", ", and the typed text lands at the end. CANCEL discards all of this, so the next
    // picker copies the main area again and its popups start at row 0.
    void cancel_leavesTheMainAreaAndTheNextPickerStartsAfresh()
    {
        setMainStyle(QStringLiteral("Fiddle, Drone"), Black);
        QPointer<winStyle> picker = pressStyleButton();
        QVERIFY(picker);
        WindowFixture::press(picker->btnUseRhythmAndGroove());
        type(picker->txtStyle(), QStringLiteral(" typed"));
        QCOMPARE(
            picker->txtStyle()->Text(), QStringLiteral("Fiddle, Drone, Up-tempo / Fast typed"));
        picker->popFantasyAndRPG()->SetSelectedRowIndex(3);

        WindowFixture::press(picker->btnCancel());

        QCOMPARE(window->txtStyle()->Text(), QStringLiteral("Fiddle, Drone"));
        QCOMPARE(window->txtStyle()->TextColor(), Black);
        QVERIFY(isGone(picker));
        QCOMPARE(visibleTopLevelWindows(), 1);

        winStyle *next = pressStyleButton();
        QVERIFY(next);
        QCOMPARE(next->txtStyle()->Text(), QStringLiteral("Fiddle, Drone"));
        QCOMPARE(next->popFantasyAndRPG()->SelectedRowIndex(), 0);
    }

    // The placeholder text and its grey both survive a CANCEL after a Use.
    void cancel_overThePlaceholder_leavesItGrey()
    {
        QPointer<winStyle> picker = pressStyleButton();
        QVERIFY(picker);
        WindowFixture::press(picker->btnUseiVocalStylesAndDelivery());

        WindowFixture::press(picker->btnCancel());

        QCOMPARE(window->txtStyle()->Text(), Placeholder);
        QCOMPARE(window->txtStyle()->TextColor(), Grey);
        QVERIFY(isGone(picker));
    }

    // The later presses return the same window. They do not recopy the main area, which by now
    // holds the placeholder.
    void styleButton_whileOpen_bringsTheSameWindowForward()
    {
        setMainStyle(QStringLiteral("Harp"), Black);
        winStyle *picker = pressStyleButton();
        QVERIFY(picker);
        WindowFixture::press(picker->btnUseFantasyAndRPG());
        picker->popAestheticsAndEras()->SetSelectedRowIndex(2);
        setMainStyle(Placeholder, Grey);

        QCOMPARE(pressStyleButton(), picker);
        QCOMPARE(pressStyleButton(), picker);

        // Nothing copied again: the user's edits and choices stay.
        QCOMPARE(picker->txtStyle()->Text(), QStringLiteral("Harp, Bardic"));
        QCOMPARE(picker->popAestheticsAndEras()->SelectedRowIndex(), 2);
        QVERIFY(picker->isVisible());
        QCOMPARE(visibleTopLevelWindows(), 2);

        WindowFixture::press(picker->btnSave());
        QCOMPARE(window->txtStyle()->Text(), QStringLiteral("Harp, Bardic"));
    }

    // Alt+F4, or the picker closed with the application: like CANCEL.
    void windowManagerClose_writesNothingBack()
    {
        setMainStyle(QStringLiteral("Harp"), Black);
        QPointer<winStyle> picker = pressStyleButton();
        QVERIFY(picker);
        picker->txtStyle()->SetText(QStringLiteral("Rewritten"));

        // close() returning true means the picker accepted the close.
        QVERIFY(picker->close());

        QCOMPARE(window->txtStyle()->Text(), QStringLiteral("Harp"));
        QVERIFY(isGone(picker));
        winStyle *next = pressStyleButton();
        QVERIFY(next);
        QCOMPARE(next->txtStyle()->Text(), QStringLiteral("Harp"));
    }

    // lockFormUntilALateFailure leaves a generation running that fails later, which disables the
    // generate button, the style button and the style area. The picker opened before the lock
    // still works, and SAVE writes into the disabled area at once.
    void lockedForm_pickerStaysUsableAndSaveWritesAtOnce()
    {
        setMainStyle(QStringLiteral("Harp"), Black);
        winStyle *picker = pressStyleButton();
        QVERIFY(picker);
        lockFormUntilALateFailure(service, window);
        QVERIFY(!window->btnGenerate()->Enabled());
        QVERIFY(!window->btnStyle()->Enabled());
        QVERIFY(!window->txtStyle()->Enabled());

        WindowFixture::press(picker->btnUseRhythmAndGroove());
        WindowFixture::press(picker->btnSave());

        QCOMPARE(window->txtStyle()->Text(), QStringLiteral("Harp, Up-tempo / Fast"));
        QVERIFY(!window->btnGenerate()->Enabled());
        // The form unlocks only when the late failure arrives.
        QVERIFY(WindowFixture::waitFor([&] { return window->btnGenerate()->Enabled(); }));
        // The saved text survives the unlock.
        QCOMPARE(window->txtStyle()->Text(), QStringLiteral("Harp, Up-tempo / Fast"));
    }

    void frame_titleAndFixedSize()
    {
        winStyle *picker = pressStyleButton();
        QVERIFY(picker);
        verifyFrame(picker, QStringLiteral("Brisko Dodizo - Style Heelper"), QSize(685, 330));
    }

    // verifyControls walks the Controls table, whose order is both creation order and tab order.
    void controls_inCreationOrderWithTheirPlaces()
    {
        winStyle *picker = pressStyleButton();
        QVERIFY(picker);
        verifyControls(picker, Controls);
        QCOMPARE(picker->lblStyle()->Text(), QStringLiteral("Style:"));
        // The picker's own area, not the main window's of the same name.
        QVERIFY(picker->txtStyle() != window->txtStyle());
        // PickerTextArea returns the picker's own txtStyle.
        QCOMPARE(picker->PickerTextArea(), picker->txtStyle());
    }
};

// Each test file builds its own executable with its own main.
QTEST_MAIN(TestStylePicker)
#include "tst_stylepicker.moc"
