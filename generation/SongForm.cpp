/*
 * Holds the song form as plain values. The fixed popup rows and the style placeholder live in
 * function-local statics that are built on first call. SongForm's two select methods keep each
 * popup's index and text in step, and openingForm and allFormFields give the starting form and the
 * field order.
 */
#include "generation/SongForm.h"

#include "platform/Text.h"

namespace SongText {

GenerationMode generationModeFromText(const QString &activeFormat)
{
    // The compare ignores case, so "minimax" and "MINIMAX" both give MiniMax, and every other
    // text, the empty one included, falls to Suno.
    return Text::equalsCI(activeFormat, QStringLiteral("MiniMax")) ? GenerationMode::MiniMax
                                                                   : GenerationMode::Suno;
}

QString generationModeText(GenerationMode mode)
{
    return mode == GenerationMode::MiniMax ? QStringLiteral("MiniMax") : QStringLiteral("Suno");
}

const QStringList &vocalRows()
{
    static const QStringList rows = {QStringLiteral("Male"), QStringLiteral("Female"),
        QStringLiteral("Male/Female"), QStringLiteral("Male Choir"), QStringLiteral("Female Choir"),
        QStringLiteral("Full Choir")};
    return rows;
}

const QStringList &minimumLinesRows()
{
    // SongForm's defaults read at(6) of this list, which is "8", so adding or removing a row ahead
    // of it changes the default minimum.
    static const QStringList rows = {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
        QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
        QStringLiteral("9"), QStringLiteral("10")};
    return rows;
}

const QString &stylePlaceholderText()
{
    static const QString text =
        QStringLiteral("Folk, Whimsical, Flute, Guitar, and Tambourine, Playful Acoustic");
    return text;
}

void SongForm::selectVocalRow(qint64 row)
{
    // With six vocal rows, row 9 gives -1, and value(-1) then returns an empty QString, so the
    // index and the text both say "none".
    popVocalSelectedRowIndex = row >= 0 && row < vocalRows().size() ? row : -1;
    popVocalSelectedRowText = vocalRows().value(popVocalSelectedRowIndex);
}

void SongForm::selectMinimumLinesRow(qint64 row)
{
    popMinimumLinesSelectedRowIndex = row >= 0 && row < minimumLinesRows().size() ? row : -1;
    popMinimumLinesSelectedRowText = minimumLinesRows().value(popMinimumLinesSelectedRowIndex);
}

SongForm openingForm()
{
    SongForm form;
    form.txtStyle = stylePlaceholderText();
    return form;
}

const FormFields &allFormFields()
{
    static const FormFields fields = {FormField::SongName, FormField::Author, FormField::Persona,
        FormField::Genre, FormField::Atmosphere, FormField::Mood, FormField::Tempo,
        FormField::VerseCount, FormField::Vocals, FormField::MinimumLines, FormField::Style,
        FormField::TrackDescription, FormField::Intro, FormField::PreChorus, FormField::Chorus,
        FormField::Bridge, FormField::Outro};
    return fields;
}

} // namespace SongText
