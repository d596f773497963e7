/*
 * Data-driven Qt tests pin down the song checks: DetectIncompleteResponse, which reports the first
 * problem in a whole reply, and the narrower ValidateMetadataBlock, DetermineMissingSections,
 * ValidateDodizoSectionTags and NormalizeSectionTagText. Most rows start from a complete fixture
 * read per mode through SongTestData, change it with find and replacement pairs, and expect a
 * single message, or an empty string for a reply that passes. Ordering rows fix which problem wins
 * when several are present. Seam tests pad a reply so that a marker or tag lands near offsets
 * 32768 and 65536, checking that a long reply reads the same wherever it is split.
 */
#include "generation/SongChecks.h"
#include "generation/SongPrompts.h"

#include "SongTestData.h"

#include <QtTest>

using SongText::GenerationMode;

namespace {

// The sequence the fixtures were written for: two verses, intro and chorus.
QStringList fixtureSequence(GenerationMode mode)
{
    SongText::SongForm form;
    form.ckbPreChorus = false;
    form.ckbBridge = false;
    form.ckbOutro = false;
    // The sequence depends on mode: in Suno mode it is [Intro], [Verse 1], [Chorus], [Verse 2],
    // [Chorus], [Final Chorus], while in MiniMax mode the tags are unnumbered and [Chorus] is owed
    // twice.
    return SongText::PopulateStructureSequence(2, mode, form);
}

QString fixture(GenerationMode mode)
{
    // Any mode other than MiniMax reads the Suno fixture.
    return SongTestData::readData(mode == GenerationMode::MiniMax
            ? QStringLiteral("complete-minimax.txt")
            : QStringLiteral("complete-suno.txt"));
}

// Applies find/replacement pairs, each to the first occurrence only, so a
// row changes exactly the text it names. A null text means that a find
// text is not in the fixture.
QString edited(QString text, const QStringList &edits)
{
    // Pairs are taken two at a time, so an odd final find is ignored; each find searches the text
    // as edited so far, so a later pair can match text an earlier replacement inserted.
    for (qsizetype i = 0; i + 1 < edits.size(); i += 2) {
        const qsizetype at = text.indexOf(edits.at(i));
        // A null result, not the half-edited text, lets the caller tell a mistyped find from a
        // legitimately empty edit.
        if (at < 0)
            return QString();
        text.replace(at, edits.at(i).size(), edits.at(i + 1));
    }
    return text;
}

// The typographic dashes that section tags are read with as "-".
const char16_t MappedDashes[] = {0x2010, 0x2011, 0x2012, 0x2013, 0x2014, 0x2212};

} // namespace

// Registers GenerationMode with QMetaType so it can serve as a QTest column type and be read by
// QFETCH.
Q_DECLARE_METATYPE(GenerationMode)

class SongChecksTest : public QObject {
    Q_OBJECT

private slots:
    void detectIncompleteResponse_data();
    void detectIncompleteResponse();
    void detectIncompleteResponse_emptyDodizo_owesTheWholeSequence();
    void detectIncompleteResponse_longReply_countsMarkersAnywhere();
    void detectIncompleteResponse_tagAcrossBlockSeam_data();
    void detectIncompleteResponse_tagAcrossBlockSeam();
    void validateMetadataBlock_data();
    void validateMetadataBlock();
    void determineMissingSections_data();
    void determineMissingSections();
    void validateDodizoSectionTags_data();
    void validateDodizoSectionTags();
    void normalizeSectionTagText_mapsTheSixDashes();
};

void SongChecksTest::detectIncompleteResponse_data()
{
    QTest::addColumn<GenerationMode>("mode");
    QTest::addColumn<QStringList>("edits"); // find, replacement, find, replacement, ...
    QTest::addColumn<QString>("expected");

    const auto suno = GenerationMode::Suno;
    const auto miniMax = GenerationMode::MiniMax;
    // Each unclosed-bracket message is the tag name followed by this suffix.
    const QString notClosed = QStringLiteral(" bracket is not closed on the same line.");
    const QString unsupported =
        QStringLiteral("MiniMax dodizo contain an unsupported section tag: ");
    const QString bracketContent = QStringLiteral(
        "MiniMax dodizo contain metadata or unsupported bracket content inside the Dodizo "
        "section.");

    QTest::newRow("suno complete") << suno << QStringList() << "";
    QTest::newRow("minimax complete, no Author needed") << miniMax << QStringList() << "";

    // Required tags.
    QTest::newRow("suno, Name in place of Author")
        << suno << QStringList {"[Author:", "[Name:"} << "Missing required tag: [Author:";
    // Required tags depend on mode: Suno needs [Author: and MiniMax needs [Name: instead. A
    // [title: line still counts as a title.
    QTest::newRow("minimax without Name")
        << miniMax << QStringList {"[Name: Penwright]\r\n", ""} << "Missing required tag: [Name:";
    QTest::newRow("first missing tag in list order")
        << suno << QStringList {"[Hook: Carry me home across the water]", "", "[Genre: Folk]", ""}
        << "Missing required tag: [Genre:";
    QTest::newRow("lower-case title tag counts")
        << suno << QStringList {"[Title:", "[title:"} << "";
    // A [Vocal Textures: line does not satisfy [Vocals:, so the match needs the colon right after
    // the name.
    QTest::newRow("Vocal Textures is not Vocals")
        << suno << QStringList {"[Vocals: Female]\r\n", ""} << "Missing required tag: [Vocals:";
    // Moving the hook line into the dodizo keeps the tag present for the presence check, which
    // scans the whole reply. The hook check reads only the metadata block, which now holds no
    // hook, so the result is Hook is empty.
    QTest::newRow("tag only in the dodizo counts as present")
        << suno
        << QStringList {"[Hook: Carry me home across the water]", "", "(Soft fiddle)",
               "(Soft fiddle)\r\n[Hook: hummed]"}
        << "Hook is empty.";
    // Each required tag is looked for, in its order: with a tag and every
    // later one gone, that tag is the one named.
    const QStringList required = {"[Title:", "[Name:", "[Genre:", "[Atmosphere:", "[Mood:",
        "[Tempo:", "[Time Signature:", "[Key:", "[Style:", "[Vocals:", "[Vocal Textures:",
        "[Verses:", "[Min Lines Per Verse:", "[Track Description:", "[Album Art Prompt:", "[Hook:"};
    // chopped(1) drops the colon, so a line like [Mood Wistful] no longer matches [Mood: while the
    // rest of the line stays. This list is the MiniMax set, with [Name: in the place Suno uses
    // [Author:.
    for (qsizetype i = 0; i < required.size(); ++i) {
        QStringList edits;
        for (qsizetype j = i; j < required.size(); ++j)
            edits << required.at(j) << required.at(j).chopped(1);
        QTest::addRow("minimax without %s and the tags after it", qPrintable(required.at(i)))
            << miniMax << edits << "Missing required tag: " + required.at(i);
    }
    // With Mood removed and Key left unclosed, the missing tag is reported, so presence is checked
    // before any bracket check.
    QTest::newRow("missing tag before any other problem")
        << suno << QStringList {"[Mood: Wistful]\r\n", "", "[Key: D minor]", "[Key: D minor"}
        << "Missing required tag: [Mood:";

    // Heading and divider.
    QTest::newRow("no divider anywhere")
        << suno << QStringList {"======", ""} << "Missing Dodizo heading or divider.";
    // The heading check needs Dodizo followed by the divider. A divider alone or above the heading
    // fails, while an underlined title, a row of equals signs after the hook, or the word Dodizo
    // inside a description line does not mislead it.
    QTest::newRow("divider before the heading")
        << suno << QStringList {"Dodizo\r\n======", "======\r\nDodizo"}
        << "Missing Dodizo heading or divider.";
    QTest::newRow("equals runs before the heading")
        << suno
        << QStringList {"[Title: Night Ferry]",
               "Night Ferry\r\n===========\r\n[Title: Night Ferry]",
               "[Hook: Carry me home across the water]\r\n",
               "[Hook: Carry me home across the water]\r\n==========\r\n"}
        << "";
    QTest::newRow("heading word and equals signs in the track description")
        << miniMax
        << QStringList {"A ferry crosses the harbour before dawn.", "Dodizo == a ferry at dawn."}
        << "";

    // Metadata block.
    QTest::newRow("time signature unclosed")
        << suno << QStringList {"[Time Signature: 4/4]", "[Time Signature: 4/4"}
        << "Time Signature" + notClosed;
    // An empty Time Signature passes, while an empty Min Lines Per Verse or Hook gives its own is
    // empty message.
    QTest::newRow("empty time signature passes")
        << suno << QStringList {"[Time Signature: 4/4]", "[Time Signature: ]"} << "";
    QTest::newRow("key unclosed") << suno << QStringList {"[Key: D minor]", "[Key: D minor"}
                                  << "Key" + notClosed;
    QTest::newRow("vocal textures unclosed")
        << miniMax << QStringList {"[Vocal Textures: Breathy, warm]", "[Vocal Textures: Breathy"}
        << "Vocal Textures" + notClosed;
    QTest::newRow("minimax: name unclosed")
        << miniMax << QStringList {"[Name: Penwright]", "[Name: Penwright"} << "Name" + notClosed;
    // In Suno mode the [Name: line is not checked for closure, so an unclosed one only surfaces
    // later in the bracket balance check.
    QTest::newRow("suno: an unclosed name line only unbalances the brackets")
        << suno << QStringList {"[Author: Penwright]", "[Author: Penwright]\r\n[Name: Penwright"}
        << "Unbalanced square brackets detected.";
    QTest::newRow("min lines unclosed")
        << suno << QStringList {"[Min Lines Per Verse: 4]", "[Min Lines Per Verse: 4"}
        << "Min Lines Per Verse" + notClosed;
    QTest::newRow("min lines empty")
        << suno << QStringList {"[Min Lines Per Verse: 4]", "[Min Lines Per Verse:  ]"}
        << "Min Lines Per Verse is empty.";
    QTest::newRow("album art unclosed")
        << suno << QStringList {"on dark water at dawn]", "on dark water at dawn"}
        << "Album Art Prompt" + notClosed;
    // Only the first Album Art Prompt line is judged, so the empty copy placed before the original
    // fails even though a filled one follows.
    QTest::newRow("album art empty, the first line counts")
        << suno << QStringList {"[Album Art Prompt:", "[Album Art Prompt: ]\r\n[Album Art Prompt:"}
        << "Album Art Prompt is empty.";
    // The As PROVIDED phrase and a mention of a blank line count as copied prompt text, and
    // backticks are refused. A copied metadata tag is caught in lower case too; in MiniMax mode
    // [Author: is refused but [Name: is allowed.
    QTest::newRow("album art copies the prompt in capitals")
        << suno << QStringList {"A lantern", "As PROVIDED: a lantern"}
        << "Album Art Prompt contains copied prompt text.";
    QTest::newRow("album art mentions a blank line")
        << miniMax << QStringList {"A lantern", "Blank line, a lantern"}
        << "Album Art Prompt contains copied prompt text.";
    QTest::newRow("album art with backticks") << suno << QStringList {"A lantern", "`A lantern`"}
                                              << "Album Art Prompt contains markdown backticks.";
    QTest::newRow("album art copies a lower-case genre tag")
        << suno << QStringList {"at dawn]", "at dawn [genre: folk]]"}
        << "Album Art Prompt contains copied metadata.";
    QTest::newRow("minimax album art copies an author tag")
        << miniMax << QStringList {"at dawn]", "at dawn [Author: x]]"}
        << "Album Art Prompt contains copied metadata.";
    QTest::newRow("album art with a name tag passes")
        << miniMax << QStringList {"at dawn]", "at dawn [Name: x]]"} << "";
    // Hook lines are counted in any letter case and anywhere in the metadata block, even inside
    // the Track Description. A second one is a duplicate even when the first is empty.
    QTest::newRow("second hook line, though the first is empty")
        << suno
        << QStringList {"[Hook: Carry me home across the water]", "[Hook: ]\r\n[hook: again]"}
        << "Duplicate Hook metadata detected.";
    QTest::newRow("hook tag inside the track description counts")
        << suno << QStringList {"before dawn.]", "before dawn, [Hook: humming].]"}
        << "Duplicate Hook metadata detected.";
    QTest::newRow("hook unclosed")
        << suno << QStringList {"across the water]", "across the water"} << "Hook" + notClosed;
    // __UNCLOSED__ as the hook value is reported as unclosed even though the line's bracket is
    // closed.
    QTest::newRow("hook holds the marker")
        << suno << QStringList {"[Hook: Carry me home across the water]", "[Hook: __UNCLOSED__]"}
        << "Hook" + notClosed;
    QTest::newRow("hook empty") << suno
                                << QStringList {"[Hook: Carry me home across the water]",
                                       "[Hook: ]"}
                                << "Hook is empty.";
    // An unclosed Time Signature is reported before an empty Hook, the same order the
    // ValidateMetadataBlock rows spell out.
    QTest::newRow("unclosed time signature before empty hook")
        << suno
        << QStringList {"[Hook: Carry me home across the water]", "[Hook: ]",
               "[Time Signature: 4/4]", "[Time Signature: 4/4"}
        << "Time Signature" + notClosed;

    // MiniMax section tags.
    QTest::newRow("suno accepts numbered and intro tags") << suno << QStringList() << "";
    // MiniMax mode allows these thirteen names, compared without regard to case. White space
    // around a tag and typographic dashes read as a hyphen are accepted. Numbered tags, Intro,
    // Final Chorus, empty brackets, spaces inside the brackets and two tags on one line are
    // rejected and quoted with the dash already made plain.
    QTest::newRow("minimax accepts each of its thirteen tags")
        << miniMax
        << QStringList {"[Verse]\r\n",
               "[verse]\r\n[Pre-chorus]\r\n[CHORUS]\r\n[Hook]\r\n[Drop]\r\n[Bridge]\r\n"
               "[Solo]\r\n[Build-up]\r\n[Instrumental]\r\n[Breakdown]\r\n[Break]\r\n"
               "[Interlude]\r\n[Outro]\r\n[Verse]\r\n"}
        << "";
    QTest::newRow("minimax numbered verse")
        << miniMax << QStringList {"[Verse]", "[Verse 1]"} << unsupported + "[Verse 1]";
    QTest::newRow("minimax tags in capitals and padded")
        << miniMax << QStringList {"[Chorus]", "  [CHORUS]  "} << "";
    QTest::newRow("minimax pre-chorus with typographic dashes")
        << miniMax
        << QStringList {"[Verse]\r\n",
               "[Pre\u2013chorus]\r\n[pre\u2014Chorus]\r\n[Pre\u2212chorus]\r\n[Verse]\r\n"}
        << "";
    QTest::newRow("minimax numbered pre-chorus is reported with a plain dash")
        << miniMax << QStringList {"[Verse]\r\n", "[Pre\u2013chorus 2]\r\n[Verse]\r\n"}
        << unsupported + "[Pre-chorus 2]";
    QTest::newRow("minimax intro")
        << miniMax << QStringList {"[Verse]", "[Intro]\r\n[Verse]"} << unsupported + "[Intro]";
    QTest::newRow("minimax final chorus")
        << miniMax
        << QStringList {"[Chorus]\r\nCarry me home across the water\r\nCarry me home, the night",
               "[Final Chorus]\r\nCarry me home across the water\r\nCarry me home, the night"}
        << unsupported + "[Final Chorus]";
    QTest::newRow("minimax empty brackets")
        << miniMax << QStringList {"[Verse]", "[]\r\n[Verse]"} << unsupported + "[]";
    QTest::newRow("minimax space inside the brackets")
        << miniMax << QStringList {"[Verse]", "[ Verse ]\r\n[Verse]"} << unsupported + "[ Verse ]";
    QTest::newRow("minimax two tags on one line")
        << miniMax << QStringList {"[Verse]\r\n", "[Verse][Chorus]\r\n[Verse]\r\n"}
        << unsupported + "[Verse][Chorus]";
    // A metadata-like line, the voices tag included, gets the separate bracket-content message
    // instead of the unsupported-tag one.
    QTest::newRow("minimax natural voices line")
        << miniMax << QStringList {"[Verse]", "[Natural Voices:True]\r\n[Verse]"} << bracketContent;
    QTest::newRow("minimax copied title line")
        << miniMax << QStringList {"And here comes", "[Title: Night Ferry]\r\nAnd here comes"}
        << bracketContent;
    // [Verse] (softly), a tag between asterisk markers and I [sing] are not tag lines. The next
    // row shows that such a line does not stop the scan, which still finds an indented [Verse 1]
    // after it.
    QTest::newRow("minimax lines that are not tag lines are not examined")
        << miniMax
        << QStringList {"[Verse]\r\n",
               "[Verse] (softly)\r\n(Hum: low)\r\n**[Bell]**\r\nI [sing]\r\n"}
        << "";
    QTest::newRow("minimax tag line after a line with an inner bracket")
        << miniMax << QStringList {"[Verse]\r\n", "[Verse]\r\nI [sing]\r\n \t[Verse 1] \r\n"}
        << unsupported + "[Verse 1]";
    // A lone CR also ends a line, so [Intro] after [Verse] and a CR is examined on its own.
    QTest::newRow("minimax tag lines with lone CR line ends")
        << miniMax << QStringList {"[Verse]\r\n", "[Verse]\r[Intro]\r"} << unsupported + "[Intro]";
    // With an unsupported tag above a metadata line, the earlier line decides which message is
    // given.
    QTest::newRow("minimax first failing line decides")
        << miniMax
        << QStringList {"[Verse]", "[Intro]\r\n[Verse]", "And here", "[Key: D]\r\nAnd here"}
        << unsupported + "[Intro]";
    // A tag in another letter case is read the same on the last line,
    // where nothing follows it, and with a typographic dash.
    QTest::newRow("minimax chorus in other case on the last line")
        << miniMax
        << QStringList {"[Chorus]\r\nCarry me home across the water\r\nCarry me home, the night",
               "Carry me home across the water\r\nCarry me home, the night",
               "And here comes the sun", "And here comes the sun\r\n\r\n[cHORUS]"}
        << "";
    QTest::newRow("minimax pre-chorus in other case with a dash on the last line")
        << miniMax
        << QStringList {"And here comes the sun", "And here comes the sun\r\n\r\n[pRE\u2011cHORUS]"}
        << "";
    // A numbered verse is reported as unsupported before the unnumbered verses it leaves owed.
    QTest::newRow("minimax unsupported tag wins over missing sections")
        << miniMax << QStringList {"[Verse]", "[Verse 1]", "[Verse]", "[Verse 2]"}
        << unsupported + "[Verse 1]";

    // Sections and balance.
    QTest::newRow("suno missing final chorus")
        << suno << QStringList {"[Final Chorus]", ""} << "Missing sections: [Final Chorus]";
    QTest::newRow("minimax owes a repeated chorus")
        << miniMax
        << QStringList {"[Chorus]\r\nCarry me home across the water\r\nCarry me home, the night",
               "Carry me home across the water\r\nCarry me home, the night"}
        << "Missing sections: [Chorus]";
    QTest::newRow("suno final chorus in other case on the last line")
        << suno
        << QStringList {"[Final Chorus]\r\n", "", "And here comes the sun",
               "And here comes the sun\r\n\r\n[fINAL cHORUS]"}
        << "";
    // Missing sections are listed comma-separated in structure-sequence order, not in the order
    // the edits removed them.
    QTest::newRow("suno missing sections listed in sequence order")
        << suno << QStringList {"[Final Chorus]", "", "[Intro]", ""}
        << "Missing sections: [Intro], [Final Chorus]";
    // Missing sections are checked before bracket balance, and balance compares only counts, so a
    // ] before its [ still balances.
    QTest::newRow("missing sections win over unbalanced brackets")
        << suno << QStringList {"[Final Chorus]", "", "beneath the fog", "beneath the fog]"}
        << "Missing sections: [Final Chorus]";
    QTest::newRow("closing bracket first still balances")
        << suno << QStringList {"beneath the fog", "] beneath the fog ["} << "";
    QTest::newRow("one opening bracket too many")
        << suno << QStringList {"beneath the fog", "beneath [the fog"}
        << "Unbalanced square brackets detected.";
    // Asterisk runs are counted as markers: a run of two or three counts as one and a run of four
    // as two, so **Bell**** totals three and is unbalanced, while a lone * counts as none.
    QTest::newRow("sound effect without its closing marker")
        << suno << QStringList {"**Bell**", "**Bell"}
        << "Unbalanced double-asterisk sound effect markers detected.";
    QTest::newRow("three asterisks are one marker")
        << suno << QStringList {"**Bell**", "***Bell**"} << "";
    QTest::newRow("four asterisks are two markers")
        << suno << QStringList {"**Bell**", "**Bell****"}
        << "Unbalanced double-asterisk sound effect markers detected.";
    QTest::newRow("markers that end the song")
        << suno << QStringList {"And here comes the sun", "And here comes the sun **Bell**"} << "";
    QTest::newRow("a single asterisk is none")
        << suno << QStringList {"**Bell**", "**Bell** *"} << "";
    // Bracket balance is reported before asterisk balance.
    QTest::newRow("brackets win over asterisks")
        << suno << QStringList {"**Bell**", "**Bell", "beneath the fog", "beneath [the fog"}
        << "Unbalanced square brackets detected.";
}

void SongChecksTest::detectIncompleteResponse()
{
    QFETCH(GenerationMode, mode);
    QFETCH(QStringList, edits);
    QFETCH(QString, expected);

    const QString text = edited(fixture(mode), edits);
    // Failing here keeps a mistyped row from quietly passing as a check of the unchanged song.
    QVERIFY2(!text.isNull(), "an edit does not match the fixture");
    QCOMPARE(SongText::DetectIncompleteResponse(text, mode, fixtureSequence(mode)), expected);
    // Surrounding white space changes nothing.
    QCOMPARE(SongText::DetectIncompleteResponse(
                 "\r\n  " + text + "\r\n\r\n", mode, fixtureSequence(mode)),
        expected);
}

void SongChecksTest::detectIncompleteResponse_emptyDodizo_owesTheWholeSequence()
{
    const QString song = fixture(GenerationMode::Suno);
    // Cutting just after the six equals signs keeps metadata, heading and divider but no dodizo,
    // so every sequence entry is owed, both [Chorus] copies included.
    const QString cut = song.left(song.indexOf(QStringLiteral("======")) + 6);
    QCOMPARE(SongText::DetectIncompleteResponse(
                 cut, GenerationMode::Suno, fixtureSequence(GenerationMode::Suno)),
        QStringLiteral("Missing sections: [Intro], [Verse 1], [Chorus], [Verse 2], [Chorus], "
                       "[Final Chorus]"));
    // Without a structure sequence nothing is owed.
    QCOMPARE(
        SongText::DetectIncompleteResponse(cut, GenerationMode::Suno, QStringList()), QString());
}

void SongChecksTest::detectIncompleteResponse_longReply_countsMarkersAnywhere()
{
    // A long reply is scanned piece by piece; a marker must count the same
    // wherever it falls, also across the seam of two pieces.
    const QString song = fixture(GenerationMode::Suno);
    const QString anchor = QStringLiteral("beneath the fog");
    // The padding of a's and the marker go in right after the anchor, so the marker starts exactly
    // at seam plus shift.
    const qint64 insertAt = song.indexOf(anchor) + anchor.size();
    const QStringList sequence = fixtureSequence(GenerationMode::Suno);
    // Shifts from -4 to 4 put the marker's first character before, on or after each seam, at 32768
    // and 65536.
    for (const qint64 seam : {qint64(1) << 15, qint64(1) << 16}) {
        for (qint64 shift = -4; shift <= 4; ++shift) {
            const QString padding(seam - insertAt + shift, u'a');
            // **Drum** and **** (two markers) must pass; **Drum and *** (one marker each) must
            // give the asterisk message.
            for (const QString &effect : {QStringLiteral("**Drum**"), QStringLiteral("****")}) {
                const QString text = QString(song).insert(insertAt, padding + effect);
                QVERIFY2(SongText::DetectIncompleteResponse(text, GenerationMode::Suno, sequence)
                             .isEmpty(),
                    qPrintable(effect + QStringLiteral(" at shift ") + QString::number(shift)));
            }
            for (const QString &effect : {QStringLiteral("**Drum"), QStringLiteral("***")}) {
                const QString text = QString(song).insert(insertAt, padding + effect);
                QCOMPARE(SongText::DetectIncompleteResponse(text, GenerationMode::Suno, sequence),
                    QStringLiteral("Unbalanced double-asterisk sound effect markers detected."));
            }
        }
    }
}

void SongChecksTest::detectIncompleteResponse_tagAcrossBlockSeam_data()
{
    QTest::addColumn<GenerationMode>("mode");
    QTest::addColumn<QStringList>("edits"); // applied to the fixture first
    QTest::addColumn<QString>("tag"); // moved to straddle the seam
    QTest::addColumn<QString>("expected");

    const auto suno = GenerationMode::Suno;
    const auto miniMax = GenerationMode::MiniMax;
    const QString unsupported =
        QStringLiteral("MiniMax dodizo contain an unsupported section tag: ");
    // The Suno row moves the owed [Final Chorus] across the seam and it must still count as
    // delivered. The MiniMax rows check that an allowed tag, an unsupported or indented one and a
    // metadata line are judged the same when split. A tag not alone on its line is never examined.
    QTest::newRow("owed section tag is counted") << suno << QStringList() << "[Final Chorus]"
                                                 << "";
    QTest::newRow("minimax allowed tag line")
        << miniMax << QStringList {"[Verse]\r\nThe gulls", "[Interlude]\r\n[Verse]\r\nThe gulls"}
        << "[Interlude]"
        << "";
    QTest::newRow("minimax unsupported tag line")
        << miniMax << QStringList {"[Verse]\r\nThe gulls", "[Intro]\r\n[Verse]\r\nThe gulls"}
        << "[Intro]" << unsupported + "[Intro]";
    QTest::newRow("minimax indented tag line")
        << miniMax << QStringList {"[Verse]\r\nThe gulls", " \t [Intro]\r\n[Verse]\r\nThe gulls"}
        << " \t [Intro]" << unsupported + "[Intro]";
    QTest::newRow("minimax metadata line")
        << miniMax << QStringList {"[Verse]\r\nThe gulls", "[Key: D minor]\r\n[Verse]\r\nThe gulls"}
        << "[Key: D minor]"
        << "MiniMax dodizo contain metadata or unsupported bracket content inside the Dodizo "
           "section.";
    QTest::newRow("minimax tag not alone on its line")
        << miniMax << QStringList {"[Verse]\r\nThe gulls", "Hum [Intro]\r\n[Verse]\r\nThe gulls"}
        << "Hum [Intro]"
        << "";
}

void SongChecksTest::detectIncompleteResponse_tagAcrossBlockSeam()
{
    QFETCH(GenerationMode, mode);
    QFETCH(QStringList, edits);
    QFETCH(QString, tag);
    QFETCH(QString, expected);

    // A long reply is checked block by block; a tag must read the same
    // wherever a block ends, inside it or just before or after it. A line
    // of padding in front of the tag moves it there.
    const QString song = edited(fixture(mode), edits);
    QVERIFY2(!song.isNull(), "an edit does not match the fixture");
    // The tag is searched only after the first divider, so the seam falls in the dodizo and not in
    // the metadata block.
    const qint64 tagAt = song.indexOf(tag, song.indexOf(QStringLiteral("======")));
    QVERIFY(tagAt > 0);
    const QStringList sequence = fixtureSequence(mode);
    for (const qint64 seam : {qint64(1) << 15, qint64(1) << 16}) {
        // Shifts run from the tag ending just before the seam to it starting one character after,
        // covering every split point inside the tag.
        for (qint64 shift = -tag.size(); shift <= 1; ++shift) {
            // The a's plus CR LF (the 2 subtracted) push the tag to seam plus shift while keeping
            // it at the start of its own line, so a tag line stays a tag line.
            const QString padding = QString(seam + shift - tagAt - 2, u'a') + "\r\n";
            const QString text = QString(song).insert(tagAt, padding);
            // Confirms the tag landed where intended before the result is judged.
            QCOMPARE(text.indexOf(tag, tagAt), seam + shift);
            QVERIFY2(SongText::DetectIncompleteResponse(text, mode, sequence) == expected,
                qPrintable(QStringLiteral("tag at seam %1, shift %2").arg(seam).arg(shift)));
        }
    }
}

void SongChecksTest::validateMetadataBlock_data()
{
    QTest::addColumn<GenerationMode>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    const auto suno = GenerationMode::Suno;
    // Without heading and divider the heading check fails first; with the heading at the top, the
    // block above it is empty.
    QTest::newRow("blank text") << suno << "  "
                                << "Missing Dodizo heading or divider.";
    QTest::newRow("begins with the heading") << suno << "Dodizo\r\n======\r\n[Title: A]"
                                             << "Metadata block is empty.";
    // With no Min Lines Per Verse line at all, the check reports it as empty, not as missing.
    QTest::newRow("without a min lines line")
        << suno << "[Album Art Prompt: x]\r\n[Hook: y]\r\nDodizo\r\n======"
        << "Min Lines Per Verse is empty.";
    // Closure is judged line by line; a closed line after it does not rescue the open Key line.
    QTest::newRow("key unclosed though a later line is closed")
        << suno << "[Key: D\r\n[Min Lines Per Verse: 4]\r\nDodizo\r\n======"
        << "Key bracket is not closed on the same line.";
    // Heading and divider on one line are still accepted, and the [Hook: line after them is
    // outside the block, so no hook is found.
    QTest::newRow("metadata lines below the divider are not seen")
        << suno << "[Min Lines Per Verse: 4]\r\n[Album Art Prompt: x]\r\nDodizo ======\r\n[Hook: y]"
        << "Hook is empty.";

    // The checks run in a fixed order: with every check from one on
    // failing, that one is reported.
    const QList<QPair<QString, QString>> lines = {// failing, passing
        {"[Time Signature: 4/4", "[Time Signature: 4/4]"}, {"[Key: D", "[Key: D]"},
        {"[Vocal Textures: warm", "[Vocal Textures: warm]"}, {"[Name: Pen", "[Name: Pen]"},
        {"[Min Lines Per Verse: 4", "[Min Lines Per Verse: 4]"},
        {"[Album Art Prompt: lantern", "[Album Art Prompt: lantern]"}};
    // Two Hook lines, the first unclosed, fail both Hook checks; the
    // unclosed line alone fails the second.
    const QStringList hook = {"[Hook: home\r\n[Hook: again]", "[Hook: home", "[Hook: home]"};
    // messages[first] is expected when the checks before first pass and every check from first on
    // fails; the final empty entry is the all-pass row.
    const QStringList messages = {"Time Signature bracket is not closed on the same line.",
        "Key bracket is not closed on the same line.",
        "Vocal Textures bracket is not closed on the same line.",
        "Name bracket is not closed on the same line.",
        "Min Lines Per Verse bracket is not closed on the same line.",
        "Album Art Prompt bracket is not closed on the same line.",
        "Duplicate Hook metadata detected.", "Hook bracket is not closed on the same line.", ""};
    // Lines before first take the passing form and the rest the failing one. The hook is picked by
    // first minus the six lines, clamped to 0: rows 0 to 6 get the double hook, row 7 the lone
    // unclosed hook and row 8 the closed hook.
    for (qsizetype first = 0; first < messages.size(); ++first) {
        QStringList block;
        for (qsizetype i = 0; i < lines.size(); ++i)
            block << (i < first ? lines.at(i).second : lines.at(i).first);
        block << hook.at(qMax(qsizetype(0), first - lines.size())) << "Dodizo"
              << "======";
        QTest::addRow("in order: %s",
            first + 1 < messages.size() ? qPrintable(messages.at(first)) : "all pass")
            << GenerationMode::MiniMax << block.join(QStringLiteral("\r\n")) << messages.at(first);
    }
    // Equals-sign underlines and rules above the heading do not end the block early.
    QTest::newRow("equals runs before the heading")
        << GenerationMode::MiniMax
        << "Night Ferry\r\n===========\r\n[Min Lines Per Verse: 4]\r\n[Album Art Prompt: x]\r\n"
           "[Hook: y]\r\n==========\r\nDodizo\r\n======"
        << "";
    // Only Min Lines Per Verse, Album Art Prompt and Hook are needed for this check to pass.
    QTest::newRow("minimal passing block")
        << GenerationMode::MiniMax
        << "[Min Lines Per Verse: 4]\r\n[Album Art Prompt: x]\r\n[Hook: y]\r\nDodizo\r\n======"
        << "";
}

void SongChecksTest::validateMetadataBlock()
{
    QFETCH(GenerationMode, mode);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(SongText::ValidateMetadataBlock(text, mode), expected);
}

void SongChecksTest::determineMissingSections_data()
{
    QTest::addColumn<QStringList>("sequence");
    QTest::addColumn<QString>("dodizo"); // null: the text has no divider
    QTest::addColumn<QStringList>("expected");

    const QStringList suno = {
        "[Intro]", "[Verse 1]", "[Chorus]", "[Verse 2]", "[Chorus]", "[Final Chorus]"};
    // Sequence entries are matched as literal substrings of the text below the divider, ignoring
    // case and reading typographic dashes as hyphens; an empty sequence owes nothing.
    QTest::newRow("empty sequence") << QStringList() << "" << QStringList();
    QTest::newRow("blank section owes everything in order") << suno << "\r\n " << suno;
    // The no-divider text still holds [Chorus], which is not counted because nothing lies below a
    // divider.
    QTest::newRow("no divider owes everything") << suno << QString() << suno;
    QTest::newRow("partly delivered") << suno << "[Intro]\r\n[Verse 1]\r\nLa\r\n[Chorus]\r\nLo"
                                      << QStringList {"[Chorus]", "[Verse 2]", "[Final Chorus]"};
    // The closing bracket is part of the match, so [Final Chorus] does not count as [Chorus] and
    // [Verse 10] does not count as [Verse 1].
    QTest::newRow("final chorus is not a chorus")
        << suno << "[Intro]\r\n[Verse 1]\r\n[Chorus]\r\n[Final Chorus]"
        << QStringList {"[Chorus]", "[Verse 2]"};
    QTest::newRow("tenth verse is not the first")
        << QStringList {"[Verse 1]"} << "[Verse 10]" << QStringList {"[Verse 1]"};
    QTest::newRow("lower case and inside a line count")
        << QStringList {"[Chorus]"} << "(Shouted) [chorus] la" << QStringList();
    QTest::newRow("pre-chorus with an en dash")
        << QStringList {"[Pre-Chorus]"} << "[Pre\u2013Chorus]" << QStringList();
    // Case folding covers letters outside ASCII: U+212A matches k and U+017F matches s.
    QTest::newRow("letters that fold to ASCII ones count")
        << QStringList {"[Kick]", "[Solo]"} << QStringLiteral("[\u212Aick] [\u017Folo]")
        << QStringList();
    // Verse is short twice and listed twice, then Chorus twice, then Bridge, although the sequence
    // interleaves them.
    QTest::newRow("copies owed stand together, tags in first-appearance order")
        << QStringList {"[Verse]", "[Chorus]", "[Verse]", "[Bridge]", "[Chorus]"} << "La"
        << QStringList {"[Verse]", "[Verse]", "[Chorus]", "[Chorus]", "[Bridge]"};
    // [a][a][a] holds one non-overlapping [a][a], so one of the two owed remains.
    QTest::newRow("occurrences do not overlap")
        << QStringList {"[a][a]", "[a][a]"} << "[a][a][a]" << QStringList {"[a][a]"};
    // Entries need no brackets: la twice is found in La la, leaving only [Outro].
    QTest::newRow("tags without brackets are counted too")
        << QStringList {"la", "la", "[Outro]"} << "La la" << QStringList {"[Outro]"};
    // Each tag is counted on its own, so three verses where one is owed do not cover the missing
    // chorus.
    QTest::newRow("surplus makes up for nothing")
        << QStringList {"[Verse]", "[Chorus]"} << "[Verse]\r\n[Verse]\r\n[Verse]"
        << QStringList {"[Chorus]"};
    // The last tag of a section has nothing after it: fewer characters
    // remain than the tag is compared in at once.
    QTest::newRow("other case on the last line")
        << QStringList {"[Verse 1]", "[Intro]"} << "[Verse 1]\r\nLa\r\n[iNTRO]" << QStringList();
    QTest::newRow("numbered tag in other case on the last line")
        << QStringList {"[Intro]", "[Verse 1]"} << "[Intro]\r\nLa\r\n[vERSE 1]" << QStringList();
    // Each of the six mapped dashes, in a mixed-case tag at the very end of the text, still
    // matches [Pre-Chorus].
    for (const char16_t dash : MappedDashes) {
        QTest::addRow("mixed case with U+%04X on the last line", unsigned(dash))
            << QStringList {"[Verse 1]", "[Pre-Chorus]"}
            << QStringLiteral("[Verse 1]\r\nLa\r\n[pRE") + QChar(dash) + QStringLiteral("cHORUS]")
            << QStringList();
    }
    QTest::newRow("sequence and reply in different cases, with a dash")
        << QStringList {"[Pre-chorus]", "[Verse]"} << "[PRE\u2013CHORUS]\r\nLa\r\n[VERSE]"
        << QStringList();
    QTest::newRow("tags without brackets, mixed case with a dash")
        << QStringList {"[Pre-Chorus]", "hum"} << "[pRE\u2013cHORUS]\r\nHUM" << QStringList();
}

void SongChecksTest::determineMissingSections()
{
    QFETCH(QStringList, sequence);
    QFETCH(QString, dodizo);
    QFETCH(QStringList, expected);

    // A null row gets a text with [Chorus] but no heading or divider; the others sit under a title
    // line, the heading and the divider.
    const QString text = dodizo.isNull() ? QStringLiteral("[Title: A]\r\n[Chorus]")
                                         : "[Title: A]\r\nDodizo\r\n======\r\n" + dodizo;
    QCOMPARE(SongText::DetermineMissingSections(text, sequence), expected);
}

void SongChecksTest::validateDodizoSectionTags_data()
{
    QTest::addColumn<GenerationMode>("mode");
    QTest::addColumn<QString>("dodizo");
    QTest::addColumn<QString>("expected");

    const auto miniMax = GenerationMode::MiniMax;
    const QString unsupported =
        QStringLiteral("MiniMax dodizo contain an unsupported section tag: ");
    // Suno mode does no section-tag checking here, so a metadata line in the dodizo passes.
    QTest::newRow("suno passes any bracket line")
        << GenerationMode::Suno << "[Intro]\r\n[Key: D]\r\nLa"
        << "";
    QTest::newRow("minimax tag in other case on the last line") << miniMax << "La\r\n[oUTRO]"
                                                                << "";
    // An unsupported tag is quoted as written, in its original case.
    QTest::newRow("minimax unsupported tag in other case on the last line")
        << miniMax << "[Verse]\r\nLa\r\n[iNTRO]" << unsupported + "[iNTRO]";
    for (const char16_t dash : MappedDashes) {
        QTest::addRow("minimax mixed case with U+%04X on the last line", unsigned(dash))
            << miniMax
            << QStringLiteral("[bUILD") + QChar(dash) + QStringLiteral("uP]\r\nLa\r\n[pRE")
                + QChar(dash) + QStringLiteral("cHORUS]")
            << "";
    }
    // U+212A lowers to ASCII k, so the tag reads as [Break] and passes.
    QTest::newRow("minimax letter outside ASCII that lowers to a tag's")
        << miniMax << QStringLiteral("[Brea\u212A]\r\nLa") << "";
}

void SongChecksTest::validateDodizoSectionTags()
{
    QFETCH(GenerationMode, mode);
    QFETCH(QString, dodizo);
    QFETCH(QString, expected);
    QCOMPARE(
        SongText::ValidateDodizoSectionTags("[Title: A]\r\nDodizo\r\n======\r\n" + dodizo, mode),
        expected);
}

void SongChecksTest::normalizeSectionTagText_mapsTheSixDashes()
{
    // U+2015 and the plain hyphen are left as they are, and letters and brackets are untouched.
    const QString dashes = QStringLiteral("[a\u2010b\u2011c\u2012d\u2013e\u2014f\u2212g\u2015h-]");
    QCOMPARE(SongText::NormalizeSectionTagText(dashes), QStringLiteral("[a-b-c-d-e-f-g\u2015h-]"));
}

QTEST_GUILESS_MAIN(SongChecksTest)
#include "tst_song_checks.moc"
