#pragma once
// Lists kept in the configuration store as a count and entries numbered from 0 below it
// ("Count", "Name%%%", ...). A damaged count never runs long: each list caps it.

#include <initializer_list>
#include <vector>

#include "app/config_file.h"

// The stored count as the signed number it was written as, capped: none when no count is stored
// or it is negative.
long PdReadStoredCount(PdConfigFile const& config, PdConfigKey const& countKey, long cap);

// The indexes below the capped stored count at which every one of the keys has an entry, in
// order.
std::vector<unsigned long> PdStoredEntryIndexes(PdConfigFile const& config,
                                                PdConfigKey const& countKey, long cap,
                                                std::initializer_list<PdConfigKey const*> keys);

// Removes the count and every entry of the keys, whatever its index: also entries past the
// stored count or past any cap, which a longer list or another program may have left.
void PdDeleteStoredEntries(PdConfigFile& config, PdConfigKey const& countKey,
                           std::initializer_list<PdConfigKey const*> keys);
