/*
 * Checks the main window's song-text adapters against the real controls. The prompt and template
 * builders are compared with golden files, every control is read back through CurrentSongForm, the
 * missing-section and missing-tag checks are run under each format, and generated metadata is
 * written back into the fields. init runs restoreDefaultForm before each test, so every test
 * starts as Suno with an empty style and an empty structure sequence. The builders fill
 * mStructureSequence as they run, and the tests compare the result.
 */
#include "platform/widgets/DesktopCheckBox.h"
#include "platform/widgets/DesktopPopupMenu.h"
#include "platform/widgets/DesktopTextArea.h"
#include "platform/widgets/DesktopTextField.h"
#include "tests/fixtures/WindowFixture.h"
#include "tests/generation/SongTestData.h"
#include "ui/main_window/winMain.h"

#include <QTest>

// The window's song-text operations read the real controls and keep the
// structure sequence; the texts themselves are the generation layer's.
class TestSongTextAdapters : public QObject {
    Q_OBJECT

    WindowFixture ui;
    winMain *window = nullptr;

    // Resets the form, then clears the state the builders and checks read: the style text, the
    // active format and the structure sequence. Without the clear, a sequence built by one data
    // row would still be there when the next row is compared.
    void restoreDefaultForm()
    {
        ui.resetForm();
        // What the commands leave of the grey style placeholder.
        window->txtStyle()->SetText(QString());
        window->mActiveFormat = QStringLiteral("Suno");
        window->mStructureSequence.clear();
    }

private slots:
    void initTestCase() { window = ui.mainWindow(); }

    void init() { restoreDefaultForm(); }

    // Each row names the format to set, which builder to call, the golden file and the sequence
    // the builder must leave behind. On the fresh form every optional section is on and there are
    // two verses. Suno numbers its verses, while MiniMax uses unnumbered, lower-case
    // "[Pre-chorus]" tags and has no intro. The tags-only template uses the Suno sequence.
    void builders_onTheFreshForm_matchTheGoldenTexts_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("builder");
        QTest::addColumn<QString>("golden");
        QTest::addColumn<QStringList>("sequence");

        const QStringList suno = {"[Intro]", "[Verse 1]", "[Pre-Chorus]", "[Chorus]", "[Verse 2]",
            "[Pre-Chorus]", "[Chorus]", "[Bridge]", "[Final Chorus]", "[Outro]"};
        const QStringList minimax = {"[Verse]", "[Pre-chorus]", "[Chorus]", "[Verse]",
            "[Pre-chorus]", "[Chorus]", "[Bridge]", "[Chorus]", "[Outro]"};
        QTest::newRow("suno") << "Suno"
                              << "groq"
                              << "suno-prompt-default.txt" << suno;
        QTest::newRow("minimax") << "MiniMax"
                                 << "minimax"
                                 << "minimax-prompt-default.txt" << minimax;
        QTest::newRow("tags only") << "Suno"
                                   << "tags"
                                   << "tags-only-template-default.txt" << suno;
    }

    void builders_onTheFreshForm_matchTheGoldenTexts()
    {
        QFETCH(QString, format);
        QFETCH(QString, builder);
        QFETCH(QString, golden);
        QFETCH(QStringList, sequence);

        // The format has to be set before building, because the text and the sequence both depend
        // on it.
        window->mActiveFormat = format;
        QString text;
        if (builder == QLatin1String("groq"))
            text = window->BuildGroqPrompt();
        else if (builder == QLatin1String("minimax"))
            text = window->BuildMiniMaxPrompt();
        else
            text = window->BuildTagsOnlyTemplate();
        QVERIFY(SongTestData::sameText(text, SongTestData::readData(golden)));
        QCOMPARE(window->mStructureSequence, sequence);
    }

    void currentSongForm_readsEveryControl()
    {
        window->txtSongName()->SetText(QStringLiteral("Title"));
        window->txtAuthor()->SetText(QStringLiteral("Author"));
        window->txtPersona()->SetText(QStringLiteral("Persona"));
        window->txtGenre()->SetText(QStringLiteral("Genre"));
        window->txtAtmosphere()->SetText(QStringLiteral("Atmosphere"));
        window->txtMood()->SetText(QStringLiteral("Mood"));
        window->txtTempo()->SetText(QStringLiteral("96"));
        window->txtVerseCount()->SetText(QStringLiteral("3"));
        // Row 4 of the vocal popup reads back as "Female Choir", and row 2 of the minimum-lines
        // popup reads back as "4".
        window->popVocal()->SetSelectedRowIndex(4);
        window->popMinimumLines()->SetSelectedRowIndex(2);
        window->txtStyle()->SetText(QStringLiteral("Style\nline two"));
        window->txtTrackDescription()->SetText(QStringLiteral("Track"));
        window->ckbIntro()->SetValue(false);
        window->ckbBridge()->SetValue(false);

        const SongText::SongForm form = window->CurrentSongForm();
        QCOMPARE(form.txtSongName, QStringLiteral("Title"));
        QCOMPARE(form.txtAuthor, QStringLiteral("Author"));
        QCOMPARE(form.txtPersona, QStringLiteral("Persona"));
        QCOMPARE(form.txtGenre, QStringLiteral("Genre"));
        QCOMPARE(form.txtAtmosphere, QStringLiteral("Atmosphere"));
        QCOMPARE(form.txtMood, QStringLiteral("Mood"));
        QCOMPARE(form.txtTempo, QStringLiteral("96"));
        QCOMPARE(form.txtVerseCount, QStringLiteral("3"));
        QCOMPARE(form.popVocalSelectedRowIndex, 4);
        QCOMPARE(form.popVocalSelectedRowText, QStringLiteral("Female Choir"));
        QCOMPARE(form.popMinimumLinesSelectedRowText, QStringLiteral("4"));
        QCOMPARE(form.txtStyle, QStringLiteral("Style\r\nline two"));
        QCOMPARE(form.txtTrackDescription, QStringLiteral("Track"));
        QVERIFY(!form.ckbIntro);
        QVERIFY(form.ckbPreChorus);
        QVERIFY(form.ckbChorus);
        QVERIFY(!form.ckbBridge);
        QVERIFY(form.ckbOutro);

        // The verse count of 3 comes from txtVerseCount. With intro and bridge unchecked,
        // "[Intro]" and "[Bridge]" drop out. "[Final Chorus]" and "[Outro]" stay, and each of the
        // three verses gets its pre-chorus and chorus.
        window->PopulateStructureSequence(window->DetermineVerseCount());
        QCOMPARE(window->mStructureSequence,
            (QStringList {"[Verse 1]", "[Pre-Chorus]", "[Chorus]", "[Verse 2]", "[Pre-Chorus]",
                "[Chorus]", "[Verse 3]", "[Pre-Chorus]", "[Chorus]", "[Final Chorus]", "[Outro]"}));
    }

    // DetermineMissingSections looks for each tag of mStructureSequence in the text. Here
    // "[Verse]" is present and "[Chorus]" is not. DetectIncompleteResponse depends on
    // mActiveFormat, so the same text is checked under both formats.
    void checks_useTheModeAndTheSequence()
    {
        window->mActiveFormat = QStringLiteral("MiniMax");
        window->mStructureSequence = {"[Verse]", "[Chorus]"};
        const QString text = QStringLiteral("[Title: x]\r\nDodizo\r\n======\r\n[Verse]\r\nla la");
        QCOMPARE(window->DetermineMissingSections(text), QStringList {"[Chorus]"});
        // MiniMax asks for "[Name:", not "[Author:".
        QCOMPARE(
            window->DetectIncompleteResponse(text), QStringLiteral("Missing required tag: [Name:"));
        // Under Suno, the same text is missing "[Author:" instead.
        window->mActiveFormat = QStringLiteral("Suno");
        QCOMPARE(window->DetectIncompleteResponse(text),
            QStringLiteral("Missing required tag: [Author:"));
    }

    // The style is coloured grey first, so the switch to black can be seen. Persona has no tag in
    // the metadata block, so its text must survive.
    void applyGeneratedMetadata_writesTheFieldsAndBlackensTheStyle()
    {
        window->txtStyle()->SetTextColor(QColor(0x55, 0x55, 0x55));
        window->txtPersona()->SetText(QStringLiteral("kept"));
        window->ApplyGeneratedMetadataToInputs(
            QStringLiteral("[Title: Harbour]\r\n[Genre: Folk]\r\n[Atmosphere: Misty]\r\n[Mood: "
                           "Calm]\r\n[Tempo: 90]\r\n"
                           "[Verses: 3]\r\n[Style: Fiddle]\r\n[Track Description: A "
                           "ferry]\r\nDodizo\r\n======\r\n[Verse 1]\r\nla"));
        QCOMPARE(window->txtSongName()->Text(), QStringLiteral("Harbour"));
        QCOMPARE(window->txtGenre()->Text(), QStringLiteral("Folk"));
        QCOMPARE(window->txtAtmosphere()->Text(), QStringLiteral("Misty"));
        QCOMPARE(window->txtMood()->Text(), QStringLiteral("Calm"));
        QCOMPARE(window->txtTempo()->Text(), QStringLiteral("90"));
        QCOMPARE(window->txtVerseCount()->Text(), QStringLiteral("3"));
        QCOMPARE(window->txtStyle()->Text(), QStringLiteral("Fiddle"));
        QCOMPARE(window->txtStyle()->TextColor(), QColor(Qt::black));
        QCOMPARE(window->txtTrackDescription()->Text(), QStringLiteral("A ferry"));
        QCOMPARE(window->txtPersona()->Text(), QStringLiteral("kept"));

        // No metadata block: nothing changes.
        window->ApplyGeneratedMetadataToInputs(QStringLiteral("just words"));
        // Text with no metadata block leaves the title written by the first call.
        QCOMPARE(window->txtSongName()->Text(), QStringLiteral("Harbour"));
    }
};

QTEST_MAIN(TestSongTextAdapters)
#include "tst_songtextadapters.moc"
