#pragma once

#include <QString>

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

// A snapshot of the song form: every value that the prompts, the tags-only
// template and the copy-back read or write. Each member is named after the
// control it mirrors. The defaults are the form as a freshly opened window
// holds it when a command builds a text, that is after the command has
// replaced the grey style placeholder by an empty text.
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
    QString popVocalSelectedRowText = QStringLiteral("Male");
    // popMinimumLines: SelectedRowText, inserted as the popup gives it.
    QString popMinimumLinesSelectedRowText = QStringLiteral("8");
    QString txtStyle;
    QString txtTrackDescription;
    // The section check boxes' Value.
    bool ckbIntro = true;
    bool ckbPreChorus = true;
    bool ckbChorus = true;
    bool ckbBridge = true;
    bool ckbOutro = true;
};

} // namespace SongText
