/*
 * Checks Generation::ComposeContinuationPrompt and Generation::LastValidLyricLine against exact
 * expected strings, using QtTest data tables. Each prompt row gives a failure reason, the reply
 * text gathered so far and the required section sequence. It compares the result with a prompt
 * built from the fixed sentences below. The prompt has one of two forms. Before the Dodizo body
 * has begun, it says "continue exactly where it stopped" and ends with NotStartedTail. After the
 * body has begun, it is the started() form, which quotes the last lyric line.
 */
#include "generation/ContinuationPrompt.h"

#include <QtTest>

namespace {

// Joins lines with CRLF and adds no line end after the last one; an empty list gives an empty
// string.
QString crlf(const QStringList &lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

// The fixed sentences, written out once here so every expected prompt below
// reads as the service receives it.
const QString NotStartedTail = QStringLiteral(
    " The response has not reached the Dodizo section yet, so finish any incomplete metadata "
    "first, then continue with the Dodizo heading, divider, and the full dodizo body. Resume "
    "immediately after the last provided text without restarting from the top. Do not repeat "
    "already completed metadata lines. Once metadata is complete, continue into the Dodizo "
    "section using the required format.");
// Closes every prompt whose accumulated text already has lyric content after the Dodizo divider.
// NotStartedTail closes the others.
const QString StartedTail = QStringLiteral(
    " Return dodizo content only from the resume point forward. Do not repeat any prior "
    "content. Do not include [Title:], [Author:], [Genre:], [Atmosphere:], [Mood:], [Tempo:], "
    "[Time Signature:], [Key:], [Style:], [Vocals:], [Vocal Textures:], [Verses:], [Min Lines "
    "Per Verse:], [Track Description:], [Album Art Prompt:], [Hook:], or the 'Dodizo'/'======' "
    "header again. Keep all formatting rules and stop once every required section is "
    "delivered.");
// Expected in every started row whose accumulated text holds a metadata block. The row with no
// metadata block expects no Locked sentence.
const QString Locked = QStringLiteral(" Treat the metadata block as already completed and locked.");

// [Chorus] appears twice, so the rows can check how a repeated tag is counted.
const QStringList Sequence = {
    "[Intro]", "[Verse 1]", "[Chorus]", "[Verse 2]", "[Chorus]", "[Final Chorus]"};
const QString Metadata = crlf({"[Title: Lanterns]", "[Author: Penwright]"});

// Builds the expected started-form prompt. The middle is empty, holds the remaining-sections
// sentence, holds Locked, or holds both. The last line is quoted exactly as given, with no
// escaping.
QString started(const QString &reason, const QString &middle, const QString &lastLine)
{
    return QStringLiteral("Continue only the Dodizo section of the song response. Reason: ")
        + reason + QStringLiteral(". Do not regenerate or revise the metadata block.") + middle
        + QStringLiteral(" Resume immediately after this exact last valid lyric line: \"")
        + lastLine + QStringLiteral("\".") + StartedTail;
}

} // namespace

class ContinuationPromptTest : public QObject {
    Q_OBJECT

private slots:
    void prompt_data();
    void prompt();
    void lastValidLyricLine_data();
    void lastValidLyricLine();
};

void ContinuationPromptTest::prompt_data()
{
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("accumulated");
    QTest::addColumn<QStringList>("sequence");
    QTest::addColumn<QString>("expected");

    // An empty reply lists the whole sequence, repeats included. A period always follows the
    // reason, so a reason that ends in "." yields "returned..".
    QTest::newRow("empty first reply names the whole sequence")
        << "Empty continuation chunk returned."
        << "" << Sequence
        << QStringLiteral("Continue the song response exactly where it stopped. Reason: Empty "
                          "continuation chunk returned..")
            + NotStartedTail
            + QStringLiteral(" Required lyric sections still needed: [Intro], [Verse 1], "
                             "[Chorus], [Verse 2], [Chorus], [Final Chorus].");
    // An empty sequence drops the "Required lyric sections" sentence entirely.
    QTest::newRow("stopped in the metadata, nothing required")
        << "Missing required tag: [Hook:]" << Metadata << QStringList()
        << QStringLiteral("Continue the song response exactly where it stopped. Reason: Missing "
                          "required tag: [Hook:].")
            + NotStartedTail;
    // A divider followed only by a blank line still counts as not started, so [Verse 1] is still
    // required.
    QTest::newRow("divider with nothing after it has not started")
        << "Missing required tag: [Hook:]" << crlf({Metadata, "Dodizo", "======", "  "})
        << QStringList({"[Verse 1]"})
        << QStringLiteral("Continue the song response exactly where it stopped. Reason: Missing "
                          "required tag: [Hook:].")
            + NotStartedTail + QStringLiteral(" Required lyric sections still needed: [Verse 1].");

    // The last lyric has trailing spaces and is followed by two empty lines. The expected quote is
    // trimmed to "Carry the light home".
    const QString partway = crlf({Metadata, "Dodizo", "======", "", "[Intro]", "(Hum)", "",
        "[Verse 1]", "Lanterns on the water", "", "[Chorus]", "Carry the light home  ", "", ""});
    // One of the two choruses has been delivered. [Intro] and [Verse 1] have been delivered. The
    // expected list names tags in the order they first appear in the sequence, giving [Chorus],
    // [Verse 2], [Final Chorus]. The reason text passes through verbatim even though its order
    // differs.
    QTest::newRow("partway: owed tags, locked metadata, quoted last line")
        << "Missing sections: [Verse 2], [Chorus], [Final Chorus]" << partway << Sequence
        << started("Missing sections: [Verse 2], [Chorus], [Final Chorus]",
               " Remaining required sections: [Chorus], [Verse 2], [Final Chorus]." + Locked,
               "Carry the light home");
    // The only required tag has been delivered, and there is no metadata block, so the middle is
    // empty. The unbalanced "La [la" is quoted unchanged.
    QTest::newRow("no metadata block, nothing owed")
        << "Unbalanced square brackets detected."
        << crlf({"Dodizo", "======", "[Verse 1]", "La [la"}) << QStringList({"[Verse 1]"})
        << started("Unbalanced square brackets detected.", "", "La [la");
    // The " \t" line is blank, so the quoted last line is the [Chorus] tag itself. Both tags are
    // present, so only Locked fills the middle.
    QTest::newRow("an opened section tag is the last line")
        << "Missing sections: [Chorus]"
        << crlf({Metadata, "Dodizo", "======", "[Verse 1]", "La", "[Chorus]", " \t", ""})
        << QStringList({"[Verse 1]", "[Chorus]"})
        << started("Missing sections: [Chorus]", Locked, "[Chorus]");
    QTest::newRow("quotes go in unescaped, a line end in the reason stays")
        << "Reason\r\nwith a line end" << crlf({Metadata, "Dodizo", "======", "She said \"stay\""})
        << QStringList() << started("Reason\r\nwith a line end", Locked, "She said \"stay\"");
}

// The whole prompt is compared, so changing any fixed sentence breaks every row.
void ContinuationPromptTest::prompt()
{
    QFETCH(QString, reason);
    QFETCH(QString, accumulated);
    QFETCH(QStringList, sequence);
    QFETCH(QString, expected);
    QCOMPARE(Generation::ComposeContinuationPrompt(reason, accumulated, sequence), expected);
}

// Lines may end in CRLF, LF or a lone CR. A line is blank when it holds only white space, tab and
// U+00A0 included. The result is the last non-blank line, trimmed, or empty when there is none.
void ContinuationPromptTest::lastValidLyricLine_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("line");

    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("blank lines only") << " \r\n\t\r\n"
                                      << "";
    QTest::newRow("trailing blanks and blank lines") << "One\r\n  Two  \r\n \r\n\r\n"
                                                     << "Two";
    QTest::newRow("lone line feeds") << "One\nTwo\n\n"
                                     << "Two";
    // The " " line between carriage returns is blank, so "Two" is the last lyric.
    QTest::newRow("lone carriage returns") << "One\rTwo\r \r"
                                           << "Two";
    // A parenthesised cue counts as a lyric line.
    QTest::newRow("a cue counts") << "La\r\n(Fading)"
                                  << "(Fading)";
    QTest::newRow("tabs and no-break spaces are blank")
        << QStringLiteral("One\r\n\tTwo\t\r\n\t\u00A0\r\n\t") << "Two";
    QTest::newRow("one line") << "  Only  "
                              << "Only";
}

void ContinuationPromptTest::lastValidLyricLine()
{
    QFETCH(QString, section);
    QFETCH(QString, line);
    QCOMPARE(Generation::LastValidLyricLine(section), line);
}

// Runs the tests under a core application, with no GUI.
QTEST_GUILESS_MAIN(ContinuationPromptTest)
#include "tst_continuation_prompt.moc"
