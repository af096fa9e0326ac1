#pragma once
// The page size and orientation a job's CUPS options ask for, brought into the settings record
// through the constraint engine, the way the print dialog's own page setup reaches it.

#include <list>
#include <string>
#include <vector>

#include "core/model/core_data.h"
#include "core/model/data_trait.h"

// Cuts the text at every separator character; every piece before a separator counts, also an
// empty one; the last piece counts unless it is empty and no piece came before.
std::vector<std::string> SplitString(std::string const& text, char const* separators);

// Orientation request 0 portrait, 1 landscape, 2 not given; `media` is the "media" option's
// value. The first piece of the media text that names a page size or a usable custom size
// decides the page size; every setting that changes is appended to `changed`.
void ApplyMediaOption(int orientation, std::string const& media, PdCoreData& record,
                      std::list<PdDataTraitReference>& changed);
