/*
 * Reads the values the model chose out of a song response's metadata block into GeneratedInputs
 * and writes them onto a SongForm. ApplyGeneratedMetadataToInputs fills the optionals; applyTo
 * copies each one that holds a value, and fields() names the same members in the same order, so
 * the written fields and the list handed back stay in step while both cover the same eight
 * members.
 */
#include "generation/SongCopyBack.h"

#include "generation/SongResponse.h"
#include "platform/Text.h"

namespace SongText {

bool GeneratedInputs::isEmpty() const
{
    // A member holding an empty text still counts as a value, so a response with empty brackets is
    // not empty.
    return !txtSongName && !txtGenre && !txtAtmosphere && !txtMood && !txtTempo && !txtVerseCount
        && !txtStyle && !txtTrackDescription;
}

void GeneratedInputs::applyTo(SongForm &form) const
{
    const auto write = [](const std::optional<QString> &value, QString &field) {
        if (value)
            field = *value;
    };
    write(txtSongName, form.txtSongName);
    write(txtGenre, form.txtGenre);
    write(txtAtmosphere, form.txtAtmosphere);
    write(txtMood, form.txtMood);
    write(txtTempo, form.txtTempo);
    write(txtVerseCount, form.txtVerseCount);
    write(txtStyle, form.txtStyle);
    write(txtTrackDescription, form.txtTrackDescription);
}

FormFields GeneratedInputs::fields() const
{
    FormFields written;
    const auto add = [&written](const std::optional<QString> &value, FormField field) {
        if (value)
            written << field;
    };
    add(txtSongName, FormField::SongName);
    add(txtGenre, FormField::Genre);
    add(txtAtmosphere, FormField::Atmosphere);
    add(txtMood, FormField::Mood);
    add(txtTempo, FormField::Tempo);
    add(txtVerseCount, FormField::VerseCount);
    add(txtStyle, FormField::Style);
    add(txtTrackDescription, FormField::TrackDescription);
    return written;
}

GeneratedInputs ApplyGeneratedMetadataToInputs(const QString &text)
{
    GeneratedInputs values;
    const QString metadata = ExtractMetadataBlock(text);
    // A blank metadata block leaves all eight members without a value, so the form keeps every
    // field.
    if (Text::trim(metadata).isEmpty())
        return values;

    const auto read = [&metadata](const QString &label) -> std::optional<QString> {
        const QString value = MetadataLineValue(metadata, label);
        // Only the unclosed marker is dropped; an empty value still becomes a value and empties
        // its field.
        if (Text::equalsCI(value, UnclosedMarker))
            return std::nullopt;
        return value;
    };
    values.txtSongName = read(QStringLiteral("Title"));
    values.txtGenre = read(QStringLiteral("Genre"));
    values.txtAtmosphere = read(QStringLiteral("Atmosphere"));
    values.txtMood = read(QStringLiteral("Mood"));
    values.txtTempo = read(QStringLiteral("Tempo"));
    values.txtVerseCount = read(QStringLiteral("Verses"));
    values.txtStyle = read(QStringLiteral("Style"));
    values.txtTrackDescription = read(QStringLiteral("Track Description"));
    return values;
}

} // namespace SongText
