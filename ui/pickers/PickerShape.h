#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class DesktopCustomButton;
class PickerWindow;
class winMain;

// What one picker window is, as data: its frame, its text area with the
// label beside it, and its category rows. PickerWindow builds any picker
// from one of these; a picker class adds only its named accessors and
// handlers.

// The left edge and width of a control in a category row.
struct PickerSpan {
    int left;
    int width;
};

// One category row: a label naming the category, a popup of fixed rows and
// a Use button that appends the popup's selected row to the text area.
struct PickerCategory {
    // The category key the row's control names are made of: "lbl", "pop"
    // and "btnUse" followed by it.
    QString key;
    // The label's text.
    QString caption;
    // The popup's rows, in order; the first is selected when built.
    QStringList rows;
    // The window's Pressed handler for the row's Use button. Make it with
    // PickerWindow::UseHandler(&Class::btnUse…_Pressed).
    std::function<void(PickerWindow &window, DesktopCustomButton *sender)> usePressed;
    // Set where the Use button's name is not "btnUse" + key.
    QString useButtonName = {};
    // Set where the label does not stand in the label column.
    std::optional<PickerSpan> labelSpan = std::nullopt;

    QString LabelName() const { return QStringLiteral("lbl") + key; }
    QString PopupName() const { return QStringLiteral("pop") + key; }
    QString UseButtonName() const
    {
        return useButtonName.isEmpty() ? QStringLiteral("btnUse") + key : useButtonName;
    }
};

// The main-window field a picker edits, read and written whole.
struct PickerMainField {
    std::function<QString(const winMain &main)> text;
    std::function<void(winMain &main, const QString &text)> setText;
};

struct PickerShape {
    QString title;
    // The content area; the window cannot be resized.
    QSize size;

    // The label and the text area at the top: their names, the label's
    // text, and the top they share.
    QString areaLabelName;
    QString areaLabelCaption;
    QString areaName;
    int areaTop = 0;

    // Row k of the categories stands at firstRowTop + k × rowSpacing; the
    // SAVE and CANCEL buttons at buttonsTop.
    int firstRowTop = 0;
    int rowSpacing = 34;
    int buttonsTop = 0;

    QList<PickerCategory> categories;

    PickerMainField mainField;
    // What a new picker's text area starts with, given the main field's
    // text. Unset: the text unchanged.
    std::function<QString(const QString &mainText)> openingText = {};
};
