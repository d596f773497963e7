#pragma once

#include "platform/widgets/DesktopUIControl.h"

#include <QColor>
#include <QString>

class DesktopCustomButton;
class DesktopLabel;
class DesktopTextArea;
class DesktopTextField;
class DesktopWindow;
enum class ButtonStyle;

// The steps every control of every window is built by: create it,
// register it under its name, set its colours, then its design-time
// values; the caller attaches its handlers last, so setting the initial
// values runs no handler.
namespace ControlBuilding {

// The window edges a control keeps its distance to.
enum Anchor : unsigned { Left = 1u, Top = 2u, Right = 4u, Bottom = 8u };

struct Place {
    int left;
    int top;
    int width;
    int height;
    unsigned anchors;
    int tabIndex;
};

// Position, size, anchors and tab index; no control the builders make is
// a tab stop. Enabled and visible, no tooltip.
void place(DesktopUIControl *control, const Place &where);
void useFont(DesktopUIControl *control, const QString &name, double size, bool bold);

// A single-line, unselectable label in black, Calibri 14 bold unless told
// otherwise.
DesktopLabel *label(DesktopWindow *window, const QString &name, const Place &where,
    const QString &text, TextAlignments alignment);

// A single-line field, black on white, Calibri 13 regular, left-aligned,
// with a border and no length limit.
DesktopTextField *textField(DesktopWindow *window, const QString &name, const Place &where,
    const QString &text, const QString &hint);

// An editable multi-line area on white, with a border and a vertical
// scroll bar; long lines wrap, Tab types no tab character, and the
// selection hides while the area lacks the focus.
DesktopTextArea *textArea(DesktopWindow *window, const QString &name, const Place &where,
    const QColor &textColor, const QString &fontName, double fontSize, const QString &text);

// A custom-drawn button in one of the four styles.
DesktopCustomButton *button(DesktopWindow *window, const QString &name, const Place &where,
    const QString &caption, ButtonStyle style);

} // namespace ControlBuilding
