/*
 * Tests the two list functions on catalogue lists replaced for the length of a test. Results are
 * written out as text, so one comparison covers the sizes, the feed directions, their order and
 * the absence of further entries.
 */
#include "core/constraints/unavailable_paper_sizes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/constraints/catalogue_override.h"
#include "core/constraints/testing/record_builder.h"

namespace {

// In the expected texts A3 is size 2 and A4 size 3; after the slash 0 means both directions, 1 the
// long edge and 2 the short edge.
constexpr std::uint32_t sc_a3 = PdNumberOf(PdTargetPaperSize_e::kA3);
constexpr std::uint32_t sc_a4 = PdNumberOf(PdTargetPaperSize_e::kA4);
constexpr std::uint32_t sc_both = kAnyFeedForbidden;
constexpr std::uint32_t sc_lef = PdNumberOf(PdFeedDir_e::kLongEdge);
constexpr std::uint32_t kSef = PdNumberOf(PdFeedDir_e::kShortEdge);

// "size/feed " for each entry.
std::string UnavailablePaperSizesDescribe(std::vector<PdPaperSizeConstraint> const& list) {
    // Each entry ends in a space, the last one too, and an empty list gives an empty text.
    std::string text;
    for (PdPaperSizeConstraint const& entry : list) {
        text += std::to_string(entry.m_nTargetPaperSize) + "/" +
                std::to_string(entry.m_nForbiddenFeed) + " ";
    }
    return text;
}

TEST(GetPaperSizeConstraintsVector, TheKindsListWithoutItsEnd) {
    PdPaperSizeCatalogueOverride const duplex(
        PdPaperSizeConstraintDuplex, {PdForbiddenSize(sc_a3), PdForbiddenSize(sc_a4, kSef)});
    // The entry of size 9 is in neither list, so it shows whether the vector was left alone or
    // replaced.
    std::vector<PdPaperSizeConstraint> result = {PdForbiddenSize(9)};
    GetPaperSizeConstraintsVector(result, nullptr, PdPaperSizeConstraintDuplex);
    EXPECT_EQ(UnavailablePaperSizesDescribe(result), "9/0 ") << "without options the vector stays";
    PdInstallableOptions const options = PdInstallableOptionsBuilder().Build();
    GetPaperSizeConstraintsVector(result, &options, PdPaperSizeConstraintDuplex);
    EXPECT_EQ(UnavailablePaperSizesDescribe(result), "2/0 3/2 ");
    // Replaces the same kind again while `duplex` still exists; the newer, empty list is the one
    // read, and the old result must be cleared.
    PdPaperSizeCatalogueOverride const empty(PdPaperSizeConstraintDuplex, {});
    GetPaperSizeConstraintsVector(result, &options, PdPaperSizeConstraintDuplex);
    EXPECT_EQ(UnavailablePaperSizesDescribe(result), "");
}

// Options that leave trays 1 and 2.
TEST(PdGetTargetPaperSizesUnavailableInAllTrays, SizesNoAvailableTrayCanFeed) {
    struct Case {
        char const* name;
        std::vector<PdPaperSizeConstraint> tray1, tray2;
        char const* expected;
    };
    // In the case where a tray names A3 twice, tray 1 yields each of 2/0, 2/1 and 2/2 once and
    // tray 2 yields none, so no count reaches two; counting rows instead would bring 2/2 to two
    // and list it. In the last case the trays name the sizes in opposite orders and share only 2/1
    // and 3/1, so the order of the result cannot come from either list.
    Case const cases[] = {
        {"both trays refuse A3 both ways: once, both ways",
         {PdForbiddenSize(sc_a3, sc_both)},
         {PdForbiddenSize(sc_a3, sc_both)},
         "2/0 "},
        {"one both ways, the other short edge: short edge",
         {PdForbiddenSize(sc_a3, sc_both)},
         {PdForbiddenSize(sc_a3, kSef)},
         "2/2 "},
        {"one tray only: not listed", {PdForbiddenSize(sc_a3, sc_both)}, {}, ""},
        {"a tray naming A3 both ways and short edge counts once",
         {PdForbiddenSize(sc_a3, sc_both), PdForbiddenSize(sc_a3, kSef)},
         {},
         ""},
        {"each direction from another tray: both ways",
         {PdForbiddenSize(sc_a3, sc_lef), PdForbiddenSize(sc_a3, kSef)},
         {PdForbiddenSize(sc_a3, kSef), PdForbiddenSize(sc_a3, sc_lef)},
         "2/0 "},
        {"in size order",
         {PdForbiddenSize(sc_a4, sc_lef), PdForbiddenSize(sc_a3, sc_both)},
         {PdForbiddenSize(sc_a3, sc_lef), PdForbiddenSize(sc_a4, sc_both)},
         "2/1 3/1 "},
    };
    PdInstallableOptions const twoTrays = PdInstallableOptionsBuilder().Build();
    for (Case const& c : cases) {
        // Both overrides must outlive the call below, which reads the two lists together.
        PdPaperSizeCatalogueOverride const tray1(PdPaperSizeConstraintTray1, c.tray1);
        PdPaperSizeCatalogueOverride const tray2(PdPaperSizeConstraintTray2, c.tray2);
        // Starts with a stale entry, which must be gone even where nothing is expected.
        std::vector<PdPaperSizeConstraint> result = {PdForbiddenSize(9)};
        PdGetTargetPaperSizesUnavailableInAllTrays(result, &twoTrays);
        EXPECT_EQ(UnavailablePaperSizesDescribe(result), c.expected) << c.name;
    }
}

// Without options all six trays count: a size one of them feeds is not listed.
TEST(PdGetTargetPaperSizesUnavailableInAllTrays, WithoutOptionsEverySixTraysCount) {
    constexpr PdPaperSizeConstraint_e sc_trays[] = {
        PdPaperSizeConstraintTray1, PdPaperSizeConstraintTray2, PdPaperSizeConstraintTray3,
        PdPaperSizeConstraintTray4, PdPaperSizeConstraintTray5, PdPaperSizeConstraintMBT};
    // Each tray in turn is the only one that feeds A3, so leaving any one tray out of the count
    // would list A3 in the pass where that tray feeds it.
    for (PdPaperSizeConstraint_e const feeding : sc_trays) {
        // Owns the overrides through pointers, so they stay in force until the pass ends and do
        // not move when the vector grows.
        std::vector<std::unique_ptr<PdPaperSizeCatalogueOverride>> lists;
        for (PdPaperSizeConstraint_e const tray : sc_trays) {
            std::vector<PdPaperSizeConstraint> refused = {PdForbiddenSize(sc_a4, sc_both)};
            // A3 is refused by five trays of six and stays out; A4 is refused by all six and is
            // the one entry expected.
            if (tray != feeding) refused.push_back(PdForbiddenSize(sc_a3, sc_both));
            lists.push_back(std::make_unique<PdPaperSizeCatalogueOverride>(tray, refused));
        }
        std::vector<PdPaperSizeConstraint> result;
        PdGetTargetPaperSizesUnavailableInAllTrays(result, nullptr);
        EXPECT_EQ(UnavailablePaperSizesDescribe(result), "3/0 ")
            << "tray kind " << feeding << " feeds A3";
    }
}

}  // namespace
