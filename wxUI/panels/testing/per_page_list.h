#pragma once
// The per-page list as a loaded record holds it: written without an undo step and read back, for
// the tests of the panels that edit it.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/model/core_data.h"
#include "core/model/tray_lists.h"

inline void PdStorePerPageList(PdCoreData& record, PdTrayRanges_t const& entries) {
    auto& field = record.Member<DtPageSpecificTrays>();
    std::fill(field.Data(), field.Data() + DtPageSpecificTrays::kSize, 0);
    ASSERT_TRUE(PdEncodeFromList(entries, field.Data(), DtPageSpecificTrays::kSize, nullptr));
}

inline PdTrayRanges_t PdStoredPerPageList(PdCoreData const& record) {
    PdTrayRanges_t entries;
    EXPECT_TRUE(PdDecodeToList(record.Member<DtPageSpecificTrays>().Val(),
                               DtPageSpecificTrays::kSize, entries, false, false));
    return entries;
}
