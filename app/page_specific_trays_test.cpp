// The per-page trays set from their list: encoded whole, or not at all.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/printer_driver_app.h"
#include "app/testing/headless_ui.h"
#include "app/testing/set_checker.h"
#include "core/model/tray_lists.h"

namespace {

// Checks that a list of per-page trays is stored encoded as a whole block or refused without a
// trace. Entries makes a list of any length on odd pages, so Entries(3) covers pages 1, 3 and 5;
// Encoded gives the bytes that the setter should have stored. The tests compare those with the
// record or, when the entire history is written, with the snapshots of the undo steps.
PdTrayRanges_t Entries(unsigned count) {
    PdTrayRanges_t list;
    for (unsigned k = 0; k < count; ++k) {
        PdRangeOf<PdTrayData>& entry = list.emplace_back();
        entry.m_value.m_nTray = PdPPSInputSlot_e::kTray2;
        entry.m_value.m_customColorName = "Red";
        auto const page = static_cast<unsigned short>(2 * k + 1);
        entry.m_ranges.emplace_back(page, page);
    }
    return list;
}

// The block starts as zeros over its full size, as in the setter, so the unused tail compares
// equal too.
std::vector<unsigned char> Encoded(PdTrayRanges_t const& list) {
    std::vector<unsigned char> block(DtPageSpecificTrays::kSize, 0);
    EXPECT_TRUE(PdEncodeFromList(list, block.data(), block.size(), nullptr));
    return block;
}

class PageSpecificTrays : public ::testing::Test {
protected:
    unsigned char const* Stored(PdCoreData const& record) {
        return record.Member<DtPageSpecificTrays>().Val();
    }

    // Order matters: app is built from ui and checker from app, and destruction runs the other way
    // round.
    PdHeadlessUi ui;
    PrinterDriverApp app{ui};
    PdSetChecker checker{app};
};

TEST_F(PageSpecificTrays, AListThatFitsIsAUsersChange) {
    PdTrayRanges_t const list = Entries(3);
    checker.Begin();
    EXPECT_TRUE(app.SetPageSpecificTraysWithUndo(list, PdSetMode_e::NewAction));
    EXPECT_EQ(checker.Check({&app.GetCoreData().Member<DtPageSpecificTrays>()}), "");
    EXPECT_EQ(
        std::memcmp(Stored(app.GetCoreData()), Encoded(list).data(), DtPageSpecificTrays::kSize),
        0);
    ASSERT_EQ(app.GetUndoSteps().size(), 1u);
    EXPECT_EQ(&app.GetUndoSteps().back().setting.Trait(),
              &app.GetCoreData().Member<DtPageSpecificTrays>());
}

TEST_F(PageSpecificTrays, AListThatDoesNotFitSetsNothing) {
    PdTrayRanges_t const list = Entries(3000);
    std::vector<unsigned char> probe(DtPageSpecificTrays::kSize, 0);
    // Guards the premise: if 3000 entries ever fit, the refusal below would prove nothing.
    ASSERT_FALSE(PdEncodeFromList(list, probe.data(), probe.size(), nullptr)) << "the list fits";
    PdCoreData const before = app.GetCoreData();
    checker.Begin();
    EXPECT_FALSE(app.SetPageSpecificTraysWithUndo(list, PdSetMode_e::NewAction));
    EXPECT_EQ(std::memcmp(&app.GetCoreData(), &before, sizeof before), 0);
    EXPECT_TRUE(app.GetUndoSteps().empty());
    EXPECT_TRUE(checker.Announced().empty());
}

TEST_F(PageSpecificTrays, TheWholeHistoryTakesTheListWithoutAStep) {
    // Two ordinary changes give two snapshots to write into.
    app.SetValueWithUndo<DtZoom>(120);
    app.SetValueWithUndo<DtDuplex>(PdDuplex_e::kTrue);
    PdTrayRanges_t const list = Entries(2);
    EXPECT_TRUE(app.SetPageSpecificTraysWithUndo(list, PdSetMode_e::Everywhere));
    // Still two: this mode rewrites the existing snapshots and adds no step.
    ASSERT_EQ(app.GetUndoSteps().size(), 2u);
    for (auto const& step : app.GetUndoSteps())
        EXPECT_EQ(
            std::memcmp(Stored(step.snapshot), Encoded(list).data(), DtPageSpecificTrays::kSize),
            0);
}

}  // namespace
