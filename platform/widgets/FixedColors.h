#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// Colours a control is given stay exactly as given, whatever the system
// palette (light or dark): every colour group gets the same value.
namespace FixedColors {

// Sets one role to the same colour in the active, inactive and disabled
// groups.
void setRole(QWidget *widget, QPalette::ColorRole role, const QColor &color);

// Sets a text role: the colour as given while enabled, muted while the
// widget is disabled so that a locked form still reads as locked.
void setTextRole(QWidget *widget, QPalette::ColorRole role, const QColor &color);

// The same on a palette the caller applies itself, to change several roles
// in one go.
void setRole(QPalette &palette, QPalette::ColorRole role, const QColor &color);
void setTextRole(QPalette &palette, QPalette::ColorRole role, const QColor &color);

// The muted form of a text colour used for the disabled state.
QColor disabledText(const QColor &color);

// True when the application palette is a dark one.
bool applicationIsDark();

// Qt's standard light palette, whatever appearance the desktop asks for.
QPalette standardLightPalette();

// Makes the standard light palette the application's. Every colour the
// windows set (black captions, white areas, the button faces) was chosen
// for a light window, and a desktop's dark scheme would leave them
// unreadable on a dark background. A palette set in full this way also
// outlasts a later change of the desktop's scheme.
void keepApplicationLight();

} // namespace FixedColors
