#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The song text logic works on values, never on widgets: the main window
// copies its controls into a SongForm, calls the functions of the SongText
// namespace (SongPrompts.h, SongResponse.h, SongChunks.h, SongChecks.h,
// SongCopyBack.h) and writes the results back into its controls.
namespace SongText {

// The two layouts a song can be generated in. The window keeps the mode as
// text (mActiveFormat); convert it with generationModeFromText.
enum class GenerationMode {
    Suno,
    MiniMax,
};

// "MiniMax" in any letter case is the MiniMax mode; any other text, the
// empty text included, counts as Suno.
GenerationMode generationModeFromText(const QString &activeFormat);

// "Suno" or "MiniMax".
QString generationModeText(GenerationMode mode);

// The rows the two popups offer, top to bottom.
const QStringList &vocalRows(); // "Male" ... "Full Choir"
const QStringList &minimumLinesRows(); // "2" ... "10"

// The grey text a fresh style area holds in place of a style the user has
// not filled in.
const QString &stylePlaceholderText();

// The song form as a value: every value of the window's form, the one type
// the prompts, the tags-only template, the copy-back, the presets and Clear
// All work on. Each member is named after the control it mirrors.
//
// The defaults are the form as a freshly opened window holds it when a
// command builds a text, that is after the command has replaced the grey
// style placeholder by an empty text; openingForm() is the form as the
// window opens, placeholder included.
struct SongForm {
    QString txtSongName;
    QString txtAuthor = QStringLiteral("Penwright");
    QString txtPersona;
    QString txtGenre;
    QString txtAtmosphere;
    QString txtMood;
    QString txtTempo = QStringLiteral("100");
    QString txtVerseCount = QStringLiteral("2");
    // popVocal: SelectedRowIndex (negative when no row is selected) and
    // SelectedRowText.
    qint64 popVocalSelectedRowIndex = 0;
    QString popVocalSelectedRowText = vocalRows().at(0);
    // popMinimumLines: the same two; the text is inserted as the popup
    // gives it.
    qint64 popMinimumLinesSelectedRowIndex = 6;
    QString popMinimumLinesSelectedRowText = minimumLinesRows().at(6);
    QString txtStyle;
    QString txtTrackDescription;
    // The section check boxes' Value.
    bool ckbIntro = true;
    bool ckbPreChorus = true;
    bool ckbChorus = true;
    bool ckbBridge = true;
    bool ckbOutro = true;

    // Selects a popup's row, index and text together; a row outside the
    // popup selects none.
    void selectVocalRow(qint64 row);
    void selectMinimumLinesRow(qint64 row);
};

// The form as the window opens: the defaults with the style placeholder.
SongForm openingForm();

// The form's fields, one per control, in the order of SongForm's members.
enum class FormField {
    SongName,
    Author,
    Persona,
    Genre,
    Atmosphere,
    Mood,
    Tempo,
    VerseCount,
    Vocals,
    MinimumLines,
    Style,
    TrackDescription,
    Intro,
    PreChorus,
    Chorus,
    Bridge,
    Outro,
};

// Which fields a command writes back, in the order it writes them.
using FormFields = QList<FormField>;

// Every field, in the order of FormField.
const FormFields &allFormFields();

} // namespace SongText
