/*
 * Maps the Qt check state to and from the three VisualStates, so callers can read or set the
 * indeterminate state without using Qt's tristate calls.
 */
#include "platform/widgets/DesktopCheckBox.h"

DesktopCheckBox::DesktopCheckBox(QWidget *parent)
    : QCheckBox(parent)
    , DesktopUIControl(this)
{
}

DesktopCheckBox::VisualStates DesktopCheckBox::VisualState() const
{
    // Any state other than Checked or PartiallyChecked reads as Unchecked.
    switch (checkState()) {
    case Qt::Checked:
        return VisualStates::Checked;
    case Qt::PartiallyChecked:
        return VisualStates::Indeterminate;
    case Qt::Unchecked:
        break;
    }
    return VisualStates::Unchecked;
}

void DesktopCheckBox::SetVisualState(VisualStates state)
{
    switch (state) {
    case VisualStates::Checked:
        setCheckState(Qt::Checked);
        break;
    case VisualStates::Indeterminate:
        // Tristate is switched on before the partial state is set, and nothing here switches it
        // off again, so later clicks can cycle through the partial state.
        setTristate(true);
        setCheckState(Qt::PartiallyChecked);
        break;
    case VisualStates::Unchecked:
        setCheckState(Qt::Unchecked);
        break;
    }
}
