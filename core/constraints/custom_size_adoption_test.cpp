#include "core/constraints/custom_size_adoption.h"

#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <string>

#include "core/constraints/testing/change_checker.h"
#include "core/constraints/testing/record_builder.h"

namespace {

using Traits = std::list<PdDataTraitReference>;

PdPageSizeData Paper(unsigned int size, unsigned int type, unsigned int width, unsigned int height,
                     char const* name) {
    PdPageSizeData d;
    d.pageSize = PdEnumOfNumber<PdPageSize_e>(size);
    d.type = PdEnumOfNumber<PdPageSizeType_e>(type);
    d.width = width;
    d.height = height;
    std::strncpy(d.name, name, sizeof d.name);
    return d;
}

struct Adopted {
    unsigned int target, width, height, type;
    std::string name;
};

Adopted ChooseCustomTarget(std::list<PdPageSizeData> const& sizes, bool bPrinterData) {
    PdCoreData core = PdCoreDataBuilder()
                          .Set<DtTargetPaperSize>(PdTargetPaperSize_e::kA4)
                          .Set<DtCustomTargetPaperSizeWidth>(1234)
                          .Set<DtCustomTargetPaperSizeHeight>(5678)
                          .Build();
    PdCoreData const before = core;
    Traits changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    PdPrinterDataBuilder printer;
    for (PdPageSizeData const& d : sizes) printer.AddPageSize(d);
    if (bPrinterData) params.m_pPrinterData = printer.Get();
    PdSetTargetPaperSize(core, params, PdEnumOfNumber<PdTargetPaperSize_e>(28));
    EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 0), "");
    return {static_cast<unsigned int>(core.Member<DtTargetPaperSize>().Val()),
            core.Member<DtCustomTargetPaperSizeWidth>().Val(),
            core.Member<DtCustomTargetPaperSizeHeight>().Val(),
            static_cast<unsigned int>(core.Member<DtTargetPaperSizeType>().Val()),
            core.Member<DtTargetPaperSizeName>().Val()};
}

TEST(CustomSizeAdoption, ChoosesTheCustomTargetOnlyForARealCustomPaper) {
    struct Case {
        char const* what;
        std::list<PdPageSizeData> sizes;
        bool bPrinterData;
        Adopted expected;
    };
    const Case kCases[] = {
        {"reported A4-sized custom paper, in 1/10000 mm",
         {Paper(1, 0, 210000, 297000, "A4"), Paper(26, 1, 210000, 297000, "Mine")},
         true,
         {28, 2100000, 2970000, 1, "Mine"}},
        {"not reported by the engine",
         {Paper(26, 0, 100000, 150000, "User")},
         true,
         {28, 1000000, 1500000, 0, "User"}},
        {"the first custom entry counts",
         {Paper(26, 0, 0, 150000, ""), Paper(26, 1, 5, 5, "x")},
         true,
         {3, 1234, 5678, 0, ""}},
        {"no custom entry", {Paper(1, 0, 210000, 297000, "A4")}, true, {3, 1234, 5678, 0, ""}},
        {"zero height", {Paper(26, 1, 210000, 0, "Z")}, true, {3, 1234, 5678, 0, ""}},
        {"no printer data", {Paper(26, 1, 210000, 297000, "Mine")}, false, {3, 1234, 5678, 0, ""}},
        {"a huge size is held at the feature's maximum",
         {Paper(26, 1, 4000000000u, 1, "Big")},
         true,
         {28, 600000000, 10, 1, "Big"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Adopted const a = ChooseCustomTarget(c.sizes, c.bPrinterData);
        EXPECT_EQ(a.target, c.expected.target);
        EXPECT_EQ(a.width, c.expected.width);
        EXPECT_EQ(a.height, c.expected.height);
        EXPECT_EQ(a.type, c.expected.type);
        EXPECT_EQ(a.name, c.expected.name);
    }
}

TEST(CustomSizeAdoption, UnterminatedNameIsCutOnACharacterBoundary) {
    PdPageSizeData paper = Paper(26, 1, 100000, 100000, "");
    // 63 two-byte characters, then the first byte of another, then one more ASCII byte: all 128
    // bytes used, no terminator.
    for (int i = 0; i < 63; ++i) std::memcpy(paper.name + 2 * i, "\xC3\xA9", 2);
    paper.name[126] = '\xC3';
    paper.name[127] = '\xA9';
    Adopted const a = ChooseCustomTarget({paper}, true);
    EXPECT_EQ(a.target, 28u);
    std::string expected;
    for (int i = 0; i < 63; ++i) expected += "\xC3\xA9";
    EXPECT_EQ(a.name, expected);
}

TEST(CustomSizeAdoption, OtherTargetsAreSetDirectly) {
    PdCoreData core = PdCoreDataBuilder().Set<DtTargetPaperSize>(PdTargetPaperSize_e::kA4).Build();
    PdCoreData const before = core;
    Traits changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    PdSetTargetPaperSize(core, params, PdTargetPaperSize_e::kAuto);
    EXPECT_EQ(core.Member<DtTargetPaperSize>().Enum(), PdTargetPaperSize_e::kAuto);
    EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 0), "");
}

}  // namespace
