// The feed direction: the binding follows the edge that lies along it, and a size that may not
// be fed this way tries the other binding side and then another target paper size.

#include "core/constraints/page_size_check.h"
#include "core/constraints/paper_size_resolution.h"
#include "core/model/binding_side.h"

namespace {

constexpr unsigned int sc_nLef = 1;
constexpr unsigned int sc_nSef = 2;
constexpr unsigned int sc_nPortrait = 0;
constexpr unsigned int sc_nLandscape = 1;
constexpr unsigned int sc_nTopBinding = 2;

void AlignBindingSide(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (!PdIsBindingSideRelevant(core.Member<DtStaple>().Enum(), core.Member<DtPunch>().Enum(),
                                 core.Member<DtFold>().Enum())) {
        return;
    }
    PdFinalPageSize const page = PdGetFinalPageSize(core);
    unsigned int const feed = page.m_nFeedDir;
    unsigned int const orientation = page.m_nOrientation;
    bool const bAcross = (feed == sc_nSef && orientation == sc_nLandscape) ||
                         (feed == sc_nLef && orientation == sc_nPortrait);
    bool const bAlong = (feed == sc_nSef && orientation == sc_nPortrait) ||
                        (feed == sc_nLef && orientation == sc_nLandscape);
    if (bAcross) {
        PdChangeRule<DtBinding>(
            core, params, sc_nTopBinding,
            PdGetBestOtherBindingSide(PdBinding_e(sc_nTopBinding), core.Member<DtStaple>().Enum(),
                                      core.Member<DtNUpCount>().Enum(),
                                      core.Member<DtLayout>().Enum()));
    }
    if (bAlong) {
        PdChangeRule<DtBinding>(core, params, 0u, sc_nTopBinding);
        PdChangeRule<DtBinding>(core, params, 1u, sc_nTopBinding);
    }
}

void FeedDirRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    AlignBindingSide(core, params);
    for (unsigned int feed : {sc_nLef, sc_nSef}) {
        auto const chosen = [feed](PdCoreData const& record) {
            return record.Member<DtFeedDir>().Val() == feed;
        };
        ResolvePaperSizeConstraint(core, params, chosen, PdPaperSizeConstraintFeedDirection,
                                   PdBestSizeLarge);
    }
}

}  // namespace

template <>
void ConstrainedSetEx<DtFeedDir>(PdCoreData& core, DtFeedDir::ConstMember_t value,
                                 PdConstrainedSetExParams& params) {
    PdRuleFrame<DtFeedDir>(
        core, value, params, [&] { FeedDirRules(core, params); },
        [&] { CheckPageSizeConstraints(core, params); });
}
