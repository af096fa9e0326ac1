// The colours of the stamps and the trim line: a coloured mark needs a colour job, and a coloured
// stamp keeps off the layouts that leave it no room.

#include "core/constraints/change_rule_list.h"
#include "core/constraints/rules/colour_resets.h"
#include "core/constraints/rules/rule_body.h"
#include "core/constraints/rules/stamp_rows.h"

namespace {

template <typename Colour>
void StampColourRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    for (PdLayout_e const layout : kLayoutsWithoutStampRoom) {
        for (PdDateColor_e const colour : kStampColours) {
            if (PdHolds<Colour>(core, PdSiblingValue<PdEnum_t<Colour>>(colour))) {
                PdChangeRule<DtLayout>(core, params, layout, PdLayout_e::kNone);
            }
        }
    }
    for (PdDateColor_e const colour : kStampColours) {
        if (PdHolds<Colour>(core, PdSiblingValue<PdEnum_t<Colour>>(colour)))
            PdGrayscaleReset(core, params);
    }
}

void TrimLineColourRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    for (PdTrimLineColor_e const colour :
         {PdTrimLineColor_e::kCyan, PdTrimLineColor_e::kMagenta, PdTrimLineColor_e::kYellow}) {
        if (PdHolds<DtTrimLineColor>(core, colour)) PdGrayscaleReset(core, params);
    }
}

}  // namespace

PD_RULES_BODY(DtSetNumberingColor, StampColourRules<DtSetNumberingColor>)
PD_RULES_BODY(DtPageNumberingColor, StampColourRules<DtPageNumberingColor>)
PD_RULES_BODY(DtDateColor, StampColourRules<DtDateColor>)
PD_RULES_BODY(DtTrimLineColor, TrimLineColourRules)
