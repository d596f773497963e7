#pragma once

#include "platform/widgets/DesktopUIControl.h"

#include <QColor>
#include <QWidget>

// A rounded rectangle drawn with a border and a fill, used as a frame.
class DesktopRectangle final : public QWidget, public DesktopUIControl {
    Q_OBJECT

public:
    explicit DesktopRectangle(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(DesktopRectangle)

    QColor BorderColor() const { return m_borderColor; }
    void SetBorderColor(const QColor &color);
    QColor FillColor() const { return m_fillColor; }
    void SetFillColor(const QColor &color);
    double BorderThickness() const { return m_borderThickness; }
    void SetBorderThickness(double thickness);
    // The diameter of the rounded corners' arcs; 0 gives square corners.
    double CornerSize() const { return m_cornerSize; }
    void SetCornerSize(double size);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_borderColor {Qt::black};
    QColor m_fillColor {Qt::white};
    double m_borderThickness = 1.0;
    double m_cornerSize = 0.0;
};
