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

TEST(ThirdPartyFinisherModeRule, RowsTakeBackWhatInlineFinishingExcludes) {
    PdHoldOtherRuleBodies<DtThirdPartyFinisherMode> const hold;
    PdRowCase const cases[] = {
        // The Part's edge cases first.
        {"inline keeps the streampunch", kInline, "Punch", PdPunch_e::kGBCStreampunch,
         PdPunch_e::kGBCStreampunch},
        {"inline keeps the multi letter fold", kInline, "Fold", PdFold_e::kMultiLetterFold,
         PdFold_e::kMultiLetterFold},
        {"inline keeps the multi centre fold", kInline, "Fold", PdFold_e::kMultiCenterFold,
         PdFold_e::kMultiCenterFold},
        {"off gives up the external finisher's tray", kThird_party_finisher_nOff, "OutputBin",
         PdOutputBin_e::kThirdPartyFinisher, PdOutputBin_e::kAuto},
        {"inline keeps the external finisher's tray", kInline, "OutputBin",
         PdOutputBin_e::kThirdPartyFinisher, PdOutputBin_e::kThirdPartyFinisher},
        // Every further row.
        {"offset by copies off", kInline, "OffsetCopies", 1, 0},
        {"offset by sheets off", kInline, "OffsetPages", 1, 0},
        {"two holes off", kInline, "Punch", PdPunch_e::k2Holes, PdPunch_e::kNone},
        {"three holes off", kInline, "Punch", PdPunch_e::k3Holes, PdPunch_e::kNone},
        {"four holes off", kInline, "Punch", PdPunch_e::k4Holes, PdPunch_e::kNone},
        {"centre fold off", kInline, "Fold", PdFold_e::kCenterFold, PdFold_e::kNone},
        {"Z-fold off", kInline, "Fold", PdFold_e::kZFold, PdFold_e::kNone},
        {"zigzag off", kInline, "Fold", PdFold_e::kZigZag, PdFold_e::kNone},
        {"letter fold off", kInline, "Fold", PdFold_e::kLetterFold, PdFold_e::kNone},
        {"double parallel off", kInline, "Fold", PdFold_e::kDoubleParallel, PdFold_e::kNone},
        {"gate fold off", kInline, "Fold", PdFold_e::kGateFold, PdFold_e::kNone},
        {"rotation off", kInline, "Rotate180", 1, 0},
        {"off keeps the offsets", kThird_party_finisher_nOff, "OffsetCopies", 1, 1},
        {"off keeps the rotation", kThird_party_finisher_nOff, "Rotate180", 1, 1},
        // Modes past "INLINE" match no row.
        {"mode 2 keeps the holes", 2, "Punch", PdPunch_e::k2Holes, PdPunch_e::k2Holes},
        {"mode 255 keeps the external finisher's tray", 255, "OutputBin",
         PdOutputBin_e::kThirdPartyFinisher, PdOutputBin_e::kThirdPartyFinisher},
    };
    for (PdRowCase const& c : cases) {
        SCOPED_TRACE(c.what);
        PdCoreData const start =
            PdWithNamedValue(PdCoreDataBuilder()
                                 .Set<DtThirdPartyFinisherMode>(
                                     c.value == kInline ? kThird_party_finisher_nOff : kInline)
                                 .Build(),
                             c.target, c.from);
        PdCheckRowCase<DtThirdPartyFinisherMode>(start, c.value, c.target, c.from, c.to, c.options);
    }
}

TEST(Rotate180Rule, RotationTurnsTheInlineModeOff) {
    PdHoldOtherRuleBodies<DtRotate180> const hold;
    PdRowCase const cases[] = {
        {"rotation on: inline mode off", PdNumberOf(PdRotate180_e::kTrue), "ThirdPartyFinisherMode",
         kInline, kThird_party_finisher_nOff},
        {"rotation off keeps the inline mode", PdNumberOf(PdRotate180_e::kFalse),
         "ThirdPartyFinisherMode", kInline, kInline},
        {"rotation 2 matches no row", 2, "ThirdPartyFinisherMode", kInline, kInline},
    };
    for (PdRowCase const& c : cases) {
        SCOPED_TRACE(c.what);
        PdCoreData const start = PdWithNamedValue(
            PdCoreDataBuilder().Set<DtRotate180>(PdRotate180_e::kFalse).Build(), c.target, c.from);
        PdCheckRowCase<DtRotate180>(start, c.value, c.target, c.from, c.to, c.options);
    }
}

// The pair with both rules in force: each finds the other on the stack where the Part says so.
TEST(ThirdPartyFinisherModeRuleChain, RotationAndInlineModeStopEachOther) {
    PdHoldOtherRuleBodies<DtThirdPartyFinisherMode, DtRotate180, DtOutputBin> const hold;
    PdAllowEverySizeAndMedium const allowed;
    PdCoreData const rotatedInline = PdCoreDataBuilder()
                                         .Set<DtThirdPartyFinisherMode>(kInline)
                                         .Set<DtOutputBin>(PdOutputBin_e::kThirdPartyFinisher)
                                         .Set<DtRotate180>(PdRotate180_e::kFalse)
                                         .Build();
    PdCoreData const rotated =
        PdRunFinishingChange<DtRotate180>(rotatedInline, PdRotate180_e::kTrue);
    EXPECT_EQ(PdDescribeDifferences(rotatedInline, rotated),
              "Rotate180 OutputBin ThirdPartyFinisherMode");
    EXPECT_EQ(rotated.Member<DtOutputBin>().Enum(), PdOutputBin_e::kAuto);

    PdCoreData const inlineRotated = PdCoreDataBuilder()
                                         .Set<DtThirdPartyFinisherMode>(kThird_party_finisher_nOff)
                                         .Set<DtRotate180>(PdRotate180_e::kTrue)
                                         .Build();
    PdCoreData const made = PdRunFinishingChange<DtThirdPartyFinisherMode>(inlineRotated, kInline);
    EXPECT_EQ(PdDescribeDifferences(inlineRotated, made), "Rotate180 ThirdPartyFinisherMode");
    EXPECT_EQ(made.Member<DtThirdPartyFinisherMode>().Enum(), kInline);
}

}  // namespace
