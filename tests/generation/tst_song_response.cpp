/*
 * Runs Qt data-driven tests over the SongText reply functions. Each *_data slot fills a table of
 * named rows, and its partner slot fetches the columns and compares the functions' results. The
 * rows fix where the "Dodizo" heading and its run of six equals signs split a model reply into a
 * metadata block and a dodizo section. They also fix how labelled bracket lines are read, where a
 * repeated start inside the section is cut, and how NormalizeFormattedResponse rebuilds a reply
 * for each GenerationMode. Normalizing is checked to be idempotent and to cut the same way in long
 * replies and in replies that were normalized before.
 */
#include "generation/SongResponse.h"

#include <QtTest>

using SongText::GenerationMode;

namespace {

// Joins lines with CR LF, the line end of the expected texts; an empty entry yields a blank line,
// and a trailing one leaves the text ending in CR LF, so {"a", ""} gives "a\r\n".
QString crlf(const QStringList &lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

// Expected value for a label line that opens but does not close on its own line; the rows show it
// comes back as this literal string, so a value spelled the same way reads identically.
const QString Unclosed = QStringLiteral("__UNCLOSED__");

} // namespace

// QTest runs each private slot; a slot named X_data fills the table, and slot X then runs once per
// row of it.
class SongResponseTest : public QObject {
    Q_OBJECT

private slots:
    void divider_data();
    void divider();
    void sectionStarted_data();
    void sectionStarted();
    void metadataLineValue_data();
    void metadataLineValue();
    void countOccurrences_data();
    void countOccurrences();
    void findSecondDodizoStart_data();
    void findSecondDodizoStart();
    void normalize_data();
    void normalize();
    void normalize_longReply_cutsWhereverTheRepeatFalls();
    void normalize_rebuiltTextWithAChunk_data();
    void normalize_rebuiltTextWithAChunk();
};

// Columns: the reply, the index where the heading word starts (-1 when none qualifies), the
// trimmed text before it and the trimmed text after the six equals signs. A heading qualifies when
// the word, in any letter case and even glued to a longer word, is followed by nothing but white
// space and then at least six '='; the first such pair is the one used.
void SongResponseTest::divider_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("heading");
    QTest::addColumn<QString>("metadata");
    QTest::addColumn<QString>("dodizo");

    // Heading index 12 is the ten characters of "[Title: A]" plus its CR LF.
    QTest::newRow("consecutive lines")
        << "[Title: A]\r\nDodizo\r\n======\r\n\r\nLa" << qint64(12) << "[Title: A]"
        << "La";
    QTest::newRow("blank lines between, capitals")
        << "[Title: A]\r\nDODIZO\r\n\r\n \r\n======\r\nLa" << qint64(12) << "[Title: A]"
        << "La";
    // With LF alone the heading starts at 11, and a single space may stand between the word and
    // the divider on one line.
    QTest::newRow("one line with a space")
        << "[Title: A]\ndodizo ======\nLa" << qint64(11) << "[Title: A]"
        << "La";
    // A colon, surrounding asterisks or a run of only five equals signs keep the pair from
    // qualifying, so nothing is split.
    QTest::newRow("colon after the heading")
        << "[Title: A]\r\nDodizo:\r\n======\r\nLa" << qint64(-1) << ""
        << "";
    QTest::newRow("emphasis around the heading")
        << "[Title: A]\r\n**Dodizo**\r\n======\r\nLa" << qint64(-1) << ""
        << "";
    QTest::newRow("five equals signs") << "[Title: A]\r\nDodizo\r\n=====\r\nLa" << qint64(-1) << ""
                                       << "";
    // Only six equals signs belong to the divider; the seventh is left at the start of the
    // section.
    QTest::newRow("seventh equals sign opens the section")
        << "[Title: A]\r\nDodizo\r\n=======\r\nLa" << qint64(12) << "[Title: A]"
        << "=\r\nLa";
    // The lower-case word inside the description has no equals signs after it, so the heading is
    // the one at 40, after the 38-character line and its CR LF.
    QTest::newRow("earlier mention is passed over")
        << "[Track Description: dodizo of the sea]\r\nDodizo\r\n======\r\nLa" << qint64(40)
        << "[Track Description: dodizo of the sea]"
        << "La";
    // Only the second word is followed by the run, so the heading is at 7 and the first word
    // becomes the metadata.
    QTest::newRow("repeated word before the pair")
        << "Dodizo Dodizo ======La" << qint64(7) << "Dodizo"
        << "La";
    // The heading may end a longer word: it starts at 15, after "[Hook: x]", CR LF and "Song", and
    // "Song" stays in the metadata.
    QTest::newRow("glued to a longer word")
        << "[Hook: x]\r\nSongDodizo\r\n======\r\nLa" << qint64(15) << "[Hook: x]\r\nSong"
        << "La";
    // Only the first pair splits the text; a later pair stays inside the section as lyrics.
    QTest::newRow("second pair belongs to the section")
        << "[Title: A]\r\nDodizo\r\n======\r\nOne\r\nDodizo\r\n======\r\nTwo" << qint64(12)
        << "[Title: A]"
        << "One\r\nDodizo\r\n======\r\nTwo";
    // A divider at the very end, or followed only by white space, still has a heading but gives an
    // empty section.
    QTest::newRow("ends with the divider")
        << "[Title: A]\r\nDodizo\r\n======" << qint64(12) << "[Title: A]"
        << "";
    QTest::newRow("white space after the divider")
        << "[Title: A]\r\nDodizo\r\n======\r\n \r\n\t" << qint64(12) << "[Title: A]"
        << "";
    // Equals signs with no heading word before them split nothing.
    QTest::newRow("no heading") << "[Title: A]\r\n======\r\nLa" << qint64(-1) << ""
                                << "";
    // Equals signs before the divider are no reason to stop looking: a
    // model underlines the title, rules off a block or writes an equation.
    QTest::newRow("underline under the title")
        << "Night Ferry\r\n===========\r\n[Title: Night Ferry]\r\nDodizo\r\n======\r\nLa"
        << qint64(48) << "Night Ferry\r\n===========\r\n[Title: Night Ferry]"
        << "La";
    // The ten-sign rule under the Hook line is passed over; the heading after the blank line is at
    // 37 (12 + 11 + 12 + 2).
    QTest::newRow("line of equals signs before the heading")
        << "[Title: A]\r\n[Hook: h]\r\n==========\r\n\r\nDodizo\r\n======\r\nLa" << qint64(37)
        << "[Title: A]\r\n[Hook: h]\r\n=========="
        << "La";
    // A single equals sign inside a value does not disturb the search.
    QTest::newRow("equals sign in a value")
        << "[Tempo: 96 = slow]\r\nDodizo\r\n======\r\nLa" << qint64(20) << "[Tempo: 96 = slow]"
        << "La";
    // The word followed by only two equals signs inside the description is no heading; the real
    // one sits after that 40-character line and its CR LF, at 42.
    QTest::newRow("heading word with a short run before the pair")
        << "[Track Description: Dodizo == the ferry]\r\nDodizo\r\n======\r\nLa" << qint64(42)
        << "[Track Description: Dodizo == the ferry]"
        << "La";
    // A word with a colon over a full divider is no heading, so the search goes on to the second
    // pair at 29 (9 + 8 + 12).
    QTest::newRow("false heading over a full divider before the pair")
        << "Dodizo:\r\n======\r\n[Title: A]\r\nDodizo\r\n======\r\nLa" << qint64(29)
        << "Dodizo:\r\n======\r\n[Title: A]"
        << "La";
    // An empty reply has no heading and empty parts.
    QTest::newRow("empty") << "" << qint64(-1) << ""
                           << "";
}

// Checks that the three split functions agree on each row. For rows with a heading, it also checks
// that DodizoDividerEndIndex points just past the sixth equals sign, so the trimmed text from
// there is the section. In the seven-sign row that end falls one sign before the last, which
// leaves "=\r\nLa".
void SongResponseTest::divider()
{
    QFETCH(QString, text);
    QFETCH(qint64, heading);
    QFETCH(QString, metadata);
    QFETCH(QString, dodizo);

    QCOMPARE(SongText::DodizoDividerIndex(text), heading);
    QCOMPARE(SongText::ExtractMetadataBlock(text), metadata);
    QCOMPARE(SongText::ExtractDodizoSection(text), dodizo);
    if (heading >= 0) {
        const qint64 end = SongText::DodizoDividerEndIndex(text, heading);
        QCOMPARE(text.mid(end - 6, 6), QStringLiteral("======"));
        QCOMPARE(text.mid(end).trimmed(), dodizo);
    }
}

// Columns: what follows the divider, whether the section counts as started (anything but white
// space) and whether it holds meaningful content. Closed bracketed tags and parenthesised cues
// alone do not make content meaningful.
void SongResponseTest::sectionStarted_data()
{
    QTest::addColumn<QString>("dodizo");
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("meaningful");

    QTest::newRow("nothing after the divider") << "\r\n  \r\n" << false << false;
    QTest::newRow("tags and cues only")
        << "[Verse 1]\r\n(Spoken softly)\r\n\r\n  [Chorus]  " << true << false;
    // Tags and cues separated by lone CR or LF still count as nothing meaningful.
    QTest::newRow("tags and cues with lone line ends") << "[Verse]\n(Soft)\r[Chorus]\n"
                                                       << true << false;
    QTest::newRow("a lyric line") << "[Verse 1]\r\nThe harbour sleeps" << true << true;
    QTest::newRow("a sound effect") << "[Verse 1]\r\n**Foot Stomp**" << true << true;
    QTest::newRow("text after a tag") << "[Verse 1] the harbour" << true << true;
    // A tag or cue left open, or a stray equals sign, makes the content meaningful.
    QTest::newRow("unclosed tag") << "[Verse 1" << true << true;
    QTest::newRow("unclosed cue") << "(Spoken" << true << true;
    QTest::newRow("left-over equals sign") << "=\r\n[Verse 1]" << true << true;
}

void SongResponseTest::sectionStarted()
{
    QFETCH(QString, dodizo);
    QFETCH(bool, started);
    QFETCH(bool, meaningful);

    // The row's text is glued straight onto the divider, so each row supplies its own line ends.
    const QString text = "[Title: A]\r\nDodizo\r\n======" + dodizo;
    QCOMPARE(SongText::HasDodizoSectionStarted(text), started);
    QCOMPARE(SongText::HasMeaningfulDodizoContent(text), meaningful);
    // Without a divider nothing has started, whatever follows.
    QVERIFY(!SongText::HasDodizoSectionStarted("[Title: A]\r\n" + dodizo));
    QVERIFY(!SongText::HasMeaningfulDodizoContent("[Title: A]\r\n" + dodizo));
}

// Columns: a reply, a label and the value MetadataLineValue should give. The rows show that a line
// matches when, after optional indentation, it opens with a bracket, then the label in any case,
// then a colon right after it. The value is trimmed and loses only its final closing bracket, and
// an empty string means no line matched.
void SongResponseTest::metadataLineValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("expected");

    QTest::newRow("closed line") << "[Title: Night Ferry]"
                                 << "Title"
                                 << "Night Ferry";
    QTest::newRow("indented and padded") << "x\r\n   [Title:   Night Ferry  ]  \r\ny"
                                         << "Title"
                                         << "Night Ferry";
    QTest::newRow("label in other case") << "[TRACK description: calm]"
                                         << "Track Description"
                                         << "calm";
    QTest::newRow("no blank after the colon") << "[Mood:calm]"
                                              << "Mood"
                                              << "calm";
    // A space before the colon stops the label from matching.
    QTest::newRow("space before the colon") << "[Title : A]"
                                            << "Title"
                                            << "";
    // A line that does not end with its bracket counts as unclosed and is reported as the marker.
    QTest::newRow("text after the closing bracket") << "[Title: A] (live)"
                                                    << "Title" << Unclosed;
    // Only the final bracket is removed, so a doubled one leaves "A]".
    QTest::newRow("two closing brackets") << "[Title: A]]"
                                          << "Title"
                                          << "A]";
    QTest::newRow("empty bracket") << "[Hook: ]"
                                   << "Hook"
                                   << "";
    QTest::newRow("absent label") << "[Title: A]\r\n[Genre: B]"
                                  << "Hook"
                                  << "";
    // The first line with the label decides, even when it is unclosed and a later one is well
    // formed.
    QTest::newRow("first line counts though unclosed") << "[Title: A\r\n[Title: B]"
                                                       << "Title" << Unclosed;
    QTest::newRow("first line counts though the second is unclosed") << "[Title: A]\r\n[Title: B"
                                                                     << "Title"
                                                                     << "A";
    QTest::newRow("marker as a value") << "[Hook: __UNCLOSED__]"
                                       << "Hook" << Unclosed;
    QTest::newRow("lone CR line ends") << "[Genre: Folk]\r[Mood: calm]\r"
                                       << "Mood"
                                       << "calm";
    QTest::newRow("lone LF line ends") << "[Genre: Folk]\n[Mood: calm]\n"
                                       << "Genre"
                                       << "Folk";
    QTest::newRow("similar label is another label") << "[Vocal Textures: airy]"
                                                    << "Vocals"
                                                    << "";
    // The search covers the whole text, including lines below the divider.
    QTest::newRow("found below the divider too") << "Dodizo\r\n======\r\n[Key: D]"
                                                 << "Key"
                                                 << "D";
}

void SongResponseTest::metadataLineValue()
{
    QFETCH(QString, text);
    QFETCH(QString, label);
    QFETCH(QString, expected);
    QCOMPARE(SongText::MetadataLineValue(text, label), expected);
}

// Columns: a text, a fragment and how often CountOccurrences finds it. Matches do not overlap
// ("aaa" holds "aa" once) and letter case is ignored. An empty or blank fragment counts zero,
// while a fragment with a leading space is sought as given.
void SongResponseTest::countOccurrences_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("no overlap") << "aaa"
                                << "aa" << qint64(1);
    QTest::newRow("fragment longer than text") << "ab"
                                               << "abc" << qint64(0);
    QTest::newRow("blank fragment") << "a  b"
                                    << "  " << qint64(0);
    QTest::newRow("empty fragment") << "ab"
                                    << "" << qint64(0);
    QTest::newRow("leading space is sought") << "a b ab"
                                             << " b" << qint64(1);
    QTest::newRow("any letter case") << "[HOOK: x] [hook: y]"
                                     << "[Hook:" << qint64(2);
    QTest::newRow("empty text") << ""
                                << "x" << qint64(0);
}

void SongResponseTest::countOccurrences()
{
    QFETCH(QString, text);
    QFETCH(QString, fragment);
    QFETCH(qint64, expected);
    QCOMPARE(SongText::CountOccurrences(text, fragment), expected);
}

// Columns: a dodizo section and the part kept before the repeated start, or a null string when
// FindSecondDodizoStart returns -1. In these rows the markers are "[Natural Voices:True]",
// "[Intro]" and lines opening with "[Key:", in any letter case, counted only at the start of a
// line after a CR LF blank line. The second such occurrence of a marker is cut, and the cut lands
// on the blank line, so the kept text ends with one CR LF.
void SongResponseTest::findSecondDodizoStart_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("kept"); // null when nothing is cut

    // The opening line sits at the very start, with no blank line before it, so it is not an
    // occurrence of its marker.
    const QString opening = crlf({"[Natural Voices:True]", "[Key: D]", "[BPM: 96]"});
    QTest::newRow("no repeat") << crlf({opening, "", "[Intro]", "La", "", "[Verse 1]", "Lo"})
                               << QString();
    // "[Natural Voices:True]" follows a blank line only once here, so nothing is cut.
    QTest::newRow("opening line repeated once is its first marker")
        << crlf({opening, "", "[Verse 1]", "La", "", "[Natural Voices:True]", "Lo"}) << QString();
    // Its second appearance after a blank line is cut; the kept text ends with the CR LF that
    // closes "Lo".
    QTest::newRow("opening line repeated twice")
        << crlf({opening, "", "[Verse 1]", "La", "", "[Natural Voices:True]", "Lo", "",
               "[Natural Voices:True]", "Li"})
        << crlf({opening, "", "[Verse 1]", "La", "", "[Natural Voices:True]", "Lo", ""});
    QTest::newRow("intro after a blank line twice")
        << crlf({opening, "", "[Intro]", "La", "", "[Natural Voices:True]", "[Key: D]", "",
               "[Intro]", "La again"})
        << crlf({opening, "", "[Intro]", "La", "", "[Natural Voices:True]", "[Key: D]", ""});
    // The second "[Key:" line comes before the second "[intro]", so the cut falls at the earlier
    // of the two.
    QTest::newRow("earlier of two repeated markers wins")
        << crlf({"[Verse 1]", "La", "", "[Key: D]", "x", "", "[Intro]", "y", "", "[Key: E]", "z",
               "", "[intro]", "w"})
        << crlf({"[Verse 1]", "La", "", "[Key: D]", "x", "", "[Intro]", "y", ""});
    QTest::newRow("lower-case repeat counts") << crlf({"A", "", "[INTRO]", "B", "", "[intro]", "C"})
                                              << crlf({"A", "", "[INTRO]", "B", ""});
    // U+212A, the Kelvin sign, case-folds to k, so this line counts as a second "[Key:" marker.
    QTest::newRow("letter that folds to ASCII counts")
        << crlf({"A", "", "[Key: D]", "B", "", QStringLiteral("[\u212Aey: E]"), "C"})
        << crlf({"A", "", "[Key: D]", "B", ""});
    // Either occurrence may be in another letter case, the repeat also on
    // the last line, where nothing follows the marker.
    QTest::newRow("intro in two other cases, the repeat on the last line")
        << crlf({"A", "", "[INTRO]", "B", "", "[iNTRO]"}) << crlf({"A", "", "[INTRO]", "B", ""});
    QTest::newRow("key in two other cases, the repeat on the last line")
        << crlf({"A", "", "[KEY: D]", "B", "", "[kEY: E]"}) << crlf({"A", "", "[KEY: D]", "B", ""});
    QTest::newRow("natural voices in two other cases, the repeat on the last line")
        << crlf({"A", "", "[NATURAL VOICES:TRUE]", "B", "", "[nATURAL vOICES:tRUE]"})
        << crlf({"A", "", "[NATURAL VOICES:TRUE]", "B", ""});
    // Blank lines made of lone LF are not seen, so neither "[Intro]" follows a qualifying blank
    // line.
    QTest::newRow("lone LF line ends are never cut")
        << "A\n\n[Intro]\nB\n\n[Intro]\nC" << QString();
    // The first "[Intro]" follows LF ends and does not count; the second, after CR LF, is the
    // first occurrence, and the third is cut, keeping "C\r\n".
    QTest::newRow("CR LF seam in an LF section")
        << "A\n\n[Intro]\nB\r\n\r\n[Intro]\nC\r\n\r\n[Intro]\nD"
        << "A\n\n[Intro]\nB\r\n\r\n[Intro]\nC\r\n";
}

// The returned index is checked through left(), so a row fixes it by the exact text it keeps.
void SongResponseTest::findSecondDodizoStart()
{
    QFETCH(QString, section);
    QFETCH(QString, kept);

    const qint64 cut = SongText::FindSecondDodizoStart(section);
    if (kept.isNull())
        QCOMPARE(cut, qint64(-1));
    else
        QCOMPARE(section.left(cut), kept);
}

// Columns: the generation mode, a reply and its normalized form. The expected texts give the
// rebuilt order: Title, then Author for Suno or Name for MiniMax, Genre, Tempo, Time Signature,
// Key, Style, Vocals, Vocal Textures, Verses and Min Lines Per Verse. Track Description, Album Art
// Prompt and Hook follow, set apart by blank lines, and then the heading, the divider, a blank
// line and the section.
void SongResponseTest::normalize_data()
{
    QTest::addColumn<GenerationMode>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    const auto suno = GenerationMode::Suno;
    const auto miniMax = GenerationMode::MiniMax;
    const QString body =
        crlf({"[Natural Voices:True]", "[Key: D minor]", "[BPM: 96]", "[Time Signature: 4/4]", "",
            "[Intro]", "(Soft piano)", "", "[Verse 1]", "The harbour sleeps", "**Bell**"});

    QTest::newRow("empty") << suno << ""
                           << "";
    QTest::newRow("white space") << suno << " \r\n\t "
                                 << "";
    // Without a divider, the trimmed text comes back untouched.
    QTest::newRow("stops inside the metadata") << suno << "  \r\n[Title: A]\r\n[genre:B  \r\n"
                                               << "[Title: A]\r\n[genre:B";
    // Nothing after the divider: the trimmed text comes back without a rebuild.
    QTest::newRow("nothing after the divider") << suno << "[Title: A]\r\nDodizo\r\n======\r\n\r\n"
                                               << "[Title: A]\r\nDodizo\r\n======";
    // A heading at index 0 leaves the metadata empty, and the text comes back as given.
    QTest::newRow("begins with the heading") << suno << "Dodizo\r\n======\r\n\r\nLa\r\n[Title: A]"
                                             << "Dodizo\r\n======\r\n\r\nLa\r\n[Title: A]";

    // A noisy reply: a chatty first line, a lower-case label with padding, an empty Atmosphere, a
    // Style that runs onto the next line, a repeated Track Description, and the heading in
    // capitals with blank lines around the divider.
    const QString messy = crlf({"Sure! Here is your song:", "[Title: Night Ferry]",
        "[Name: Ignored Name]", "[Author: Penwright]", "[genre:Folk  ]", "[Atmosphere:   ]",
        "[Tempo: 96 bpm]", "[Persona: The Ferryman]", "[Key: D minor]", "[Style: Acoustic",
        "Guitar]", "[Vocals: Female]", "[Verses: 2]", "[Min Lines Per Verse: 4]", "",
        "[Track Description: A ferry at dawn.]", "[Track Description: again]", "",
        "[Album Art Prompt: A lantern on dark water]", "", "[Hook: Carry me home]", "", "DODIZO",
        "", "======", "", body, "", ""});
    // Lines outside the fixed order, such as the chatty line, Atmosphere and Persona, are dropped.
    // Time Signature and Vocal Textures are written empty when absent, the first Track Description
    // wins, and the Style that closes only on the next line comes out as the marker.
    const QStringList rebuiltTail = {"[Genre: Folk]", "[Tempo: 96 bpm]", "[Time Signature: ]",
        "[Key: D minor]", "[Style: __UNCLOSED__]", "[Vocals: Female]", "[Vocal Textures: ]",
        "[Verses: 2]", "[Min Lines Per Verse: 4]", "", "[Track Description: A ferry at dawn.]", "",
        "[Album Art Prompt: A lantern on dark water]", "", "[Hook: Carry me home]", "", "Dodizo",
        "======", "", body};
    // Only the mode decides which of Author and Name is kept.
    QTest::newRow("suno keeps Author, drops Name and extras")
        << suno << messy
        << crlf(QStringList {"[Title: Night Ferry]", "[Author: Penwright]"} + rebuiltTail);
    QTest::newRow("minimax keeps Name, drops Author")
        << miniMax << messy
        << crlf(QStringList {"[Title: Night Ferry]", "[Name: Ignored Name]"} + rebuiltTail);

    // An empty Title, an unclosed Album Art Prompt and a lower-case spelling of the marker as the
    // Hook value.
    const QString sparse = crlf({"[Title:   ]", "[Album Art Prompt: half a line",
        "[Hook: __unclosed__]", "Dodizo", "======", "La"});
    // Genre, Tempo, Style, Vocals, Verses and Min Lines Per Verse, absent here, are left out. Time
    // Signature, Key, Vocal Textures, Track Description, Album Art Prompt and Hook are written
    // even when empty, and the unclosed prompt and the lower-case marker both come out empty.
    const QStringList sparseRebuilt = {"[Time Signature: ]", "[Key: ]", "[Vocal Textures: ]", "",
        "[Track Description: ]", "", "[Album Art Prompt: ]", "", "[Hook: ]", "", "Dodizo",
        "======", "", "La"};
    QTest::newRow("suno, sparse") << suno << sparse << crlf(sparseRebuilt);
    // MiniMax writes its Name line even when empty, while the empty Title line disappears.
    QTest::newRow("minimax, sparse writes an empty Name")
        << miniMax << sparse << crlf(QStringList {"[Name: ]"} + sparseRebuilt);

    // The rebuilt lines get CR LF, while the section keeps its own LF, with the trailing one
    // trimmed.
    QTest::newRow("LF reply: rebuilt lines get CR LF, the body keeps LF")
        << suno << "[Title: A]\n[Hook: h]\nDodizo\n======\n\nLa\nLo\n"
        << crlf({"[Title: A]", "[Time Signature: ]", "[Key: ]", "[Vocal Textures: ]", "",
               "[Track Description: ]", "", "[Album Art Prompt: ]", "", "[Hook: h]", "", "Dodizo",
               "======", "", "La\nLo"});

    // "[Natural Voices:True]" follows a blank line only once in the section, but "[Intro]" does
    // twice, so the text is cut before the second "[Intro]" and then trimmed.
    const QString restarted = crlf({"[Title: A]", "[Hook: h]", "Dodizo", "======", "",
        "[Natural Voices:True]", "[Key: D]", "", "[Intro]", "La", "", "[Natural Voices:True]",
        "[Key: D]", "", "[Intro]", "La again", "", "[Verse 1]", "Lo"});
    QTest::newRow("repeated start is cut")
        << suno << restarted
        << crlf({"[Title: A]", "[Time Signature: ]", "[Key: ]", "[Vocal Textures: ]", "",
               "[Track Description: ]", "", "[Album Art Prompt: ]", "", "[Hook: h]", "", "Dodizo",
               "======", "", "[Natural Voices:True]", "[Key: D]", "", "[Intro]", "La", "",
               "[Natural Voices:True]", "[Key: D]"});

    // The underlined title, the short run in the description and the ten-sign rule after Hook do
    // not split the text; the lines that are not labels are dropped in the rebuild.
    QTest::newRow("equals runs and a heading word before the divider")
        << suno
        << crlf({"Night Ferry", "===========", "[Title: Night Ferry]",
               "[Track Description: Dodizo == the ferry]", "[Hook: h]", "==========", "", "Dodizo",
               "======", "", "La"})
        << crlf({"[Title: Night Ferry]", "[Time Signature: ]", "[Key: ]", "[Vocal Textures: ]", "",
               "[Track Description: Dodizo == the ferry]", "", "[Album Art Prompt: ]", "",
               "[Hook: h]", "", "Dodizo", "======", "", "La"});
    // Both spellings of "[Intro]" differ in case, and the repeat on the last line is still cut.
    QTest::newRow("repeated start in other case on the last line is cut")
        << suno
        << crlf({"[Title: A]", "[Hook: h]", "Dodizo", "======", "", "[Natural Voices:True]", "",
               "[INTRO]", "La", "", "[iNTRO]"})
        << crlf({"[Title: A]", "[Time Signature: ]", "[Key: ]", "[Vocal Textures: ]", "",
               "[Track Description: ]", "", "[Album Art Prompt: ]", "", "[Hook: h]", "", "Dodizo",
               "======", "", "[Natural Voices:True]", "", "[INTRO]", "La"});
}

void SongResponseTest::normalize()
{
    QFETCH(GenerationMode, mode);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    const QString rebuilt = SongText::NormalizeFormattedResponse(text, mode);
    QCOMPARE(rebuilt, expected);
    // Normalizing the result a second time must give it back unchanged.
    QCOMPARE(SongText::NormalizeFormattedResponse(rebuilt, mode), rebuilt);
}

void SongResponseTest::normalize_longReply_cutsWhereverTheRepeatFalls()
{
    // A long dodizo section is copied piece by piece; the cut must be the
    // same wherever the repeated start falls, also across the seam of two
    // pieces.
    const QString head = crlf({"[Title: A]", "[Hook: h]", "Dodizo", "======", ""});
    // opening ends in CR LF, so it can be glued straight to whatever follows.
    const QString opening = crlf({"[Intro]", "La", ""});
    // The rebuilt head, with the fixed labels written empty, ends in two CR LF so that first
    // follows the divider after one blank line.
    const QString canonicalHead = crlf({"[Title: A]", "[Time Signature: ]", "[Key: ]",
        "[Vocal Textures: ]", "", "[Track Description: ]", "", "[Album Art Prompt: ]", "",
        "[Hook: h]", "", "Dodizo", "======", "", ""});
    // Two seams, 32768 and 65536, each tried with the repeat moved up to eight characters either
    // way.
    for (const qint64 seam : {qint64(1) << 15, qint64(1) << 16}) {
        for (qint64 shift = -8; shift <= 8; ++shift) {
            // The section begins with "[Natural Voices:True]"; the second
            // "[Intro]" after a blank line repeats the start.
            const QString first = "[Natural Voices:True]\r\n\r\n" + opening;
            // first holds 38 characters, so for seam 32768 and shift 0 fill is 32726. The lyrics
            // then end at 32766, and the CR LF of the blank line before the repeated "[Intro]"
            // starts at exactly 32768.
            const qint64 fill = seam - first.size() - 4 + shift;
            // The two trailing spaces and the line ends before the cut are trimmed away, so the
            // expected text ends with the last 'o'.
            const QString lyrics = QString(fill, u'o') + "  ";
            const QString section = first + lyrics + "\r\n\r\n" + opening + "Lo";
            const QString expected = canonicalHead + first + QString(fill, u'o');
            QCOMPARE(SongText::NormalizeFormattedResponse(head + section, GenerationMode::Suno),
                expected);
            // FindSecondDodizoStart on the section alone must keep the same text that normalizing
            // keeps after the head.
            QCOMPARE(section.left(SongText::FindSecondDodizoStart(section)).trimmed(),
                expected.mid(canonicalHead.size()));
        }
    }
}

void SongResponseTest::normalize_rebuiltTextWithAChunk_data()
{
    // A text rebuilt before, then merged with a continuation: most of it is
    // already in its rebuilt form, but not necessarily all.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // rebuilt is the normalized form of a reply with one intro; merged adds a verse after a blank
    // line, a continuation with no repeated start.
    const QString opening = crlf({"[Natural Voices:True]", "[Key: D]", "", "[Intro]", "La"});
    const QString rebuilt = SongText::NormalizeFormattedResponse(
        crlf({"[Title: A]", "[Hook: h]", "Dodizo", "======", "", opening}), GenerationMode::Suno);
    const QString merged = rebuilt + "\r\n\r\n[Verse 1]\r\nLo";

    QTest::newRow("chunk after the dodizo") << merged << merged;
    // The appended opening brings a second "[Intro]" after a blank line, so it is cut and the
    // trailing blank trimmed, leaving the two lines before it.
    QTest::newRow("chunk repeating the start")
        << rebuilt + "\r\n\r\n" + opening << rebuilt + "\r\n\r\n[Natural Voices:True]\r\n[Key: D]";
    // A doubled blank line after the divider, a label in capitals or white space around the text
    // all normalize back to merged.
    QTest::newRow("extra blank line after the divider")
        << QString(merged).replace("======\r\n\r\n", "======\r\n\r\n\r\n") << merged;
    QTest::newRow("label in capitals")
        << QString(merged).replace("[Title: A]", "[TITLE: A]") << merged;
    QTest::newRow("white space around") << "\r\n " + merged + " \r\n" << merged;
}

void SongResponseTest::normalize_rebuiltTextWithAChunk()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(SongText::NormalizeFormattedResponse(text, GenerationMode::Suno), expected);
}

// QTEST_GUILESS_MAIN runs the tests without a GUI application; the moc include supplies the
// meta-object code for the Q_OBJECT class defined in this .cpp file.
QTEST_GUILESS_MAIN(SongResponseTest)
#include "tst_song_response.moc"
