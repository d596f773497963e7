#pragma once

#include <QString>
#include <QStringList>

// The seam between the program's modal dialogs and the screen. The Qt
// provider shows real dialogs; tests install a scripted provider
// (tests/fakes/widgets/ScriptedDesktop.h) that records every request and
// answers it, so no test ever waits on a dialog.

// What a message box shows. The captions are final: the platform defaults
// ("OK", "Cancel", the program name as title) are already filled in.
struct MessageDialogRequest {
    QString title;
    QString message;
    QString explanation;
    QString actionCaption;
    QString cancelCaption;
    bool cancelVisible = false;
};

// The button the user chose. Closing the box with Escape or its window
// button counts as Cancel when the cancel button is shown, else as Action.
enum class MessageDialogAnswer { Action, Cancel };

struct FileDialogRequest {
    enum class Kind { Open, Save };

    Kind kind = Kind::Open;
    QString title;
    // The filter as the dialog was given it (registered file-type names),
    // and the name filters resolved from it ("text/plain (*.txt *.asc)").
    QString filter;
    QStringList nameFilters;
    QString suggestedFileName;
    // Absolute path of the folder to open in; empty: the platform's default.
    QString initialFolder;
};

class DialogProvider {
public:
    virtual ~DialogProvider() = default;

    virtual MessageDialogAnswer showMessageDialog(const MessageDialogRequest &request) = 0;

    // Returns the absolute path of the chosen file, or an empty text when
    // the user cancelled.
    virtual QString showFileDialog(const FileDialogRequest &request) = 0;

    // The provider in use: the installed one, else the Qt provider.
    static DialogProvider &current();

    // Installs a provider (not owned) and returns the one installed before
    // (nullptr for the Qt provider). Installing nullptr restores the Qt
    // provider.
    static DialogProvider *install(DialogProvider *provider);
};
