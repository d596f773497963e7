#include "app/Startup.h"
#include "platform/Settings.h"
#include "platform/widgets/DesktopCustomButton.h"
#include "providers/GroqAPI.h"
#include "tests/fakes/PipeWatchdog.h"
#include "tests/fixtures/WindowFixture.h"
#include "ui/main_window/winMain.h"

#include <QTest>

#include <memory>

// The program started as main() starts it on a machine where something
// other than a file stands where the settings file belongs.
class TestSettingsFile : public QObject {
    Q_OBJECT

    WindowFixture ui;
    std::unique_ptr<App> app;

private slots:
    void init()
    {
        for (const char *name :
            {"GROQ_API_KEY", "GROQ_BASE_URL", "GEMINI_API_KEY", "GEMINI_BASE_URL"})
            qunsetenv(name);
        ui.clearLog();
    }

    void cleanup()
    {
        ui.closeWindows();
        app.reset();
        ui.reset();
        QFile::remove(Settings::filePath());
    }

    // Opening a pipe waits for a writer; the watchdog sets a waiting
    // start-up free so that the test fails instead of hanging.
    void startup_withAPipeAsTheSettingsFile_goesOnWithoutSettings()
    {
        const QString path = Settings::filePath();
        QVERIFY(PipeWatchdog::makePipe(path));
        PipeWatchdog watchdog(path);

        app = StartApplication();
        winMain *window = ui.mainWindow();

        QVERIFY(!watchdog.stopAndReport());
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QStringList settingsLines;
        for (const QString &line : ui.logLines()) {
            if (line.startsWith(QLatin1String("Settings:")))
                settingsLines << line;
        }
        QCOMPARE(settingsLines.size(), 1);
        QVERIFY2(settingsLines.at(0).contains(path), qPrintable(settingsLines.at(0)));
        QVERIFY2(settingsLines.at(0).contains(QLatin1String("not a regular file")),
            qPrintable(settingsLines.at(0)));

        // As without a settings file: no key, the service's own address.
        QCOMPARE(window->Groq()->APIKey(), QString());
        QCOMPARE(window->Groq()->BaseURL(), Settings::defaultGroqBaseUrl());
        WindowFixture::press(window->btnGenerate());
        QCOMPARE(ui.statusHistory().last(), QStringLiteral("Missing Groq API key."));
    }
};

QTEST_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
