/*
 * Gives a push button Return and Enter handling outside dialogs and raises Pressed on each click.
 * While the button has the focus, it claims those keys itself through the shortcut override and
 * the key press, so the window's default shortcut does not fire. SetDefault and SetCancel add or
 * remove window-wide shortcuts that click the button only while it is enabled and visible.
 */
#include "platform/widgets/DesktopButton.h"

#include "platform/Event.h"

#include <QKeyEvent>
#include <QShortcut>

namespace {

bool isActivationKey(const QKeyEvent *event)
{
    // The keypad modifier is dropped so that the keypad Enter key counts; any other modifier, as
    // in Shift+Return, does not.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && modifiers == Qt::NoModifier;
}

} // namespace

DesktopButton::DesktopButton(QWidget *parent)
    : QPushButton(parent)
    , DesktopUIControl(this)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        Event::guarded("DesktopButton.Pressed", [this] { Event::raise(Pressed, this); });
    });
}

// Claiming the key before shortcuts see it keeps the window's default
// button from answering while this one has the focus.
bool DesktopButton::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride
        && isActivationKey(static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QPushButton::event(event);
}

void DesktopButton::keyPressEvent(QKeyEvent *event)
{
    if (!isActivationKey(event)) {
        QPushButton::keyPressEvent(event);
        return;
    }
    animateClick();
}

void DesktopButton::SetDefault(bool isDefault)
{
    setAutoDefault(isDefault);
    setDefault(isDefault);
    // Qt's own default flags are set on every call, but the shortcut is made or deleted only when
    // the state changes, so repeating a call adds no second shortcut.
    if (isDefault == (m_default != nullptr))
        return;
    if (!isDefault) {
        delete m_default;
        m_default = nullptr;
        return;
    }
    m_default = new QShortcut(this);
    m_default->setKeys({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    m_default->setContext(Qt::WindowShortcut);
    connect(m_default, &QShortcut::activated, this, [this] {
        if (isEnabled() && isVisible())
            animateClick();
    });
}

void DesktopButton::SetCancel(bool cancel)
{
    if (cancel == Cancel())
        return;
    if (!cancel) {
        delete m_cancel;
        m_cancel = nullptr;
        return;
    }
    m_cancel = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_cancel->setContext(Qt::WindowShortcut);
    connect(m_cancel, &QShortcut::activated, this, [this] {
        if (isEnabled() && isVisible())
            animateClick();
    });
}
