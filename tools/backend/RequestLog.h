// The request log on standard output, written by a thread of its own so that a slow or stalled
// reader never holds up serving: lines wait in a bounded queue, and when it is full they are
// dropped and counted (the count is written once the reader catches up).
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace Zorvik::Backend {

class RequestLog {
public:
    explicit RequestLog(int fd);  // writes to fd, which it does not own
    ~RequestLog();                // writes what it can within a moment, then stops
    RequestLog(const RequestLog&) = delete;
    RequestLog& operator=(const RequestLog&) = delete;

    void Write(std::string line);  // never blocks on the output

private:
    void Run();
    bool WriteAll(const std::string& text);  // false once stopping and the output stays full

    static constexpr std::size_t kMaxQueued = 10'000;  // lines
    int fd_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::string> queue_;  // lines not yet written, each ending in a newline
    std::size_t dropped_ = 0;        // lines lost to a full queue since the last note
    bool stopping_ = false;
    std::thread writer_;
};

}  // namespace Zorvik::Backend
