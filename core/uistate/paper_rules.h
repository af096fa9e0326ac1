#pragma once
// Which paper sizes, paper profiles, trays and feed directions are offered, asked of the
// paper and tray model for the record and the installed options.

#include <vector>

#include "core/constraints/paper_size_constraint.h"
#include "core/model/paper_profile.h"
#include "core/uistate/ui_rule.h"

// Target sizes of the input tray, paper profiles per tray, full bleed, print position, tab
// and envelope trays, and the paper-profile value of the size settings.
void PdApplyPaperUiRules(PdUiState& state, PdUiRuleContext const& context);

// Perfect-binding trays and feed directions; after the media rules.
void PdApplyTrayAndFeedUiRules(PdUiState& state, PdUiRuleContext const& context);

// The list holds the profile's size, for both feed directions or for the profile's own.
bool IsPaperProfileUnavailable(std::vector<PdPaperSizeConstraint> const& list,
                               PdPaperProfileData const& profile);
