/*
 * Resumes waiting coroutines in two passes, one for each phase, and runs posted functions at the
 * start of the resume pass. Each pass swaps its list out first, so waits added while resuming land
 * in the emptied list and not in the one being walked. Only the posted queue is locked; the wait
 * lists must stay on one thread.
 */
#include "engine/core/Scheduler.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"

namespace Engine {

Scheduler::~Scheduler() {
    // Frames of tasks still waiting are freed without resuming; routine frames belong to their
    // owners, which stop them.
    Abandon(resume_);
    Abandon(endOfFrame_);
    // Declared outside the locked block, so the functions left over are destroyed after the mutex
    // is released.
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(postedMutex_);
        posted.swap(posted_);
    }
}

void Scheduler::Abandon(std::vector<WaitEntry>& entries) {
    std::vector<WaitEntry> list = std::move(entries);
    entries.clear();
    for (WaitEntry& e : list) {
        if (!e.guarded && e.handle) e.handle.destroy();
    }
}

void Scheduler::Add(WaitEntry entry) {
    (entry.phase == WaitPhase::Resume ? resume_ : endOfFrame_).push_back(std::move(entry));
}

void Scheduler::ResumeEntry(WaitEntry& entry) {
    if (entry.guarded) {
        // Once the token has expired, the routine pointer and handle may dangle, so neither is
        // touched.
        if (entry.guard.expired()) return;
        entry.routine->Resume();
    } else {
        entry.handle.resume();
    }
}

void Scheduler::RunPosted() {
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(postedMutex_);
        // The functions run without the lock: one that calls Post would otherwise block on the
        // mutex its own thread holds. What it posts waits for the next resume phase.
        posted.swap(posted_);
    }
    for (auto& fn : posted) {
        try {
            fn();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

void Scheduler::RunResumePhase(std::uint64_t frame) {
    RunPosted();
    // The lists trade storage instead of being built anew, so waiting costs no allocation.
    std::vector<WaitEntry>& current = resumeRunning_;
    current.clear();
    current.swap(resume_);
    std::vector<WaitEntry>& keep = resumeKept_;
    keep.clear();
    for (std::size_t i = 0; i < current.size(); ++i) {
        WaitEntry& e = current[i];
        if (e.guarded && e.guard.expired()) continue;
        // A wait requested in frame 7 is not ready in the pass for frame 7, and its condition is
        // first asked in the pass for frame 8.
        bool ready = e.frame < frame;
        if (ready && e.ready) {
            try {
                ready = e.ready();
            } catch (...) {
                Log::Exception(std::current_exception());
                // A condition that throws counts as not met, so the entry stays and is asked again
                // next pass.
                ready = false;
            }
        }
        if (!ready) {
            keep.push_back(std::move(e));
            continue;
        }
        ResumeEntry(e);
    }
    // Waits requested while resuming come after the ones still waiting.
    keep.insert(keep.end(), std::make_move_iterator(resume_.begin()), std::make_move_iterator(resume_.end()));
    resume_.clear();
    resume_.swap(keep);
    current.clear();
}

void Scheduler::RunEndOfFrame() {
    std::vector<WaitEntry>& current = endOfFrameRunning_;
    current.clear();
    current.swap(endOfFrame_);
    for (WaitEntry& e : current) {
        if (e.guarded && e.guard.expired()) continue;
        ResumeEntry(e);
    }
    current.clear();
}

void Scheduler::Post(std::function<void()> fn) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(fn));
}

}  // namespace Engine
