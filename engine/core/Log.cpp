/*
 * Sends each log line to standard error and to the registered sinks, all from one process-wide
 * state held by State(). The level helpers and both Exception overloads end in Write, which builds
 * one entry and hands it on. LogCapture is such a sink: it joins in its constructor, collects
 * entries while it lives and leaves in its destructor.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <iostream>
#include <utility>

namespace Engine {
namespace {

struct SinkSlot {
    std::size_t id;
    Log::Sink sink;
};

struct LogState {
    std::vector<SinkSlot> sinks;
    std::size_t nextId = 1;
    bool standardError = true;
};

// Built on the first call, so code that logs during another file's static initialisation finds it
// ready.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "[info] ";
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
        case LogLevel::Exception:
            return "[exception] ";
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    LogEntry entry{level, std::string(text)};
    if (state.standardError) std::cerr << Prefix(level) << entry.text << '\n';
    // A sink may remove itself while it runs: walk a copy.
    const std::vector<SinkSlot> sinks = state.sinks;
    // A sink that another sink removes during this walk still gets the entry, and one added
    // meanwhile first sees the next.
    for (const SinkSlot& slot : sinks) slot.sink(entry);
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Exception(const std::exception& error) { Write(LogLevel::Exception, error.what()); }

void Log::Exception(std::exception_ptr error) {
    if (!error) return;
    try {
        // Rethrown because an exception_ptr gives no direct access to the object it holds.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Exception(e);
    } catch (...) {
        Write(LogLevel::Exception, "unknown exception");
    }
}

std::size_t Log::AddSink(Sink sink) {
    LogState& state = State();
    // Ids count up from 1 and are not reused, so a stale id, or a LogCapture's initial 0, removes
    // nothing.
    const std::size_t id = state.nextId++;
    state.sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(std::size_t id) {
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const SinkSlot& s) { return s.id == id; });
}

void Log::SetStandardErrorEnabled(bool enabled) { State().standardError = enabled; }

LogCapture::LogCapture() {
    // The sink holds this object's address, which is why a capture cannot be copied and must
    // remove the sink when it dies.
    sinkId_ = Log::AddSink([this](const LogEntry& e) { entries_.push_back(e); });
}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.text.find(text) != std::string::npos; });
}

bool LogCapture::Contains(std::string_view text, LogLevel level) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.level == level && e.text.find(text) != std::string::npos; });
}

std::size_t LogCapture::Count(LogLevel level) const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

std::string LogCapture::Text() const {
    std::string out;
    for (const LogEntry& e : entries_) {
        out += Prefix(e.level);
        out += e.text;
        out += '\n';
    }
    return out;
}

}  // namespace Engine
