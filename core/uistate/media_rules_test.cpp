/*
 * Checks the media rules by forbidding one media type for a chosen constraint and looking at what
 * the rules do to the state. Record builds a settings record with given media for tray 1 and the
 * automatic tray, and IsDisabled runs the rules on it and reads one target back. The first test
 * takes the table row by row, the second a row that must not run, and the last counts media
 * descriptions. The catalogue overrides have to be alive while the rules run, so they are held in
 * locals of the test or of its loop.
 */
#include "core/uistate/media_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/constraints/catalogue_override.h"
#include "core/constraints/testing/record_builder.h"
#include "core/uistate/testing/ui_state_test_support.h"

namespace {

using MediaRulesChange = std::function<void(PdCoreDataBuilder&)>;

// The returned function captures the value by copy, so it can be kept in a case table and applied
// to a builder later.
template <typename Dt>
MediaRulesChange Is(PdValue_t<Dt> value) {
    return [value](PdCoreDataBuilder& b) { b.Set<Dt>(value); };
}

// Stands for "nothing to set up". It has to be a real function, because Record calls its change
// without a check and calling an empty std::function throws.
MediaRulesChange const kNoChange = [](PdCoreDataBuilder&) {};

// The media type every case forbids for the rule's use, and one it does not.
constexpr unsigned kForbiddenType = 3;
// The overrides below list only type 3, so a tray loaded with type 4 is the one that permits the
// use.
constexpr unsigned kAllowedType = 4;

// The record of a case: tray 1 in use; its media and the automatic tray's as given.
PdCoreData Record(MediaRulesChange const& change, unsigned trayType, unsigned autoType) {
    PdCoreDataBuilder builder;
    builder.Set<DtInputSlot>(PdInputSlot_e::kTray1)
        .Set<DtMediaTypeTray1>(PdValueOfNumber<DtMediaTypeTray1>(trayType))
        .Set<DtMediaTypeAuto>(PdValueOfNumber<DtMediaTypeAuto>(autoType));
    // Applied after the trays are set, so a case has the last word on the record.
    change(builder);
    return builder.Build();
}

// Starts from a fresh state on each call, so one check cannot see entries left by another.
bool IsDisabled(PdCoreData const& record, PdInstallableOptions const& options,
                PdUiCaseTarget const& target) {
    PdUiStateParams const params;
    PdUiState state;
    // Copied before the rules run, to show afterwards that they left the settings record
    // untouched.
    PdCoreData const before = record;
    PdUiRuleContext const context{record, options, params};
    PdApplyMediaUiRules(state, context);
    // Compares the raw bytes, which covers the whole record at once instead of naming members.
    EXPECT_EQ(std::memcmp(&before, &record, sizeof record), 0);
    return PdUiIsOff(state, PdUiRuleForm_e::Disable, target, context);
}

// Each rule in the order of the table: disabled when neither media allows the use and the
// extra condition holds; kept when the automatic tray's media allows it, when the value is in
// use, or when the extra condition fails.
TEST(MediaUiRules, EachRuleNeedsBothMediaAndItsCondition) {
    // One case drives up to four checks. `extraTrue` prepares the record so that the target can be
    // disabled, and `extraFalse` breaks just the row's extra condition.
    struct Case {
        PdUiCaseTarget target;
        PdMediaDataConstraint_e constraint;
        MediaRulesChange extraTrue;
        MediaRulesChange extraFalse;  // null: the rule has no extra condition
    };
    // Where a row covers several values, one stands for the rest, such as 4 pieces for the multi
    // letter fold crease. The duplex and face-up cases first set the opposite value, since a
    // target already in use would not be disabled.
    Case const cases[] = {
        {PdUiValue<DtDuplex>(PdDuplex_e::kTrue), PdMediaDataConstraintDuplex,
         Is<DtDuplex>(PdDuplex_e::kFalse), nullptr},
        {PdUiValue<DtFaceUp>(PdFaceUp_e::kFalse), PdMediaDataConstraintFaceDown,
         Is<DtFaceUp>(PdFaceUp_e::kTrue), nullptr},
        {PdUiValue<DtOffsetCopies>(PdOffsetCopies_e::kTrue), PdMediaDataConstraintOffset, kNoChange,
         nullptr},
        {PdUiValue<DtOffsetPages>(PdOffsetPages_e::kTrue), PdMediaDataConstraintOffset, kNoChange,
         nullptr},
        {PdUiValue<DtSlit>(PdSlit_e::kFirstOnly), PdMediaDataConstraintSlit, kNoChange, nullptr},
        {PdUiValue<DtHeaderPage>(PdHeaderPage_e::kMBT), PdMediaDataConstraintHeaderPage, kNoChange,
         nullptr},
        {PdUiValue<DtFrontCoverTray>(PdFrontCoverTray_e::kTray1), PdMediaDataConstraintFrontCover,
         kNoChange, nullptr},
        {PdUiValue<DtBackCoverTray>(PdBackCoverTray_e::kMBT), PdMediaDataConstraintBackCover,
         kNoChange, nullptr},
        {PdUiValue<DtFold>(PdFold_e::kCenterFold), PdMediaDataConstraintCenterFold, kNoChange,
         nullptr},
        {PdUiValue<DtCrease>(PdCrease_e::k2Pieces), PdMediaDataConstraintCreaseWithoutFold,
         Is<DtFold>(PdFold_e::kNone), Is<DtFold>(PdFold_e::kLetterFold)},
        {PdUiValue<DtFold>(PdFold_e::kLetterFold), PdMediaDataConstraintLetterFold, kNoChange,
         nullptr},
        {PdUiValue<DtFold>(PdFold_e::kZigZag), PdMediaDataConstraintZigZag, kNoChange, nullptr},
        {PdUiValue<DtFold>(PdFold_e::kDoubleParallel), PdMediaDataConstraintDoubleParallel,
         kNoChange, nullptr},
        {PdUiValue<DtFold>(PdFold_e::kGateFold), PdMediaDataConstraintGateFold, kNoChange, nullptr},
        {PdUiValue<DtFold>(PdFold_e::kMultiLetterFold), PdMediaDataConstraintMultiLetterFold,
         Is<DtCrease>(PdCrease_e::kOff), Is<DtCrease>(PdCrease_e::k1Piece)},
        {PdUiValue<DtCrease>(PdCrease_e::k4Pieces), PdMediaDataConstraintMultiLetterFoldCrease,
         Is<DtFold>(PdFold_e::kMultiLetterFold), Is<DtFold>(PdFold_e::kMultiCenterFold)},
        {PdUiValue<DtCrease>(PdCrease_e::k1Piece), PdMediaDataConstraintMultiCenterFoldCrease,
         Is<DtFold>(PdFold_e::kMultiCenterFold), Is<DtFold>(PdFold_e::kMultiLetterFold)},
        {PdUiValue<DtFold>(PdFold_e::kMultiCenterFold), PdMediaDataConstraintMultiCenterFold,
         Is<DtCrease>(PdCrease_e::kOff), Is<DtCrease>(PdCrease_e::k2Pieces)},
        {PdUiValue<DtSquareFold>(PdSquareFold_e::kTrue), PdMediaDataConstraintSquareFold, kNoChange,
         nullptr},
        {PdUiValue<DtStitch>(PdStitch_e::k4Positions), PdMediaDataConstraintStitch, kNoChange,
         nullptr},
        {PdUiValue<DtCrease>(PdCrease_e::k3Pieces), PdMediaDataConstraintStitchCrease,
         Is<DtStitch>(PdStitch_e::k2Positions), Is<DtStitch>(PdStitch_e::kNone)},
        {PdUiValue<DtTrim>(PdTrim_e::kTrue), PdMediaDataConstraintTrim, kNoChange, nullptr},
        {PdUiValue<DtFold>(PdFold_e::kZFold), PdMediaDataConstraintStapleZFold,
         Is<DtStaple>(PdStaple_e::k2StaplesNarrow), Is<DtStaple>(PdStaple_e::kNone)},
        {PdUiValue<DtStaple>(PdStaple_e::k2StaplesWide), PdMediaDataConstraintStaple, kNoChange,
         nullptr},
        {PdUiValue<DtFold>(PdFold_e::kZFold), PdMediaDataConstraintZFold, kNoChange, nullptr},
        {PdUiValue<DtPunch>(PdPunch_e::k2Holes), PdMediaDataConstraintPunch2Holes, kNoChange,
         nullptr},
        {PdUiValue<DtPunch>(PdPunch_e::k3Holes), PdMediaDataConstraintPunch3Holes, kNoChange,
         nullptr},
        {PdUiValue<DtPunch>(PdPunch_e::k4Holes), PdMediaDataConstraintPunch4Holes, kNoChange,
         nullptr},
        {PdUiValue<DtPunch>(PdPunch_e::kGBCStreampunch), PdMediaDataConstraintGBCStreampunch,
         kNoChange, nullptr},
        {PdUiValue<DtPerfectBindMode>(PdPerfectBindMode_e::k3In1), PdMediaDataConstraintPerfectBind,
         kNoChange, nullptr},
        {PdUiValue<DtRingBinding>(PdRingBinding_e::kTrue), PdMediaDataConstraintRingBinding,
         kNoChange, nullptr},
        {PdUiValue<DtOutputBin>(PdOutputBin_e::kStacker2Main),
         PdMediaDataConstraintOutputBinStacker, kNoChange, nullptr},
        {PdUiValue<DtOutputBin>(PdOutputBin_e::kMultiFoldMain),
         PdMediaDataConstraintOutputBinMultiFoldMain, kNoChange, nullptr},
        {PdUiValue<DtOutputBin>(PdOutputBin_e::kMultiFoldSub),
         PdMediaDataConstraintOutputBinMultiFoldSub, kNoChange, nullptr},
        {PdUiValue<DtGlossy>(PdGlossy_e::kTrue), PdMediaDataConstraintGlossy, kNoChange, nullptr},
    };
    // Nothing installed: neither the Z-fold nor two staples, so both option-bound rules run.
    PdInstallableOptions const options = PdInstallableOptionsBuilder().Build();
    // The target is printed with each failure, because the many cases share the same few
    // assertions.
    for (Case const& c : cases) {
        // Lives for one pass of the loop, so each case is judged with its own constraint
        // overridden.
        PdMediaCatalogueOverride const forbid(c.constraint, {{kForbiddenType, 11, 14, 2}});
        EXPECT_TRUE(
            IsDisabled(Record(c.extraTrue, kForbiddenType, kForbiddenType), options, c.target))
            << c.target;
        // Differs from the check above only in the automatic tray's type, 4 instead of 3, so a
        // change of verdict can come only from that tray.
        EXPECT_FALSE(
            IsDisabled(Record(c.extraTrue, kForbiddenType, kAllowedType), options, c.target))
            << c.target << ": the automatic tray's media allows it";
        // Both media still forbid the use; now the record holds the target value itself. It is
        // written straight into the member's byte because the case no longer knows the setting's
        // type, which requires the value to fit in one byte.
        PdCoreData inUse = Record(c.extraTrue, kForbiddenType, kForbiddenType);
        *PdGetMemberBytes(inUse, *c.target.Member()) = static_cast<unsigned char>(c.target.Value());
        EXPECT_FALSE(IsDisabled(inUse, options, c.target)) << c.target << ": in use";
        // An empty function marks a row without an extra condition, and there is nothing left to
        // check for it.
        if (!c.extraFalse) continue;
        EXPECT_FALSE(
            IsDisabled(Record(c.extraFalse, kForbiddenType, kForbiddenType), options, c.target))
            << c.target << ": the extra condition fails";
    }
}

// With a folder that can Z-fold, the staple rules do not run and leave no staple entry.
TEST(MediaUiRules, StapleRulesRunOnlyWithoutAZFolder) {
    // Staples are forbidden for the type in both trays, so the row would have something to disable
    // if it did run.
    PdMediaCatalogueOverride const forbid(PdMediaDataConstraintStaple,
                                          {{kForbiddenType, 11, 14, 2}});
    PdCoreData const record = Record(kNoChange, kForbiddenType, kForbiddenType);
    PdInstallableOptions const options =
        PdInstallableOptionsBuilder().Set<DtMultiFolder>(PdMultiFolder_e::kCV_MF10).Build();
    PdUiStateParams const params;
    PdUiState state;
    PdApplyMediaUiRules(state, PdUiRuleContext{record, options, params});
    // Searches the enable list as well as the disable list, since an entry in either one would
    // show that the staple row had reported to the state.
    for (auto const* list : {&state.GetEnableList(), &state.GetDisableList()})
        for (PdUiStateEntry const& entry : *list)
            EXPECT_FALSE(entry.setting == PdDataTraitReference(record.Member<DtStaple>()));
}

// Gives the descriptions made by one run. The counter is never reset, so the reading from before
// the run is subtracted.
unsigned long DescriptionsMade(PdCoreData const& record) {
    PdInstallableOptions const options = PdInstallableOptionsBuilder().Build();
    PdUiStateParams const params;
    PdUiState state;
    unsigned long const before = PdGetUiMediaDescriptionCount();
    PdApplyMediaUiRules(state, PdUiRuleContext{record, options, params});
    return PdGetUiMediaDescriptionCount() - before;
}

// A media description is made only when the answer needs it: none for the value in use, the
// automatic tray's only when the current media forbids the use. Every other use allows every
// medium, so the other rules make one description each whatever the duplex rule does.
TEST(MediaUiRules, MediaDescriptionsAreMadeLazily) {
    // Holds the overrides until the test ends; dropping them inside the loop would end them before
    // the rules run. An empty constraint list leaves a kind with nothing to forbid.
    std::vector<std::unique_ptr<PdMediaCatalogueOverride>> allowAll;
    for (unsigned kind = 0; kind < kMediaDataConstraintKinds; ++kind) {
        allowAll.push_back(std::make_unique<PdMediaCatalogueOverride>(
            static_cast<PdMediaDataConstraint_e>(kind), std::vector<MediaDataConstraint>{}));
    }
    // Created after the allow-all overrides, one of which covers the same duplex kind. The
    // expected count of 2 relies on this later one being in force.
    PdMediaCatalogueOverride const forbid(PdMediaDataConstraintDuplex,
                                          {{kForbiddenType, 11, 14, 2}});
    struct Case {
        char const* name;
        unsigned duplex;
        unsigned trayType;
        unsigned long expected;
    };
    // Duplex 1 is the value the row tests, so it is in use and nothing is described. With duplex
    // 0, tray type 4 settles the answer after one description, while type 3 makes the rules ask
    // about the automatic tray too.
    Case const cases[] = {
        {"value in use", 1, kForbiddenType, 0},
        {"current media allows", 0, kAllowedType, 1},
        {"current media forbids", 0, kForbiddenType, 2},
    };
    // Duplex is in use here, so its row adds nothing and the count belongs to the other rows
    // alone.
    unsigned long const others =
        DescriptionsMade(Record(Is<DtDuplex>(PdDuplex_e::kTrue), kAllowedType, kAllowedType));
    for (Case const& c : cases) {
        // The automatic tray holds the forbidden type in all three cases, so only the duplex value
        // and the tray 1 type vary.
        PdCoreData const record =
            Record(Is<DtDuplex>(PdValueOfNumber<DtDuplex>(c.duplex)), c.trayType, kForbiddenType);
        EXPECT_EQ(DescriptionsMade(record) - others, c.expected) << c.name;
    }
}

}  // namespace
