#pragma once
// The settings each panel illustration is composed from: a panel repaints the picture's window
// when one of them changes. Each list appends one reference per setting, in a fixed order,
// reading no values, so it is the same for every record.

#include <list>

#include "core/model/core_data.h"
#include "core/model/data_trait.h"

using PdTraitList = std::list<PdDataTraitReference>;

void AddPosterPrintTraits(const PdCoreData& core, PdTraitList& traits);
void AddPerfectBindingTraits(const PdCoreData& core, PdTraitList& traits);
void AddCoverTraits(const PdCoreData& core, PdTraitList& traits);
void AddFormsTraits(const PdCoreData& core, PdTraitList& traits);
// Also the settings the marks panel's caption shows.
void AddCutMarksTraits(const PdCoreData& core, PdTraitList& traits);
void AddPrintPositionTraits(const PdCoreData& core, PdTraitList& traits);
void AddShiftingTraits(const PdCoreData& core, PdTraitList& traits);
void AddCollateTraits(const PdCoreData& core, PdTraitList& traits);
void AddFoldTraits(const PdCoreData& core, PdTraitList& traits);
// The print preview's settings, the members of its key in their order; a setting already in the
// list is appended again.
void AddPrintPreviewTraits(const PdCoreData& core, PdTraitList& traits);
