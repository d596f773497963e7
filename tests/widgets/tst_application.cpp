/*
 * Checks DesktopApplication: version data kept as passed, the program name derived from a file
 * name, the static Current pointer following the live object, and Quit ending the Qt event loop
 * with its code after closing the shown windows. Each test makes its own DesktopApplication on the
 * stack, next to the QApplication that QTEST_MAIN creates, so Current is null between tests.
 * ClosingWindow counts its closes and can run code from them.
 */
#include "platform/widgets/DesktopApplication.h"

#include <QCloseEvent>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <functional>

namespace {

// A window whose closing handler runs user code, as a program's windows do.
class ClosingWindow : public QWidget {
public:
    // Run from closeEvent when it is set, to act as a program's closing handler.
    std::function<void()> closing;
    int closings = 0;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        ++closings;
        if (closing)
            closing();
        // The base handler still runs, so the window really closes.
        QWidget::closeEvent(event);
    }
};

} // namespace

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void versionData_isKeptAsGiven();
    void programName_dropsATrailingExeOnly_data();
    void programName_dropsATrailingExeOnly();
    void current_isTheLiveApplicationObject();
    void quit_endsTheEventLoopWithTheExitCode();
    void quit_closesEveryWindowAndIgnoresASecondQuit();
    void quit_beforeTheLoopStartsEndsItAtOnce();
};

void ApplicationTest::versionData_isKeptAsGiven()
{
    DesktopApplication application;
    application.SetVersionData(
        2, 2, 1, 0, DesktopApplication::Final, "Brisko Software", "2.2.1.0", QString());

    QCOMPARE(application.MajorVersion(), 2);
    QCOMPARE(application.MinorVersion(), 2);
    QCOMPARE(application.BugVersion(), 1);
    QCOMPARE(application.NonReleaseVersion(), 0);
    // The Final stage is stored as stage code 3.
    QCOMPARE(application.StageCode(), 3);
    QCOMPARE(application.LongVersion(), QString("Brisko Software"));
    QCOMPARE(application.Version(), QString("2.2.1.0"));
    QVERIFY(application.Description().isEmpty());
    QCOMPARE(application.ExecutableFile().NativePath(),
        QDir::toNativeSeparators(QCoreApplication::applicationFilePath()));
}

void ApplicationTest::programName_dropsATrailingExeOnly_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("expected");

    // Only a trailing '.exe' in any letter case is removed; a name that is nothing but '.exe' is
    // kept whole.
    QTest::newRow("windows executable") << "Brisko Dodizo.exe"
                                        << "Brisko Dodizo";
    QTest::newRow("upper-case suffix") << "BRISKO.EXE"
                                       << "BRISKO";
    QTest::newRow("no suffix keeps every character") << "Brisko Dodizo"
                                                     << "Brisko Dodizo";
    QTest::newRow("other suffix") << "Brisko Dodizo.bin"
                                  << "Brisko Dodizo.bin";
    QTest::newRow("exe inside the name") << "my.exe.tool"
                                         << "my.exe.tool";
    QTest::newRow("suffix alone is a name") << ".exe"
                                            << ".exe";
}

void ApplicationTest::programName_dropsATrailingExeOnly()
{
    QFETCH(QString, fileName);
    QFETCH(QString, expected);
    QCOMPARE(DesktopApplication::ProgramNameFromFileName(fileName), expected);
}

void ApplicationTest::current_isTheLiveApplicationObject()
{
    QCOMPARE(DesktopApplication::Current(), nullptr);
    QCOMPARE(DesktopApplication::CurrentProgramName(), QCoreApplication::applicationName());
    {
        DesktopApplication application;
        QCOMPARE(DesktopApplication::Current(), &application);
        // The name comes from the test program's own file name.
        QCOMPARE(application.ProgramName(), QString("widgets_tst_application"));
    }
    QCOMPARE(DesktopApplication::Current(), nullptr);
}

void ApplicationTest::quit_endsTheEventLoopWithTheExitCode()
{
    DesktopApplication application;
    // A zero timeout fires once the loop is running, and exec then returns the code passed to
    // Quit.
    QTimer::singleShot(0, qApp, [&] { application.Quit(3); });

    QCOMPARE(QApplication::exec(), 3);
    QVERIFY(application.IsQuitting());
    QCOMPARE(application.ExitCode(), 3);
}

void ApplicationTest::quit_closesEveryWindowAndIgnoresASecondQuit()
{
    DesktopApplication application;
    ClosingWindow main;
    ClosingWindow other;
    // Closing the main window quits, also when the quit closes it.
    main.closing = [&] {
        application.Quit(7);
    };
    main.show();
    other.show();

    QTimer::singleShot(0, qApp, [&] { application.Quit(0); });

    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(application.ExitCode(), 0);
    QVERIFY(!main.isVisible());
    QVERIFY(!other.isVisible());
    QCOMPARE(main.closings, 1);
    QCOMPARE(other.closings, 1);
}

void ApplicationTest::quit_beforeTheLoopStartsEndsItAtOnce()
{
    DesktopApplication application;
    // Called before exec, Quit makes exec return at once, so the sixty-second timer never fires.
    application.Quit(0);
    bool ranLater = false;
    QTimer::singleShot(60000, qApp, [&] { ranLater = true; });

    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!ranLater);
}

QTEST_MAIN(ApplicationTest)
#include "tst_application.moc"
