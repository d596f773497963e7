#pragma once

#include "platform/FolderItem.h"
#include "storage/FileResult.h"

#include <QString>

#include <optional>

// The song form, less its title, kept as a preset: one compact JSON object
// whose values are all text, e.g.
// {"author":"Penwright","persona":"",...,"vocals":"0","Intro":"True",...}
namespace PresetFile {

// The form's fields in the order the file holds them.
enum class Field {
    Author,
    Persona,
    Genre,
    Atmosphere,
    Mood,
    Tempo,
    Style,
    TrackDescription,
    VerseCount,
    MinimumLines,
    Vocals,
    Intro,
    Chorus,
    PreChorus,
    Bridge,
    Outro,
};

// Rows of the two popups: minimum lines "2" to "10", vocals "Male" to
// "Full Choir". A stored row outside them is refused.
inline constexpr int MinimumLinesRowCount = 9;
inline constexpr int VocalsRowCount = 6;

// Where the writer reads the form from, one field at a time. A popup row is
// its 0-based index, negative when nothing is selected.
class Source {
public:
    virtual ~Source() = default;
    // Author to VerseCount.
    virtual QString Text(Field field) const = 0;
    // MinimumLines and Vocals.
    virtual qint64 SelectedRow(Field field) const = 0;
    // Intro to Outro.
    virtual bool Checked(Field field) const = 0;
};

// Where the reader puts what it reads, one field at a time and in the file's
// order, so that a failure part-way keeps the fields already set. Each call
// may raise; that ends the load like any other failure.
class Target {
public:
    virtual ~Target() = default;
    // Author to VerseCount.
    virtual void SetText(Field field, const QString &text) = 0;
    // MinimumLines and Vocals; the row is always within the popup's rows.
    virtual void SetSelectedRow(Field field, int row) = 0;
    // Intro to Outro.
    virtual void SetChecked(Field field, bool checked) = 0;
};

// The file's exact text: compact, members in the order of Field, every value
// a JSON string, no line end after the closing brace.
QString text(const Source &form);

// Applies a preset's text to the target, member by member in the order of
// Field; a member the object lacks leaves its field alone, other members are
// ignored. Also accepts "minLinesCount" where "minLineCount" is missing, and
// "True" in any letter case with blanks around it. Raises JSONException for
// text that is not a JSON object, a value that is not a JSON string, or a
// popup row that is not a whole number within the popup's rows; what was
// applied before the failure stays applied.
void apply(const QString &presetText, Target &target);

// Writes the preset in place of the file: "Presets saved." or
// "Unable to save settings: " and the reason. A failed save leaves the file
// that was there before as it was.
FileResult save(const FolderItem &file, const Source &form);

// A preset holds a few hundred bytes; a larger file is no preset, and reading
// it whole into the form would hold the window up.
inline constexpr qint64 MaximumPresetBytes = 1024 * 1024;

// Reads the file and applies it to the target: "Presets loaded.",
// "No presets file found.", "Preset file is empty." or, for any failure from
// opening the file to applying its last member, "Unable to load settings.".
// Only a regular file of at most MaximumPresetBytes is read; anything else
// (a pipe, a device, a larger file) is unable to load and changes nothing.
FileResult load(const FolderItem &file, Target &target);

// The name the save dialog offers for a song title: "Dodizo - Preset.preset"
// when the trimmed title is empty, the trimmed title and " - Preset.preset"
// when it holds no ".", else the trimmed title alone.
QString suggestedFileName(const QString &songTitle);

// The file a preset is saved to: a chosen name that ends in neither ".json"
// nor ".preset" (in any letter case) gets ".json" appended.
std::optional<FolderItem> normalizeFile(const std::optional<FolderItem> &file);

} // namespace PresetFile
