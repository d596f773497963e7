#pragma once

#include "platform/FolderItem.h"

#include <QString>

class DesktopMenuBar;

// The running application: its version data, its menu bar, facts about the
// executable, and quitting. One exists at a time; the program creates it
// at start-up after the QApplication and before any window, and other
// layers reach it through Current().
//
// Quit(code) closes every open window, so each window's closing handler
// runs, and then ends the event loop with the code. A quit requested while
// quitting (a closing handler that quits again) has no further effect.
class DesktopApplication {
public:
    // The release stage codes of the version data.
    enum StageCode { Development = 0, Alpha = 1, Beta = 2, Final = 3 };

    DesktopApplication();
    virtual ~DesktopApplication();
    DesktopApplication(const DesktopApplication &) = delete;
    DesktopApplication &operator=(const DesktopApplication &) = delete;

    // The live application object, or nullptr.
    static DesktopApplication *Current();

    // Sets the version data in one call, in this order.
    void SetVersionData(int majorVersion, int minorVersion, int bugVersion, int nonReleaseVersion,
        int stageCode, const QString &longVersion, const QString &shortVersion,
        const QString &packageInfo);
    int MajorVersion() const { return m_majorVersion; }
    int MinorVersion() const { return m_minorVersion; }
    int BugVersion() const { return m_bugVersion; }
    int NonReleaseVersion() const { return m_nonReleaseVersion; }
    int StageCode() const { return m_stageCode; }
    QString LongVersion() const { return m_longVersion; }
    // The short version text ("2.2.1.0").
    QString Version() const { return m_shortVersion; }
    // The package information text.
    QString Description() const { return m_packageInfo; }

    // The running executable.
    FolderItem ExecutableFile() const { return FolderItem::ExecutableFile(); }
    // The program's name as the user sees it: the executable's file name
    // less a trailing ".exe" where there is one.
    QString ProgramName() const;
    static QString ProgramNameFromFileName(const QString &fileName);
    // ProgramName() of the live application, or Qt's application name when
    // there is none (a test that built no application object).
    static QString CurrentProgramName();

    // The application's menu bar (not owned); nullptr until one is set.
    DesktopMenuBar *MenuBar() const { return m_menuBar; }
    void SetMenuBar(DesktopMenuBar *menuBar) { m_menuBar = menuBar; }

    void Quit(int exitCode = 0);
    bool IsQuitting() const { return m_quitting; }
    // The code of the first quit; 0 before any quit.
    int ExitCode() const { return m_exitCode; }

private:
    int m_majorVersion = 0;
    int m_minorVersion = 0;
    int m_bugVersion = 0;
    int m_nonReleaseVersion = 0;
    int m_stageCode = Development;
    QString m_longVersion;
    QString m_shortVersion;
    QString m_packageInfo;
    DesktopMenuBar *m_menuBar = nullptr;
    bool m_quitting = false;
    int m_exitCode = 0;
};
