/*
 * Turns a ButtonStyle into a full colour set and applies it, with the settings every button
 * shares, to one custom button. colorsOf first fills the disabled and border colours common to
 * every style, then the style's own colours. ApplyButtonStyle sets the shared look and gives the
 * button both that set and the dark-mode set.
 */
#include "ui/controls/ButtonStyles.h"

#include "platform/widgets/DesktopCustomButton.h"

namespace {

QColor rgb(unsigned value)
{
    // QRgb is laid out as 0xAARRGGBB, but fromRgb ignores the alpha byte, so the 0xRRGGBB values
    // written here all give opaque colours.
    return QColor::fromRgb(static_cast<QRgb>(value));
}

DesktopCustomButton::ColorSet colorsOf(ButtonStyle style)
{
    DesktopCustomButton::ColorSet set;
    set.DisabledButtonColor = rgb(0xB0B0B0);
    set.DisabledTextColor = rgb(0xE0E0E0);
    set.DisabledBorderColor = rgb(0x000000);
    set.BorderColor = rgb(0x000000);
    switch (style) {
    case ButtonStyle::Orange:
        set.ButtonColor = rgb(0xF26B3A);
        set.ButtonDownColor = rgb(0xF68962);
        set.ButtonHoverColor = rgb(0xF85C24);
        set.TextColor = rgb(0xFFFFFF);
        break;
    case ButtonStyle::Green:
        // Normal, pressed and hover share one colour for Green, Yellow and Pale, so these buttons
        // show no change when pressed; only Orange has a separate colour for each.
        set.ButtonColor = set.ButtonDownColor = set.ButtonHoverColor = rgb(0x008000);
        set.TextColor = rgb(0xFFFFFF);
        break;
    case ButtonStyle::Yellow:
        set.ButtonColor = set.ButtonDownColor = set.ButtonHoverColor = rgb(0xFFFF00);
        set.TextColor = rgb(0x000000);
        break;
    case ButtonStyle::Pale:
        set.ButtonColor = set.ButtonDownColor = set.ButtonHoverColor = rgb(0xDDFFFF);
        set.TextColor = rgb(0x000000);
        set.BorderColor = rgb(0x0000FF);
        break;
    }
    return set;
}

} // namespace

void ApplyButtonStyle(DesktopCustomButton *button, ButtonStyle style)
{
    button->SetTabStop(false);
    button->SetAcceptFocus(false);
    button->SetFont(QStringLiteral("Calibri"), 14.0, true, false, false);
    button->SetHasBorder(true);
    button->SetArcSize(8.0);
    button->SetHasHoverColor(false);
    button->SetColors(colorsOf(style));
    // Every button carries the orange set for dark mode, but it is never in
    // force: the buttons look the same in light and dark appearance.
    button->SetDarkModeColors(colorsOf(ButtonStyle::Orange));
    button->SetSeparateDarkModeStyle(false);
}
