#pragma once
// The rule pass over a whole record: every setting the user interface could offer at its
// current value is set once more to that value, so that the settings that depend on it follow
// it. Run after a record was taken over whole or the installed options changed.

#include <list>

#include "core/constraints/printer_data.h"
#include "core/model/data_trait.h"
#include "core/model/installable_options.h"
#include "core/uistate/ui_state.h"
#include "util/shared_pointer.h"

// Walks the 451 settings in record order. An enumerated setting takes part when its current
// value is enabled and shown, any other when the setting is; `uiState` must have been computed
// for `record`. Appends the settings each one's rules changed, in that order, to `changed`;
// notifies nobody.
void PdConstrainedSetAll(PdCoreData& record, PdInstallableOptions const* options,
                         TvSharedPointer<BruFoPrinterData> printer, PdUiState const& uiState,
                         std::list<PdDataTraitReference>& changed);
