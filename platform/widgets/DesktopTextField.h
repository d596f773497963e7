#pragma once

#include "platform/widgets/DesktopUIControl.h"

#include <QColor>
#include <QLineEdit>

#include <functional>

// A single-line text field. Its text is kept verbatim, line ends included,
// and has no length limit unless one is set: Qt's default cut at 32767
// characters would lose data silently.
class DesktopTextField final : public QLineEdit, public DesktopUIControl {
    Q_OBJECT

public:
    explicit DesktopTextField(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(DesktopTextField)

    QString Text() const { return text(); }
    void SetText(const QString &text);
    // The grey text shown while the field is empty. Kept as given; a line
    // end in it is not shown.
    QString Hint() const { return m_hint; }
    void SetHint(const QString &hint);

    QColor TextColor() const { return m_textColor; }
    void SetTextColor(const QColor &color);
    QColor BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(const QColor &color);
    TextAlignments TextAlignment() const { return m_alignment; }
    void SetTextAlignment(TextAlignments alignment);

    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }
    bool Password() const { return echoMode() == QLineEdit::Password; }
    void SetPassword(bool password);
    bool HasBorder() const { return hasFrame(); }
    void SetHasBorder(bool hasBorder) { setFrame(hasBorder); }
    // 0 means no limit.
    int MaximumCharactersAllowed() const { return m_maximumCharacters; }
    void SetMaximumCharactersAllowed(int maximum);

    // The caret's position, in characters from the start of the text.
    int CaretPosition() const { return cursorPosition(); }
    void SetCaretPosition(int position);

    // Raised after every change of the text, typed, pasted or set by code,
    // before the change returns: a handler that sets the text again runs
    // again inside that call.
    std::function<void(DesktopTextField *sender)> TextChanged;

private:
    QString m_hint;
    QColor m_textColor;
    QColor m_backgroundColor;
    TextAlignments m_alignment = TextAlignments::Default;
    int m_maximumCharacters = 0;
};
