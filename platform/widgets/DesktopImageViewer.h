#pragma once

#include "platform/widgets/DesktopUIControl.h"

#include <QImage>
#include <QWidget>

#include <functional>

// Shows a picture, centred and at its own size.
class DesktopImageViewer final : public QWidget, public DesktopUIControl {
    Q_OBJECT

public:
    explicit DesktopImageViewer(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(DesktopImageViewer)

    // A null image when the viewer holds no picture.
    QImage Image() const { return m_image; }
    void SetImage(const QImage &image);

    // Raised when the mouse is pressed on the viewer, with the position in
    // it. The handler answers whether it consumed the press.
    std::function<bool(DesktopImageViewer *sender, int x, int y)> MouseDown;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QImage m_image;
};
