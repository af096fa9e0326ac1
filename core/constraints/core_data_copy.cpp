#include "core/constraints/core_data_copy.h"

#include <string.h>

void PdWipeCoreData::Wipe(PdCoreData& core) {
    explicit_bzero(static_cast<void*>(&core), sizeof core);
}

void PdWipeCoreData::operator()(PdCoreData* core) const {
    if (core == nullptr) return;
    Wipe(*core);
    delete core;
}

namespace {

thread_local std::size_t t_nCopies = 0;

}  // namespace

PdCoreDataCopy_t PdMakeCoreDataCopy(PdCoreData const& core) {
    ++t_nCopies;
    return PdCoreDataCopy_t(new PdCoreData(core));
}

std::size_t PdGetCoreDataCopyCount() { return t_nCopies; }
