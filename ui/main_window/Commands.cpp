#include "ui/main_window/winMain.h"

#include "ui/about/winAbout.h"
#include "ui/about/winLicense.h"
#include "ui/controls/RequiredControl.h"

#include "platform/Exceptions.h"
#include "platform/widgets/Clipboard.h"
#include "platform/widgets/DesktopApplication.h"
#include "platform/widgets/DesktopCheckBox.h"
#include "platform/widgets/DesktopMenuItem.h"
#include "platform/widgets/DesktopPopupMenu.h"
#include "platform/widgets/DesktopTextArea.h"
#include "platform/widgets/DesktopTextField.h"
#include "platform/widgets/MessageDialog.h"
#include "platform/widgets/System.h"
#include "ui/pickers/winGenre.h"
#include "ui/pickers/winMood.h"
#include "ui/pickers/winStyle.h"

#include <QCoreApplication>

// The window's commands that are neither a generation nor a file: COPY,
// Clear Dodizo, the picker buttons, and the menu commands with their
// binding.

void winMain::btnCopy_Pressed(DesktopCustomButton *)
{
    Clipboard clipboard;
    clipboard.SetText(requiredControl(txtDodizoResults(), "txtDodizoResults")->Text());
    clipboard.Close();
}

void winMain::btnGenre_Pressed(DesktopCustomButton *)
{
    winGenre::Instance()->Show();
}

void winMain::btnMood_Pressed(DesktopCustomButton *)
{
    winMood::Instance()->Show();
}

void winMain::btnStyle_Pressed(DesktopCustomButton *)
{
    winStyle::Instance()->Show();
}

void winMain::btnClearDodizo_Pressed(DesktopCustomButton *)
{
    requiredControl(txtDodizoResults(), "txtDodizoResults")->SetText(QString());
}

// Resets the song form to its opening values, except that the author ends
// empty and the style placeholder keeps whatever colour the area has now.
// The generation state and the remembered files stay as they are.
bool winMain::_EditClaerAll_Action()
{
    MessageDialog dialog;
    dialog.SetMessage(QStringLiteral("Are you sure you want to clear the data?"));
    dialog.ActionButton()->SetCaption(QStringLiteral("Yes, Clear"));
    dialog.CancelButton()->SetVisible(true);
    if (dialog.ShowModal() == dialog.CancelButton())
        return true;

    SongText::SongForm cleared = SongText::openingForm();
    cleared.txtAuthor.clear();
    requiredControl(txtDodizoResults(), "txtDodizoResults")->SetText(QString());
    SetSongForm(cleared);
    return true;
}

bool winMain::_FileLoadPresets_Action()
{
    PromptLoadPresets();
    return true;
}

// Unlike the SAVE PRESETS button, the menu leaves the style placeholder in
// place, so a preset saved from here stores it as the style.
bool winMain::_FileSavePresets_Action()
{
    PromptSavePresets();
    return true;
}

bool winMain::_FileQuit_Action()
{
    if (DesktopApplication *application = DesktopApplication::Current())
        application->Quit(0);
    else
        QCoreApplication::quit();
    return true;
}

bool winMain::_HelpAbout_Action()
{
    winAbout::Instance()->Show();
    return true;
}

bool winMain::_HelpLicenseAgreement_Action()
{
    winLicense::Instance()->Show();
    return true;
}

bool winMain::_HelpHowtoUseAILyricMetatagsMasterGuide_Action()
{
    return openHelpDocument(QStringLiteral("How_to_Use_AI_Lyric_Metatags.html"));
}

bool winMain::_HelpHowtoUseSuno_Action()
{
    return openHelpDocument(QStringLiteral("How_to_Use_Suno.html"));
}

bool winMain::_HelpUserDocumentation_Action()
{
    return openHelpDocument(QStringLiteral("User_Documentation.html"));
}

// The documents ship beside the executable. A missing one is not looked
// for: the system's handler reports it in the browser.
bool winMain::openHelpDocument(const QString &fileName) const
{
    const DesktopApplication *application = DesktopApplication::Current();
    const FolderItem executable =
        application ? application->ExecutableFile() : FolderItem::ExecutableFile();
    const std::optional<FolderItem> folder = executable.Parent();
    if (!folder)
        throw NilObjectException(QStringLiteral("The executable has no folder."));
    System::GotoURL(folder->Child(fileName).URLPath());
    return true;
}

void winMain::AddMenuHandlers()
{
    const auto bind = [this](const QString &itemName, bool (winMain::*action)()) {
        m_menuHandlers.Add(itemName, [this, action] { return (this->*action)(); });
    };
    bind(QStringLiteral("EditClaerAll"), &winMain::_EditClaerAll_Action);
    bind(QStringLiteral("FileLoadPresets"), &winMain::_FileLoadPresets_Action);
    bind(QStringLiteral("FileQuit"), &winMain::_FileQuit_Action);
    bind(QStringLiteral("FileSavePresets"), &winMain::_FileSavePresets_Action);
    bind(QStringLiteral("HelpAbout"), &winMain::_HelpAbout_Action);
    bind(QStringLiteral("HelpHowtoUseAILyricMetatagsMasterGuide"),
        &winMain::_HelpHowtoUseAILyricMetatagsMasterGuide_Action);
    bind(QStringLiteral("HelpHowtoUseSuno"), &winMain::_HelpHowtoUseSuno_Action);
    bind(QStringLiteral("HelpLicenseAgreement"), &winMain::_HelpLicenseAgreement_Action);
    bind(QStringLiteral("HelpUserDocumentation"), &winMain::_HelpUserDocumentation_Action);
}
