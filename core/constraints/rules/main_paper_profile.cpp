// The main paper profile: the target paper size follows a profile that gives a page size, and
// gives that choice back when there is no profile or it has no page size.

#include "core/constraints/pps_constraints.h"
#include "core/constraints/rule_frame.h"
#include "core/model/paper_conversions.h"
#include "core/model/paper_numberings.h"

namespace {

// The paper-profile index that chooses no profile.
constexpr unsigned int kNoProfile = 0;

bool MainProfileWithoutPageSize(PdCoreData const& core) {
    return PdIsPaperProfileWithNoPageSize(PaperProfileFeatures_MainPaper, core);
}

void MainPaperProfileRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    bool const profile = !PdRuleIs<DtMainPaperProfileIndex>(
        core, params, PdValueOfNumber<DtMainPaperProfileIndex>(kNoProfile));
    if (!profile) {
        PdChangeRule<DtTargetPaperSize>(core, params, PdTargetPaperSize_e::kPaperProfile,
                                        PdTargetPaperSize_e::kAuto);
        return;
    }
    if (!params.IsTouchable<DtTargetPaperSize>(core)) return;
    bool const byProfile =
        PdRuleIs<DtTargetPaperSize>(core, params, PdTargetPaperSize_e::kPaperProfile);
    if (!MainProfileWithoutPageSize(core) && !byProfile) {
        PdRuleSet<DtTargetPaperSize>(core, params, PdTargetPaperSize_e::kPaperProfile);
    }
    if (MainProfileWithoutPageSize(core) &&
        PdRuleIs<DtTargetPaperSize>(core, params, PdTargetPaperSize_e::kPaperProfile)) {
        PdRuleSet<DtTargetPaperSize>(core, params, PdTargetPaperSize_e::kAuto);
    }
}

}  // namespace

template <>
void ConstrainedSetEx<DtMainPaperProfileIndex>(PdCoreData& core,
                                               DtMainPaperProfileIndex::ConstMember_t value,
                                               PdConstrainedSetExParams& params) {
    PdRuleFrame<DtMainPaperProfileIndex>(
        core, value, params, [&] { MainPaperProfileRules(core, params); },
        [&] { CheckPpsConstraints(core, params); });
}
