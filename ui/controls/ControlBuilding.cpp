/*
 * Each helper builds one kind of control in a window's content area and registers it by name with
 * AddControl, which is how the window's accessors find it later. It then hands the control to
 * place and useFont, sets its own defaults and puts the text in. The control is returned so the
 * caller can keep configuring it or attach its handlers.
 */
#include "ui/controls/ControlBuilding.h"

#include "platform/widgets/DesktopCustomButton.h"
#include "platform/widgets/DesktopLabel.h"
#include "platform/widgets/DesktopPopupMenu.h"
#include "platform/widgets/DesktopTextArea.h"
#include "platform/widgets/DesktopTextField.h"
#include "platform/widgets/DesktopWindow.h"
#include "ui/controls/ButtonStyles.h"

#include <QStringList>

namespace ControlBuilding {

void place(DesktopUIControl *control, const Place &where)
{
    control->SetBounds(where.left, where.top, where.width, where.height);
    // Each anchor bit becomes one lock, in the order left, top, right, bottom. For example, Right
    // | Bottom is 12: 12 & 1 and 12 & 2 give false, while 12 & 4 and 12 & 8 give true.
    control->SetLocks(
        where.anchors & Left, where.anchors & Top, where.anchors & Right, where.anchors & Bottom);
    control->SetTabIndex(where.tabIndex);
    control->SetTabStop(where.tabStop);
    control->SetEnabled(true);
    control->SetVisible(true);
    // The tooltip is always cleared here, so a caller that wants one has to set it after calling
    // place.
    control->SetTooltip(QString());
}

void useFont(DesktopUIControl *control, const QString &name, double size, bool bold)
{
    control->SetFont(name, size, bold, false, false);
}

DesktopLabel *label(DesktopWindow *window, const QString &name, const Place &where,
    const QString &text, TextAlignments alignment)
{
    auto *control = new DesktopLabel(window->ContentArea());
    window->AddControl(name, control);
    control->SetTextColor(Qt::black);
    place(control, where);
    useFont(control, QStringLiteral("Calibri"), 14, true);
    control->SetMultiline(false);
    control->SetSelectable(false);
    control->SetTextAlignment(alignment);
    control->SetText(text);
    return control;
}

DesktopTextField *textField(DesktopWindow *window, const QString &name, const Place &where,
    const QString &text, const QString &hint)
{
    auto *control = new DesktopTextField(window->ContentArea());
    window->AddControl(name, control);
    control->SetBackgroundColor(Qt::white);
    control->SetTextColor(Qt::black);
    place(control, where);
    useFont(control, QStringLiteral("Calibri"), 13, false);
    control->SetTextAlignment(TextAlignments::Left);
    control->SetHasBorder(true);
    control->SetReadOnly(false);
    control->SetPassword(false);
    control->SetMaximumCharactersAllowed(0);
    control->SetHint(hint);
    control->SetText(text);
    return control;
}

DesktopTextArea *textArea(DesktopWindow *window, const QString &name, const Place &where,
    const QColor &textColor, double fontSize, const QString &text)
{
    auto *control = new DesktopTextArea(window->ContentArea());
    window->AddControl(name, control);
    control->SetBackgroundColor(Qt::white);
    control->SetTextColor(textColor);
    place(control, where);
    useFont(control, QStringLiteral("Calibri"), fontSize, false);
    control->SetHasBorder(true);
    control->SetHasVerticalScrollbar(true);
    control->SetHasHorizontalScrollbar(false);
    control->SetReadOnly(false);
    control->SetAllowTabs(false);
    control->SetHideSelection(true);
    // The text goes in last, after every setting that affects how it is shown.
    control->SetText(text);
    return control;
}

// The rows come before the selection, so the selected row exists.
DesktopPopupMenu *popupMenu(DesktopWindow *window, const QString &name, const Place &where,
    const QString &fontName, double fontSize, const QStringList &rows, int selectedRow)
{
    auto *control = new DesktopPopupMenu(window->ContentArea());
    window->AddControl(name, control);
    place(control, where);
    useFont(control, fontName, fontSize, false);
    // Emptying the popup first leaves it holding just the given rows, in their order, whatever
    // rows it started with.
    control->RemoveAllRows();
    for (const QString &row : rows)
        control->AddRow(row);
    control->SetSelectedRowIndex(selectedRow);
    return control;
}

DesktopCustomButton *button(DesktopWindow *window, const QString &name, const Place &where,
    const QString &caption, ButtonStyle style)
{
    auto *control = new DesktopCustomButton(window->ContentArea());
    window->AddControl(name, control);
    // ApplyButtonStyle then turns the tab stop off again, so a button never keeps the tabStop its
    // Place asks for.
    place(control, where);
    ApplyButtonStyle(control, style);
    control->SetCaption(caption);
    return control;
}

} // namespace ControlBuilding
