#include "platform/widgets/DesktopTextArea.h"

#include "platform/Event.h"
#include "platform/Text.h"
#include "platform/widgets/FixedColors.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <cstring>

namespace {

// A text of this size goes into the document at once; the rest of a longer
// one follows in slices of SliceSize, as many as fit in TurnBudgetMs per
// turn of the event loop. Qt takes in about ten characters a microsecond.
constexpr qsizetype ImmediateSize = 16 * 1024;
constexpr qsizetype SliceSize = 16 * 1024;
constexpr qint64 TurnBudgetMs = 8;

// How many characters a and b share at their start.
qsizetype sharedStart(QStringView a, QStringView b)
{
    const qsizetype size = qMin(a.size(), b.size());
    constexpr qsizetype Block = 256;
    qsizetype at = 0;
    while (at + Block <= size
        && std::memcmp(a.utf16() + at, b.utf16() + at, Block * sizeof(char16_t)) == 0)
        at += Block;
    while (at < size && a.at(at) == b.at(at))
        ++at;
    return at;
}

// Where the slice of text that begins at from ends: after a line end, so
// that a CR LF is never split into two line breaks, unless the line is
// longer than a slice.
qsizetype sliceEnd(QStringView text, qsizetype from, qsizetype size)
{
    if (text.size() - from <= size)
        return text.size();
    qsizetype end = from + size;
    const qsizetype lineEnd = text.left(end).lastIndexOf(u'\n');
    if (lineEnd >= from)
        return lineEnd + 1;
    if (text.at(end - 1) == u'\r' || text.at(end - 1).isHighSurrogate())
        --end;
    return end;
}

} // namespace

DesktopTextArea::DesktopTextArea(QWidget *parent)
    : QPlainTextEdit(parent)
    , DesktopUIControl(this)
    , m_pendingTimer(new QTimer(this))
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pendingTimer->setSingleShot(true);
    m_pendingTimer->setInterval(0);
    connect(m_pendingTimer, &QTimer::timeout, this, &DesktopTextArea::insertPendingSlice);
    connect(document(), &QTextDocument::contentsChange, this, &DesktopTextArea::documentChanged);
    SetHideSelection(m_hideSelection);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (m_settingText)
            return;
        Event::guarded("DesktopTextArea.TextChanged", [this] { Event::raise(TextChanged, this); });
    });
}

// The raw text keeps every character as typed (toPlainText() would turn a
// no-break space into a space); only the document's paragraph and line
// separators become CR LF.
QString DesktopTextArea::Text() const
{
    if (m_textKnown)
        return m_text;
    // Edited while a text was going in: the document must be whole before
    // it is read. Reading changes nothing that Text() could tell apart.
    const_cast<DesktopTextArea *>(this)->insertPendingRest();
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, Text::EndOfLine);
    text.replace(QChar::LineSeparator, Text::EndOfLine);
    return text;
}

void DesktopTextArea::SetText(const QString &text)
{
    m_settingText = true;
    replaceAfterSharedStart(text);
    m_settingText = false;
    if (m_pendingFrom < m_pending.size()) {
        // The user never works on a partial text.
        if (hasFocus())
            insertPendingRest();
        else
            m_pendingTimer->start();
    }
    Event::guarded("DesktopTextArea.TextChanged", [this] { Event::raise(TextChanged, this); });
}

void DesktopTextArea::AddText(const QString &text)
{
    insertPendingRest();
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // An edit block of its own keeps the text from merging with what was
    // typed just before into a single undo step.
    cursor.beginEditBlock();
    cursor.insertText(text);
    cursor.endEditBlock();
    // Also scrolls the caret into view.
    setTextCursor(cursor);
}

void DesktopTextArea::replaceAfterSharedStart(const QString &text)
{
    m_pendingTimer->stop();
    // The start that the new text shares with the text shown reads back as
    // it is: only the rest is looked at.
    qsizetype shared = 0;
    if (m_textKnown && m_pendingIsText)
        shared = sharedStart(m_text, text);
    // A CR without its LF must be seen as the lone CR it is.
    if (shared > 0 && text.at(shared - 1) == u'\r')
        --shared;
    // The text as Text() gives it back once the document holds it: every
    // break the document makes, as CR LF.
    const QString shown =
        Text::normalizeLineEnds(text, Text::LineBreaks::CrLfAndSeparators, shared);
    // Only a text with nothing but CR LF line ends is the same in both
    // forms, so that positions in one are positions in the other.
    const bool sameForms = shown.size() == text.size();
    const qsizetype kept = sameForms ? qMin(shared, m_pendingFrom) : 0;

    const QString previous = m_pending;
    const qsizetype previousFrom = m_pendingFrom;
    m_text = shown;
    m_textKnown = true;
    m_pending = sameForms ? shown : text;
    m_pendingIsText = sameForms;
    m_pendingFrom = sliceEnd(m_pending, kept, ImmediateSize);

    if (kept == 0) {
        setPlainText(m_pending.left(m_pendingFrom));
        return;
    }

    // The document holds one character for each CR LF of previous.
    const QStringView dropped = QStringView(previous).mid(kept, previousFrom - kept);
    const qsizetype keptInDocument =
        document()->characterCount() - 1 - dropped.size() + dropped.count(u'\r');
    QTextDocument *doc = document();
    const bool undo = doc->isUndoRedoEnabled();
    // As after setting the whole text: no undo history, caret at the start.
    doc->setUndoRedoEnabled(false);
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    cursor.setPosition(keptInDocument);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.insertText(QStringView(m_pending).mid(kept, m_pendingFrom - kept).toString());
    cursor.endEditBlock();
    doc->setUndoRedoEnabled(undo);
    doc->setModified(false);
    moveCursor(QTextCursor::Start);
}

void DesktopTextArea::insertPendingSlice()
{
    QElapsedTimer turn;
    turn.start();
    QTextDocument *doc = document();
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    m_settingText = true;
    QTextCursor cursor(doc);
    cursor.movePosition(QTextCursor::End);
    do {
        const qsizetype end = sliceEnd(m_pending, m_pendingFrom, SliceSize);
        cursor.insertText(
            QStringView(m_pending).mid(m_pendingFrom, end - m_pendingFrom).toString());
        m_pendingFrom = end;
    } while (m_pendingFrom < m_pending.size() && turn.elapsed() < TurnBudgetMs);
    m_settingText = false;
    doc->setUndoRedoEnabled(undo);
    doc->setModified(false);
    if (m_pendingFrom < m_pending.size())
        m_pendingTimer->start();
}

void DesktopTextArea::insertPendingRest()
{
    if (m_pendingFrom >= m_pending.size())
        return;
    m_pendingTimer->stop();
    QTextDocument *doc = document();
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    m_settingText = true;
    QTextCursor cursor(doc);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringView(m_pending).mid(m_pendingFrom).toString());
    m_pendingFrom = m_pending.size();
    m_settingText = false;
    doc->setUndoRedoEnabled(undo);
    doc->setModified(false);
}

// Any change that SetText() did not make (typing, pasting, undoing) leaves
// the document as the only source of the text.
void DesktopTextArea::documentChanged()
{
    if (!m_settingText)
        m_textKnown = false;
}

bool DesktopTextArea::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
        insertPendingRest();
        break;
    default:
        break;
    }
    return QPlainTextEdit::event(event);
}

bool DesktopTextArea::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::Drop:
        insertPendingRest();
        break;
    default:
        break;
    }
    return QPlainTextEdit::viewportEvent(event);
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
