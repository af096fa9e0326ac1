/*
 * Checks the default binding against a table of settings. Each row fills a fresh record, from
 * plain numbers and sometimes a paper profile, and compares the returned side with the expected
 * one.
 */
#include "core/constraints/binding_default.h"

#include <gtest/gtest.h>

#include "core/model/core_data.h"
#include "core/model/setting_markers.h"
#include "core/model/setting_values.h"

namespace {

template <typename Dt>
void Set(PdCoreData& record, PdValue_t<Dt> value) {
    record.Member<Dt>().Set(value);
}

// The default binding: the side that stays, the best other side, or none.
TEST(PdGetBindingDefault, RuleTable) {
    struct Case {
        char const* name;
        // Raw setting numbers, turned into values by PdValueOfNumber in the loop.
        unsigned pageSize, layout, nup, orientation;
        PdBinding_e binding;
        // Makes the paper profile the target paper; the rows that set it are those where only the
        // automatic feed is left.
        bool autoProfile;
        PdBinding_e expected;
    };
    // The two 2in1 portrait rows differ in the N-up number. With 0 the flag is set, and without
    // long-edge feed portrait then wants a side, so top goes left. With 2 the flag is clear and
    // portrait wants top, so left goes top.
    const Case cases[] = {
        {"only auto, portrait, side stays", 1, 0, 0, 0, PdBinding_e::kLeft, true,
         PdBinding_e::kLeft},
        {"only auto, portrait, top goes left", 1, 0, 0, 0, PdBinding_e::kTop, true,
         PdBinding_e::kLeft},
        {"all, landscape, top stays", 1, 0, 0, 1, PdBinding_e::kTop, false, PdBinding_e::kTop},
        {"all, landscape, side goes top", 1, 0, 0, 1, PdBinding_e::kRight, false,
         PdBinding_e::kTop},
        {"no long edge, portrait, side goes top", 0, 0, 0, 0, PdBinding_e::kLeft, false,
         PdBinding_e::kTop},
        {"no long edge, portrait, top stays", 0, 0, 0, 0, PdBinding_e::kTop, false,
         PdBinding_e::kTop},
        {"no long edge, landscape, side stays", 0, 0, 0, 1, PdBinding_e::kRight, false,
         PdBinding_e::kRight},
        {"no short edge, portrait, side stays", 16, 0, 0, 0, PdBinding_e::kRight, false,
         PdBinding_e::kRight},
        {"2in1 on A3, portrait, top goes left", 1, 3, 0, 0, PdBinding_e::kTop, false,
         PdBinding_e::kLeft},
        {"2in1 on A3, landscape, top stays", 1, 3, 0, 1, PdBinding_e::kTop, false,
         PdBinding_e::kTop},
        {"2in1 with N-up 2 counts as plain", 1, 3, 2, 0, PdBinding_e::kLeft, false,
         PdBinding_e::kTop},
        {"orientation undetermined", 1, 0, 0, 2, PdBinding_e::kLeft, false, kNoBinding},
    };
    for (const auto& c : cases) {
        // A new record for each row keeps the profile settings of one row out of the next.
        PdCoreData record;
        Set<DtPageSize>(record, PdValueOfNumber<DtPageSize>(c.pageSize));
        Set<DtLayout>(record, PdValueOfNumber<DtLayout>(c.layout));
        Set<DtNUpCount>(record, PdValueOfNumber<DtNUpCount>(c.nup));
        Set<DtOrientation>(record, PdValueOfNumber<DtOrientation>(c.orientation));
        Set<DtBinding>(record, c.binding);
        if (c.autoProfile) {
            Set<DtTargetPaperSize>(record, PdTargetPaperSize_e::kPaperProfile);
            Set<DtMainPaperProfileWidth>(record, 2100000);
            Set<DtMainPaperProfileHeight>(record, 2970000);
        }
        // The row's name is printed on failure, since all rows share this one expectation.
        EXPECT_EQ(PdGetBindingDefault(record), c.expected) << c.name;
    }
}

}  // namespace
