#include "engine/core/RoutineStorage.h"

#include <array>

namespace Engine::RoutineStorage {
namespace {

constexpr std::size_t kClasses = kLargestKept / kClassBytes;

struct FreeBlock {
    FreeBlock* next;
};

// One thread's lists. Blocks of class i are all (i + 1) * kClassBytes long, so a block can serve
// any request of its class whichever request first took it from the heap.
struct Lists {
    std::array<FreeBlock*, kClasses> heads{};
    std::array<std::size_t, kClasses> counts{};
    Counters counters;

    ~Lists();
};

// Set once the thread's lists are gone (its thread_local objects are being destroyed): blocks
// freed after that go straight back to the heap.
thread_local bool listsGone = false;

Lists::~Lists() {
    listsGone = true;
    for (std::size_t i = 0; i < kClasses; ++i) {
        while (FreeBlock* block = heads[i]) {
            heads[i] = block->next;
            ::operator delete(block);
        }
        counts[i] = 0;
    }
    counters.kept = 0;
}

Lists& ThreadLists() {
    thread_local Lists lists;
    return lists;
}

// The size class of a request, or kClasses when it is too large to keep.
std::size_t ClassOf(std::size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / kClassBytes; }

}  // namespace

void* Allocate(std::size_t bytes) {
    const std::size_t c = ClassOf(bytes);
    if (c >= kClasses) return ::operator new(bytes);
    if (listsGone) return ::operator new((c + 1) * kClassBytes);
    Lists& lists = ThreadLists();
    if (FreeBlock* block = lists.heads[c]) {
        lists.heads[c] = block->next;
        --lists.counts[c];
        --lists.counters.kept;
        ++lists.counters.reused;
        return block;
    }
    const std::size_t blockBytes = (c + 1) * kClassBytes;
    void* handedOut = ::operator new(blockBytes);
    ++lists.counters.fresh;
    for (std::size_t i = 0; i < kSparesOnMiss && lists.counts[c] < kKeptPerClass; ++i) {
        lists.heads[c] = ::new (::operator new(blockBytes)) FreeBlock{lists.heads[c]};
        ++lists.counts[c];
        ++lists.counters.kept;
        ++lists.counters.fresh;
    }
    return handedOut;
}

void Release(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    const std::size_t c = ClassOf(bytes);
    if (c >= kClasses) {
        ::operator delete(block);
        return;
    }
    if (!listsGone) {
        Lists& lists = ThreadLists();
        if (lists.counts[c] < kKeptPerClass) {
            lists.heads[c] = ::new (block) FreeBlock{lists.heads[c]};
            ++lists.counts[c];
            ++lists.counters.kept;
            return;
        }
    }
    ::operator delete(block);
}

Counters ThreadCounters() { return listsGone ? Counters{} : ThreadLists().counters; }

}  // namespace Engine::RoutineStorage
