// Ring binding: what it takes back when on, the stamps' outside print when off, the printed-side
// checks and the media check. Built and run also without the printed-side rules, as the
// print-dialog extension builds the core.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/finishing_test_support.h"
#include "core/constraints/rules/remedy_test_support.h"
#include "core/constraints/testing/record_builder.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/testing/value_text.h"

namespace {

using RingBindingHold = PdHoldOtherRuleBodies<DtRingBinding>;

constexpr PdRingBinding_e kRing_binding_nOn = PdRingBinding_e::kTrue;
constexpr PdRingBinding_e kRing_binding_nOff = PdRingBinding_e::kFalse;
constexpr PdMediaTypeAuto_e kRing_binding_nFine = PdMediaTypeAuto_e::kFine;

PdInstallableOptions RingBinder(PdRingBinder_e model) {
    return PdInstallableOptionsBuilder().Set<DtRingBinder>(model).Build();
}
PdInstallableOptions const kRingBinder1 = RingBinder(PdRingBinder_e::kCV_RB10);
PdInstallableOptions const kRingBinder2 = RingBinder(PdRingBinder_e::kCV_RB10_MF10);
PdInstallableOptions const sc_ringBinder3 = RingBinder(PdRingBinder_e::kCV_MF10_RB10);

TEST(RingBindingRule, RowsTakeBackWhatRingBindingExcludes) {
    RingBindingHold const hold;
    PdAllowEverySizeAndMedium const allowed;
    PdRowCase<DtRingBinding> const cases[] = {
        // The covers each ring binder model takes, and what a flat layout keeps, first.
        {"model 3 keeps the front cover", kRing_binding_nOn,
         PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1),
         PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1), &sc_ringBinder3},
        {"model 1 takes the front cover back", kRing_binding_nOn,
         PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1),
         PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kNone), &kRingBinder1},
        {"model 2 takes the back cover back", kRing_binding_nOn,
         PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kPITray2),
         PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kNone), &kRingBinder2},
        {"without options the cover stays", kRing_binding_nOn,
         PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kPITray2),
         PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kPITray2)},
        {"off with a flat layout: date outside off", kRing_binding_nOff,
         PdV<DtDatePrintOnOutside>(PdDatePrintOnOutside_e::kTrue),
         PdV<DtDatePrintOnOutside>(PdDatePrintOnOutside_e::kFalse)},
        {"off with a flat layout: page numbers outside off", kRing_binding_nOff,
         PdV<DtPageNumberingPrintOnOutside>(PdPageNumberingPrintOnOutside_e::kTrue),
         PdV<DtPageNumberingPrintOnOutside>(PdPageNumberingPrintOnOutside_e::kFalse)},
        {"off with a flat layout: set numbers outside off", kRing_binding_nOff,
         PdV<DtSetNumberingPrintOnOutside>(PdSetNumberingPrintOnOutside_e::kTrue),
         PdV<DtSetNumberingPrintOnOutside>(PdSetNumberingPrintOnOutside_e::kFalse)},
        {"stacker auto tray stays", kRing_binding_nOn,
         PdV<DtOutputBin>(PdOutputBin_e::kStackerAuto),
         PdV<DtOutputBin>(PdOutputBin_e::kStackerAuto)},
        {"multi folder main tray stays", kRing_binding_nOn,
         PdV<DtOutputBin>(PdOutputBin_e::kMultiFoldMain),
         PdV<DtOutputBin>(PdOutputBin_e::kMultiFoldMain)},
        {"external finisher stays", kRing_binding_nOn,
         PdV<DtOutputBin>(PdOutputBin_e::kThirdPartyFinisher),
         PdV<DtOutputBin>(PdOutputBin_e::kThirdPartyFinisher)},
        // Every further row.
        {"booklet off", kRing_binding_nOn, PdV<DtLayout>(PdLayout_e::kBooklet),
         PdV<DtLayout>(PdLayout_e::kNone)},
        {"adhesive binding off", kRing_binding_nOn, PdV<DtLayout>(PdLayout_e::kAdhBinding),
         PdV<DtLayout>(PdLayout_e::kNone)},
        {"2-in-1 stays", kRing_binding_nOn, PdV<DtLayout>(PdLayout_e::k2in1),
         PdV<DtLayout>(PdLayout_e::k2in1)},
        {"separation off", kRing_binding_nOn, PdV<DtSeparation>(PdSeparation_e::kTrue),
         PdV<DtSeparation>(PdSeparation_e::kFalse)},
        {"offset by copies off", kRing_binding_nOn, PdV<DtOffsetCopies>(PdOffsetCopies_e::kTrue),
         PdV<DtOffsetCopies>(PdOffsetCopies_e::kFalse)},
        {"offset by sheets off", kRing_binding_nOn, PdV<DtOffsetPages>(PdOffsetPages_e::kTrue),
         PdV<DtOffsetPages>(PdOffsetPages_e::kFalse)},
        {"grouped output sorted", kRing_binding_nOn, PdV<DtCollate>(PdCollate_e::kGroup),
         PdV<DtCollate>(PdCollate_e::kSort)},
        {"face-up off", kRing_binding_nOn, PdV<DtFaceUp>(PdFaceUp_e::kTrue),
         PdV<DtFaceUp>(PdFaceUp_e::kFalse)},
        {"N-to-1 off", kRing_binding_nOn, PdV<DtNTo1>(PdNTo1_e::kTrue),
         PdV<DtNTo1>(PdNTo1_e::kFalse)},
        {"corner staple off", kRing_binding_nOn, PdV<DtStaple>(PdStaple_e::k1Staple),
         PdV<DtStaple>(PdStaple_e::kNone)},
        {"wide staples off", kRing_binding_nOn, PdV<DtStaple>(PdStaple_e::k2StaplesWide),
         PdV<DtStaple>(PdStaple_e::kNone)},
        {"streampunch off", kRing_binding_nOn, PdV<DtPunch>(PdPunch_e::kGBCStreampunch),
         PdV<DtPunch>(PdPunch_e::kNone)},
        {"four holes off", kRing_binding_nOn, PdV<DtPunch>(PdPunch_e::k4Holes),
         PdV<DtPunch>(PdPunch_e::kNone)},
        {"multi centre fold off", kRing_binding_nOn, PdV<DtFold>(PdFold_e::kMultiCenterFold),
         PdV<DtFold>(PdFold_e::kNone)},
        {"Z-fold off", kRing_binding_nOn, PdV<DtFold>(PdFold_e::kZFold),
         PdV<DtFold>(PdFold_e::kNone)},
        {"stapler main tray to auto", kRing_binding_nOn,
         PdV<DtOutputBin>(PdOutputBin_e::kStaplerMain), PdV<DtOutputBin>(PdOutputBin_e::kAuto)},
        {"binder tray to auto", kRing_binding_nOn, PdV<DtOutputBin>(PdOutputBin_e::kBinderSub),
         PdV<DtOutputBin>(PdOutputBin_e::kAuto)},
        {"perfect binding off", kRing_binding_nOn,
         PdV<DtPerfectBindMode>(PdPerfectBindMode_e::k1In1Land),
         PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kNone)},
        {"cover slit off", kRing_binding_nOn, PdV<DtSlit>(PdSlit_e::kFirstOnly),
         PdV<DtSlit>(PdSlit_e::kOff)},
        {"four creases off", kRing_binding_nOn, PdV<DtCrease>(PdCrease_e::k4Pieces),
         PdV<DtCrease>(PdCrease_e::kOff)},
        {"off keeps the staple", kRing_binding_nOff, PdV<DtStaple>(PdStaple_e::k2Staples),
         PdV<DtStaple>(PdStaple_e::k2Staples)},
        {"on keeps the date outside", kRing_binding_nOn,
         PdV<DtDatePrintOnOutside>(PdDatePrintOnOutside_e::kTrue),
         PdV<DtDatePrintOnOutside>(PdDatePrintOnOutside_e::kTrue)},
        {"value 2 matches no row", pd_enum_RingBinding::kOnePastTheOptions,
         PdV<DtStaple>(PdStaple_e::k2Staples), PdV<DtStaple>(PdStaple_e::k2Staples)},
    };
    for (PdRowCase<DtRingBinding> const& c : cases) {
        SCOPED_TRACE(c.what);
        PdCoreData const start =
            PdWithValues(PdCoreDataBuilder()
                             .Set<DtRingBinding>(c.value == kRing_binding_nOn ? kRing_binding_nOff
                                                                              : kRing_binding_nOn)
                             .Set<DtLayout>(PdLayout_e::kNone)
                             .Build(),
                         {c.from});
        PdCheckRowCase<DtRingBinding>(start, c.value, c.from, c.to, c.options);
    }
}

// Booklet and adhesive binding keep the stamps' print on the outside; every other layout drops
// it with ring binding off.
PD_RULE_TEST(RingBindingRule, OutsidePrintFollowsTheLayout, RingBindingHold) {
    PdAllowEverySizeAndMedium const allowed;
    struct Case {
        PdLayout_e layout;
        bool bKept;
    };
    Case const cases[] = {
        {PdLayout_e::kBooklet, true},       {PdLayout_e::kAdhBinding, true},
        {PdLayout_e::kNone, false},         {PdLayout_e::k2in1, false},
        {PdLayout_e::k4in1Vertical, false}, {PdLayout_e::k2RepeatReverseBottom, false},
        {PdLayout_e::k8Repeat, false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(PdEnumText(c.layout));
        PdCoreData const start =
            PdCoreDataBuilder()
                .Set<DtRingBinding>(kRing_binding_nOn)
                .Set<DtLayout>(c.layout)
                .Set<DtDatePrintOnOutside>(PdDatePrintOnOutside_e::kTrue)
                .Set<DtPageNumberingPrintOnOutside>(PdPageNumberingPrintOnOutside_e::kTrue)
                .Set<DtSetNumberingPrintOnOutside>(PdSetNumberingPrintOnOutside_e::kTrue)
                .Build();
        PdCoreData const after = PdRunFinishingChange<DtRingBinding>(start, kRing_binding_nOff);
        if (unit) {
            EXPECT_EQ(PdDescribeDifferences(start, after),
                      c.bKept ? "RingBinding"
                              : "RingBinding DatePrintOnOutside PageNumberingPrintOnOutside "
                                "SetNumberingPrintOnOutside");
        }
    }
}

// Ring binder models 1 to 3 (and none), ring binding switched on or off, the tray chosen on this
// path or not, with "Fine" paper in tray 2 and as the automatic tray's wish, which kind 32
// refuses: covers go with models 1 and 2; switched on, the job moves to the automatic tray, or
// ring binding goes back off (and takes the date outside with it) when the tray is being chosen.
PD_RULE_TEST(RingBindingRule, ModelsAndTheMediaCheck, RingBindingHold) {
    struct Case {
        PdInstallableOptions const* options;
        PdRingBinding_e value;
        bool bTrayOnStack;
        char const* changed;
    };
    Case const cases[] = {
        {nullptr, kRing_binding_nOn, false, "InputSlot RingBinding MediaTypeAuto"},
        {&kRingBinder1, kRing_binding_nOn, false,
         "InputSlot RingBinding MediaTypeAuto PIFrontCoverTray PIBackCoverTray"},
        {&kRingBinder2, kRing_binding_nOn, false,
         "InputSlot RingBinding MediaTypeAuto PIFrontCoverTray PIBackCoverTray"},
        {&sc_ringBinder3, kRing_binding_nOn, false, "InputSlot RingBinding MediaTypeAuto"},
        {nullptr, kRing_binding_nOn, true, "DatePrintOnOutside"},
        {&kRingBinder1, kRing_binding_nOn, true,
         "PIFrontCoverTray PIBackCoverTray DatePrintOnOutside"},
        {&kRingBinder2, kRing_binding_nOn, true,
         "PIFrontCoverTray PIBackCoverTray DatePrintOnOutside"},
        {&sc_ringBinder3, kRing_binding_nOn, true, "DatePrintOnOutside"},
        {nullptr, kRing_binding_nOff, false, "RingBinding DatePrintOnOutside"},
        {&kRingBinder1, kRing_binding_nOff, false, "RingBinding DatePrintOnOutside"},
        {&kRingBinder2, kRing_binding_nOff, true, "RingBinding DatePrintOnOutside"},
        {&sc_ringBinder3, kRing_binding_nOff, true, "RingBinding DatePrintOnOutside"},
    };
    PdAllowEverySizeAndMedium const allowed;
    PdMediaCatalogueOverride const noFine(PdMediaDataConstraintRingBinding,
                                          {PdForbiddenMedium(kRing_binding_nFine)});
    for (Case const& c : cases) {
        std::string const model =
            c.options == nullptr
                ? "no options"
                : "model " + std::to_string(c.options->Member<DtRingBinder>().Val());
        SCOPED_TRACE(model + (c.value == kRing_binding_nOn ? ", on" : ", off") +
                     (c.bTrayOnStack ? ", tray being chosen" : ""));
        PdCoreData const start =
            PdCoreDataBuilder()
                .Set<DtRingBinding>(c.value == kRing_binding_nOn ? kRing_binding_nOff
                                                                 : kRing_binding_nOn)
                .Set<DtLayout>(PdLayout_e::kNone)
                .Set<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1)
                .Set<DtPIBackCoverTray>(PdPIBackCoverTray_e::kPITray2)
                .Set<DtDatePrintOnOutside>(PdDatePrintOnOutside_e::kTrue)
                .Set<DtInputSlot>(PdInputSlot_e::kTray2)
                .Set<DtMediaTypeTray2>(PdMediaTypeTray2_e::kFine)
                .Set<DtMediaTypeAuto>(kRing_binding_nFine)
                .Build();
        std::vector<char const*> onStack;
        if (c.bTrayOnStack) onStack.push_back("InputSlot");
        PdCoreData const after =
            PdRunFinishingChange<DtRingBinding>(start, c.value, {c.options, onStack});
        if (unit) {
            EXPECT_EQ(PdDescribeDifferences(start, after), c.changed);
        }
    }
}

// With the automatic tray chosen and its media accepted, the media check changes nothing.
PD_RULE_TEST(RingBindingRule, AcceptedAutomaticTrayStays, RingBindingHold) {
    PdAllowEverySizeAndMedium const allowed;
    PdMediaCatalogueOverride const noFine(PdMediaDataConstraintRingBinding,
                                          {PdForbiddenMedium(kRing_binding_nFine)});
    PdCoreData const start = PdCoreDataBuilder()
                                 .Set<DtRingBinding>(kRing_binding_nOff)
                                 .Set<DtInputSlot>(PdInputSlot_e::kAuto)
                                 .Set<DtMediaTypeAuto>(PdMediaTypeAuto_e::kPlain)
                                 .Build();
    PdCoreData const after = PdRunFinishingChange<DtRingBinding>(start, kRing_binding_nOn);
    if (unit) {
        EXPECT_EQ(PdDescribeDifferences(start, after), "RingBinding");
    }
}

// The printed-side checks run with ring binding in every build: a face in force whose size kind
// refuses A4 moves the target size; the face not in force changes nothing.
PD_RULE_TEST(RingBindingRule, PrintedSideChecks, RingBindingHold) {
    struct Case {
        char const* what;
        PdPrintedSideFirst_e first;
        PdPrintedSideLast_e last;
        PdPaperSizeConstraint_e refusing;
        bool bRepaired;
    };
    Case const cases[] = {
        {"top sheet inside", PdPrintedSideFirst_e::kInside, PdPrintedSideLast_e::kInside,
         PdPaperSizeConstraintRingBindingFirstInside, true},
        {"last sheet outside", PdPrintedSideFirst_e::kOutside, PdPrintedSideLast_e::kOutside,
         PdPaperSizeConstraintRingBindingLastOutside, true},
        {"top sheet outside", PdPrintedSideFirst_e::kOutside, PdPrintedSideLast_e::kOutside,
         PdPaperSizeConstraintRingBindingFirstOutside, true},
        {"last sheet inside", PdPrintedSideFirst_e::kInside, PdPrintedSideLast_e::kInside,
         PdPaperSizeConstraintRingBindingLastInside, true},
        {"top sheet inside not in force", PdPrintedSideFirst_e::kOutside,
         PdPrintedSideLast_e::kInside, PdPaperSizeConstraintRingBindingFirstInside, false},
    };
    PdAllowEverySizeAndMedium const allowed;
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        PdPaperSizeCatalogueOverride const noA4(c.refusing, {PdForbiddenSize(kTargetA4)});
        PdCoreData const start = PdA4Job()
                                     .Set<DtTargetPaperSize>(kTargetA4)
                                     .Set<DtRingBinding>(kRing_binding_nOff)
                                     .Set<DtPrintedSideFirst>(c.first)
                                     .Set<DtPrintedSideLast>(c.last)
                                     .Build();
        PdCoreData const after = PdRunFinishingChange<DtRingBinding>(start, kRing_binding_nOn);
        if (unit) {
            EXPECT_EQ(after.Member<DtTargetPaperSize>().Enum() != kTargetA4, c.bRepaired);
        }
    }
}

// With every rule in force: switching ring binding on takes back stapling, punching, the
// stapler's tray, grouping and the booklet, through each of those settings' own rules.
TEST(RingBindingRuleChain, SwitchingOnTakesBackFinishingTraysAndLayout) {
    PdAllowEverySizeAndMedium const allowed;
    PdCoreData const start = PdCoreDataBuilder()
                                 .Set<DtRingBinding>(kRing_binding_nOff)
                                 .Set<DtStaple>(PdStaple_e::k2Staples)
                                 .Set<DtPunch>(PdPunch_e::k2Holes)
                                 .Set<DtOutputBin>(PdOutputBin_e::kStaplerMain)
                                 .Set<DtCollate>(PdCollate_e::kGroup)
                                 .Set<DtLayout>(PdLayout_e::kBooklet)
                                 .Build();
    PdCoreData const after =
        PdRunFinishingChange<DtRingBinding>(start, kRing_binding_nOn, {&kRingBinder1});
    EXPECT_EQ(after.Member<DtRingBinding>().Enum(), kRing_binding_nOn);
    EXPECT_EQ(after.Member<DtStaple>().Enum(), PdStaple_e::kNone);
    EXPECT_EQ(after.Member<DtPunch>().Enum(), PdPunch_e::kNone);
    EXPECT_EQ(after.Member<DtOutputBin>().Enum(), PdOutputBin_e::kAuto);
    EXPECT_EQ(after.Member<DtCollate>().Enum(), PdCollate_e::kSort);
    EXPECT_EQ(after.Member<DtLayout>().Enum(), PdLayout_e::kNone);
}

}  // namespace
