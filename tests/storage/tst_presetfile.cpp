/*
 * Tests PresetFile, which writes a form's values as one compact JSON object, reads such an object
 * back into a form, and derives file names for presets. The form is seen through two interfaces:
 * Source, read by text and save, and Target, filled by load one field at a time in Field order.
 * Values implements both, so a save followed by a load can be compared through the writer's text.
 * RecordingTarget logs each value applied and can throw at a chosen field to show what load keeps
 * when it stops. preset and fullWith build the raw file texts that the load rows use.
 */
#include "platform/Exceptions.h"
#include "platform/FolderItem.h"
#include "storage/PresetFile.h"
#include "tests/fakes/FileSizeLimit.h"
#include "tests/fakes/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <optional>
#include <utility>

using PresetFile::Field;

using TestFiles::fileBytes;
using TestFiles::writeBytes;

namespace {

// The style text of initialForm; the exact-text test expects it written as is, commas and spaces
// included.
const QString Placeholder =
    QStringLiteral("Folk, Whimsical, Flute, Guitar, and Tambourine, Playful Acoustic");

// A plain record of the form: the writer reads it and the reader fills it.
struct Values final : PresetFile::Source, PresetFile::Target {
    QString author;
    QString persona;
    QString genre;
    QString atmosphere;
    QString mood;
    QString tempo;
    QString style;
    QString trackDescription;
    QString verseCount;
    int minimumLinesRow = 0;
    int vocalsRow = 0;
    bool intro = false;
    bool chorus = false;
    bool preChorus = false;
    bool bridge = false;
    bool outro = false;

    // Each accessor reaches the member a Field maps to through a pointer to member. Callers must
    // pass a text field to the text pair, a row field to the row pair and a box field to the box
    // pair, because each table holds only its own kind.
    QString Text(Field field) const override { return this->*textMember(field); }
    qint64 SelectedRow(Field field) const override { return this->*rowMember(field); }
    bool Checked(Field field) const override { return this->*checkMember(field); }
    void SetText(Field field, const QString &value) override { this->*textMember(field) = value; }
    void SetSelectedRow(Field field, int value) override { this->*rowMember(field) = value; }
    void SetChecked(Field field, bool value) override { this->*checkMember(field) = value; }

private:
    // The members in the order of Field.
    static QString Values::*textMember(Field field)
    {
        // The table order must follow Field, since static_cast<int>(field) indexes it directly,
        // from author at 0 to verseCount at 8.
        static QString Values::*const Texts[] = {&Values::author, &Values::persona, &Values::genre,
            &Values::atmosphere, &Values::mood, &Values::tempo, &Values::style,
            &Values::trackDescription, &Values::verseCount};
        return Texts[static_cast<int>(field)];
    }
    static int Values::*rowMember(Field field)
    {
        // There are only two row fields, so any field other than Vocals maps to the minimum-lines
        // row.
        return field == Field::Vocals ? &Values::vocalsRow : &Values::minimumLinesRow;
    }
    static bool Values::*checkMember(Field field)
    {
        static bool Values::*const Checks[] = {
            &Values::intro, &Values::chorus, &Values::preChorus, &Values::bridge, &Values::outro};
        // Box fields follow Intro in Field, so subtracting Intro gives 0 to 4. Chorus, at 12 in
        // the fieldName table, minus Intro at 11 gives 1, which is the chorus member.
        return Checks[static_cast<int>(field) - static_cast<int>(Field::Intro)];
    }
};

// text_initialForm_isTheExactCompactObject expects these values byte for byte, so a change here
// changes that expected text too.
Values initialForm()
{
    Values values;
    values.author = QStringLiteral("Penwright");
    values.tempo = QStringLiteral("100");
    values.style = Placeholder;
    values.verseCount = QStringLiteral("2");
    values.minimumLinesRow = 6;
    values.vocalsRow = 0;
    values.intro = values.chorus = values.preChorus = values.bridge = values.outro = true;
    return values;
}

// Every field set to something no test file holds, so a field the reader
// leaves alone shows.
Values untouchedForm()
{
    // The boxes stay false, so a reader that skips a box is caught only when the saved box was
    // ticked. The rows are 1, so a skipped row shows unless the saved row is also 1.
    Values values;
    for (QString *text :
        {&values.author, &values.persona, &values.genre, &values.atmosphere, &values.mood,
            &values.tempo, &values.style, &values.trackDescription, &values.verseCount})
        *text = QStringLiteral("untouched");
    values.minimumLinesRow = 1;
    values.vocalsRow = 1;
    return values;
}

const char *fieldName(Field field)
{
    // Member names as the preset JSON spells them, in Field order. The same strings label
    // RecordingTarget's entries and are what failAt must name.
    static const char *const Names[] = {"author", "persona", "genre", "atmosphere", "mood", "tempo",
        "style", "trackDescription", "verseCount", "minLineCount", "vocals", "Intro", "Chorus",
        "PreChorus", "Bridge", "Outro"};
    return Names[static_cast<int>(field)];
}

// Records every application in order, and can fail at one field the way a
// control that has gone missing would.
class RecordingTarget final : public PresetFile::Target {
public:
    QStringList applied;
    QString failAt;

    void SetText(Field field, const QString &text) override { record(field, text); }
    void SetSelectedRow(Field field, int row) override { record(field, QString::number(row)); }
    void SetChecked(Field field, bool checked) override
    {
        record(field, checked ? QStringLiteral("true") : QStringLiteral("false"));
    }

private:
    void record(Field field, const QString &value)
    {
        const QString name = QLatin1String(fieldName(field));
        // The throw comes before the entry is appended, so the failing field itself never appears
        // in applied.
        if (name == failAt)
            throw NilObjectException(name);
        applied << name + u'=' + value;
    }
};

// A preset text from (member, raw JSON value) pairs, in the given order.
QByteArray preset(const QList<std::pair<QByteArray, QByteArray>> &members)
{
    // Members are joined with no spaces: {{"a","1"},{"b","2"}} gives {"a":1,"b":2}. Values are
    // pasted raw, so callers supply the quotes for strings.
    QByteArray text = "{";
    for (const auto &[name, value] : members) {
        // Only "{" is in the text before the first member, so commas are added from the second
        // member on.
        if (text.size() > 1)
            text += ',';
        text += '"' + name + "\":" + value;
    }
    return text + '}';
}

// Every known member as a quoted string. Rows and boxes are quoted too, which is the form load
// accepts.
const QList<std::pair<QByteArray, QByteArray>> FullMembers = {
    {"author", "\"a\""},
    {"persona", "\"p\""},
    {"genre", "\"g\""},
    {"atmosphere", "\"at\""},
    {"mood", "\"m\""},
    {"tempo", "\"120\""},
    {"style", "\"s\""},
    {"trackDescription", "\"t\""},
    {"verseCount", "\"3\""},
    {"minLineCount", "\"4\""},
    {"vocals", "\"5\""},
    {"Intro", "\"False\""},
    {"Chorus", "\"True\""},
    {"PreChorus", "\"False\""},
    {"Bridge", "\"True\""},
    {"Outro", "\"False\""},
};

// The entries the nine text members of FullMembers produce, in Field order. Failing rows compare
// against a prefix of this list.
const QStringList FullTexts = {"author=a", "persona=p", "genre=g", "atmosphere=at", "mood=m",
    "tempo=120", "style=s", "trackDescription=t", "verseCount=3"};

QByteArray fullWith(const QByteArray &name, const QByteArray &value)
{
    // Works on a copy so FullMembers stays intact for the other rows. Member order is kept, and a
    // name not in the list changes nothing.
    auto members = FullMembers;
    for (auto &member : members) {
        if (member.first == name)
            member.second = value;
    }
    return preset(members);
}

} // namespace

class PresetFileTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void text_initialForm_isTheExactCompactObject();
    void text_escapesOnlyWhatJsonRequires();
    void save_writesTheTextWithNoByteOrderMarkOrLineEnd();

    void roundTrip_restoresEveryValue_data();
    void roundTrip_restoresEveryValue();

    void load_data();
    void load();
    void load_failingTarget_keepsWhatWasApplied();
    void load_folder_isUnableToLoad();
    void load_notARegularFile_isUnableToLoadAtOnce_data();
    void load_notARegularFile_isUnableToLoadAtOnce();

    void save_unwritableFolder_reportsReason();
    void save_failingHalfWay_keepsOldPreset();
    void save_smallPresetOnFullDisk_reportsReasonAndKeepsOldPreset();

    void suggestedFileName_data();
    void suggestedFileName();
    void normalizeFile_data();
    void normalizeFile();
    void normalizeFile_none_isNone();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString &name) const { return m_dir->filePath(name); }
};

void PresetFileTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void PresetFileTest::text_initialForm_isTheExactCompactObject()
{
    // Members appear in Field order with no spaces, rows as quoted decimals and boxes as "True" or
    // "False".
    QCOMPARE(PresetFile::text(initialForm()),
        QStringLiteral("{\"author\":\"Penwright\",\"persona\":\"\",\"genre\":\"\","
                       "\"atmosphere\":\"\",\"mood\":\"\",\"tempo\":\"100\","
                       "\"style\":\"Folk, Whimsical, Flute, Guitar, and Tambourine, "
                       "Playful Acoustic\",\"trackDescription\":\"\",\"verseCount\":\"2\","
                       "\"minLineCount\":\"6\",\"vocals\":\"0\",\"Intro\":\"True\","
                       "\"Chorus\":\"True\",\"PreChorus\":\"True\",\"Bridge\":\"True\","
                       "\"Outro\":\"True\"}"));
}

void PresetFileTest::text_escapesOnlyWhatJsonRequires()
{
    Values values;
    // The quote, backslash and tab are escaped, but '/' and "ë" are written as they are.
    values.author = QStringLiteral("Zoë \"Z\" \\ A/B\t");
    values.style = QStringLiteral("line 1\r\nline 2\u0001");
    // An out-of-range row is still written, as "-1"; the writer does no range check.
    values.minimumLinesRow = -1;
    // Only chorus is ticked, so the ending shows "True" for Chorus alone and "False" for the
    // default boxes.
    values.chorus = true;

    const QString text = PresetFile::text(values);
    QVERIFY2(text.startsWith(
                 QStringLiteral("{\"author\":\"Zoë \\\"Z\\\" \\\\ A/B\\t\",\"persona\":\"\",")),
        qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("\"style\":\"line 1\\r\\nline 2\\u0001\",")));
    QVERIFY(text.contains(QStringLiteral("\"minLineCount\":\"-1\",\"vocals\":\"0\",")));
    QVERIFY(text.endsWith(
        QStringLiteral("\"Intro\":\"False\",\"Chorus\":\"True\",\"PreChorus\":\"False\","
                       "\"Bridge\":\"False\",\"Outro\":\"False\"}")));
}

void PresetFileTest::save_writesTheTextWithNoByteOrderMarkOrLineEnd()
{
    Values values = initialForm();
    values.persona = QStringLiteral("Café");
    const FolderItem file(path("Song - Preset.preset"));

    const FileResult result = PresetFile::save(file, values);

    QVERIFY(result.succeeded);
    QCOMPARE(result.status, QStringLiteral("Presets saved."));
    // The file holds exactly the UTF-8 of text(values), with no byte-order mark before "{" and no
    // line end after "}".
    QCOMPARE(fileBytes(file.NativePath()), PresetFile::text(values).toUtf8());
    QVERIFY(fileBytes(file.NativePath()).startsWith("{\"author\""));
    QVERIFY(fileBytes(file.NativePath()).endsWith("\"Outro\":\"True\"}"));
}

void PresetFileTest::roundTrip_restoresEveryValue_data()
{
    QTest::addColumn<Values>("values");

    QTest::newRow("initial form") << initialForm();

    Values lines = initialForm();
    lines.style = QStringLiteral("Dream pop,\r\nshoegaze\r\n\r\nwith reverb");
    lines.trackDescription = QStringLiteral("First line\r\nSecond line\r\n");
    // CR LF pairs inside texts must come back unchanged; normalizing them to LF would make the two
    // texts differ.
    QTest::newRow("line breaks in the areas") << lines;

    Values quotes;
    quotes.author = QStringLiteral("The \"Night\" Owls");
    quotes.genre = QStringLiteral("C:\\Music\\Folk {braces} [brackets]");
    quotes.mood = QStringLiteral("'single' and `back` quotes");
    quotes.minimumLinesRow = 0;
    // Rows 0 and 5 are the lowest and highest vocals rows that load accepts; load_data shows 6
    // refused.
    quotes.vocalsRow = 5;
    QTest::newRow("quotes, backslashes, unticked boxes, first and last rows") << quotes;

    Values international;
    international.author = QStringLiteral("Zoë Ångström");
    international.persona = QStringLiteral("夜の歌い手");
    international.atmosphere = QStringLiteral("Ночь, дождь 🌧️🎸");
    international.style = QStringLiteral("Fado – saudade “tristeza”");
    // Row 8 is the highest minimum-lines row; load_data shows 9 refused.
    international.minimumLinesRow = 8;
    international.intro = international.outro = true;
    QTest::newRow("non-ASCII and emoji") << international;

    Values blanks = initialForm();
    blanks.author = QStringLiteral("  padded author  ");
    blanks.tempo = QStringLiteral(" 90 ");
    blanks.verseCount = QStringLiteral("\t4");
    QTest::newRow("blanks kept at both ends") << blanks;

    Values longTexts = initialForm();
    QString description;
    // Once quotes and line ends are escaped, the saved text runs to about a megabyte. The load
    // succeeding means MaximumPresetBytes lies above that size.
    for (int i = 0; i < 20000; ++i)
        description += QStringLiteral("Verse %1 climbs, \"quoted\" and ünïcode.\r\n").arg(i);
    longTexts.trackDescription = description;
    longTexts.style = QString(70000, u'x');
    QTest::newRow("very long texts") << longTexts;
}

void PresetFileTest::roundTrip_restoresEveryValue()
{
    QFETCH(Values, values);
    const FolderItem file(path("round.preset"));
    QVERIFY(PresetFile::save(file, values).succeeded);

    // Starting from untouchedForm makes any field that load leaves alone differ from the saved
    // value.
    Values loaded = untouchedForm();
    const FileResult result = PresetFile::load(file, loaded);

    QCOMPARE(result.status, QStringLiteral("Presets loaded."));
    QVERIFY(result.succeeded);
    // The writer's text covers every field, so equal texts mean equal forms.
    QCOMPARE(PresetFile::text(loaded), PresetFile::text(values));
}

void PresetFileTest::load_data()
{
    // An empty optional means no file is written, which gives the missing-file case.
    QTest::addColumn<std::optional<QByteArray>>("content");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("applied");

    const QString loaded = QStringLiteral("Presets loaded.");
    const QString unable = QStringLiteral("Unable to load settings.");
    const QString empty = QStringLiteral("Preset file is empty.");
    // Sixteen entries: nine texts, minimum lines, vocals, then the five boxes. Boxes are recorded
    // as "true" or "false" whatever spelling the file used.
    const QStringList full = FullTexts
        + QStringList {"minLineCount=4", "vocals=5", "Intro=false", "Chorus=true",
            "PreChorus=false", "Bridge=true", "Outro=false"};
    // The list when vocals is refused: everything up to minimum lines. Load applies fields one by
    // one, stops at the first bad one and does not undo the earlier ones.
    const QStringList textsAndLines = FullTexts + QStringList {"minLineCount=4"};

    QTest::newRow("missing file") << std::optional<QByteArray>() << "No presets file found."
                                  << QStringList();
    // Empty, blank-only and byte-order-mark-only files all count as empty rather than as broken
    // JSON.
    QTest::newRow("empty file") << std::optional(QByteArray()) << empty << QStringList();
    QTest::newRow("white space only")
        << std::optional(QByteArray(" \r\n\t \n")) << empty << QStringList();
    QTest::newRow("byte-order mark only")
        << std::optional(QByteArray("\xEF\xBB\xBF")) << empty << QStringList();
    // An object with no known member loads fine and applies nothing.
    QTest::newRow("empty object") << std::optional(QByteArray("{}")) << loaded << QStringList();
    QTest::newRow("full preset") << std::optional(preset(FullMembers)) << loaded << full;
    QTest::newRow("byte-order mark and line end")
        << std::optional("\xEF\xBB\xBF" + preset(FullMembers) + "\r\n") << loaded << full;
    // Blanks after the object are valid JSON, so the size alone decides.
    const qsizetype limit = qsizetype(PresetFile::MaximumPresetBytes);
    QByteArray atLimit = preset(FullMembers);
    // Padding with spaces brings the file to exactly MaximumPresetBytes. The next row adds one
    // byte and is refused before any field is applied.
    atLimit += QByteArray(limit - atLimit.size(), ' ');
    QTest::newRow("exactly the size limit") << std::optional(atLimit) << loaded << full;
    QTest::newRow("one byte over the size limit")
        << std::optional(atLimit + ' ') << unable << QStringList();
    // Application follows Field order, not file order: mood comes before Outro although Outro is
    // written first. Names are case-sensitive, so "Author" is ignored just like "songName".
    QTest::newRow("pretty-printed, members shuffled, unknown ones ignored")
        << std::optional(QByteArray("{\n  \"Outro\": \"true\",\n  \"songName\": \"x\",\n"
                                    "  \"Author\": \"wrong case\",\n  \"mood\": \"calm\"\n}"))
        << loaded << QStringList {"mood=calm", "Outro=true"};
    QTest::newRow("escapes decoded")
        << std::optional(QByteArray("{\"style\":\"a\\r\\nb \\\"q\\\" \\u00e9\\ud83c\\udfb8\\/\"}"))
        << loaded << QStringList {QStringLiteral("style=a\r\nb \"q\" é🎸/")};
    // Invalid UTF-8 decodes to U+FFFD instead of failing the load.
    QTest::newRow("invalid UTF-8 replaced")
        << std::optional(QByteArray("{\"genre\":\"caf\xE9\"}")) << loaded
        << QStringList {QStringLiteral("genre=caf\uFFFD")};

    QTest::newRow("not JSON") << std::optional(QByteArray("author=a")) << unable << QStringList();
    // The first 120 bytes of the full preset end inside the object. Nothing is applied, so parse
    // errors are found before any field is set.
    QTest::newRow("cut off") << std::optional(preset(FullMembers).left(120)) << unable
                             << QStringList();
    QTest::newRow("trailing text")
        << std::optional(preset(FullMembers) + " x") << unable << QStringList();
    QTest::newRow("array") << std::optional(QByteArray("[{\"author\":\"a\"}]")) << unable
                           << QStringList();
    QTest::newRow("string") << std::optional(QByteArray("\"author\"")) << unable << QStringList();
    // A nesting 100000 arrays deep is refused with nothing applied, even though the outer value is
    // an object.
    QTest::newRow("deeply nested")
        << std::optional("{\"author\":" + QByteArray(100000, '[') + QByteArray(100000, ']') + "}")
        << unable << QStringList();

    QTest::newRow("vocals in letters")
        << std::optional(fullWith("vocals", "\"Female\"")) << unable << textsAndLines;
    // Vocals rows run from 0 to 5. "6", "-1", letters and a value beyond any integer type are all
    // refused.
    QTest::newRow("vocals past the last row")
        << std::optional(fullWith("vocals", "\"6\"")) << unable << textsAndLines;
    QTest::newRow("vocals negative")
        << std::optional(fullWith("vocals", "\"-1\"")) << unable << textsAndLines;
    QTest::newRow("vocals too large for any integer")
        << std::optional(fullWith("vocals", "\"99999999999999999999\"")) << unable << textsAndLines;
    // Minimum-lines rows run from 0 to 8. Only FullTexts is applied because this field comes right
    // after the texts.
    QTest::newRow("minimum lines past the last row")
        << std::optional(fullWith("minLineCount", "\"9\"")) << unable << FullTexts;
    // A row must be an integer string, so "2.0", "" and a bare JSON number are all refused.
    QTest::newRow("minimum lines with a fraction")
        << std::optional(fullWith("minLineCount", "\"2.0\"")) << unable << FullTexts;
    QTest::newRow("minimum lines empty")
        << std::optional(fullWith("minLineCount", "\"\"")) << unable << FullTexts;
    QTest::newRow("minimum lines as a JSON number")
        << std::optional(fullWith("minLineCount", "4")) << unable << FullTexts;
    // tempo is the sixth text, so the five texts before it are applied and then load stops. Text
    // members must be JSON strings.
    QTest::newRow("text as a JSON number")
        << std::optional(fullWith("tempo", "120")) << unable << FullTexts.mid(0, 5);
    // full.mid(0, 12) ends at Intro, so the JSON boolean for Chorus stops the load. Box members
    // must be strings.
    QTest::newRow("check box as a JSON boolean")
        << std::optional(fullWith("Chorus", "true")) << unable << full.mid(0, 12);
    // null for the first text stops the load before anything is applied.
    QTest::newRow("text as null") << std::optional(fullWith("author", "null")) << unable
                                  << QStringList();

    // Blanks around a row and a leading plus sign are allowed: " +3 " applies row 3.
    QTest::newRow("row with blanks and sign")
        << std::optional(QByteArray("{\"minLineCount\":\" +3 \",\"vocals\":\"0\"}")) << loaded
        << QStringList {"minLineCount=3", "vocals=0"};
    // minLinesCount counts as minimum lines only when minLineCount is absent. When both are
    // present the new name wins and a bad old value is ignored.
    QTest::newRow("old name for minimum lines")
        << std::optional(QByteArray("{\"minLinesCount\":\"5\"}")) << loaded
        << QStringList {"minLineCount=5"};
    QTest::newRow("new name wins over the old one")
        << std::optional(QByteArray("{\"minLinesCount\":\"5\",\"minLineCount\":\"2\"}")) << loaded
        << QStringList {"minLineCount=2"};
    QTest::newRow("bad old name counts only without the new one")
        << std::optional(QByteArray("{\"minLinesCount\":\"x\",\"minLineCount\":\"2\"}")) << loaded
        << QStringList {"minLineCount=2"};
    // Only "true", in any letter case and with blanks around it, ticks a box. "yes", "1" and an
    // empty string all untick it.
    QTest::newRow("check box spellings")
        << std::optional(QByteArray("{\"Intro\":\" true \",\"Chorus\":\"TRUE\",\"PreChorus\":"
                                    "\"yes\",\"Bridge\":\"1\",\"Outro\":\"\"}"))
        << loaded
        << QStringList {
               "Intro=true", "Chorus=true", "PreChorus=false", "Bridge=false", "Outro=false"};
}

void PresetFileTest::load()
{
    QFETCH(std::optional<QByteArray>, content);
    QFETCH(QString, status);
    QFETCH(QStringList, applied);

    const FolderItem file(path("test.preset"));
    if (content)
        QVERIFY(writeBytes(file.NativePath(), *content));
    RecordingTarget target;
    const FileResult result = PresetFile::load(file, target);

    QCOMPARE(result.status, status);
    // succeeded is true exactly when the status is "Presets loaded.", so each row's status alone
    // decides the outcome.
    QCOMPARE(result.succeeded, status == QStringLiteral("Presets loaded."));
    QCOMPARE(target.applied, applied);
}

void PresetFileTest::load_failingTarget_keepsWhatWasApplied()
{
    const FolderItem file(path("test.preset"));
    QVERIFY(writeBytes(file.NativePath(), preset(FullMembers)));
    RecordingTarget target;
    // style is the seventh text, so the six before it are applied and kept. Load turns the throw
    // into a failed result instead of passing it on.
    target.failAt = QStringLiteral("style");

    const FileResult result = PresetFile::load(file, target);

    QVERIFY(!result.succeeded);
    QCOMPARE(result.status, QStringLiteral("Unable to load settings."));
    QCOMPARE(target.applied, FullTexts.mid(0, 6));
}

void PresetFileTest::load_folder_isUnableToLoad()
{
    // A folder with a preset name must be refused rather than read.
    QVERIFY(QDir(m_dir->path()).mkdir("folder.preset"));
    RecordingTarget target;
    const FileResult result = PresetFile::load(FolderItem(path("folder.preset")), target);
    QCOMPARE(result.status, QStringLiteral("Unable to load settings."));
    QVERIFY(!result.succeeded);
}

void PresetFileTest::load_notARegularFile_isUnableToLoadAtOnce_data()
{
    QTest::addColumn<QString>("name");
    // A pipe with no writer would block the reader for ever; the device
    // never ends.
    QTest::newRow("pipe") << "pipe.preset";
    QTest::newRow("link to a pipe") << "link.preset";
    QTest::newRow("endless device") << "/dev/zero";
}

void PresetFileTest::load_notARegularFile_isUnableToLoadAtOnce()
{
    QFETCH(QString, name);
    // The pipe and the link are made for every row in the fresh folder from init, so the link
    // always has a target. The /dev/zero row uses its absolute path as given.
    QCOMPARE(mkfifo(QFile::encodeName(path("pipe.preset")).constData(), 0600), 0);
    QVERIFY(QFile::link(path("pipe.preset"), path("link.preset")));

    RecordingTarget target;
    const FileResult result =
        PresetFile::load(FolderItem(name.startsWith(u'/') ? name : path(name)), target);

    QVERIFY(!result.succeeded);
    QCOMPARE(result.status, QStringLiteral("Unable to load settings."));
    // Nothing applied shows that load gave up before reading any data: it neither waits on the
    // pipe nor reads the device.
    QCOMPARE(target.applied, QStringList());
}

void PresetFileTest::save_unwritableFolder_reportsReason()
{
    // The folder "missing" is never created, so save cannot create its file there.
    const FolderItem file(path("missing/Song - Preset.preset"));
    const FileResult result = PresetFile::save(file, initialForm());

    QVERIFY(!result.succeeded);
    QVERIFY2(result.status.startsWith(QStringLiteral("Unable to save settings: ")),
        qPrintable(result.status));
    QVERIFY2(result.status.contains(file.NativePath()), qPrintable(result.status));
    // A failed save must leave no file at the chosen path.
    QVERIFY(!file.Exists());
}

void PresetFileTest::save_failingHalfWay_keepsOldPreset()
{
    const QByteArray old = preset(FullMembers);
    QVERIFY(writeBytes(path("keep.preset"), old));
    Values values = initialForm();
    // 200000 characters of description far exceed the 8192-byte limit, so the write fails partway.
    values.trackDescription = QString(200000, u'd');

    FileResult result;
    {
        const FileSizeLimit limit(8192);
        result = PresetFile::save(FolderItem(path("keep.preset")), values);
    }

    QVERIFY(!result.succeeded);
    QVERIFY2(result.status.startsWith(QStringLiteral("Unable to save settings: ")),
        qPrintable(result.status));
    QCOMPARE(fileBytes(path("keep.preset")), old);
    // Hidden files are listed as well, so a temporary file left by the failed write would show up
    // here.
    QCOMPARE(
        QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList {"keep.preset"});
}

void PresetFileTest::save_smallPresetOnFullDisk_reportsReasonAndKeepsOldPreset()
{
    const QByteArray old = preset(FullMembers);
    QVERIFY(writeBytes(path("keep.preset"), old));
    const FolderItem file(path("keep.preset"));

    FileResult result;
    {
        // Less room than the few hundred bytes of an ordinary preset.
        const FileSizeLimit limit(100);
        // The exact status fixes the "Could not write" wording, the native path and the reason
        // text.
        result = PresetFile::save(file, initialForm());
    }

    QVERIFY(!result.succeeded);
    QCOMPARE(result.status,
        QStringLiteral("Unable to save settings: Could not write \"%1\": File too large.")
            .arg(file.NativePath()));
    QCOMPARE(fileBytes(path("keep.preset")), old);
    QCOMPARE(
        QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList {"keep.preset"});
}

void PresetFileTest::suggestedFileName_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("suggested");
    // An empty or blank title falls back to "Dodizo" as the name part.
    QTest::newRow("empty") << ""
                           << "Dodizo - Preset.preset";
    QTest::newRow("blanks only") << " \t "
                                 << "Dodizo - Preset.preset";
    QTest::newRow("trimmed and extended") << "  Rain Song  "
                                          << "Rain Song - Preset.preset";
    // A title containing a dot is only trimmed and cleaned, with no " - Preset.preset" added;
    // "Mine.preset" stays as it is.
    QTest::newRow("a dot anywhere keeps the title alone") << " Song v1.2 "
                                                          << "Song v1.2";
    QTest::newRow("title already a preset name") << "Mine.preset"
                                                 << "Mine.preset";
    QTest::newRow("only the slash of all punctuation is replaced")
        << "AC/DC: \"Live\" <1> | *?\\"
        << "AC_DC: \"Live\" <1> | *?\\ - Preset.preset";
    // DEL and a C1 control become underscores, just like the C0 control.
    QTest::newRow("control characters")
        << QStringLiteral("Line\u0001one\u007Ftwo\u009B") << "Line_one_two_ - Preset.preset";
    // With slashes replaced the name holds no folder part, and its dots keep it from getting the
    // suffix.
    QTest::newRow("a path is flattened") << "../../etc/passwd"
                                         << ".._.._etc_passwd";
    QTest::newRow("non-ASCII kept") << "Zoë – 夜"
                                    << "Zoë – 夜 - Preset.preset";
}

void PresetFileTest::suggestedFileName()
{
    QFETCH(QString, title);
    QFETCH(QString, suggested);
    QCOMPARE(PresetFile::suggestedFileName(title), suggested);
}

void PresetFileTest::normalizeFile_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("saved");
    QTest::newRow("json") << "a.json"
                          << "a.json";
    QTest::newRow("preset") << "a.preset"
                            << "a.preset";
    QTest::newRow("endings in any letter case") << "a.JsOn"
                                                << "a.JsOn";
    QTest::newRow("preset in capitals") << "a.PRESET"
                                        << "a.PRESET";
    // Any name not ending in .json or .preset, in any letter case, gets ".json" appended, even
    // when it already has another extension.
    QTest::newRow("no extension gets json, never preset") << "Rain"
                                                          << "Rain.json";
    QTest::newRow("other extension kept") << "Song v1.2"
                                          << "Song v1.2.json";
    QTest::newRow("text file") << "Rain.txt"
                               << "Rain.txt.json";
    // Only the final extension counts, so ".preset" inside the name does not stop ".json" from
    // being added.
    QTest::newRow("ending only inside the name") << "a.preset.bak"
                                                 << "a.preset.bak.json";
}

void PresetFileTest::normalizeFile()
{
    QFETCH(QString, chosen);
    QFETCH(QString, saved);
    const FolderItem folder(m_dir->path());
    const std::optional<FolderItem> result = PresetFile::normalizeFile(folder.Child(chosen));
    QVERIFY(result.has_value());
    QCOMPARE(result->Name(), saved);
    // The result stays in the same folder, and normalizing only renames, so no file is created.
    QCOMPARE(*result->Parent(), folder);
    QVERIFY(!result->Exists());
}

void PresetFileTest::normalizeFile_none_isNone()
{
    // No chosen file stays no file.
    QVERIFY(!PresetFile::normalizeFile(std::nullopt).has_value());
    const FolderItem root(QDir::rootPath());
    // The root folder is returned unchanged rather than given a ".json" name.
    QCOMPARE(PresetFile::normalizeFile(root), std::optional<FolderItem>(root));
}

QTEST_GUILESS_MAIN(PresetFileTest)
#include "tst_presetfile.moc"
