#pragma once

#include "platform/widgets/ClipboardProvider.h"
#include "platform/widgets/DialogProvider.h"
#include "platform/widgets/URLProvider.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

// Stands in for everything the program shows or hands outside itself:
// message boxes, file dialogs, the clipboard and the system's URL handler.
// While it lives it is the installed provider of all three seams; it
// records every call and answers each dialog with the next scripted answer.
// A dialog with no answer left is recorded as unscripted and cancelled, so
// a test never waits on a real dialog.
//
// Usage:
//     ScriptedDesktop desktop;                       // installs itself
//     desktop.answerNextMessageDialog(MessageDialogAnswer::Action);
//     desktop.answerNextFileDialog(dir.filePath("song.txt"));
//     ... drive the window ...
//     QCOMPARE(desktop.messageDialogs().at(0).message, "...");
//     QCOMPARE(desktop.unscriptedDialogs(), 0);
// As a test-class member, call reset() in cleanup().
class ScriptedDesktop final : public DialogProvider, public ClipboardProvider, public URLProvider {
public:
    ScriptedDesktop();
    ~ScriptedDesktop() override;
    ScriptedDesktop(const ScriptedDesktop &) = delete;
    ScriptedDesktop &operator=(const ScriptedDesktop &) = delete;

    // Forgets every record, script and clipboard text.
    void reset();

    void answerNextMessageDialog(MessageDialogAnswer answer);
    // The path the next open or save dialog returns; an empty path cancels.
    void answerNextFileDialog(const QString &path);
    void cancelNextFileDialog() { answerNextFileDialog(QString()); }
    // Runs while the next dialog is "open" (before it answers), e.g. to
    // check what the window looks like behind a modal box.
    void whileNextDialogIsOpen(std::function<void()> action);

    const QList<MessageDialogRequest> &messageDialogs() const { return m_messageDialogs; }
    const QList<FileDialogRequest> &fileDialogs() const { return m_fileDialogs; }
    int unscriptedDialogs() const { return m_unscriptedDialogs; }
    const QList<QUrl> &openedURLs() const { return m_openedURLs; }
    // Every text put on the clipboard, in order.
    const QStringList &clipboardWrites() const { return m_clipboardWrites; }
    // What the clipboard holds now; tests may also set it to prepare a paste.
    void setClipboardText(const QString &text) { m_clipboard = text; }

    // The three seams.
    MessageDialogAnswer showMessageDialog(const MessageDialogRequest &request) override;
    QString showFileDialog(const FileDialogRequest &request) override;
    void setText(const QString &text) override;
    QString text() const override { return m_clipboard; }
    bool openURL(const QUrl &url) override;

private:
    void runWhileOpen();

    DialogProvider *m_previousDialogs = nullptr;
    ClipboardProvider *m_previousClipboard = nullptr;
    URLProvider *m_previousURLs = nullptr;

    QQueue<MessageDialogAnswer> m_messageAnswers;
    QQueue<QString> m_fileAnswers;
    std::function<void()> m_whileOpen;
    QList<MessageDialogRequest> m_messageDialogs;
    QList<FileDialogRequest> m_fileDialogs;
    int m_unscriptedDialogs = 0;
    QList<QUrl> m_openedURLs;
    QStringList m_clipboardWrites;
    QString m_clipboard;
};
