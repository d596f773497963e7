/*
 * Adapts a Qt line edit to the shared control interface. Setters keep the colours, hint, alignment
 * and limit as given, so the getters return them unchanged, while the widget receives a derived
 * form: a one-line hint, a Qt alignment flag, an effective length cap. Every text change, typed or
 * set by code, reaches TextChanged through the one textChanged connection made here.
 */
#include "platform/widgets/DesktopTextField.h"

#include "platform/Event.h"
#include "platform/widgets/FixedColors.h"

#include <algorithm>
#include <limits>

DesktopTextField::DesktopTextField(QWidget *parent)
    : QLineEdit(parent)
    , DesktopUIControl(this)
{
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, [this] {
        Event::guarded("DesktopTextField.TextChanged", [this] { Event::raise(TextChanged, this); });
    });
}

void DesktopTextField::SetText(const QString &text)
{
    setText(text);
}

void DesktopTextField::SetHint(const QString &hint)
{
    m_hint = hint;
    QString shown = hint;
    // CR LF is replaced first so it becomes one space, not two; "a\r\nb" shows as "a b".
    shown.replace(QLatin1String("\r\n"), QLatin1String(" "));
    shown.replace(QLatin1Char('\r'), QLatin1Char(' '));
    shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Trimming drops the space a leading or trailing line end would leave.
    setPlaceholderText(shown.trimmed());
}

void DesktopTextField::SetTextColor(const QColor &color)
{
    m_textColor = color;
    QPalette colors = palette();
    FixedColors::setTextRole(colors, QPalette::Text, color);
    // The placeholder uses a disabled shade of the text colour, so it still stands apart from
    // typed text.
    FixedColors::setRole(colors, QPalette::PlaceholderText, FixedColors::disabledText(color));
    setPalette(colors);
}

void DesktopTextField::SetBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    FixedColors::setRole(this, QPalette::Base, color);
}

void DesktopTextField::SetTextAlignment(TextAlignments alignment)
{
    m_alignment = alignment;
    switch (alignment) {
    case TextAlignments::Center:
        setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        break;
    case TextAlignments::Right:
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        break;
    // Default and Left look the same; m_alignment still tells them apart for TextAlignment().
    case TextAlignments::Default:
    case TextAlignments::Left:
        setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        break;
    }
}

void DesktopTextField::SetPassword(bool password)
{
    setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
}

void DesktopTextField::SetMaximumCharactersAllowed(int maximum)
{
    // A negative maximum is stored as 0, meaning no limit, so Qt is given INT_MAX; -5 reads back
    // as 0.
    m_maximumCharacters = std::max(0, maximum);
    setMaxLength(m_maximumCharacters == 0 ? std::numeric_limits<int>::max() : m_maximumCharacters);
}

void DesktopTextField::SetCaretPosition(int position)
{
    // A position past the end puts the caret at the end; 10 on a 4-character text gives 4.
    setCursorPosition(std::clamp(position, 0, static_cast<int>(text().size())));
}
