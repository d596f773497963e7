/*
 * Converts the song form to and from a preset. The Members table fixes each JSON member's name,
 * field and kind, and both text() and apply() walk it in the same order, so a Source is read and a
 * Target written one field at a time. save and load wrap these in file streams and return
 * FileResults, and load catches every failure. suggestedFileName and normalizeFile shape the name
 * a save dialog offers and the file it returns.
 */
#include "storage/PresetFile.h"

#include "platform/Exceptions.h"
#include "platform/Text.h"
#include "platform/TextInputStream.h"
#include "platform/TextOutputStream.h"
#include "storage/FileNames.h"

#include <nlohmann/json.hpp>

#include <QRegularExpression>

#include <array>

namespace PresetFile {

namespace {

using Json = nlohmann::ordered_json;

// Picks which Source and Target methods serve a member and how its value is spelt in the file.
enum class Kind { Text, Row, Check };

struct Member {
    const char *name;
    Field field;
    Kind kind;
};

// The file's members in the order they are written and applied.
constexpr std::array<Member, 16> Members {{
    {"author", Field::Author, Kind::Text},
    {"persona", Field::Persona, Kind::Text},
    {"genre", Field::Genre, Kind::Text},
    {"atmosphere", Field::Atmosphere, Kind::Text},
    {"mood", Field::Mood, Kind::Text},
    {"tempo", Field::Tempo, Kind::Text},
    {"style", Field::Style, Kind::Text},
    {"trackDescription", Field::TrackDescription, Kind::Text},
    {"verseCount", Field::VerseCount, Kind::Text},
    {"minLineCount", Field::MinimumLines, Kind::Row},
    {"vocals", Field::Vocals, Kind::Row},
    {"Intro", Field::Intro, Kind::Check},
    {"Chorus", Field::Chorus, Kind::Check},
    {"PreChorus", Field::PreChorus, Kind::Check},
    {"Bridge", Field::Bridge, Kind::Check},
    {"Outro", Field::Outro, Kind::Check},
}};

// Earlier versions wrote the minimum lines under this name.
constexpr const char *MinimumLinesAlias = "minLinesCount";

// Turns one field into the text stored for it: a Row as its index in decimal, e.g. "3", and a
// Check as "True" or "False".
QString valueText(const Source &form, const Member &member)
{
    switch (member.kind) {
    case Kind::Text:
        return form.Text(member.field);
    case Kind::Row:
        return QString::number(form.SelectedRow(member.field));
    case Kind::Check:
        return form.Checked(member.field) ? QStringLiteral("True") : QStringLiteral("False");
    }
    return {};
}

std::string utf8(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

QString memberText(const Json &object, const char *name)
{
    // apply checks contains() first, so at() finds the member and only its type is tested here:
    // "vocals":3 is refused because it is a number.
    const Json &value = object.at(name);
    if (!value.is_string())
        throw JSONException(
            QStringLiteral("The preset member \"%1\" is not text.").arg(QLatin1String(name)));
    return QString::fromStdString(value.get<std::string>());
}

int rowIndex(const QString &text, Field field, const char *name)
{
    // A whole number only: "3", " 3 ", "+3"; not "3.0", "three" or "".
    static const QRegularExpression WholeNumber(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
    // The popup's row count bounds the index: 9 for minimum lines and 6 for vocals, so "9" for
    // minimum lines fails with "0 to 8".
    const int rows = field == Field::Vocals ? VocalsRowCount : MinimumLinesRowCount;
    if (WholeNumber.match(text).hasMatch()) {
        bool ok = false;
        const qlonglong row = text.trimmed().toLongLong(&ok);
        if (ok && row >= 0 && row < rows)
            return static_cast<int>(row);
    }
    throw JSONException(QStringLiteral("The preset member \"%1\" is not a row from 0 to %2.")
                            .arg(QLatin1String(name))
                            .arg(rows - 1));
}

} // namespace

QString text(const Source &form)
{
    // ordered_json keeps insertion order, so members come out in Members order, and dump(-1)
    // writes it compact.
    Json object = Json::object();
    for (const Member &member : Members)
        object[member.name] = utf8(valueText(form, member));
    // Text fields can hold lone surrogates that UTF-8 cannot carry; they are
    // written as U+FFFD rather than failing the save.
    return QString::fromStdString(object.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void apply(const QString &presetText, Target &target)
{
    Json object;
    try {
        object = Json::parse(utf8(presetText));
    } catch (const Json::exception &error) {
        throw JSONException(QString::fromUtf8(error.what()));
    }
    // Valid JSON that is not an object, such as an array or a bare string, is refused before any
    // field is touched.
    if (!object.is_object())
        throw JSONException(QStringLiteral("A preset must be a JSON object."));

    for (const Member &member : Members) {
        const char *name = member.name;
        // The old name is read only when the current one is absent, so a file holding both uses
        // "minLineCount".
        if (member.field == Field::MinimumLines && !object.contains(name))
            name = MinimumLinesAlias;
        if (!object.contains(name))
            continue;
        const QString value = memberText(object, name);
        switch (member.kind) {
        case Kind::Text:
            target.SetText(member.field, value);
            break;
        case Kind::Row:
            target.SetSelectedRow(member.field, rowIndex(value, member.field, name));
            break;
        case Kind::Check:
            target.SetChecked(
                member.field, Text::equalsCI(Text::trim(value), QStringLiteral("True")));
            break;
        }
    }
}

FileResult save(const FolderItem &file, const Source &form)
{
    try {
        TextOutputStream output = TextOutputStream::Create(file);
        output.Write(text(form));
        output.Close();
    } catch (const IOException &error) {
        return {false, QStringLiteral("Unable to save settings: ") + error.Message()};
    }
    return {true, QStringLiteral("Presets saved.")};
}

FileResult load(const FolderItem &file, Target &target)
{
    // A missing file is reported before the try, with its own status and no change to the target.
    if (!file.Exists())
        return {false, QStringLiteral("No presets file found.")};
    // Every failure from here on, the target's included, reads the same to
    // the user; the fields already set keep their new values.
    try {
        TextInputStream input = TextInputStream::Open(file);
        const QString presetText = input.ReadAll(MaximumPresetBytes);
        input.Close();
        // A file of only blanks gets its own status and never reaches apply, so the target is
        // untouched.
        if (Text::trim(presetText).isEmpty())
            return {false, QStringLiteral("Preset file is empty.")};
        apply(presetText, target);
    } catch (...) {
        // Reached through catch (...), so the JSONException from apply and anything the target
        // raises all give this one status.
        return {false, QStringLiteral("Unable to load settings.")};
    }
    return {true, QStringLiteral("Presets loaded.")};
}

QString suggestedFileName(const QString &songTitle)
{
    // The title is trimmed before sanitising, e.g. "  Rain " becomes "Rain - Preset.preset".
    const QString title = FileNames::safe(Text::trim(songTitle));
    if (title.isEmpty())
        return QStringLiteral("Dodizo - Preset.preset");
    // A title with a dot is offered as it is, e.g. "v1.2" with no suffix added.
    if (title.contains(u'.'))
        return title;
    return title + QStringLiteral(" - Preset.preset");
}

std::optional<FolderItem> normalizeFile(const std::optional<FolderItem> &file)
{
    if (!file)
        return std::nullopt;
    const QString name = file->Name();
    if (Text::endsWithCI(name, QStringLiteral(".json"))
        || Text::endsWithCI(name, QStringLiteral(".preset")))
        return file;
    const std::optional<FolderItem> parent = file->Parent();
    // Without a parent folder the name cannot be rebuilt, so the file is kept without ".json".
    if (!parent)
        return file;
    // The sibling gets ".json" after the whole name, e.g. "mine.txt" becomes "mine.txt.json".
    return parent->Child(name + QStringLiteral(".json"));
}

} // namespace PresetFile
