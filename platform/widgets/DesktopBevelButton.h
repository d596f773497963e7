#pragma once

#include "platform/widgets/DesktopUIControl.h"

#include <QAbstractButton>
#include <QColor>

#include <functional>

// A flat push button that paints its own face in a given colour, so the
// colour stays as given under any system palette.
class DesktopBevelButton final : public QAbstractButton, public DesktopUIControl {
    Q_OBJECT

public:
    explicit DesktopBevelButton(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(DesktopBevelButton)

    QString Caption() const { return text(); }
    void SetCaption(const QString &caption) { setText(caption); }
    QColor BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(const QColor &color);
    // Without a background colour the face takes the palette's button colour.
    bool HasBackgroundColor() const { return m_hasBackgroundColor; }
    void SetHasBackgroundColor(bool has);
    QColor TextColor() const { return m_textColor; }
    void SetTextColor(const QColor &color);
    bool AllowFocus() const { return m_allowFocus; }
    void SetAllowFocus(bool allow);

    // Raised once per click with the button.
    std::function<void(DesktopBevelButton *sender)> Pressed;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor faceColor() const;

    QColor m_backgroundColor;
    QColor m_textColor {Qt::black};
    bool m_hasBackgroundColor = false;
    bool m_allowFocus = true;
};
