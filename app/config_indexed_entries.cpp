#include "app/config_indexed_entries.h"

#include <algorithm>
#include <cstdint>

long PdReadStoredCount(PdConfigFile const& config, PdConfigKey const& countKey, long cap) {
    auto const count =
        static_cast<std::int32_t>(config.Read(0L, countKey, kPdNoConfigIndex, kPdNoConfigIndex));
    return std::clamp<long>(count, 0, cap);
}

std::vector<unsigned long> PdStoredEntryIndexes(PdConfigFile const& config,
                                                PdConfigKey const& countKey, long cap,
                                                std::initializer_list<PdConfigKey const*> keys) {
    std::vector<unsigned long> indexes;
    long const count = PdReadStoredCount(config, countKey, cap);
    for (long i = 0; i < count; ++i) {
        auto const index = static_cast<unsigned long>(i);
        bool const complete = std::all_of(keys.begin(), keys.end(), [&](PdConfigKey const* key) {
            return config.HasEntry(*key, kPdNoConfigIndex, index);
        });
        if (complete) indexes.push_back(index);
    }
    return indexes;
}

void PdDeleteStoredEntries(PdConfigFile& config, PdConfigKey const& countKey,
                           std::initializer_list<PdConfigKey const*> keys) {
    for (PdConfigKey const* key : keys)
        for (unsigned long const index : config.FindEntryIndexes(*key, kPdNoConfigIndex))
            config.DeleteEntry(*key, kPdNoConfigIndex, index);
    config.DeleteEntry(countKey, kPdNoConfigIndex, kPdNoConfigIndex);
}
