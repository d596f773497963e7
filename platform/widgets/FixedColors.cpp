/*
 * Pins colours so the desktop's light or dark theme cannot alter them. The role setters write one
 * colour into all three colour groups, and text roles get a faded copy for the disabled group.
 * keepApplicationLight installs a light palette in which every role counts as set, as the
 * application palette.
 */
#include "platform/widgets/FixedColors.h"

#include <QApplication>
#include <QWidget>

namespace FixedColors {

void setRole(QPalette &palette, QPalette::ColorRole role, const QColor &color)
{
    // Writing all three groups keeps the colour the same whether the window is focused, unfocused
    // or disabled.
    palette.setColor(QPalette::Active, role, color);
    palette.setColor(QPalette::Inactive, role, color);
    palette.setColor(QPalette::Disabled, role, color);
}

void setTextRole(QPalette &palette, QPalette::ColorRole role, const QColor &color)
{
    palette.setColor(QPalette::Active, role, color);
    palette.setColor(QPalette::Inactive, role, color);
    palette.setColor(QPalette::Disabled, role, disabledText(color));
}

void setRole(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    // The widget's palette is copied, changed in one role and set back, so its other roles are
    // kept.
    QPalette palette = widget->palette();
    setRole(palette, role, color);
    widget->setPalette(palette);
}

void setTextRole(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    QPalette palette = widget->palette();
    setTextRole(palette, role, color);
    widget->setPalette(palette);
}

QColor disabledText(const QColor &color)
{
    QColor muted = color;
    // Alpha is scaled to 45 percent with integer division: opaque 255 becomes 114.
    muted.setAlpha(color.alpha() * 45 / 100);
    return muted;
}

bool applicationIsDark()
{
    const QPalette palette = QGuiApplication::palette();
    // A window darker than its text means a dark theme.
    return palette.color(QPalette::Window).lightness()
        < palette.color(QPalette::WindowText).lightness();
}

// The colours Qt's standard style gives a light desktop; under a dark one
// the style derives darker ones, so they are named here.
QPalette standardLightPalette()
{
    const QColor windowText = Qt::black;
    const QColor window(239, 239, 239);
    // Shades derive from the window grey: darker(150) divides it by 1.5, so 239 gives about 159.
    const QColor dark = window.darker(150);
    const QColor mid = window.darker(130);
    const QColor disabledText(190, 190, 190);
    const QColor highlight(48, 140, 198);
    QColor placeholder = windowText;
    placeholder.setAlpha(128);

    QPalette palette(windowText, window, window.lighter(150), dark, mid, windowText, Qt::white);
    palette.setBrush(QPalette::Midlight, mid.lighter(110));
    palette.setBrush(QPalette::Button, window);
    palette.setBrush(QPalette::Shadow, dark.darker(135));
    palette.setBrush(QPalette::HighlightedText, QColor(Qt::white));
    palette.setBrush(QPalette::Disabled, QPalette::Text, disabledText);
    palette.setBrush(QPalette::Disabled, QPalette::WindowText, disabledText);
    palette.setBrush(QPalette::Disabled, QPalette::ButtonText, disabledText);
    palette.setBrush(QPalette::Disabled, QPalette::Base, window);
    palette.setBrush(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
    palette.setBrush(QPalette::Disabled, QPalette::Shadow, dark.darker(135).lighter(150));
    palette.setBrush(QPalette::Active, QPalette::Highlight, highlight);
    palette.setBrush(QPalette::Inactive, QPalette::Highlight, highlight);
    palette.setBrush(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    palette.setBrush(QPalette::PlaceholderText, placeholder);
    // Every role counts as set, so that nothing of the desktop's palette
    // fills a gap.
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colorGroup = static_cast<QPalette::ColorGroup>(group);
            const auto colorRole = static_cast<QPalette::ColorRole>(role);
            palette.setBrush(colorGroup, colorRole, palette.brush(colorGroup, colorRole));
        }
    }
    return palette;
}

// Qt changes nothing, and tells no widget, when the palette is in force
// already.
void keepApplicationLight()
{
    // Built once on the first call and reused for every window after it.
    static const QPalette light = standardLightPalette();
    QApplication::setPalette(light);
}

} // namespace FixedColors
