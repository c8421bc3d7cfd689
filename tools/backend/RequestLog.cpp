#include "tools/backend/RequestLog.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace Zorvik::Backend {

namespace {
constexpr int kPollMs = 100;  // how often a blocked writer looks for a stop (ms)
}  // namespace

RequestLog::RequestLog(int fd) : fd_(fd), writer_([this] { Run(); }) {}

RequestLog::~RequestLog() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    writer_.join();
}

void RequestLog::Write(std::string line) {
    line += '\n';
    bool first = false;
    {
        std::lock_guard lock(mutex_);
        if (queue_.size() >= kMaxQueued) {
            ++dropped_;
            return;
        }
        queue_.push_back(std::move(line));
        first = queue_.size() == 1;
    }
    // The writer waits only on an empty queue; while it writes, it takes the new lines afterwards.
    if (first) wake_.notify_one();
}

bool RequestLog::WriteAll(const std::string& text) {
    std::size_t done = 0;
    int stalls = 0;
    while (done < text.size()) {
        // Wait until the output takes bytes (a pipe then has room for a whole short line).
        pollfd ready{fd_, POLLOUT, 0};
        const int polled = ::poll(&ready, 1, kPollMs);
        if (polled < 0 && errno != EINTR) return false;
        if (polled <= 0) {
            std::lock_guard lock(mutex_);
            if (stopping_ && ++stalls >= 3) return false;
            continue;
        }
        if (ready.revents & (POLLERR | POLLHUP | POLLNVAL)) return false;
        const ssize_t written = ::write(fd_, text.data() + done, text.size() - done);
        if (written < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

void RequestLog::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty() || dropped_ > 0; });
        if (queue_.empty() && dropped_ == 0) return;  // stopping with nothing left
        // Every waiting line in one write: under load that is one call for many requests.
        std::deque<std::string> lines;
        lines.swap(queue_);
        std::string text;
        if (lines.empty()) {
            text.push_back('(');  // not = "(": gcc 12 reports a false overlap for that
            text += std::to_string(dropped_);
            text += " request lines dropped: the output was not read)\n";
            dropped_ = 0;
        }
        lock.unlock();
        std::size_t bytes = 0;
        for (const auto& line : lines) bytes += line.size();
        text.reserve(bytes);
        for (const auto& line : lines) text += line;
        lines.clear();
        const bool ok = WriteAll(text);
        lock.lock();
        // The output is gone, or stays full while stopping: later lines queue up and are dropped.
        if (!ok) return;
    }
}

}  // namespace Zorvik::Backend
