/*
 * Implements a top-level Qt window that keeps its design values (content size, limits, window
 * buttons, background, visibility) in fields and pushes them onto the widget through the apply
 * helpers, each of which rereads every field it needs. Objects are registered by name into a list,
 * and a hash maps each name to its position in that list. Controls are reparented into the content
 * area and laid out again whenever the content size is recomputed. Construct() runs the subclass
 * hooks with flag changes deferred, then applies flags and tab order, raises Opening and shows the
 * window if it was designed visible. The menu bar sits above the content area, and its height is
 * added to every outer size handed to Qt.
 */
#include "platform/widgets/DesktopWindow.h"

#include "platform/Event.h"
#include "platform/Exceptions.h"
#include "platform/widgets/DesktopPaneChild.h"
#include "platform/widgets/DesktopUIControl.h"
#include "platform/widgets/FixedColors.h"
#include "platform/widgets/WindowRegistry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>

namespace {

// Qt refuses sizes above this; the design limit of 32000 lies well below.
constexpr int LargestWidgetSize = QWIDGETSIZE_MAX;

} // namespace

DesktopWindow::DesktopWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_content(new QWidget(this))
{
    // Called for each window made; the light palette itself is built only on the first call.
    FixedColors::keepApplicationLight();
    m_content->setObjectName(QStringLiteral("ContentArea"));
    // These steps turn the default fields into flags and limits, then applyContentSize reads the
    // widget's actual size back into m_contentSize, so the 100 by 100 default does not survive
    // construction.
    applyWindowFlags();
    applySizeLimits();
    applyContentSize();
}

DesktopWindow::~DesktopWindow()
{
    // Removes the window from the registry even when no close event ran, as for a window deleted
    // while open.
    WindowRegistry::forget(this);
}

void DesktopWindow::Construct()
{
    // m_constructing stops a hook that calls Construct() again from re-entering; m_constructed
    // turns later calls into no-ops.
    if (m_constructed || m_constructing)
        return;
    m_constructing = true;
    // While m_constructing is set, applyWindowFlags returns at once, so flag setters called from
    // the hooks only store their fields.
    try {
        _Layout();
        CreateControls();
        AddMenuHandlers();
    } catch (...) {
        // Clears the flag before rethrowing so that a later Construct() is not refused;
        // m_constructed stays false.
        m_constructing = false;
        throw;
    }
    m_constructing = false;
    m_constructed = true;
    // Applies, once, the flags whose application was deferred during the hooks, using the final
    // field values.
    applyWindowFlags();
    // Tab order is built here because only now do all controls exist.
    applyTabOrder();
    Event::raise(Opening);
    if (m_visibleByDesign)
        Show();
}

void DesktopWindow::AddControl(const QString &name, QObject *object)
{
    // A null object is rejected before any state changes.
    if (!object)
        throw NilObjectException(QStringLiteral("No object to register as \"%1\".").arg(name));
    // A duplicate name throws before the object is renamed or reparented.
    if (m_indexByName.contains(name))
        throw RuntimeException(
            QStringLiteral("A window object named \"%1\" exists already.").arg(name));

    // The cast chooses the branch: a DesktopUIControl goes into the content area, any other object
    // becomes a child of the window itself.
    auto *control = dynamic_cast<DesktopUIControl *>(object);
    object->setObjectName(name);
    if (control) {
        QWidget *widget = control->Widget();
        // The geometry is saved and restored around setParent, so a control positioned before
        // registration keeps its place in content-area coordinates.
        if (widget->parentWidget() != m_content) {
            const QRect rect = widget->geometry();
            widget->setParent(m_content);
            widget->setGeometry(rect);
        }
        // Raising each new control above all earlier ones makes creation order the stacking order.
        widget->raise();
        // Re-parenting hides a widget; show it again unless the owner hid it.
        const bool hiddenByOwner = widget->testAttribute(Qt::WA_WState_ExplicitShowHide)
            && widget->testAttribute(Qt::WA_WState_Hidden);
        widget->setVisible(!hiddenByOwner);
        // The control is attached only once its widget is parented, positioned and shown or
        // hidden.
        control->attach(this);
    } else {
        // With the window as QObject parent, the object is deleted together with the window.
        object->setParent(this);
        if (auto *hosted = dynamic_cast<DesktopPaneChild *>(object))
            hosted->_SetWindow(this);
    }
    // The stored index is the entry's position before the append; with three entries, the fourth
    // gets 3. Entries are only ever appended, so stored indices stay valid.
    m_indexByName.insert(name, static_cast<int>(m_objects.size()));
    m_objects.append(Entry {name, object, control});
}

QObject *DesktopWindow::ControlByName(const QString &name) const
{
    const auto it = m_indexByName.constFind(name);
    if (it == m_indexByName.constEnd())
        return nullptr;
    // The QPointer turns null once the object is deleted, so a destroyed object's name still
    // resolves, but to null.
    return m_objects.at(*it).object.data();
}

QObject *DesktopWindow::ObjectAt(int index) const
{
    if (index < 0 || index >= m_objects.size())
        throw OutOfBoundsException(QStringLiteral("No window object at index %1.").arg(index));
    return m_objects.at(index).object.data();
}

QString DesktopWindow::ObjectNameAt(int index) const
{
    if (index < 0 || index >= m_objects.size())
        throw OutOfBoundsException(QStringLiteral("No window object at index %1.").arg(index));
    return m_objects.at(index).name;
}

QList<DesktopUIControl *> DesktopWindow::Controls() const
{
    QList<DesktopUIControl *> controls;
    for (const Entry &entry : m_objects) {
        // Skips hosted objects and controls whose object has already been deleted.
        if (entry.control && entry.object)
            controls.append(entry.control);
    }
    return controls;
}

void DesktopWindow::SetWidth(int width)
{
    // Width changes while the current content height is kept.
    resizeContent(QSize(width, m_contentSize.height()));
}

void DesktopWindow::SetHeight(int height)
{
    resizeContent(QSize(m_contentSize.width(), height));
}

void DesktopWindow::resizeContent(const QSize &content)
{
    // A fixed-size window only changes size by code: move its fixed size
    // first, or Qt would hold it where it is.
    if (!m_resizeable) {
        m_contentSize = content;
        applySizeLimits();
    }
    // The outer height adds the menu bar: content 400 by 300 under a 22-pixel bar resizes the
    // widget to 400 by 322.
    resize(content.width(), content.height() + menuBarHeight());
    // Recomputes m_contentSize from the size Qt actually gave, which for a resizeable window may
    // have been clamped by the limits.
    applyContentSize();
}

void DesktopWindow::SetMinimumWidth(int width)
{
    m_minimumSize.setWidth(width);
    // For a fixed-size window the stored limits change, but applySizeLimits applies the content
    // size instead.
    applySizeLimits();
}

void DesktopWindow::SetMinimumHeight(int height)
{
    m_minimumSize.setHeight(height);
    applySizeLimits();
}

void DesktopWindow::SetMaximumWidth(int width)
{
    m_maximumSize.setWidth(width);
    applySizeLimits();
}

void DesktopWindow::SetMaximumHeight(int height)
{
    m_maximumSize.setHeight(height);
    applySizeLimits();
}

void DesktopWindow::SetHasCloseButton(bool has)
{
    m_hasCloseButton = has;
    // Every flag is rebuilt from all the fields, not just the one changed.
    applyWindowFlags();
}

void DesktopWindow::SetHasMaximizeButton(bool has)
{
    m_hasMaximizeButton = has;
    applyWindowFlags();
}

void DesktopWindow::SetHasMinimizeButton(bool has)
{
    m_hasMinimizeButton = has;
    applyWindowFlags();
}

void DesktopWindow::SetHasTitleBar(bool has)
{
    m_hasTitleBar = has;
    applyWindowFlags();
}

void DesktopWindow::SetResizeable(bool resizeable)
{
    m_resizeable = resizeable;
    // Both are reapplied: the maximize button depends on resizeability, and a fixed window takes
    // its content size as its fixed size.
    applyWindowFlags();
    applySizeLimits();
}

void DesktopWindow::SetFullScreen(bool fullScreen)
{
    m_fullScreen = fullScreen;
    // A hidden window only stores the value; Show() reads it to choose full screen or normal.
    if (isVisible())
        fullScreen ? showFullScreen() : showNormal();
}

bool DesktopWindow::Visible() const
{
    return m_constructed ? isVisible() : m_visibleByDesign;
}

void DesktopWindow::SetVisible(bool visible)
{
    if (!m_constructed) {
        // Before construction ends only the design value changes; Construct() shows the window if
        // it is still true then.
        m_visibleByDesign = visible;
        return;
    }
    visible ? Show() : Hide();
}

void DesktopWindow::SetBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    applyBackground();
}

void DesktopWindow::SetHasBackgroundColor(bool has)
{
    m_hasBackgroundColor = has;
    applyBackground();
}

void DesktopWindow::SetMenuBar(QMenuBar *menuBar)
{
    if (m_menuBar == menuBar)
        return;
    // Only a bar still parented to this window is deleted; it is hidden first so it is not drawn
    // while deletion waits for the event loop.
    if (m_menuBar && m_menuBar->parent() == this) {
        m_menuBar->hide();
        m_menuBar->deleteLater();
    }
    m_menuBar = menuBar;
    if (menuBar) {
        menuBar->setParent(this);
        menuBar->show();
    }
    // Limits go first because the bar height enters them; the resize then keeps the same content
    // size below the new bar.
    applySizeLimits();
    resizeContent(m_contentSize);
}

void DesktopWindow::Show()
{
    // A window shown for the first time comes up in front by itself; one
    // already shown is brought to the front.
    const bool wasVisible = isVisible();
    // Placement happens once, before the first show, so later shows keep wherever the user moved
    // the window.
    if (!m_placed) {
        m_placed = true;
        placeOnFirstShow();
    }
    if (m_fullScreen)
        showFullScreen();
    else
        show();
    if (wasVisible) {
        raise();
        activateWindow();
    }
}

void DesktopWindow::Hide()
{
    hide();
}

void DesktopWindow::Close()
{
    close();
}

void DesktopWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The base handler runs first; then the menu bar, content area and controls follow the new
    // outer size.
    Event::guarded("DesktopWindow.resizeEvent", [this] { applyContentSize(); });
}

void DesktopWindow::closeEvent(QCloseEvent *event)
{
    // Every close is accepted; a repeated close event returns after accepting, so Closing is
    // raised only once.
    event->accept();
    if (m_closing)
        return;
    m_closing = true;
    WindowRegistry::forget(this);
    Event::guarded("DesktopWindow.Closing", [this] { Event::raise(Closing); });
}

void DesktopWindow::applyWindowFlags()
{
    // Each change of flags re-creates a native window; while the window is
    // being built they are applied once, at the end.
    if (m_constructing)
        return;
    // CustomizeWindowHint suppresses the platform's default buttons, so only the hints added below
    // appear.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if (m_hasTitleBar)
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    else
        flags |= Qt::FramelessWindowHint;
    if (m_hasCloseButton)
        flags |= Qt::WindowCloseButtonHint;
    if (m_hasMinimizeButton)
        flags |= Qt::WindowMinimizeButtonHint;
    // A fixed-size window never gets a maximize button, whatever HasMaximizeButton holds.
    if (m_hasMaximizeButton && m_resizeable)
        flags |= Qt::WindowMaximizeButtonHint;
    const bool wasVisible = isVisible();
    // setWindowFlags hides a visible window, so it is shown again.
    setWindowFlags(flags);
    if (wasVisible)
        show();
}

void DesktopWindow::applySizeLimits()
{
    const int bar = menuBarHeight();
    if (!m_resizeable) {
        // The minimum and maximum fields are ignored here; the fixed size is content plus bar.
        setFixedSize(m_contentSize.width(), m_contentSize.height() + bar);
        return;
    }
    // Negative minimums become 0 before the bar is added; maximums are capped at QWIDGETSIZE_MAX,
    // so a maximum height of 32000 under a 22-pixel bar gives 32022.
    setMinimumSize(std::max(0, m_minimumSize.width()), std::max(0, m_minimumSize.height()) + bar);
    setMaximumSize(std::min(LargestWidgetSize, m_maximumSize.width()),
        std::min(LargestWidgetSize, m_maximumSize.height() + bar));
}

void DesktopWindow::applyContentSize()
{
    const int bar = menuBarHeight();
    const QSize outer = size();
    if (m_menuBar)
        m_menuBar->setGeometry(0, 0, outer.width(), bar);
    // Content height never drops below 0: a 20-pixel-tall widget under a 22-pixel bar gives height
    // 0.
    m_contentSize = QSize(outer.width(), std::max(0, outer.height() - bar));
    m_content->setGeometry(0, bar, m_contentSize.width(), m_contentSize.height());
    for (Entry &entry : m_objects) {
        if (entry.control && entry.object)
            entry.control->layoutIn(m_contentSize);
    }
}

void DesktopWindow::applyBackground()
{
    // An unset flag or an invalid colour drops the fill and gives the content area a default
    // palette again.
    if (!m_hasBackgroundColor || !m_backgroundColor.isValid()) {
        m_content->setAutoFillBackground(false);
        m_content->setPalette(QPalette());
        return;
    }
    // Controls that keep the platform's colours (check boxes, for one) draw
    // their text in WindowText on this background; under a dark system
    // palette that would be light text on a light window, so it follows the
    // background instead.
    const QColor text =
        m_backgroundColor.lightness() >= 128 ? QColor(Qt::black) : QColor(Qt::white);
    FixedColors::setRole(m_content, QPalette::Window, m_backgroundColor);
    FixedColors::setTextRole(m_content, QPalette::WindowText, text);
    m_content->setAutoFillBackground(true);
}

void DesktopWindow::applyTabOrder()
{
    QList<DesktopUIControl *> order = Controls();
    // The sort is stable, so controls with equal TabIndex keep their creation order.
    std::stable_sort(
        order.begin(), order.end(), [](const DesktopUIControl *a, const DesktopUIControl *b) {
            return a->TabIndex() < b->TabIndex();
        });
    QWidget *previous = nullptr;
    for (DesktopUIControl *control : order) {
        // Controls without tab focus are left out, and their neighbours are linked to each other
        // around them.
        if (!(control->Widget()->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, control->Widget());
        previous = control->Widget();
    }
}

void DesktopWindow::placeOnFirstShow()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    // With no screen, Qt's own placement stands.
    if (!screen)
        return;
    QRect area = screen->availableGeometry();
    // ParentWindow centres on the active window and otherwise leaves placement to Qt;
    // ParentWindowOrMainScreen falls back to the screen; Default returns unplaced.
    if (m_defaultLocation == Locations::ParentWindow
        || m_defaultLocation == Locations::ParentWindowOrMainScreen) {
        QWidget *active = QApplication::activeWindow();
        if (active && active != this)
            area = active->frameGeometry();
        else if (m_defaultLocation == Locations::ParentWindow)
            return;
    } else if (m_defaultLocation != Locations::MainScreen) {
        return;
    }
    const QSize outer = size();
    // Centred across, a third of the way down, and pinned to the left or top edge when larger than
    // the area: an 800 by 600 window in a 1920 by 1040 area at the origin goes to 560, 146.
    move(area.x() + std::max(0, (area.width() - outer.width()) / 2),
        area.y() + std::max(0, (area.height() - outer.height()) / 3));
}

int DesktopWindow::menuBarHeight() const
{
    if (!m_menuBar)
        return 0;
    // The size hint gives the same height before the bar has been laid out, so limits and content
    // geometry agree.
    return m_menuBar->sizeHint().height();
}
