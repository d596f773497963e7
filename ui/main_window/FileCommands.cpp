/*
 * Connects the preset and lyric file commands to the storage layer. The prompts pick a file,
 * starting in the folder of the last file used, and hand it to SaveUserSettings, LoadUserSettings
 * or SaveLyricFile. These take the form value from CurrentSongForm and let PresetFile or LyricFile
 * do the work. They remember the file only when the result says it succeeded, and they always show
 * the result's status. PresetForm is the adapter that PresetFile reads from and writes into.
 */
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

// The preset buttons and dialogs, reading and writing the form value as a
// preset, and the SAVE button that writes the song. The file formats and
// names are the storage layer's; this file moves values between it and the
// form value.

namespace {

void setInitialFolder(FileDialog &dialog, const std::optional<FolderItem> &lastFile)
{
    // With no last file, or a last file without a parent folder, the dialog keeps its own starting
    // folder.
    if (!lastFile)
        return;
    if (const std::optional<FolderItem> folder = lastFile->Parent())
        dialog.SetInitialFolder(*folder);
}

// The preset's fields over the song form value: the writer reads the form
// through it, and the reader fills the form and records which fields it set,
// in the file's order, so that only those are written back.
class PresetForm final : public PresetFile::Source, public PresetFile::Target {
public:
    explicit PresetForm(SongText::SongForm &form)
        : m_form(form)
    {
    }

    const SongText::FormFields &fieldsSet() const { return m_fieldsSet; }

    // Text and Checked dereference the field's member pointer, so the writer must ask each field
    // through the call of its kind: Text for text fields and Checked for check boxes.
    QString Text(PresetFile::Field field) const override { return m_form.*binding(field).text; }

    qint64 SelectedRow(PresetFile::Field field) const override
    {
        // Any field other than Vocals is answered with the minimum-lines row.
        return field == PresetFile::Field::Vocals ? m_form.popVocalSelectedRowIndex
                                                  : m_form.popMinimumLinesSelectedRowIndex;
    }

    bool Checked(PresetFile::Field field) const override { return m_form.*binding(field).check; }

    void SetText(PresetFile::Field field, const QString &text) override
    {
        const Binding &bound = binding(field);
        m_form.*bound.text = text;
        // The form field is recorded on each call, so fieldsSet lists the fields in the order the
        // reader set them.
        m_fieldsSet << bound.formField;
    }

    void SetSelectedRow(PresetFile::Field field, int row) override
    {
        if (field == PresetFile::Field::Vocals)
            m_form.selectVocalRow(row);
        else
            m_form.selectMinimumLinesRow(row);
        m_fieldsSet << binding(field).formField;
    }

    void SetChecked(PresetFile::Field field, bool checked) override
    {
        const Binding &bound = binding(field);
        m_form.*bound.check = checked;
        m_fieldsSet << bound.formField;
    }

private:
    // Where each of the preset's fields lives in the form value: a text or
    // a check box member; the popups have neither.
    struct Binding {
        PresetFile::Field presetField;
        SongText::FormField formField;
        QString SongText::SongForm::*text;
        bool SongText::SongForm::*check;
    };

    // A linear search of the sixteen entries; the table is built once, on first use.
    static const Binding &binding(PresetFile::Field field)
    {
        using PresetFile::Field;
        using SongText::FormField;
        using SongText::SongForm;
        static const Binding Bindings[] = {
            {Field::Author, FormField::Author, &SongForm::txtAuthor, nullptr},
            {Field::Persona, FormField::Persona, &SongForm::txtPersona, nullptr},
            {Field::Genre, FormField::Genre, &SongForm::txtGenre, nullptr},
            {Field::Atmosphere, FormField::Atmosphere, &SongForm::txtAtmosphere, nullptr},
            {Field::Mood, FormField::Mood, &SongForm::txtMood, nullptr},
            {Field::Tempo, FormField::Tempo, &SongForm::txtTempo, nullptr},
            {Field::Style, FormField::Style, &SongForm::txtStyle, nullptr},
            {Field::TrackDescription, FormField::TrackDescription, &SongForm::txtTrackDescription,
                nullptr},
            {Field::VerseCount, FormField::VerseCount, &SongForm::txtVerseCount, nullptr},
            {Field::MinimumLines, FormField::MinimumLines, nullptr, nullptr},
            {Field::Vocals, FormField::Vocals, nullptr, nullptr},
            {Field::Intro, FormField::Intro, nullptr, &SongForm::ckbIntro},
            {Field::Chorus, FormField::Chorus, nullptr, &SongForm::ckbChorus},
            {Field::PreChorus, FormField::PreChorus, nullptr, &SongForm::ckbPreChorus},
            {Field::Bridge, FormField::Bridge, nullptr, &SongForm::ckbBridge},
            {Field::Outro, FormField::Outro, nullptr, &SongForm::ckbOutro},
        };
        for (const Binding &bound : Bindings) {
            if (bound.presetField == field)
                return bound;
        }
        // A field with no entry ends the read or write as a JSON error, without touching the form.
        throw JSONException(QStringLiteral("Not a field of the preset."));
    }

    // The form is held by reference, so the PresetForm must not outlive it; in both uses below,
    // the form is a local of the same call.
    SongText::SongForm &m_form;
    SongText::FormFields m_fieldsSet;
};

} // namespace

void winMain::btnSavePresets_Pressed(DesktopCustomButton *)
{
    // The placeholder is cleared before the dialog opens, so the form read for saving holds the
    // user's style rather than the placeholder.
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
    // A cancelled dialog gives none, which normalizeFile receives like any other result; if none
    // comes out of it, nothing is saved.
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
    SongText::SongForm form = CurrentSongForm();
    // The temporary PresetForm lives to the end of this statement, which is long enough for save
    // to read the form through it.
    const FileResult result = PresetFile::save(file, PresetForm(form));
    if (result.succeeded)
        mPresetFile = file;
    SetStatus(result.status);
}

void winMain::LoadUserSettings(bool, const FolderItem &file)
{
    // Also after a failure part-way: the fields read before it stay set.
    SongText::SongForm form = CurrentSongForm();
    // Because the reader starts from the current form, a file that sets only some fields leaves
    // the others as they are on screen.
    PresetForm preset(form);
    const FileResult result = PresetFile::load(file, preset);
    // Only the fields the reader set are pushed back to the controls; for example, a preset
    // holding just Genre and Mood changes those two fields and nothing else.
    SetSongForm(form, preset.fieldsSet());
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
    // SaveLyricFile may be handed none, and then it does nothing and shows no status.
    if (!file)
        return;
    const FileResult result = LyricFile::save(*file, REQUIRED(*this, txtDodizoResults)->Text());
    // After a failed write, the last good lyric file stays the one whose folder the next SAVE
    // dialog starts in.
    if (result.succeeded)
        mLyricFile = file;
    SetStatus(result.status);
}
