#pragma once
// The buffers behind the record copies of core_data_copy.h. A change may make hundreds of
// copies, few of them alive at once: each thread keeps a few freed buffers, wiped, for its next
// copies, so that a trial takes no memory from the heap.

#include <cstddef>

// How many of this thread's record copies needed a new buffer from the heap, for benchmarks.
std::size_t PdGetCoreDataAllocationCount();
