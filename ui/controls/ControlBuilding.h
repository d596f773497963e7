#pragma once

#include "platform/widgets/DesktopUIControl.h"

#include <QString>
#include <QStringList>

class DesktopCustomButton;
class DesktopLabel;
class DesktopPopupMenu;
class DesktopTextArea;
class DesktopTextField;
class DesktopWindow;
class QColor;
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
    // Most controls are reached with the pointer only; the few the Tab key
    // stops at say so here.
    bool tabStop = false;
};

// Position, size, anchors, tab index and tab stop. Enabled and visible, no
// tooltip.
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

// A multi-line plain-text area, white, with a border and a vertical scroll
// bar, Calibri regular; long lines wrap, Tab types no tab character, and
// the selection hides while the area lacks the focus.
DesktopTextArea *textArea(DesktopWindow *window, const QString &name, const Place &where,
    const QColor &textColor, double fontSize, const QString &text);

// A popup of fixed rows with one of them selected.
DesktopPopupMenu *popupMenu(DesktopWindow *window, const QString &name, const Place &where,
    const QString &fontName, double fontSize, const QStringList &rows, int selectedRow);

// A custom-drawn button in one of the four styles.
DesktopCustomButton *button(DesktopWindow *window, const QString &name, const Place &where,
    const QString &caption, ButtonStyle style);

} // namespace ControlBuilding
