#pragma once
// The trays of the Paper panel's tray list and their settings: Auto, Tray1 to Tray5, MBT,
// PITray1 and PITray2, by the row's tag 0 to 8.

#include <list>

#include "core/model/core_data_members.h"
#include "core/model/data_trait.h"

class PdCoreData;

struct PdPaperTray {
    unsigned long labelId;
    // Null for the Auto tray, which names no profile, size or feed direction.
    PdCoreDataMember const* profileIndex;
    PdCoreDataMember const* targetPaperSize;
    PdCoreDataMember const* feedDir;
    PdCoreDataMember const* mediaType;
    PdCoreDataMember const* mediaWeight;
    PdCoreDataMember const* weightUnit;
    PdCoreDataMember const* mediaColor;
    PdCoreDataMember const* colorName;
    PdCoreDataMember const* prepunched;
};

// The tray of tag 0 to 8; null past them.
PdPaperTray const* PdGetPaperTray(unsigned tag);

// Every tray's six media settings, tray by tray: type, weight, unit, colour, colour name,
// pre-punched.
void PdAppendTrayMediaTraits(PdCoreData& record, std::list<PdDataTraitReference>& traits);
// The Auto tray's six media settings, then each other tray's six and its profile index, target
// size and feed direction.
void PdAppendTraySettingTraits(PdCoreData& record, std::list<PdDataTraitReference>& traits);
