#include "core/model/installable_options_kinds.h"

#include <gtest/gtest.h>

#include "core/model/installable_options.h"

namespace {

TEST(InstallableOptionsKinds, StackerKindIsTheStackerUpToThree) {
    const int kExpected[] = {0, 1, 2, 3, 0, 0};
    for (int stacker = 0; stacker < 6; ++stacker) {
        PdInstallableOptions options;
        options.Member<DtStacker>().SetVal(static_cast<unsigned char>(stacker));
        EXPECT_EQ(GetStackerKind(options), kExpected[stacker]) << stacker;
    }
    PdInstallableOptions options;
    options.Member<DtStacker>().SetVal(255);
    EXPECT_EQ(GetStackerKind(options), 0);
}

TEST(InstallableOptionsKinds, PunchUnitKindIsTheStaplerGroup) {
    const int kExpected[] = {0, 2, 2, 2, 2, 1, 1, 1, 1, 0, 0};
    for (int unit = 0; unit < 11; ++unit) {
        PdInstallableOptions options;
        options.Member<DtPunchUnit>().SetVal(static_cast<unsigned char>(unit));
        EXPECT_EQ(GetPunchUnitKind(options), kExpected[unit]) << unit;
    }
    PdInstallableOptions options;
    options.Member<DtPunchUnit>().SetVal(255);
    EXPECT_EQ(GetPunchUnitKind(options), 0);
}

}  // namespace
