// The benchmark executable's global operator new and delete: malloc and free underneath, each
// allocation counted. Only this executable links it, so the game and the tests keep the standard
// ones.
#include "bench/drive/AllocationCounter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Every form of operator new below ends in Allocate, which adds to two process-wide counters and
// then takes the memory from the C heap. The throwing forms go through AllocateOrThrow, the
// nothrow forms call Allocate directly and hand on its null. The counters only grow, so a caller
// reads them before and after a stretch of work and subtracts. They are constant-initialised, so
// allocations made by other static initialisers are counted too.
std::atomic<std::uint64_t> allocations{0};  // calls of operator new
std::atomic<std::uint64_t> bytes{0};        // bytes asked for

void* Allocate(std::size_t size, std::size_t alignment) {
    // Relaxed order is enough: the additions must be atomic across threads, but no other data is
    // published through the counters.
    allocations.fetch_add(1, std::memory_order_relaxed);
    bytes.fetch_add(size, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure, while operator new owes even an
    // empty request a pointer. The byte count has already taken the 0.
    if (size == 0) size = 1;
    // The forms without an alignment pass 0 and end here, as malloc already suits max_align_t.
    // Larger alignments round the size up: 100 bytes at 64 become 163 / 64 * 64 = 128, though 100
    // were counted.
    if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
    // aligned_alloc wants a size that is a multiple of the alignment.
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
    void* p = Allocate(size, alignment);
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace

namespace Bench::AllocationCounter {

std::uint64_t Allocations() { return allocations.load(std::memory_order_relaxed); }
std::uint64_t Bytes() { return bytes.load(std::memory_order_relaxed); }

}  // namespace Bench::AllocationCounter

void* operator new(std::size_t size) { return AllocateOrThrow(size, 0); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size, 0); }
void* operator new(std::size_t size, std::align_val_t a) { return AllocateOrThrow(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) {
    return AllocateOrThrow(size, static_cast<std::size_t>(a));
}
// Must not go through AllocateOrThrow: an exception leaving a noexcept function ends the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(a));
}

// One free serves all forms, since it takes memory from malloc and aligned_alloc alike and ignores
// null; size and alignment are not needed.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
// The nothrow forms are called when a constructor throws inside a nothrow new expression.
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
