/*
 * Compares two readings, since earlier tests may already have rung.
 */
#include "wxUI/controls/bell.h"

#include <gtest/gtest.h>

namespace {

TEST(Bell, EveryRingIsCounted) {
    const std::size_t before = TvCcBellCount();
    TvCcBell();
    TvCcBell();
    EXPECT_EQ(TvCcBellCount() - before, 2u);
}

}  // namespace
