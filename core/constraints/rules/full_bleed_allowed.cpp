/*
 * Turns full bleed off when the settings now in the record no longer allow it.
 */
#include "core/constraints/rules/full_bleed_allowed.h"

#include "core/constraints/rule_frame.h"
#include "core/constraints/rule_predicates.h"
#include "core/constraints/size_catalogue.h"
#include "core/model/final_page_size.h"

void PdFullBleedOffUnlessAllowed(PdCoreData& core, PdConstrainedSetExParams& params) {
    // The final page size is worked out from the record here, so callers must store their new
    // sizes, layout and zoom first.
    if (PdIsFullBleedAllowed(core.Member<DtPageSize>(), core.Member<DtCustomPageSizeWidth>(),
                             core.Member<DtCustomPageSizeHeight>(), core.Member<DtPageSizeType>(),
                             PdGetFinalPageSize(core), core.Member<DtImposQuality>(),
                             core.Member<DtLayout>(), core.Member<DtZoom>(), IsVaskMode(params))) {
        return;
    }
    PdChangeRule<DtFullBleed>(core, params, PdFullBleed_e::kTrue, PdFullBleed_e::kFalse);
}
