/*
 * Keeps the caller's text in m_text and shows a normalised copy, with line breaks unified and, for
 * a single-line label, cut at the first break. Alignment joins the chosen horizontal alignment
 * with top alignment when multiline and vertical centring otherwise. SetMultiline therefore
 * reapplies both alignment and text. Mouse presses go to MouseDown first and reach QLabel only if
 * it does not consume them.
 */
#include "platform/widgets/DesktopLabel.h"

#include "platform/Event.h"
#include "platform/widgets/FixedColors.h"

#include <QMouseEvent>

namespace {

// Default is drawn as left-aligned.
Qt::Alignment horizontal(TextAlignments alignment)
{
    switch (alignment) {
    case TextAlignments::Center:
        return Qt::AlignHCenter;
    case TextAlignments::Right:
        return Qt::AlignRight;
    case TextAlignments::Default:
    case TextAlignments::Left:
        break;
    }
    return Qt::AlignLeft;
}

} // namespace

DesktopLabel::DesktopLabel(QWidget *parent)
    : QLabel(parent)
    , DesktopUIControl(this)
{
    // Plain text format means markup in the caption is shown literally.
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    applyAlignment();
}

void DesktopLabel::SetText(const QString &text)
{
    m_text = text;
    showText();
}

void DesktopLabel::SetTextColor(const QColor &color)
{
    m_textColor = color;
    // m_textColor only serves the getter; the palette role is what colours the text.
    FixedColors::setTextRole(this, QPalette::WindowText, color);
}

void DesktopLabel::SetTextAlignment(TextAlignments alignment)
{
    m_alignment = alignment;
    applyAlignment();
}

void DesktopLabel::SetMultiline(bool multiline)
{
    m_multiline = multiline;
    setWordWrap(multiline);
    applyAlignment();
    // The stored text is unchanged, but whether it is cut at the first break depends on
    // m_multiline, so it is shown again.
    showText();
}

void DesktopLabel::SetSelectable(bool selectable)
{
    m_selectable = selectable;
    setTextInteractionFlags(selectable ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
}

void DesktopLabel::mousePressEvent(QMouseEvent *event)
{
    bool consumed = false;
    const QPoint at = event->position().toPoint();
    Event::guarded("DesktopLabel.MouseDown", [&] {
        if (MouseDown)
            consumed = MouseDown(this, at.x(), at.y());
    });
    if (!consumed)
        QLabel::mousePressEvent(event);
}

// Qt draws a lone CR as a visible glyph; a line break of any kind shows as a
// break, and a single-line label shows its first line only.
void DesktopLabel::showText()
{
    QString shown = m_text;
    // CRLF must be replaced before lone CR, otherwise "a\r\nb" would become "a\n\nb" with an empty
    // line.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (!m_multiline) {
        const qsizetype end = shown.indexOf(QLatin1Char('\n'));
        // Single-line "Name\r\nAge" shows "Name"; text with no break is shown whole.
        if (end >= 0)
            shown.truncate(end);
    }
    setText(shown);
}

void DesktopLabel::applyAlignment()
{
    setAlignment(horizontal(m_alignment) | (m_multiline ? Qt::AlignTop : Qt::AlignVCenter));
}
