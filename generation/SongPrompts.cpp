/*
 * Builds the three texts a SongForm yields: the Suno prompt, the MiniMax prompt and the tags-only
 * template. Each builder first resolves the form's loose values (verse count, tempo, vocals)
 * through the small resolvers here and computes the structure sequence. It then lists its lines in
 * order and joins them with Text::joinLines. The sequence is returned next to the text in
 * ComposedText, because the same list written into the prompt is what the reply is later checked
 * against. No state is shared between calls, and every function reads only the form and mode it is
 * given.
 */
#include "generation/SongPrompts.h"

#include "platform/Text.h"

namespace SongText {

namespace {

// Unlike FormatBracketValue, this neither trims nor takes a label. Callers pass
// ResolveTempoValue's already trimmed text, so " 120 " in the form ends as "[Tempo: 120 bpm]".
QString tempoLine(const QString &tempo)
{
    return QStringLiteral("[Tempo: ") + tempo + QStringLiteral(" bpm]");
}

} // namespace

qint64 DetermineVerseCount(const SongForm &form)
{
    const qint64 verses = Text::leadingInteger(form.txtVerseCount);
    // Counts of 1 or less, 0 and negatives included, become 2 and never 1; "1" gives 2.
    if (verses <= 1)
        return 2;
    // The count drives the loop in PopulateStructureSequence, so it is capped at MaximumVerseCount
    // (1000); "5000" gives 1000.
    return qMin(verses, MaximumVerseCount);
}

QString FormatBracketValue(const QString &label, const QString &value)
{
    // Only the value is trimmed; the label goes in as given. An empty or blank value leaves
    // "[Label: ]", the empty bracket the prompts use for fields the reply must fill.
    return QStringLiteral("[") + label + QStringLiteral(": ") + Text::trim(value)
        + QStringLiteral("]");
}

QString ResolveTempoValue(const SongForm &form)
{
    const QString tempo = Text::trim(form.txtTempo);
    // Whitespace-only text counts as blank: "   " gives "0", and " 96 " gives "96".
    return tempo.isEmpty() ? QStringLiteral("0") : tempo;
}

QString ResolveVocalChoice(const SongForm &form)
{
    // A negative index wins over any leftover row text, so no selection gives "Male". A selected
    // row whose text trims to nothing also gives "Male".
    if (form.popVocalSelectedRowIndex < 0)
        return QStringLiteral("Male");
    const QString vocals = Text::trim(form.popVocalSelectedRowText);
    return vocals.isEmpty() ? QStringLiteral("Male") : vocals;
}

QStringList PopulateStructureSequence(qint64 verses, GenerationMode mode, const SongForm &form)
{
    QStringList sequence;
    const bool miniMax = mode == GenerationMode::MiniMax;
    // The two modes spell the pre-chorus tag differently, and the MiniMax prompt's rule 4 allows
    // only "[Pre-chorus]".
    const QString preChorus =
        miniMax ? QStringLiteral("[Pre-chorus]") : QStringLiteral("[Pre-Chorus]");
    const QString chorus = QStringLiteral("[Chorus]");
    // Suno numbers each verse ("[Verse 2]"), while MiniMax repeats the bare "[Verse]" for every
    // group.
    const auto verseTag = [miniMax](qint64 n) {
        return miniMax ? QStringLiteral("[Verse]")
                       : QStringLiteral("[Verse ") + QString::number(n) + QStringLiteral("]");
    };
    // A verse group is the verse tag followed by the pre-chorus and the chorus when their boxes
    // are checked. Both repeat after every verse, not only the first.
    const auto addVerseGroup = [&](qint64 n) {
        sequence << verseTag(n);
        if (form.ckbPreChorus)
            sequence << preChorus;
        if (form.ckbChorus)
            sequence << chorus;
    };

    // MiniMax never gets an intro, whatever ckbIntro holds.
    if (!miniMax && form.ckbIntro)
        sequence << QStringLiteral("[Intro]");
    // The first group is added before the loop, so a verses value below 2 passed in directly still
    // yields one group.
    addVerseGroup(1);
    for (qint64 n = 2; n <= verses; ++n)
        addVerseGroup(n);
    // With all five boxes checked and 2 verses, Suno gives [Intro], [Verse 1], [Pre-Chorus],
    // [Chorus], [Verse 2], [Pre-Chorus], [Chorus], [Bridge], [Final Chorus], [Outro], ten tags.
    // MiniMax gives nine: no [Intro], [Verse] and [Pre-chorus] in place of the Suno spellings, and
    // a plain closing [Chorus].
    if (form.ckbBridge)
        sequence << QStringLiteral("[Bridge]");
    // The closing chorus also follows ckbChorus, so with the chorus unchecked no chorus tag
    // appears anywhere in the sequence.
    if (form.ckbChorus)
        sequence << (miniMax ? chorus : QStringLiteral("[Final Chorus]"));
    if (form.ckbOutro)
        sequence << QStringLiteral("[Outro]");
    return sequence;
}

bool UserAllowsNeon(const SongForm &form)
{
    // Only these ten text fields are scanned, defaults such as the author included; the popups are
    // not.
    const QString fields[] = {
        form.txtSongName,
        form.txtAuthor,
        form.txtPersona,
        form.txtGenre,
        form.txtAtmosphere,
        form.txtMood,
        form.txtStyle,
        form.txtTrackDescription,
        form.txtTempo,
        form.txtVerseCount,
    };
    for (const QString &field : fields) {
        const QString text = Text::trim(field);
        // Each field is trimmed and then searched ignoring case, so "Neon Nights" in the genre or
        // "NEON" in the style counts.
        if (!text.isEmpty() && Text::containsCI(text, QStringLiteral("neon")))
            return true;
    }
    return false;
}

QString LoadCompactSunoGuideText()
{
    // The result is one CR LF joined string. BuildGroqPrompt adds it as a single list entry, and
    // its eight lines still come out as separate lines in the prompt.
    return Text::joinLines({
        QStringLiteral("Suno quick rules:"),
        QStringLiteral("- Start the Dodizo body with [Natural Voices:True], [Key:], [BPM:], and "
                       "[Time Signature:] on separate lines."),
        QStringLiteral("- Keep structure tags on their own lines, for example [Intro], [Verse 1], "
                       "[Pre-Chorus], [Chorus], [Bridge], [Outro]."),
        QStringLiteral("- Use parentheses for performance cues such as (Spoken), (Shouted), or "
                       "(Guitar Solo)."),
        QStringLiteral("- Use double asterisks only for stand-alone sound effects such as "
                       "**Foot Stomp**."),
        QStringLiteral("- Keep vocal delivery aligned with the requested style and vocals."),
        QStringLiteral("- Every requested section must appear in the required order and each "
                       "section must contain complete lyrical content."),
        QStringLiteral("- Do not add extra metadata headings, commentary, or explanation outside "
                       "the requested format."),
    });
}

ComposedText BuildGroqPrompt(const SongForm &form, GenerationMode mode)
{
    // This decides only the wording of rule 16: a form that mentions neon gets the restraining
    // rule, and any other form gets the outright ban.
    const bool allowsNeon = UserAllowsNeon(form);
    const qint64 verses = DetermineVerseCount(form);
    ComposedText result;
    result.structureSequence = PopulateStructureSequence(verses, mode, form);
    // The list returned as structureSequence is the one spelled out in rule 8, so the prompt and
    // the later reply checks name the same tags in the same order.
    const QString sectionList = result.structureSequence.join(QStringLiteral(", "));
    const QString verseText = QString::number(verses);

    QStringList lines;
    // Each chain joined with + forms a single list entry, because + binds tighter than <<; rules 8
    // and 12 are built this way to splice in the verse count, section list and minimum line text.
    // That minimum text goes into the rules untrimmed, while the [Min Lines Per Verse:] bracket
    // below trims it through FormatBracketValue. Empty QString entries become blank lines on
    // joining. Time Signature, Key, Vocal Textures, Album Art Prompt and Hook are written as empty
    // brackets for the reply to fill.
    lines << QStringLiteral(
        "Write dodizo and square bracket Suno prompts for a song. Respond using "
        "the exact bracketed headings followed by a 'Dodizo' section as shown "
        "below.")
          << QStringLiteral("Formatting rules:")
          << QStringLiteral("1. Every bracket shown below must be returned, populated with its "
                            "final text.")
          << QStringLiteral("2. Keep the entire hook inside the [Hook: ] brackets; do not repeat "
                            "it elsewhere.")
          << QStringLiteral("3. Inside the Dodizo section, prefix each structural directive "
                            "(Verse, Chorus, Bridge, etc.) with square brackets such as [Verse 1] "
                            "and avoid bold/italic markers.")
          << QStringLiteral("4. Do not use asterisks (*) or decorative em dashes like *\u2014* "
                            "anywhere in the response.")
          << QStringLiteral("5. Stick to ASCII text and avoid markdown emphasis.")
          << QStringLiteral("6. If a bracket is empty, invent suitable content but keep it inside "
                            "that bracket.")
          << QStringLiteral(
                 "7. Inside the Dodizo section, provide Suno performance directives using "
                 "parentheses such as (Spoken), (Spoken softly), (Shouted), (Tambourine Solo), "
                 "(Flute Interlude), etc.; place the directive on its own line (or at the start "
                 "of the affected line) before the lyrical content, and include them whenever "
                 "spoken words, shouts, or musical cues happen. When specifying stand-alone sound "
                 "effects (e.g., Foot Stomp, Bell, Buzz), wrap the phrase in double asterisks "
                 "like **Foot Stomp** rather than square brackets.")
          << QStringLiteral("8. Use the verse count (") + verseText
            + QStringLiteral(") to build the Dodizo section in this order: ") + sectionList
            + QStringLiteral("; each [Verse], [Pre-Chorus], [Chorus], [Bridge], and [Final "
                             "Chorus] block must include at least ")
            + form.popMinimumLinesSelectedRowText
            + QStringLiteral(" lines of dodizo or directives.")
          << QStringLiteral("9. Every square-bracket directive must include a closing bracket on "
                            "the same line (e.g., [Tambourine Solo], [Guitar Solo]) and never "
                            "leave brackets dangling.")
          << QStringLiteral(
                 "10. The metadata block before the Dodizo heading must contain only these "
                 "bracket lines in this order, with one bracket per line: [Title:], [Author:], "
                 "[Genre:], [Atmosphere:], [Mood:], [Tempo:], [Time Signature:], [Key:], "
                 "[Style:], [Vocals:], [Vocal Textures:], [Verses:], [Min Lines Per Verse:], "
                 "blank line, [Track Description:], blank line, [Album Art Prompt:], blank line, "
                 "[Hook:], blank line, then 'Dodizo' and '======'.")
          << QStringLiteral("11. Never append extra brackets (such as [Male Vocals]) to the "
                            "metadata block or combine two bracketed statements onto a single "
                            "line.")
          << QStringLiteral("12. All verses should contain at least ")
            + form.popMinimumLinesSelectedRowText + QStringLiteral(" lines.")
          << QStringLiteral("13. Always make sure there is a blank line between ====== and the "
                            "beginning of the dodizo.")
          << QStringLiteral("14. Always leave exactly one blank line between each structural "
                            "section, for example between [Intro] and [Verse 1], between [Verse "
                            "1] and [Pre-Chorus], and between every later section heading.")
          << QStringLiteral(
                 "15. The [Album Art Prompt:] line must be exactly one line long, closed with ] "
                 "on that same line, and must contain only visual artwork description text. "
                 "Never include words like 'provided:', 'blank line', metadata labels, "
                 "backticks, or copied prompt instructions inside it.")
          << (allowsNeon ? QStringLiteral("16. Only use the word 'neon' when reflecting the exact "
                                          "user-supplied text; do not introduce additional neon "
                                          "references beyond what the user entered.")
                         : QStringLiteral("16. Since the user did not request it, never use the "
                                          "word 'neon' anywhere in the metadata block or dodizo."))
          << QString() << FormatBracketValue(QStringLiteral("Title"), form.txtSongName)
          << FormatBracketValue(QStringLiteral("Author"), form.txtAuthor)
          << FormatBracketValue(QStringLiteral("Genre"), form.txtGenre)
          << FormatBracketValue(QStringLiteral("Atmosphere"), form.txtAtmosphere)
          << FormatBracketValue(QStringLiteral("Mood"), form.txtMood)
          << tempoLine(ResolveTempoValue(form))
          << FormatBracketValue(QStringLiteral("Time Signature"), QString())
          << FormatBracketValue(QStringLiteral("Key"), QString())
          << FormatBracketValue(QStringLiteral("Style"), form.txtStyle)
          << FormatBracketValue(QStringLiteral("Vocals"), ResolveVocalChoice(form))
          << FormatBracketValue(QStringLiteral("Vocal Textures"), QString())
          << FormatBracketValue(QStringLiteral("Verses"), verseText)
          << FormatBracketValue(
                 QStringLiteral("Min Lines Per Verse"), form.popMinimumLinesSelectedRowText)
          << QString()
          << FormatBracketValue(QStringLiteral("Track Description"), form.txtTrackDescription)
          << QString() << FormatBracketValue(QStringLiteral("Album Art Prompt"), QString())
          << QString() << FormatBracketValue(QStringLiteral("Hook"), QString()) << QString()
          << QStringLiteral("Overall vocal delivery should stay in the style indicated by the "
                            "[Vocals:] line. Do not add any extra bracket lines for this "
                            "instruction.")
          << QString() << QStringLiteral("Dodizo") << QStringLiteral("======") << QString()
          << QString()
          << QStringLiteral("Follow every Suno prompt and tag rule listed below in addition to "
                            "the rules provided previously:")
          << LoadCompactSunoGuideText() << QString()
          << QStringLiteral("Return only the completed section above, filling in the blanks "
                            "based on the information provided.");
    // The lines are joined with CR LF, with no line end after the final instruction.
    result.text = Text::joinLines(lines);
    return result;
}

// Shares the metadata layout with the Suno prompt but writes the author under "Name". It has no
// neon rule and no appended guide, and its rule 3 forbids the Suno header lines below the divider.
ComposedText BuildMiniMaxPrompt(const SongForm &form, GenerationMode mode)
{
    const qint64 verses = DetermineVerseCount(form);
    ComposedText result;
    result.structureSequence = PopulateStructureSequence(verses, mode, form);
    const QString sectionOrder = result.structureSequence.join(QStringLiteral(", "));
    // Vocals and tempo are resolved once into locals, through the same resolvers the Suno prompt
    // uses.
    const QString vocals = ResolveVocalChoice(form);
    const QString tempo = ResolveTempoValue(form);
    const QString verseText = QString::number(verses);

    QStringList lines;
    // Rule 5 carries the section order and rule 6 the minimum line count; the Suno prompt puts
    // both into its rule 8. After the divider and one blank line, the text goes straight to the
    // final instruction. The Name line carries txtAuthor.
    lines << QStringLiteral("Write dodizo for a MiniMax song response. Respond using the exact "
                            "bracketed headings followed by a 'Dodizo' section as shown below.")
          << QStringLiteral("Formatting rules:")
          << QStringLiteral("1. Every bracket shown below must be returned, populated with its "
                            "final text.")
          << QStringLiteral(
                 "2. The metadata block before the Dodizo heading must contain only these "
                 "bracket lines in this exact order, with one bracket per line: [Title:], "
                 "[Name:], [Genre:], [Atmosphere:], [Mood:], [Tempo:], [Time Signature:], "
                 "[Key:], [Style:], [Vocals:], [Vocal Textures:], [Verses:], [Min Lines Per "
                 "Verse:], blank line, [Track Description:], blank line, [Album Art Prompt:], "
                 "blank line, [Hook:], blank line, then 'Dodizo' and '======'.")
          << QStringLiteral("3. After the 'Dodizo' heading, the '======' divider, and one blank "
                            "line, return dodizo only. Do not add any extra metadata lines such "
                            "as [Natural Voices:True], [BPM:], [Time Signature:], or [Key:] below "
                            "the divider.")
          << QStringLiteral("4. In the Dodizo section, only use these structural tags when "
                            "needed: [Verse], [Pre-chorus], [Chorus], [Hook], [Drop], [Bridge], "
                            "[Solo], [Build-up], [Instrumental], [Breakdown], [Break], "
                            "[Interlude], [Outro]. Do not use any other bracketed section names.")
          << QStringLiteral("5. Use the verse count (") + verseText
            + QStringLiteral(") to build the Dodizo section in this order: ") + sectionOrder
            + QStringLiteral(".")
          << QStringLiteral("6. Each [Verse], [Pre-chorus], [Chorus], [Hook], [Drop], [Bridge], "
                            "[Solo], [Build-up], [Instrumental], [Breakdown], [Break], "
                            "[Interlude], and [Outro] block must contain at least ")
            + form.popMinimumLinesSelectedRowText + QStringLiteral(" lines.")
          << QStringLiteral("7. Always leave exactly one blank line between each structural "
                            "section.")
          << QStringLiteral(
                 "8. Non-verbal vocal syllables are allowed in the dodizo when musically "
                 "appropriate, including patterns such as \"ah, ah, ah, ah...\", \"la, la, la, "
                 "la...\", \"mmm, mmm, mmm...\", \"ooh, ooh, ooh...\", and \"hum, hum, hum...\" "
                 "for humming or chanting. When you use these phonetic vocal lines, they must "
                 "stay wrapped in double quotation marks in the dodizo.")
          << QStringLiteral("9. Keep the entire hook summary inside the [Hook: ] metadata "
                            "brackets; do not repeat the metadata block later.")
          << QStringLiteral("10. Never combine two bracketed metadata statements onto one line, "
                            "and never leave a bracket unclosed.")
          << QString() << FormatBracketValue(QStringLiteral("Title"), form.txtSongName)
          << FormatBracketValue(QStringLiteral("Name"), form.txtAuthor)
          << FormatBracketValue(QStringLiteral("Genre"), form.txtGenre)
          << FormatBracketValue(QStringLiteral("Atmosphere"), form.txtAtmosphere)
          << FormatBracketValue(QStringLiteral("Mood"), form.txtMood) << tempoLine(tempo)
          << FormatBracketValue(QStringLiteral("Time Signature"), QString())
          << FormatBracketValue(QStringLiteral("Key"), QString())
          << FormatBracketValue(QStringLiteral("Style"), form.txtStyle)
          << FormatBracketValue(QStringLiteral("Vocals"), vocals)
          << FormatBracketValue(QStringLiteral("Vocal Textures"), QString())
          << FormatBracketValue(QStringLiteral("Verses"), verseText)
          << FormatBracketValue(
                 QStringLiteral("Min Lines Per Verse"), form.popMinimumLinesSelectedRowText)
          << QString()
          << FormatBracketValue(QStringLiteral("Track Description"), form.txtTrackDescription)
          << QString() << FormatBracketValue(QStringLiteral("Album Art Prompt"), QString())
          << QString() << FormatBracketValue(QStringLiteral("Hook"), QString()) << QString()
          << QStringLiteral("Dodizo") << QStringLiteral("======") << QString()
          << QStringLiteral("Return only the completed section above, filling in the blanks "
                            "based on the information provided.");
    result.text = Text::joinLines(lines);
    return result;
}

// Builds a finished Suno-layout text straight from the form rather than a prompt: metadata from
// the form, the Suno header lines under the divider, and the bare section tags.
ComposedText BuildTagsOnlyTemplate(const SongForm &form, GenerationMode mode)
{
    const qint64 verses = DetermineVerseCount(form);
    ComposedText result;
    result.structureSequence = PopulateStructureSequence(verses, mode, form);
    // The tempo is resolved once and used twice: in "[Tempo: … bpm]" above the divider and in
    // "[BPM: …]" below it, which has no " bpm" suffix.
    const QString tempo = ResolveTempoValue(form);
    const QString vocals = ResolveVocalChoice(form);

    QStringList lines;
    lines << FormatBracketValue(QStringLiteral("Title"), form.txtSongName)
          << FormatBracketValue(QStringLiteral("Author"), form.txtAuthor);
    // A persona of blanks still counts as set: the test is on the raw text.
    if (!form.txtPersona.isEmpty())
        lines << FormatBracketValue(QStringLiteral("Persona"), form.txtPersona);
    // Unlike both prompts, the metadata has no Time Signature, Key or Vocal Textures lines. Key
    // and Time Signature appear below the divider instead, after [Natural Voices:True], and the
    // blank entry that ends this chain separates them from the first section tag.
    lines << FormatBracketValue(QStringLiteral("Genre"), form.txtGenre)
          << FormatBracketValue(QStringLiteral("Atmosphere"), form.txtAtmosphere)
          << FormatBracketValue(QStringLiteral("Mood"), form.txtMood) << tempoLine(tempo)
          << FormatBracketValue(QStringLiteral("Style"), form.txtStyle)
          << FormatBracketValue(QStringLiteral("Vocals"), vocals)
          << FormatBracketValue(QStringLiteral("Verses"), QString::number(verses))
          << FormatBracketValue(
                 QStringLiteral("Min Lines Per Verse"), form.popMinimumLinesSelectedRowText)
          << QString()
          << FormatBracketValue(QStringLiteral("Track Description"), form.txtTrackDescription)
          << QString() << FormatBracketValue(QStringLiteral("Album Art Prompt"), QString())
          << QString() << FormatBracketValue(QStringLiteral("Hook"), QString()) << QString()
          << QStringLiteral("Dodizo") << QStringLiteral("======") << QString()
          << QStringLiteral("[Natural Voices:True]")
          << FormatBracketValue(QStringLiteral("Key"), QString())
          << QStringLiteral("[BPM: ") + tempo + QStringLiteral("]")
          << FormatBracketValue(QStringLiteral("Time Signature"), QString()) << QString();
    // A blank line goes between tags but not before the first or after the last. Three tags give
    // tag, blank, tag, blank, tag, so the text ends on the final tag.
    for (qsizetype i = 0; i < result.structureSequence.size(); ++i) {
        if (i > 0)
            lines << QString();
        lines << result.structureSequence.at(i);
    }
    result.text = Text::joinLines(lines);
    return result;
}

} // namespace SongText
