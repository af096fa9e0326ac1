// The rule of dividing the output into groups of pages: groups exclude separation, grouping by
// page and poster printing, and are stapled twice where a stapler is installed; without groups
// the group size goes back to one page.

#include "core/constraints/rules/switch_off_rows.h"

#include "core/model/setting_values.h"

namespace {

namespace divide = pd_enum_DivideOutput;
namespace staple = pd_enum_Staple;
namespace stapler = pd_enum_Stapler;
namespace poster = pd_enum_PosterPrint;

// The group size without groups.
constexpr unsigned int kSinglePage = 1;

// The two-point staple of each stapler model, in the order the rule tests the models.
struct StaplerStaple {
    PdStapler_e model;
    PdStaple_e staple;
};
constexpr StaplerStaple kTwoPointStaples[] = {
    {stapler::kCV_FS10, staple::k2Staples},
    {stapler::kCV_FS30, staple::k2Staples},
    {stapler::kCV_FS20, staple::k2StaplesNormal},
};

constexpr PdSwitchOffRow kSeparationRows[] = {
    {PdChangeRuleOf<DtSeparation>, {PdSeparation_e::kTrue}, PdSeparation_e::kFalse},
};

constexpr PdSwitchOffRow kSortAndPosterRows[] = {
    {PdChangeRuleOf<DtCollate>, {PdCollate_e::kGroup}, PdCollate_e::kSort},
    {PdChangeRuleOf<DtPosterPrint>,
     {poster::kCentral, poster::kPartial, poster::kDivided, poster::kCentralDivided},
     poster::kOff},
};

void DivideOutputRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    auto const divided = [&] { return PdRuleIs<DtDivideOutput>(core, params, divide::kTrue); };
    if (!divided()) PdForceSet<DtDivideOutputPages>(core, params, kSinglePage);
    PdRunSwitchOffRows(core, params, kSeparationRows, divided);
    for (StaplerStaple const& twoPoint : kTwoPointStaples) {
        if (divided() && PdRuleIs<DtStapler>(core, params, twoPoint.model)) {
            PdChangeRule<DtStaple>(core, params, staple::kNone, twoPoint.staple);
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
