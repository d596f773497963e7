/*
 * Holds the properties every control shares and applies them to the wrapped widget. Name, tooltip,
 * state and font go straight to the QWidget. Geometry is kept as a design rectangle plus the
 * window content size it was measured at: attach sets both, and layoutIn shifts or stretches that
 * rectangle by the change in content size according to the locks. Only the friend DesktopWindow
 * can reach those two. Every geometry and lock setter calls rebase first, so its change is
 * measured from where the control stands now.
 */
#include "platform/widgets/DesktopUIControl.h"

#include "platform/widgets/DesktopWindow.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cmath>

DesktopUIControl::DesktopUIControl(QWidget *widget)
    : m_widget(widget)
{
}

DesktopUIControl::~DesktopUIControl() = default;

QString DesktopUIControl::Name() const
{
    return m_widget->objectName();
}

void DesktopUIControl::SetName(const QString &name)
{
    m_widget->setObjectName(name);
}

int DesktopUIControl::Left() const
{
    return m_widget->geometry().x();
}

int DesktopUIControl::Top() const
{
    return m_widget->geometry().y();
}

int DesktopUIControl::Width() const
{
    return m_widget->geometry().width();
}

int DesktopUIControl::Height() const
{
    return m_widget->geometry().height();
}

void DesktopUIControl::SetLeft(int left)
{
    // Rebasing first keeps the other three edges at their current on-screen values.
    rebase();
    m_designRect.moveLeft(left);
    m_widget->setGeometry(m_designRect);
}

void DesktopUIControl::SetTop(int top)
{
    rebase();
    m_designRect.moveTop(top);
    m_widget->setGeometry(m_designRect);
}

void DesktopUIControl::SetWidth(int width)
{
    rebase();
    // A negative width is stored as 0.
    m_designRect.setWidth(std::max(0, width));
    m_widget->setGeometry(m_designRect);
}

void DesktopUIControl::SetHeight(int height)
{
    rebase();
    m_designRect.setHeight(std::max(0, height));
    m_widget->setGeometry(m_designRect);
}

void DesktopUIControl::SetBounds(int left, int top, int width, int height)
{
    rebase();
    m_designRect = QRect(left, top, std::max(0, width), std::max(0, height));
    m_widget->setGeometry(m_designRect);
}

void DesktopUIControl::SetLockLeft(bool locked)
{
    // Rebasing before a lock changes keeps the control from jumping: otherwise the next layout
    // would apply the new lock to a size difference measured before the change.
    rebase();
    m_lockLeft = locked;
}

void DesktopUIControl::SetLockTop(bool locked)
{
    rebase();
    m_lockTop = locked;
}

void DesktopUIControl::SetLockRight(bool locked)
{
    rebase();
    m_lockRight = locked;
}

void DesktopUIControl::SetLockBottom(bool locked)
{
    rebase();
    m_lockBottom = locked;
}

void DesktopUIControl::SetLocks(bool left, bool top, bool right, bool bottom)
{
    rebase();
    m_lockLeft = left;
    m_lockTop = top;
    m_lockRight = right;
    m_lockBottom = bottom;
}

void DesktopUIControl::SetTabStop(bool tabStop)
{
    m_tabStop = tabStop;
    // Only the TabFocus bit is toggled, so click focus survives. StrongFocus becomes ClickFocus
    // when off and StrongFocus again when on. A NoFocus widget such as DesktopRectangle never
    // gains Tab focus.
    const int policy = m_widget->focusPolicy();
    if (tabStop) {
        if (policy != Qt::NoFocus)
            m_widget->setFocusPolicy(static_cast<Qt::FocusPolicy>(policy | Qt::TabFocus));
    } else {
        m_widget->setFocusPolicy(static_cast<Qt::FocusPolicy>(policy & ~Qt::TabFocus));
    }
}

bool DesktopUIControl::Enabled() const
{
    return m_widget->isEnabled();
}

void DesktopUIControl::SetEnabled(bool enabled)
{
    m_widget->setEnabled(enabled);
}

bool DesktopUIControl::Visible() const
{
    // isHidden reports the control's own flag, even while its parent or window is not shown.
    return !m_widget->isHidden();
}

void DesktopUIControl::SetVisible(bool visible)
{
    m_widget->setVisible(visible);
}

QString DesktopUIControl::Tooltip() const
{
    return m_widget->toolTip();
}

void DesktopUIControl::SetTooltip(const QString &tooltip)
{
    m_widget->setToolTip(tooltip);
}

void DesktopUIControl::SetFontName(const QString &name)
{
    m_fontName = name;
    applyFontFamilyAndSize();
}

void DesktopUIControl::SetFontSize(double points)
{
    // The value is applied as logical pixels, not points; see resolveFamilyAndSize.
    m_fontSize = points;
    applyFontFamilyAndSize();
}

bool DesktopUIControl::Bold() const
{
    return m_widget->font().bold();
}

void DesktopUIControl::SetBold(bool bold)
{
    // Modifying a copy of the current font keeps its family, size and other styles.
    QFont font = m_widget->font();
    font.setBold(bold);
    m_widget->setFont(font);
}

bool DesktopUIControl::Italic() const
{
    return m_widget->font().italic();
}

void DesktopUIControl::SetItalic(bool italic)
{
    QFont font = m_widget->font();
    font.setItalic(italic);
    m_widget->setFont(font);
}

bool DesktopUIControl::Underline() const
{
    return m_widget->font().underline();
}

void DesktopUIControl::SetUnderline(bool underline)
{
    QFont font = m_widget->font();
    font.setUnderline(underline);
    m_widget->setFont(font);
}

DesktopWindow *DesktopUIControl::Window() const
{
    // The QPointer yields null once the window has been destroyed.
    return m_window.data();
}

void DesktopUIControl::SetFont(
    const QString &name, double size, bool bold, bool italic, bool underline)
{
    m_fontName = name;
    m_fontSize = size;
    QFont font = m_widget->font();
    resolveFamilyAndSize(font);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    m_widget->setFont(font);
}

void DesktopUIControl::applyFontFamilyAndSize()
{
    QFont font = m_widget->font();
    resolveFamilyAndSize(font);
    m_widget->setFont(font);
}

// Design sizes count logical pixels, the unit of every position and size:
// the fixed layouts were measured with text that size, and at Qt's larger
// 96-dpi point the captions would overrun their boxes. For the same reason
// the system font is one named family rather than the machine's default
// sans-serif, whose width varies from one machine to the next.
void DesktopUIControl::resolveFamilyAndSize(QFont &font) const
{
    const QFont standard = QApplication::font();
    const bool system = m_fontName.isEmpty()
        || m_fontName.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0;
    font.setFamilies({system ? SystemFontFamily() : m_fontName});
    // A positive size is rounded to whole pixels, at least 1: 11.6 gives 12 and 0.3 gives 1. Zero
    // or negative falls back to the application font's point size, or its pixel size when it has
    // no point size.
    if (m_fontSize > 0)
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(m_fontSize))));
    else if (standard.pointSizeF() > 0)
        font.setPointSizeF(standard.pointSizeF());
    else
        font.setPixelSize(standard.pixelSize());
}

void DesktopUIControl::attach(DesktopWindow *window)
{
    m_window = window;
    // The geometry and content size at registration become the baseline for later layouts.
    m_designRect = m_widget->geometry();
    m_referenceSize = window->ContentSize();
}

// Takes the rectangle the control has now, at the window's present size, as
// its new design rectangle, so that a change made after the user resized
// the window is measured from where the control stands.
void DesktopUIControl::rebase()
{
    m_designRect = m_widget->geometry();
    // Without a window the old reference size stays.
    if (m_window)
        m_referenceSize = m_window->ContentSize();
}

void DesktopUIControl::layoutIn(const QSize &contentSize)
{
    // Before attach the reference size is the default invalid QSize, so there is no layout.
    if (!m_referenceSize.isValid())
        return;
    // Designed at a 400x300 content size and laid out in 500x280 gives dw = 100 and dh = -20.
    const int dw = contentSize.width() - m_referenceSize.width();
    const int dh = contentSize.height() - m_referenceSize.height();
    QRect rect = m_designRect;
    // Locked left and right, the width grows by dw, not below 0; locked right only, the control
    // moves by dw; otherwise it stays. With dw = 100, a 100-wide control locked on both sides
    // becomes 200 wide.
    if (m_lockRight && m_lockLeft)
        rect.setWidth(std::max(0, rect.width() + dw));
    else if (m_lockRight)
        rect.translate(dw, 0);
    if (m_lockBottom && m_lockTop)
        rect.setHeight(std::max(0, rect.height() + dh));
    else if (m_lockBottom)
        rect.translate(0, dh);
    // m_designRect is left unchanged, so every layout starts from the same design rectangle and
    // repeated resizes do not accumulate.
    m_widget->setGeometry(rect);
}
