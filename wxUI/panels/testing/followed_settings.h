#pragma once
// What a panel's listeners follow, read from the application's registry of secondary listeners,
// as the feature ids of the settings, sorted: such a listener hears the union of its settings'
// flags, so their order tells nothing.

#include <algorithm>
#include <functional>
#include <vector>

#include "app/printer_driver_app.h"
#include "core/model/feature_id.h"

// The sorted ids of the settings.
inline std::vector<unsigned long> PdSortedIds(std::vector<unsigned long> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The sorted ids of the settings of the record that the list names; 0 for one of another store.
inline std::vector<unsigned long> PdSortedIds(PdCoreData const& record,
                                              std::list<PdDataTraitReference> const& settings) {
    std::vector<unsigned long> ids;
    for (PdDataTraitReference const& setting : settings) {
        unsigned long id = 0;
        for (unsigned long k = kPdFirstFeatureId; k <= kPdLastFeatureId && id == 0; ++k)
            if (PdFindFeatureTrait(record, k) == &setting.Trait()) id = k;
        ids.push_back(id);
    }
    return PdSortedIds(std::move(ids));
}

// The settings that each live secondary listener the test picks watches.
inline std::vector<std::vector<unsigned long>> PdSecondaryWatches(
    PrinterDriverApp& app, std::function<bool(SecondaryCoreDataListener const&)> const& pick) {
    std::vector<std::vector<unsigned long>> watches;
    for (auto const& entry : app.GetSecondaryListenerEntries())
        if (entry.Valid() && pick(*entry.listener.Get()))
            watches.push_back(PdSortedIds(app.GetCoreData(), entry.watched));
    return watches;
}

// The settings whose state the window follows: those of the live secondary listeners that
// target it, each once.
inline std::vector<unsigned long> PdSettingsFollowedBy(PrinterDriverApp& app,
                                                       wxWindow const* window) {
    std::vector<unsigned long> ids;
    for (std::vector<unsigned long> const& watched :
         PdSecondaryWatches(app, [window](SecondaryCoreDataListener const& listener) {
             return window != nullptr && listener.HasTargetObject(window);
         }))
        ids.insert(ids.end(), watched.begin(), watched.end());
    ids = PdSortedIds(std::move(ids));
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}
