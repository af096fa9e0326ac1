// The quick-print presets on a record, through the application and as tests of a record, with
// the printer's installed options deciding what a booklet may fold, stitch and trim.

#include "wxUI/panels/general/quick_print_presets.h"

#include <gtest/gtest.h>

#include <array>

#include "app/printer_driver_app.h"
#include "app/testing/headless_ui.h"
#include "core/constraints/installable_option_limits.h"

namespace {

// Sets the value directly and not through PdConstrainedSet, so a test can build a record in
// exactly the state it wants, including a booklet that lacks its stitches.
template <typename Dt>
void Put(PdCoreData& record, typename Dt::ConstMember_t value) {
    record.Member<Dt>().Set(value);
}

template <typename Dt>
typename Dt::ConstMember_t Held(PdCoreData const& record) {
    return record.Member<Dt>().Enum();
}

// Runs a real application on a headless interface. The tests work on copies of its record and
// change its installed options where a preset should behave differently.
class QuickPrintPresetsTest : public ::testing::Test {
protected:
    // Which presets the record matches: simplex, duplex, booklet.
    std::array<bool, 3> Matches(PdCoreData const& record) {
        PdInstallableOptions const& options = app.GetInstallableOptions();
        return {PdMatchesQuickPrintPreset(PdQuickPrintPreset_e::kSimplex, record, options),
                PdMatchesQuickPrintPreset(PdQuickPrintPreset_e::kDuplex, record, options),
                PdMatchesQuickPrintPreset(PdQuickPrintPreset_e::kBooklet, record, options)};
    }
    template <typename Dt>
    bool Allowed(typename Dt::ConstMember_t value) {
        // Asks the same question as the presets do, so a test can first establish which finishing
        // the options permit and then expect the matching result.
        return !IsConstrainedToInstallableOptions<Dt>(value, app.GetInstallableOptions());
    }

    // Must stay declared before the application, which takes it by reference: members are built in
    // this order and destroyed in reverse.
    PdHeadlessUi ui;
    PrinterDriverApp app{ui};
};

TEST_F(QuickPrintPresetsTest, NothingGivenDoesNothing) {
    for (auto preset : {PdQuickPrintPreset_e::kSimplex, PdQuickPrintPreset_e::kDuplex,
                        PdQuickPrintPreset_e::kBooklet})
        EXPECT_FALSE(PdApplyQuickPrintPreset(preset, nullptr, nullptr, nullptr));
}

TEST_F(QuickPrintPresetsTest, ARecordMatchesThePresetItHolds) {
    // A copy, so the changes below do not reach the application. All four settings that the flat
    // presets look at are written, which makes the result independent of the initial record; each
    // later step then changes a single setting.
    PdCoreData record = app.GetCoreData();
    Put<DtDuplex>(record, PdDuplex_e::kTrue);
    Put<DtLayout>(record, PdLayout_e::kNone);
    Put<DtNUpCount>(record, PdNUpCount_e::k1);
    Put<DtFold>(record, PdFold_e::kNone);
    EXPECT_EQ(Matches(record), (std::array<bool, 3>{false, true, false}));
    Put<DtDuplex>(record, PdDuplex_e::kFalse);
    EXPECT_EQ(Matches(record), (std::array<bool, 3>{true, false, false}));
    // Two pages per sheet break the 1-sided match although duplex, layout and fold still fit.
    Put<DtNUpCount>(record, PdNUpCount_e::k2);
    EXPECT_EQ(Matches(record), (std::array<bool, 3>{false, false, false})) << "N-up is neither";
}

TEST_F(QuickPrintPresetsTest, WithoutFinishingABookletIsLayoutAndDuplexOnly) {
    // The case depends on options that allow none of the three finishing values. If the initial
    // options ever permitted one, this stops the test instead of letting it check the wrong
    // branch.
    ASSERT_FALSE(Allowed<DtFold>(PdFold_e::kMultiCenterFold) ||
                 Allowed<DtStitch>(PdStitch_e::k2Positions) || Allowed<DtTrim>(PdTrim_e::kTrue));
    PdCoreData target = app.GetCoreData();
    // Kept for comparison: fold and stitch must come out as they went in, whatever values they
    // had.
    PdCoreData const before = target;
    // Without a record to test, the return value is true. Since the application is given as well,
    // its own record gets the preset too, but the checks read the target.
    EXPECT_TRUE(PdApplyQuickPrintPreset(PdQuickPrintPreset_e::kBooklet, &target, nullptr, &app));
    EXPECT_EQ(Held<DtLayout>(target), PdLayout_e::kBooklet);
    EXPECT_EQ(Held<DtDuplex>(target), PdDuplex_e::kTrue);
    EXPECT_EQ(Held<DtFold>(target), Held<DtFold>(before));
    EXPECT_EQ(Held<DtStitch>(target), Held<DtStitch>(before));
    EXPECT_EQ(Matches(target), (std::array<bool, 3>{false, false, true}));
}

TEST_F(QuickPrintPresetsTest, WithASaddleStitcherABookletIsStitchedWhereAllowed) {
    // Installing the stitcher opens the finishing branch. Only the stitches are asserted to be
    // allowed; whether fold and trim are is left open, and the checks do not depend on it.
    app.GetInstallableOptions().Member<DtSaddleStitcher>().Set(PdSaddleStitcher_e::kCV_SD20);
    ASSERT_TRUE(Allowed<DtStitch>(PdStitch_e::k2Positions));
    PdCoreData record = app.GetCoreData();
    Put<DtLayout>(record, PdLayout_e::kBooklet);
    Put<DtDuplex>(record, PdDuplex_e::kTrue);
    // Layout and duplex already fit a booklet, so the missing stitches are enough to make the
    // match fail. Element 2 of the result is the booklet.
    Put<DtStitch>(record, PdStitch_e::kNone);
    EXPECT_FALSE(Matches(record)[2]) << "a booklet without the stitches it could have";

    // Taken from the application, not from the record above, so the stitches found afterwards come
    // from the preset.
    PdCoreData target = app.GetCoreData();
    EXPECT_TRUE(PdApplyQuickPrintPreset(PdQuickPrintPreset_e::kBooklet, &target, nullptr, &app));
    EXPECT_EQ(Held<DtStitch>(target), PdStitch_e::k2Positions);
    EXPECT_EQ(Matches(target), (std::array<bool, 3>{false, false, true}));
}

TEST_F(QuickPrintPresetsTest, ThroughTheApplicationEachSettingIsOneUndoStep) {
    // Compared with the number before the call, so steps that already exist do not matter. The
    // four new ones are duplex, fold, layout and N-up, each set by its own call.
    std::size_t const steps = app.GetUndoSteps().size();
    EXPECT_TRUE(PdApplyQuickPrintPreset(PdQuickPrintPreset_e::kDuplex, nullptr, nullptr, &app));
    EXPECT_EQ(Held<DtDuplex>(app.GetCoreData()), PdDuplex_e::kTrue);
    EXPECT_EQ(app.GetUndoSteps().size(), steps + 4);
    EXPECT_EQ(Matches(app.GetCoreData()), (std::array<bool, 3>{false, true, false}));
}

}  // namespace
