// Trimming of folded output: only the multi centre fold is trimmed, the post-inserter covers
// cannot be, and the trimmer has page sizes and media of its own.

#include "core/constraints/media_resolution.h"
#include "core/constraints/paper_size_resolution.h"
#include "core/constraints/rules/finishing_rows.h"

namespace {

bool Trimmed(PdCoreData const& core) { return core.Member<DtTrim>().Enum() == PdTrim_e::kTrue; }

void TrimRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    for (PdFold_e const fold : kFoldsButMultiCenter) {
        if (Trimmed(core)) PdChangeRule<DtFold>(core, params, fold, PdFold_e::kMultiCenterFold);
    }
    for (auto const tray : kPIFrontCoverTrays) {
        if (Trimmed(core) && PdRuleIs<DtPostInserter>(core, params, PdPostInserter_e::kCV_PI10)) {
            PdChangeRule<DtPIFrontCoverTray>(core, params, tray, PdPIFrontCoverTray_e::kNone);
        }
    }
    for (auto const tray : kPIBackCoverTrays) {
        if (Trimmed(core) && PdRuleIs<DtPostInserter>(core, params, PdPostInserter_e::kCV_PI10)) {
            PdChangeRule<DtPIBackCoverTray>(core, params, tray, PdPIBackCoverTray_e::kNone);
        }
    }
    ResolvePaperSizeConstraint(core, params, Trimmed, PdPaperSizeConstraintTrim, PdBestSizeLarge);
    ResolveMediaDataConstraint<DtTrim>(core, params, Trimmed(core), PdMediaDataConstraintTrim,
                                       PdTrim_e::kFalse);
}

}  // namespace

template <>
void ConstrainedSetEx<DtTrim>(PdCoreData& core, DtTrim::ConstMember_t value,
                              PdConstrainedSetExParams& params) {
    PdRuleFrame<DtTrim>(core, value, params, [&] { TrimRules(core, params); });
}
