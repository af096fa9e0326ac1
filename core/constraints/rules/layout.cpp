// The rule of the layout: what each imposition switches off, then the binding side, the final
// page size, zoom and the per-page settings brought in line with it.

#include <array>
#include <cstddef>

#include "core/constraints/binding_side_rules.h"
#include "core/constraints/change_rule_list.h"
#include "core/constraints/page_size_check.h"
#include "core/constraints/pps_constraints.h"

namespace {

constexpr unsigned int sc_nNoJob = 4294967295u;

void SwitchOffOutsidePrinting(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (PdHolds<DtRingBinding>(core, 0)) PdChangeRule<DtDatePrintOnOutside>(core, params, 1, 0);
    if (PdHolds<DtRingBinding>(core, 0)) {
        PdChangeRule<DtPageNumberingPrintOnOutside>(core, params, 1, 0);
    }
    if (PdHolds<DtRingBinding>(core, 0)) {
        PdChangeRule<DtSetNumberingPrintOnOutside>(core, params, 1, 0);
    }
}

void SwitchOffCreep(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdForceSet<DtCreep>(core, params, 0);
    PdChangeRule<DtCreepInputUnit>(core, params, 1, 0);
}

void SwitchOffBookletOptions(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdChangeRule<DtBookletSplitting>(core, params, 1, 0);
    PdChangeRule<DtBookletBlankInsertion>(core, params, 1, 0);
}

void SwitchOffNUp(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdChangeRules<DtNUpCount>(core, params, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 0);
}

void SwitchOffPostInserterCovers(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdChangeRules<DtPIBackCoverTray>(core, params, {1, 2}, 0);
    PdChangeRules<DtPIFrontCoverTray>(core, params, {1, 2}, 0);
}

void SwitchOffCovers(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdChangeRules<DtBackCoverTray>(core, params, {1, 2, 3, 4, 5, 6}, 0);
    PdChangeRules<DtPIBackCoverTray>(core, params, {1, 2}, 0);
    PdChangeRules<DtFrontCoverTray>(core, params, {1, 2, 3, 4, 5, 6}, 0);
    PdChangeRules<DtPIFrontCoverTray>(core, params, {1, 2}, 0);
}

void SwitchOffBindingFinishing(PdCoreData& core, PdConstrainedSetExParams& params) {
    using Staple = PdStaple_e;
    using Punch = PdPunch_e;
    PdChangeRules<DtStaple>(
        core, params,
        {Staple::k1StapleLeft, Staple::k1StapleRight, Staple::k1Staple, Staple::k2Staples,
         Staple::k2StaplesNarrow, Staple::k2StaplesNormal, Staple::k2StaplesWide},
        Staple::kNone);
    PdChangeRules<DtPunch>(core, params,
                           {Punch::k2Holes, Punch::k3Holes, Punch::k4Holes, Punch::kGBCStreampunch},
                           Punch::kNone);
    PdChangeRule<DtRingBinding>(core, params, PdRingBinding_e::kTrue, PdRingBinding_e::kFalse);
}

void ForFaceUpOutputInOrder(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (PdHolds<DtFaceUp>(core, PdFaceUp_e::kTrue)) {
        PdChangeRule<DtNTo1>(core, params, PdNTo1_e::kFalse, PdNTo1_e::kTrue);
    }
}

void Booklet(PdCoreData& core, PdConstrainedSetExParams& params) {
    using Fold = PdFold_e;
    PdChangeRule<DtDuplex>(core, params, PdDuplex_e::kFalse, PdDuplex_e::kTrue);
    PdChangeRules<DtFold>(core, params,
                          {Fold::kDoubleParallel, Fold::kGateFold, Fold::kLetterFold, Fold::kZigZag,
                           Fold::kZFold, Fold::kMultiLetterFold},
                          Fold::kNone);
    if (PdHolds<DtFold>(core, Fold::kMultiCenterFold)) {
        PdChangeRule<DtFoldDirection>(core, params, PdFoldDirection_e::kInside,
                                      PdFoldDirection_e::kOutside);
    }
    SwitchOffBindingFinishing(core, params);
    PdChangeRules<DtPerfectBindMode>(core, params, {1, 2, 3, 4, 5}, 0);
    for (unsigned int const n : {1u, 3u, 5u, 7u, 9u, 2u, 4u, 6u, 8u, 10u}) {
        if (PdHolds<DtNUpCount>(core, n)) PdChangeRule<DtFullBleed>(core, params, 1, 0);
    }
    for (unsigned int const n : {1u, 3u, 5u, 7u, 9u, 2u, 4u, 6u, 8u, 10u}) {
        if (PdHolds<DtNUpCount>(core, n)) PdChangeRule<DtScaleToFit>(core, params, 1, 0);
    }
    ForFaceUpOutputInOrder(core, params);
    PdChangeRule<DtSeparation>(core, params, 1, 0);
    PdChangeRules<DtPrintPosition>(core, params, {0, 2}, 1);
    PdForceSet<DtFrontSheets>(core, params, 1);
    PdForceSet<DtBackSheets>(core, params, 1);
    PdChangeRules<DtCrease>(core, params, {1, 2, 3, 4}, 0);
}

void AdhesiveBinding(PdCoreData& core, PdConstrainedSetExParams& params) {
    using Fold = PdFold_e;
    PdChangeRule<DtDuplex>(core, params, PdDuplex_e::kFalse, PdDuplex_e::kTrue);
    PdChangeRules<DtBackCoverTray>(core, params, {1, 2, 3, 4, 5, 6}, 0);
    PdChangeRules<DtPIBackCoverTray>(core, params, {1, 2}, 0);
    PdChangeRules<DtFrontCoverTray>(core, params, {1, 2, 3, 4, 5, 6}, 0);
    PdChangeRules<DtPIFrontCoverTray>(core, params, {1, 2}, 0);
    PdChangeRules<DtFold>(core, params,
                          {Fold::kDoubleParallel, Fold::kGateFold, Fold::kLetterFold, Fold::kZigZag,
                           Fold::kMultiLetterFold, Fold::kZFold, Fold::kMultiCenterFold},
                          Fold::kNone);
    if (PdHolds<DtFold>(core, Fold::kCenterFold)) {
        PdChangeRule<DtFoldDirection>(core, params, PdFoldDirection_e::kInside,
                                      PdFoldDirection_e::kOutside);
    }
    SwitchOffBindingFinishing(core, params);
    SwitchOffNUp(core, params);
    ForFaceUpOutputInOrder(core, params);
    SwitchOffCreep(core, params);
    PdChangeRules<DtPerfectBindMode>(core, params, {1, 2, 3, 4, 5}, 0);
    SwitchOffBookletOptions(core, params);
    PdChangeRules<DtPrintPosition>(core, params, {0, 2}, 1);
    PdChangeRule<DtSeparation>(core, params, 1, 0);
    PdChangeRules<DtCrease>(core, params, {1, 2, 3, 4}, 0);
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

void RunGroup(PdCoreData& core, PdConstrainedSetExParams& params, Group group, unsigned int l) {
    switch (group) {
        case Group::NUp:
            SwitchOffNUp(core, params);
            return;
        case Group::Creep:
            SwitchOffCreep(core, params);
            return;
        case Group::Booklet:
            PdChangeRules<DtPerfectBindMode>(core, params, {1, 2, 3, 4, 5}, 0);
            SwitchOffBookletOptions(core, params);
            return;
        case Group::Output:
            PdChangeRule<DtCollate>(core, params, 1, 0);
            PdChangeRules<DtPrintPosition>(core, params, {0, 2}, 1);
            PdChangeRule<DtSeparation>(core, params, 1, 0);
            PdChangeRule<DtChapterMode>(core, params, 1, 0);
            return;
        case Group::Stamps:
            PdChangeRules<DtDateStamp>(core, params, {2, 1}, 0);
            PdChangeRules<DtDateColor>(core, params, {4, 5, 6, 1, 2, 3}, 0);
            PdChangeRules<DtSetNumberingMode>(core, params, {2, 1}, 0);
            PdChangeRules<DtSetNumberingColor>(core, params, {4, 5, 6, 1, 2, 3}, 0);
            if (l == 11 || l == 12) {
                PdChangeRules<DtPageNumberingMode>(core, params, {1, 2, 3}, 0);
                PdChangeRules<DtPageNumberingColor>(core, params, {4, 5, 6, 1, 2, 3}, 0);
            }
            return;
        case Group::Orientation:
            if (l == 9 || l == 10) PdChangeRule<DtOrientation>(core, params, 0, 1);
            if (l == 7 || l == 8) PdChangeRule<DtOrientation>(core, params, 1, 0);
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

void PagesInOneOrRepeat(PdCoreData& core, PdConstrainedSetExParams& params, unsigned int l) {
    using enum Group;
    struct Order {
        unsigned int first, last;
        std::array<Group, 7> groups;
        std::size_t count;
    };
    static constexpr Order kOrders[] = {
        {3, 3, {NUp, Creep, Booklet, Output, Outside, Covers}, 6},
        {4, 5, {Creep, NUp, Booklet, Output, Stamps, Outside, Covers}, 7},
        {6, 6, {NUp, Creep, Booklet, Output, Outside, Inserter}, 6},
        {7, 10, {NUp, Creep, Booklet, Output, Orientation, Outside, Inserter}, 7},
        {11, 12, {Creep, NUp, Booklet, Output, Stamps, Outside, Inserter}, 7},
    };
    for (Order const& order : kOrders) {
        if (l < order.first || l > order.last) continue;
        for (std::size_t i = 0; i < order.count; ++i) RunGroup(core, params, order.groups[i], l);
    }
}

// A date stamp cannot go with both set and page numbering on the two-repeat-reverse layouts,
// unless the printer lifts that limit.
void DateStampWithNumbering(PdCoreData& core, PdConstrainedSetExParams& params, unsigned int l) {
    PdInstallableOptions const* const options = params.m_pInstallableOptions;
    if (options == nullptr || PdIsEqual<DtNo2RRStampConstraints>(core, options, 1)) return;
    if (l < 7 || l > 10) return;
    for (unsigned int const s : {1u, 2u}) {
        for (unsigned int const p : {1u, 2u, 3u}) {
            auto const holds = [&] {
                return PdHolds<DtSetNumberingMode>(core, s) &&
                       PdHolds<DtPageNumberingMode>(core, p);
            };
            if (holds()) PdChangeRule<DtDateStamp>(core, params, 1, 0);
            if (holds()) PdChangeRule<DtDateStamp>(core, params, 2, 0);
        }
    }
}

void LayoutRules(PdCoreData& core, PdConstrainedSetExParams& params, unsigned int given) {
    unsigned int const l = core.Member<DtLayout>().Val();
    bool const bGutterOff = l == 0 || (l == 3 && PdHolds<DtImposQuality>(core, 0)) || l == 4 ||
                            l == 5 || l == 11 || l == 12;
    if (bGutterOff) PdForceSet<DtGutter>(core, params, 0);
    if (l == 0) {
        SwitchOffCreep(core, params);
        SwitchOffBookletOptions(core, params);
        SwitchOffOutsidePrinting(core, params);
    }
    if (l == 2) Booklet(core, params);
    if (l == 1) AdhesiveBinding(core, params);
    PagesInOneOrRepeat(core, params, l);
    if (l == 0 || l == 4 || l == 5 || l == 6 || l == 11 || l == 12) {
        PdChangeRule<DtImposQuality>(core, params, 1, 0);
    }
    if (l == 0 || (l >= 3 && l <= 12)) PdChangeRule<DtMixedSize>(core, params, 1, 0);
    DateStampWithNumbering(core, params, l);
    if (l >= 1 && l <= 12) PdChangeRules<DtPosterPrint>(core, params, {1, 2, 3, 4}, 0);
    if (given != 0) {
        if (!PdHolds<DtPrepend>(core, sc_nNoJob))
            PdSetIfTouchable<DtPrepend>(core, params, sc_nNoJob);
        if (!PdHolds<DtAppend>(core, sc_nNoJob))
            PdSetIfTouchable<DtAppend>(core, params, sc_nNoJob);
    }
    MatchBindingToFinalPage(core, params);
    CheckPageSizeConstraints(core, params);
    MatchBindingToOrientation(core, params);
    if (l == 2 && !PdHolds<DtNUpCount>(core, 0)) PdForceSet<DtZoom>(core, params, 100);
}

}  // namespace

template <>
void ConstrainedSetEx<DtLayout>(PdCoreData& core, DtLayout::ConstMember_t value,
                                PdConstrainedSetExParams& params) {
    PdRuleFrame<DtLayout>(
        core, value, params, [&] { LayoutRules(core, params, static_cast<unsigned int>(value)); },
        [&] { CheckPpsConstraints(core, params); });
}
