#pragma once
// Which list of the paper-size catalogue limits the paper of a tray, at its media weight.

#include "core/constraints/size_catalogue.h"
#include "core/model/core_data.h"

// The list of the automatic tray at its media weight.
PdPaperSizeConstraint_e PdAutoTrayConstraint(PdMediaWeightAuto_e weight);

// The list of input slot `slot` at the media weight of its tray; the automatic tray's for a
// value past the bypass tray.
PdPaperSizeConstraint_e PdInputSlotConstraint(PdCoreData const& core, PdInputSlot_e slot);
