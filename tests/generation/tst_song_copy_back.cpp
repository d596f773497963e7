/*
 * Tests for copying metadata from a generated song back into the user's form.
 * ApplyGeneratedMetadataToInputs parses the text into GeneratedInputs, whose optional members tell
 * which values were found. applyTo writes only those values into a SongForm, and fields() names
 * them in form order. Each test starts from userForm, whose values all differ from the generated
 * ones, so a changed field shows it was written. The last test checks how SongForm's popup
 * selectors map a row index to its text and reset it when the index is out of range.
 */
#include "generation/SongCopyBack.h"

#include <QtTest>

using SongText::GeneratedInputs;
using SongText::SongForm;

namespace {

QString crlf(const QStringList &lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

// Holds every label a reply can carry, including some that must not be written back (Author, Time
// Signature, Key, Vocals, Vocal Textures, Min Lines Per Verse, Album Art Prompt, Hook).
const QStringList CompleteBlock = {
    "[Title: Night Ferry]",
    "[Author: Someone Else]",
    "[Genre: Folk]",
    "[Atmosphere: Misty harbour]",
    "[Mood: Wistful]",
    "[Tempo: 96 bpm]",
    "[Time Signature: 4/4]",
    "[Key: D minor]",
    "[Style: Acoustic guitar]",
    "[Vocals: Female Choir]",
    "[Vocal Textures: Breathy]",
    "[Verses: 3]",
    "[Min Lines Per Verse: 6]",
    "",
    "[Track Description: A ferry at dawn.]",
    "",
    "[Album Art Prompt: A lantern]",
    "",
    "[Hook: Carry me home]",
};

// Appends the heading and divider with a verse below them, so the block sits above the divider,
// which is where the parser reads metadata.
QString song(const QStringList &block)
{
    return crlf(block + QStringList {"", "Dodizo", "======", "", "[Verse 1]", "La"});
}

// Takes the block by value and swaps every line starting with "[label:"; giving "" leaves a blank
// line in place of the marker.
QStringList replaced(QStringList block, const QString &label, const QString &line)
{
    for (QString &entry : block) {
        if (entry.startsWith("[" + label + ":"))
            entry = line;
    }
    return block;
}

// Every value here differs from CompleteBlock, so a field the copy writes can be told apart from
// one it leaves alone.
SongForm userForm()
{
    SongForm form;
    form.txtSongName = "My title";
    form.txtAuthor = "Penwright";
    form.txtPersona = "The Ferryman";
    form.txtGenre = "Pop";
    form.txtAtmosphere = "Sunny";
    form.txtMood = "Happy";
    form.txtTempo = "120";
    form.txtVerseCount = "2";
    form.popVocalSelectedRowIndex = 0;
    form.popVocalSelectedRowText = "Male";
    form.popMinimumLinesSelectedRowText = "8";
    form.txtStyle = "Folk, Whimsical, Flute, Guitar, and Tambourine, Playful Acoustic";
    form.txtTrackDescription = "Mine";
    return form;
}

} // namespace

class SongCopyBackTest : public QObject {
    Q_OBJECT

private slots:
    void completeResponse_fillsTheEightFieldsOnly();
    void fieldValues_data();
    void fieldValues();
    void withoutMetadataBlock_writesNothing_data();
    void withoutMetadataBlock_writesNothing();
    void fields_listWhatIsWrittenInTheFormsOrder();
    void selectRow_outsideThePopup_selectsNone();
};

// The block also has Author, Vocals and Min Lines lines, but only eight form fields may change.
void SongCopyBackTest::completeResponse_fillsTheEightFieldsOnly()
{
    SongForm form = userForm();
    SongText::ApplyGeneratedMetadataToInputs(song(CompleteBlock)).applyTo(form);

    QCOMPARE(form.txtSongName, "Night Ferry");
    QCOMPARE(form.txtGenre, "Folk");
    QCOMPARE(form.txtAtmosphere, "Misty harbour");
    QCOMPARE(form.txtMood, "Wistful");
    QCOMPARE(form.txtTempo, "96 bpm"); // written as read, unit included
    QCOMPARE(form.txtVerseCount, "3");
    QCOMPARE(form.txtStyle, "Acoustic guitar");
    QCOMPARE(form.txtTrackDescription, "A ferry at dawn.");
    // Everything else stays as the user set it.
    const SongForm user = userForm();
    // Author, persona and both popup texts stay as the user set them, even though the block has
    // Author, Vocals and Min Lines values.
    QCOMPARE(form.txtAuthor, user.txtAuthor);
    QCOMPARE(form.txtPersona, user.txtPersona);
    QCOMPARE(form.popVocalSelectedRowText, user.popVocalSelectedRowText);
    QCOMPARE(form.popMinimumLinesSelectedRowText, user.popMinimumLinesSelectedRowText);
}

void SongCopyBackTest::fieldValues_data()
{
    // A null expected string means the value must be absent and the form keeps the user's text; an
    // empty string means the value is present and clears the field.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title"); // null: left alone
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("verses");

    // An unclosed Style marker gives no style, but the title and verse count are still read.
    QTest::newRow("unclosed style keeps the style")
        << song(replaced(CompleteBlock, "Style", "[Style: Acoustic")) << "Night Ferry" << QString()
        << "3";
    QTest::newRow("unclosed title keeps the title")
        << song(replaced(CompleteBlock, "Title", "[Title: Night")) << QString() << "Acoustic guitar"
        << "3";
    QTest::newRow("lower-case marker is the marker")
        << song(replaced(CompleteBlock, "Title", "[Title: __unclosed__]")) << QString()
        << "Acoustic guitar"
        << "3";
    // A closed bracket holding only blanks gives a present, empty title, so applyTo clears the
    // user's title.
    QTest::newRow("empty title bracket empties the title")
        << song(replaced(CompleteBlock, "Title", "[Title:  ]")) << ""
        << "Acoustic guitar"
        << "3";
    // A missing line gives an empty value, not an absent one, unlike an unclosed marker.
    QTest::newRow("no verses line empties the verse count")
        << song(replaced(CompleteBlock, "Verses", "")) << "Night Ferry"
        << "Acoustic guitar"
        << "";
    // Reading stops at the divider, so a title below it is not found and the title comes back
    // empty.
    QTest::newRow("title only below the divider is not found")
        << song(replaced(CompleteBlock, "Title", "")) + "\r\n[Title: Below]"
        << ""
        << "Acoustic guitar"
        << "3";
}

void SongCopyBackTest::fieldValues()
{
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QString, style);
    QFETCH(QString, verses);

    const GeneratedInputs values = SongText::ApplyGeneratedMetadataToInputs(text);
    // has_value() must agree with whether the expected value is null, and value_or() then compares
    // the text.
    QCOMPARE(values.txtSongName.has_value(), !title.isNull());
    QCOMPARE(values.txtSongName.value_or(QString()), title);
    QCOMPARE(values.txtStyle.has_value(), !style.isNull());
    QCOMPARE(values.txtStyle.value_or(QString()), style);
    QCOMPARE(values.txtVerseCount.has_value(), !verses.isNull());
    QCOMPARE(values.txtVerseCount.value_or(QString()), verses);
    // Genre is read in every row, since none of them touches its line.
    QVERIFY(values.txtGenre.has_value());

    SongForm form = userForm();
    values.applyTo(form);
    // An absent title or style leaves the user's value in the form.
    QCOMPARE(form.txtSongName, title.isNull() ? userForm().txtSongName : title);
    QCOMPARE(form.txtStyle, style.isNull() ? userForm().txtStyle : style);
}

void SongCopyBackTest::withoutMetadataBlock_writesNothing_data()
{
    QTest::addColumn<QString>("text");
    // Without the heading and divider the block is not found; the next row shows the block must
    // also come before them.
    QTest::newRow("no heading and divider") << crlf(CompleteBlock);
    QTest::newRow("nothing before the heading") << "Dodizo\r\n======\r\n[Title: A]";
    QTest::newRow("empty") << "";
}

void SongCopyBackTest::withoutMetadataBlock_writesNothing()
{
    QFETCH(QString, text);

    const GeneratedInputs values = SongText::ApplyGeneratedMetadataToInputs(text);
    // An empty result must also leave the form unchanged when applied.
    QVERIFY(values.isEmpty());
    SongForm form = userForm();
    values.applyTo(form);
    QCOMPARE(form.txtSongName, userForm().txtSongName);
    QCOMPARE(form.txtTrackDescription, userForm().txtTrackDescription);
}

void SongCopyBackTest::fields_listWhatIsWrittenInTheFormsOrder()
{
    using SongText::FormField;
    // These eight fields in form order match the eight fields the first test checks.
    QCOMPARE(SongText::ApplyGeneratedMetadataToInputs(song(CompleteBlock)).fields(),
        SongText::FormFields({FormField::SongName, FormField::Genre, FormField::Atmosphere,
            FormField::Mood, FormField::Tempo, FormField::VerseCount, FormField::Style,
            FormField::TrackDescription}));
    const QStringList unclosedTitle = replaced(CompleteBlock, "Title", "[Title: Night");
    // The unclosed title is not written, so SongName drops out of the list.
    QVERIFY(!SongText::ApplyGeneratedMetadataToInputs(song(unclosedTitle))
                 .fields()
                 .contains(FormField::SongName));
    QVERIFY(SongText::ApplyGeneratedMetadataToInputs(QString()).fields().isEmpty());
}

// A popup row comes with its text, as the window's popup shows it.
void SongCopyBackTest::selectRow_outsideThePopup_selectsNone()
{
    SongForm form;
    // In range, row 3 of the vocal popup reads "Male Choir" and row 0 of the minimum-lines popup
    // reads "2".
    form.selectVocalRow(3);
    form.selectMinimumLinesRow(0);
    QCOMPARE(form.popVocalSelectedRowIndex, 3);
    QCOMPARE(form.popVocalSelectedRowText, "Male Choir");
    QCOMPARE(form.popMinimumLinesSelectedRowText, "2");

    // Row 6 is past the vocal popup's end and -2 is negative; both reset the index to -1 and the
    // text to a null string.
    form.selectVocalRow(6);
    form.selectMinimumLinesRow(-2);
    QCOMPARE(form.popVocalSelectedRowIndex, -1);
    QCOMPARE(form.popVocalSelectedRowText, QString());
    QCOMPARE(form.popMinimumLinesSelectedRowIndex, -1);
    QCOMPARE(form.popMinimumLinesSelectedRowText, QString());
}

QTEST_GUILESS_MAIN(SongCopyBackTest)
#include "tst_song_copy_back.moc"
