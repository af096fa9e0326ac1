#pragma once
// After one installed option changed, brings the others into a combination of accessories that
// exists (one row of kInstallableOptionCombinations) and fits a settings record to the result.

#include <list>

#include "core/model/data_trait.h"

class PdCoreData;
class PdInstallableOptions;

// `changedOption` is the address of the member of `options` just set; any other address lets no
// row be chosen, so only the saddle-stitcher rule applies. Every option member changed here is
// appended to `changed` (may be null) just before it changes; then come the settings that
// fitting `core` to the options changed.
void PdDeriveInstallableOptions(PdCoreData& core, PdInstallableOptions& options,
                                void const* changedOption,
                                std::list<PdDataTraitReference>* changed);

// The options half of PdDeriveInstallableOptions: everything but fitting the record.
void PdDeriveInstallableOptionCombination(PdInstallableOptions& options, void const* changedOption,
                                          std::list<PdDataTraitReference>* changed);

// The row chosen last, 0 after the options matched a row fully; the next search starts after
// it. One value for the whole process.
int PdGetLastInstallableOptionCombination();
// Back to 0, as at process start.
void PdResetLastInstallableOptionCombination();
