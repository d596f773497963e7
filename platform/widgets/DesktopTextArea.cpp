#include "platform/widgets/DesktopTextArea.h"

#include "platform/Event.h"
#include "platform/Text.h"
#include "platform/widgets/FixedColors.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextDocument>

DesktopTextArea::DesktopTextArea(QWidget *parent)
    : QPlainTextEdit(parent)
    , DesktopUIControl(this)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetHideSelection(m_hideSelection);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        Event::guarded("DesktopTextArea.TextChanged", [this] { Event::raise(TextChanged, this); });
    });
}

// The raw text keeps every character as typed (toPlainText() would turn a
// no-break space into a space); only the document's paragraph and line
// separators become CR LF.
QString DesktopTextArea::Text() const
{
    QString text = document()->toRawText();
    QString result;
    result.reserve(text.size() + text.size() / 16);
    for (const QChar c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            result += Text::EndOfLine;
        else
            result += c;
    }
    return result;
}

void DesktopTextArea::SetText(const QString &text)
{
    QString lines = Text::normalizeLineEnds(text);
    lines.replace(Text::EndOfLine, QLatin1String("\n"));
    setPlainText(lines);
}

void DesktopTextArea::SetTextColor(const QColor &color)
{
    m_textColor = color;
    QPalette colors = palette();
    FixedColors::setTextRole(colors, QPalette::Text, color);
    FixedColors::setRole(colors, QPalette::PlaceholderText, FixedColors::disabledText(color));
    applySelectionColors(colors);
    setPalette(colors);
}

void DesktopTextArea::SetHideSelection(bool hide)
{
    m_hideSelection = hide;
    QPalette colors = palette();
    applySelectionColors(colors);
    setPalette(colors);
}

// Qt paints the selection of an area without the focus in the inactive
// group's highlight colours; a hidden selection is painted there as plain
// text on no background.
void DesktopTextArea::applySelectionColors(QPalette &colors) const
{
    if (m_hideSelection) {
        colors.setBrush(QPalette::Inactive, QPalette::Highlight, Qt::transparent);
        colors.setColor(QPalette::Inactive, QPalette::HighlightedText,
            colors.color(QPalette::Inactive, QPalette::Text));
    } else {
        const QPalette standard = QApplication::palette(this);
        for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
            colors.setBrush(QPalette::Inactive, role, standard.brush(QPalette::Inactive, role));
    }
}

void DesktopTextArea::SetBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    FixedColors::setRole(this, QPalette::Base, color);
}

void DesktopTextArea::SetHasBorder(bool hasBorder)
{
    setFrameShape(hasBorder ? QFrame::StyledPanel : QFrame::NoFrame);
}

bool DesktopTextArea::HasVerticalScrollbar() const
{
    return verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}

void DesktopTextArea::SetHasVerticalScrollbar(bool has)
{
    setVerticalScrollBarPolicy(has ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

bool DesktopTextArea::HasHorizontalScrollbar() const
{
    return horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}

void DesktopTextArea::SetHasHorizontalScrollbar(bool has)
{
    setHorizontalScrollBarPolicy(has ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setLineWrapMode(has ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

void DesktopTextArea::SetAllowTabs(bool allow)
{
    m_allowTabs = allow;
    setTabChangesFocus(!allow);
}

// Qt types the tab character itself when no other control takes the focus;
// an area that allows no tabs must never type one.
void DesktopTextArea::keyPressEvent(QKeyEvent *event)
{
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tab && !m_allowTabs && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void DesktopTextArea::mousePressEvent(QMouseEvent *event)
{
    bool consumed = false;
    const QPoint at = event->position().toPoint();
    Event::guarded("DesktopTextArea.MouseDown", [&] {
        if (MouseDown)
            consumed = MouseDown(this, at.x(), at.y());
    });
    if (!consumed)
        QPlainTextEdit::mousePressEvent(event);
}
