// The external finisher's inline mode and the rotation, each on its own and as a pair.

#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/finishing_test_support.h"
#include "core/constraints/testing/record_builder.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

constexpr PdThirdPartyFinisherMode_e kInline = PdThirdPartyFinisherMode_e::kTrue;
constexpr PdThirdPartyFinisherMode_e kThird_party_finisher_nOff =
    PdThirdPartyFinisherMode_e::kFalse;

// Runs the rows of the mode rule one at a time. A case names the mode to set, one setting to start
// from and the value expected for it afterwards; where the two are equal, no row may touch that
// setting.
TEST(ThirdPartyFinisherModeRule, RowsTakeBackWhatInlineFinishingExcludes) {
    // Holds the other rule bodies for the whole test, so a difference comes from the mode's own
    // rows and not from a rule that reacts to them.
    PdHoldOtherRuleBodies<DtThirdPartyFinisherMode> const hold;
    // Setting inline with two holes ends without holes, while the streampunch and the multi-sheet
    // folds stay, because the rows for holes and folds only match the values in their lists. The
    // modes 2 and 255 are neither inline nor off, so rows keyed on either leave the record alone.
    PdRowCase<DtThirdPartyFinisherMode> const cases[] = {
        // What inline finishing keeps, and the external finisher's tray, first.
        {"inline keeps the streampunch", kInline, PdV<DtPunch>(PdPunch_e::kGBCStreampunch),
         PdV<DtPunch>(PdPunch_e::kGBCStreampunch)},
        {"inline keeps the multi letter fold", kInline, PdV<DtFold>(PdFold_e::kMultiLetterFold),
         PdV<DtFold>(PdFold_e::kMultiLetterFold)},
        {"inline keeps the multi centre fold", kInline, PdV<DtFold>(PdFold_e::kMultiCenterFold),
         PdV<DtFold>(PdFold_e::kMultiCenterFold)},
        {"off gives up the external finisher's tray", kThird_party_finisher_nOff,
         PdV<DtOutputBin>(PdOutputBin_e::kThirdPartyFinisher),
         PdV<DtOutputBin>(PdOutputBin_e::kAuto)},
        {"inline keeps the external finisher's tray", kInline,
         PdV<DtOutputBin>(PdOutputBin_e::kThirdPartyFinisher),
         PdV<DtOutputBin>(PdOutputBin_e::kThirdPartyFinisher)},
        // Every further row.
        {"offset by copies off", kInline, PdV<DtOffsetCopies>(PdOffsetCopies_e::kTrue),
         PdV<DtOffsetCopies>(PdOffsetCopies_e::kFalse)},
        {"offset by sheets off", kInline, PdV<DtOffsetPages>(PdOffsetPages_e::kTrue),
         PdV<DtOffsetPages>(PdOffsetPages_e::kFalse)},
        {"two holes off", kInline, PdV<DtPunch>(PdPunch_e::k2Holes),
         PdV<DtPunch>(PdPunch_e::kNone)},
        {"three holes off", kInline, PdV<DtPunch>(PdPunch_e::k3Holes),
         PdV<DtPunch>(PdPunch_e::kNone)},
        {"four holes off", kInline, PdV<DtPunch>(PdPunch_e::k4Holes),
         PdV<DtPunch>(PdPunch_e::kNone)},
        {"centre fold off", kInline, PdV<DtFold>(PdFold_e::kCenterFold),
         PdV<DtFold>(PdFold_e::kNone)},
        {"Z-fold off", kInline, PdV<DtFold>(PdFold_e::kZFold), PdV<DtFold>(PdFold_e::kNone)},
        {"zigzag off", kInline, PdV<DtFold>(PdFold_e::kZigZag), PdV<DtFold>(PdFold_e::kNone)},
        {"letter fold off", kInline, PdV<DtFold>(PdFold_e::kLetterFold),
         PdV<DtFold>(PdFold_e::kNone)},
        {"double parallel off", kInline, PdV<DtFold>(PdFold_e::kDoubleParallel),
         PdV<DtFold>(PdFold_e::kNone)},
        {"gate fold off", kInline, PdV<DtFold>(PdFold_e::kGateFold), PdV<DtFold>(PdFold_e::kNone)},
        {"rotation off", kInline, PdV<DtRotate180>(PdRotate180_e::kTrue),
         PdV<DtRotate180>(PdRotate180_e::kFalse)},
        {"off keeps the offsets", kThird_party_finisher_nOff,
         PdV<DtOffsetCopies>(PdOffsetCopies_e::kTrue),
         PdV<DtOffsetCopies>(PdOffsetCopies_e::kTrue)},
        {"off keeps the rotation", kThird_party_finisher_nOff,
         PdV<DtRotate180>(PdRotate180_e::kTrue), PdV<DtRotate180>(PdRotate180_e::kTrue)},
        // Modes past "INLINE" match no row.
        {"mode 2 keeps the holes", pd_enum_ThirdPartyFinisherMode::kOnePastTheOptions,
         PdV<DtPunch>(PdPunch_e::k2Holes), PdV<DtPunch>(PdPunch_e::k2Holes)},
        {"mode 255 keeps the external finisher's tray",
         PdCaseOf<DtThirdPartyFinisherMode>::OfStoredNumber(255),
         PdV<DtOutputBin>(PdOutputBin_e::kThirdPartyFinisher),
         PdV<DtOutputBin>(PdOutputBin_e::kThirdPartyFinisher)},
    };
    for (PdRowCase<DtThirdPartyFinisherMode> const& c : cases) {
        SCOPED_TRACE(c.what);
        // The record starts in the mode opposite to the one being set, so that setting it is a
        // real change: a case for inline starts from off, and cases for off, 2 or 255 start from
        // inline. The case's own setting is then laid over that start, even where the two exclude
        // each other.
        PdCoreData const start =
            PdWithValues(PdCoreDataBuilder()
                             .Set<DtThirdPartyFinisherMode>(
                                 c.value == kInline ? kThird_party_finisher_nOff : kInline)
                             .Build(),
                         {c.from});
        PdCheckRowCase<DtThirdPartyFinisherMode>(start, c.value, c.from, c.to, c.options);
    }
}

// The rotation has a single row, keyed on rotation being on. Switching it off, or setting the
// unnamed value 2, therefore has to leave the inline mode as it was.
TEST(Rotate180Rule, RotationTurnsTheInlineModeOff) {
    PdHoldOtherRuleBodies<DtRotate180> const hold;
    PdRowCase<DtRotate180> const cases[] = {
        {"rotation on: inline mode off", PdRotate180_e::kTrue,
         PdV<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_e::kTrue),
         PdV<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_e::kFalse)},
        {"rotation off keeps the inline mode", PdRotate180_e::kFalse,
         PdV<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_e::kTrue),
         PdV<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_e::kTrue)},
        {"rotation 2 matches no row", pd_enum_Rotate180::kOnePastTheOptions,
         PdV<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_e::kTrue),
         PdV<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_e::kTrue)},
    };
    for (PdRowCase<DtRotate180> const& c : cases) {
        SCOPED_TRACE(c.what);
        // The rotation is off at the start of every case, so the case that sets it off again also
        // covers setting a value the record already has.
        PdCoreData const start = PdWithValues(
            PdCoreDataBuilder().Set<DtRotate180>(PdRotate180_e::kFalse).Build(), {c.from});
        PdCheckRowCase<DtRotate180>(start, c.value, c.from, c.to, c.options);
    }
}

// The pair with both rules in force: each finds the other on the stack and stops there.
TEST(ThirdPartyFinisherModeRuleChain, RotationAndInlineModeStopEachOther) {
    // The output bin's rule is let through as well, because switching the inline mode off moves
    // the bin away from the external finisher's tray.
    PdHoldOtherRuleBodies<DtThirdPartyFinisherMode, DtRotate180, DtOutputBin> const hold;
    // Sizes and media are allowed throughout, so that no catalogue entry adds a change of its own
    // to the lists compared below.
    PdAllowEverySizeAndMedium const allowed;
    PdCoreData const rotatedInline = PdCoreDataBuilder()
                                         .Set<DtThirdPartyFinisherMode>(kInline)
                                         .Set<DtOutputBin>(PdOutputBin_e::kThirdPartyFinisher)
                                         .Set<DtRotate180>(PdRotate180_e::kFalse)
                                         .Build();
    // One change runs through two rules: rotation on sets the mode to off, and the mode's row for
    // off then moves the bin from the external finisher to automatic. The mode's row for the
    // rotation is keyed on inline, so the new rotation stays.
    PdCoreData const rotated =
        PdRunFinishingChange<DtRotate180>(rotatedInline, PdRotate180_e::kTrue);
    // The text has to match as a whole, so a further setting that changed would fail the test just
    // as a missing one would.
    EXPECT_EQ(PdDescribeDifferences(rotatedInline, rotated),
              "Rotate180 OutputBin ThirdPartyFinisherMode");
    // The list above only says that the bin changed, so its new value is checked here.
    EXPECT_EQ(rotated.Member<DtOutputBin>().Enum(), PdOutputBin_e::kAuto);

    PdCoreData const inlineRotated = PdCoreDataBuilder()
                                         .Set<DtThirdPartyFinisherMode>(kThird_party_finisher_nOff)
                                         .Set<DtRotate180>(PdRotate180_e::kTrue)
                                         .Build();
    // The other direction: setting inline switches the rotation off. The bin's row is keyed on the
    // mode being off, so OutputBin is not in the expected list.
    PdCoreData const made = PdRunFinishingChange<DtThirdPartyFinisherMode>(inlineRotated, kInline);
    EXPECT_EQ(PdDescribeDifferences(inlineRotated, made), "Rotate180 ThirdPartyFinisherMode");
    // The setting made last has to win, so the rotation's rule may not switch the inline mode off
    // again.
    EXPECT_EQ(made.Member<DtThirdPartyFinisherMode>().Enum(), kInline);
}

}  // namespace
