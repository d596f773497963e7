/*
 * Qt Test cases drive the main window's preset and song save and load commands through a scripted
 * desktop that answers file dialogs, then check the dialog requests, the bytes on disk, the form
 * fields, the remembered files and the status line. Each test gets a fresh temporary folder and
 * window from init and gives them up in cleanup. A dialog answer or cancel must be queued before
 * the press or call that opens the dialog, because results are checked right after it returns. The
 * form helper turns every preset value into a string, so one list comparison catches any field
 * that changed.
 */
#include "platform/widgets/DesktopCheckBox.h"
#include "platform/widgets/DesktopCustomButton.h"
#include "platform/widgets/DesktopLabel.h"
#include "platform/widgets/DesktopPopupMenu.h"
#include "platform/widgets/DesktopTextArea.h"
#include "platform/widgets/DesktopTextField.h"
#include "tests/fakes/AppendOnlyFolder.h"
#include "tests/fakes/TestFiles.h"
#include "tests/fixtures/WindowFixture.h"
#include "ui/main_window/winMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using TestFiles::fileBytes;
using TestFiles::writeBytes;

namespace {

// Default text of the style field; the tests read it there without setting it, and the preset
// button clears it before its dialog when it matches.
const QString Placeholder =
    QStringLiteral("Folk, Whimsical, Flute, Guitar, and Tambourine, Playful Acoustic");
// Text colour the style field has once the placeholder is cleared.
const QColor Black(0x00, 0x00, 0x00);
// Text colour of the style field while it shows the placeholder; setting text with SetText or
// loading a preset leaves it unchanged.
const QColor Grey(0x55, 0x55, 0x55);

} // namespace

class TestPresetCommands : public QObject {
    Q_OBJECT

    WindowFixture ui;
    // Set in init to the fixture's main window and replaced when a test opens a fresh one.
    winMain *window = nullptr;
    // Recreated in init, so each test starts with an empty folder; replacing it destroys the
    // previous QTemporaryDir, which removes that folder.
    std::unique_ptr<QTemporaryDir> dir;
    // Bound from ui while the object is built, so ui must stay declared above it.
    ScriptedDesktop &desktop = ui.desktop();

    // Names may hold subfolders, as in "b/in.preset", and resolve inside the current temporary
    // folder.
    QString path(const QString &name) const { return dir->filePath(name); }
    // Text of the status label, which the commands set to report success or failure.
    QString status() const { return window->lblStatus()->Text(); }

    // Every value a preset holds, as the form shows it.
    QStringList form() const
    {
        // Text fields come first and in this order, so index 6 is the style; popups give their row
        // index and check boxes "true" or "false".
        winMain *w = window;
        return {w->txtAuthor()->Text(), w->txtPersona()->Text(), w->txtGenre()->Text(),
            w->txtAtmosphere()->Text(), w->txtMood()->Text(), w->txtTempo()->Text(),
            w->txtStyle()->Text(), w->txtTrackDescription()->Text(), w->txtVerseCount()->Text(),
            QString::number(w->popMinimumLines()->SelectedRowIndex()),
            QString::number(w->popVocal()->SelectedRowIndex()),
            QVariant(w->ckbIntro()->Value()).toString(),
            QVariant(w->ckbChorus()->Value()).toString(),
            QVariant(w->ckbPreChorus()->Value()).toString(),
            QVariant(w->ckbBridge()->Value()).toString(),
            QVariant(w->ckbOutro()->Value()).toString()};
    }

    // Values mix padding, quotes, a backslash, non-Latin letters, an emoji and both line break
    // forms to exercise escaping; the song name is set too, although no preset stores it.
    void fillForm()
    {
        winMain *w = window;
        w->txtSongName()->SetText(QStringLiteral("  Night Drive  "));
        w->txtAuthor()->SetText(QStringLiteral("  Zoë \"Z\" Ångström  "));
        w->txtPersona()->SetText(QStringLiteral("夜の歌い手"));
        w->txtGenre()->SetText(QStringLiteral("Synthwave, C:\\80s"));
        w->txtAtmosphere()->SetText(QStringLiteral("Neon rain 🌧️"));
        w->txtMood()->SetText(QStringLiteral("Wistful"));
        w->txtTempo()->SetText(QStringLiteral("96"));
        w->txtStyle()->SetText(QStringLiteral("Analog synths,\ngated drums"));
        w->txtTrackDescription()->SetText(QStringLiteral("Line one\r\nLine \"two\"\r\n"));
        w->txtVerseCount()->SetText(QStringLiteral("3"));
        // Row indices, written to the preset as "2" and "4" rather than as the rows' text.
        w->popMinimumLines()->SetSelectedRowIndex(2);
        w->popVocal()->SetSelectedRowIndex(4);
        // Intro and Bridge are switched off while Chorus, PreChorus and Outro keep true, so both
        // "True" and "False" appear in the file.
        w->ckbIntro()->SetValue(false);
        w->ckbBridge()->SetValue(false);
    }

private slots:
    void init()
    {
        // Checked before anything else, because each test writes into this folder.
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        window = ui.mainWindow();
        // Cleared so logLines holds only what the test itself caused.
        ui.clearLog();
    }

    void cleanup()
    {
        // Windows are closed before the reset, so each test starts with a new main window.
        ui.closeWindows();
        ui.reset();
    }

    void savePresets_writesTheFormAndRemembersTheFile()
    {
        fillForm();
        desktop.answerNextFileDialog(path("Night Drive - Preset.preset"));

        WindowFixture::press(window->btnSavePresets());

        // Exactly one dialog shows the save asked nothing else first.
        QCOMPARE(desktop.fileDialogs().size(), 1);
        const FileDialogRequest request = desktop.fileDialogs().at(0);
        QCOMPARE(request.kind, FileDialogRequest::Kind::Save);
        QCOMPARE(request.title, QStringLiteral("Save Presets"));
        QCOMPARE(request.filter, QStringLiteral("application/preset"));
        // Built from the trimmed song name plus " - Preset.preset".
        QCOMPARE(request.suggestedFileName, QStringLiteral("Night Drive - Preset.preset"));
        // Empty because no preset file has been saved or loaded yet.
        QCOMPARE(request.initialFolder, QString());

        // Keys come out in a fixed order and the song name is left out; the style's lone "\n" is
        // stored as "\r\n", quotes and backslashes are escaped, and non-ASCII text stays raw
        // UTF-8.
        QCOMPARE(fileBytes(path("Night Drive - Preset.preset")),
            QStringLiteral(
                "{\"author\":\"  Zoë \\\"Z\\\" Ångström  \",\"persona\":\"夜の歌い手\","
                "\"genre\":\"Synthwave, C:\\\\80s\",\"atmosphere\":\"Neon rain 🌧️\","
                "\"mood\":\"Wistful\",\"tempo\":\"96\","
                "\"style\":\"Analog synths,\\r\\ngated drums\","
                "\"trackDescription\":\"Line one\\r\\nLine \\\"two\\\"\\r\\n\","
                "\"verseCount\":\"3\",\"minLineCount\":\"2\",\"vocals\":\"4\","
                "\"Intro\":\"False\",\"Chorus\":\"True\",\"PreChorus\":\"True\","
                "\"Bridge\":\"False\",\"Outro\":\"True\"}")
                .toUtf8());
        QCOMPARE(
            window->mPresetFile, std::optional(FolderItem(path("Night Drive - Preset.preset"))));
        QCOMPARE(status(), QStringLiteral("Presets saved."));
        // The log gets the same message once, with nothing written before it.
        QCOMPARE(ui.logLines(), QStringList {"Presets saved."});
    }

    void savePresets_thenLoadIntoFreshWindow_restoresTheForm()
    {
        fillForm();
        desktop.answerNextFileDialog(path("round.preset"));
        WindowFixture::press(window->btnSavePresets());
        // Snapshot taken after the save, so any change the save made to the form is included.
        const QStringList saved = form();

        ui.closeWindows();
        window = ui.mainWindow();
        // Guards the round trip: a fresh window's defaults must differ from the filled form, or
        // the comparison after loading would prove nothing.
        QVERIFY(form() != saved);
        desktop.answerNextFileDialog(path("round.preset"));
        WindowFixture::press(window->btnLoadPresets());

        QCOMPARE(form(), saved);
        // The song name is not part of a preset, so the loaded window keeps it empty.
        QCOMPARE(window->txtSongName()->Text(), QString());
        QCOMPARE(window->mPresetFile, std::optional(FolderItem(path("round.preset"))));
        QCOMPARE(status(), QStringLiteral("Presets loaded."));
    }

    // Columns: song name typed, name the dialog suggests, name the user picks, and the one file
    // expected on disk.
    void savePresets_namesTheFile_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("saved");
        // With no title the suggestion falls back to "Dodizo", and a chosen name without an
        // extension gets ".json".
        QTest::newRow("empty title") << ""
                                     << "Dodizo - Preset.preset"
                                     << "Mine"
                                     << "Mine.json";
        // The title is trimmed and suggested without the suffix; "Song v1.2" still gets ".json",
        // so a dot inside the name does not count as an extension.
        QTest::newRow("title with a dot") << " Song v1.2 "
                                          << "Song v1.2"
                                          << "Song v1.2"
                                          << "Song v1.2.json";
        // A title already ending in ".preset" is suggested as is and saved unchanged.
        QTest::newRow("title that is a preset name") << "Mine.preset"
                                                     << "Mine.preset"
                                                     << "Mine.preset"
                                                     << "Mine.preset";
        // An existing extension is kept in its own letter case, and no ".json" is added.
        QTest::newRow("json in capitals kept") << "Rain"
                                               << "Rain - Preset.preset"
                                               << "Rain.JSON"
                                               << "Rain.JSON";
        // In the suggestion the slash becomes an underscore, while the colon and question mark are
        // kept.
        QTest::newRow("title from a reply with forbidden characters")
            << "AC/DC: Live?"
            << "AC_DC: Live? - Preset.preset"
            << "AC_DC: Live? - Preset.preset"
            << "AC_DC: Live? - Preset.preset";
    }

    void savePresets_namesTheFile()
    {
        QFETCH(QString, title);
        QFETCH(QString, suggested);
        QFETCH(QString, chosen);
        QFETCH(QString, saved);
        window->txtSongName()->SetText(title);
        desktop.answerNextFileDialog(path(chosen));

        WindowFixture::press(window->btnSavePresets());

        QCOMPARE(desktop.fileDialogs().at(0).suggestedFileName, suggested);
        // Exactly one file must exist, which shows that no second name was also written.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList {saved});
        QCOMPARE(window->mPresetFile, std::optional(FolderItem(path(saved))));
    }

    void savePresetsButton_clearsPlaceholderBeforeTheDialog_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("cleared");
        // Only an exact match, ignoring letter case, counts as the placeholder; the row with a
        // trailing blank shows no trimming happens before the match.
        QTest::newRow("placeholder") << Placeholder << true;
        QTest::newRow("placeholder in other letter case") << Placeholder.toUpper() << true;
        QTest::newRow("placeholder with a blank after it") << Placeholder + u' ' << false;
        QTest::newRow("own style") << QStringLiteral("Jazz") << false;
    }

    void savePresetsButton_clearsPlaceholderBeforeTheDialog()
    {
        QFETCH(QString, style);
        QFETCH(bool, cleared);
        window->txtStyle()->SetText(style);
        QString styleWhileOpen = QStringLiteral("<not opened>");
        // Runs while the dialog is up, recording whether the field was cleared before the dialog
        // or only after it.
        desktop.whileNextDialogIsOpen([&] { styleWhileOpen = window->txtStyle()->Text(); });
        desktop.answerNextFileDialog(path("a.preset"));

        WindowFixture::press(window->btnSavePresets());

        const QString expected = cleared ? QString() : style;
        QCOMPARE(styleWhileOpen, expected);
        // Clearing also turns the text black; a style kept as typed stays in the grey it already
        // had.
        QCOMPARE(window->txtStyle()->TextColor(), cleared ? Black : Grey);
        // The second argument is the message printed on failure, so a mismatch shows the whole
        // file.
        QVERIFY2(fileBytes(path("a.preset")).contains("\"style\":\"" + expected.toUtf8() + "\""),
            fileBytes(path("a.preset")).constData());
    }

    void savePresetsButton_cancelled_clearsPlaceholderAndNothingElse()
    {
        // A known status that a cancelled save must leave in place.
        window->SetStatus(QStringLiteral("before"));
        const QStringList before = form();
        desktop.cancelNextFileDialog();

        WindowFixture::press(window->btnSavePresets());

        QCOMPARE(window->txtStyle()->Text(), QString());
        QCOMPARE(window->txtStyle()->TextColor(), Black);
        QStringList expected = before;
        // Only the style changes: the untouched window shows the placeholder, and the button
        // clears it even when the dialog is cancelled.
        expected[6] = QString();
        QCOMPARE(form(), expected);
        QVERIFY(QDir(dir->path()).isEmpty());
        QVERIFY(!window->mPresetFile);
        QCOMPARE(status(), QStringLiteral("before"));
    }

    void savePresetsFromMenu_keepsPlaceholderAsTheStyle()
    {
        desktop.answerNextFileDialog(path("menu.preset"));

        // Called directly rather than through the button, which skips the step that clears the
        // placeholder.
        window->PromptSavePresets();

        QCOMPARE(window->txtStyle()->Text(), Placeholder);
        QCOMPARE(window->txtStyle()->TextColor(), Grey);
        QVERIFY(
            fileBytes(path("menu.preset")).contains("\"style\":\"" + Placeholder.toUtf8() + "\""));
    }

    void loadPresets_appliesTheFileAndLeavesStyleColour()
    {
        // The file starts with a UTF-8 byte order mark, adds a songName key that loading ignores,
        // spells booleans with padding and capitals, and leaves Bridge out.
        QVERIFY(writeBytes(path("in.preset"),
            "\xEF\xBB\xBF{\"songName\":\"ignored\",\"author\":\"Ann\",\"style\":\"Jazz\\nswing\","
            "\"minLinesCount\":\"5\",\"vocals\":\"3\",\"Intro\":\" false \","
            "\"Outro\":\"TRUE\"}"));
        // Started false so the test shows "TRUE" switching it on.
        window->ckbOutro()->SetValue(false);
        QString styleWhileOpen;
        desktop.whileNextDialogIsOpen([&] { styleWhileOpen = window->txtStyle()->Text(); });
        desktop.answerNextFileDialog(path("in.preset"));

        WindowFixture::press(window->btnLoadPresets());

        const FileDialogRequest request = desktop.fileDialogs().at(0);
        QCOMPARE(request.kind, FileDialogRequest::Kind::Open);
        QCOMPARE(request.title, QStringLiteral("Load Presets"));
        QCOMPARE(request.filter, QStringLiteral("application/preset"));
        // The open dialog suggests a wildcard pattern rather than a file name.
        QCOMPARE(request.suggestedFileName, QStringLiteral("*.preset"));
        QCOMPARE(request.initialFolder, QString());
        // Loading does not clear the placeholder before its dialog, unlike the preset save button.
        QCOMPARE(styleWhileOpen, Placeholder);

        QCOMPARE(window->txtAuthor()->Text(), QStringLiteral("Ann"));
        // A lone "\n" in the file becomes "\r\n" in the field.
        QCOMPARE(window->txtStyle()->Text(), QStringLiteral("Jazz\r\nswing"));
        QCOMPARE(window->txtStyle()->TextColor(), Grey);
        // The popups are checked by the text of the selected row, not by its index.
        QCOMPARE(window->popMinimumLines()->SelectedRowText(), QStringLiteral("7"));
        QCOMPARE(window->popVocal()->SelectedRowText(), QStringLiteral("Male Choir"));
        // " false " switches Intro off, so values are trimmed and read without regard to letter
        // case.
        QVERIFY(!window->ckbIntro()->Value());
        QVERIFY(window->ckbOutro()->Value());
        // Bridge is absent from the file, so it keeps the default true.
        QVERIFY(window->ckbBridge()->Value());
        QCOMPARE(window->txtSongName()->Text(), QString());
        QCOMPARE(window->mPresetFile, std::optional(FolderItem(path("in.preset"))));
    }

    void loadPresets_refusedVocals_keepsWhatWasAppliedAndTheLastFile()
    {
        // Keys before "vocals" are valid; "Female" is not a row index, and Intro comes after it.
        QVERIFY(writeBytes(path("bad.preset"),
            "{\"author\":\"Ann\",\"verseCount\":\"1\",\"minLineCount\":\"0\","
            "\"vocals\":\"Female\",\"Intro\":\"False\"}"));
        const std::optional<FolderItem> last = FolderItem(path("last.preset"));
        // A remembered file that must survive the failed load.
        window->mPresetFile = last;
        window->popVocal()->SetSelectedRowIndex(2);
        desktop.answerNextFileDialog(path("bad.preset"));

        WindowFixture::press(window->btnLoadPresets());

        QCOMPARE(window->txtAuthor()->Text(), QStringLiteral("Ann"));
        QCOMPARE(window->txtVerseCount()->Text(), QStringLiteral("1"));
        // A "0" in the file selects row 0, so the keys before the refused one are applied.
        QCOMPARE(window->popMinimumLines()->SelectedRowIndex(), 0);
        QCOMPARE(window->popVocal()->SelectedRowIndex(), 2);
        // Intro stays true because loading stops at the refused vocals and never reaches the
        // "False" after it.
        QVERIFY(window->ckbIntro()->Value());
        QCOMPARE(window->mPresetFile, last);
        // The refused load leaves the partly applied values in place but does not remember the
        // file.
        QCOMPARE(status(), QStringLiteral("Unable to load settings."));
    }

    void loadPresets_unreadableFile_changesNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("status");
        const QString unable = QStringLiteral("Unable to load settings.");
        // A null QByteArray marks the row where no file is written at all.
        QTest::newRow("missing") << QByteArray() << "No presets file found.";
        // Only whitespace counts as empty and gets its own message rather than a parse failure.
        QTest::newRow("blank") << QByteArray(" \r\n ") << "Preset file is empty.";
        QTest::newRow("not JSON") << QByteArray("author: Ann") << unable;
        QTest::newRow("array") << QByteArray("[\"Ann\"]") << unable;
        // Row 9 does not exist in the minimum lines popup, so the load is refused.
        QTest::newRow("popup row out of range") << QByteArray("{\"minLineCount\":\"9\"}") << unable;
    }

    void loadPresets_unreadableFile_changesNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, status);
        // isNull tells "missing" apart from the blank row, whose data is not null.
        if (!content.isNull())
            QVERIFY(writeBytes(path("x.preset"), content));
        const QStringList before = form();
        desktop.answerNextFileDialog(path("x.preset"));

        WindowFixture::press(window->btnLoadPresets());

        QCOMPARE(form(), before);
        QVERIFY(!window->mPresetFile);
        // this-> is needed because the fetched local named status hides the member function.
        QCOMPARE(this->status(), status);
    }

    void loadPresets_cancelled_changesNothing()
    {
        window->SetStatus(QStringLiteral("before"));
        const QStringList before = form();
        desktop.cancelNextFileDialog();
        WindowFixture::press(window->btnLoadPresets());
        QCOMPARE(form(), before);
        // A cancelled load leaves the placeholder and its grey colour alone.
        QCOMPARE(window->txtStyle()->TextColor(), Grey);
        QVERIFY(!window->mPresetFile);
        QCOMPARE(status(), QStringLiteral("before"));
    }

    void loadPresets_numbersPassThroughTheFieldFilters()
    {
        QVERIFY(writeBytes(path("n.preset"), "{\"tempo\":\"1a2b0\",\"verseCount\":\"7\"}"));
        desktop.answerNextFileDialog(path("n.preset"));

        WindowFixture::press(window->btnLoadPresets());

        // Only digits pass the tempo field, so "1a2b0" becomes "120".
        QCOMPARE(window->txtTempo()->Text(), QStringLiteral("120"));
        // The verse count field does not keep the 7 from the file and shows 4.
        QCOMPARE(window->txtVerseCount()->Text(), QStringLiteral("4"));
        QCOMPARE(status(), QStringLiteral("Presets loaded."));
    }

    void presetDialogs_openInTheFolderOfTheLastPresetFile()
    {
        QVERIFY(QDir(dir->path()).mkdir("a"));
        QVERIFY(QDir(dir->path()).mkdir("b"));
        // An empty object loads without changing anything, but the file is still remembered.
        QVERIFY(writeBytes(path("b/in.preset"), "{}"));

        desktop.answerNextFileDialog(path("a/out.preset"));
        WindowFixture::press(window->btnSavePresets());
        desktop.answerNextFileDialog(path("b/in.preset"));
        WindowFixture::press(window->btnLoadPresets());
        // The "missing" subfolder is never created, so this save fails at creating the file.
        desktop.answerNextFileDialog(path("missing/out.preset"));
        WindowFixture::press(window->btnSavePresets());
        QVERIFY2(status().startsWith(QStringLiteral("Unable to save settings: Could not create \"")
                     + QDir::toNativeSeparators(path("missing/out.preset"))),
            qPrintable(status()));
        // Queued for the load dialog that PromptLoadPresets opens next, so this call uses the
        // shared dialog folder as the buttons do.
        desktop.cancelNextFileDialog();
        window->PromptLoadPresets();
        desktop.cancelNextFileDialog();
        WindowFixture::press(window->btnSave());

        const QList<FileDialogRequest> &dialogs = desktop.fileDialogs();
        // Five dialogs: save, load, failed save, cancelled load and the cancelled song save.
        QCOMPARE(dialogs.size(), 5);
        QCOMPARE(dialogs.at(0).initialFolder, QString());
        // The folder follows the file last saved or loaded, in native separators.
        QCOMPARE(dialogs.at(1).initialFolder, QDir::toNativeSeparators(path("a")));
        QCOMPARE(dialogs.at(2).initialFolder, QDir::toNativeSeparators(path("b")));
        // The failed save left the folder of the last good one.
        QCOMPARE(dialogs.at(3).initialFolder, QDir::toNativeSeparators(path("b")));
        // The song's dialog keeps a folder of its own.
        QCOMPARE(dialogs.at(4).initialFolder, QString());
        // Neither the failed save nor the cancelled dialogs replaced the last loaded file.
        QCOMPARE(window->mPresetFile, std::optional(FolderItem(path("b/in.preset"))));
    }

    void saveDodizo_writesTheResultsExactly()
    {
        window->txtSongName()->SetText(QStringLiteral("  Rain: Part 2 "));
        // The active format name is set directly and appears in the suggested file name.
        window->mActiveFormat = QStringLiteral("MiniMax");
        window->txtDodizoResults()->SetText(QStringLiteral(
            "[Title: Rain]\r\n\r\nDodizo\r\n======\r\n[Verse]\r\nDrops “fall” 🌧️"));
        desktop.answerNextFileDialog(path("rain"));

        WindowFixture::press(window->btnSave());

        const FileDialogRequest request = desktop.fileDialogs().at(0);
        QCOMPARE(request.kind, FileDialogRequest::Kind::Save);
        QCOMPARE(request.title, QStringLiteral("Save Dodizo"));
        QCOMPARE(request.filter, QStringLiteral("text/plain"));
        // Unlike the preset suggestion, the song name is used untrimmed, with its colon kept,
        // followed by the format and "Dodizo.txt".
        QCOMPARE(
            request.suggestedFileName, QStringLiteral("  Rain: Part 2  - MiniMax - Dodizo.txt"));
        QCOMPARE(request.initialFolder, QString());
        // The results are written byte for byte as UTF-8, with no extension added to "rain" and no
        // line break conversion.
        QCOMPARE(fileBytes(path("rain")),
            QStringLiteral(
                "[Title: Rain]\r\n\r\nDodizo\r\n======\r\n[Verse]\r\nDrops “fall” 🌧️")
                .toUtf8());
        QCOMPARE(window->mLyricFile, std::optional(FolderItem(path("rain"))));
        QCOMPARE(
            status(), QStringLiteral("Dodizo saved to: ") + QDir::toNativeSeparators(path("rain")));

        desktop.answerNextFileDialog(path("rain"));
        window->txtDodizoResults()->SetText(QString());
        WindowFixture::press(window->btnSave());
        // The next song dialog opens in the folder of the last song file.
        QCOMPARE(desktop.fileDialogs().at(1).initialFolder, QDir::toNativeSeparators(dir->path()));
        // Saving empty results overwrites the file with zero bytes.
        QCOMPARE(fileBytes(path("rain")), QByteArray());
    }

    void saveDodizo_clearsPlaceholderOnlyAfterTheDialog_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("file chosen") << false;
        QTest::newRow("cancelled") << true;
    }

    void saveDodizo_clearsPlaceholderOnlyAfterTheDialog()
    {
        QFETCH(bool, cancelled);
        QString styleWhileOpen;
        desktop.whileNextDialogIsOpen([&] { styleWhileOpen = window->txtStyle()->Text(); });
        // An empty answer ends the dialog without a file, as the cancelled row's expectations
        // show.
        desktop.answerNextFileDialog(cancelled ? QString() : path("song.txt"));

        WindowFixture::press(window->btnSave());

        // The song save leaves the placeholder visible while its dialog is open.
        QCOMPARE(styleWhileOpen, Placeholder);
        // The placeholder is cleared after the dialog whether or not a file was chosen.
        QCOMPARE(window->txtStyle()->Text(), QString());
        QCOMPARE(window->txtStyle()->TextColor(), Black);
        QCOMPARE(QFile::exists(path("song.txt")), !cancelled);
        QCOMPARE(window->mLyricFile.has_value(), !cancelled);
    }

    void saveDodizo_failed_keepsTheLastFileAndTheOldContent()
    {
        window->txtDodizoResults()->SetText(QStringLiteral("first"));
        desktop.answerNextFileDialog(path("song.txt"));
        WindowFixture::press(window->btnSave());

        window->txtDodizoResults()->SetText(QStringLiteral("second"));
        // The test expects creating this file to fail with "No such file or directory".
        desktop.answerNextFileDialog(QStringLiteral("/proc/song.txt"));
        WindowFixture::press(window->btnSave());

        QCOMPARE(window->mLyricFile, std::optional(FolderItem(path("song.txt"))));
        // The first content is untouched, and the remembered file still points to it.
        QCOMPARE(fileBytes(path("song.txt")), QByteArray("first"));
        QCOMPARE(status(),
            QStringLiteral("Failed to save dodizo: Could not create "
                           "\"/proc/song.txt\": No such file or directory."));
    }

    void saves_replacingRefusedAtTheEnd_reportFailureAndKeepTheOldFile_data()
    {
        // The button is looked up by name, so one test covers both save commands.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("failure");
        QTest::newRow("song") << "btnSave"
                              << "song.txt"
                              << "Failed to save dodizo: ";
        QTest::newRow("preset") << "btnSavePresets"
                                << "song.preset"
                                << "Unable to save settings: ";
    }

    // The new text is written in full to a temporary file; only the rename
    // over the old file is refused, so the save fails at its very end.
    void saves_replacingRefusedAtTheEnd_reportFailureAndKeepTheOldFile()
    {
        QFETCH(QString, button);
        QFETCH(QString, name);
        QFETCH(QString, failure);
        // The target lives in a subfolder so that only that folder is marked, not the temporary
        // folder.
        QVERIFY(QDir(dir->path()).mkdir("songs"));
        const QString file = path("songs/" + name);
        // The old bytes are written before the folder is marked, so the test can check they
        // survive.
        QVERIFY(writeBytes(file, "old"));
        // Both the form and the results are filled, so either command has something to write.
        fillForm();
        window->txtDodizoResults()->SetText(QStringLiteral("[Verse]\r\nnew"));
        const AppendOnlyFolder songs(path("songs"));
        // The test is skipped rather than failed when the process cannot set the mark.
        if (!songs.isSet())
            QSKIP("this process cannot mark a folder append-only here");
        desktop.answerNextFileDialog(file);

        WindowFixture::press(window->ControlByName<DesktopCustomButton>(button));

        const QString expected = failure + QStringLiteral("Could not write \"")
            + QDir::toNativeSeparators(file) + QStringLiteral("\": Operation not permitted.");
        QCOMPARE(status(), expected);
        // The status history holds this one message, so no success or progress text was shown
        // first.
        QCOMPARE(ui.statusHistory(), QStringList {expected});
        QCOMPARE(fileBytes(file), QByteArray("old"));
        // Neither remembered file is set, since the test began with none and this save failed.
        QVERIFY(!window->mLyricFile);
        QVERIFY(!window->mPresetFile);
    }
};

// Builds a main function that runs every private slot as a test, with init and cleanup around
// each.
QTEST_MAIN(TestPresetCommands)
#include "tst_presetcommands.moc"
