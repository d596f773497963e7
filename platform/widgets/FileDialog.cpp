/*
 * Copies the dialog's settings into a request, resolving the filter into name filters, and treats
 * the provider's empty answer as no file chosen.
 */
#include "platform/widgets/FileDialog.h"

std::optional<FolderItem> FileDialog::ShowModal() const
{
    FileDialogRequest request;
    request.kind = m_kind;
    request.title = m_title;
    request.filter = m_filter;
    request.nameFilters = FileType::NameFilters(m_filter);
    request.suggestedFileName = m_suggestedFileName;
    request.initialFolder = m_initialFolder;
    const QString path = DialogProvider::current().showFileDialog(request);
    if (path.isEmpty())
        return std::nullopt;
    return FolderItem(path);
}
