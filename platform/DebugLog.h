#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The program's one diagnostic channel: one line per call. By default it
// goes to standard error; tests swap the sink to read what was written.
void DebugLog(const QString &line);

using DebugLogSink = std::function<void(const QString &line)>;

// Replaces the sink and returns the previous one. An empty sink restores
// standard error.
DebugLogSink setDebugLogSink(DebugLogSink sink);

// Collects every line written while it lives, then puts the previous sink
// back.
class DebugLogCapture final {
public:
    DebugLogCapture();
    ~DebugLogCapture();
    DebugLogCapture(const DebugLogCapture &) = delete;
    DebugLogCapture &operator=(const DebugLogCapture &) = delete;

    const QStringList &lines() const { return m_lines; }
    void clear() { m_lines.clear(); }

private:
    QStringList m_lines;
    DebugLogSink m_previous;
};
