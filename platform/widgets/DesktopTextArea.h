#pragma once

#include "platform/widgets/DesktopUIControl.h"

#include <QColor>
#include <QPlainTextEdit>

#include <functional>

// A multi-line plain-text area. Text() gives every line break as CR LF, the
// system's line end (Qt's document keeps paragraphs, not line-end
// characters); SetText() accepts CR LF, LF or a lone CR alike.
class DesktopTextArea final : public QPlainTextEdit, public DesktopUIControl {
    Q_OBJECT

public:
    explicit DesktopTextArea(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(DesktopTextArea)

    QString Text() const;
    void SetText(const QString &text);
    QString Hint() const { return placeholderText(); }
    void SetHint(const QString &hint) { setPlaceholderText(hint); }

    // Setting the colour recolours the whole text.
    QColor TextColor() const { return m_textColor; }
    void SetTextColor(const QColor &color);
    QColor BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(const QColor &color);

    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }
    bool HasBorder() const { return frameShape() != QFrame::NoFrame; }
    void SetHasBorder(bool hasBorder);
    bool HasVerticalScrollbar() const;
    void SetHasVerticalScrollbar(bool has);
    // Without a horizontal scroll bar long lines wrap at the area's width.
    bool HasHorizontalScrollbar() const;
    void SetHasHorizontalScrollbar(bool has);
    // Whether the selection disappears while the area lacks the focus; on
    // by default. The selection itself is kept either way.
    bool HideSelection() const { return m_hideSelection; }
    void SetHideSelection(bool hide);
    // Whether the Tab key types a tab character; when off it moves the focus.
    bool AllowTabs() const { return m_allowTabs; }
    void SetAllowTabs(bool allow);

    // Raised after every change of the text, typed, pasted or set by code.
    std::function<void(DesktopTextArea *sender)> TextChanged;
    // Raised when the mouse is pressed in the text, with the position in
    // the area. The handler answers whether it consumed the press; if not,
    // the press places the caret as usual.
    std::function<bool(DesktopTextArea *sender, int x, int y)> MouseDown;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void applySelectionColors(QPalette &colors) const;

    QColor m_textColor;
    QColor m_backgroundColor;
    bool m_allowTabs = false;
    bool m_hideSelection = true;
};
