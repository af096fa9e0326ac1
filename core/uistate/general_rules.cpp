#include "core/uistate/general_rules.h"

#include "core/uistate/group_rules.h"
#include "core/uistate/layout_rules.h"
#include "core/uistate/media_rules.h"

void PdApplyGeneralUiRules(PdUiState& state, PdCoreData const& record,
                           PdInstallableOptions const& options, PdUiStateParams const& params) {
    PdUiRuleContext const context{record, options, params};
    PdApplyLayoutUiRules(state, context);
    PdApplyMediaUiRules(state, context);
    PdApplyGroupUiRules(state, context);
}
