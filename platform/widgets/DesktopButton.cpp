#include "platform/widgets/DesktopButton.h"

#include "platform/Event.h"

#include <QShortcut>

DesktopButton::DesktopButton(QWidget *parent)
    : QPushButton(parent)
    , DesktopUIControl(this)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        Event::guarded("DesktopButton.Pressed", [this] { Event::raise(Pressed, this); });
    });
}

void DesktopButton::SetDefault(bool isDefault)
{
    setAutoDefault(isDefault);
    setDefault(isDefault);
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
