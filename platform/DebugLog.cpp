/*
 * Sends each log line through one replaceable sink, kept in a function-local static that starts as
 * standard error; setDebugLogSink swaps it, and DebugLogCapture swaps it for its lifetime.
 */
#include "platform/DebugLog.h"

#include <cstdio>

namespace {

void writeToStandardError(const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    std::fprintf(stderr, "%s\n", bytes.constData());
    std::fflush(stderr);
}

DebugLogSink &currentSink()
{
    static DebugLogSink sink = writeToStandardError;
    return sink;
}

} // namespace

void DebugLog(const QString &line)
{
    currentSink()(line);
}

DebugLogSink setDebugLogSink(DebugLogSink sink)
{
    DebugLogSink previous = std::move(currentSink());
    currentSink() = sink ? std::move(sink) : DebugLogSink(writeToStandardError);
    return previous;
}

// The sink captures this, so copying is deleted to keep that pointer valid; the destructor
// restores the earlier sink.
DebugLogCapture::DebugLogCapture()
    : m_previous(setDebugLogSink([this](const QString &line) { m_lines.append(line); }))
{
}

DebugLogCapture::~DebugLogCapture()
{
    setDebugLogSink(std::move(m_previous));
}
