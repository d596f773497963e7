/*
 * Tests for MessageDialog, the save and open file dialogs, Clipboard and System::GotoURL, run
 * against ScriptedDesktop, a fake desktop that records every request and answers from scripts
 * queued beforehand. Each test queues an answer, calls ShowModal or the clipboard and URL
 * functions, then checks both the returned value and the request the fake recorded. cleanup resets
 * the fake, so queued answers and records do not carry into the next test.
 */
#include "platform/DebugLog.h"
#include "platform/FileType.h"
#include "platform/widgets/Clipboard.h"
#include "platform/widgets/ClipboardProvider.h"
#include "platform/widgets/MessageDialog.h"
#include "platform/widgets/OpenFileDialog.h"
#include "platform/widgets/SaveFileDialog.h"
#include "platform/widgets/System.h"
#include "tests/fakes/widgets/ScriptedDesktop.h"

#include <QtTest>

class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void messageDialog_defaultsToOkWithHiddenCancel();
    void messageDialog_returnsThePressedButton_data();
    void messageDialog_returnsThePressedButton();
    void fileDialogs_passTheirSettingsAndReturnTheChosenPath();
    void fileDialogs_cancelledOrUnscriptedReturnNothing();
    void clipboard_putsAndReadsTextThroughTheProvider();
    void clipboard_qtProviderKeepsTextExactly();
    void gotoURL_handsTheAddressToTheSystem();
    void gotoURL_refusesTextThatIsNoAddress();

private:
    // One fake desktop serves every test of this object. It is reset after each test by cleanup.
    ScriptedDesktop m_desktop;
};

void DialogsTest::cleanup()
{
    m_desktop.reset();
}

void DialogsTest::messageDialog_defaultsToOkWithHiddenCancel()
{
    MessageDialog dialog;
    dialog.SetMessage("Proceed?");
    // The answer has to be queued before ShowModal, which consumes it.
    m_desktop.answerNextMessageDialog(MessageDialogAnswer::Action);

    // ShowModal returns a pointer to the button that was pressed, so the Action answer maps to
    // ActionButton().
    QCOMPARE(dialog.ShowModal(), dialog.ActionButton());

    QCOMPARE(m_desktop.messageDialogs().size(), 1);
    const MessageDialogRequest request = m_desktop.messageDialogs().at(0);
    QCOMPARE(request.message, QString("Proceed?"));
    QCOMPARE(request.actionCaption, QString("OK"));
    QCOMPARE(request.cancelCaption, QString("Cancel"));
    // The cancel button is hidden by default, yet its caption "Cancel" is still passed on in the
    // request.
    QVERIFY(!request.cancelVisible);
    // No title set: the program's name stands in.
    QCOMPARE(request.title, QCoreApplication::applicationName());
}

void DialogsTest::messageDialog_returnsThePressedButton_data()
{
    QTest::addColumn<bool>("cancelVisible");
    QTest::addColumn<MessageDialogAnswer>("answer");
    QTest::addColumn<bool>("expectCancel");

    QTest::newRow("action") << true << MessageDialogAnswer::Action << false;
    QTest::newRow("cancel") << true << MessageDialogAnswer::Cancel << true;
    // Escape on a box without a cancel button answers with its only button.
    QTest::newRow("escape without cancel button") << false << MessageDialogAnswer::Cancel << false;
}

void DialogsTest::messageDialog_returnsThePressedButton()
{
    QFETCH(bool, cancelVisible);
    QFETCH(MessageDialogAnswer, answer);
    QFETCH(bool, expectCancel);

    MessageDialog dialog;
    dialog.SetTitle("Clear");
    dialog.SetMessage("Are you sure?");
    dialog.ActionButton()->SetCaption("Yes, Clear");
    dialog.CancelButton()->SetVisible(cancelVisible);
    m_desktop.answerNextMessageDialog(answer);

    MessageDialogButton *pressed = dialog.ShowModal();

    // The expectation is checked by pointer identity against the dialog's own button objects.
    QCOMPARE(pressed, expectCancel ? dialog.CancelButton() : dialog.ActionButton());
    const MessageDialogRequest request = m_desktop.messageDialogs().at(0);
    QCOMPARE(request.title, QString("Clear"));
    QCOMPARE(request.actionCaption, QString("Yes, Clear"));
    QCOMPARE(request.cancelVisible, cancelVisible);
}

void DialogsTest::fileDialogs_passTheirSettingsAndReturnTheChosenPath()
{
    FileType text;
    text.SetName("text/x-dialog-test");
    // Extensions are given as one semicolon-separated string and come out as the name filter
    // "(*.txt *.text)".
    text.SetExtensions(".txt;.text");

    SaveFileDialog save;
    save.SetTitle("Save Song");
    save.SetFilter(text);
    save.SetSuggestedFileName("My: Song?.txt");
    save.SetInitialFolder(FolderItem("/tmp/songs"));
    // The fake answers with this path, and ShowModal wraps it in a FolderItem.
    m_desktop.answerNextFileDialog("/tmp/songs/chosen");

    QCOMPARE(save.ShowModal(), FolderItem("/tmp/songs/chosen"));

    OpenFileDialog open;
    open.SetTitle("Open Song");
    // The open dialog's filter is set by type name only. It yields the same name filters as the
    // save dialog, whose filter was set with the registered type.
    open.SetFilter(text.Name());
    open.SetSuggestedFileName("*.txt");
    m_desktop.answerNextFileDialog("/tmp/songs/old.txt");
    QCOMPARE(open.ShowModal(), FolderItem("/tmp/songs/old.txt"));

    QCOMPARE(m_desktop.fileDialogs().size(), 2);
    const FileDialogRequest saved = m_desktop.fileDialogs().at(0);
    QCOMPARE(saved.kind, FileDialogRequest::Kind::Save);
    QCOMPARE(saved.title, QString("Save Song"));
    // Setting a type registers it, so the filter resolves to its patterns.
    QVERIFY(text.IsRegistered());
    QCOMPARE(saved.filter, QString("text/x-dialog-test"));
    QCOMPARE(saved.nameFilters, QStringList {"text/x-dialog-test (*.txt *.text)"});
    // The suggestion reaches the dialog unchanged.
    QCOMPARE(saved.suggestedFileName, QString("My: Song?.txt"));
    QCOMPARE(saved.initialFolder, QString("/tmp/songs"));

    const FileDialogRequest opened = m_desktop.fileDialogs().at(1);
    QCOMPARE(opened.kind, FileDialogRequest::Kind::Open);
    QCOMPARE(opened.nameFilters, saved.nameFilters);
    QCOMPARE(opened.suggestedFileName, QString("*.txt"));
    // No initial folder was set on the open dialog, so the request carries an empty string.
    QVERIFY(opened.initialFolder.isEmpty());
    // Both dialogs had a scripted answer, so none fell back to the unscripted path.
    QCOMPARE(m_desktop.unscriptedDialogs(), 0);
}

void DialogsTest::fileDialogs_cancelledOrUnscriptedReturnNothing()
{
    OpenFileDialog dialog;
    m_desktop.cancelNextFileDialog();
    // A scripted cancel returns nullopt and is not counted as unscripted.
    QCOMPARE(dialog.ShowModal(), std::nullopt);
    QCOMPARE(m_desktop.unscriptedDialogs(), 0);

    // With no answer queued the dialog still returns nullopt, and the fake counts it as
    // unscripted. Both shows are recorded, so there are 2 requests.
    QCOMPARE(dialog.ShowModal(), std::nullopt);
    QCOMPARE(m_desktop.unscriptedDialogs(), 1);
    QCOMPARE(m_desktop.fileDialogs().size(), 2);
}

void DialogsTest::clipboard_putsAndReadsTextThroughTheProvider()
{
    const QString song = "[Title: Song]\r\n\r\nDodizo\r\n======";
    Clipboard clipboard;
    clipboard.SetText(song);
    // Setting an empty string is also passed to the provider as a write of its own.
    clipboard.SetText(QString());
    clipboard.Close();

    QCOMPARE(m_desktop.clipboardWrites(), (QStringList {song, QString()}));
    m_desktop.setClipboardText("from elsewhere");
    // A fresh Clipboard object reads whatever text the provider holds at that moment.
    QCOMPARE(Clipboard().Text(), QString("from elsewhere"));
    QVERIFY(Clipboard().TextAvailable());
}

void DialogsTest::clipboard_qtProviderKeepsTextExactly()
{
    // install returns the provider it replaces. Passing nullptr takes the fake out, and the
    // returned pointer is kept so it can be put back.
    ClipboardProvider *fake = ClipboardProvider::install(nullptr);
    // CRLF line ends and non-ASCII characters must come back from the clipboard unchanged.
    const QString song = QString::fromUtf8("Line one\r\nL\u00EDne two \u266A\r\n");

    Clipboard clipboard;
    clipboard.SetText(song);
    const QString back = clipboard.Text();

    // The fake is reinstalled before the comparison, because a failing QCOMPARE returns at once
    // and would otherwise leave it uninstalled.
    ClipboardProvider::install(fake);
    QCOMPARE(back, song);
}

void DialogsTest::gotoURL_handsTheAddressToTheSystem()
{
    // The percent-encoded space is decoded when the fake's QUrl is turned back into a local path,
    // giving "Brisko Dodizo".
    QVERIFY(System::GotoURL("file:///opt/Brisko%20Dodizo/User_Documentation.html"));
    QVERIFY(System::GotoURL("https://example.com/donate"));

    QCOMPARE(m_desktop.openedURLs().size(), 2);
    const QUrl file = m_desktop.openedURLs().at(0);
    QVERIFY(file.isLocalFile());
    QCOMPARE(file.toLocalFile(), QString("/opt/Brisko Dodizo/User_Documentation.html"));
    QCOMPARE(m_desktop.openedURLs().at(1), QUrl("https://example.com/donate"));
}

void DialogsTest::gotoURL_refusesTextThatIsNoAddress()
{
    DebugLogCapture log;
    // A bare file name with no scheme is refused: GotoURL returns false, nothing is handed on, and
    // exactly one log line is written.
    QVERIFY(!System::GotoURL("User_Documentation.html"));
    QVERIFY(m_desktop.openedURLs().isEmpty());
    QCOMPARE(log.lines().size(), 1);
}

QTEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
