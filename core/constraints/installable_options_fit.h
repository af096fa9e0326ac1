#pragma once
// Fits a whole settings record to the printer's installed options: every setting whose value the
// options forbid goes back to its default, the media settings of trays that do not exist get a
// marker one past their last choice, and a printer that demands secure printing gets the
// secure-print output. Every change goes through the constraint engine, so the rules of the
// changed settings run and the changes are listed.

#include <list>

#include "core/model/data_trait.h"

class PdCoreData;
class PdInstallableOptions;

// `changed` receives every changed setting; it may be null.
void PdResetConstrainedToInstallableOptions(PdInstallableOptions const& options, PdCoreData& core,
                                            std::list<PdDataTraitReference>* changed);
