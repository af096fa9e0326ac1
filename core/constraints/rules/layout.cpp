// The rule of the layout: what each imposition switches off, then the binding side, the final
// page size, zoom and the per-page settings brought in line with it.

#include <array>
#include <cstddef>

#include "core/constraints/binding_side_rules.h"
#include "core/constraints/change_rule_list.h"
#include "core/constraints/page_size_check.h"
#include "core/constraints/pps_constraints.h"
#include "core/constraints/rules/switch_off_rows.h"

namespace {

void SwitchOffOutsidePrinting(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (PdHolds<DtRingBinding>(core, PdRingBinding_e::kFalse))
        PdChangeRule<DtDatePrintOnOutside>(core, params, PdDatePrintOnOutside_e::kTrue,
                                           PdDatePrintOnOutside_e::kFalse);
    if (PdHolds<DtRingBinding>(core, PdRingBinding_e::kFalse)) {
        PdChangeRule<DtPageNumberingPrintOnOutside>(core, params,
                                                    PdPageNumberingPrintOnOutside_e::kTrue,
                                                    PdPageNumberingPrintOnOutside_e::kFalse);
    }
    if (PdHolds<DtRingBinding>(core, PdRingBinding_e::kFalse)) {
        PdChangeRule<DtSetNumberingPrintOnOutside>(core, params,
                                                   PdSetNumberingPrintOnOutside_e::kTrue,
                                                   PdSetNumberingPrintOnOutside_e::kFalse);
    }
}

void SwitchOffCreep(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdForceSet<DtCreep>(core, params, 0);
    PdChangeRule<DtCreepInputUnit>(core, params, PdCreepInputUnit_e::kAllSheets,
                                   PdCreepInputUnit_e::kPerSheet);
}

void SwitchOffBookletOptions(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdChangeRule<DtBookletSplitting>(core, params, PdBookletSplitting_e::kTrue,
                                     PdBookletSplitting_e::kFalse);
    PdChangeRule<DtBookletBlankInsertion>(core, params, PdBookletBlankInsertion_e::kTrue,
                                          PdBookletBlankInsertion_e::kFalse);
}

void SwitchOffNUp(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdChangeRules<DtNUpCount>(
        core, params,
        {PdNUpCount_e::k2, PdNUpCount_e::k2Reverse, PdNUpCount_e::k4, PdNUpCount_e::k4Reverse,
         PdNUpCount_e::k6, PdNUpCount_e::k6Reverse, PdNUpCount_e::k8, PdNUpCount_e::k8Reverse,
         PdNUpCount_e::k9, PdNUpCount_e::k9Reverse, PdNUpCount_e::k16, PdNUpCount_e::k16Reverse},
        PdNUpCount_e::k1);
}

void SwitchOffPostInserterCovers(PdCoreData& core, PdConstrainedSetExParams& params) {
    constexpr PdSwitchOffRow kCovers[] = {kPdPIBackCoverOff, kPdPIFrontCoverOff};
    PdRunSwitchOffRows(core, params, kCovers, [] { return true; });
}

void SwitchOffPerfectBinding(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdChangeRules<DtPerfectBindMode>(
        core, params,
        {PdPerfectBindMode_e::kBlank, PdPerfectBindMode_e::k1In1Port,
         PdPerfectBindMode_e::k1In1Land, PdPerfectBindMode_e::k2In1, PdPerfectBindMode_e::k3In1},
        PdPerfectBindMode_e::kNone);
}

void SwitchOffCovers(PdCoreData& core, PdConstrainedSetExParams& params) {
    constexpr PdSwitchOffRow kCovers[] = {kPdBackCoverOff, kPdPIBackCoverOff, kPdFrontCoverOff,
                                          kPdPIFrontCoverOff};
    PdRunSwitchOffRows(core, params, kCovers, [] { return true; });
}

void SwitchOffBindingFinishing(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdChangeRules<DtStaple>(
        core, params,
        {PdStaple_e::k1StapleLeft, PdStaple_e::k1StapleRight, PdStaple_e::k1Staple,
         PdStaple_e::k2Staples, PdStaple_e::k2StaplesNarrow, PdStaple_e::k2StaplesNormal,
         PdStaple_e::k2StaplesWide},
        PdStaple_e::kNone);
    PdChangeRules<DtPunch>(
        core, params,
        {PdPunch_e::k2Holes, PdPunch_e::k3Holes, PdPunch_e::k4Holes, PdPunch_e::kGBCStreampunch},
        PdPunch_e::kNone);
    PdChangeRule<DtRingBinding>(core, params, PdRingBinding_e::kTrue, PdRingBinding_e::kFalse);
}

void ForFaceUpOutputInOrder(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (PdHolds<DtFaceUp>(core, PdFaceUp_e::kTrue)) {
        PdChangeRule<DtNTo1>(core, params, PdNTo1_e::kFalse, PdNTo1_e::kTrue);
    }
}

void Booklet(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdChangeRule<DtDuplex>(core, params, PdDuplex_e::kFalse, PdDuplex_e::kTrue);
    PdChangeRules<DtFold>(core, params,
                          {PdFold_e::kDoubleParallel, PdFold_e::kGateFold, PdFold_e::kLetterFold,
                           PdFold_e::kZigZag, PdFold_e::kZFold, PdFold_e::kMultiLetterFold},
                          PdFold_e::kNone);
    if (PdHolds<DtFold>(core, PdFold_e::kMultiCenterFold)) {
        PdChangeRule<DtFoldDirection>(core, params, PdFoldDirection_e::kInside,
                                      PdFoldDirection_e::kOutside);
    }
    SwitchOffBindingFinishing(core, params);
    SwitchOffPerfectBinding(core, params);
    for (PdNUpCount_e const n :
         {PdNUpCount_e::k2, PdNUpCount_e::k4, PdNUpCount_e::k6, PdNUpCount_e::k8, PdNUpCount_e::k9,
          PdNUpCount_e::k2Reverse, PdNUpCount_e::k4Reverse, PdNUpCount_e::k6Reverse,
          PdNUpCount_e::k8Reverse, PdNUpCount_e::k9Reverse}) {
        if (PdHolds<DtNUpCount>(core, n))
            PdChangeRule<DtFullBleed>(core, params, PdFullBleed_e::kTrue, PdFullBleed_e::kFalse);
    }
    for (PdNUpCount_e const n :
         {PdNUpCount_e::k2, PdNUpCount_e::k4, PdNUpCount_e::k6, PdNUpCount_e::k8, PdNUpCount_e::k9,
          PdNUpCount_e::k2Reverse, PdNUpCount_e::k4Reverse, PdNUpCount_e::k6Reverse,
          PdNUpCount_e::k8Reverse, PdNUpCount_e::k9Reverse}) {
        if (PdHolds<DtNUpCount>(core, n))
            PdChangeRule<DtScaleToFit>(core, params, PdScaleToFit_e::kTrue, PdScaleToFit_e::kFalse);
    }
    ForFaceUpOutputInOrder(core, params);
    PdChangeRule<DtSeparation>(core, params, PdSeparation_e::kTrue, PdSeparation_e::kFalse);
    PdChangeRules<DtPrintPosition>(core, params,
                                   {PdPrintPosition_e::kLeft, PdPrintPosition_e::kRight},
                                   PdPrintPosition_e::kMiddle);
    PdForceSet<DtFrontSheets>(core, params, 1);
    PdForceSet<DtBackSheets>(core, params, 1);
    PdChangeRules<DtCrease>(
        core, params,
        {PdCrease_e::k1Piece, PdCrease_e::k2Pieces, PdCrease_e::k3Pieces, PdCrease_e::k4Pieces},
        PdCrease_e::kOff);
}

void AdhesiveBinding(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdChangeRule<DtDuplex>(core, params, PdDuplex_e::kFalse, PdDuplex_e::kTrue);
    SwitchOffCovers(core, params);
    PdChangeRules<DtFold>(
        core, params,
        {PdFold_e::kDoubleParallel, PdFold_e::kGateFold, PdFold_e::kLetterFold, PdFold_e::kZigZag,
         PdFold_e::kMultiLetterFold, PdFold_e::kZFold, PdFold_e::kMultiCenterFold},
        PdFold_e::kNone);
    if (PdHolds<DtFold>(core, PdFold_e::kCenterFold)) {
        PdChangeRule<DtFoldDirection>(core, params, PdFoldDirection_e::kInside,
                                      PdFoldDirection_e::kOutside);
    }
    SwitchOffBindingFinishing(core, params);
    SwitchOffNUp(core, params);
    ForFaceUpOutputInOrder(core, params);
    SwitchOffCreep(core, params);
    SwitchOffPerfectBinding(core, params);
    SwitchOffBookletOptions(core, params);
    PdChangeRules<DtPrintPosition>(core, params,
                                   {PdPrintPosition_e::kLeft, PdPrintPosition_e::kRight},
                                   PdPrintPosition_e::kMiddle);
    PdChangeRule<DtSeparation>(core, params, PdSeparation_e::kTrue, PdSeparation_e::kFalse);
    PdChangeRules<DtCrease>(
        core, params,
        {PdCrease_e::k1Piece, PdCrease_e::k2Pieces, PdCrease_e::k3Pieces, PdCrease_e::k4Pieces},
        PdCrease_e::kOff);
}

// The groups of the N-in-1 and repeat layouts.
enum class Group : unsigned char {
    NUp,
    Creep,
    Booklet,
    Output,
    Stamps,
    Orientation,
    Outside,
    Covers,
    Inserter
};

void RunGroup(PdCoreData& core, PdConstrainedSetExParams& params, Group group, PdLayout_e l) {
    switch (group) {
        case Group::NUp:
            SwitchOffNUp(core, params);
            return;
        case Group::Creep:
            SwitchOffCreep(core, params);
            return;
        case Group::Booklet:
            SwitchOffPerfectBinding(core, params);
            SwitchOffBookletOptions(core, params);
            return;
        case Group::Output:
            PdChangeRule<DtCollate>(core, params, PdCollate_e::kGroup, PdCollate_e::kSort);
            PdChangeRules<DtPrintPosition>(core, params,
                                           {PdPrintPosition_e::kLeft, PdPrintPosition_e::kRight},
                                           PdPrintPosition_e::kMiddle);
            PdChangeRule<DtSeparation>(core, params, PdSeparation_e::kTrue, PdSeparation_e::kFalse);
            PdChangeRule<DtChapterMode>(core, params, PdChapterMode_e::kTrue,
                                        PdChapterMode_e::kFalse);
            return;
        case Group::Stamps:
            PdChangeRules<DtDateStamp>(core, params,
                                       {PdDateStamp_e::kAll, PdDateStamp_e::kFrontOnly},
                                       PdDateStamp_e::kOff);
            PdChangeRules<DtDateColor>(
                core, params,
                {PdDateColor_e::kCyan, PdDateColor_e::kMagenta, PdDateColor_e::kYellow,
                 PdDateColor_e::kRed, PdDateColor_e::kGreen, PdDateColor_e::kBlue},
                PdDateColor_e::kBlack);
            PdChangeRules<DtSetNumberingMode>(
                core, params,
                {PdSetNumberingMode_e::kStampForAllPages, PdSetNumberingMode_e::kStampFor1stPage},
                PdSetNumberingMode_e::kOff);
            PdChangeRules<DtSetNumberingColor>(
                core, params,
                {PdSetNumberingColor_e::kCyan, PdSetNumberingColor_e::kMagenta,
                 PdSetNumberingColor_e::kYellow, PdSetNumberingColor_e::kRed,
                 PdSetNumberingColor_e::kGreen, PdSetNumberingColor_e::kBlue},
                PdSetNumberingColor_e::kBlack);
            if (l == PdLayout_e::k4Repeat || l == PdLayout_e::k8Repeat) {
                PdChangeRules<DtPageNumberingMode>(
                    core, params,
                    {PdPageNumberingMode_e::kAllPages, PdPageNumberingMode_e::kNotFrontCover,
                     PdPageNumberingMode_e::kNotFrontBackCover},
                    PdPageNumberingMode_e::kOff);
                PdChangeRules<DtPageNumberingColor>(
                    core, params,
                    {PdPageNumberingColor_e::kCyan, PdPageNumberingColor_e::kMagenta,
                     PdPageNumberingColor_e::kYellow, PdPageNumberingColor_e::kRed,
                     PdPageNumberingColor_e::kGreen, PdPageNumberingColor_e::kBlue},
                    PdPageNumberingColor_e::kBlack);
            }
            return;
        case Group::Orientation:
            if (l == PdLayout_e::k2RepeatReverseTop || l == PdLayout_e::k2RepeatReverseBottom)
                PdChangeRule<DtOrientation>(core, params, PdOrientation_e::kPort,
                                            PdOrientation_e::kLand);
            if (l == PdLayout_e::k2RepeatReverseLeft || l == PdLayout_e::k2RepeatReverseRight)
                PdChangeRule<DtOrientation>(core, params, PdOrientation_e::kLand,
                                            PdOrientation_e::kPort);
            return;
        case Group::Outside:
            SwitchOffOutsidePrinting(core, params);
            return;
        case Group::Covers:
            SwitchOffCovers(core, params);
            return;
        case Group::Inserter:
            SwitchOffPostInserterCovers(core, params);
            return;
    }
}

void PagesInOneOrRepeat(PdCoreData& core, PdConstrainedSetExParams& params, PdLayout_e l) {
    using enum Group;
    struct Order {
        PdLayout_e first, last;
        std::array<Group, 7> groups;
        std::size_t count;
    };
    static constexpr Order kOrders[] = {
        {PdLayout_e::k2in1, PdLayout_e::k2in1, {NUp, Creep, Booklet, Output, Outside, Covers}, 6},
        {PdLayout_e::k4in1Horizontal,
         PdLayout_e::k4in1Vertical,
         {Creep, NUp, Booklet, Output, Stamps, Outside, Covers},
         7},
        {PdLayout_e::k2Repeat,
         PdLayout_e::k2Repeat,
         {NUp, Creep, Booklet, Output, Outside, Inserter},
         6},
        {PdLayout_e::k2RepeatReverseLeft,
         PdLayout_e::k2RepeatReverseBottom,
         {NUp, Creep, Booklet, Output, Orientation, Outside, Inserter},
         7},
        {PdLayout_e::k4Repeat,
         PdLayout_e::k8Repeat,
         {Creep, NUp, Booklet, Output, Stamps, Outside, Inserter},
         7},
    };
    for (Order const& order : kOrders) {
        if (l < order.first || l > order.last) continue;
        for (std::size_t i = 0; i < order.count; ++i) RunGroup(core, params, order.groups[i], l);
    }
}

// A date stamp cannot go with both set and page numbering on the two-repeat-reverse layouts,
// unless the printer lifts that limit.
void DateStampWithNumbering(PdCoreData& core, PdConstrainedSetExParams& params, PdLayout_e l) {
    PdInstallableOptions const* const options = params.m_pInstallableOptions;
    if (options == nullptr ||
        PdIsEqual<DtNo2RRStampConstraints>(core, options, PdNo2RRStampConstraints_e::kInstalled))
        return;
    if (l < PdLayout_e::k2RepeatReverseLeft || l > PdLayout_e::k2RepeatReverseBottom) return;
    for (PdSetNumberingMode_e const s :
         {PdSetNumberingMode_e::kStampFor1stPage, PdSetNumberingMode_e::kStampForAllPages}) {
        for (PdPageNumberingMode_e const p :
             {PdPageNumberingMode_e::kAllPages, PdPageNumberingMode_e::kNotFrontCover,
              PdPageNumberingMode_e::kNotFrontBackCover}) {
            auto const holds = [&] {
                return PdHolds<DtSetNumberingMode>(core, s) &&
                       PdHolds<DtPageNumberingMode>(core, p);
            };
            if (holds())
                PdChangeRule<DtDateStamp>(core, params, PdDateStamp_e::kFrontOnly,
                                          PdDateStamp_e::kOff);
            if (holds())
                PdChangeRule<DtDateStamp>(core, params, PdDateStamp_e::kAll, PdDateStamp_e::kOff);
        }
    }
}

void LayoutRules(PdCoreData& core, PdConstrainedSetExParams& params, PdLayout_e given) {
    PdLayout_e const l = core.Member<DtLayout>().Enum();
    bool const bGutterOff =
        l == PdLayout_e::kNone ||
        (l == PdLayout_e::k2in1 && PdHolds<DtImposQuality>(core, PdImposQuality_e::kNormal)) ||
        l == PdLayout_e::k4in1Horizontal || l == PdLayout_e::k4in1Vertical ||
        l == PdLayout_e::k4Repeat || l == PdLayout_e::k8Repeat;
    if (bGutterOff) PdForceSet<DtGutter>(core, params, 0);
    if (l == PdLayout_e::kNone) {
        SwitchOffCreep(core, params);
        SwitchOffBookletOptions(core, params);
        SwitchOffOutsidePrinting(core, params);
    }
    if (l == PdLayout_e::kBooklet) Booklet(core, params);
    if (l == PdLayout_e::kAdhBinding) AdhesiveBinding(core, params);
    PagesInOneOrRepeat(core, params, l);
    if (l == PdLayout_e::kNone || l == PdLayout_e::k4in1Horizontal ||
        l == PdLayout_e::k4in1Vertical || l == PdLayout_e::k2Repeat || l == PdLayout_e::k4Repeat ||
        l == PdLayout_e::k8Repeat) {
        PdChangeRule<DtImposQuality>(core, params, PdImposQuality_e::kHigh,
                                     PdImposQuality_e::kNormal);
    }
    if (l == PdLayout_e::kNone || (l >= PdLayout_e::k2in1 && l <= PdLayout_e::k8Repeat))
        PdChangeRule<DtMixedSize>(core, params, PdMixedSize_e::kTrue, PdMixedSize_e::kFalse);
    DateStampWithNumbering(core, params, l);
    if (l >= PdLayout_e::kAdhBinding && l <= PdLayout_e::k8Repeat)
        PdChangeRules<DtPosterPrint>(core, params,
                                     {PdPosterPrint_e::kCentral, PdPosterPrint_e::kPartial,
                                      PdPosterPrint_e::kDivided, PdPosterPrint_e::kCentralDivided},
                                     PdPosterPrint_e::kOff);
    if (given != PdLayout_e::kNone) {
        if (!PdHolds<DtPrepend>(core, PdFixedRuleValue<DtPrepend>::sc_value))
            PdSetIfTouchable<DtPrepend>(core, params, PdFixedRuleValue<DtPrepend>::sc_value);
        if (!PdHolds<DtAppend>(core, PdFixedRuleValue<DtAppend>::sc_value))
            PdSetIfTouchable<DtAppend>(core, params, PdFixedRuleValue<DtAppend>::sc_value);
    }
    MatchBindingToFinalPage(core, params);
    CheckPageSizeConstraints(core, params);
    MatchBindingToOrientation(core, params);
    if (l == PdLayout_e::kBooklet && !PdHolds<DtNUpCount>(core, PdNUpCount_e::k1))
        PdForceSet<DtZoom>(core, params, 100);
}

}  // namespace

template <>
void ConstrainedSetEx<DtLayout>(PdCoreData& core, DtLayout::ConstMember_t value,
                                PdConstrainedSetExParams& params) {
    PdRuleFrame<DtLayout>(
        core, value, params, [&] { LayoutRules(core, params, value); },
        [&] { CheckPpsConstraints(core, params); });
}
