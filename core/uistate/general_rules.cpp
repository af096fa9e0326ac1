#include "core/uistate/general_rules.h"

#include "core/uistate/group_rules.h"
#include "core/uistate/layout_rules.h"
#include "core/uistate/media_rules.h"
#include "core/uistate/paper_rules.h"

void PdApplyGeneralUiRules(PdUiState& state, PdCoreData const& record,
                           PdInstallableOptions const& options, PdUiStateParams const& params) {
    PdUiRuleContext const context{record, options, params};
    PdApplyLayoutUiRules(state, context);
    PdApplyGroupUiRules(state, context);
    PdApplyPaperUiRules(state, context);
    // The media rules follow the paper-profile value of the target size and come before the
    // perfect-binding trays.
    PdApplyMediaUiRules(state, context);
    PdApplyTrayAndFeedUiRules(state, context);
}
