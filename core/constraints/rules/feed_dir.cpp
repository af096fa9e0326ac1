// The feed direction: the binding follows the edge that lies along it, and a size that may not
// be fed this way tries the other binding side and then another target paper size.

#include "core/constraints/page_size_check.h"
#include "core/constraints/paper_size_resolution.h"
#include "core/model/binding_side.h"
#include "core/model/setting_values.h"

namespace {

void AlignBindingSide(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (!PdIsBindingSideRelevant(core.Member<DtStaple>().Enum(), core.Member<DtPunch>().Enum(),
                                 core.Member<DtFold>().Enum())) {
        return;
    }
    PdFinalPageSize const page = PdGetFinalPageSize(core);
    PdFeedDir_e const feed = page.m_nFeedDir;
    PdOrientation_e const orientation = page.m_nOrientation;
    bool const bAcross =
        (feed == PdFeedDir_e::kShortEdge && orientation == PdOrientation_e::kLand) ||
        (feed == PdFeedDir_e::kLongEdge && orientation == PdOrientation_e::kPort);
    bool const bAlong =
        (feed == PdFeedDir_e::kShortEdge && orientation == PdOrientation_e::kPort) ||
        (feed == PdFeedDir_e::kLongEdge && orientation == PdOrientation_e::kLand);
    if (bAcross) {
        PdChangeRule<DtBinding>(
            core, params, PdBinding_e::kTop,
            PdGetBestOtherBindingSide(PdBinding_e::kTop, core.Member<DtStaple>().Enum(),
                                      core.Member<DtNUpCount>().Enum(),
                                      core.Member<DtLayout>().Enum()));
    }
    if (bAlong) {
        PdChangeRule<DtBinding>(core, params, PdBinding_e::kLeft, PdBinding_e::kTop);
        PdChangeRule<DtBinding>(core, params, PdBinding_e::kRight, PdBinding_e::kTop);
    }
}

void FeedDirRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    AlignBindingSide(core, params);
    for (PdFeedDir_e feed : {PdFeedDir_e::kLongEdge, PdFeedDir_e::kShortEdge}) {
        auto const chosen = [feed](PdCoreData const& record) {
            return record.Member<DtFeedDir>().Val() == PdNumberOf(feed);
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
