#include "ui/main_window/winMain.h"

#include "ui/controls/RequiredControl.h"

#include "platform/Exceptions.h"
#include "platform/Text.h"
#include "platform/widgets/DesktopCheckBox.h"
#include "platform/widgets/DesktopPopupMenu.h"
#include "platform/widgets/DesktopTextArea.h"
#include "platform/widgets/DesktopTextField.h"
#include "platform/widgets/OpenFileDialog.h"
#include "platform/widgets/SaveFileDialog.h"
#include "storage/FileTypeGroup1.h"
#include "storage/LyricFile.h"
#include "storage/PresetFile.h"

// The preset buttons and dialogs, reading and writing the form as a preset,
// and the SAVE button that writes the song. The file formats and names are
// the storage layer's; this file moves values between it and the controls.

namespace {

void setInitialFolder(FileDialog &dialog, const std::optional<FolderItem> &lastFile)
{
    if (!lastFile)
        return;
    if (const std::optional<FolderItem> folder = lastFile->Parent())
        dialog.SetInitialFolder(*folder);
}

// Puts a preset's values into the form's controls, one at a time, so that
// a member that fails leaves the ones before it in place.
class FormTarget final : public PresetFile::Target {
public:
    explicit FormTarget(winMain &window)
        : m_window(window)
    {
    }

    void SetText(PresetFile::Field field, const QString &text) override
    {
        using PresetFile::Field;
        switch (field) {
        case Field::Author:
            REQUIRED(m_window, txtAuthor)->SetText(text);
            break;
        case Field::Persona:
            REQUIRED(m_window, txtPersona)->SetText(text);
            break;
        case Field::Genre:
            REQUIRED(m_window, txtGenre)->SetText(text);
            break;
        case Field::Atmosphere:
            REQUIRED(m_window, txtAtmosphere)->SetText(text);
            break;
        case Field::Mood:
            REQUIRED(m_window, txtMood)->SetText(text);
            break;
        case Field::Tempo:
            REQUIRED(m_window, txtTempo)->SetText(text);
            break;
        // The text alone: a style loaded over the grey placeholder stays grey.
        case Field::Style:
            REQUIRED(m_window, txtStyle)->SetText(text);
            break;
        case Field::TrackDescription:
            REQUIRED(m_window, txtTrackDescription)->SetText(text);
            break;
        case Field::VerseCount:
            REQUIRED(m_window, txtVerseCount)->SetText(text);
            break;
        default:
            throw JSONException(QStringLiteral("Not a text field of the preset."));
        }
    }

    void SetSelectedRow(PresetFile::Field field, int row) override
    {
        if (field == PresetFile::Field::MinimumLines)
            REQUIRED(m_window, popMinimumLines)->SetSelectedRowIndex(row);
        else if (field == PresetFile::Field::Vocals)
            REQUIRED(m_window, popVocal)->SetSelectedRowIndex(row);
        else
            throw JSONException(QStringLiteral("Not a popup of the preset."));
    }

    void SetChecked(PresetFile::Field field, bool checked) override
    {
        using PresetFile::Field;
        switch (field) {
        case Field::Intro:
            REQUIRED(m_window, ckbIntro)->SetValue(checked);
            break;
        case Field::Chorus:
            REQUIRED(m_window, ckbChorus)->SetValue(checked);
            break;
        case Field::PreChorus:
            REQUIRED(m_window, ckbPreChorus)->SetValue(checked);
            break;
        case Field::Bridge:
            REQUIRED(m_window, ckbBridge)->SetValue(checked);
            break;
        case Field::Outro:
            REQUIRED(m_window, ckbOutro)->SetValue(checked);
            break;
        default:
            throw JSONException(QStringLiteral("Not a check box of the preset."));
        }
    }

private:
    winMain &m_window;
};

PresetFile::Values formValues(winMain &window)
{
    PresetFile::Values values;
    values.author = REQUIRED(window, txtAuthor)->Text();
    values.persona = REQUIRED(window, txtPersona)->Text();
    values.genre = REQUIRED(window, txtGenre)->Text();
    values.atmosphere = REQUIRED(window, txtAtmosphere)->Text();
    values.mood = REQUIRED(window, txtMood)->Text();
    values.tempo = REQUIRED(window, txtTempo)->Text();
    values.style = REQUIRED(window, txtStyle)->Text();
    values.trackDescription = REQUIRED(window, txtTrackDescription)->Text();
    values.verseCount = REQUIRED(window, txtVerseCount)->Text();
    values.minimumLinesRow = REQUIRED(window, popMinimumLines)->SelectedRowIndex();
    values.vocalsRow = REQUIRED(window, popVocal)->SelectedRowIndex();
    values.intro = REQUIRED(window, ckbIntro)->Value();
    values.chorus = REQUIRED(window, ckbChorus)->Value();
    values.preChorus = REQUIRED(window, ckbPreChorus)->Value();
    values.bridge = REQUIRED(window, ckbBridge)->Value();
    values.outro = REQUIRED(window, ckbOutro)->Value();
    return values;
}

} // namespace

void winMain::btnSavePresets_Pressed(DesktopCustomButton *)
{
    ClearStylePlaceholder();
    PromptSavePresets();
}

void winMain::btnLoadPresets_Pressed(DesktopCustomButton *)
{
    PromptLoadPresets();
}

void winMain::PromptLoadPresets()
{
    OpenFileDialog dialog;
    dialog.SetTitle(QStringLiteral("Load Presets"));
    dialog.SetFilter(FileTypeGroup1::Preset());
    dialog.SetSuggestedFileName(QStringLiteral("*.preset"));
    setInitialFolder(dialog, mPresetFile);
    const std::optional<FolderItem> file = dialog.ShowModal();
    if (!file)
        return;
    LoadUserSettings(true, *file);
}

void winMain::PromptSavePresets()
{
    SaveFileDialog dialog;
    dialog.SetTitle(QStringLiteral("Save Presets"));
    dialog.SetFilter(FileTypeGroup1::Preset());
    dialog.SetSuggestedFileName(
        PresetFile::suggestedFileName(REQUIRED(*this, txtSongName)->Text()));
    setInitialFolder(dialog, mPresetFile);
    const std::optional<FolderItem> file = NormalizePresetFile(dialog.ShowModal());
    if (!file)
        return;
    SaveUserSettings(true, *file);
}

std::optional<FolderItem> winMain::NormalizePresetFile(const std::optional<FolderItem> &file) const
{
    return PresetFile::normalizeFile(file);
}

void winMain::SaveUserSettings(bool, const FolderItem &file)
{
    const FileResult result = PresetFile::save(file, formValues(*this));
    if (result.succeeded)
        mPresetFile = file;
    SetStatus(result.status);
}

void winMain::LoadUserSettings(bool, const FolderItem &file)
{
    FormTarget target(*this);
    const FileResult result = PresetFile::load(file, target);
    if (result.succeeded)
        mPresetFile = file;
    SetStatus(result.status);
}

void winMain::btnSave_Pressed(DesktopCustomButton *)
{
    SaveFileDialog dialog;
    dialog.SetTitle(QStringLiteral("Save Dodizo"));
    dialog.SetFilter(FileTypeGroup1::Text());
    dialog.SetSuggestedFileName(
        LyricFile::suggestedFileName(REQUIRED(*this, txtSongName)->Text(), mActiveFormat));
    setInitialFolder(dialog, mLyricFile);
    const std::optional<FolderItem> file = dialog.ShowModal();
    // Also after a cancel: the placeholder goes once the dialog has closed.
    ClearStylePlaceholder();
    if (!file)
        return;
    SaveLyricFile(file);
}

void winMain::SaveLyricFile(const std::optional<FolderItem> &file)
{
    if (!file)
        return;
    const FileResult result = LyricFile::save(*file, REQUIRED(*this, txtDodizoResults)->Text());
    if (result.succeeded)
        mLyricFile = file;
    SetStatus(result.status);
}
