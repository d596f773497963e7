#include "app/Startup.h"
#include "platform/widgets/DesktopCustomButton.h"
#include "tests/fakes/FakeChatService.h"
#include "tests/fixtures/WindowFixture.h"
#include "ui/main_window/winMain.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>

// Quitting the program while a request is still out: the program ends as
// any quit does, and the late reply finds nothing to write into.
class TestQuitting : public QObject {
    Q_OBJECT

    WindowFixture ui;
    FakeChatService &service = ui.chatService();

private slots:
    void initTestCase() { QVERIFY(service.isListening()); }

    void cleanup()
    {
        ui.closeWindows();
        ui.reset();
    }

    void quit_whileARequestIsOut_endsWithExitCodeZero_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("the Exit command") << true;
        QTest::newRow("closing the main window") << false;
    }

    void quit_whileARequestIsOut_endsWithExitCodeZero()
    {
        QFETCH(bool, byMenu);
        std::unique_ptr<App> app = StartApplication();
        QPointer<winMain> window = ui.mainWindow();
        FakeChatService::Response late =
            FakeChatService::Response::json(200, FakeChatService::chatCompletionBody("[Title: X]"));
        late.delayMs = 100;
        service.enqueue(late);
        WindowFixture::press(window->btnGenerate());
        QVERIFY(service.waitForRequests(1));
        QVERIFY(!window->btnGenerate()->Enabled());

        QTimer::singleShot(0, qApp, [window, byMenu] {
            if (!byMenu) {
                window->close();
                return;
            }
            QAction *exit = window->MenuBar()->findChild<QAction *>(QStringLiteral("FileQuit"));
            Q_EMIT qobject_cast<QMenu *>(exit->parent())->aboutToShow();
            exit->trigger();
        });
        // A quit that never comes fails the test instead of hanging it.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
        guard.start(5000);
        const int code = QApplication::exec();
        guard.stop();

        QCOMPARE(code, 0);
        QCOMPARE(app->ExitCode(), 0);
        QVERIFY(!window || !window->isVisible());
        // The reply that arrives afterwards changes nothing and harms
        // nothing.
        QTest::qWait(200);
        QCOMPARE(service.requestCount(), 1);
        QVERIFY(!window || !window->isVisible());
    }
};

QTEST_MAIN(TestQuitting)
#include "tst_quitting.moc"
