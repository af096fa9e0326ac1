/*
 * Repairs a binding side that does not fit the page. One rule compares the binding with the
 * orientation for booklet and adhesive layouts; the other compares it with the feed direction and
 * orientation of the final page, and changes either the feed or the binding. Changes go through
 * the rule helpers with the caller's params, and a binding that the params do not let the rules
 * touch stays as it is.
 */
#include "core/constraints/binding_side_rules.h"

#include "core/constraints/change_rule_list.h"
#include "core/model/binding_side.h"
#include "core/model/final_page_size.h"

namespace {

PdBinding_e BestOtherSide(PdCoreData const& core, PdBinding_e binding) {
    return PdGetBestOtherBindingSide(binding, core.Member<DtStaple>().Enum(),
                                     core.Member<DtNUpCount>().Enum(),
                                     core.Member<DtLayout>().Enum());
}

bool IsOneOf(PdNUpCount_e value, std::initializer_list<PdNUpCount_e> values) {
    for (PdNUpCount_e const v : values) {
        if (v == value) return true;
    }
    return false;
}

}  // namespace

void MatchBindingToOrientation(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdLayout_e const layout = core.Member<DtLayout>().Enum();
    PdNUpCount_e const nup = core.Member<DtNUpCount>().Enum();
    bool const bTop = PdHolds<DtBinding>(core, PdBinding_e::kTop);
    bool const bPortrait = PdHolds<DtOrientation>(core, PdOrientation_e::kPort);
    bool const bLandscape = PdHolds<DtOrientation>(core, PdOrientation_e::kLand);
    bool bWrong = false;
    // Adhesive binding takes this branch for every N-up count, booklet only for the counts listed.
    if (layout == PdLayout_e::kAdhBinding ||
        (layout == PdLayout_e::kBooklet &&
         IsOneOf(nup,
                 {PdNUpCount_e::k1, PdNUpCount_e::k4, PdNUpCount_e::k4Reverse, PdNUpCount_e::k9,
                  PdNUpCount_e::k9Reverse, PdNUpCount_e::k16, PdNUpCount_e::k16Reverse}))) {
        // Portrait wants a side binding and landscape a top one. A 1-up landscape booklet bound
        // left is therefore wrong and goes to the best other side of left. An orientation that is
        // neither leaves bWrong false.
        bWrong = (bPortrait && bTop) || (bLandscape && !bTop);
    } else if (layout == PdLayout_e::kBooklet &&
               IsOneOf(nup, {PdNUpCount_e::k2, PdNUpCount_e::k2Reverse, PdNUpCount_e::k6,
                             PdNUpCount_e::k6Reverse, PdNUpCount_e::k8, PdNUpCount_e::k8Reverse})) {
        // The reverse of the branch above: with 2, 6 or 8 pages the sheet is turned, so landscape
        // wants a side and portrait the top.
        bWrong = (bLandscape && bTop) || (bPortrait && !bTop);
    }
    if (!bWrong || !params.IsTouchable<DtBinding>(core)) return;
    PdRuleSet<DtBinding>(core, params, BestOtherSide(core, core.Member<DtBinding>().Enum()));
}

void MatchBindingToFinalPage(PdCoreData& core, PdConstrainedSetExParams& params) {
    // Without a staple, punch or fold that depends on the side, neither the feed nor the binding
    // needs to change.
    if (!PdIsBindingSideRelevant(core.Member<DtStaple>().Enum(), core.Member<DtPunch>().Enum(),
                                 core.Member<DtFold>().Enum())) {
        return;
    }
    // Read once before any change, so the checks below all judge the same page.
    PdFinalPageSize const finalPage = PdGetFinalPageSize(core);
    PdFeedDir_e const f = finalPage.m_nFeedDir;
    PdOrientation_e const o = finalPage.m_nOrientation;
    if (core.Member<DtMainPaperProfileIndex>().Enum() == PdMainPaperProfileIndex_e::kNone) {
        struct Check {
            PdFeedDir_e feed;
            PdOrientation_e orientation;
            PdBinding_e binding;
            PdFeedDir_e feedDir;
        };
        // The pairs of feed and orientation that clash with each binding. They are the same
        // clashes that the flags further down find; here the feed gives way, there the binding
        // does. The last column repeats the feed as the value to be replaced by automatic.
        constexpr Check kChecks[] = {{PdFeedDir_e::kLongEdge, PdOrientation_e::kPort,
                                      PdBinding_e::kTop, PdFeedDir_e::kLongEdge},
                                     {PdFeedDir_e::kShortEdge, PdOrientation_e::kPort,
                                      PdBinding_e::kLeft, PdFeedDir_e::kShortEdge},
                                     {PdFeedDir_e::kShortEdge, PdOrientation_e::kPort,
                                      PdBinding_e::kRight, PdFeedDir_e::kShortEdge},
                                     {PdFeedDir_e::kShortEdge, PdOrientation_e::kLand,
                                      PdBinding_e::kTop, PdFeedDir_e::kShortEdge},
                                     {PdFeedDir_e::kLongEdge, PdOrientation_e::kLand,
                                      PdBinding_e::kLeft, PdFeedDir_e::kLongEdge},
                                     {PdFeedDir_e::kLongEdge, PdOrientation_e::kLand,
                                      PdBinding_e::kRight, PdFeedDir_e::kLongEdge}};
        for (Check const& c : kChecks) {
            if (f == c.feed && o == c.orientation && PdHolds<DtBinding>(core, c.binding)) {
                PdChangeRule<DtFeedDir>(core, params, c.feedDir, PdFeedDir_e::kAuto);
            }
        }
        return;
    }
    // At most one of the two flags is true, as the page has one feed and one orientation, so the
    // second change cannot undo the first. An automatic feed sets neither.
    bool const bSideWanted = (f == PdFeedDir_e::kShortEdge && o == PdOrientation_e::kLand) ||
                             (f == PdFeedDir_e::kLongEdge && o == PdOrientation_e::kPort);
    bool const bTopWanted = (f == PdFeedDir_e::kShortEdge && o == PdOrientation_e::kPort) ||
                            (f == PdFeedDir_e::kLongEdge && o == PdOrientation_e::kLand);
    if (bSideWanted && params.IsTouchable<DtBinding>(core) &&
        PdHolds<DtBinding>(core, PdBinding_e::kTop)) {
        // Top can give way to left or right, so the best side has to be chosen; in the other
        // direction top is the only goal.
        PdRuleSet<DtBinding>(core, params, BestOtherSide(core, PdBinding_e::kTop));
    }
    if (bTopWanted && params.IsTouchable<DtBinding>(core) &&
        (PdHolds<DtBinding>(core, PdBinding_e::kLeft) ||
         PdHolds<DtBinding>(core, PdBinding_e::kRight))) {
        PdRuleSet<DtBinding>(core, params, PdBinding_e::kTop);
    }
}
