#pragma once
// Whether the finishing makes the binding side matter.

#include "core/model/setting_enums.h"

// A two-position staple, any punch, or a Z-fold with a one-position staple.
bool PdIsBindingSideRelevant(PdStaple_e staple, PdPunch_e punch, PdFold_e fold);
