/*
 * Gathers the dialog's title, message and button settings into a request and shows it through the
 * current DialogProvider. The answer is then mapped back to one of the dialog's own buttons.
 */
#include "platform/widgets/MessageDialog.h"

#include "platform/widgets/DesktopApplication.h"
#include "platform/widgets/DialogProvider.h"

MessageDialogButton *MessageDialog::ShowModal()
{
    MessageDialogRequest request;
    request.title = m_title.isEmpty() ? DesktopApplication::CurrentProgramName() : m_title;
    request.message = m_message;
    request.actionCaption = m_actionButton.Caption();
    request.cancelCaption = m_cancelButton.Caption();
    request.cancelVisible = m_cancelButton.Visible();
    const MessageDialogAnswer answer = DialogProvider::current().showMessageDialog(request);
    // A Cancel answer while the cancel button is hidden counts as the action button.
    if (answer == MessageDialogAnswer::Cancel && m_cancelButton.Visible())
        return &m_cancelButton;
    return &m_actionButton;
}
