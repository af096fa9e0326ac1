// The fully equipped printers a user can set up by picks on the Options page: the largest
// combinations of the accessory table, each held by the application after its picks, none
// taking one accessory more without giving another up.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/printer_driver_app.h"
#include "app/testing/fully_equipped.h"
#include "app/testing/headless_ui.h"

namespace {

using Accessories = std::set<std::string>;

Accessories Split(std::string const& names) {
    std::istringstream in(names);
    Accessories accessories;
    for (std::string name; in >> name;) accessories.insert(name);
    return accessories;
}

Accessories Of(std::vector<std::string> const& names) { return {names.begin(), names.end()}; }

// The combination table's rows that no other row holds with more accessories (the stacker, the
// punch unit and the stapler of any model, the saddle stitcher with its creasing, trimming and
// square-fold units); the paper sources and the envelope fusing unit stand beside every row.
std::set<Accessories> TableLargestRows() {
    char const* const rows[] = {
        "MultiFolder Stacker SaddleStitcher CreasingUnit TrimUnit SquareFoldUnit",
        "MultiFolder Stacker Binder",
        "MultiFolder SaddleStitcher CreasingUnit TrimUnit SquareFoldUnit Stapler Binder",
        "MultiFolder Stapler Binder SaddleUnit",
        "Stacker SaddleStitcher CreasingUnit TrimUnit SquareFoldUnit Binder",
        "Stacker SaddleStitcher CreasingUnit TrimUnit SquareFoldUnit Stapler PunchUnit "
        "PostInserter",
        "Stacker Stapler Binder PunchUnit PostInserter SaddleUnit",
        "SaddleStitcher CreasingUnit TrimUnit SquareFoldUnit Stapler Binder PunchUnit PostInserter",
        "MultiFolder Stapler MultiHolePunch SaddleUnit",
        "MultiFolder SaddleStitcher CreasingUnit TrimUnit SquareFoldUnit Stapler MultiHolePunch",
        "Stacker SaddleStitcher CreasingUnit TrimUnit SquareFoldUnit MultiHolePunch",
        "Stacker Binder MultiHolePunch",
        "Stacker Stapler MultiHolePunch PunchUnit PostInserter SaddleUnit",
        "SaddleStitcher CreasingUnit TrimUnit SquareFoldUnit Stapler MultiHolePunch PunchUnit "
        "PostInserter",
        "Stapler Binder MultiHolePunch PunchUnit PostInserter SaddleUnit",
        "MultiFolder SaddleStitcher CreasingUnit TrimUnit SquareFoldUnit Stapler RingBinder",
        "MultiFolder Stacker Stapler SaddleUnit RingBinder",
        "Stacker SaddleStitcher CreasingUnit TrimUnit SquareFoldUnit RingBinder",
        "Stacker Binder RingBinder",
        "Stacker Stapler PunchUnit PostInserter SaddleUnit RingBinder",
        "SaddleStitcher CreasingUnit TrimUnit SquareFoldUnit Stapler PunchUnit PostInserter "
        "RingBinder",
        "Stapler Binder PunchUnit PostInserter SaddleUnit RingBinder",
        "MultiFolder Stacker ThirdPartyFinisher",
    };
    std::set<Accessories> largest;
    for (char const* row : rows)
        largest.insert(Split(std::string(row) + " PaperSources EnvelopeFusingUnit"));
    return largest;
}

TEST(FullyEquipped, TheSetsAreTheCombinationTablesLargestRows) {
    std::set<Accessories> found;
    for (PdFullyEquipped const& set : PdFullyEquippedSets()) {
        EXPECT_TRUE(found.insert(Of(set.accessories)).second) << set.name;
    }
    EXPECT_EQ(found, TableLargestRows());
    EXPECT_EQ(PdFullyEquippedSets().size(), 23u);
}

// Each set as the application holds it after its picks, each a user's change.
TEST(FullyEquipped, EachIsHeldByTheApplicationAfterItsPicks) {
    for (PdFullyEquipped const& set : PdFullyEquippedSets()) {
        SCOPED_TRACE(set.name);
        PdHeadlessUi ui;
        PrinterDriverApp app(ui);
        ASSERT_TRUE(PdPickAccessories(app, set.picks, 0));
        EXPECT_EQ(PdInstalledAccessories(app.GetInstallableOptions()), set.accessories);
    }
}

// From each set no pick of any accessory's value (a model changed, one more installed) adds an
// accessory unless the rules take another away.
TEST(FullyEquipped, NoPickAddsAnAccessoryWithoutTakingOneAway) {
    for (PdFullyEquipped const& set : PdFullyEquippedSets()) {
        SCOPED_TRACE(set.name);
        Accessories const held = Of(set.accessories);
        for (PdAccessory const& accessory : PdAccessories()) {
            for (unsigned value = 1; value < accessory.values; ++value) {
                std::vector<PdAccessoryPick> picks = set.picks;
                picks.push_back({accessory.index, static_cast<unsigned char>(value)});
                Accessories const after = Of(PdInstalledAccessories(PdOptionsAfterPicks(picks)));
                bool const more =
                    after.size() > held.size() &&
                    std::includes(after.begin(), after.end(), held.begin(), held.end());
                EXPECT_FALSE(more) << accessory.name << " " << value;
            }
        }
    }
}

}  // namespace
