/*
 * Tests for the song prompt builders and the helpers that feed them. build() maps a Builder to
 * BuildGroqPrompt, BuildMiniMaxPrompt or BuildTagsOnlyTemplate, so a row can choose the builder
 * and the GenerationMode on their own. Each builder returns a ComposedText holding the prompt text
 * and the structureSequence it listed. Golden rows compare that text with data files read through
 * SongTestData and check that the output repeats. The remaining slots pin the fallbacks for blank
 * fields, persona handling, mode parsing, verse count, tempo, vocal choice, bracket formatting,
 * the structure sequence and the neon rule, one helper per slot pair.
 */
#include "generation/SongPrompts.h"

#include "SongTestData.h"

#include <QtTest>

using SongText::ComposedText;
using SongText::GenerationMode;
using SongText::SongForm;

namespace {

// Chooses the builder; TagsOnly has no mode of its own, so its rows pass Suno.
enum class Builder { Suno, MiniMax, TagsOnly };

// TagsOnly breaks out to the call after the switch, so every path returns, even for a value
// outside the enum.
ComposedText build(Builder builder, const SongForm &form, GenerationMode mode)
{
    switch (builder) {
    case Builder::Suno:
        return SongText::BuildGroqPrompt(form, mode);
    case Builder::MiniMax:
        return SongText::BuildMiniMaxPrompt(form, mode);
    case Builder::TagsOnly:
        break;
    }
    return SongText::BuildTagsOnlyTemplate(form, mode);
}

} // namespace

// Custom types must be declared as metatypes before addColumn and QFETCH can carry them.
Q_DECLARE_METATYPE(Builder)
Q_DECLARE_METATYPE(GenerationMode)

class SongPromptsTest : public QObject {
    Q_OBJECT

private slots:
    void builders_matchGoldenFiles_data();
    void builders_matchGoldenFiles();
    void builders_returnTheSequenceTheyListed();
    void builders_blankFields_writeEmptyBracketsAndFallbacks_data();
    void builders_blankFields_writeEmptyBracketsAndFallbacks();
    void tagsOnly_persona_onlyWhenTextIsNotEmpty();
    void generationModeFromText_data();
    void generationModeFromText();
    void determineVerseCount_data();
    void determineVerseCount();
    void resolveTempoValue_data();
    void resolveTempoValue();
    void resolveVocalChoice_data();
    void resolveVocalChoice();
    void formatBracketValue_data();
    void formatBracketValue();
    void populateStructureSequence_data();
    void populateStructureSequence();
    void userAllowsNeon_data();
    void userAllowsNeon();
};

void SongPromptsTest::builders_matchGoldenFiles_data()
{
    QTest::addColumn<Builder>("builder");
    QTest::addColumn<SongForm>("form");
    QTest::addColumn<GenerationMode>("mode");
    QTest::addColumn<QString>("golden");

    // Both forms come from SongTestData: defaultForm is the starting form and realisticForm is a
    // filled one.
    const SongForm initial = SongTestData::defaultForm();
    const SongForm filled = SongTestData::realisticForm();
    QTest::newRow("suno, default form")
        << Builder::Suno << initial << GenerationMode::Suno << "suno-prompt-default.txt";
    QTest::newRow("suno, realistic form")
        << Builder::Suno << filled << GenerationMode::Suno << "suno-prompt-realistic.txt";
    QTest::newRow("minimax, default form")
        << Builder::MiniMax << initial << GenerationMode::MiniMax << "minimax-prompt-default.txt";
    QTest::newRow("minimax, realistic form")
        << Builder::MiniMax << filled << GenerationMode::MiniMax << "minimax-prompt-realistic.txt";
    QTest::newRow("tags only, default form")
        << Builder::TagsOnly << initial << GenerationMode::Suno << "tags-only-template-default.txt";
    QTest::newRow("tags only, realistic form")
        << Builder::TagsOnly << filled << GenerationMode::Suno
        << "tags-only-template-realistic.txt";
}

void SongPromptsTest::builders_matchGoldenFiles()
{
    QFETCH(Builder, builder);
    QFETCH(SongForm, form);
    QFETCH(GenerationMode, mode);
    QFETCH(QString, golden);

    const QString text = build(builder, form, mode).text;
    // Uses the helper sameText rather than QCOMPARE, so the comparison rule is the helper's.
    QVERIFY(SongTestData::sameText(text, SongTestData::readData(golden)));
    // Building twice from the same form gives the same text.
    QCOMPARE(build(builder, form, mode).text, text);
}

void SongPromptsTest::builders_returnTheSequenceTheyListed()
{
    const SongForm form = SongTestData::realisticForm();
    // For realisticForm these lists show three verses with intro, chorus, bridge and outro but no
    // pre-chorus; MiniMax has no intro and no numbering.
    const QStringList suno = {"[Intro]", "[Verse 1]", "[Chorus]", "[Verse 2]", "[Chorus]",
        "[Verse 3]", "[Chorus]", "[Bridge]", "[Final Chorus]", "[Outro]"};
    const QStringList miniMax = {"[Verse]", "[Chorus]", "[Verse]", "[Chorus]", "[Verse]",
        "[Chorus]", "[Bridge]", "[Chorus]", "[Outro]"};
    QCOMPARE(SongText::BuildGroqPrompt(form, GenerationMode::Suno).structureSequence, suno);
    QCOMPARE(SongText::BuildTagsOnlyTemplate(form, GenerationMode::Suno).structureSequence, suno);
    QCOMPARE(
        SongText::BuildMiniMaxPrompt(form, GenerationMode::MiniMax).structureSequence, miniMax);
    // The sequence follows the mode it is given, not the builder.
    QCOMPARE(SongText::BuildGroqPrompt(form, GenerationMode::MiniMax).structureSequence, miniMax);
}

void SongPromptsTest::builders_blankFields_writeEmptyBracketsAndFallbacks_data()
{
    QTest::addColumn<Builder>("builder");
    QTest::addColumn<QStringList>("expectedLines");
    // Blank text fields give "[Label: ]", a blank tempo gives 0 and a missing verse count gives 2,
    // and with no vocal row selected "Male" is used even though the row text says Female.
    const QStringList shared = {"[Title: ]", "[Genre: ]", "[Atmosphere: ]", "[Mood: ]", "[Style: ]",
        "[Track Description: ]", "[Tempo: 0 bpm]", "[Verses: 2]", "[Vocals: Male]"};
    // Suno and tags-only write Author, MiniMax writes Name instead, and tags-only adds a BPM line.
    QTest::newRow("suno") << Builder::Suno << (shared + QStringList {"[Author: ]"});
    QTest::newRow("minimax") << Builder::MiniMax << (shared + QStringList {"[Name: ]"});
    QTest::newRow("tags only") << Builder::TagsOnly
                               << (shared + QStringList {"[Author: ]", "[BPM: 0]"});
}

void SongPromptsTest::builders_blankFields_writeEmptyBracketsAndFallbacks()
{
    QFETCH(Builder, builder);
    QFETCH(QStringList, expectedLines);

    // An author of only spaces counts as blank, so its bracket is empty.
    SongForm form;
    form.txtAuthor = QStringLiteral("   ");
    form.txtTempo = QStringLiteral("  ");
    form.txtVerseCount = QString();
    form.popVocalSelectedRowIndex = -1;
    form.popVocalSelectedRowText = QStringLiteral("Female");
    // Each expected entry must be a whole CRLF line; every builder gets Suno mode here.
    const QStringList lines = build(builder, form, GenerationMode::Suno).text.split("\r\n");
    for (const QString &line : expectedLines)
        QVERIFY2(lines.contains(line), qPrintable(line));
}

void SongPromptsTest::tagsOnly_persona_onlyWhenTextIsNotEmpty()
{
    SongForm form;
    QStringList lines =
        SongText::BuildTagsOnlyTemplate(form, GenerationMode::Suno).text.split("\r\n");
    // mid(1, ...) skips the first line; a default form has an author and no persona, so no persona
    // line appears between author and genre.
    QCOMPARE(lines.mid(1, 2), QStringList({"[Author: Penwright]", "[Genre: ]"}));

    // Blank text is not empty, so the persona line now appears, with its value trimmed to nothing.
    form.txtPersona = QStringLiteral("  ");
    lines = SongText::BuildTagsOnlyTemplate(form, GenerationMode::Suno).text.split("\r\n");
    QCOMPARE(lines.mid(1, 3), QStringList({"[Author: Penwright]", "[Persona: ]", "[Genre: ]"}));

    // The AI prompts never carry the persona.
    form.txtPersona = QStringLiteral("The Ferryman");
    QVERIFY(!SongText::BuildGroqPrompt(form, GenerationMode::Suno).text.contains("Ferryman"));
    QVERIFY(!SongText::BuildMiniMaxPrompt(form, GenerationMode::MiniMax).text.contains("Ferryman"));
}

void SongPromptsTest::generationModeFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<GenerationMode>("expected");
    // Only "MiniMax" in any letter case picks MiniMax; anything else, even with a trailing space,
    // falls back to Suno.
    QTest::newRow("MiniMax") << "MiniMax" << GenerationMode::MiniMax;
    QTest::newRow("any letter case") << "miniMAX" << GenerationMode::MiniMax;
    QTest::newRow("Suno") << "Suno" << GenerationMode::Suno;
    QTest::newRow("empty") << "" << GenerationMode::Suno;
    QTest::newRow("not trimmed") << "MiniMax " << GenerationMode::Suno;
}

void SongPromptsTest::generationModeFromText()
{
    QFETCH(QString, text);
    QFETCH(GenerationMode, expected);
    QCOMPARE(SongText::generationModeFromText(text), expected);
    // Turning a mode into text and back must give the same mode.
    QCOMPARE(SongText::generationModeFromText(SongText::generationModeText(expected)), expected);
}

void SongPromptsTest::determineVerseCount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("expected");
    // Values below 2, negatives and text that is not a number give 2; a leading number is read ("3
    // verses" gives 3, "2.9" gives 2); there is no upper bound up to 12, but an overflowing value
    // gives MaximumVerseCount.
    QTest::newRow("empty") << "" << qint64(2);
    QTest::newRow("zero") << "0" << qint64(2);
    QTest::newRow("one") << "1" << qint64(2);
    QTest::newRow("three") << "3" << qint64(3);
    QTest::newRow("four") << "4" << qint64(4);
    QTest::newRow("no upper clamp of the form's range") << "12" << qint64(12);
    QTest::newRow("fraction truncates") << "2.9" << qint64(2);
    QTest::newRow("negative") << "-5" << qint64(2);
    QTest::newRow("number then word") << "3 verses" << qint64(3);
    QTest::newRow("word only") << "three" << qint64(2);
    QTest::newRow("runaway value is capped")
        << "99999999999999999999" << SongText::MaximumVerseCount;
}

void SongPromptsTest::determineVerseCount()
{
    QFETCH(QString, text);
    QFETCH(qint64, expected);
    SongForm form;
    form.txtVerseCount = text;
    QCOMPARE(SongText::DetermineVerseCount(form), expected);
}

void SongPromptsTest::resolveTempoValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The tempo is trimmed, blank text gives "0", and text that is not a number is kept once
    // trimmed.
    QTest::newRow("padded") << "  96 "
                            << "96";
    QTest::newRow("empty") << ""
                           << "0";
    QTest::newRow("blanks") << " \t "
                            << "0";
    QTest::newRow("not a number stays") << " fast-ish "
                                        << "fast-ish";
}

void SongPromptsTest::resolveTempoValue()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    SongForm form;
    form.txtTempo = text;
    QCOMPARE(SongText::ResolveTempoValue(form), expected);
}

void SongPromptsTest::resolveVocalChoice_data()
{
    QTest::addColumn<qint64>("index");
    QTest::addColumn<QString>("rowText");
    QTest::addColumn<QString>("expected");
    // Index -1 or blank row text gives "Male"; otherwise the row text is trimmed and used.
    QTest::newRow("no row selected") << qint64(-1) << "Female"
                                     << "Male";
    QTest::newRow("selected row") << qint64(4) << "Female Choir"
                                  << "Female Choir";
    QTest::newRow("blank row") << qint64(2) << "  "
                               << "Male";
    QTest::newRow("padded row") << qint64(1) << " Female "
                                << "Female";
}

void SongPromptsTest::resolveVocalChoice()
{
    QFETCH(qint64, index);
    QFETCH(QString, rowText);
    QFETCH(QString, expected);
    SongForm form;
    form.popVocalSelectedRowIndex = index;
    form.popVocalSelectedRowText = rowText;
    QCOMPARE(SongText::ResolveVocalChoice(form), expected);
}

void SongPromptsTest::formatBracketValue_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    // Only the value is trimmed, including CR and LF at its ends; the label is kept as given and
    // nothing is escaped.
    QTest::newRow("value trimmed") << "Title"
                                   << "  Night Ferry \t"
                                   << "[Title: Night Ferry]";
    QTest::newRow("empty value") << "Hook"
                                 << ""
                                 << "[Hook: ]";
    QTest::newRow("blank value") << "Hook"
                                 << " \r\n "
                                 << "[Hook: ]";
    QTest::newRow("label kept as given") << " Mood"
                                         << "calm"
                                         << "[ Mood: calm]";
    // Line breaks inside the value stay, and only the trailing one is removed.
    QTest::newRow("inner line break stays") << "Style"
                                            << "Folk,\r\nFiddle\r\n"
                                            << "[Style: Folk,\r\nFiddle]";
    QTest::newRow("nothing escaped") << "Genre"
                                     << "[Rock] \"x\""
                                     << "[Genre: [Rock] \"x\"]";
}

void SongPromptsTest::formatBracketValue()
{
    QFETCH(QString, label);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QCOMPARE(SongText::FormatBracketValue(label, value), expected);
}

void SongPromptsTest::populateStructureSequence_data()
{
    QTest::addColumn<GenerationMode>("mode");
    QTest::addColumn<qint64>("verses");
    QTest::addColumn<QString>("boxes"); // letters of the checked boxes: I P C B O
    QTest::addColumn<QStringList>("expected");

    const auto suno = GenerationMode::Suno;
    const auto miniMax = GenerationMode::MiniMax;
    // Suno: intro, then for each verse "[Verse n]" with pre-chorus and chorus, then bridge, final
    // chorus and outro.
    QTest::newRow("suno, all boxes, two verses")
        << suno << qint64(2) << "IPCBO"
        << QStringList {"[Intro]", "[Verse 1]", "[Pre-Chorus]", "[Chorus]", "[Verse 2]",
               "[Pre-Chorus]", "[Chorus]", "[Bridge]", "[Final Chorus]", "[Outro]"};
    // MiniMax: no intro even when its box is ticked, unnumbered verses, "[Pre-chorus]" with a
    // lower-case c, and a plain chorus instead of a final chorus.
    QTest::newRow("minimax, all boxes, two verses")
        << miniMax << qint64(2) << "IPCBO"
        << QStringList {"[Verse]", "[Pre-chorus]", "[Chorus]", "[Verse]", "[Pre-chorus]",
               "[Chorus]", "[Bridge]", "[Chorus]", "[Outro]"};
    // A count of 1, 0 or -3 gives one verse group; addRow prints the count into the row name.
    for (const qint64 verses : {qint64(1), qint64(0), qint64(-3)}) {
        QTest::addRow("suno, %lld verses gives one group", static_cast<long long>(verses))
            << suno << verses << "IPCBO"
            << QStringList {"[Intro]", "[Verse 1]", "[Pre-Chorus]", "[Chorus]", "[Bridge]",
                   "[Final Chorus]", "[Outro]"};
    }
    // This helper applies no cap, so five verses give five numbered tags.
    QTest::newRow("suno, five verses, no cap")
        << suno << qint64(5) << ""
        << QStringList {"[Verse 1]", "[Verse 2]", "[Verse 3]", "[Verse 4]", "[Verse 5]"};
    QTest::newRow("minimax, no boxes")
        << miniMax << qint64(3) << "" << QStringList {"[Verse]", "[Verse]", "[Verse]"};
    // Clearing the chorus also drops the final chorus.
    QTest::newRow("suno, chorus cleared")
        << suno << qint64(2) << "IPBO"
        << QStringList {"[Intro]", "[Verse 1]", "[Pre-Chorus]", "[Verse 2]", "[Pre-Chorus]",
               "[Bridge]", "[Outro]"};
    // The closing chorus still appears with no bridge ticked.
    QTest::newRow("minimax ignores the intro box")
        << miniMax << qint64(2) << "IC"
        << QStringList {"[Verse]", "[Chorus]", "[Verse]", "[Chorus]", "[Chorus]"};
    QTest::newRow("suno, pre-chorus and outro only")
        << suno << qint64(2) << "PO"
        << QStringList {"[Verse 1]", "[Pre-Chorus]", "[Verse 2]", "[Pre-Chorus]", "[Outro]"};
}

void SongPromptsTest::populateStructureSequence()
{
    QFETCH(GenerationMode, mode);
    QFETCH(qint64, verses);
    QFETCH(QString, boxes);
    QFETCH(QStringList, expected);

    SongForm form;
    // Each letter in boxes ticks one checkbox, and their order does not matter.
    form.ckbIntro = boxes.contains('I');
    form.ckbPreChorus = boxes.contains('P');
    form.ckbChorus = boxes.contains('C');
    form.ckbBridge = boxes.contains('B');
    form.ckbOutro = boxes.contains('O');
    QCOMPARE(SongText::PopulateStructureSequence(verses, mode, form), expected);
}

void SongPromptsTest::userAllowsNeon_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    // "neon" counts in any letter case, even inside a word, in any text field including persona,
    // tempo, verse count and description, but not in the vocal row text and not when split by a
    // space.
    QTest::newRow("nothing") << ""
                             << "" << false;
    QTest::newRow("capitals in the title") << "title"
                                           << "NEON NIGHTS" << true;
    QTest::newRow("inside a longer word") << "mood"
                                          << "Neonlit" << true;
    QTest::newRow("persona counts") << "persona"
                                    << "a neon ghost" << true;
    QTest::newRow("tempo field counts") << "tempo"
                                        << "neon" << true;
    QTest::newRow("verse field counts") << "verses"
                                        << " neon " << true;
    QTest::newRow("track description") << "description"
                                       << "line one\r\nneon line" << true;
    QTest::newRow("split word does not") << "style"
                                         << "ne on" << false;
    QTest::newRow("vocals row does not") << "vocals"
                                         << "Neon Choir" << false;
}

void SongPromptsTest::userAllowsNeon()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, expected);

    SongForm form;
    // The field column picks the form member that gets the text; an empty or unknown name sets
    // nothing, and the "nothing" row shows a default form does not allow neon.
    if (field == "title")
        form.txtSongName = text;
    else if (field == "mood")
        form.txtMood = text;
    else if (field == "persona")
        form.txtPersona = text;
    else if (field == "tempo")
        form.txtTempo = text;
    else if (field == "verses")
        form.txtVerseCount = text;
    else if (field == "description")
        form.txtTrackDescription = text;
    else if (field == "style")
        form.txtStyle = text;
    else if (field == "vocals")
        form.popVocalSelectedRowText = text;
    QCOMPARE(SongText::UserAllowsNeon(form), expected);

    // Rule 16 of the Suno prompt changes wording with the same result; the "\r\n" prefix makes the
    // rule start its own line.
    const QString rule = expected ? "16. Only use the word 'neon'" : "16. Since the user did not";
    QVERIFY(SongText::BuildGroqPrompt(form, GenerationMode::Suno).text.contains("\r\n" + rule));
}

QTEST_GUILESS_MAIN(SongPromptsTest)
#include "tst_song_prompts.moc"
