#pragma once
// The Finishing panel's table: each row with what the panel does beside binding it, whether its
// setting keeps the panel's button in the main dialog's bar and which sections of the page
// follow it.

#include <list>
#include <span>

#include "core/model/data_trait.h"
#include "wxUI/binding/panel_table.h"

class PdCoreData;

// Sections of the page that show and enable with the settings of their rows.
enum FinishingSection : unsigned {
    kFinishingFoldSection = 1,  // the folding section's group, caption and picture
    kFinishingHalfFoldExtraSection = 2,
    kFinishingRingBindingSection = 4,
    kFinishingOutputOrderSection = 8,
};

// The rows in the order the panel lists them.
std::span<PdPanelRow const> FinishingPanelRows();
// Whether the row is one of the folding section's.
bool IsFinishingFoldRow(PdPanelRow const& row);
// The settings of the rows in any of the sections, in the table's order.
std::list<PdDataTraitReference> FinishingSectionSettings(PdCoreData const& core, unsigned sections);
// The settings whose state keeps the panel's button in the bar, a row's partner behind it.
std::list<PdDataTraitReference> FinishingButtonSettings(PdCoreData const& core);
