/*
 * Paints the custom widgets and drives them with simulated input. Grabs are turned into images and
 * single pixels are sampled to check which colour each state uses, and mouse and key events check
 * Pressed callbacks, focus policy and default and cancel handling. orange builds a full ColorSet
 * whose entries all differ, so a sampled pixel shows which entry painted it. Tests that switch to
 * a dark application palette set the old one back before they end.
 */
#include "platform/DebugLog.h"
#include "platform/Exceptions.h"
#include "platform/widgets/DesktopBevelButton.h"
#include "platform/widgets/DesktopButton.h"
#include "platform/widgets/DesktopCustomButton.h"
#include "platform/widgets/DesktopImageViewer.h"
#include "platform/widgets/DesktopRectangle.h"
#include "platform/widgets/DesktopTextField.h"

#include <QApplication>
#include <QTest>

namespace {

// Each entry has its own colour, so a sample can only match the entry in use.
DesktopCustomButton::ColorSet orange()
{
    DesktopCustomButton::ColorSet set;
    set.ButtonColor = QColor(0xF2, 0x6B, 0x3A);
    set.ButtonDownColor = QColor(0xF6, 0x89, 0x62);
    set.ButtonHoverColor = QColor(0xF8, 0x5C, 0x24);
    set.DisabledButtonColor = QColor(0xB0, 0xB0, 0xB0);
    set.TextColor = QColor(0xFF, 0xFF, 0xFF);
    set.DisabledTextColor = QColor(0xE0, 0xE0, 0xE0);
    set.BorderColor = QColor(0x00, 0x00, 0xFF);
    set.DisabledBorderColor = QColor(0x00, 0x00, 0x00);
    return set;
}

struct Sample {
    QColor face;
    QColor border;
    QColor corner;
};

// The face is read beside the caption, the border in the middle of the
// left edge, and the very corner outside the rounded arc.
Sample sample(QWidget &button)
{
    // grab paints the widget into a pixmap even when it is not shown, so these checks need no
    // window on screen.
    const QImage image = button.grab().toImage();
    const int middle = image.height() / 2;
    return {image.pixelColor(3, middle), image.pixelColor(0, middle), image.pixelColor(0, 0)};
}

} // namespace

class TestButtons : public QObject {
    Q_OBJECT

private slots:
    void customButton_paintsEachState_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("down");
        QTest::addColumn<bool>("darkPalette");
        QTest::addColumn<QColor>("face");
        QTest::addColumn<QColor>("border");
        QTest::addColumn<QColor>("text");

        const QColor blue(0x00, 0x00, 0xFF);
        // The dark-palette rows expect the same colours as the light ones, because no separate
        // dark style is switched on.
        QTest::newRow("normal") << true << false << false << QColor(0xF2, 0x6B, 0x3A) << blue
                                << QColor(Qt::white);
        QTest::newRow("pressed") << true << true << false << QColor(0xF6, 0x89, 0x62) << blue
                                 << QColor(Qt::white);
        // A disabled button uses DisabledButtonColor, the black DisabledBorderColor and
        // DisabledTextColor.
        QTest::newRow("disabled") << false << false << false << QColor(0xB0, 0xB0, 0xB0)
                                  << QColor(Qt::black) << QColor(0xE0, 0xE0, 0xE0);
        QTest::newRow("normal, dark palette")
            << true << false << true << QColor(0xF2, 0x6B, 0x3A) << blue << QColor(Qt::white);
        QTest::newRow("disabled, dark palette")
            << false << false << true << QColor(0xB0, 0xB0, 0xB0) << QColor(Qt::black)
            << QColor(0xE0, 0xE0, 0xE0);
    }

    void customButton_paintsEachState()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, down);
        QFETCH(bool, darkPalette);
        QFETCH(QColor, face);
        QFETCH(QColor, border);
        QFETCH(QColor, text);

        const QPalette before = QApplication::palette();
        if (darkPalette) {
            // The two colours are the palette's button and window colours.
            QPalette dark(QColor(0x30, 0x30, 0x30), QColor(0x20, 0x20, 0x20));
            dark.setColor(QPalette::WindowText, Qt::white);
            QApplication::setPalette(dark);
        }

        DesktopCustomButton button;
        button.SetColors(orange());
        // A dark-mode set that is not in force must never show.
        DesktopCustomButton::ColorSet green = orange();
        green.ButtonColor = green.DisabledButtonColor = QColor(0, 0x80, 0);
        button.SetDarkModeColors(green);
        button.SetCaption(QStringLiteral("SAVE"));
        button.resize(80, 22);
        button.SetEnabled(enabled);
        button.setDown(down);

        const Sample seen = sample(button);
        QCOMPARE(seen.face, face);
        QCOMPARE(seen.border, border);
        QCOMPARE(button.CurrentTextColor(), text);
        // Rounded corners: the corner pixel is not the full border colour.
        QVERIFY(seen.corner != border);
        QApplication::setPalette(before);
    }

    // With a separate dark-mode style and a dark palette, the dark set paints; once the palette is
    // set back, the light set paints again, so the set follows the palette in force.
    void customButton_separateDarkModeStyleUsesItsOwnSet()
    {
        const QPalette before = QApplication::palette();
        QPalette dark(QColor(0x30, 0x30, 0x30), QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::WindowText, Qt::white);
        QApplication::setPalette(dark);
        DesktopCustomButton button;
        button.SetColors(orange());
        DesktopCustomButton::ColorSet green = orange();
        green.ButtonColor = QColor(0, 0x80, 0);
        button.SetDarkModeColors(green);
        button.SetSeparateDarkModeStyle(true);
        QCOMPARE(button.CurrentFaceColor(), QColor(0, 0x80, 0));
        QApplication::setPalette(before);
        QCOMPARE(button.CurrentFaceColor(), QColor(0xF2, 0x6B, 0x3A));
    }

    void customButton_mouseDownShowsPressedFace()
    {
        DesktopCustomButton button;
        button.SetColors(orange());
        button.resize(80, 22);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        // (40, 11) is the centre of the 80 by 22 button.
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(40, 11));
        // ButtonDownColor shows while the button is held down; the release brings back
        // ButtonColor.
        QCOMPARE(sample(button).face, QColor(0xF6, 0x89, 0x62));
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(40, 11));
        QCOMPARE(sample(button).face, QColor(0xF2, 0x6B, 0x3A));
    }

    void customButton_hoverColourOnlyWhenSwitchedOn()
    {
        DesktopCustomButton button;
        button.SetColors(orange());
        button.resize(80, 22);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QTest::mouseMove(&button, QPoint(40, 11));
        // Waits for the enter event so that underMouse is true before the colour is read.
        QTRY_VERIFY(button.underMouse());
        // Under the mouse but with hover switched off, the face keeps ButtonColor.
        QCOMPARE(button.CurrentFaceColor(), QColor(0xF2, 0x6B, 0x3A));
        button.SetHasHoverColor(true);
        QCOMPARE(button.CurrentFaceColor(), QColor(0xF8, 0x5C, 0x24));
    }

    void customButton_pressedOncePerClick_noFocus_notWhenDisabled()
    {
        DesktopCustomButton button;
        button.resize(80, 22);
        button.show();
        QList<DesktopCustomButton *> senders;
        // Pressed gets the clicked button as its argument and is called once per click.
        button.Pressed = [&](DesktopCustomButton *sender) {
            senders << sender;
        };
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(40, 11));
        QCOMPARE(senders, QList<DesktopCustomButton *> {&button});
        // The button never takes focus, even when clicked.
        QCOMPARE(button.focusPolicy(), Qt::NoFocus);
        QVERIFY(!button.hasFocus());

        button.SetEnabled(false);
        // A disabled button ignores the click.
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(40, 11));
        QCOMPARE(senders.size(), 1);

        button.SetEnabled(true);
        button.Pressed = [](DesktopCustomButton *) {
            throw RuntimeException(QStringLiteral("oops"));
        };
        DebugLogCapture log;
        // An exception thrown from Pressed is caught and written to the debug log with its
        // message.
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(40, 11));
        QCOMPARE(
            log.lines(), QStringList {"Unhandled exception in DesktopCustomButton.Pressed: oops"});
    }

    void customButton_captionShowsInItsColour()
    {
        DesktopCustomButton button;
        DesktopCustomButton::ColorSet set = orange();
        set.TextColor = QColor(0, 0, 0);
        set.ButtonColor = QColor(0xFF, 0xFF, 0x00);
        button.SetColors(set);
        button.SetCaption(QStringLiteral("TAGS ONLY"));
        QFont font(QStringLiteral("Calibri"));
        font.setPointSizeF(14);
        font.setBold(true);
        button.setFont(font);
        button.resize(96, 22);
        // The caption is black on a yellow face, so dark pixels can only come from the caption.
        const QImage image = button.grab().toImage();
        int dark = 0;
        // The box from x 10 to 85 and y 4 to 17 lies inside the border; more than 40 pixels with
        // lightness under 60 shows the caption was drawn.
        for (int x = 10; x < 86; ++x) {
            for (int y = 4; y < 18; ++y)
                dark += image.pixelColor(x, y).lightness() < 60 ? 1 : 0;
        }
        QVERIFY2(dark > 40, "the caption is drawn in the text colour");
    }

    void bevelButton_paintsItsBackgroundAndRaisesPressed()
    {
        DesktopBevelButton button;
        button.SetBackgroundColor(QColor(0x80, 0xFF, 0x80));
        button.SetHasBackgroundColor(true);
        button.SetTextColor(Qt::black);
        button.SetCaption(QStringLiteral("OK"));
        button.resize(84, 24);
        button.show();
        // (8, 12) is clear of the caption, so it shows the background colour.
        QCOMPARE(button.grab().toImage().pixelColor(8, 12), QColor(0x80, 0xFF, 0x80));
        int presses = 0;
        button.Pressed = [&](DesktopBevelButton *) {
            ++presses;
        };
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(40, 12));
        QCOMPARE(presses, 1);
        button.SetAllowFocus(false);
        // SetAllowFocus(false) gives the button no focus policy.
        QCOMPARE(button.focusPolicy(), Qt::NoFocus);
    }

    void pushButton_raisesPressedAndAnswersEscapeWhenCancel()
    {
        QWidget window;
        auto *button = new DesktopButton(&window);
        button->SetCaption(QStringLiteral("OK"));
        int presses = 0;
        button->Pressed = [&](DesktopButton *) {
            ++presses;
        };
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(presses, 1);
        button->SetCancel(true);
        QVERIFY(button->Cancel());
        // A cancel button answers Escape; QTRY waits because the click comes after the press
        // animation.
        QTest::keyClick(&window, Qt::Key_Escape);
        QTRY_COMPARE(presses, 2);
    }

    void pushButton_answersReturnWhenItIsTheOnlyDefault_data()
    {
        QTest::addColumn<bool>("firstDefault");
        QTest::addColumn<bool>("secondDefault");
        QTest::addColumn<bool>("firstUnset");
        QTest::addColumn<int>("firstPresses");
        // Return presses the first button only when it is the window's only default; two defaults,
        // none, or a default set and then taken back all press nothing.
        QTest::newRow("only default") << true << false << false << 1;
        QTest::newRow("two defaults") << true << true << false << 0;
        QTest::newRow("no default") << false << false << false << 0;
        QTest::newRow("default taken back") << true << false << true << 0;
    }

    void pushButton_answersReturnWhenItIsTheOnlyDefault()
    {
        QFETCH(bool, firstDefault);
        QFETCH(bool, secondDefault);
        QFETCH(bool, firstUnset);
        QFETCH(int, firstPresses);
        QWidget window;
        auto *first = new DesktopButton(&window);
        auto *second = new DesktopButton(&window);
        second->move(0, 40);
        int presses = 0;
        int otherPresses = 0;
        first->Pressed = [&](DesktopButton *) {
            ++presses;
        };
        second->Pressed = [&](DesktopButton *) {
            ++otherPresses;
        };
        first->SetDefault(firstDefault);
        second->SetDefault(secondDefault);
        if (firstUnset)
            first->SetDefault(false);
        // Default reports the last value set.
        QCOMPARE(first->Default(), firstDefault && !firstUnset);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // The key pushes the button down at once; the click lands when the
        // animation ends.
        QTest::keyClick(&window, Qt::Key_Return);
        QCOMPARE(first->isDown(), firstPresses > 0);
        QTRY_COMPARE(presses, firstPresses);
        QTRY_VERIFY(!first->isDown());
        // The Enter key is handled the same way as Return.
        QTest::keyClick(&window, Qt::Key_Enter);
        QCOMPARE(first->isDown(), firstPresses > 0);
        QTRY_COMPARE(presses, 2 * firstPresses);
        // The second button is never pressed, whether or not it is a default.
        QVERIFY(!second->isDown());
        QCOMPARE(otherPresses, 0);
    }

    // The focused push button takes Return and Enter itself; the default
    // one answers them from anywhere else in the window.
    void pushButton_focused_takesReturnFromTheDefault_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("pressed");
        const int returnKey = Qt::Key_Return;
        const int enterKey = Qt::Key_Enter;
        const int none = Qt::NoModifier;
        // From the field, Return and Enter go to the default; a focused push button takes them
        // itself; Ctrl+Return presses nothing.
        QTest::newRow("field, Return") << "field" << returnKey << none << "default";
        QTest::newRow("field, Enter") << "field" << enterKey << none << "default";
        QTest::newRow("default, Return") << "default" << returnKey << none << "default";
        QTest::newRow("other, Return") << "other" << returnKey << none << "other";
        QTest::newRow("other, Enter") << "other" << enterKey << none << "other";
        QTest::newRow("other, Ctrl+Return")
            << "other" << returnKey << int(Qt::ControlModifier) << QString();
    }

    void pushButton_focused_takesReturnFromTheDefault()
    {
        QFETCH(QString, focused);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, pressed);
        QWidget window;
        auto *field = new DesktopTextField(&window);
        field->setObjectName(QStringLiteral("field"));
        auto *defaultButton = new DesktopButton(&window);
        defaultButton->setObjectName(QStringLiteral("default"));
        defaultButton->move(0, 40);
        defaultButton->SetDefault(true);
        auto *other = new DesktopButton(&window);
        other->setObjectName(QStringLiteral("other"));
        other->move(0, 80);
        QStringList presses;
        for (DesktopButton *button : {defaultButton, other}) {
            button->Pressed = [&](DesktopButton *sender) {
                presses << sender->objectName();
            };
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The focus target is found by the object name the row gives.
        auto *target = window.findChild<QWidget *>(focused);
        target->setFocus();
        QTRY_VERIFY(target->hasFocus());

        // The key is sent to the focused widget, not to the window.
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        const QStringList expected = pressed.isEmpty() ? QStringList() : QStringList {pressed};
        // An empty name in the row means that no button may be pressed.
        QTRY_COMPARE(presses, expected);
        // Long enough for a second button's animated click to land too.
        QTest::qWait(200);
        QCOMPARE(presses, expected);
    }

    void rectangle_drawsBorderAndFill()
    {
        DesktopRectangle rectangle;
        rectangle.SetBorderColor(Qt::black);
        rectangle.SetFillColor(QColor(0xE9, 0xE9, 0xE9));
        rectangle.SetBorderThickness(2.0);
        rectangle.SetCornerSize(30.0);
        rectangle.resize(480, 37);
        // A border 2 thick covers rows 0 and 1 at the middle of the top edge; the corner size of
        // 30 puts (0, 0) outside the arc, so it is not black.
        const QImage image = rectangle.grab().toImage();
        QCOMPARE(image.pixelColor(240, 18), QColor(0xE9, 0xE9, 0xE9));
        QCOMPARE(image.pixelColor(240, 0), QColor(Qt::black));
        QCOMPARE(image.pixelColor(240, 1), QColor(Qt::black));
        QVERIFY(image.pixelColor(0, 0) != QColor(Qt::black));
    }

    void imageViewer_showsPictureAndRaisesMouseDown()
    {
        DesktopImageViewer viewer;
        viewer.resize(190, 105);
        // A new viewer has a null image.
        QVERIFY(viewer.Image().isNull());
        QImage picture(190, 105, QImage::Format_RGB32);
        picture.fill(QColor(0x12, 0x34, 0x56));
        viewer.SetImage(picture);
        // The picture is the same size as the viewer, so its centre pixel shows the fill colour.
        QCOMPARE(viewer.grab().toImage().pixelColor(95, 52), QColor(0x12, 0x34, 0x56));
        int presses = 0;
        // MouseDown gets the viewer and the click's coordinates; the test only counts calls.
        viewer.MouseDown = [&](DesktopImageViewer *, int, int) {
            ++presses;
            return true;
        };
        QTest::mouseClick(&viewer, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(presses, 1);
    }
};

// QTEST_MAIN builds the QApplication and runs each private slot in turn; the moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestButtons)
#include "tst_buttons.moc"
