// Recycled memory for routines: their coroutine frames, shared states and tokens come from
// per-thread free lists of size classes, so starting a routine in steady play allocates nothing.
// A block freed on another thread joins that thread's lists; each list keeps a bounded number of
// blocks and a thread's lists are freed when it ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

namespace Engine::RoutineStorage {

inline constexpr std::size_t kClassBytes = 32;     // size classes are multiples of this (bytes)
inline constexpr std::size_t kLargestKept = 1024;  // larger blocks go straight to the heap (bytes)
inline constexpr std::size_t kKeptPerClass = 32;   // most blocks one thread keeps of one class
// Blocks a miss takes from the heap beyond the one it hands out: a routine restarted while its
// last run's state still lives (a gear shift replacing the previous one) then finds its blocks
// waiting from the first time on.
inline constexpr std::size_t kSparesOnMiss = 3;

// Memory for at least bytes, aligned for any ordinary type.
void* Allocate(std::size_t bytes);
// Gives back a block from Allocate with the same byte count.
void Release(void* block, std::size_t bytes) noexcept;

// What the calling thread's lists did since it started.
struct Counters {
    std::uint64_t fresh = 0;   // blocks taken from the heap
    std::uint64_t reused = 0;  // blocks handed out again from a list
    std::size_t kept = 0;      // blocks waiting in the lists now
};
Counters ThreadCounters();

// For std::allocate_shared: the shared state and its control block in one recycled block.
template <class T>
struct Allocator {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "recycled blocks have the default alignment");
    using value_type = T;
    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { Release(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const Allocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace Engine::RoutineStorage
