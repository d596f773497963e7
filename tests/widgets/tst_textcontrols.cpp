/*
 * Qt Test cases for the platform's desktop controls: text area, text field, label, popup menu and
 * check box. Each slot builds a fresh widget, drives it through its public setters, its event
 * handlers or simulated keys and mouse, and compares what it reads back. The tests cover line-end
 * conversion, event handler behaviour, caret and selection rules, colours, fonts and row indexing.
 * Slots that show widgets, take focus or grab images need a window system to run.
 */
#include "platform/DebugLog.h"
#include "platform/Exceptions.h"
#include "platform/widgets/DesktopCheckBox.h"
#include "platform/widgets/DesktopLabel.h"
#include "platform/widgets/DesktopPopupMenu.h"
#include "platform/widgets/DesktopTextArea.h"
#include "platform/widgets/DesktopTextField.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

class TestTextControls : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a given text with what Text() must return. Every lone LF, lone CR and CRLF
    // reads back as CRLF, so "a\r\n\nb\r\rc\n" with its five line ends becomes five CRLFs. Markup,
    // tabs and the no-break space pass through untouched.
    void textArea_givesCrLfForAnyLineEnd_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("read");
        QTest::newRow("lf") << "a\nb"
                            << "a\r\nb";
        QTest::newRow("crlf") << "a\r\nb"
                              << "a\r\nb";
        QTest::newRow("lone cr") << "a\rb"
                                 << "a\r\nb";
        QTest::newRow("mixed and blank lines") << "a\r\n\nb\r\rc\n"
                                               << "a\r\n\r\nb\r\n\r\nc\r\n";
        QTest::newRow("no-break space kept")
            << QString("a") + QChar(0xA0) + "b" << QString("a") + QChar(0xA0) + "b";
        QTest::newRow("tab and markup kept") << "<b>x</b>\t&amp;"
                                             << "<b>x</b>\t&amp;";
        QTest::newRow("empty") << ""
                               << "";
    }

    void textArea_givesCrLfForAnyLineEnd()
    {
        QFETCH(QString, given);
        QFETCH(QString, read);
        DesktopTextArea area;
        area.SetText(given);
        QCOMPARE(area.Text(), read);
        // Reading back and setting again changes nothing.
        area.SetText(area.Text());
        QCOMPARE(area.Text(), read);
    }

    void textArea_typedLinesReadAsCrLf()
    {
        DesktopTextArea area;
        area.show();
        area.setFocus();
        QTest::keyClicks(&area, QStringLiteral("one"));
        // Return inserts a line end that reads back as CRLF, not as Qt's paragraph separator.
        QTest::keyClick(&area, Qt::Key_Return);
        QTest::keyClicks(&area, QStringLiteral("two"));
        QCOMPARE(area.Text(), QStringLiteral("one\r\ntwo"));
        // Tab moves on instead of typing a tab character.
        QTest::keyClick(&area, Qt::Key_Tab);
        QCOMPARE(area.Text(), QStringLiteral("one\r\ntwo"));
    }

    // A MouseDown handler that returns true consumes the press; one that returns false lets Qt
    // handle it.
    void textArea_mouseDown_consumedOrPassedOn()
    {
        DesktopTextArea area;
        area.resize(200, 100);
        area.SetText(QStringLiteral("hello world"));
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QList<QPoint> presses;
        bool consume = true;
        area.MouseDown = [&](DesktopTextArea *sender, int x, int y) {
            // QCOMPARE returns from the function it sits in, so it is wrapped in a void lambda to
            // keep the handler able to return a bool.
            [&] {
                QCOMPARE(sender, &area);
            }();
            presses << QPoint(x, y);
            return consume;
        };
        area.textCursor().setPosition(0);
        QTest::mouseClick(area.viewport(), Qt::LeftButton, {}, QPoint(150, 80));
        QCOMPARE(presses, QList<QPoint> {QPoint(150, 80)});
        // The consumed press left the cursor where it was.
        QCOMPARE(area.textCursor().position(), 0);
        consume = false;
        QTest::mouseClick(area.viewport(), Qt::LeftButton, {}, QPoint(150, 80));
        QCOMPARE(presses.size(), 2);
        // The passed-on click at (150, 80) lies beyond the text, so Qt puts the cursor at its end,
        // 11, the length of "hello world".
        QCOMPARE(area.textCursor().position(), 11);
    }

    // An exception thrown by TextChanged does not leave SetText. The text is still set, and
    // exactly one log line names the event and the message.
    void textArea_handlerException_isStoppedAndLogged()
    {
        DesktopTextArea area;
        area.TextChanged = [](DesktopTextArea *) {
            throw RuntimeException(QStringLiteral("bad handler"));
        };
        DebugLogCapture log;
        area.SetText(QStringLiteral("x"));
        QCOMPARE(area.Text(), QStringLiteral("x"));
        QCOMPARE(log.lines(),
            QStringList {"Unhandled exception in DesktopTextArea.TextChanged: bad handler"});
    }

    void textArea_hideSelection_hidesItWhileUnfocused_data()
    {
        QTest::addColumn<bool>("hide");
        QTest::newRow("hidden, the default") << true;
        QTest::newRow("shown when switched off") << false;
    }

    void textArea_hideSelection_hidesItWhileUnfocused()
    {
        QFETCH(bool, hide);
        DesktopTextArea area;
        // Hiding is on by default.
        QVERIFY(area.HideSelection());
        area.SetHideSelection(hide);
        QCOMPARE(area.HideSelection(), hide);
        // Colours given afterwards keep the hidden selection unseen.
        area.resize(200, 60);
        area.SetBackgroundColor(QColor(0xFFFFF0));
        area.SetTextColor(QColor(0x203060));
        area.SetText(QStringLiteral("Lanterns on the water"));
        const QImage unselected = area.grab().toImage();
        area.selectAll();

        // The area's control follows its focus events, whichever window is
        // active.
        QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(&area, &focusIn);
        // Counts the pixels that exactly match the palette's Highlight colour for the given group.
        // More than 100 is taken to mean a visible selection.
        const auto highlighted = [&area](QPalette::ColorGroup group) {
            const QImage image = area.grab().toImage();
            const QRgb highlight = QApplication::palette().color(group, QPalette::Highlight).rgb();
            qsizetype count = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    count += image.pixel(x, y) == highlight;
            }
            return count;
        };
        QVERIFY2(highlighted(QPalette::Active) > 100, "the selection shows with the focus");
        QFocusEvent focusOut(QEvent::FocusOut, Qt::MouseFocusReason);
        QApplication::sendEvent(&area, &focusOut);

        // The inactive highlight shows only when hiding is off.
        QCOMPARE(highlighted(QPalette::Inactive) > 100, !hide);
        // When hidden, the unfocused grab matches the unselected one pixel for pixel, even with
        // the custom colours.
        QCOMPARE(area.grab().toImage() == unselected, hide);
        // Hiding keeps the selection.
        QCOMPARE(area.textCursor().selectedText(), QStringLiteral("Lanterns on the water"));
    }

    // Unlike the area, the field keeps CRLF verbatim.
    void textField_keepsTextVerbatimWithoutLengthLimit()
    {
        DesktopTextField field;
        const QString longText = QStringLiteral("a\r\nb") + QString(40000, QLatin1Char('x'));
        field.SetText(longText);
        QCOMPARE(field.Text(), longText);
        // A limit of 3 cuts "abcdef" to "abc"; a limit of 0 lifts the limit again, so all 40004
        // characters stay.
        field.SetMaximumCharactersAllowed(3);
        field.SetText(QStringLiteral("abcdef"));
        QCOMPARE(field.Text(), QStringLiteral("abc"));
        field.SetMaximumCharactersAllowed(0);
        field.SetText(longText);
        QCOMPARE(field.Text().size(), longText.size());
    }

    // 33000 characters is more than QLineEdit's default maxLength of 32767, so the paste must not
    // be cut.
    void textField_pastedTextBeyondQtDefaultLimitIsKept()
    {
        DesktopTextField field;
        field.show();
        const QString pasted(33000, QLatin1Char('p'));
        QApplication::clipboard()->setText(pasted);
        field.setFocus();
        field.paste();
        QCOMPARE(field.Text(), pasted);
    }

    // Setting "1x2" records it; the handler's SetText("12") raises the event again nested inside
    // that call, which records "12" and stops because no x is left. That gives two entries in
    // order.
    void textField_textChanged_runsNestedForWritesByHandler()
    {
        DesktopTextField field;
        QStringList seen;
        field.TextChanged = [&](DesktopTextField *sender) {
            seen << sender->Text();
            // A handler that rewrites its own field runs again inside that write.
            if (sender->Text().contains(QLatin1Char('x')))
                sender->SetText(sender->Text().remove(QLatin1Char('x')));
        };
        field.SetText(QStringLiteral("1x2"));
        QCOMPARE(seen, (QStringList {"1x2", "12"}));
        QCOMPARE(field.Text(), QStringLiteral("12"));
    }

    void textField_typingRaisesTextChangedAndMovesCaret()
    {
        DesktopTextField field;
        field.show();
        field.setFocus();
        int changes = 0;
        field.TextChanged = [&](DesktopTextField *) {
            ++changes;
        };
        QTest::keyClicks(&field, QStringLiteral("120"));
        // One change for each typed character.
        QCOMPARE(changes, 3);
        QCOMPARE(field.CaretPosition(), 3);
        field.SetCaretPosition(1);
        QCOMPARE(field.CaretPosition(), 1);
        // The caret is clamped to the range from 0 to the text length, so 99 becomes 3 and -4
        // becomes 0.
        field.SetCaretPosition(99);
        QCOMPARE(field.CaretPosition(), 3);
        field.SetCaretPosition(-4);
        QCOMPARE(field.CaretPosition(), 0);
    }

    void textField_hintKeptAsGivenAndShownWithoutLineEnd()
    {
        DesktopTextField field;
        field.SetHint(QStringLiteral("Enter it here\r\n"));
        QCOMPARE(field.Hint(), QStringLiteral("Enter it here\r\n"));
        // The hint is stored as given, but the placeholder is shown without its trailing line end.
        QCOMPARE(field.placeholderText(), QStringLiteral("Enter it here"));
    }

    // With a dark application palette, colours set on a control must win in the Active, Inactive
    // and Disabled groups alike.
    void colours_stayAsGivenUnderDarkPalette()
    {
        const QPalette before = QApplication::palette();
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::WindowText, Qt::white);
        dark.setColor(QPalette::Base, QColor(0x10, 0x10, 0x10));
        dark.setColor(QPalette::Text, Qt::white);
        QApplication::setPalette(dark);

        DesktopTextField field;
        field.SetBackgroundColor(Qt::white);
        field.SetTextColor(QColor(0x55, 0x55, 0x55));
        DesktopLabel label;
        label.SetTextColor(Qt::black);
        QCOMPARE(field.palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));
        QCOMPARE(
            field.palette().color(QPalette::Inactive, QPalette::Text), QColor(0x55, 0x55, 0x55));
        QCOMPARE(field.palette().color(QPalette::Disabled, QPalette::Base), QColor(Qt::white));
        QCOMPARE(label.palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::black));
        field.resize(100, 24);
        // The centre pixel of the 100 by 24 field shows the given white background.
        QCOMPARE(field.grab().toImage().pixelColor(50, 12), QColor(Qt::white));
        // Restores the application palette so later tests see the one from before.
        QApplication::setPalette(before);
    }

    void label_showsPlainTextAndRaisesMouseDown()
    {
        DesktopLabel label;
        label.SetText(QStringLiteral("<b>Reply</b> &amp; more\r\nsecond line"));
        QCOMPARE(label.Text(), QStringLiteral("<b>Reply</b> &amp; more\r\nsecond line"));
        // The label is set to plain text, so markup and entities show literally.
        QCOMPARE(label.textFormat(), Qt::PlainText);
        // Single-line display shows only the first line; multiline shows every line, with LF in
        // place of CRLF.
        QCOMPARE(label.text(), QStringLiteral("<b>Reply</b> &amp; more"));
        label.SetMultiline(true);
        QCOMPARE(label.text(), QStringLiteral("<b>Reply</b> &amp; more\nsecond line"));

        label.resize(200, 40);
        int presses = 0;
        label.MouseDown = [&](DesktopLabel *, int x, int y) {
            ++presses;
            return x == 5 && y == 6;
        };
        // The handler is raised once for the press at (5, 6).
        QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(5, 6));
        QCOMPARE(presses, 1);
    }

    void popup_rowsAndSelection()
    {
        DesktopPopupMenu popup;
        // Rows are split on CRLF and keep their surrounding spaces, and the first row starts
        // selected.
        popup.SetInitialValue(QStringLiteral("Male\r\nFemale\r\n Male/Female "));
        QCOMPARE(popup.RowCount(), 3);
        QCOMPARE(popup.RowTextAt(2), QStringLiteral(" Male/Female "));
        QCOMPARE(popup.SelectedRowIndex(), 0);
        popup.SetSelectedRowIndex(1);
        QCOMPARE(popup.SelectedRowText(), QStringLiteral("Female"));
        // Index -1 clears the selection and gives an empty row text.
        popup.SetSelectedRowIndex(-1);
        QCOMPARE(popup.SelectedRowText(), QString());

        popup.SetSelectedRowIndex(2);
        // Indexes outside the range -1 to RowCount()-1 throw and leave the previous selection, 2,
        // in place.
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, popup.SetSelectedRowIndex(3));
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, popup.SetSelectedRowIndex(-2));
        QCOMPARE(popup.SelectedRowIndex(), 2);
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, popup.RowTextAt(3));

        // An empty value gives no rows and no selection.
        popup.SetInitialValue(QString());
        QCOMPARE(popup.RowCount(), 0);
        QCOMPARE(popup.SelectedRowIndex(), -1);
    }

    void checkBox_visualStateAndValue()
    {
        DesktopCheckBox box;
        box.SetCaption(QStringLiteral("Intro"));
        QVERIFY(!box.Value());
        box.SetVisualState(DesktopCheckBox::VisualStates::Checked);
        QVERIFY(box.Value());
        box.SetValue(false);
        QCOMPARE(box.VisualState(), DesktopCheckBox::VisualStates::Unchecked);
        box.SetVisualState(DesktopCheckBox::VisualStates::Indeterminate);
        // Indeterminate reads as false, the same as Unchecked.
        QVERIFY(!box.Value());
        QCOMPARE(box.VisualState(), DesktopCheckBox::VisualStates::Indeterminate);
    }

    void fonts_systemNameAndDefaultSize()
    {
        DesktopLabel label;
        // The system font is one named family, never the machine's default.
        label.SetFontName(QStringLiteral("System"));
        // Size 0 falls back to the application's default point size.
        label.SetFontSize(0);
        QCOMPARE(label.font().family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(label.font().pointSizeF(), QApplication::font().pointSizeF());
        label.SetFontName(QString());
        QCOMPARE(label.font().family(), QStringLiteral("Liberation Sans"));
        label.SetFontName(QStringLiteral("Calibri"));
        label.SetFontSize(14);
        label.SetBold(true);
        label.SetUnderline(true);
        QCOMPARE(label.font().family(), QStringLiteral("Calibri"));
        QCOMPARE(label.FontSize(), 14.0);
        // A size of 14 is applied as 14 pixels, while FontSize still reads 14.0.
        QCOMPARE(label.font().pixelSize(), 14);
        QVERIFY(label.Bold());
        QVERIFY(label.Underline());
        QVERIFY(!label.Italic());
    }
};

QTEST_MAIN(TestTextControls)
#include "tst_textcontrols.moc"
