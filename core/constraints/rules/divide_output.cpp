// The rule of dividing the output into groups of pages: groups exclude separation, grouping by
// page and poster printing, and are stapled twice where a stapler is installed; without groups
// the group size goes back to one page.

#include "core/constraints/rules/switch_off_rows.h"

#include "core/model/setting_values.h"

namespace {

// The group size without groups.
constexpr unsigned int kSinglePage = 1;

// The two-point staple of each stapler model, in the order the rule tests the models.
struct StaplerStaple {
    PdStapler_e model;
    PdStaple_e staple;
};
constexpr StaplerStaple kTwoPointStaples[] = {
    {PdStapler_e::kCV_FS10, PdStaple_e::k2Staples},
    {PdStapler_e::kCV_FS30, PdStaple_e::k2Staples},
    {PdStapler_e::kCV_FS20, PdStaple_e::k2StaplesNormal},
};

constexpr PdSwitchOffRow kSeparationRows[] = {
    {PdChangeRuleOf<DtSeparation>, {PdSeparation_e::kTrue}, PdSeparation_e::kFalse},
};

constexpr PdSwitchOffRow kSortAndPosterRows[] = {
    {PdChangeRuleOf<DtCollate>, {PdCollate_e::kGroup}, PdCollate_e::kSort},
    {PdChangeRuleOf<DtPosterPrint>, kPosterModes, PdPosterPrint_e::kOff},
};

void DivideOutputRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    auto const divided = [&] {
        return PdRuleIs<DtDivideOutput>(core, params, PdDivideOutput_e::kTrue);
    };
    if (!divided()) PdForceSet<DtDivideOutputPages>(core, params, kSinglePage);
    PdRunSwitchOffRows(core, params, kSeparationRows, divided);
    for (StaplerStaple const& twoPoint : kTwoPointStaples) {
        if (divided() && PdRuleIs<DtStapler>(core, params, twoPoint.model)) {
            PdChangeRule<DtStaple>(core, params, PdStaple_e::kNone, twoPoint.staple);
        }
    }
    PdRunSwitchOffRows(core, params, kSortAndPosterRows, divided);
}

}  // namespace

template <>
void ConstrainedSetEx<DtDivideOutput>(PdCoreData& core, DtDivideOutput::ConstMember_t value,
                                      PdConstrainedSetExParams& params) {
    PdRuleFrame<DtDivideOutput>(core, value, params, [&] { DivideOutputRules(core, params); });
}
