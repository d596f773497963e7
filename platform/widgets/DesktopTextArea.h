#pragma once

#include "platform/widgets/DesktopUIControl.h"

#include <QColor>
#include <QPlainTextEdit>

#include <functional>

// A multi-line plain-text area. Text() gives every line break as CR LF, the
// system's line end (Qt's document keeps paragraphs, not line-end
// characters); SetText() accepts CR LF, LF or a lone CR alike.
//
// A text of megabytes takes Qt's document a long while to take in, so
// SetText() keeps the UI thread responsive: it changes only the part of
// the document after what the old and new texts share, and a long rest is
// inserted in slices between turns of the event loop. Text() answers at
// once with the text set, until anything else changes the document. The
// rest of a pending text goes in at once before any input reaches the
// area, so the user never sees or edits a partial text.
class QTimer;

class DesktopTextArea final : public QPlainTextEdit, public DesktopUIControl {
    Q_OBJECT

public:
    explicit DesktopTextArea(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(DesktopTextArea)

    QString Text() const;
    void SetText(const QString &text);
    // Appends text at the end as one edit, as if typed there: the caret
    // stands after it, the view scrolls to it, and one undo takes it back
    // while what came before stays as it was, undo history included.
    void AddText(const QString &text);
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
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void replaceAfterSharedStart(const QString &text);
    void insertPendingSlice();
    void insertPendingRest();
    void documentChanged();

    // The text that Text() gives while m_textKnown holds: the last text
    // set, with its line ends as Text() gives them.
    QString m_text;
    bool m_textKnown = true;
    // The text that SetText() is putting into the document, and how much
    // of it is in: the document holds m_pending up to m_pendingFrom.
    // m_pending equals m_text when the incoming text had nothing but CR LF
    // line ends; only then can the next SetText() keep what they share.
    QString m_pending;
    qsizetype m_pendingFrom = 0;
    bool m_pendingIsText = true;
    bool m_settingText = false;
    QTimer *m_pendingTimer = nullptr;
    void applySelectionColors(QPalette &colors) const;

    QColor m_textColor;
    QColor m_backgroundColor;
    bool m_allowTabs = false;
    bool m_hideSelection = true;
};
