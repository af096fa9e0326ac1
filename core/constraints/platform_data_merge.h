#pragma once
// Merging the print dialog's own settings into a settings record through the constraint engine.

#include "core/model/paper_conversions.h"
#include "core/model/platform_data.h"

#include <list>

class PdInstallableOptions;

enum InputSlotHandling_e : unsigned int {
    InputSlotHandling_Keep = 0,  // the record's input slot stays
    InputSlotHandling_Take = 1,  // the dialog's input slot is taken over
};

// Sets the input slot (when handling says so), the orientation and the page-size group of the
// record from the platform record, each as a constrained change, so the rules keep the record
// consistent. A paper named like one of the custom papers (ReadCustomPaperSizes) takes that
// paper's page-size type; without a custom-paper list (the filter's form) the record's type
// stays. Values outside their
// ranges are not merged. Nothing happens for a null record or platform record.
void PlatformData2CoreData(PdCoreData* record, const PdPlatformData* platform,
                           const PdInstallableOptions* options, InputSlotHandling_e handling,
                           std::list<PdDataTraitReference>* changed,
                           const std::list<PdPageSizeData>* customPapers);
