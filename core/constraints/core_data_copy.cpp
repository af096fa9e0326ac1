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

PdCoreDataCopy_t PdMakeCoreDataCopy(PdCoreData const& core) {
    return PdCoreDataCopy_t(new PdCoreData(core));
}
