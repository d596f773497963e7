// Rebuilding and checking a reply must cost time linear in its size: the
// generation controller runs both after every accepted chunk, on the UI
// thread. Run by hand, preferably from a release build:
//
//     build-release/bench/bench_song_text
//
// Budget: 4 MiB within 4.5 times the time of 1 MiB, and 1 MiB well under
// 0.1 s per iteration. On a busy machine compare the "min" rows of
//
//     bench_song_text --benchmark_repetitions=20
//         --benchmark_enable_random_interleaving=true
//
// (interleaving spreads the other programs' load over both sizes).
//
// Two more rows compare the same work with plain memory traffic, each on
// the text the UI thread checks after a continuation (the rebuilt song with
// a new chunk merged) and on a raw first reply:
//   RebuildAndCheckPerMemcpy   4 Mi characters against one memcpy of the
//                              same bytes; goal: ratio at most 3
//   RebuildAndCheckScaling     4 Mi against 1 Mi, each run on a freshly
//                              allocated copy of the reply, so the page
//                              faults of every fresh buffer count; goal:
//                              ratio at most 4.5 (linear)

#include "generation/SongChecks.h"
#include "generation/SongPrompts.h"
#include "generation/SongResponse.h"

#include <benchmark/benchmark.h>

#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

using SongText::GenerationMode;

namespace {

constexpr qsizetype OneMiB = 1 << 20;

// Other programs on the machine only ever add time; the fastest repetition
// is the closest to the cost of the code itself.
double fastest(const std::vector<double> &times)
{
    return *std::min_element(times.begin(), times.end());
}

QStringList structureSequence(GenerationMode mode)
{
    return SongText::PopulateStructureSequence(2, mode, SongText::SongForm());
}

QString metadataBlock(GenerationMode mode, qsizetype preambleSize)
{
    QStringList lines;
    // A model that rambles before the song: many lines the reader must pass
    // over for every label it looks up.
    const QString note = QStringLiteral("[Note: the model explains itself at length here]");
    for (qsizetype written = 0; written < preambleSize; written += note.size() + 2)
        lines << note;
    lines << QStringLiteral("[Title: Night Ferry]")
          << (mode == GenerationMode::MiniMax ? QStringLiteral("[Name: Penwright]")
                                              : QStringLiteral("[Author: Penwright]"))
          << QStringLiteral("[Genre: Folk]") << QStringLiteral("[Atmosphere: Misty harbour]")
          << QStringLiteral("[Mood: Wistful]") << QStringLiteral("[Tempo: 96 bpm]")
          << QStringLiteral("[Time Signature: 4/4]") << QStringLiteral("[Key: D minor]")
          << QStringLiteral("[Style: Acoustic guitar]") << QStringLiteral("[Vocals: Female]")
          << QStringLiteral("[Vocal Textures: Breathy]") << QStringLiteral("[Verses: 2]")
          << QStringLiteral("[Min Lines Per Verse: 4]") << QString()
          << QStringLiteral("[Track Description: A ferry crosses the harbour.]") << QString()
          << QStringLiteral("[Album Art Prompt: A lantern on dark water]") << QString()
          << QStringLiteral("[Hook: Carry me home]") << QString() << QStringLiteral("Dodizo")
          << QStringLiteral("======") << QString();
    return lines.join(QStringLiteral("\r\n"));
}

// A reply of about `size` characters: a metadata block (with a preamble of
// `preambleShare` of the size) and a dodizo body that delivers every
// section, then keeps going with further verses and choruses.
QString reply(GenerationMode mode, qsizetype size, double preambleShare)
{
    const bool miniMax = mode == GenerationMode::MiniMax;
    QString text = metadataBlock(mode, static_cast<qsizetype>(size * preambleShare));
    if (!miniMax)
        text += QStringLiteral("[Natural Voices:True]\r\n[Key: D minor]\r\n[BPM: 96]\r\n"
                               "[Time Signature: 4/4]\r\n\r\n");
    QStringList sections = structureSequence(mode);
    // A second "[Intro]" after a blank line would be cut as a repeated
    // start, leaving nothing to check: the song goes on with the others.
    const QStringList further = sections.filter(QStringLiteral("[Intro]")).isEmpty()
        ? sections
        : QStringList(sections.mid(1));
    const QString verse = QStringLiteral("The harbour sleeps beneath the fog\r\n"
                                         "A lantern swings upon the dock\r\n"
                                         "**Bell**\r\n"
                                         "We cast the rope and leave the shore\r\n\r\n");
    for (qsizetype next = 0; text.size() < size || next < sections.size(); ++next) {
        const QString &tag = next < sections.size()
            ? sections.at(next)
            : further.at((next - sections.size()) % further.size());
        text += tag + QStringLiteral("\r\n") + verse;
    }
    return text;
}

void rebuildAndCheck(benchmark::State &state, GenerationMode mode, double preambleShare)
{
    const QString text = reply(mode, state.range(0), preambleShare);
    const QStringList sequence = structureSequence(mode);
    QString problem;
    for (auto _ : state) {
        const QString rebuilt = SongText::NormalizeFormattedResponse(text, mode);
        problem = SongText::DetectIncompleteResponse(rebuilt, mode, sequence);
        benchmark::DoNotOptimize(problem);
    }
    if (!problem.isEmpty())
        state.SkipWithError(qPrintable(QStringLiteral("reply is not complete: ") + problem));
    state.SetBytesProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}

void BM_RebuildAndCheck_Suno(benchmark::State &state)
{
    rebuildAndCheck(state, GenerationMode::Suno, 0.0);
}

void BM_RebuildAndCheck_MiniMax(benchmark::State &state)
{
    rebuildAndCheck(state, GenerationMode::MiniMax, 0.0);
}

// Half of the reply is a preamble in the metadata block.
void BM_RebuildAndCheck_LongMetadata(benchmark::State &state)
{
    rebuildAndCheck(state, GenerationMode::Suno, 0.5);
}

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

enum class Input { Merged, FirstReply };

// The text the UI thread rebuilds and checks: after a continuation, the
// song rebuilt so far with the new chunk merged after a blank line; after
// the first reply, the model's own text.
QString checkedText(Input input, qsizetype size)
{
    const QString raw = reply(GenerationMode::Suno, size, 0.0);
    if (input == Input::FirstReply)
        return raw;
    return SongText::NormalizeFormattedResponse(raw, GenerationMode::Suno)
        + QStringLiteral("\r\n\r\nThe harbour sleeps beneath the fog\r\n"
                         "A lantern swings upon the dock");
}

QString rebuiltAndChecked(const QString &text, const QStringList &sequence)
{
    const QString rebuilt = SongText::NormalizeFormattedResponse(text, GenerationMode::Suno);
    return SongText::DetectIncompleteResponse(rebuilt, GenerationMode::Suno, sequence);
}

void BM_RebuildAndCheckPerMemcpy(benchmark::State &state)
{
    const Input input = Input(state.range(0));
    const QString text = checkedText(input, 4 * OneMiB);
    const QStringList sequence = structureSequence(GenerationMode::Suno);
    const std::size_t bytes = std::size_t(text.size()) * sizeof(QChar);
    std::vector<char> target(bytes, 1);
    double copyMs = 1e9;
    double workMs = 1e9;
    QString problem;
    for (auto _ : state) {
        auto start = Clock::now();
        std::memcpy(target.data(), text.constData(), bytes);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
        const double copy = millisecondsSince(start);
        start = Clock::now();
        problem = rebuiltAndChecked(text, sequence);
        benchmark::DoNotOptimize(problem);
        const double work = millisecondsSince(start);
        copyMs = std::min(copyMs, copy);
        workMs = std::min(workMs, work);
        state.SetIterationTime((copy + work) / 1000.0);
    }
    if (!problem.isEmpty())
        state.SkipWithError(qPrintable(QStringLiteral("reply is not complete: ") + problem));
    state.counters["memcpy_ms"] = copyMs;
    state.counters["work_ms"] = workMs;
    state.counters["ratio"] = workMs / copyMs;
    state.counters["goal"] = 3;
}

void BM_RebuildAndCheckScaling(benchmark::State &state)
{
    const Input input = Input(state.range(0));
    const QString texts[] = {checkedText(input, OneMiB), checkedText(input, 4 * OneMiB)};
    const QStringList sequence = structureSequence(GenerationMode::Suno);
    double fastestMs[] = {1e9, 1e9};
    QString problem;
    for (auto _ : state) {
        double total = 0;
        for (int i = 0; i < 2; ++i) {
            // A reply arrives in a buffer of its own.
            const QString fresh(texts[i].constData(), texts[i].size());
            const auto start = Clock::now();
            problem = rebuiltAndChecked(fresh, sequence);
            benchmark::DoNotOptimize(problem);
            const double ms = millisecondsSince(start);
            fastestMs[i] = std::min(fastestMs[i], ms);
            total += ms;
        }
        state.SetIterationTime(total / 1000.0);
    }
    if (!problem.isEmpty())
        state.SkipWithError(qPrintable(QStringLiteral("reply is not complete: ") + problem));
    state.counters["ms_1Mi"] = fastestMs[0];
    state.counters["ms_4Mi"] = fastestMs[1];
    state.counters["ratio"] = fastestMs[1] / fastestMs[0];
    state.counters["goal"] = 4.5;
}

} // namespace

BENCHMARK(BM_RebuildAndCheckPerMemcpy)
    ->ArgName("first_reply")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildAndCheckScaling)
    ->ArgName("first_reply")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildAndCheck_Suno)
    ->Arg(OneMiB)
    ->Arg(4 * OneMiB)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN)
    ->ComputeStatistics("min", fastest);
BENCHMARK(BM_RebuildAndCheck_MiniMax)
    ->Arg(OneMiB)
    ->Arg(4 * OneMiB)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN)
    ->ComputeStatistics("min", fastest);
BENCHMARK(BM_RebuildAndCheck_LongMetadata)
    ->Arg(OneMiB)
    ->Arg(4 * OneMiB)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN)
    ->ComputeStatistics("min", fastest);

BENCHMARK_MAIN();
