// Duplex: what cannot go with two-sided (or one-sided) printing is switched off, a final page
// size that the duplex, output-order, staple or punch lists forbid is repaired around duplex,
// and media the duplex unit cannot take give way.

#include "core/constraints/change_rule_list.h"
#include "core/constraints/media_resolution.h"
#include "core/constraints/paper_size_resolution.h"
#include "core/constraints/pps_constraints.h"
#include "core/constraints/rules/output_order_sizes.h"

namespace {

// Duplex is asked for anew before each change, and a value that is neither kTrue nor kFalse
// matches none of the rules.
void DuplexDirectRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    auto const duplexIs = [&](PdDuplex_e duplex) {
        return PdRuleIs<DtDuplex>(core, params, duplex);
    };
    if (duplexIs(PdDuplex_e::kFalse)) {
        PdChangeRule<DtLayout>(core, params, PdLayout_e::kBooklet, PdLayout_e::kNone);
    }
    if (duplexIs(PdDuplex_e::kFalse)) {
        PdChangeRule<DtLayout>(core, params, PdLayout_e::kAdhBinding, PdLayout_e::kNone);
    }
    if (duplexIs(PdDuplex_e::kTrue)) {
        PdChangeRule<DtSeparation>(core, params, PdSeparation_e::kTrue, PdSeparation_e::kFalse);
    }
    if (duplexIs(PdDuplex_e::kFalse)) {
        PdChangeRule<DtImageShiftType>(core, params, PdImageShiftType_e::kSeparateFrontBack,
                                       PdImageShiftType_e::kAllEqual);
    }
    if (duplexIs(PdDuplex_e::kFalse)) {
        PdChangeRule<DtChapterMode>(core, params, PdChapterMode_e::kTrue, PdChapterMode_e::kFalse);
    }
    if (duplexIs(PdDuplex_e::kFalse)) {
        // The counterpart of the rule in cut_marks.cpp: there kOnlyFront turns duplex on, here
        // turning duplex off gives up kOnlyFront. Whichever of the two is set last decides.
        PdChangeRule<DtCutMarkDuplex>(core, params, PdCutMarkDuplex_e::kOnlyFront,
                                      PdCutMarkDuplex_e::kBothSides);
    }
    // The job holds one poster mode at a time, so at most one pass finds its value and sets kOff.
    for (PdPosterPrint_e const poster : kPosterModes) {
        if (duplexIs(PdDuplex_e::kTrue)) {
            PdChangeRule<DtPosterPrint>(core, params, poster, PdPosterPrint_e::kOff);
        }
    }
}

// Builds a condition on the record it is handed, not on core, so it can be asked about another
// record too. The duplex and finishing values are copied because they come from loop variables;
// params is held by reference and must outlive the condition.
template <typename DtFinishing>
auto DuplexWith(PdConstrainedSetExParams const& params, PdDuplex_e duplex,
                PdValue_t<DtFinishing> value) {
    return [&params, duplex, value](PdCoreData const& record) {
        return PdRuleIs<DtDuplex>(record, params, duplex) &&
               PdRuleIs<DtFinishing>(record, params, value);
    };
}

// The order is duplex itself, output order, staples, then punching, so a later step works on the
// page size the earlier ones left. The first call names no option to fall back on, whereas the
// staple and punch calls name kNone.
void PageSizeRemedies(PdCoreData& core, PdConstrainedSetExParams& params) {
    ResolvePaperSizeConstraint(
        core, params,
        [&params](PdCoreData const& record) {
            return PdRuleIs<DtDuplex>(record, params, PdDuplex_e::kTrue);
        },
        PdPaperSizeConstraintDuplex, PdBestSizeLarge);
    ResolveOutputOrderPaperSizes<DtFaceUp>(core, params);
    struct Sided {
        PdDuplex_e duplex;
        PdPaperSizeConstraint_e staple, punch;
    };
    // Pairs each side with its own size lists, since a staple or punch may allow other sizes on
    // two-sided than on one-sided output. The condition includes the side, so the entry for the
    // other side does not apply.
    constexpr Sided sc_sides[] = {
        {PdDuplex_e::kFalse, PdPaperSizeConstraintStapleSimplex,
         PdPaperSizeConstraintPunch2HolesSimplex},
        {PdDuplex_e::kTrue, PdPaperSizeConstraintStapleDuplex,
         PdPaperSizeConstraintPunch2HolesDuplex},
    };
    // All staples are tried for one-sided output before any for two-sided output, in the order of
    // kStapleOrder.
    for (Sided const& side : sc_sides) {
        for (PdStaple_e const staple : kStapleOrder) {
            ResolvePaperSizeConstraint<DtStaple>(core, params,
                                                 DuplexWith<DtStaple>(params, side.duplex, staple),
                                                 side.staple, PdStaple_e::kNone, PdBestSizeLarge);
        }
    }
    for (Sided const& side : sc_sides) {
        ResolvePaperSizeConstraint<DtPunch>(
            core, params, DuplexWith<DtPunch>(params, side.duplex, PdPunch_e::k2Holes), side.punch,
            PdPunch_e::kNone, PdBestSizeLarge);
    }
}

// Conflicting options go first, then page sizes, and media last.
void DuplexRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    DuplexDirectRules(core, params);
    PageSizeRemedies(core, params);
    // The condition is a plain bool, worked out after the page-size step, so it reflects the
    // record as that step left it. kFalse is the duplex value named for the case that two-sided
    // output has to give way.
    ResolveMediaDataConstraint<DtDuplex>(core, params,
                                         PdRuleIs<DtDuplex>(core, params, PdDuplex_e::kTrue),
                                         PdMediaDataConstraintDuplex, PdDuplex_e::kFalse);
}

}  // namespace

template <>
void ConstrainedSetEx<DtDuplex>(PdCoreData& core, DtDuplex::ConstMember_t value,
                                PdConstrainedSetExParams& params) {
    // The PPS check is handed over as a callback of its own, apart from the rules, so it is not
    // part of the rule body.
    PdRuleFrame<DtDuplex>(
        core, value, params, [&] { DuplexRules(core, params); },
        [&] { CheckPpsConstraints(core, params); });
}
