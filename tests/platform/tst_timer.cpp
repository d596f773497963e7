/*
 * Checks Timer, whose Action is called with the timer itself once the period has passed after
 * SetRunMode arms it. The slots cover a single shot turning itself off and disarming or rearming
 * before expiry. They also cover rearming or deleting the timer from within Action, an exception
 * from Action ending up in the debug log, and periods outside what the event loop can wait.
 */
#include "platform/DebugLog.h"
#include "platform/Timer.h"

#include <QElapsedTimer>
#include <QtTest>

#include <memory>
#include <stdexcept>

class TimerTest : public QObject {
    Q_OBJECT

private slots:
    void single_firesOnceThenTurnsOff();
    void off_beforeThePeriod_preventsTheAction();
    void setAgain_restartsTheWait();
    void handler_canArmItsOwnTimerAgain();
    void handler_canDeleteItsOwnTimer();
    void handlerException_isLoggedAndStopped();
    void period_isClampedToWhatTheEventLoopCanWait();
};

void TimerTest::single_firesOnceThenTurnsOff()
{
    Timer timer;
    QCOMPARE(timer.RunMode(), Timer::RunModes::Off);
    int fired = 0;
    Timer *sender = nullptr;
    timer.Action = [&](Timer *t) {
        ++fired;
        sender = t;
    };
    timer.SetPeriod(50);
    QElapsedTimer clock;
    clock.start();
    timer.SetRunMode(Timer::RunModes::Single);
    QTRY_COMPARE(fired, 1);
    // The action must not come before the period; the check allows a 5 ms margin under the 50 ms
    // period.
    QVERIFY(clock.elapsed() >= 45);
    QCOMPARE(sender, &timer);
    QCOMPARE(timer.RunMode(), Timer::RunModes::Off);
    QTest::qWait(150);
    QCOMPARE(fired, 1);
}

void TimerTest::off_beforeThePeriod_preventsTheAction()
{
    Timer timer;
    int fired = 0;
    timer.Action = [&](Timer *) {
        ++fired;
    };
    timer.SetPeriod(30);
    timer.SetRunMode(Timer::RunModes::Single);
    timer.SetRunMode(Timer::RunModes::Off);
    QTest::qWait(120);
    QCOMPARE(fired, 0);
}

void TimerTest::setAgain_restartsTheWait()
{
    Timer timer;
    int fired = 0;
    timer.Action = [&](Timer *) {
        ++fired;
    };
    // This period is far beyond the 2000 ms wait below, so a firing within that wait can only come
    // from the rearmed 20 ms period.
    timer.SetPeriod(10000);
    timer.SetRunMode(Timer::RunModes::Single);
    // The owner switches it off and arms it anew with another period.
    timer.SetRunMode(Timer::RunModes::Off);
    timer.SetPeriod(20);
    timer.SetRunMode(Timer::RunModes::Single);
    QTRY_COMPARE_WITH_TIMEOUT(fired, 1, 2000);
    QCOMPARE(timer.Period(), 20);
}

void TimerTest::handler_canArmItsOwnTimerAgain()
{
    Timer timer;
    int fired = 0;
    timer.Action = [&](Timer *t) {
        if (++fired < 3)
            t->SetRunMode(Timer::RunModes::Single);
    };
    timer.SetPeriod(10);
    timer.SetRunMode(Timer::RunModes::Single);
    QTRY_COMPARE(fired, 3);
    QTest::qWait(60);
    QCOMPARE(fired, 3);
}

void TimerTest::handler_canDeleteItsOwnTimer()
{
    auto timer = std::make_unique<Timer>();
    int fired = 0;
    // Resetting the pointer destroys the timer while its own Action runs; in Multiple mode, any
    // further call would raise fired past 1.
    timer->Action = [&](Timer *) {
        ++fired;
        timer.reset();
    };
    timer->SetPeriod(10);
    timer->SetRunMode(Timer::RunModes::Multiple);
    QTRY_COMPARE(fired, 1);
    QTest::qWait(60);
    QCOMPARE(fired, 1);
    QVERIFY(!timer);
}

void TimerTest::handlerException_isLoggedAndStopped()
{
    // The capture collects the line logged for the exception, so the test can wait for it and look
    // for the thrown message.
    DebugLogCapture log;
    Timer timer;
    timer.Action = [](Timer *) {
        throw std::runtime_error("boom");
    };
    timer.SetPeriod(5);
    timer.SetRunMode(Timer::RunModes::Single);
    QTRY_COMPARE(log.lines().size(), 1);
    QVERIFY(log.lines().at(0).contains(QLatin1String("boom")));
}

void TimerTest::period_isClampedToWhatTheEventLoopCanWait()
{
    Timer timer;
    int fired = 0;
    timer.Action = [&](Timer *) {
        ++fired;
    };
    // A negative period is raised to 0. The largest qint64 leaves the timer armed and silent
    // within the wait, so it is not turned into a short or negative wait.
    timer.SetPeriod(-5);
    QCOMPARE(timer.Period(), 0);
    timer.SetPeriod(std::numeric_limits<qint64>::max());
    timer.SetRunMode(Timer::RunModes::Single);
    QTest::qWait(50);
    QCOMPARE(fired, 0);
    QCOMPARE(timer.RunMode(), Timer::RunModes::Single);
}

QTEST_GUILESS_MAIN(TimerTest)
#include "tst_timer.moc"
