/*
 * Supplies the Qt implementation of the dialog provider and the process-wide pointer through which
 * another provider can replace it. current() returns the installed provider when one is set,
 * otherwise a static Qt provider built on first use; install() swaps the pointer and hands back
 * the previous one.
 */
#include "platform/widgets/DialogProvider.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

class QtDialogProvider final : public DialogProvider {
public:
    MessageDialogAnswer showMessageDialog(const MessageDialogRequest &request) override
    {
        QMessageBox box;
        // A message can quote text from outside (a file name, a reply):
        // never let it render as markup.
        box.setTextFormat(Qt::PlainText);
        box.setWindowTitle(request.title);
        box.setText(request.message);
        // The action button is the default, so Enter chooses it.
        QPushButton *action = box.addButton(request.actionCaption, QMessageBox::AcceptRole);
        box.setDefaultButton(action);
        QPushButton *cancel = nullptr;
        if (request.cancelVisible) {
            cancel = box.addButton(request.cancelCaption, QMessageBox::RejectRole);
            box.setEscapeButton(cancel);
        } else {
            box.setEscapeButton(action);
        }
        box.exec();
        // Only a click on the cancel button, or Escape mapped to it, yields Cancel; every other
        // ending returns Action.
        if (cancel && box.clickedButton() == cancel)
            return MessageDialogAnswer::Cancel;
        return MessageDialogAnswer::Action;
    }

    QString showFileDialog(const FileDialogRequest &request) override
    {
        QFileDialog dialog(nullptr, request.title, request.initialFolder);
        const bool save = request.kind == FileDialogRequest::Kind::Save;
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // Saving accepts a name that does not exist yet; opening requires an existing file.
        dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        if (!request.nameFilters.isEmpty())
            dialog.setNameFilters(request.nameFilters);
        if (!request.suggestedFileName.isEmpty())
            dialog.selectFile(request.suggestedFileName);
        // Any rejection returns an empty text, which callers read as cancelled.
        if (dialog.exec() != QDialog::Accepted)
            return {};
        // value(0) gives an empty text if the selection is somehow empty.
        return dialog.selectedFiles().value(0);
    }
};

DialogProvider *&installed()
{
    // Starts null, so the Qt provider is used until something is installed.
    static DialogProvider *provider = nullptr;
    return provider;
}

} // namespace

DialogProvider &DialogProvider::current()
{
    static QtDialogProvider qtProvider;
    DialogProvider *provider = installed();
    return provider ? *provider : qtProvider;
}

DialogProvider *DialogProvider::install(DialogProvider *provider)
{
    DialogProvider *previous = installed();
    installed() = provider;
    return previous;
}
