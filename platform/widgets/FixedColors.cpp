#include "platform/widgets/FixedColors.h"

#include <QGuiApplication>
#include <QWidget>

namespace FixedColors {

void setRole(QPalette &palette, QPalette::ColorRole role, const QColor &color)
{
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
    muted.setAlpha(color.alpha() * 45 / 100);
    return muted;
}

bool applicationIsDark()
{
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightness()
        < palette.color(QPalette::WindowText).lightness();
}

} // namespace FixedColors
