/*
 * Maps each named control and menu item of winMain to a typed accessor. Control accessors ask
 * ControlByName for the name the object was registered under and the class it is expected to be.
 * Menu-item accessors go through menuItem, which searches the window's menu bar. Callers that
 * cannot do without a control wrap the accessor in requiredControl or REQUIRED, which turn a
 * missing control into an exception.
 */
#include "ui/main_window/winMain.h"

#include "platform/Exceptions.h"
#include "platform/widgets/DesktopCheckBox.h"
#include "platform/widgets/DesktopCustomButton.h"
#include "platform/widgets/DesktopLabel.h"
#include "platform/widgets/DesktopMenuBar.h"
#include "platform/widgets/DesktopMenuItem.h"
#include "platform/widgets/DesktopPopupMenu.h"
#include "platform/widgets/DesktopRectangle.h"
#include "platform/widgets/DesktopTextArea.h"
#include "platform/widgets/DesktopTextField.h"
#include "providers/GeminiAPI.h"
#include "providers/GroqAPI.h"

// Each accessor finds its object by name at every call and returns it as
// its class, or none; the window keeps no other reference to its controls.

DesktopRectangle *winMain::recInclude() const
{
    // Each string must match the name the control was built under; for the controls built in
    // _CreateControls1, such as btnCopy or ckbBridge, it is the name passed to button, label,
    // textField or sectionBox there.
    return ControlByName<DesktopRectangle>(QStringLiteral("recInclude"));
}

DesktopTextArea *winMain::txtDodizoResults() const
{
    // txtDodizoResults is read by COPY, written to a file by SAVE and emptied by Clear Dodizo and
    // Clear All, all through this accessor wrapped in requiredControl or REQUIRED.
    return ControlByName<DesktopTextArea>(QStringLiteral("txtDodizoResults"));
}

DesktopLabel *winMain::lblDodizoResults() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblDodizoResults"));
}

DesktopLabel *winMain::lblStatus() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblStatus"));
}

GroqAPI *winMain::Groq() const
{
    // The providers go through the same name lookup as the visible controls, so each is found only
    // under the name Groq or Gemini.
    return ControlByName<GroqAPI>(QStringLiteral("Groq"));
}

GeminiAPI *winMain::Gemini() const
{
    return ControlByName<GeminiAPI>(QStringLiteral("Gemini"));
}

DesktopLabel *winMain::lblHeading() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblHeading"));
}

DesktopLabel *winMain::lblDodizoResults1() const
{
    // lblDodizoResults1 is a separate control from lblDodizoResults; each name finds only its own
    // object.
    return ControlByName<DesktopLabel>(QStringLiteral("lblDodizoResults1"));
}

DesktopTextField *winMain::txtSongName() const
{
    // The text of txtSongName gives the suggested file name in both the preset save dialog and the
    // lyric save dialog.
    return ControlByName<DesktopTextField>(QStringLiteral("txtSongName"));
}

DesktopLabel *winMain::lblAuthor() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblAuthor"));
}

DesktopTextField *winMain::txtAuthor() const
{
    return ControlByName<DesktopTextField>(QStringLiteral("txtAuthor"));
}

DesktopLabel *winMain::lblGenre() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblGenre"));
}

DesktopTextField *winMain::txtGenre() const
{
    return ControlByName<DesktopTextField>(QStringLiteral("txtGenre"));
}

DesktopTextField *winMain::txtMood() const
{
    return ControlByName<DesktopTextField>(QStringLiteral("txtMood"));
}

DesktopLabel *winMain::lblAtmosphere() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblAtmosphere"));
}

DesktopTextField *winMain::txtAtmosphere() const
{
    return ControlByName<DesktopTextField>(QStringLiteral("txtAtmosphere"));
}

DesktopLabel *winMain::lblTempo() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblTempo"));
}

DesktopTextField *winMain::txtTempo() const
{
    return ControlByName<DesktopTextField>(QStringLiteral("txtTempo"));
}

DesktopLabel *winMain::lblBPM() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblBPM"));
}

DesktopLabel *winMain::lblVerseCount() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblVerseCount"));
}

DesktopTextField *winMain::txtVerseCount() const
{
    return ControlByName<DesktopTextField>(QStringLiteral("txtVerseCount"));
}

DesktopLabel *winMain::lblBPM1() const
{
    // lblBPM1 likewise has its own name, distinct from lblBPM.
    return ControlByName<DesktopLabel>(QStringLiteral("lblBPM1"));
}

DesktopPopupMenu *winMain::popVocal() const
{
    return ControlByName<DesktopPopupMenu>(QStringLiteral("popVocal"));
}

DesktopLabel *winMain::lblMood() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblMood"));
}

DesktopLabel *winMain::lblStyle() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblStyle"));
}

DesktopTextArea *winMain::txtStyle() const
{
    return ControlByName<DesktopTextArea>(QStringLiteral("txtStyle"));
}

DesktopTextArea *winMain::txtTrackDescription() const
{
    return ControlByName<DesktopTextArea>(QStringLiteral("txtTrackDescription"));
}

DesktopLabel *winMain::lblTrackDescription() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblTrackDescription"));
}

DesktopCustomButton *winMain::btnSavePresets() const
{
    // The button accessors ask for DesktopCustomButton, the class that ControlBuilding's button
    // helper creates, so the class check in the lookup matches them.
    return ControlByName<DesktopCustomButton>(QStringLiteral("btnSavePresets"));
}

DesktopCustomButton *winMain::btnLoadPresets() const
{
    return ControlByName<DesktopCustomButton>(QStringLiteral("btnLoadPresets"));
}

DesktopCustomButton *winMain::btnCopy() const
{
    return ControlByName<DesktopCustomButton>(QStringLiteral("btnCopy"));
}

DesktopCustomButton *winMain::btnSave() const
{
    return ControlByName<DesktopCustomButton>(QStringLiteral("btnSave"));
}

DesktopCustomButton *winMain::btnGenerate() const
{
    return ControlByName<DesktopCustomButton>(QStringLiteral("btnGenerate"));
}

DesktopCustomButton *winMain::btnTagsOnly() const
{
    return ControlByName<DesktopCustomButton>(QStringLiteral("btnTagsOnly"));
}

DesktopCustomButton *winMain::btnGenre() const
{
    return ControlByName<DesktopCustomButton>(QStringLiteral("btnGenre"));
}

DesktopCustomButton *winMain::btnMood() const
{
    return ControlByName<DesktopCustomButton>(QStringLiteral("btnMood"));
}

DesktopCustomButton *winMain::btnStyle() const
{
    return ControlByName<DesktopCustomButton>(QStringLiteral("btnStyle"));
}

DesktopLabel *winMain::lblMinimumLines() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblMinimumLines"));
}

DesktopPopupMenu *winMain::popMinimumLines() const
{
    // popMinimumLines is built by hand in _CreateControls1 rather than through popupMenu, but it
    // is registered under this same name.
    return ControlByName<DesktopPopupMenu>(QStringLiteral("popMinimumLines"));
}

DesktopCheckBox *winMain::ckbBridge() const
{
    // The five section boxes are the DesktopCheckBox controls that sectionBox creates, one under
    // each of these names.
    return ControlByName<DesktopCheckBox>(QStringLiteral("ckbBridge"));
}

DesktopCheckBox *winMain::ckbOutro() const
{
    return ControlByName<DesktopCheckBox>(QStringLiteral("ckbOutro"));
}

DesktopCheckBox *winMain::ckbChorus() const
{
    return ControlByName<DesktopCheckBox>(QStringLiteral("ckbChorus"));
}

DesktopCheckBox *winMain::ckbIntro() const
{
    return ControlByName<DesktopCheckBox>(QStringLiteral("ckbIntro"));
}

DesktopLabel *winMain::lblInclude() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblInclude"));
}

DesktopCheckBox *winMain::ckbPreChorus() const
{
    return ControlByName<DesktopCheckBox>(QStringLiteral("ckbPreChorus"));
}

DesktopLabel *winMain::lblPersona() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblPersona"));
}

DesktopTextField *winMain::txtPersona() const
{
    return ControlByName<DesktopTextField>(QStringLiteral("txtPersona"));
}

DesktopLabel *winMain::lblDodizo() const
{
    return ControlByName<DesktopLabel>(QStringLiteral("lblDodizo"));
}

DesktopCustomButton *winMain::btnClearDodizo() const
{
    return ControlByName<DesktopCustomButton>(QStringLiteral("btnClearDodizo"));
}

DesktopCustomButton *winMain::btnGenerateMiniMax() const
{
    return ControlByName<DesktopCustomButton>(QStringLiteral("btnGenerateMiniMax"));
}

// The menu bar's items, found by name in the bar the window shows.

DesktopMenuItem *winMain::menuItem(const QString &name) const
{
    // When DesktopMenuBar::Of gives no bar for the window, every menu accessor below throws,
    // unlike the control accessors above, which return none.
    DesktopMenuBar *bar = DesktopMenuBar::Of(MenuBar());
    if (!bar)
        throw NilObjectException(QStringLiteral("The window has no menu bar."));
    // The answer from an existing bar is passed on as FindItem gives it, so only a missing bar
    // throws here, not a missing item.
    return bar->FindItem(name);
}

DesktopMenuItem *winMain::HelpMenu() const
{
    // The menu headings, HelpMenu, EditMenu and FileMenu, are found through the same search as the
    // items under them.
    return menuItem(QStringLiteral("HelpMenu"));
}

DesktopMenuItem *winMain::HelpLicenseAgreement() const
{
    return menuItem(QStringLiteral("HelpLicenseAgreement"));
}

DesktopMenuItem *winMain::HelpAbout() const
{
    return menuItem(QStringLiteral("HelpAbout"));
}

DesktopMenuItem *winMain::UntitledSeparator0() const
{
    // Separators are items of the bar too and are looked up by name, like the commands.
    return menuItem(QStringLiteral("UntitledSeparator0"));
}

DesktopMenuItem *winMain::HelpHowtoUseSuno() const
{
    return menuItem(QStringLiteral("HelpHowtoUseSuno"));
}

DesktopMenuItem *winMain::HelpHowtoUseAILyricMetatagsMasterGuide() const
{
    return menuItem(QStringLiteral("HelpHowtoUseAILyricMetatagsMasterGuide"));
}

DesktopMenuItem *winMain::HelpUserDocumentation() const
{
    return menuItem(QStringLiteral("HelpUserDocumentation"));
}

DesktopMenuItem *winMain::EditMenu() const
{
    return menuItem(QStringLiteral("EditMenu"));
}

DesktopMenuItem *winMain::EditClaerAll() const
{
    // AddMenuHandlers binds the handler under the same spelling, EditClaerAll, so a rename has to
    // change both places.
    return menuItem(QStringLiteral("EditClaerAll"));
}

DesktopMenuItem *winMain::UntitledSeparator() const
{
    return menuItem(QStringLiteral("UntitledSeparator"));
}

DesktopMenuItem *winMain::EditSelectAll() const
{
    return menuItem(QStringLiteral("EditSelectAll"));
}

DesktopMenuItem *winMain::EditSeparator2() const
{
    return menuItem(QStringLiteral("EditSeparator2"));
}

DesktopMenuItem *winMain::EditClear() const
{
    return menuItem(QStringLiteral("EditClear"));
}

DesktopMenuItem *winMain::EditPaste() const
{
    return menuItem(QStringLiteral("EditPaste"));
}

DesktopMenuItem *winMain::EditCopy() const
{
    return menuItem(QStringLiteral("EditCopy"));
}

DesktopMenuItem *winMain::EditCut() const
{
    return menuItem(QStringLiteral("EditCut"));
}

DesktopMenuItem *winMain::EditSeparator1() const
{
    return menuItem(QStringLiteral("EditSeparator1"));
}

DesktopMenuItem *winMain::EditUndo() const
{
    return menuItem(QStringLiteral("EditUndo"));
}

DesktopMenuItem *winMain::FileMenu() const
{
    return menuItem(QStringLiteral("FileMenu"));
}

DesktopQuitMenuItem *winMain::FileQuit() const
{
    // dynamic_cast gives nullptr both when the item is missing and when it is a plain
    // DesktopMenuItem rather than a DesktopQuitMenuItem.
    return dynamic_cast<DesktopQuitMenuItem *>(menuItem(QStringLiteral("FileQuit")));
}

DesktopMenuItem *winMain::FileSeparatorPresets() const
{
    return menuItem(QStringLiteral("FileSeparatorPresets"));
}

DesktopMenuItem *winMain::FileSavePresets() const
{
    // The handlers that AddMenuHandlers binds under FileSavePresets and FileLoadPresets run
    // PromptSavePresets and PromptLoadPresets.
    return menuItem(QStringLiteral("FileSavePresets"));
}

DesktopMenuItem *winMain::FileLoadPresets() const
{
    return menuItem(QStringLiteral("FileLoadPresets"));
}
