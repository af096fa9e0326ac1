#include "core/model/perfect_bind_size_limits.h"

#include <gtest/gtest.h>

namespace {

TEST(PerfectBindSizeLimits, InEitherUnit) {
    EXPECT_EQ(PdGetPerfectBindMinSize(1000).width, 139000u);
    EXPECT_EQ(PdGetPerfectBindMinSize(1000).height, 279000u);
    EXPECT_EQ(PdGetPerfectBindMaxSize(1000).width, 330200u);
    EXPECT_EQ(PdGetPerfectBindMaxSize(1000).height, 472000u);
    EXPECT_EQ(PdGetPerfectBindMinSize(5000).width, 695000u);
    EXPECT_EQ(PdGetPerfectBindMaxSize(5000).width, 1651000u);
    EXPECT_EQ(PdGetPerfectBindMaxSize(5000).height, 2360000u);
}

}  // namespace
