// The rules of the two ways of scaling the page to the sheet: fitting it to the paper and
// printing it borderless exclude each other, and either takes several pages per side out of a
// booklet; fitting to the paper also takes back a trim line drawn at the page's own size.

#include "core/constraints/rules/switch_off_rows.h"

namespace {

constexpr PdSwitchOffRow kFullBleedOffRows[] = {
    {PdChangeRuleOf<DtFullBleed>, {PdFullBleed_e::kTrue}, PdFullBleed_e::kFalse},
};

constexpr PdSwitchOffRow kScaleToFitOffRows[] = {
    {PdChangeRuleOf<DtScaleToFit>, {PdScaleToFit_e::kTrue}, PdScaleToFit_e::kFalse},
};

constexpr PdSwitchOffRow kBookletRows[] = {
    {PdChangeRuleOf<DtNUpCount>, kUpsForwardFirst, PdNUpCount_e::k1},
};

constexpr PdSwitchOffRow kTrimLineRows[] = {
    {PdChangeRuleOf<DtTrimLine>,
     {PdTrimLine_e::kSolidLine, PdTrimLine_e::kBrokenLine},
     PdTrimLine_e::kOff},
};

// The rows of a scaling setting that is on (`scaled`): first those that exclude each other, then
// N-up out of a booklet, then `after`.
template <typename Scaled>
void ScalingRules(PdCoreData& core, PdConstrainedSetExParams& params,
                  std::span<PdSwitchOffRow const> other, std::span<PdSwitchOffRow const> after,
                  Scaled&& scaled) {
    PdRunSwitchOffRows(core, params, other, scaled);
    PdRunSwitchOffRows(core, params, kBookletRows, [&] {
        return scaled() && PdRuleIs<DtLayout>(core, params, PdLayout_e::kBooklet);
    });
    PdRunSwitchOffRows(core, params, after, scaled);
}

}  // namespace

template <>
void ConstrainedSetEx<DtScaleToFit>(PdCoreData& core, DtScaleToFit::ConstMember_t value,
                                    PdConstrainedSetExParams& params) {
    PdRuleFrame<DtScaleToFit>(core, value, params, [&] {
        ScalingRules(core, params, kFullBleedOffRows, kTrimLineRows,
                     [&] { return PdRuleIs<DtScaleToFit>(core, params, PdScaleToFit_e::kTrue); });
    });
}

template <>
void ConstrainedSetEx<DtFullBleed>(PdCoreData& core, DtFullBleed::ConstMember_t value,
                                   PdConstrainedSetExParams& params) {
    PdRuleFrame<DtFullBleed>(core, value, params, [&] {
        ScalingRules(core, params, kScaleToFitOffRows, {},
                     [&] { return PdRuleIs<DtFullBleed>(core, params, PdFullBleed_e::kTrue); });
    });
}
