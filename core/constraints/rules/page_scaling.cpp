// The rules of the two ways of scaling the page to the sheet: fitting it to the paper and
// printing it borderless exclude each other, and either takes several pages per side out of a
// booklet; fitting to the paper also takes back a trim line drawn at the page's own size.

#include "core/constraints/rules/switch_off_rows.h"

namespace {

namespace trimLine = pd_enum_TrimLine;

constexpr PdSwitchOffRow sc_fullBleedOffRows[] = {
    {PdChangeRuleOf<DtFullBleed>, {PdFullBleed_e::kTrue}, PdFullBleed_e::kFalse},
};

constexpr PdSwitchOffRow sc_scaleToFitOffRows[] = {
    {PdChangeRuleOf<DtScaleToFit>, {PdScaleToFit_e::kTrue}, PdScaleToFit_e::kFalse},
};

constexpr PdSwitchOffRow sc_bookletRows[] = {
    {PdChangeRuleOf<DtNUpCount>, sc_nUpsForwardFirst, PdNUpCount_e::k1},
};

constexpr PdSwitchOffRow sc_trimLineRows[] = {
    {PdChangeRuleOf<DtTrimLine>, {trimLine::kSolidLine, trimLine::kBrokenLine}, trimLine::kOff},
};

// The rows of a scaling setting that is on (`scaled`): first those that exclude each other, then
// N-up out of a booklet, then `after`.
template <typename Scaled>
void ScalingRules(PdCoreData& core, PdConstrainedSetExParams& params,
                  std::span<PdSwitchOffRow const> other, std::span<PdSwitchOffRow const> after,
                  Scaled&& scaled) {
    PdRunSwitchOffRows(core, params, other, scaled);
    PdRunSwitchOffRows(core, params, sc_bookletRows, [&] {
        return scaled() && PdRuleIs<DtLayout>(core, params, PdLayout_e::kBooklet);
    });
    PdRunSwitchOffRows(core, params, after, scaled);
}

}  // namespace

template <>
void ConstrainedSetEx<DtScaleToFit>(PdCoreData& core, DtScaleToFit::ConstMember_t value,
                                    PdConstrainedSetExParams& params) {
    PdRuleFrame<DtScaleToFit>(core, value, params, [&] {
        ScalingRules(core, params, sc_fullBleedOffRows, sc_trimLineRows,
                     [&] { return PdRuleIs<DtScaleToFit>(core, params, PdScaleToFit_e::kTrue); });
    });
}

template <>
void ConstrainedSetEx<DtFullBleed>(PdCoreData& core, DtFullBleed::ConstMember_t value,
                                   PdConstrainedSetExParams& params) {
    PdRuleFrame<DtFullBleed>(core, value, params, [&] {
        ScalingRules(core, params, sc_scaleToFitOffRows, {},
                     [&] { return PdRuleIs<DtFullBleed>(core, params, PdFullBleed_e::kTrue); });
    });
}
