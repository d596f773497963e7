/*
 * Checks the main window as built: every registered object and its kind in creation order, the
 * named accessors, each control's place, anchors and tab index, how anchors move and stretch
 * controls on resize, the window frame, fonts, button styles read back from rendered pixels,
 * texts, hints, tooltips, popup rows, check boxes and the initial generation state. init restores
 * the design size of 1058 by 688 before every test, since the resize tests change it. The Controls
 * table and anchored() together give the expected rectangle for any content size, while the other
 * expectations sit in each test's _data slot.
 */
#include "platform/widgets/DesktopCheckBox.h"
#include "platform/widgets/DesktopCustomButton.h"
#include "platform/widgets/DesktopLabel.h"
#include "platform/widgets/DesktopPopupMenu.h"
#include "platform/widgets/DesktopRectangle.h"
#include "platform/widgets/DesktopTextArea.h"
#include "platform/widgets/DesktopTextField.h"
#include "providers/GeminiAPI.h"
#include "providers/GroqAPI.h"
#include "tests/fixtures/WindowFixture.h"
#include "ui/main_window/winMain.h"

#include <QApplication>
#include <QTest>

namespace {

using Anchors = QString; // any of "l", "t", "r", "b"

// One expected placement: a control's name, its rectangle at the design size, its anchor letters
// and its tab index.
struct Layout {
    const char *name;
    QRect rect;
    const char *anchors;
    // Compared exactly as listed; the values need not follow table order or be unique, for example
    // three controls share 19.
    int tabIndex;
};

// Every control at the design size 1058 x 688, in creation order.
const Layout Controls[] = {
    {"recInclude", {538, 191, 480, 37}, "lt", 46},
    {"txtDodizoResults", {9, 405, 1029, 233}, "lrb", 0},
    {"lblDodizoResults", {9, 351, 100, 20}, "lt", 1},
    {"lblStatus", {9, 650, 460, 20}, "lrb", 2},
    {"lblHeading", {9, 9, 358, 28}, "lt", 5},
    {"lblDodizoResults1", {9, 42, 83, 20}, "lt", 6},
    {"txtSongName", {95, 42, 364, 22}, "lt", 7},
    {"lblAuthor", {540, 42, 83, 20}, "tr", 8},
    {"txtAuthor", {626, 42, 364, 22}, "tr", 9},
    {"lblGenre", {9, 74, 83, 20}, "lt", 10},
    {"txtGenre", {95, 74, 364, 22}, "lt", 11},
    {"txtMood", {95, 140, 364, 22}, "lt", 13},
    {"lblAtmosphere", {9, 106, 83, 20}, "lt", 14},
    {"txtAtmosphere", {95, 106, 364, 22}, "lt", 15},
    {"lblTempo", {540, 75, 83, 20}, "tr", 16},
    {"txtTempo", {626, 75, 45, 22}, "tr", 17},
    {"lblBPM", {675, 75, 39, 20}, "tr", 18},
    {"lblVerseCount", {720, 75, 60, 20}, "tr", 19},
    {"txtVerseCount", {786, 75, 40, 22}, "tr", 19},
    {"lblBPM1", {833, 75, 50, 20}, "tr", 19},
    {"popVocal", {888, 75, 102, 22}, "tr", 20},
    {"lblMood", {9, 140, 83, 20}, "lt", 12},
    {"lblStyle", {540, 107, 83, 20}, "tr", 23},
    {"txtStyle", {626, 107, 364, 65}, "tr", 24},
    {"txtTrackDescription", {9, 252, 1029, 119}, "ltr", 25},
    {"lblTrackDescription", {9, 230, 116, 20}, "lt", 26},
    {"btnSavePresets", {768, 7, 102, 22}, "tr", 30},
    {"btnLoadPresets", {882, 7, 102, 22}, "tr", 31},
    {"btnCopy", {866, 650, 80, 22}, "rb", 32},
    {"btnSave", {958, 650, 80, 22}, "rb", 33},
    {"btnGenerate", {588, 650, 120, 22}, "rb", 35},
    {"btnTagsOnly", {481, 650, 96, 22}, "rb", 34},
    {"btnGenre", {462, 74, 42, 22}, "lt", 35},
    {"btnMood", {462, 140, 42, 22}, "lt", 36},
    {"btnStyle", {996, 126, 42, 22}, "tr", 37},
    {"lblMinimumLines", {235, 210, 162, 20}, "lt", 38},
    {"popMinimumLines", {402, 211, 48, 22}, "lt", 39},
    {"ckbBridge", {844, 200, 74, 20}, "lt", 41},
    {"ckbOutro", {930, 200, 74, 20}, "lt", 42},
    {"ckbChorus", {641, 200, 78, 20}, "lt", 43},
    {"ckbIntro", {556, 200, 78, 20}, "lt", 44},
    {"lblInclude", {481, 198, 52, 20}, "lt", 45},
    {"ckbPreChorus", {726, 200, 100, 20}, "lt", 40},
    {"lblPersona", {9, 174, 83, 20}, "lt", 47},
    {"txtPersona", {95, 174, 364, 22}, "lt", 48},
    {"lblDodizo", {9, 383, 116, 20}, "lt", 49},
    {"btnClearDodizo", {921, 381, 97, 22}, "tr", 50},
    {"btnGenerateMiniMax", {720, 650, 134, 22}, "rb", 51},
};

// Where the anchors put a control when the content area is `size`.
QRect anchored(const Layout &layout, const QSize &size)
{
    const QString anchors = QLatin1String(layout.anchors);
    // Offsets from the design size, negative when the window is smaller; at 1158 by 738 they are
    // 100 and 50.
    const int dw = size.width() - 1058;
    const int dh = size.height() - 688;
    QRect rect = layout.rect;
    // Anchored both left and right stretches the width by the offset, clamped at 0; right alone
    // moves the control; left alone or neither leaves it. With dw 100, txtDodizoResults' width
    // 1029 becomes 1129 and btnSave's x 958 becomes 1058. At the 64 pixel minimum dw is -994, and
    // lblStatus' width 460 clamps to 0.
    if (anchors.contains('l') && anchors.contains('r'))
        rect.setWidth(std::max(0, rect.width() + dw));
    else if (anchors.contains('r'))
        rect.translate(dw, 0);
    // The same rule vertically: "lrb" moves txtDodizoResults from y 405 to 455 with dh 50 and
    // keeps its height, while a control anchored to the top alone stays put.
    if (anchors.contains('t') && anchors.contains('b'))
        rect.setHeight(std::max(0, rect.height() + dh));
    else if (anchors.contains('b'))
        rect.translate(0, dh);
    return rect;
}

DesktopUIControl *controlOf(winMain *window, const char *name)
{
    // Looks the control up by name through the window; geometry_atDesignSize QVERIFYs the result
    // before using it.
    return window->ControlByName<DesktopUIControl>(QLatin1String(name));
}

QColor rgb(unsigned value)
{
    return QColor::fromRgb(static_cast<QRgb>(value));
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

    WindowFixture ui;
    winMain *window = nullptr;

private slots:
    void init()
    {
        window = ui.mainWindow();
        // Both dimensions are reset before every test, so a test that resizes cannot shift the
        // geometry the next one expects.
        window->SetWidth(1058);
        window->SetHeight(688);
    }

    void objects_registeredInCreationOrderWithTheirKinds()
    {
        // Groq and Gemini sit at 4 and 5 among the controls: they are registered objects but not
        // controls.
        const QStringList expected = {
            "recInclude:DesktopRectangle",
            "txtDodizoResults:DesktopTextArea",
            "lblDodizoResults:DesktopLabel",
            "lblStatus:DesktopLabel",
            "Groq:GroqAPI",
            "Gemini:GeminiAPI",
            "lblHeading:DesktopLabel",
            "lblDodizoResults1:DesktopLabel",
            "txtSongName:DesktopTextField",
            "lblAuthor:DesktopLabel",
            "txtAuthor:DesktopTextField",
            "lblGenre:DesktopLabel",
            "txtGenre:DesktopTextField",
            "txtMood:DesktopTextField",
            "lblAtmosphere:DesktopLabel",
            "txtAtmosphere:DesktopTextField",
            "lblTempo:DesktopLabel",
            "txtTempo:DesktopTextField",
            "lblBPM:DesktopLabel",
            "lblVerseCount:DesktopLabel",
            "txtVerseCount:DesktopTextField",
            "lblBPM1:DesktopLabel",
            "popVocal:DesktopPopupMenu",
            "lblMood:DesktopLabel",
            "lblStyle:DesktopLabel",
            "txtStyle:DesktopTextArea",
            "txtTrackDescription:DesktopTextArea",
            "lblTrackDescription:DesktopLabel",
            "btnSavePresets:DesktopCustomButton",
            "btnLoadPresets:DesktopCustomButton",
            "btnCopy:DesktopCustomButton",
            "btnSave:DesktopCustomButton",
            "btnGenerate:DesktopCustomButton",
            "btnTagsOnly:DesktopCustomButton",
            "btnGenre:DesktopCustomButton",
            "btnMood:DesktopCustomButton",
            "btnStyle:DesktopCustomButton",
            "lblMinimumLines:DesktopLabel",
            "popMinimumLines:DesktopPopupMenu",
            "ckbBridge:DesktopCheckBox",
            "ckbOutro:DesktopCheckBox",
            "ckbChorus:DesktopCheckBox",
            "ckbIntro:DesktopCheckBox",
            "lblInclude:DesktopLabel",
            "ckbPreChorus:DesktopCheckBox",
            "lblPersona:DesktopLabel",
            "txtPersona:DesktopTextField",
            "lblDodizo:DesktopLabel",
            "btnClearDodizo:DesktopCustomButton",
            "btnGenerateMiniMax:DesktopCustomButton",
        };
        QStringList registered;
        // ObjectAt and ObjectNameAt must agree at every index, and kindOf supplies the type name
        // after the colon.
        for (int i = 0; i < window->ObjectCount(); ++i) {
            QObject *object = window->ObjectAt(i);
            QCOMPARE(object->objectName(), window->ObjectNameAt(i));
            registered << window->ObjectNameAt(i) + ':' + WindowFixture::kindOf(object);
        }
        QCOMPARE(registered, expected);

        // Creation order is stacking order: each control lies above every
        // control created before it.
        const QObjectList stack = window->ContentArea()->children();
        const QList<DesktopUIControl *> controls = window->Controls();
        // Positions in the content area's children() stand for stacking, since Qt keeps that list
        // ordered from bottom to top.
        for (int i = 1; i < controls.size(); ++i)
            QVERIFY(stack.indexOf(controls.at(i - 1)->Widget())
                < stack.indexOf(controls.at(i)->Widget()));
    }

    void accessors_returnTheObjectOfTheirName()
    {
        QCOMPARE(window->recInclude()->Name(), QStringLiteral("recInclude"));
        QCOMPARE(window->txtDodizoResults()->Name(), QStringLiteral("txtDodizoResults"));
        QCOMPARE(window->lblStatus()->Name(), QStringLiteral("lblStatus"));
        QCOMPARE(window->txtStyle()->Name(), QStringLiteral("txtStyle"));
        QCOMPARE(window->popVocal()->Name(), QStringLiteral("popVocal"));
        QCOMPARE(window->btnLoadPresets()->Name(), QStringLiteral("btnLoadPresets"));
        QCOMPARE(window->btnGenerate()->Name(), QStringLiteral("btnGenerate"));
        QCOMPARE(window->popMinimumLines()->Name(), QStringLiteral("popMinimumLines"));
        QCOMPARE(window->ckbPreChorus()->Name(), QStringLiteral("ckbPreChorus"));
        QCOMPARE(window->txtPersona()->Name(), QStringLiteral("txtPersona"));
        QCOMPARE(window->btnGenerateMiniMax()->Name(), QStringLiteral("btnGenerateMiniMax"));
        QCOMPARE(window->txtTempo(), window->txtTempo());
        QCOMPARE(winMain::Instance(), window);
    }

    void geometry_atDesignSize()
    {
        // The size set in init must reach the content area unchanged, or every expected rectangle
        // below would be off.
        QCOMPARE(window->ContentSize(), QSize(1058, 688));
        for (const Layout &layout : Controls) {
            DesktopUIControl *control = controlOf(window, layout.name);
            // QVERIFY2 names the absent control in the failure message.
            QVERIFY2(control, layout.name);
            // No control of the window is a tab stop.
            WindowFixture::verifyPlace(
                control, layout.rect, QLatin1String(layout.anchors), layout.tabIndex, false);
            // A failing check inside verifyPlace returns only from that helper, so the test stops
            // itself here and reports the first bad control instead of running on through the
            // table.
            if (QTest::currentTestFailed())
                return;
        }
    }

    void resize_movesAndStretchesByTheAnchors_data()
    {
        QTest::addColumn<QSize>("content");
        QTest::newRow("wider and taller") << QSize(1158, 738);
        // Smaller than the design: negative offsets move right and bottom anchored controls up and
        // left and shrink the stretched ones.
        QTest::newRow("narrower and lower") << QSize(500, 300);
        // Below the window's 64 by 64 minimum.
        QTest::newRow("below the minimum") << QSize(10, 20);
    }

    void resize_movesAndStretchesByTheAnchors()
    {
        QFETCH(QSize, content);
        window->SetWidth(content.width());
        window->SetHeight(content.height());
        // The window holds the content at its 64 by 64 minimum, so 10 by 20 becomes 64 by 64, and
        // anchored() is given that size rather than the one requested.
        const QSize actual = content.expandedTo(QSize(64, 64));
        QCOMPARE(window->ContentSize(), actual);
        // Every control, not just the spot checks below, must match the anchor rule.
        for (const Layout &layout : Controls)
            QCOMPARE(
                controlOf(window, layout.name)->Widget()->geometry(), anchored(layout, actual));
    }

    void resize_spotChecks()
    {
        window->SetWidth(1158);
        window->SetHeight(738);
        // The bottom row follows the bottom-right corner with its gaps kept.
        QCOMPARE(window->btnTagsOnly()->Widget()->geometry(), QRect(581, 700, 96, 22));
        // "rb": x 958 plus 100 is 1058 and y 650 plus 50 is 700.
        QCOMPARE(window->btnSave()->Widget()->geometry(), QRect(1058, 700, 80, 22));
        // "tr" moves right by 100 but keeps y 381.
        QCOMPARE(window->btnClearDodizo()->Widget()->geometry(), QRect(1021, 381, 97, 22));
        QCOMPARE(window->txtDodizoResults()->Widget()->geometry(), QRect(9, 455, 1129, 233));
        // "lrb" widens 460 to 560 and moves y down 50 to 700.
        QCOMPARE(window->lblStatus()->Widget()->geometry(), QRect(9, 700, 560, 20));
        QCOMPARE(window->txtTrackDescription()->Widget()->geometry(), QRect(9, 252, 1129, 119));
        // right() is inclusive, hence the +1: the edge at 626 plus 364, 990, moves by 100 to 1090,
        // keeping the 68 pixel gap to the content's right side.
        QCOMPARE(window->txtAuthor()->Widget()->geometry().right() + 1, 1158 - 68);
        // "lt" controls do not move.
        QCOMPARE(window->recInclude()->Widget()->geometry(), QRect(538, 191, 480, 37));
        // A user's resize of the shown window moves them the same way.
        window->resize(1068, window->height() - 738 + 698);
        // The resize sets the width to 1068 and takes 40 off the current height, so content 738
        // becomes 698 and both offsets against the design size are 10: btnSave goes to 968 and
        // 660. QTRY_COMPARE retries while events are processed, since a shown window's resize
        // reaches the layout through events.
        QTRY_COMPARE(window->btnSave()->Widget()->geometry(), QRect(968, 660, 80, 22));
    }

    void frame_ownValues()
    {
        QCOMPARE(window->Title(), QStringLiteral("Brisko Dodizo - Helper"));
        // 64 is the minimum the resize tests clamp to.
        QCOMPARE(window->MinimumWidth(), 64);
        QCOMPARE(window->MinimumHeight(), 64);
        QCOMPARE(window->MaximumWidth(), 32000);
        QCOMPARE(window->MaximumHeight(), 32000);
        QVERIFY(window->Resizeable());
        QVERIFY(window->HasCloseButton());
        QVERIFY(window->HasMinimizeButton());
        QVERIFY(window->HasMaximizeButton());
        QVERIFY(!window->HasFullScreenButton());
        QVERIFY(!window->FullScreen());
        // The flags are read from the Qt widget as well as through the accessors above.
        QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(window->DefaultLocation(), DesktopWindow::Locations::MainScreen);
        QVERIFY(window->isVisible());
        // Unlike the picker, the main window paints its own background colour.
        QVERIFY(window->HasBackgroundColor());
        QCOMPARE(window->BackgroundColor(), rgb(0xE9E9E9));
    }

    void backgroundAndFrame_lookTheSameUnderDarkPalette_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void backgroundAndFrame_lookTheSameUnderDarkPalette()
    {
        QFETCH(bool, dark);
        // Saved so the application palette can be put back at the end.
        const QPalette before = QApplication::palette();
        if (dark) {
            // A dark window and button palette with white text and a near-black base, which the
            // window must not follow.
            QPalette palette(QColor(0x30, 0x30, 0x30), QColor(0x20, 0x20, 0x20));
            palette.setColor(QPalette::WindowText, Qt::white);
            palette.setColor(QPalette::Text, Qt::white);
            palette.setColor(QPalette::Base, QColor(0x10, 0x10, 0x10));
            QApplication::setPalette(palette);
        }
        // grab renders the content area off screen into a pixmap, read here as an image.
        const QImage image = window->ContentArea()->grab().toImage();
        // A free spot of the window, a point inside the section frame, its
        // outline, and the inside of the results area.
        QCOMPARE(image.pixelColor(700, 30), rgb(0xE9E9E9));
        // (540, 225) lies inside recInclude, which spans 538 to 1017 across and 191 to 227 down.
        QCOMPARE(image.pixelColor(540, 225), rgb(0xE9E9E9));
        // y 191 is the top row of that frame, where its black border is drawn.
        QCOMPARE(image.pixelColor(700, 191), rgb(0x000000));
        // (500, 600) falls inside txtDodizoResults, at y 405 with height 233, whose white base
        // must not turn dark.
        QCOMPARE(image.pixelColor(500, 600), rgb(0xFFFFFF));
        // Check box text stays black under the dark palette.
        QCOMPARE(window->ckbIntro()->palette().color(QPalette::WindowText), rgb(0x000000));
        // Restored so later tests render with the original palette.
        QApplication::setPalette(before);
    }

    void fontsAndColours_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");

        // Expected family names as resolved on the running system; the check box row expects a
        // different family from the rest.
        const QString calibri = QStringLiteral("Calibri");
        const QString system = QStringLiteral("Liberation Sans");
        const QColor black = rgb(0x000000);
        const QColor white = rgb(0xFFFFFF);
        // An invalid QColor for columns the control's type does not have; colours are only read
        // for labels, text fields and text areas.
        const QColor none;
        QTest::newRow("heading") << "lblHeading" << calibri << 24.0 << true << false << black
                                 << none;
        // The status label is the one row expected underlined and not bold.
        QTest::newRow("status") << "lblStatus" << calibri << 14.0 << false << true << black << none;
        QTest::newRow("form label")
            << "lblGenre" << calibri << 14.0 << true << false << black << none;
        QTest::newRow("dodizo label")
            << "lblDodizo" << calibri << 14.0 << true << false << black << none;
        QTest::newRow("field") << "txtSongName" << calibri << 13.0 << false << false << black
                               << white;
        QTest::newRow("persona") << "txtPersona" << calibri << 13.0 << false << false << black
                                 << white;
        // The style area is the one text control with grey text instead of black.
        QTest::newRow("style area")
            << "txtStyle" << calibri << 13.0 << false << false << rgb(0x555555) << white;
        QTest::newRow("results") << "txtDodizoResults" << calibri << 14.0 << false << false << black
                                 << white;
        QTest::newRow("track") << "txtTrackDescription" << calibri << 14.0 << false << false
                               << black << white;
        QTest::newRow("vocals") << "popVocal" << calibri << 13.0 << false << false << none << none;
        QTest::newRow("minimum lines")
            << "popMinimumLines" << calibri << 13.0 << false << false << none << none;
        QTest::newRow("check box")
            << "ckbPreChorus" << system << 14.0 << true << false << none << none;
        QTest::newRow("button") << "btnGenerate" << calibri << 14.0 << true << false << none
                                << none;
    }

    void fontsAndColours()
    {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(double, size);
        QFETCH(bool, bold);
        QFETCH(bool, underline);
        QFETCH(QColor, text);
        QFETCH(QColor, background);

        auto *control = window->ControlByName<DesktopUIControl>(name);
        const QFont font = control->Widget()->font();
        QCOMPARE(font.family(), family);
        QCOMPARE(control->FontSize(), size);
        // The pixel size must equal the rounded FontSize, so sizes are applied in pixels: 13.0
        // gives 13.
        QCOMPARE(font.pixelSize(), qRound(size));
        QCOMPARE(font.bold(), bold);
        QCOMPARE(font.underline(), underline);
        QVERIFY(!font.italic());
        // Each block runs only when its cast succeeds, so a control's colours are checked only
        // through the type it actually is.
        if (auto *label = dynamic_cast<DesktopLabel *>(control))
            QCOMPARE(label->TextColor(), text);
        if (auto *field = dynamic_cast<DesktopTextField *>(control)) {
            QCOMPARE(field->TextColor(), text);
            QCOMPARE(field->BackgroundColor(), background);
        }
        if (auto *area = dynamic_cast<DesktopTextArea *>(control)) {
            QCOMPARE(area->TextColor(), text);
            QCOMPARE(area->BackgroundColor(), background);
        }
    }

    void buttons_wearTheirStyles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QColor>("face");
        QTest::addColumn<QColor>("down");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("border");

        // Orange buttons pair their face with a lighter held-down shade; the green ones keep the
        // same green when held.
        const QColor orange = rgb(0xF26B3A), orangeDown = rgb(0xF68962), green = rgb(0x008000);
        const QColor yellow = rgb(0xFFFF00), pale = rgb(0xDDFFFF), white = rgb(0xFFFFFF),
                     black = rgb(0x000000);
        // Three U+2022 bullets, the caption shared by the buttons beside the genre, mood and style
        // fields.
        const QString bullets = QStringLiteral("\u2022\u2022\u2022");
        QTest::newRow("save presets") << "btnSavePresets"
                                      << "SAVE PRESETS" << orange << orangeDown << white << black;
        QTest::newRow("load presets") << "btnLoadPresets"
                                      << "LOAD PRESETS" << orange << orangeDown << white << black;
        QTest::newRow("copy") << "btnCopy"
                              << "COPY" << orange << orangeDown << white << black;
        QTest::newRow("save") << "btnSave"
                              << "SAVE" << orange << orangeDown << white << black;
        QTest::newRow("generate") << "btnGenerate"
                                  << "Generate Suno" << green << green << white << black;
        QTest::newRow("minimax") << "btnGenerateMiniMax"
                                 << "Generate MiniMax" << green << green << white << black;
        QTest::newRow("tags only") << "btnTagsOnly"
                                   << "TAGS ONLY" << yellow << yellow << black << black;
        QTest::newRow("genre") << "btnGenre" << bullets << pale << pale << black << rgb(0x0000FF);
        QTest::newRow("mood") << "btnMood" << bullets << pale << pale << black << rgb(0x0000FF);
        QTest::newRow("style") << "btnStyle" << bullets << pale << pale << black << rgb(0x0000FF);
        QTest::newRow("clear") << "btnClearDodizo"
                               << "Clear Dodizo" << pale << pale << black << rgb(0x0000FF);
    }

    void buttons_wearTheirStyles()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QColor, face);
        QFETCH(QColor, down);
        QFETCH(QColor, text);
        QFETCH(QColor, border);

        auto *button = window->ControlByName<DesktopCustomButton>(name);
        QCOMPARE(button->Caption(), caption);
        const DesktopCustomButton::ColorSet colors = button->Colors();
        QCOMPARE(colors.ButtonColor, face);
        QCOMPARE(colors.ButtonDownColor, down);
        QCOMPARE(colors.TextColor, text);
        QCOMPARE(colors.BorderColor, border);
        // Every button shares the same disabled colours.
        QCOMPARE(colors.DisabledButtonColor, rgb(0xB0B0B0));
        QCOMPARE(colors.DisabledTextColor, rgb(0xE0E0E0));
        QCOMPARE(colors.DisabledBorderColor, rgb(0x000000));
        // Dark mode colours are set, but the next check shows no separate dark mode style is used.
        QCOMPARE(button->DarkModeColors().ButtonColor, rgb(0xF26B3A));
        QVERIFY(!button->SeparateDarkModeStyle());
        QVERIFY(!button->HasHoverColor());
        QVERIFY(!button->AcceptFocus());
        // Qt::NoFocus on the widget backs AcceptFocus being false.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QCOMPARE(button->ArcSize(), 8.0);

        // Sampled from the window: face beside the caption, border at the
        // left edge, normal, held down and disabled.
        const QRect at = button->Widget()->geometry();
        // Three pixels in from the left edge at mid height, where the 8.0 arc does not cut in;
        // geometry is in content coordinates, the same as the grabbed image's.
        const QPoint facePoint(at.left() + 3, at.center().y());
        const QPoint borderPoint(at.left(), at.center().y());
        QImage image = window->ContentArea()->grab().toImage();
        QCOMPARE(image.pixelColor(facePoint), face);
        QCOMPARE(image.pixelColor(borderPoint), border);
        // Held down, the face must switch to ButtonDownColor.
        button->setDown(true);
        image = window->ContentArea()->grab().toImage();
        QCOMPARE(image.pixelColor(facePoint), down);
        button->setDown(false);
        // Disabled, the face and border take the disabled colours checked above; the button is
        // enabled again so later tests see it in its normal state.
        button->SetEnabled(false);
        image = window->ContentArea()->grab().toImage();
        QCOMPARE(image.pixelColor(facePoint), rgb(0xB0B0B0));
        QCOMPARE(image.pixelColor(borderPoint), rgb(0x000000));
        button->SetEnabled(true);
    }

    void texts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("tooltip");

        // The hint column is only checked for text fields, the tooltip for every row.
        QTest::newRow("heading") << "lblHeading"
                                 << "Rorad Uzavozu"
                                 << ""
                                 << "";
        QTest::newRow("results label") << "lblDodizoResults"
                                       << "Dodizo Results"
                                       << ""
                                       << "";
        // The design-time caption "Status" is replaced as the window opens.
        QTest::newRow("status") << "lblStatus"
                                << "Ready. AI provider: Groq."
                                << ""
                                << "";
        QTest::newRow("song name label") << "lblDodizoResults1"
                                         << "Song Name:"
                                         << ""
                                         << "";
        QTest::newRow("song name") << "txtSongName"
                                   << ""
                                   << "Enter your song name here"
                                   << "";
        QTest::newRow("author label") << "lblAuthor"
                                      << "Author:"
                                      << ""
                                      << "";
        QTest::newRow("author") << "txtAuthor"
                                << "Penwright"
                                << "Enter your name here"
                                << "";
        QTest::newRow("genre label") << "lblGenre"
                                     << "Genre:"
                                     << ""
                                     << "";
        QTest::newRow("genre") << "txtGenre"
                               << ""
                               << "Enter your songs genre(s). Seperate them with commas."
                               << "";
        QTest::newRow("mood") << "txtMood"
                              << ""
                              << "Enter your songs mood. ie. whimsical/mischievous"
                              << "";
        QTest::newRow("atmosphere label") << "lblAtmosphere"
                                          << "Atmosphere:"
                                          << ""
                                          << "";
        QTest::newRow("atmosphere") << "txtAtmosphere"
                                    << ""
                                    << "Enter your songs atmosphere. ie. Whimsical Tavern Pop\r\n"
                                    << "";
        QTest::newRow("tempo label") << "lblTempo"
                                     << "Tempo:"
                                     << ""
                                     << "";
        QTest::newRow("tempo") << "txtTempo"
                               << "100"
                               << ""
                               << "";
        QTest::newRow("bpm") << "lblBPM"
                             << "BPM"
                             << ""
                             << "";
        QTest::newRow("verses label") << "lblVerseCount"
                                      << "Verses:"
                                      << ""
                                      << "";
        // This field's hint is the same as its text.
        QTest::newRow("verses")
            << "txtVerseCount"
            << "2"
            << "2"
            << "Verse count can not be less than 1 or greater than 4. The verse count "
               "does not include choruses, intros, or the outro.";
        QTest::newRow("vocals label") << "lblBPM1"
                                      << "Vocals:"
                                      << ""
                                      << "";
        QTest::newRow("mood label") << "lblMood"
                                    << "Mood:"
                                    << ""
                                    << "";
        QTest::newRow("style label") << "lblStyle"
                                     << "Style:"
                                     << ""
                                     << "";
        QTest::newRow("style") << "txtStyle"
                               << "Folk, Whimsical, Flute, Guitar, and Tambourine, Playful Acoustic"
                               << ""
                               << "";
        QTest::newRow("track") << "txtTrackDescription"
                               << ""
                               << ""
                               << "";
        QTest::newRow("track label") << "lblTrackDescription"
                                     << "Track Description"
                                     << ""
                                     << "";
        QTest::newRow("results") << "txtDodizoResults"
                                 << ""
                                 << ""
                                 << "";
        QTest::newRow("minimum lines label") << "lblMinimumLines"
                                             << "Minimum Line per verse:"
                                             << ""
                                             << "";
        QTest::newRow("include") << "lblInclude"
                                 << "Include:"
                                 << ""
                                 << "";
        QTest::newRow("persona label") << "lblPersona"
                                       << "Persona:"
                                       << ""
                                       << "";
        QTest::newRow("persona") << "txtPersona"
                                 << ""
                                 << "Leave blank if you don't want a persona specified\r\n"
                                 << "";
        QTest::newRow("dodizo label") << "lblDodizo"
                                      << "Dodizo"
                                      << ""
                                      << "";
        // A popup's text is its selected row: "8" is row 6 of the rows 2 to 10.
        QTest::newRow("minimum lines")
            << "popMinimumLines"
            << "8"
            << ""
            << "This is the minimum number of line you would like in each of the "
               "verses";
        QTest::newRow("vocal popup") << "popVocal"
                                     << "Male"
                                     << ""
                                     << "";
    }

    void texts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, hint);
        QFETCH(QString, tooltip);

        // ControlByName without a template argument yields a QObject, so the branches below find
        // its type by dynamic_cast.
        QObject *object = window->ControlByName(name);
        QString shown;
        if (auto *label = dynamic_cast<DesktopLabel *>(object)) {
            shown = label->Text();
            QCOMPARE(label->textFormat(), Qt::PlainText);
            // Labels are single-line, plain text and not selectable.
            QVERIFY(!label->Multiline());
            QVERIFY(!label->Selectable());
        } else if (auto *field = dynamic_cast<DesktopTextField *>(object)) {
            shown = field->Text();
            QCOMPARE(field->Hint(), hint);
            QCOMPARE(field->MaximumCharactersAllowed(), 0);
            QVERIFY(field->HasBorder());
            QVERIFY(!field->ReadOnly());
            QVERIFY(!field->Password());
        } else if (auto *area = dynamic_cast<DesktopTextArea *>(object)) {
            shown = area->Text();
            QVERIFY(area->HasVerticalScrollbar());
            QVERIFY(!area->HasHorizontalScrollbar());
            QVERIFY(!area->AllowTabs());
            QVERIFY(!area->ReadOnly());
        } else if (auto *popup = dynamic_cast<DesktopPopupMenu *>(object)) {
            // For a popup the shown text is the selected row's text.
            shown = popup->SelectedRowText();
        }
        QCOMPARE(shown, text);
        // Every row names a DesktopUIControl, so this cast is expected to succeed for each of
        // them.
        QCOMPARE(dynamic_cast<DesktopUIControl *>(object)->Tooltip(), tooltip);
    }

    void alignments()
    {
        QCOMPARE(window->lblGenre()->TextAlignment(), TextAlignments::Right);
        QCOMPARE(window->lblBPM()->TextAlignment(), TextAlignments::Left);
        QCOMPARE(window->lblStatus()->TextAlignment(), TextAlignments::Left);
        // Default is a value apart from Left, so labels left at the default are told apart from
        // those set to Left.
        QCOMPARE(window->lblTrackDescription()->TextAlignment(), TextAlignments::Default);
        QCOMPARE(window->lblHeading()->TextAlignment(), TextAlignments::Default);
        QCOMPARE(window->lblMinimumLines()->TextAlignment(), TextAlignments::Right);
        QCOMPARE(window->txtSongName()->TextAlignment(), TextAlignments::Left);
        // The Right setting reaches the Qt label's alignment flags.
        QVERIFY(window->lblGenre()->alignment() & Qt::AlignRight);
    }

    void captions_fitTheirBoxes()
    {
        // Only labels and custom buttons have captions here; every other control is skipped.
        for (DesktopUIControl *control : window->Controls()) {
            QString caption;
            if (auto *label = dynamic_cast<DesktopLabel *>(control))
                caption = label->Text();
            else if (auto *button = dynamic_cast<DesktopCustomButton *>(control))
                caption = button->Caption();
            else
                continue;
            const QFontMetrics metrics(control->Widget()->font());
            // The caption's width in the control's own font must not exceed its width, and cap
            // height plus descent must fit its height, so no caption is clipped at design size.
            QVERIFY2(metrics.horizontalAdvance(caption) <= control->Width(),
                qPrintable(control->Name()));
            QVERIFY2(metrics.capHeight() + metrics.descent() <= control->Height(),
                qPrintable(control->Name()));
        }
    }

    void popupsAndCheckBoxes_initialValues()
    {
        DesktopPopupMenu *vocals = window->popVocal();
        // Six vocal rows, with the first one selected.
        QCOMPARE(vocals->RowCount(), 6);
        QStringList rows;
        for (int i = 0; i < vocals->RowCount(); ++i)
            rows << vocals->RowTextAt(i);
        QCOMPARE(rows,
            (QStringList {
                "Male", "Female", "Male/Female", "Male Choir", "Female Choir", "Full Choir"}));
        QCOMPARE(vocals->SelectedRowIndex(), 0);

        DesktopPopupMenu *lines = window->popMinimumLines();
        QCOMPARE(lines->RowCount(), 9);
        // Row i holds i + 2, so the rows run from 2 to 10 and index 6 selects "8".
        for (int i = 0; i < lines->RowCount(); ++i)
            QCOMPARE(lines->RowTextAt(i), QString::number(i + 2));
        QCOMPARE(lines->SelectedRowIndex(), 6);

        const QList<DesktopCheckBox *> boxes = {window->ckbIntro(), window->ckbChorus(),
            window->ckbPreChorus(), window->ckbBridge(), window->ckbOutro()};
        const QStringList captions = {"Intro", "Chorus", "Pre-Chorus", "Bridge", "Outro"};
        // The boxes and captions lists are in the same order; each box starts checked and lies
        // wholly inside the recInclude frame.
        for (int i = 0; i < boxes.size(); ++i) {
            QCOMPARE(boxes.at(i)->Caption(), captions.at(i));
            QVERIFY(boxes.at(i)->Value());
            // Inside the frame, drawn above it.
            QVERIFY(window->recInclude()->Widget()->geometry().contains(
                boxes.at(i)->Widget()->geometry()));
        }
        QVERIFY(window->btnGenerate()->Enabled());

        // The frame's fill matches the window background, so only its outline stands out.
        DesktopRectangle *frame = window->recInclude();
        QCOMPARE(frame->BorderColor(), rgb(0x000000));
        QCOMPARE(frame->FillColor(), rgb(0xE9E9E9));
        QCOMPARE(frame->BorderThickness(), 2.0);
        QCOMPARE(frame->CornerSize(), 30.0);
    }

    void trackDescription_coversTheHiddenResultsCaption()
    {
        // lblDodizoResults at 9, 351, 100 by 20, lies within txtTrackDescription at 9, 252, 1029
        // by 119, whose bottom row is 370.
        const QRect caption = window->lblDodizoResults()->Widget()->geometry();
        QVERIFY(window->txtTrackDescription()->Widget()->geometry().contains(caption));
        // childAt returns the topmost widget at the point, which may be an inner child of the text
        // area, hence the ancestor check.
        QWidget *top = window->ContentArea()->childAt(caption.center());
        QVERIFY(top != window->lblDodizoResults()->Widget());
        QVERIFY(window->txtTrackDescription()->Widget()->isAncestorOf(top)
            || top == window->txtTrackDescription()->Widget());
    }

    void generationState_initialValues()
    {
        // These members are read directly: counters at zero, both lists empty and, by has_value
        // being false, no preset or lyric file held yet.
        QCOMPARE(window->mActiveFormat, QStringLiteral("Suno"));
        QCOMPARE(window->mRateLimitProvider, QStringLiteral("Groq"));
        QVERIFY(window->mStructureSequence.isEmpty());
        QVERIFY(window->mAccumulatedResponse.isEmpty());
        QCOMPARE(window->mContinuationAttempts, 0);
        QCOMPARE(window->mRateLimitRetries, 0);
        QVERIFY(!window->mPresetFile.has_value());
        QVERIFY(!window->mLyricFile.has_value());
    }
};

// QTEST_MAIN provides main for this test executable, and the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
