/*
 * Stands in for the desktop seams in tests. The constructor installs this object as the dialog,
 * clipboard and URL provider and keeps what each install call returned, and the destructor
 * installs those back. Every dialog call records its request, then runs the one-shot action set by
 * whileNextDialogIsOpen(), then takes the next answer from its queue. When the queue is empty, it
 * counts the dialog as unscripted and cancels it. Clipboard and URL calls are only recorded.
 */
#include "tests/fakes/widgets/ScriptedDesktop.h"

#include <utility>

// The value each install(this) returns is kept so the destructor can install it again.
ScriptedDesktop::ScriptedDesktop()
    : m_previousDialogs(DialogProvider::install(this))
    , m_previousClipboard(ClipboardProvider::install(this))
    , m_previousURLs(URLProvider::install(this))
{
}

// Installs the earlier providers back, so nothing is left pointing at this object once it is
// destroyed.
ScriptedDesktop::~ScriptedDesktop()
{
    DialogProvider::install(m_previousDialogs);
    ClipboardProvider::install(m_previousClipboard);
    URLProvider::install(m_previousURLs);
}

// Clears scripts and records only; the object stays installed as all three providers.
void ScriptedDesktop::reset()
{
    m_messageAnswers.clear();
    m_fileAnswers.clear();
    m_whileOpen = nullptr;
    m_messageDialogs.clear();
    m_fileDialogs.clear();
    m_unscriptedDialogs = 0;
    m_openedURLs.clear();
    m_clipboardWrites.clear();
    m_clipboard.clear();
}

void ScriptedDesktop::answerNextMessageDialog(MessageDialogAnswer answer)
{
    m_messageAnswers.enqueue(answer);
}

void ScriptedDesktop::answerNextFileDialog(const QString &path)
{
    m_fileAnswers.enqueue(path);
}

void ScriptedDesktop::whileNextDialogIsOpen(std::function<void()> action)
{
    m_whileOpen = std::move(action);
}

// The action is moved out and cleared before it runs. It therefore fires for one dialog only. A
// dialog opened from inside the action finds nothing to run instead of running the action again.
void ScriptedDesktop::runWhileOpen()
{
    if (!m_whileOpen)
        return;
    const std::function<void()> action = std::exchange(m_whileOpen, nullptr);
    action();
}

// The request is recorded before the action runs, so the action can already see it in
// messageDialogs(). With no answer queued, the dialog counts as unscripted and returns Cancel.
MessageDialogAnswer ScriptedDesktop::showMessageDialog(const MessageDialogRequest &request)
{
    m_messageDialogs.append(request);
    runWhileOpen();
    if (m_messageAnswers.isEmpty()) {
        ++m_unscriptedDialogs;
        return MessageDialogAnswer::Cancel;
    }
    return m_messageAnswers.dequeue();
}

// An empty path here looks the same as a scripted cancel; only unscriptedDialogs() tells the two
// apart.
QString ScriptedDesktop::showFileDialog(const FileDialogRequest &request)
{
    m_fileDialogs.append(request);
    runWhileOpen();
    if (m_fileAnswers.isEmpty()) {
        ++m_unscriptedDialogs;
        return {};
    }
    return m_fileAnswers.dequeue();
}

void ScriptedDesktop::setText(const QString &text)
{
    m_clipboardWrites.append(text);
    m_clipboard = text;
}

// Only records the URL and always reports success.
bool ScriptedDesktop::openURL(const QUrl &url)
{
    m_openedURLs.append(url);
    return true;
}
