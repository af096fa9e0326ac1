#pragma once
// Reading the settings of a PJL header back into a record.

#include <string>

#include "core/model/core_data.h"

// Sets every setting whose key the text's SET lines name with a value its converter reads (the
// first occurrence of a key counts), directly, without rules or verification; all other
// settings keep their values. Authentication is never read back.
void ImportCoreDataFromPjl(std::string const& pjlText, PdCoreData& record, int indexInfoFlag);
