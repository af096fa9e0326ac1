#include "core/constraints/target_size_defaulter.h"

#include <gtest/gtest.h>

namespace {

// The test page takes the candidate target size in place of the record's own.
TEST(Defaulter, TestPageWithTheCandidateTargetSize) {
    PdCoreData core;
    core.Member<DtPageSize>().Set(PdPageSize_e::kA4);  // A4
    core.Member<DtTargetPaperSize>().Set(PdTargetPaperSize_e::kLetter);
    core.Member<DtCustomTargetPaperSizeWidth>().Set(1000000u);
    Defaulter const defaulter;
    struct Case {
        unsigned target, pageSize, width;
        PdFinalPageSizeSource_e source;
    } const cases[] = {
        {0, 1, 210000, PdFinalPageSizeFromPageSizeAndLayout},
        {2, 0, 297000, PdFinalPageSizeFromTargetPaperSize},
        {28, 26, 0, PdFinalPageSizeFromTargetPaperSize},
    };
    for (auto const& c : cases) {
        PdFinalPageSize const page =
            defaulter.MakeTestFinalPageSize(core, PdEnumOfNumber<PdTargetPaperSize_e>(c.target));
        EXPECT_EQ(static_cast<unsigned>(page.m_nPageSize), c.pageSize) << c.target;
        EXPECT_EQ(page.m_nWidth, c.width) << c.target;
        EXPECT_EQ(page.m_nSource, c.source) << c.target;
    }
    EXPECT_EQ(defaulter.m_finalPageSize.m_nSource, PdFinalPageSizeNotComputed);
}

}  // namespace
