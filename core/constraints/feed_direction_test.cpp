/*
 * Runs a table of sizes through PdGetAllowedFeedingDirection and compares the raw flag bits, so
 * that a profile, a custom size and both feed tables are each reached.
 */
#include "core/constraints/feed_direction.h"

#include <gtest/gtest.h>

namespace {

TEST(PdGetAllowedFeedingDirection, FromProfileCustomSizeOrFeedTable) {
    struct Case {
        char const* name;
        unsigned pageSize;
        PdFinalPageSizeSource_e source;
        unsigned feedDir;
        // Bits added up: 1 auto, 2 short edge, 4 long edge; 3 therefore means everything but the
        // long edge.
        unsigned expected;
    };
    // Page size 26 appears with and without a profile to show that the profile goes first; 20
    // gives 3 on the job and 7 per page because the two sources read different tables.
    const Case cases[] = {
        {"profile long edge", 1, PdFinalPageSizeFromMainPaperProfile, 1, 4},
        {"profile short edge", 1, PdFinalPageSizeFromPerPagePaperProfile, 2, 2},
        {"profile auto", 26, PdFinalPageSizeFromMainPaperProfile, 0, 1},
        {"custom", 26, PdFinalPageSizeFromPageSizeAndLayout, 0, 7},
        {"A4 not listed", 1, PdFinalPageSizeFromPageSizeAndLayout, 0, 7},
        {"A3 no long edge", 0, PdFinalPageSizeFromPageSizeAndLayout, 0, 3},
        {"9x11 no short edge", 16, PdFinalPageSizeFromTargetPaperSize, 0, 5},
        {"Letter tab no short edge", 25, PdFinalPageSizeFromPageSizeAndLayout, 0, 5},
        {"Statement on the job", 20, PdFinalPageSizeFromPageSizeAndLayout, 0, 3},
        {"Statement per page", 20, PdFinalPageSizeFromPerPageSetting, 0, 7},
        {"A3 per page", 0, PdFinalPageSizeFromPerPageSetting, 0, 3},
    };
    for (const auto& c : cases) {
        PdFinalPageSize size;
        size.m_nPageSize = PdEnumOfNumber<PdPageSize_e>(c.pageSize);
        size.m_nSource = c.source;
        size.m_nFeedDir = PdEnumOfNumber<PdFeedDir_e>(c.feedDir);
        EXPECT_EQ(PdGetAllowedFeedingDirection(size).Get(), c.expected) << c.name;
    }
}

}  // namespace
