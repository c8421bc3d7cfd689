// Waiting coroutines of one runtime and the queue of work posted back from worker threads.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine {

struct RoutineState;

enum class WaitPhase { Resume, EndOfFrame };

struct WaitEntry {
    std::coroutine_handle<> handle;
    std::function<bool()> ready;  // null: ready at the next pass of its phase
    WaitPhase phase = WaitPhase::Resume;
    std::uint64_t frame = 0;          // frame of the request; resumed in a later frame
    bool guarded = false;             // belongs to a routine
    std::weak_ptr<const void> guard;  // the routine's token
    RoutineState* routine = nullptr;
};

class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void Add(WaitEntry entry);
    // Resumes Resume-phase waits whose condition holds (requested before this frame).
    void RunResumePhase(std::uint64_t frame);
    // Resumes end-of-frame waits in request order (those requested during this pass wait a frame).
    void RunEndOfFrame();
    // Thread-safe: runs fn on the main thread in the next resume phase.
    void Post(std::function<void()> fn);
    std::size_t PendingCount() const { return resume_.size() + endOfFrame_.size(); }

private:
    void ResumeEntry(WaitEntry& entry);
    void RunPosted();
    void Abandon(std::vector<WaitEntry>& entries);

    std::vector<WaitEntry> resume_;
    std::vector<WaitEntry> endOfFrame_;
    std::vector<WaitEntry> resumeRunning_;      // the resume pass's entries while it runs
    std::vector<WaitEntry> resumeKept_;         // those of them still waiting
    std::vector<WaitEntry> endOfFrameRunning_;  // the end-of-frame pass's entries while it runs
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

}  // namespace Engine
