/*
 * Data-driven Qt tests for two groups of checks on text that comes back from generation.
 * chunkTests gives each chunk to ContinuationChunkReentersMetadata and
 * ContinuationChunkRestartsDodizo and compares both flags. sanitize gives a reply, a continuation
 * flag and a GenerationMode to SanitizeIncomingChunk and compares the whole returned string. Each
 * _data slot builds named rows whose columns must match, by order and type, the QFETCH calls in
 * its partner slot, and every multi-line input is joined with CRLF.
 */
#include "generation/SongChunks.h"

#include <QtTest>

using SongText::GenerationMode;

namespace {

// Puts "\r\n" between lines but not after the last one, so {"a", "b"} gives "a\r\nb"; a row needs
// an explicit trailing break if it wants one.
QString crlf(const QStringList &lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

// QtTest runs every private slot as a test, and a slot named X_data supplies the rows for slot X.
class SongChunksTest : public QObject {
    Q_OBJECT

private slots:
    void chunkTests_data();
    void chunkTests();
    void sanitize_data();
    void sanitize();
};

void SongChunksTest::chunkTests_data()
{
    QTest::addColumn<QString>("chunk");
    QTest::addColumn<bool>("reentersMetadata");
    QTest::addColumn<bool>("restartsDodizo");

    // Blank or whitespace-only chunks set neither flag.
    QTest::newRow("empty") << "" << false << false;
    QTest::newRow("white space") << " \r\n\t" << false << false;
    // A section tag, a parenthesised cue and a bold cue all count as plain lyrics here.
    QTest::newRow("lyrics, tags and cues")
        << crlf({"[Chorus]", "(Shouted)", "Carry me home", "**Bell**"}) << false << false;
    // Labels match in any letter case, and a marker on the last line still counts.
    QTest::newRow("lower-case hook line") << "la la\r\n[hook: carry me]" << true << false;
    // The marker need not start a line or be closed: "[Tempo:" in mid-sentence is enough.
    QTest::newRow("marker inside a sentence, unclosed") << "as the [Tempo: rises" << true << false;
    // "provided:" counts in any case and at any position, but row 60 shows that a space before the
    // colon stops the match.
    QTest::newRow("prompt wording anywhere")
        << "Based on the details PROVIDED: here" << true << false;
    // "[Name:" is not one of the labels that count, so this chunk sets no flag.
    QTest::newRow("Name line is no marker") << "[Name: Penwright]\r\nLa" << false << false;
    // The heading word directly followed by a line of equals signs sets both flags.
    QTest::newRow("heading and divider") << "Dodizo\r\n======\r\nLa" << true << true;
    QTest::newRow("colon after the heading") << "Dodizo:\r\n======\r\nLa" << false << false;
    // "Dodizo = the song" over a longer equals run is not the pair, but the exact pair after it
    // still sets both flags.
    QTest::newRow("equals runs and a heading word before the pair")
        << "Dodizo = the song\r\n==========\r\nDodizo\r\n======\r\nLa" << true << true;
    // The natural-voices line restarts without re-entering metadata and matches in any case; row
    // 49 shows that a space after the colon breaks it.
    QTest::newRow("natural voices in any case") << "[natural voices:TRUE]\r\nLa" << false << true;
    QTest::newRow("natural voices in other case on the last line")
        << "La\r\n[NATURAL voices:true]" << false << true;
    QTest::newRow("natural voices with a space")
        << "[Natural Voices: True]\r\nLa" << false << false;
    // Key and BPM tags re-enter metadata, while the natural-voices line restarts.
    QTest::newRow("suno opening restarted")
        << crlf({"[Natural Voices:True]", "[Key: D]", "[BPM: 96]"}) << true << true;
    // Each metadata label must set reentersMetadata but not restartsDodizo, even after a verse;
    // addRow puts the label into the row name so each row name is unique.
    for (const char *label : {"Title", "Author", "Genre", "Atmosphere", "Mood", "Tempo",
             "Time Signature", "Key", "Verses", "Min Lines Per Verse", "Style", "Vocals",
             "Vocal Textures", "Track Description", "Album Art Prompt", "Hook"}) {
        QTest::addRow("after a verse: %s", label)
            << "[Verse 3]\r\nLa\r\n[" + QString::fromLatin1(label) + ": x]" << true << false;
    }
    QTest::newRow("prompt wording first") << "provided: x" << true << false;
    QTest::newRow("prompt word without colon") << "as provided : x" << false << false;
}

// Both checks run on the same chunk in each row, so one chunk pins both flags together.
void SongChunksTest::chunkTests()
{
    QFETCH(QString, chunk);
    QFETCH(bool, reentersMetadata);
    QFETCH(bool, restartsDodizo);
    QCOMPARE(SongText::ContinuationChunkReentersMetadata(chunk), reentersMetadata);
    QCOMPARE(SongText::ContinuationChunkRestartsDodizo(chunk), restartsDodizo);
}

void SongChunksTest::sanitize_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("continuation");
    QTest::addColumn<GenerationMode>("mode");
    QTest::addColumn<QString>("expected");

    const auto suno = GenerationMode::Suno;
    const auto miniMax = GenerationMode::MiniMax;
    // A whole first reply with metadata, the heading and divider, the natural-voices block and a
    // verse; it serves both as input and as expected output.
    const QString song = crlf({"[Title: A]", "[Hook: h]", "Dodizo", "======", "",
        "[Natural Voices:True]", "[Key: D]", "", "[Verse 1]", "La"});

    // Whitespace-only replies become empty in either mode, whether or not they are continuations.
    QTest::newRow("blank first reply") << " \r\n " << false << suno << "";
    QTest::newRow("blank continuation") << "\t\r\n" << true << miniMax << "";
    // On a first reply, everything before the first title marker is cut and the rest is trimmed.
    QTest::newRow("greeting before the title")
        << "Hello there!\r\n\r\n" + song << false << suno << song;
    QTest::newRow("starts with the title") << "  " + song + "\r\n" << false << suno << song;
    // With no title marker, the reply is trimmed but not emptied.
    QTest::newRow("no title at all")
        << "  Sorry, I cannot.  " << false << suno << "Sorry, I cannot.";
    QTest::newRow("divider and natural voices before the title are preamble")
        << "Dodizo\r\n======\r\n[Natural Voices:True]\r\n" + song << false << suno << song;
    // The title marker is found in any case, and its line is kept as written.
    QTest::newRow("lower-case title marker")
        << "Here:\r\n[title: A]\r\nLa" << false << suno << "[title: A]\r\nLa";
    // A continuation loses everything up to the divider and the blank line after it.
    QTest::newRow("continuation after a divider")
        << "Dodizo\r\n======\r\n\r\nLa\r\nLo" << true << miniMax << "La\r\nLo";
    // The same as song, but with "(Hum)" between the blank line and the natural-voices line, so
    // the two modes give different results.
    const QString repeated = crlf({"[Title: A]", "[Hook: h]", "Dodizo", "======", "", "(Hum)",
        "[Natural Voices:True]", "[Key: D]", "", "[Verse 1]", "La"});
    // Suno then also cuts at the natural-voices line, so "(Hum)" is dropped; MiniMax in the next
    // row keeps it.
    QTest::newRow("suno continuation repeating the song")
        << repeated << true << suno
        << crlf({"[Natural Voices:True]", "[Key: D]", "", "[Verse 1]", "La"});
    QTest::newRow("minimax continuation repeating the song")
        << repeated << true << miniMax
        << crlf({"(Hum)", "[Natural Voices:True]", "[Key: D]", "", "[Verse 1]", "La"});
    // A continuation that ends at the divider has nothing left.
    QTest::newRow("continuation ending with the divider") << "La\r\nDodizo\r\n======\r\n"
                                                          << true << suno << "";
    QTest::newRow("lyrics before the divider are dropped")
        << "La\r\nLo\r\nDodizo\r\n======\r\nLi" << true << suno << "Li";
    QTest::newRow("equals runs and a heading word before the divider are dropped")
        << "Dodizo = the song\r\n==========\r\nDodizo\r\n======\r\nLi" << true << miniMax << "Li";
    // With no divider, a Suno continuation is still cut at the natural-voices line, matched in any
    // case (next row).
    QTest::newRow("suno: lines before natural voices are dropped")
        << "La\r\nLo\r\n[Natural Voices:True]\r\n[Key: D]" << true << suno
        << "[Natural Voices:True]\r\n[Key: D]";
    QTest::newRow("suno: natural voices in other case on the last line")
        << "La\r\nLo\r\n[NATURAL voices:true]" << true << suno << "[NATURAL voices:true]";
    QTest::newRow("minimax keeps lines before natural voices")
        << "La\r\nLo\r\n[Natural Voices:True]\r\n[Key: D]" << true << miniMax
        << "La\r\nLo\r\n[Natural Voices:True]\r\n[Key: D]";
    // Unlike first replies, continuations are not cut at a title marker.
    QTest::newRow("continuation is not cut at a title")
        << "La\r\n[Title: B]\r\nLo" << true << suno << "La\r\n[Title: B]\r\nLo";
    // The cut is made at the first heading and divider pair, so the second pair survives in
    // MiniMax output.
    QTest::newRow("two dividers keep the second")
        << "A\r\nDodizo\r\n======\r\nB\r\nDodizo\r\n======\r\n[Natural Voices:True]\r\nC" << true
        << miniMax << "B\r\nDodizo\r\n======\r\n[Natural Voices:True]\r\nC";
    // Suno then cuts again at the natural-voices line after the second pair.
    QTest::newRow("suno: natural voices after a second divider")
        << "A\r\nDodizo\r\n======\r\nB\r\nDodizo\r\n======\r\n[Natural Voices:True]\r\nC" << true
        << suno << "[Natural Voices:True]\r\nC";
}

void SongChunksTest::sanitize()
{
    QFETCH(QString, reply);
    QFETCH(bool, continuation);
    QFETCH(GenerationMode, mode);
    QFETCH(QString, expected);
    QCOMPARE(SongText::SanitizeIncomingChunk(reply, continuation, mode), expected);
}

// Builds main() without a GUI application; the .moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(SongChunksTest)
#include "tst_song_chunks.moc"
