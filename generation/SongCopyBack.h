#pragma once

#include "generation/SongForm.h"

#include <QString>

#include <optional>

// Copies the values that the model chose for a finished song back into the
// song form.
namespace SongText {

// The new texts of the form fields, one member per field that the copy-back
// may write. A member without a value leaves its field alone (its bracket
// line was not closed, or the text had no metadata block). The window puts
// them into its form value and writes back only fields():
//
//     const auto values = SongText::ApplyGeneratedMetadataToInputs(text);
//     SongForm form = CurrentSongForm();
//     values.applyTo(form);
//     SetSongForm(form, values.fields());
//     if (values.txtStyle)
//         txtStyle()->SetTextColor(Qt::black); // a grey placeholder look ends
struct GeneratedInputs {
    std::optional<QString> txtSongName;
    std::optional<QString> txtGenre;
    std::optional<QString> txtAtmosphere;
    std::optional<QString> txtMood;
    std::optional<QString> txtTempo;
    std::optional<QString> txtVerseCount;
    // Writing it also turns the style area's text black.
    std::optional<QString> txtStyle;
    std::optional<QString> txtTrackDescription;

    // True when no field is to be written.
    bool isEmpty() const;

    // Writes every member that has a value into the form, in order.
    void applyTo(SongForm &form) const;

    // The fields of the members that have a value, in the order of the
    // members.
    FormFields fields() const;
};

// Reads Title, Genre, Atmosphere, Mood, Tempo, Verses, Style and Track
// Description from the metadata block of a song response. Each value is
// given as read, untouched (a tempo keeps " bpm"); a label without a line,
// or with an empty bracket, gives the empty text, which empties its field;
// an unclosed line gives no value. A text without a metadata block gives no
// value at all.
GeneratedInputs ApplyGeneratedMetadataToInputs(const QString &text);

} // namespace SongText
