#include "core/constraints/core_data_copy.h"

#include <string.h>

#include <array>
#include <new>

#include "core/constraints/core_data_pool.h"

// The header's macros do nothing without AddressSanitizer, whichever compiler builds it.
#include <sanitizer/asan_interface.h>
#define PD_POISON_BUFFER(p) ASAN_POISON_MEMORY_REGION(p, sizeof(PdCoreData))
#define PD_UNPOISON_BUFFER(p) ASAN_UNPOISON_MEMORY_REGION(p, sizeof(PdCoreData))

namespace {

// Enough for the copies a change holds at once (the chain's reference copy and, per trial nested
// in it, the trial's copy and its reference copy): the deepest changes met on random walks hold
// more than 8.
constexpr std::size_t kPooledBuffers = 16;

// Trivially destructible, so that a copy freed by another thread-local object's destructor
// still finds it (closed) after the thread's buffers went back to the heap.
struct BufferPool {
    std::array<PdCoreData*, kPooledBuffers> buffers;
    std::size_t count;
    bool closed;
};

thread_local BufferPool t_pool{};
thread_local std::size_t t_nCopies = 0;
thread_local std::size_t t_nAllocations = 0;

// Gives the thread's buffers back to the heap when the thread ends.
struct BufferPoolOwner {
    BufferPoolOwner() = default;
    BufferPoolOwner(BufferPoolOwner const&) = delete;
    BufferPoolOwner& operator=(BufferPoolOwner const&) = delete;
    ~BufferPoolOwner() {
        t_pool.closed = true;
        while (t_pool.count > 0) {
            PdCoreData* const buffer = t_pool.buffers[--t_pool.count];
            PD_UNPOISON_BUFFER(buffer);
            delete buffer;
        }
    }
};

thread_local BufferPoolOwner t_poolOwner;

}  // namespace

void PdWipeCoreData::Wipe(PdCoreData& core) {
    explicit_bzero(static_cast<void*>(&core), sizeof core);
}

void PdWipeCoreData::operator()(PdCoreData* core) const {
    if (core == nullptr) return;
    Wipe(*core);
    if (t_pool.closed || t_pool.count == kPooledBuffers) {
        delete core;
        return;
    }
    // Named here so that the owner exists, and frees the buffers, before they outlive it.
    static_cast<void>(&t_poolOwner);
    PD_POISON_BUFFER(core);
    t_pool.buffers[t_pool.count++] = core;
}

PdCoreDataCopy_t PdMakeCoreDataCopy(PdCoreData const& core) {
    ++t_nCopies;
    if (t_pool.count == 0) {
        ++t_nAllocations;
        return PdCoreDataCopy_t(new PdCoreData(core));
    }
    PdCoreData* const buffer = t_pool.buffers[--t_pool.count];
    PD_UNPOISON_BUFFER(buffer);
    return PdCoreDataCopy_t(new (buffer) PdCoreData(core));
}

std::size_t PdGetCoreDataCopyCount() { return t_nCopies; }

std::size_t PdGetCoreDataAllocationCount() { return t_nAllocations; }
