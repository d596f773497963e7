/*
 * Paints a rounded rectangle with a settable border and fill. Each setter stores its value,
 * clamping thickness and corner size at zero, and schedules a repaint; paintEvent draws only from
 * those fields.
 */
#include "platform/widgets/DesktopRectangle.h"

#include "platform/Event.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

DesktopRectangle::DesktopRectangle(QWidget *parent)
    : QWidget(parent)
    , DesktopUIControl(this)
{
    setFocusPolicy(Qt::NoFocus);
}

void DesktopRectangle::SetBorderColor(const QColor &color)
{
    m_borderColor = color;
    update();
}

void DesktopRectangle::SetFillColor(const QColor &color)
{
    m_fillColor = color;
    update();
}

void DesktopRectangle::SetBorderThickness(double thickness)
{
    m_borderThickness = std::max(0.0, thickness);
    update();
}

void DesktopRectangle::SetCornerSize(double size)
{
    m_cornerSize = std::max(0.0, size);
    update();
}

void DesktopRectangle::paintEvent(QPaintEvent *)
{
    Event::guarded("DesktopRectangle.paintEvent", [this] {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The pen straddles the path, so the shape is inset by half the border to keep the whole
        // stroke inside; a 4-pixel border on a 100x50 widget draws a 96x46 shape at (2,2).
        const double inset = m_borderThickness / 2.0;
        const QRectF shape = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
        // Capping at half the shorter side turns an oversized corner into a pill shape instead of
        // overlapping arcs.
        const double radius =
            std::min({m_cornerSize / 2.0, shape.width() / 2.0, shape.height() / 2.0});
        // A zero-width QPen would still draw a cosmetic one-pixel line, so zero thickness uses no
        // pen.
        painter.setPen(
            m_borderThickness > 0 ? QPen(m_borderColor, m_borderThickness) : QPen(Qt::NoPen));
        painter.setBrush(m_fillColor);
        painter.drawRoundedRect(shape, radius, radius);
    });
}
