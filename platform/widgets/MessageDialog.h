#pragma once

#include <QString>

class MessageDialogButton final {
public:
    MessageDialogButton(const QString &caption, bool visible)
        : m_caption(caption)
        , m_visible(visible)
    {
    }

    QString Caption() const { return m_caption; }
    void SetCaption(const QString &caption) { m_caption = caption; }
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }

private:
    QString m_caption;
    bool m_visible = true;
};

// A modal message box with an action button ("OK" unless set) and a cancel
// button ("Cancel", hidden unless made visible). It is shown through the
// DialogProvider, so tests answer it with a script.
//
// Usage:
//     MessageDialog dialog;
//     dialog.SetMessage(QStringLiteral("Replace the file?"));
//     dialog.ActionButton()->SetCaption(QStringLiteral("Replace"));
//     dialog.CancelButton()->SetVisible(true);
//     if (dialog.ShowModal() == dialog.CancelButton())
//         return;
class MessageDialog final {
public:
    MessageDialog() = default;
    MessageDialog(const MessageDialog &) = delete;
    MessageDialog &operator=(const MessageDialog &) = delete;

    // Empty: the program's name is the title.
    QString Title() const { return m_title; }
    void SetTitle(const QString &title) { m_title = title; }
    // Shown as plain text.
    QString Message() const { return m_message; }
    void SetMessage(const QString &message) { m_message = message; }

    MessageDialogButton *ActionButton() { return &m_actionButton; }
    MessageDialogButton *CancelButton() { return &m_cancelButton; }

    // Blocks until the user answers and returns the button pressed: compare
    // it with ActionButton() or CancelButton().
    MessageDialogButton *ShowModal();

private:
    QString m_title;
    QString m_message;
    MessageDialogButton m_actionButton {QStringLiteral("OK"), true};
    MessageDialogButton m_cancelButton {QStringLiteral("Cancel"), false};
};
