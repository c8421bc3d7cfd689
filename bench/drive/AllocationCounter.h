// Heap allocations made by this benchmark process, counted by its replacement of the global
// operator new (AllocationCounter.cpp); the frame benchmarks report them per frame.
#pragma once

#include <cstdint>

namespace Bench::AllocationCounter {

// Calls of any operator new since the process started.
std::uint64_t Allocations();
// Bytes those calls asked for.
std::uint64_t Bytes();

}  // namespace Bench::AllocationCounter
