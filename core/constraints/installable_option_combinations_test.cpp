/*
 * Checks the combination table in three ways: each row against the others and its field ranges,
 * the dependencies between accessories within a row, and a few rows picked by position. Fields
 * turns a row into a tuple, which gives the set its ordering and the comparisons their equality.
 */
#include "core/constraints/installable_option_combinations.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {

// The two byte fields are widened to int so that a failure prints them as numbers and not as
// characters. A field added to the struct must be added here too, or rows that differ in it alone
// count as repeats.
auto Fields(InstallableOptionCombination const& r) {
    return std::make_tuple(int{r.bMultiFolder}, r.nStackerKind, int{r.bSaddleGroup}, r.nStapler,
                           r.nBinder, r.nMultiHolePunch, r.nPunchKind, r.nPostInserter,
                           r.nSaddleUnit, r.nRingBinder, r.nExternalFinisher);
}

TEST(InstallableOptionCombinations, RowsAreDistinctAndInRange) {
    std::set<decltype(Fields(kInstallableOptionCombinations[0]))> seen;
    for (std::size_t i = 0; i < kInstallableOptionCombinations.size(); ++i) {
        const auto& r = kInstallableOptionCombinations[i];
        // The insertion reports false when an equal row was seen earlier, which names the later of
        // the two.
        EXPECT_TRUE(seen.insert(Fields(r)).second) << "row " << i << " repeats";
        EXPECT_LE(r.bMultiFolder, 1) << i;
        EXPECT_LE(r.nStackerKind, 3) << i;
        EXPECT_LE(r.bSaddleGroup, 1) << i;
        EXPECT_LE(r.nStapler, 3) << i;
        EXPECT_LE(r.nBinder, 1) << i;
        EXPECT_LE(r.nMultiHolePunch, 1) << i;
        EXPECT_LE(r.nPunchKind, 2) << i;
        EXPECT_LE(r.nPostInserter, 1) << i;
        EXPECT_LE(r.nSaddleUnit, 1) << i;
        EXPECT_LE(r.nRingBinder, 3) << i;
        EXPECT_LE(r.nExternalFinisher, 1) << i;
        // The signed fields need a lower bound as well; the smallest of the nine stands for them
        // all.
        EXPECT_GE(std::min({r.nStackerKind, r.nStapler, r.nBinder, r.nMultiHolePunch, r.nPunchKind,
                            r.nPostInserter, r.nSaddleUnit, r.nRingBinder, r.nExternalFinisher}),
                  0)
            << i;
    }
    EXPECT_EQ(seen.size(), 163u);
}

TEST(InstallableOptionCombinations, AccessoriesComeWithWhatTheyNeed) {
    for (std::size_t i = 0; i < kInstallableOptionCombinations.size(); ++i) {
        const auto& r = kInstallableOptionCombinations[i];
        // The ring binder alone only without the multi folder, the other kinds only with it.
        EXPECT_TRUE(r.nRingBinder != 1 || r.bMultiFolder == 0) << i;
        EXPECT_TRUE(r.nRingBinder < 2 || r.bMultiFolder == 1) << i;
        // A punch unit goes with the staplers of its group.
        EXPECT_TRUE(r.nPunchKind != 1 || r.nStapler == 2) << i;
        // Kind 2 accepts two staplers where kind 1 accepts one.
        EXPECT_TRUE(r.nPunchKind != 2 || r.nStapler == 1 || r.nStapler == 3) << i;
    }
}

// Pins positions as well as contents, so moving rows fails here even if the table stays valid.
TEST(InstallableOptionCombinations, NamedRows) {
    struct Case {
        std::size_t row;
        InstallableOptionCombination fields;
    };
    // The numbers follow the struct's field order: row 115 has the multi folder, stapler 2 and
    // ring binder 2.
    const Case kCases[] = {
        {0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},   {52, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {71, {0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0}},  {72, {0, 0, 0, 2, 0, 0, 1, 0, 0, 0, 0}},
        {115, {1, 0, 0, 2, 0, 0, 0, 0, 0, 2, 0}}, {153, {0, 0, 0, 1, 0, 0, 2, 0, 0, 0, 0}},
        {158, {0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}}, {159, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {162, {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(Fields(kInstallableOptionCombinations[c.row]), Fields(c.fields)) << c.row;
}

}  // namespace
