#pragma once

#include "platform/FileType.h"
#include "platform/FolderItem.h"
#include "platform/widgets/DialogProvider.h"

#include <QString>

#include <optional>

// What the open and save dialogs share: title, filter, suggested name and
// initial folder. The dialog is shown through the DialogProvider, so tests
// answer it with a script.
//
// Usage (the preset dialogs):
//     SaveFileDialog dialog;
//     dialog.SetTitle(QStringLiteral("Save Presets"));
//     dialog.SetFilter(FileTypeGroup1::Preset());
//     dialog.SetSuggestedFileName(QStringLiteral("Dodizo - Preset.preset"));
//     if (presetFile && presetFile->Parent())
//         dialog.SetInitialFolder(*presetFile->Parent());
//     const std::optional<FolderItem> file = dialog.ShowModal();
//     if (!file)
//         return;                                    // cancelled
class FileDialog {
public:
    virtual ~FileDialog() = default;
    FileDialog(const FileDialog &) = delete;
    FileDialog &operator=(const FileDialog &) = delete;

    QString Title() const { return m_title; }
    void SetTitle(const QString &title) { m_title = title; }

    // Registered file-type names separated by ";" (see FileType). Setting a
    // FileType registers it when needed and stores its name.
    QString Filter() const { return m_filter; }
    void SetFilter(const QString &filter) { m_filter = filter; }
    void SetFilter(const FileType &type) { m_filter = type.FilterText(); }

    // The name the dialog proposes, passed on unchanged.
    QString SuggestedFileName() const { return m_suggestedFileName; }
    void SetSuggestedFileName(const QString &name) { m_suggestedFileName = name; }

    // Absolute path of the folder the dialog opens in; empty: the
    // platform's default folder.
    QString InitialFolder() const { return m_initialFolder; }
    void SetInitialFolder(const QString &folder) { m_initialFolder = folder; }
    void SetInitialFolder(const FolderItem &folder) { m_initialFolder = folder.NativePath(); }

    // Blocks until the user chooses; returns the chosen file, or none when
    // the user cancelled. The name is used as the dialog returns it: no
    // extension is added.
    std::optional<FolderItem> ShowModal() const;

protected:
    explicit FileDialog(FileDialogRequest::Kind kind)
        : m_kind(kind)
    {
    }

private:
    FileDialogRequest::Kind m_kind;
    QString m_title;
    QString m_filter;
    QString m_suggestedFileName;
    QString m_initialFolder;
};
