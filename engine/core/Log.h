// The engine's debug log: plain lines to standard error and to sinks that tests capture.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    // Writes the exception's type-independent message (what()), or a note when it carries none.
    static void Exception(std::exception_ptr error);
    static void Exception(const std::exception& error);
    static void Write(LogLevel level, std::string_view text);

    // Adds a sink; the returned id removes it again.
    static std::size_t AddSink(Sink sink);
    static void RemoveSink(std::size_t id);
    // Standard error output is on by default; tests that capture may keep it.
    static void SetStandardErrorEnabled(bool enabled);
};

// Collects every log entry written while it lives (one per test, usually).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    // True when some entry contains the text (and has the level, when given).
    bool Contains(std::string_view text) const;
    bool Contains(std::string_view text, LogLevel level) const;
    std::size_t Count(LogLevel level) const;
    void Clear() { entries_.clear(); }
    // Everything captured, one entry per line (for failure messages).
    std::string Text() const;

private:
    std::vector<LogEntry> entries_;
    std::size_t sinkId_ = 0;
};

}  // namespace Engine
