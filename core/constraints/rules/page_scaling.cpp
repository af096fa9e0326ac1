// The rules of the two ways of scaling the page to the sheet: fitting it to the paper and
// printing it borderless exclude each other, and either takes several pages per side out of a
// booklet; fitting to the paper also takes back a trim line drawn at the page's own size.

#include "core/constraints/rules/switch_off_rows.h"

namespace {

namespace trimLine = pd_enum_TrimLine;

bool Booklet(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return PdRuleIs<DtLayout>(core, params, PdLayout_e::kBooklet);
}

constexpr PdSwitchOffRow sc_scaleToFitRows[] = {
    {PdChangeRuleOf<DtFullBleed>, {PdFullBleed_e::kTrue}, PdFullBleed_e::kFalse},
    {PdChangeRuleOf<DtNUpCount>, sc_nUpsForwardFirst, PdNUpCount_e::k1, Booklet},
    {PdChangeRuleOf<DtTrimLine>, {trimLine::kSolidLine, trimLine::kBrokenLine}, trimLine::kOff},
};

constexpr PdSwitchOffRow sc_fullBleedRows[] = {
    {PdChangeRuleOf<DtScaleToFit>, {PdScaleToFit_e::kTrue}, PdScaleToFit_e::kFalse},
    {PdChangeRuleOf<DtNUpCount>, sc_nUpsForwardFirst, PdNUpCount_e::k1, Booklet},
};

}  // namespace

template <>
void ConstrainedSetEx<DtScaleToFit>(PdCoreData& core, DtScaleToFit::ConstMember_t value,
                                    PdConstrainedSetExParams& params) {
    PdRuleFrame<DtScaleToFit>(core, value, params, [&] {
        PdRunSwitchOffRows(core, params, sc_scaleToFitRows, [&] {
            return PdRuleIs<DtScaleToFit>(core, params, PdScaleToFit_e::kTrue);
        });
    });
}

template <>
void ConstrainedSetEx<DtFullBleed>(PdCoreData& core, DtFullBleed::ConstMember_t value,
                                   PdConstrainedSetExParams& params) {
    PdRuleFrame<DtFullBleed>(core, value, params, [&] {
        PdRunSwitchOffRows(core, params, sc_fullBleedRows, [&] {
            return PdRuleIs<DtFullBleed>(core, params, PdFullBleed_e::kTrue);
        });
    });
}
