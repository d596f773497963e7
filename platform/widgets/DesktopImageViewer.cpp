/*
 * Draws the stored image centred at its device-independent size and offers each mouse press to the
 * optional MouseDown callback, handing the press to QWidget only when no callback is set or it
 * returns false.
 */
#include "platform/widgets/DesktopImageViewer.h"

#include "platform/Event.h"

#include <QMouseEvent>
#include <QPainter>

DesktopImageViewer::DesktopImageViewer(QWidget *parent)
    : QWidget(parent)
    , DesktopUIControl(this)
{
    setFocusPolicy(Qt::NoFocus);
}

void DesktopImageViewer::SetImage(const QImage &image)
{
    m_image = image;
    update();
}

void DesktopImageViewer::paintEvent(QPaintEvent *)
{
    Event::guarded("DesktopImageViewer.paintEvent", [this] {
        if (m_image.isNull())
            return;
        QPainter painter(this);
        const QSize size = m_image.deviceIndependentSize().toSize();
        // An image larger than the widget gets a negative offset and is cropped equally on both
        // sides; 120 wide in a 100-wide viewer starts at x = -10.
        const QPoint at((width() - size.width()) / 2, (height() - size.height()) / 2);
        painter.drawImage(QRect(at, size), m_image);
    });
}

void DesktopImageViewer::mousePressEvent(QMouseEvent *event)
{
    // Stays false when no handler is set, so the press goes on to QWidget.
    bool consumed = false;
    const QPoint at = event->position().toPoint();
    Event::guarded("DesktopImageViewer.MouseDown", [&] {
        if (MouseDown)
            consumed = MouseDown(this, at.x(), at.y());
    });
    if (!consumed)
        QWidget::mousePressEvent(event);
}
