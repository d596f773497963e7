#include "app/Startup.h"
#include "platform/Settings.h"
#include "platform/widgets/DesktopCustomButton.h"
#include "providers/GroqAPI.h"
#include "tests/fakes/PipeWatchdog.h"
#include "tests/fakes/TestFiles.h"
#include "tests/fakes/Watchdog.h"
#include "tests/fixtures/WindowFixture.h"
#include "ui/main_window/winMain.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <memory>

// The program started as main() starts it on a machine where something
// other than a small file stands where the settings file belongs.
class TestSettingsFile : public QObject {
    Q_OBJECT

    WindowFixture ui;
    std::unique_ptr<App> app;
    QString fixtureSettingsPath;

private slots:
    void init()
    {
        for (const char *name :
            {"GROQ_API_KEY", "GROQ_BASE_URL", "GEMINI_API_KEY", "GEMINI_BASE_URL"})
            qunsetenv(name);
        ui.clearLog();
        fixtureSettingsPath = Settings::filePath();
    }

    void cleanup()
    {
        ui.closeWindows();
        app.reset();
        ui.reset();
        QFile::remove(Settings::filePath());
        Settings::setFilePathForTesting(fixtureSettingsPath);
    }

    QStringList settingsLines() const
    {
        QStringList lines;
        for (const QString &line : ui.logLines()) {
            if (line.startsWith(QLatin1String("Settings:")))
                lines << line;
        }
        return lines;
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
        const QStringList lines = settingsLines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.at(0).contains(path), qPrintable(lines.at(0)));
        QVERIFY2(
            lines.at(0).contains(QLatin1String("not a regular file")), qPrintable(lines.at(0)));

        // As without a settings file: no key, the service's own address.
        QCOMPARE(window->Groq()->APIKey(), QString());
        QCOMPARE(window->Groq()->BaseURL(), Settings::defaultGroqBaseUrl());
        WindowFixture::press(window->btnGenerate());
        QCOMPARE(ui.statusHistory().last(), QStringLiteral("Missing Groq API key."));
    }

    void startup_withASettingsFileOfAnySize_opensTheWindowAtOnce_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("read");
        QTest::newRow("1 GiB of zero bytes") << (qint64(1) << 30) << false;
        QTest::newRow("one byte over the limit") << qint64(1024 * 1024 + 1) << false;
        QTest::newRow("at the limit") << qint64(1024 * 1024) << true;
    }

    // A file read whole at start-up held the window back for minutes; the
    // guard fails the test instead.
    void startup_withASettingsFileOfAnySize_opensTheWindowAtOnce()
    {
        QFETCH(qint64, size);
        QFETCH(bool, read);
        // A file of its own for each row: a problem already logged for a
        // file is not logged again while the program runs.
        const QString path = QFileInfo(fixtureSettingsPath)
                                 .dir()
                                 .filePath(QString::fromLatin1(QTest::currentDataTag()));
        Settings::setFilePathForTesting(path);
        QVERIFY(TestFiles::writeSettingsOfSize(path, size));
        const TimeGuard guard("starting with a settings file of the size under test");

        app = StartApplication();
        winMain *window = ui.mainWindow();

        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->Groq()->APIKey(), read ? QStringLiteral("gsk_sized") : QString());
        QCOMPARE(window->Groq()->BaseURL(), Settings::defaultGroqBaseUrl());
        const QStringList lines = settingsLines();
        QCOMPARE(lines.size(), read ? 0 : 1);
        if (!read) {
            QVERIFY2(lines.at(0).contains(path), qPrintable(lines.at(0)));
            QVERIFY2(lines.at(0).contains(QLatin1String("larger than 1048576 bytes")),
                qPrintable(lines.at(0)));
            WindowFixture::press(window->btnGenerate());
            QCOMPARE(ui.statusHistory().last(), QStringLiteral("Missing Groq API key."));
        }
    }
};

QTEST_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
