#pragma once
// Whether the setting a reference points to holds one option value in a record: what an icon
// that stands for one option of a setting asks before it shows.

#include "core/model/core_data.h"
#include "core/model/data_trait.h"

// True when the reference is an enumerated member of `record` (one byte, a two-byte
// paper-profile index or a four-byte form) whose value equals `value`; false for every other
// member and for members of other records.
bool PdTraitHasValue(PdDataTraitReference const& setting, PdCoreData const& record,
                     unsigned char value);
