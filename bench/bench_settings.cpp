// Reading the settings as the main window does while it is built: all four
// values, each from the file anew. Whatever stands in the settings file's
// place, start-up must not wait on it. Run by hand:
//
//     build/bench/bench_settings
//
// Budget: a 1 GiB file (zero bytes, as a crashed copy leaves behind) within
// twice the time of a small file, and a file at the 1 MiB limit well under
// 0.1 s.

#include "platform/DebugLog.h"
#include "platform/Settings.h"
#include "tests/fakes/TestFiles.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void readEverySetting(benchmark::State &state, qint64 size, bool hole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    const bool written = hole ? TestFiles::writeHole(path, size)
                              : TestFiles::writeBytes(path,
                                  TestFiles::paddedIniText("[groq]\napi_key=gsk_bench\n", size));
    if (!written) {
        state.SkipWithError("could not write the settings file");
        return;
    }
    Settings::setFilePathForTesting(path);
    // Keeps the refusal's log line out of the benchmark's report.
    const DebugLogCapture log;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Settings::groqApiKey());
        benchmark::DoNotOptimize(Settings::groqBaseUrl());
        benchmark::DoNotOptimize(Settings::geminiApiKey());
        benchmark::DoNotOptimize(Settings::geminiBaseUrl());
    }
    Settings::setFilePathForTesting(QString());
}

void BM_ReadSettings_SmallFile(benchmark::State &state)
{
    readEverySetting(state, 64, false);
}
BENCHMARK(BM_ReadSettings_SmallFile)->Unit(benchmark::kMillisecond);

void BM_ReadSettings_AtTheLimit(benchmark::State &state)
{
    readEverySetting(state, Settings::MaximumFileBytes, false);
}
BENCHMARK(BM_ReadSettings_AtTheLimit)->Unit(benchmark::kMillisecond);

void BM_ReadSettings_OneGibibyteOfZeroBytes(benchmark::State &state)
{
    readEverySetting(state, qint64(1) << 30, true);
}
BENCHMARK(BM_ReadSettings_OneGibibyteOfZeroBytes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
