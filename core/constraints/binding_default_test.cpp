#include "core/constraints/binding_default.h"

#include <gtest/gtest.h>

#include "core/model/paper_conversions.h"

namespace {

template <typename Dt>
void Set(PdCoreData& record, unsigned int value) {
    record.Member<Dt>().SetVal(static_cast<decltype(record.Member<Dt>().Val())>(value));
}

// 'S' a side binding that stays, 'T' top that stays, 'O' the best other side, '3' none.
TEST(PdGetBindingDefault, RuleTable) {
    struct Case {
        char const* name;
        unsigned pageSize, layout, nup, orientation, binding;
        bool autoProfile;
        char expected;
    };
    const Case cases[] = {
        {"only auto, portrait, side", 1, 0, 0, 0, 0, true, 'S'},
        {"only auto, portrait, top", 1, 0, 0, 0, 2, true, 'O'},
        {"all, landscape, top", 1, 0, 0, 1, 2, false, 'T'},
        {"all, landscape, side", 1, 0, 0, 1, 1, false, 'O'},
        {"no long edge, portrait, side", 0, 0, 0, 0, 0, false, 'O'},
        {"no long edge, portrait, top", 0, 0, 0, 0, 2, false, 'T'},
        {"no long edge, landscape, side", 0, 0, 0, 1, 1, false, 'S'},
        {"no short edge, portrait, side", 16, 0, 0, 0, 1, false, 'S'},
        {"2in1 on A3, portrait, top", 1, 3, 0, 0, 2, false, 'O'},
        {"2in1 on A3, landscape", 1, 3, 0, 1, 2, false, 'T'},
        {"2in1 with N-up 2 counts as plain", 1, 3, 2, 0, 0, false, 'O'},
        {"orientation undetermined", 1, 0, 0, 2, 0, false, '3'},
    };
    for (const auto& c : cases) {
        PdCoreData record;
        Set<DtPageSize>(record, c.pageSize);
        Set<DtLayout>(record, c.layout);
        Set<DtNUpCount>(record, c.nup);
        Set<DtOrientation>(record, c.orientation);
        Set<DtBinding>(record, c.binding);
        if (c.autoProfile) {
            Set<DtTargetPaperSize>(record, 1);
            Set<DtMainPaperProfileWidth>(record, 2100000);
            Set<DtMainPaperProfileHeight>(record, 2970000);
        }
        const auto binding = static_cast<PdBinding_e>(c.binding);
        unsigned expected = 3;
        if (c.expected == 'S' || c.expected == 'T') expected = c.binding;
        if (c.expected == 'O') {
            expected = PdGetBestOtherBindingSide(binding, record.Member<DtStaple>().Enum(),
                                                 record.Member<DtNUpCount>().Enum(),
                                                 record.Member<DtLayout>().Enum());
            EXPECT_NE(expected == 2, c.binding == 2) << c.name;
        }
        EXPECT_EQ(static_cast<unsigned>(PdGetBindingDefault(record)), expected) << c.name;
    }
}

}  // namespace
