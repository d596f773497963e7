#pragma once

#include "platform/widgets/DesktopUIControl.h"

#include <QPushButton>

#include <functional>

class QShortcut;

// A standard push button in the system's look.
class DesktopButton final : public QPushButton, public DesktopUIControl {
    Q_OBJECT

public:
    explicit DesktopButton(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(DesktopButton)

    QString Caption() const { return text(); }
    void SetCaption(const QString &caption) { setText(caption); }
    // The default button answers the Return and Enter keys in its window
    // while no other push button has the keyboard focus: a focused button
    // takes those keys itself. Qt gives that answer only inside a dialog,
    // and these windows are plain top-level widgets. Two default buttons in
    // one window make the keys ambiguous, and neither answers.
    bool Default() const { return isDefault(); }
    void SetDefault(bool isDefault);
    // The cancel button answers the Escape key in its window.
    bool Cancel() const { return m_cancel != nullptr; }
    void SetCancel(bool cancel);

    // Raised once per click with the button.
    std::function<void(DesktopButton *sender)> Pressed;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QShortcut *m_default = nullptr;
    QShortcut *m_cancel = nullptr;
};
