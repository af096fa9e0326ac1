#include "core/constraints/punch_kits.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "core/features/feature_definitions.h"

namespace {

// Every kit that the punch-unit option offers has its row, in the option's order; a kit added
// to the option without a row would punch nothing in the limits, the UI and the rules.
TEST(PunchKits, EveryKitOfTheOptionHasItsRow) {
    ASSERT_EQ(std::size(PdPunchKits::kAll) + 1, gc_dfPunchUnit.optionCount);
    for (unsigned option = 1; option < gc_dfPunchUnit.optionCount; ++option) {
        PdPunchKit const& kit = PdPunchKits::kAll[option - 1];
        EXPECT_EQ(PdNumberOf(kit.unit), option) << gc_dfPunchUnit.options[option].name;
        EXPECT_EQ(PdFindPunchKit(kit.unit), &kit);
    }
}

// Neither nothing nor a value beyond the option is a kit: it punches nothing and lacks nothing.
TEST(PunchKits, NoKitNeitherPunchesNorLacks) {
    for (unsigned const number : {0u, 9u, 200u}) {
        PdPunchUnit_e const unit = PdValueOfNumber<DtPunchUnit>(number);
        EXPECT_EQ(PdFindPunchKit(unit), nullptr) << number;
        for (PdPunch_e const holes : {PdPunch_e::k2Holes, PdPunch_e::k3Holes, PdPunch_e::k4Holes}) {
            EXPECT_FALSE(PdPunchKitPunches(unit, holes)) << number;
            EXPECT_FALSE(PdPunchKitLacks(unit, holes)) << number;
        }
        EXPECT_FALSE(PdFirstModelPunchKit(unit)) << number;
    }
}

// The option names a kit by its model code first: the first model's are the first four.
TEST(PunchKits, TheFirstModelIsTheOptionsFirstFour) {
    std::string const first = gc_dfPunchUnit.options[1].name;
    std::string const model = first.substr(0, first.rfind('_'));
    for (unsigned option = 1; option < gc_dfPunchUnit.optionCount; ++option) {
        std::string const name = gc_dfPunchUnit.options[option].name;
        EXPECT_EQ(PdFirstModelPunchKit(PdPunchKits::kAll[option - 1].unit), option <= 4) << name;
        EXPECT_EQ(name.rfind(model + "_", 0) == 0, option <= 4) << name;
    }
}

}  // namespace
