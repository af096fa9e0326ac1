#pragma once
// The settings that belong to whoever started the settings application, not to its user: the
// print dialog owns the paper, orientation and copies; a plug-in host the paper and the
// page-related settings of a document it lays out itself.

#include <list>

#include "core/model/core_data.h"
#include "core/model/data_trait.h"
#include "core/uistate/ui_state_params.h"

// Kind 0 the read-only list, 1 the hidden list, of the mode, as members of `record`; any
// other kind an empty list.
std::list<PdDataTraitReference> PdGetModeTraits(PdCoreData const& record, int kind,
                                                bool plugInMode);

// The read-only list followed by the hidden list for the parameters' mode; empty for null
// parameters.
std::list<PdDataTraitReference> PdGetLockedTraits(PdCoreData const& record,
                                                  PdUiStateParams const* params);
