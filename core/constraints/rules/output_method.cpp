// The rules of the output method and the print mode: each takes back the other where the printer
// refuses the pair; storing a job as a form drops the forms chosen for it, and saving it in a user
// box while printing does not split its booklet.

#include "core/constraints/rules/finishing_rows.h"
#include "core/constraints/rules/forms.h"

namespace {

// The print modes each output method excludes, in ascending order; both rules test the pairs in
// this order.
struct Exclusion {
    PdOutputMethod_e method;
    PdValuesOf<DtPrintMode> modes;
};
constexpr Exclusion kExclusions[] = {
    {PdOutputMethod_e::kHoldPrint, {PdPrintMode_e::kSpool}},
    {PdOutputMethod_e::kHold, kModesOfPrintedJobs},
    {PdOutputMethod_e::kSaveInUBAndP, {PdPrintMode_e::kSpool}},
    {PdOutputMethod_e::kSaveInUB, kModesOfPrintedJobs},
    {PdOutputMethod_e::kSecure, kModesOfPrintedJobs},
    {PdOutputMethod_e::kForm, kModesOfPrintedJobs},
};

// Target := "Print" for every excluded pair that the record holds, where Target may change.
template <typename Target>
void TakeBackExcludedPairs(PdCoreData& core, PdConstrainedSetExParams& params) {
    for (Exclusion const& exclusion : kExclusions) {
        for (PdPrintMode_e const excluded : exclusion.modes) {
            if (PdRuleIs<DtOutputMethod>(core, params, exclusion.method) &&
                PdRuleIs<DtPrintMode>(core, params, excluded)) {
                PdSetIfTouchable<Target>(core, params, PdFixedRuleValue<Target>::sc_value);
            }
        }
    }
}

// Every form chosen for the job, in this order, where it may change.
void DropEveryForm(PdCoreData& core, PdConstrainedSetExParams& params) {
    auto const drop = [&]<typename Kind>(Kind) {
        if (PdIsFormChosen<Kind>(core) && params.IsTouchable<typename Kind::Form>(core)) {
            PdSetNoForm<Kind>(core, params);
        }
    };
    drop(PdOverlayForm{});
    drop(PdPrependForm{});
    drop(PdAppendForm{});
    drop(PdPageRangeForms{});
}

void OutputMethodRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (PdRuleIs<DtOutputMethod>(core, params, PdOutputMethod_e::kForm))
        DropEveryForm(core, params);
    TakeBackExcludedPairs<DtPrintMode>(core, params);
    if (PdRuleIs<DtOutputMethod>(core, params, PdOutputMethod_e::kSaveInUBAndP)) {
        PdChangeRule<DtBookletSplitting>(core, params, PdBookletSplitting_e::kTrue,
                                         PdBookletSplitting_e::kFalse);
    }
}

}  // namespace

template <>
void ConstrainedSetEx<DtOutputMethod>(PdCoreData& core, DtOutputMethod::ConstMember_t value,
                                      PdConstrainedSetExParams& params) {
    PdRuleFrame<DtOutputMethod>(core, value, params, [&] { OutputMethodRules(core, params); });
}

template <>
void ConstrainedSetEx<DtPrintMode>(PdCoreData& core, DtPrintMode::ConstMember_t value,
                                   PdConstrainedSetExParams& params) {
    PdRuleFrame<DtPrintMode>(core, value, params,
                             [&] { TakeBackExcludedPairs<DtOutputMethod>(core, params); });
}
