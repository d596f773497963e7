#pragma once

#include "platform/widgets/DesktopUIControl.h"

#include <QColor>
#include <QLabel>

#include <functional>

// A static text. Always plain text: whatever it is given is shown as typed,
// never interpreted as markup.
class DesktopLabel final : public QLabel, public DesktopUIControl {
    Q_OBJECT

public:
    explicit DesktopLabel(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(DesktopLabel)

    QString Text() const { return m_text; }
    void SetText(const QString &text);
    QColor TextColor() const { return m_textColor; }
    void SetTextColor(const QColor &color);
    TextAlignments TextAlignment() const { return m_alignment; }
    void SetTextAlignment(TextAlignments alignment);
    // A single-line label shows its text on one line, cut at its right edge;
    // a multi-line one wraps.
    bool Multiline() const { return m_multiline; }
    void SetMultiline(bool multiline);
    bool Selectable() const { return m_selectable; }
    void SetSelectable(bool selectable);

    // Raised when the mouse is pressed on the label, with the position in the
    // label. The handler answers whether it consumed the press.
    std::function<bool(DesktopLabel *sender, int x, int y)> MouseDown;

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void showText();
    void applyAlignment();

    QString m_text;
    QColor m_textColor;
    TextAlignments m_alignment = TextAlignments::Default;
    bool m_multiline = false;
    bool m_selectable = false;
};
