/*
 * Paints a bevelled button face itself and turns Qt's clicked signal into the Pressed callback.
 * The fill comes from faceColor, which takes the set background colour or the palette's button
 * colour, washes it out when disabled and darkens it while the button is held down. paintEvent
 * draws that fill, the bevel edges, a focus rectangle and the centred caption.
 */
#include "platform/widgets/DesktopBevelButton.h"

#include "platform/Event.h"
#include "platform/widgets/FixedColors.h"

#include <QPainter>

DesktopBevelButton::DesktopBevelButton(QWidget *parent)
    : QAbstractButton(parent)
    , DesktopUIControl(this)
{
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        Event::guarded("DesktopBevelButton.Pressed", [this] { Event::raise(Pressed, this); });
    });
}

void DesktopBevelButton::SetBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    update();
}

void DesktopBevelButton::SetHasBackgroundColor(bool has)
{
    m_hasBackgroundColor = has;
    update();
}

void DesktopBevelButton::SetTextColor(const QColor &color)
{
    m_textColor = color;
    update();
}

void DesktopBevelButton::SetAllowFocus(bool allow)
{
    m_allowFocus = allow;
    const bool tab = TabStop();
    // Keyboard tabbing needs both AllowFocus and TabStop: focus allowed without a tab stop gives
    // click focus only, and focus not allowed gives none.
    setFocusPolicy(allow ? (tab ? Qt::StrongFocus : Qt::ClickFocus) : Qt::NoFocus);
}

QSize DesktopBevelButton::sizeHint() const
{
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, this->text());
    // A caption measuring 60 by 14 gives 76 by 22, which is padding of 16 across and 8 down around
    // the text.
    return text + QSize(16, 8);
}

QColor DesktopBevelButton::faceColor() const
{
    const QColor base = m_hasBackgroundColor && m_backgroundColor.isValid()
        ? m_backgroundColor
        : palette().color(QPalette::Button);
    // When disabled, the saturation drops to a third and the lightness moves halfway to white, so
    // lightness 100 becomes 177.
    if (!isEnabled())
        return QColor::fromHsl(
            base.hslHue(), base.hslSaturation() / 3, (base.lightness() + 255) / 2);
    return isDown() ? base.darker(115) : base;
}

void DesktopBevelButton::paintEvent(QPaintEvent *)
{
    Event::guarded("DesktopBevelButton.paintEvent", [this] {
        QPainter painter(this);
        // The face is one pixel short on the right and bottom so that the edge lines fall inside
        // the widget.
        const QRect face = rect().adjusted(0, 0, -1, -1);
        const QColor fill = faceColor();
        painter.fillRect(rect(), fill);
        // The bevel: a light upper-left edge and a dark lower-right one,
        // swapped while the button is held down.
        const QColor light = fill.lighter(130);
        const QColor dark = fill.darker(160);
        painter.setPen(isDown() ? dark : light);
        painter.drawLine(face.topLeft(), face.topRight());
        painter.drawLine(face.topLeft(), face.bottomLeft());
        painter.setPen(isDown() ? light : dark);
        painter.drawLine(face.bottomLeft(), face.bottomRight());
        painter.drawLine(face.topRight(), face.bottomRight());
        if (hasFocus()) {
            QPen focus(FixedColors::applicationIsDark() ? Qt::white : Qt::black, 1, Qt::DotLine);
            painter.setPen(focus);
            painter.drawRect(face.adjusted(2, 2, -2, -2));
        }
        painter.setPen(isEnabled() ? m_textColor : FixedColors::disabledText(m_textColor));
        painter.setFont(font());
        const QPoint shift = isDown() ? QPoint(1, 1) : QPoint();
        painter.drawText(rect().translated(shift), Qt::AlignCenter | Qt::TextSingleLine, text());
    });
}
