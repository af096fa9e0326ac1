#pragma once
// Records for tables of cases that name their settings with PdV, and how a record holds them:
//
//   PdCoreData const after = Change(PdA4PortraitRecord({PdV<DtFold>(PdFold_e::kZFold)}));
//   EXPECT_EQ(PdDescribeCaseValues(after, expected), PdDescribeCaseValues(wanted, expected));

#include <string>
#include <vector>

#include "core/constraints/testing/record_builder.h"
#include "core/model/core_data_members.h"
#include "core/model/testing/case_value.h"
#include "core/model/testing/value_text.h"

// An A4 portrait record with `values` stored without rules.
inline PdCoreData PdA4PortraitRecord(std::vector<PdCaseValue> const& values) {
    PdCoreData core = PdCoreDataBuilder()
                          .Set<DtPageSize>(PdPageSize_e::kA4)
                          .Set<DtOrientation>(PdOrientation_e::kPort)
                          .Build();
    for (PdCaseValue const& v : values) PdSetMemberNumber(core, v.Member(), v.Number());
    return core;
}

// "Name=Option " for each setting of `values`, as `core` holds it.
inline std::string PdDescribeCaseValues(PdCoreData const& core,
                                        std::vector<PdCaseValue> const& values) {
    std::string text;
    for (PdCaseValue const& v : values) {
        text += std::string(v.Name()) + "=" +
                PdValueText(v.Member(), PdGetMemberNumber(core, v.Member())) + " ";
    }
    return text;
}
