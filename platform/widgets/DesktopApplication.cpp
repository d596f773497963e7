/*
 * Tracks the one live application object through a static pointer, stores its version data,
 * derives the program name from the executable and quits by closing windows before ending the
 * event loop. The constructor registers the newest object. The destructor clears the pointer only
 * if it still names itself, so destroying an older object leaves a newer one reachable.
 */
#include "platform/widgets/DesktopApplication.h"

#include "platform/Text.h"

#include <QApplication>
#include <QThread>
#include <QTimer>

namespace {

DesktopApplication *&current()
{
    static DesktopApplication *application = nullptr;
    return application;
}

} // namespace

DesktopApplication::DesktopApplication()
{
    current() = this;
}

DesktopApplication::~DesktopApplication()
{
    if (current() == this)
        current() = nullptr;
}

DesktopApplication *DesktopApplication::Current()
{
    return current();
}

void DesktopApplication::SetVersionData(int majorVersion, int minorVersion, int bugVersion,
    int nonReleaseVersion, int stageCode, const QString &longVersion, const QString &shortVersion,
    const QString &packageInfo)
{
    m_majorVersion = majorVersion;
    m_minorVersion = minorVersion;
    m_bugVersion = bugVersion;
    m_nonReleaseVersion = nonReleaseVersion;
    m_stageCode = stageCode;
    m_longVersion = longVersion;
    m_shortVersion = shortVersion;
    m_packageInfo = packageInfo;
}

QString DesktopApplication::ProgramName() const
{
    return ProgramNameFromFileName(ExecutableFile().DisplayName());
}

QString DesktopApplication::ProgramNameFromFileName(const QString &fileName)
{
    static const QString windowsSuffix = QStringLiteral(".exe");
    // The length check keeps a name that is only ".exe" whole, while "Tool.exe" becomes "Tool"; a
    // name without the suffix comes back unchanged.
    if (fileName.size() > windowsSuffix.size() && Text::endsWithCI(fileName, windowsSuffix))
        return fileName.left(fileName.size() - windowsSuffix.size());
    return fileName;
}

QString DesktopApplication::CurrentProgramName()
{
    if (DesktopApplication *application = Current())
        return application->ProgramName();
    return QCoreApplication::applicationName();
}

void DesktopApplication::Quit(int exitCode)
{
    // Only the first call records its exit code, which ExitCode then keeps.
    if (m_quitting)
        return;
    m_quitting = true;
    m_exitCode = exitCode;

    // Each window's closing handler runs now; one that quits again finds
    // m_quitting set and returns.
    QApplication::closeAllWindows();

    // Outside a running event loop (a quit during start-up) exit() would be
    // lost; queue it so the loop that starts next ends at once.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(exitCode);
    else
        QTimer::singleShot(0, qApp, [exitCode] { QCoreApplication::exit(exitCode); });
}
