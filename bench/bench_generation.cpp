// How long the UI thread is kept from its event loop while a generation
// runs: a request is out, its reply arrives and is merged, a continuation
// goes out. The budget is 50 ms: the longest gap between two turns of the
// event loop, reported as the counter max_stall_ms, must stay below it.
//
// Each run drives the real main window against the fake chat service on
// loopback: a first reply that stops half-way through the song, then the
// rest, each answered after a delay so that the requests are outstanding
// for a while.
//
// Run by hand: build/bench/bench_generation

#include "platform/DebugLog.h"
#include "platform/Settings.h"
#include "platform/widgets/DesktopCheckBox.h"
#include "platform/widgets/DesktopCustomButton.h"
#include "platform/widgets/DesktopLabel.h"
#include "platform/widgets/DesktopTextField.h"
#include "tests/fakes/FakeChatService.h"
#include "ui/main_window/winMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int ReplyDelayMs = 200;

QString completeSong()
{
    QFile file(QStringLiteral(BRISKO_TEST_DATA_DIR "/song_text/complete-suno.txt"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the song fixture");
    return QString::fromUtf8(file.readAll());
}

void BM_GenerationKeepsTheEventLoopTurning(benchmark::State &state)
{
    // The status lines would otherwise flood the report.
    const DebugLogSink previousSink = setDebugLogSink([](const QString &) {});
    QTemporaryDir settingsDir;
    Settings::setFilePathForTesting(settingsDir.filePath(QStringLiteral("none.ini")));
    FakeChatService service;
    qputenv("GROQ_BASE_URL", service.baseUrl().toUtf8());
    qputenv("GROQ_API_KEY", "gsk-bench-key");
    winMain *window = winMain::Instance();
    window->txtVerseCount()->SetText(QStringLiteral("2"));
    window->ckbPreChorus()->SetValue(false);
    window->ckbBridge()->SetValue(false);
    window->ckbOutro()->SetValue(false);

    const QString song = completeSong();
    const qsizetype cut = song.indexOf(QStringLiteral("[Chorus]"));
    auto answer = [](const QString &content) {
        auto response =
            FakeChatService::Response::json(200, FakeChatService::chatCompletionBody(content));
        response.delayMs = ReplyDelayMs;
        return response;
    };

    qint64 worstStall = 0;
    for (auto _ : state) {
        service.reset();
        service.enqueue(answer(song.left(cut)));
        service.enqueue(answer(song.mid(cut)));

        // A zero-interval timer fires on every turn of the event loop; the
        // gap between two firings is how long the thread was kept away.
        QEventLoop loop;
        QElapsedTimer sinceLastTurn;
        qint64 stall = 0;
        QTimer ticker;
        ticker.setInterval(0);
        QObject::connect(&ticker, &QTimer::timeout, &loop, [&] {
            stall = std::max(stall, sinceLastTurn.restart());
            if (window->btnGenerate()->Enabled())
                loop.quit();
        });
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);

        QTest::mouseClick(window->btnGenerate(), Qt::LeftButton, {}, QPoint(10, 10));
        sinceLastTurn.start();
        ticker.start();
        deadline.start(10000);
        loop.exec();
        ticker.stop();
        if (window->lblStatus()->Text() != QStringLiteral("Groq dodizo generated.")) {
            state.SkipWithError("the generation did not complete");
            break;
        }
        worstStall = std::max(worstStall, stall);
    }
    state.counters["max_stall_ms"] = double(worstStall);
    state.counters["budget_ms"] = 50;

    window->close();
    Settings::setFilePathForTesting(QString());
    setDebugLogSink(previousSink);
}
BENCHMARK(BM_GenerationKeepsTheEventLoopTurning)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
