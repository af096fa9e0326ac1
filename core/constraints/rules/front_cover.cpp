// The front cover from one of the printer's trays: what cannot have a cover is taken back, the
// body media must allow one, and its sheets, printing, gloss and paper profile follow the tray.

#include "core/constraints/pps_constraints.h"
#include "core/constraints/rules/cover_rules.h"

template <>
void ConstrainedSetEx<DtFrontCoverTray>(PdCoreData& core, DtFrontCoverTray::ConstMember_t value,
                                        PdConstrainedSetExParams& params) {
    PdRuleFrame<DtFrontCoverTray>(
        core, value, params, [&] { PdMainTrayCoverRules<PdFrontCover>(core, params); },
        [&] { CheckPpsConstraints(core, params); });
}

PD_COVER_RULE_BODY(FrontCoverPaperProfileIndex, PdCoverProfileIndexRules<PdFrontCover>)
PD_COVER_RULE_BODY(FrontCoverPaperProfileSize, ResolvePaperProfileForTray<PdFrontCover>)
PD_COVER_RULE_BODY(FrontSheets, PdMainTrayCoverSheetsRules<PdFrontCover>)
PD_COVER_RULE_BODY(FrontCoverPrinted, PdCoverPrintedRules<PdFrontCover>)
PD_COVER_RULE_BODY(FrontCoverGlossy, PdCoverGlossyRules<PdFrontCover>)
