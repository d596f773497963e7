// How long the UI thread is kept from its event loop while large replies
// arrive. The budget is 50 ms: the longest gap between two turns of the
// event loop, from the click on Generate until the song is complete and
// fully shown, must stay below it (counters max_stall_ms and budget_ms).
// On a busy machine the thread may also wait for a processor in the middle
// of a turn; max_stall_cpu_ms counts only the time the thread itself ran,
// which is what a quiet machine shows.
//
// The real main window talks to the fake chat service on loopback. The
// service runs on a thread of its own, so that only the program's work
// counts against the UI thread: reading a reply of megabytes and the
// request bodies that carry the whole conversation is the service's
// business, not the window's.
//
//   SingleReply/2      one complete song of 2 MiB characters
//   Continuations/N    a first reply and eight continuations of N KiB
//                      characters each; the last one completes the song
//
// Run by hand from a release build:
//
//     cmake --preset release && cmake --build --preset release -j4
//     build-release/bench/bench_large_replies

#include "platform/DebugLog.h"
#include "platform/Settings.h"
#include "platform/widgets/DesktopCheckBox.h"
#include "platform/widgets/DesktopCustomButton.h"
#include "platform/widgets/DesktopLabel.h"
#include "platform/widgets/DesktopTextArea.h"
#include "platform/widgets/DesktopTextField.h"
#include "tests/fakes/FakeChatService.h"
#include "ui/main_window/winMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <functional>

namespace {

constexpr int ReplyDelayMs = 100;
constexpr qsizetype OneKiB = 1024;
constexpr int ContinuationCount = 8;

// The fake service, built, scripted and destroyed on its own thread.
class ServiceThread final {
public:
    ServiceThread()
    {
        m_thread.start();
        m_context.moveToThread(&m_thread);
        run([this] { m_service = new FakeChatService; });
    }
    ~ServiceThread()
    {
        run([this] { delete m_service; });
        m_thread.quit();
        m_thread.wait();
    }
    Q_DISABLE_COPY_MOVE(ServiceThread)

    QString baseUrl()
    {
        QString url;
        run([&] { url = m_service->baseUrl(); });
        return url;
    }

    void script(const QList<QByteArray> &bodies)
    {
        run([&] {
            m_service->reset();
            for (const QByteArray &body : bodies) {
                auto response = FakeChatService::Response::json(200, body);
                response.delayMs = ReplyDelayMs;
                m_service->enqueue(response);
            }
        });
    }

    int requestCount()
    {
        int count = 0;
        run([&] { count = m_service->requestCount(); });
        return count;
    }

private:
    void run(const std::function<void()> &work)
    {
        QMetaObject::invokeMethod(&m_context, work, Qt::BlockingQueuedConnection);
    }

    QThread m_thread;
    QObject m_context;
    FakeChatService *m_service = nullptr;
};

QString completeSong()
{
    QFile file(QStringLiteral(BRISKO_TEST_DATA_DIR "/song_text/complete-suno.txt"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the song fixture");
    return QString::fromUtf8(file.readAll());
}

// Lyric lines of about size characters, with no tag, no metadata and
// nothing that the checks count.
QString filler(qsizetype size)
{
    static const QString lines[] = {
        QStringLiteral("The harbour sleeps beneath the fog"),
        QStringLiteral("A lantern swings upon the dock"),
        QStringLiteral("We cast the rope and leave the shore"),
        QStringLiteral("The gulls are quiet, the engine hums"),
    };
    QString text;
    text.reserve(size + 64);
    for (int i = 0; text.size() < size; ++i) {
        if (!text.isEmpty())
            text += QStringLiteral("\r\n");
        text += lines[i % 4];
    }
    return text;
}

// The song with filler lines of about size characters after "[Verse 1]".
QString paddedSong(const QString &song, qsizetype size)
{
    const QString verse = QStringLiteral("[Verse 1]\r\n");
    const qsizetype at = song.indexOf(verse) + verse.size();
    return song.left(at) + filler(std::max<qsizetype>(0, size - song.size()))
        + QStringLiteral("\r\n") + song.mid(at);
}

// Processor time of the calling thread, in milliseconds.
double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

struct Outcome {
    qint64 worstStallMs = 0;
    double worstCpuStallMs = 0;
    QString status;
    bool shown = false;
};

class Bench final {
public:
    Bench()
        : m_previousSink(setDebugLogSink([](const QString &) {}))
    {
        Settings::setFilePathForTesting(m_settingsDir.filePath(QStringLiteral("none.ini")));
        qputenv("GROQ_BASE_URL", m_service.baseUrl().toUtf8());
        qputenv("GROQ_API_KEY", "gsk-bench-key");
        m_window = winMain::Instance();
        m_window->txtVerseCount()->SetText(QStringLiteral("2"));
        m_window->ckbPreChorus()->SetValue(false);
        m_window->ckbBridge()->SetValue(false);
        m_window->ckbOutro()->SetValue(false);
    }
    ~Bench()
    {
        m_window->close();
        Settings::setFilePathForTesting(QString());
        setDebugLogSink(m_previousSink);
    }
    Q_DISABLE_COPY_MOVE(Bench)

    // One generation answered by replies, from the click on Generate until
    // the form is unlocked and the results area shows the whole song.
    Outcome generate(const QList<QString> &replies)
    {
        QList<QByteArray> bodies;
        for (const QString &reply : replies)
            bodies << FakeChatService::chatCompletionBody(reply);
        m_service.script(bodies);

        Outcome outcome;
        DesktopTextArea *results = m_window->txtDodizoResults();
        QEventLoop loop;
        QElapsedTimer sinceLastTurn;
        bool clicked = false;
        qsizetype expectedLength = -1;
        // A zero-interval timer fires on every turn of the event loop; the
        // gap between two firings is how long the thread was kept away.
        QTimer ticker;
        ticker.setInterval(0);
        double cpuAtLastTurn = threadCpuMs();
        QObject::connect(&ticker, &QTimer::timeout, &loop, [&] {
            outcome.worstStallMs = std::max(outcome.worstStallMs, sinceLastTurn.restart());
            const double cpu = threadCpuMs();
            outcome.worstCpuStallMs = std::max(outcome.worstCpuStallMs, cpu - cpuAtLastTurn);
            cpuAtLastTurn = cpu;
            if (!clicked || !m_window->btnGenerate()->Enabled())
                return;
            if (expectedLength < 0) {
                const QString shown = results->Text();
                expectedLength = shown.size() - shown.count(QStringLiteral("\r\n"));
            }
            // The document holds one character per line end.
            if (results->document()->characterCount() - 1 == expectedLength) {
                outcome.shown = true;
                loop.quit();
            }
        });
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
        QTimer::singleShot(0, &loop, [&] {
            QTest::mouseClick(m_window->btnGenerate(), Qt::LeftButton, {}, QPoint(10, 10));
            clicked = true;
        });

        sinceLastTurn.start();
        cpuAtLastTurn = threadCpuMs();
        ticker.start();
        deadline.start(120000);
        loop.exec();
        ticker.stop();
        outcome.status = m_window->lblStatus()->Text();
        return outcome;
    }

private:
    QTemporaryDir m_settingsDir;
    DebugLogSink m_previousSink;
    ServiceThread m_service;
    winMain *m_window = nullptr;
};

void report(benchmark::State &state, const QList<Outcome> &outcomes)
{
    qint64 worst = 0;
    double worstCpu = 0;
    for (const Outcome &outcome : outcomes) {
        if (outcome.status != QStringLiteral("Groq dodizo generated.") || !outcome.shown) {
            state.SkipWithError(
                qPrintable(QStringLiteral("the generation did not complete: ") + outcome.status));
            return;
        }
        worst = std::max(worst, outcome.worstStallMs);
        worstCpu = std::max(worstCpu, outcome.worstCpuStallMs);
    }
    state.counters["max_stall_ms"] = double(worst);
    state.counters["max_stall_cpu_ms"] = worstCpu;
    state.counters["budget_ms"] = 50;
    state.counters["stall_per_budget"] = double(worst) / 50.0;
    state.counters["cpu_stall_per_budget"] = worstCpu / 50.0;
}

void BM_SingleReply(benchmark::State &state)
{
    const qsizetype size = state.range(0) * OneKiB * OneKiB;
    const QString reply = paddedSong(completeSong(), size);
    Bench bench;
    QList<Outcome> outcomes;
    for (auto _ : state)
        outcomes << bench.generate({reply});
    report(state, outcomes);
    state.SetBytesProcessed(state.iterations() * reply.size());
}
BENCHMARK(BM_SingleReply)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Continuations(benchmark::State &state)
{
    const qsizetype size = state.range(0) * OneKiB;
    const QString song = completeSong();
    const qsizetype last = song.indexOf(QStringLiteral("[Final Chorus]"));
    QList<QString> replies;
    replies << paddedSong(song.left(last), size);
    for (int i = 1; i < ContinuationCount; ++i)
        replies << filler(size);
    replies << filler(size - (song.size() - last)) + QStringLiteral("\r\n\r\n") + song.mid(last);

    Bench bench;
    QList<Outcome> outcomes;
    for (auto _ : state)
        outcomes << bench.generate(replies);
    report(state, outcomes);
    state.SetBytesProcessed(state.iterations() * size * replies.size());
}
BENCHMARK(BM_Continuations)->Arg(100)->Arg(1024)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
