/*
 * Paints a button entirely from one of two colour sets, using the dark set only while the separate
 * dark-mode style is on and the application reports a dark palette. Each setter stores its value
 * and calls update, so the next paintEvent picks the face, text and border colours from the
 * enabled, held-down and hover state at that moment. Clicks reach the Pressed callback through
 * Event::guarded. Enter and leave request a repaint only when a hover colour is in use.
 */
#include "platform/widgets/DesktopCustomButton.h"

#include "platform/Event.h"
#include "platform/widgets/FixedColors.h"

#include <QPainter>

#include <algorithm>

namespace {

// Used for both the normal and the dark set until the caller replaces them, so by default the
// button looks the same under either palette.
DesktopCustomButton::ColorSet standardColors()
{
    DesktopCustomButton::ColorSet set;
    set.ButtonColor = QColor(0xE1, 0xE1, 0xE1);
    set.ButtonDownColor = QColor(0xCC, 0xE4, 0xF7);
    set.ButtonHoverColor = QColor(0xE5, 0xF1, 0xFB);
    set.DisabledButtonColor = QColor(0xB0, 0xB0, 0xB0);
    set.TextColor = QColor(Qt::black);
    set.DisabledTextColor = QColor(0xE0, 0xE0, 0xE0);
    set.BorderColor = QColor(Qt::black);
    set.DisabledBorderColor = QColor(Qt::black);
    return set;
}

} // namespace

DesktopCustomButton::DesktopCustomButton(QWidget *parent)
    : QAbstractButton(parent)
    , DesktopUIControl(this)
    , m_colors(standardColors())
    , m_darkModeColors(standardColors())
{
    // Starts without focus to match m_acceptFocus being false; SetAcceptFocus changes this.
    setFocusPolicy(Qt::NoFocus);
    // Asks Qt for repaints when the mouse enters or leaves, which the hover face depends on.
    setAttribute(Qt::WA_Hover);
    connect(this, &QAbstractButton::clicked, this, [this] {
        Event::guarded("DesktopCustomButton.Pressed", [this] { Event::raise(Pressed, this); });
    });
}

void DesktopCustomButton::SetCaption(const QString &caption)
{
    setText(caption);
    update();
}

void DesktopCustomButton::SetColors(const ColorSet &colors)
{
    m_colors = colors;
    update();
}

void DesktopCustomButton::SetDarkModeColors(const ColorSet &colors)
{
    m_darkModeColors = colors;
    update();
}

void DesktopCustomButton::SetSeparateDarkModeStyle(bool separate)
{
    m_separateDarkModeStyle = separate;
    update();
}

void DesktopCustomButton::SetHasHoverColor(bool has)
{
    m_hasHoverColor = has;
    update();
}

void DesktopCustomButton::SetHasBorder(bool has)
{
    m_hasBorder = has;
    update();
}

void DesktopCustomButton::SetArcSize(double size)
{
    // A negative size is clamped to 0, which gives square corners.
    m_arcSize = std::max(0.0, size);
    update();
}

void DesktopCustomButton::SetAcceptFocus(bool accept)
{
    m_acceptFocus = accept;
    // With focus accepted, a tab stop takes focus by Tab and by click, any other button by click
    // only.
    setFocusPolicy(accept ? (TabStop() ? Qt::StrongFocus : Qt::ClickFocus) : Qt::NoFocus);
}

const DesktopCustomButton::ColorSet &DesktopCustomButton::activeSet() const
{
    // The palette is asked on every call, so the chosen set can change between two paints without
    // any setter being called.
    return m_separateDarkModeStyle && FixedColors::applicationIsDark() ? m_darkModeColors
                                                                       : m_colors;
}

QColor DesktopCustomButton::CurrentFaceColor() const
{
    const ColorSet &set = activeSet();
    // The order sets precedence: disabled beats held down, which beats hover; a disabled button
    // under the mouse shows DisabledButtonColor.
    if (!isEnabled())
        return set.DisabledButtonColor;
    if (isDown())
        return set.ButtonDownColor;
    if (m_hasHoverColor && underMouse())
        return set.ButtonHoverColor;
    return set.ButtonColor;
}

QColor DesktopCustomButton::CurrentTextColor() const
{
    const ColorSet &set = activeSet();
    return isEnabled() ? set.TextColor : set.DisabledTextColor;
}

QColor DesktopCustomButton::CurrentBorderColor() const
{
    const ColorSet &set = activeSet();
    return isEnabled() ? set.BorderColor : set.DisabledBorderColor;
}

QSize DesktopCustomButton::sizeHint() const
{
    const QSize text = fontMetrics().size(Qt::TextSingleLine, this->text());
    // Adds 16 pixels of width and 6 of height around the caption's single-line size; a caption of
    // 40 by 14 gives 56 by 20.
    return text + QSize(16, 6);
}

void DesktopCustomButton::paintEvent(QPaintEvent *)
{
    Event::guarded("DesktopCustomButton.paintEvent", [this] {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Half a pixel in, a one-pixel border falls on whole pixels and stays
        // crisp along the straight edges.
        const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        // Radius is half the arc diameter, capped at half the shorter side: arc 8 on a 100 by 20
        // button gives 4, while arc 40 gives 9.5, since the inset shape is 19 high.
        const double radius =
            std::min({m_arcSize / 2.0, shape.width() / 2.0, shape.height() / 2.0});
        painter.setPen(m_hasBorder ? QPen(CurrentBorderColor(), 1.0) : QPen(Qt::NoPen));
        painter.setBrush(CurrentFaceColor());
        painter.drawRoundedRect(shape, radius, radius);
        painter.setPen(CurrentTextColor());
        painter.setFont(font());
        // The caption is centred on the whole widget, not the inset shape.
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
    });
}

void DesktopCustomButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    if (m_hasHoverColor)
        update();
}

void DesktopCustomButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    if (m_hasHoverColor)
        update();
}
