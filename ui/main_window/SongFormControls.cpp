/*
 * Copies the song form's controls into a SongForm value and writes chosen parts of one back.
 * CurrentSongForm always reads every control. SetSongForm writes only the fields named in its
 * FormFields list. Both fetch each control through requiredControl or REQUIRED together with its
 * name.
 */
#include "ui/main_window/winMain.h"

#include "ui/controls/RequiredControl.h"

#include "platform/Exceptions.h"
#include "platform/widgets/DesktopCheckBox.h"
#include "platform/widgets/DesktopPopupMenu.h"
#include "platform/widgets/DesktopTextArea.h"
#include "platform/widgets/DesktopTextField.h"

// The one reader of the song form's controls and the one writer: the
// prompts, the presets, Clear All and the copy-back all go through these
// two, so every command sees and leaves the form the same way.

SongText::SongForm winMain::CurrentSongForm() const
{
    // Texts are taken exactly as shown, with nothing trimmed or checked. While the style still
    // shows its grey placeholder, form.txtStyle holds that placeholder text.
    SongText::SongForm form;
    form.txtSongName = requiredControl(txtSongName(), "txtSongName")->Text();
    form.txtAuthor = requiredControl(txtAuthor(), "txtAuthor")->Text();
    form.txtPersona = requiredControl(txtPersona(), "txtPersona")->Text();
    form.txtGenre = requiredControl(txtGenre(), "txtGenre")->Text();
    form.txtAtmosphere = requiredControl(txtAtmosphere(), "txtAtmosphere")->Text();
    form.txtMood = requiredControl(txtMood(), "txtMood")->Text();
    form.txtTempo = requiredControl(txtTempo(), "txtTempo")->Text();
    form.txtVerseCount = requiredControl(txtVerseCount(), "txtVerseCount")->Text();
    // Both the index and the row text are read, but SetSongForm restores only the index, so the
    // stored text is used only by readers of the form.
    DesktopPopupMenu *vocals = requiredControl(popVocal(), "popVocal");
    form.popVocalSelectedRowIndex = vocals->SelectedRowIndex();
    form.popVocalSelectedRowText = vocals->SelectedRowText();
    DesktopPopupMenu *minimumLines = requiredControl(popMinimumLines(), "popMinimumLines");
    form.popMinimumLinesSelectedRowIndex = minimumLines->SelectedRowIndex();
    form.popMinimumLinesSelectedRowText = minimumLines->SelectedRowText();
    form.txtStyle = requiredControl(txtStyle(), "txtStyle")->Text();
    form.txtTrackDescription =
        requiredControl(txtTrackDescription(), "txtTrackDescription")->Text();
    // Each checkbox is read as its boolean Value, which is the same value SetValue writes back
    // below.
    form.ckbIntro = requiredControl(ckbIntro(), "ckbIntro")->Value();
    form.ckbPreChorus = requiredControl(ckbPreChorus(), "ckbPreChorus")->Value();
    form.ckbChorus = requiredControl(ckbChorus(), "ckbChorus")->Value();
    form.ckbBridge = requiredControl(ckbBridge(), "ckbBridge")->Value();
    form.ckbOutro = requiredControl(ckbOutro(), "ckbOutro")->Value();
    return form;
}

// Writes the listed fields of the form into their controls, in the list's
// order. A text is written alone: a style written over the grey
// placeholder stays grey.
void winMain::SetSongForm(const SongText::SongForm &form, const SongText::FormFields &fields)
{
    using SongText::FormField;
    // A field left out of the list keeps what its control shows, and a field listed twice is
    // written twice. Tempo and verse count writes go through their TextChanged filters, so writing
    // "9" as the verse count leaves "4" on screen, and CurrentSongForm then reads "4".
    for (const FormField field : fields) {
        switch (field) {
        case FormField::SongName:
            REQUIRED(*this, txtSongName)->SetText(form.txtSongName);
            break;
        case FormField::Author:
            REQUIRED(*this, txtAuthor)->SetText(form.txtAuthor);
            break;
        case FormField::Persona:
            REQUIRED(*this, txtPersona)->SetText(form.txtPersona);
            break;
        case FormField::Genre:
            REQUIRED(*this, txtGenre)->SetText(form.txtGenre);
            break;
        case FormField::Atmosphere:
            REQUIRED(*this, txtAtmosphere)->SetText(form.txtAtmosphere);
            break;
        case FormField::Mood:
            REQUIRED(*this, txtMood)->SetText(form.txtMood);
            break;
        case FormField::Tempo:
            REQUIRED(*this, txtTempo)->SetText(form.txtTempo);
            break;
        case FormField::VerseCount:
            REQUIRED(*this, txtVerseCount)->SetText(form.txtVerseCount);
            break;
        // The stored index is narrowed to int before it is handed to the popup, the same cast used
        // when the form is built.
        case FormField::Vocals:
            REQUIRED(*this, popVocal)
                ->SetSelectedRowIndex(static_cast<int>(form.popVocalSelectedRowIndex));
            break;
        case FormField::MinimumLines:
            REQUIRED(*this, popMinimumLines)
                ->SetSelectedRowIndex(static_cast<int>(form.popMinimumLinesSelectedRowIndex));
            break;
        case FormField::Style:
            REQUIRED(*this, txtStyle)->SetText(form.txtStyle);
            break;
        case FormField::TrackDescription:
            REQUIRED(*this, txtTrackDescription)->SetText(form.txtTrackDescription);
            break;
        case FormField::Intro:
            REQUIRED(*this, ckbIntro)->SetValue(form.ckbIntro);
            break;
        case FormField::PreChorus:
            REQUIRED(*this, ckbPreChorus)->SetValue(form.ckbPreChorus);
            break;
        case FormField::Chorus:
            REQUIRED(*this, ckbChorus)->SetValue(form.ckbChorus);
            break;
        case FormField::Bridge:
            REQUIRED(*this, ckbBridge)->SetValue(form.ckbBridge);
            break;
        case FormField::Outro:
            REQUIRED(*this, ckbOutro)->SetValue(form.ckbOutro);
            break;
        }
    }
}
