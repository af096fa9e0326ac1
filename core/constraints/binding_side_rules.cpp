#include "core/constraints/binding_side_rules.h"

#include "core/constraints/change_rule_list.h"
#include "core/model/binding_side.h"
#include "core/model/final_page_size.h"

namespace {

constexpr unsigned int sc_nTop = 2;

PdBinding_e BestOtherSide(PdCoreData const& core, PdBinding_e binding) {
    return PdGetBestOtherBindingSide(binding, core.Member<DtStaple>().Enum(),
                                     core.Member<DtNUpCount>().Enum(),
                                     core.Member<DtLayout>().Enum());
}

bool IsOneOf(long long value, std::initializer_list<long long> values) {
    for (long long const v : values) {
        if (v == value) return true;
    }
    return false;
}

}  // namespace

void MatchBindingToOrientation(PdCoreData& core, PdConstrainedSetExParams& params) {
    long long const layout = core.Member<DtLayout>().Val();
    long long const nup = core.Member<DtNUpCount>().Val();
    bool const bTop = PdHolds<DtBinding>(core, sc_nTop);
    bool const bPortrait = PdHolds<DtOrientation>(core, 0);
    bool const bLandscape = PdHolds<DtOrientation>(core, 1);
    bool bWrong = false;
    if (layout == 1 || (layout == 2 && IsOneOf(nup, {0, 3, 4, 9, 10, 11, 12}))) {
        bWrong = (bPortrait && bTop) || (bLandscape && !bTop);
    } else if (layout == 2 && IsOneOf(nup, {1, 2, 5, 6, 7, 8})) {
        bWrong = (bLandscape && bTop) || (bPortrait && !bTop);
    }
    if (!bWrong || !params.IsTouchable<DtBinding>(core)) return;
    PdRuleSet<DtBinding>(core, params, BestOtherSide(core, core.Member<DtBinding>().Enum()));
}

void MatchBindingToFinalPage(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (!PdIsBindingSideRelevant(core.Member<DtStaple>().Enum(), core.Member<DtPunch>().Enum(),
                                 core.Member<DtFold>().Enum())) {
        return;
    }
    PdFinalPageSize const finalPage = PdGetFinalPageSize(core);
    unsigned int const f = finalPage.m_nFeedDir;
    unsigned int const o = finalPage.m_nOrientation;
    if (core.Member<DtMainPaperProfileIndex>().Val() == 0) {
        struct Check {
            unsigned int feed, orientation, binding, feedDir;
        };
        constexpr Check kChecks[] = {{1, 0, 2, 1}, {2, 0, 0, 2}, {2, 0, 1, 2},
                                     {2, 1, 2, 2}, {1, 1, 0, 1}, {1, 1, 1, 1}};
        for (Check const& c : kChecks) {
            if (f == c.feed && o == c.orientation && PdHolds<DtBinding>(core, c.binding)) {
                PdChangeRule<DtFeedDir>(core, params, c.feedDir, 0);
            }
        }
        return;
    }
    bool const bSideWanted = (f == 2 && o == 1) || (f == 1 && o == 0);
    bool const bTopWanted = (f == 2 && o == 0) || (f == 1 && o == 1);
    if (bSideWanted && params.IsTouchable<DtBinding>(core) && PdHolds<DtBinding>(core, sc_nTop)) {
        PdRuleSet<DtBinding>(core, params, BestOtherSide(core, PdBinding_e(sc_nTop)));
    }
    if (bTopWanted && params.IsTouchable<DtBinding>(core) &&
        (PdHolds<DtBinding>(core, 0) || PdHolds<DtBinding>(core, 1))) {
        PdRuleSet<DtBinding>(core, params, sc_nTop);
    }
}
