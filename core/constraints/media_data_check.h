#pragma once
// The media data check that the input slot and tray media rules run: every finishing and output
// setting that is on and whose media list forbids the media of the tray in use moves the job to
// the automatic tray, when that is possible and helps, or is switched off.

#include "core/constraints/constrained_set_ex_params.h"

void CheckMediaDataConstraints(PdCoreData& core, PdConstrainedSetExParams& params);
