// The per-page tray list: storing a list makes the job's settings give way to its page ranges,
// entry by entry; the list itself is never rewritten here. Repeating the per-page settings has no
// rules of its own but the per-page check.

#include "core/constraints/per_page_availability.h"
#include "core/constraints/pps_constraints.h"
#include "core/constraints/rule_frame.h"
#include "core/constraints/rules/page_specific_entry_rules.h"
#include "core/model/tray_lists.h"

namespace {

void PageSpecificTraysRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdTrayRanges_t list;
    // A list that cannot be read says nothing about the pages: it is not an empty list.
    if (!PdDecodeToList(core.Member<DtPageSpecificTrays>().Val(), DtPageSpecificTrays::kSize, list,
                        false, false)) {
        return;
    }
    for (PdRangeOf<PdTrayData> const& entry : list) {
        if (PdIsPerPageEntrySkipped(entry.m_value, PdAreTabsGenerallyAllowed(core),
                                    PdAllowOnlyInsertBlankBefore1stPage(core))) {
            continue;
        }
        PdApplyPageSpecificEntryRules(core, params, entry);
    }
    if (list.empty()) {
        PdChangeRule<DtPageSpecificRepeatMode>(core, params, PdPageSpecificRepeatMode_e::kOn,
                                               PdPageSpecificRepeatMode_e::kOff);
    }
}

}  // namespace

template <>
void ConstrainedSetEx<DtPageSpecificTrays>(PdCoreData& core,
                                           DtPageSpecificTrays::ConstMember_t value,
                                           PdConstrainedSetExParams& params) {
    PdRuleFrame<DtPageSpecificTrays>(core, value, params,
                                     [&] { PageSpecificTraysRules(core, params); });
}

template <>
void ConstrainedSetEx<DtPageSpecificRepeatMode>(PdCoreData& core,
                                                DtPageSpecificRepeatMode::ConstMember_t value,
                                                PdConstrainedSetExParams& params) {
    PdRuleFrame<DtPageSpecificRepeatMode>(
        core, value, params, [] {}, [&] { CheckPpsConstraints(core, params); });
}
