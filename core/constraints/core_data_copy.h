#pragma once
// Heap copies of a settings record made inside a constrained change (the record as it was, the
// copies that trials work on). A record holds passwords, so every such copy is wiped before its
// memory goes back to the heap.

#include <cstddef>
#include <memory>

#include "core/model/core_data.h"

struct PdWipeCoreData {
    // Overwrites every byte of `core` with zero in a way the compiler keeps.
    static void Wipe(PdCoreData& core);
    void operator()(PdCoreData* core) const;
};

using PdCoreDataCopy_t = std::unique_ptr<PdCoreData, PdWipeCoreData>;

// A heap copy of `core`, wiped when it is freed.
PdCoreDataCopy_t PdMakeCoreDataCopy(PdCoreData const& core);

// How many heap copies of a record this thread has made so far, for benchmarks.
std::size_t PdGetCoreDataCopyCount();
