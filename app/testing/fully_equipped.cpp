#include "app/testing/fully_equipped.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <map>
#include <set>
#include <string_view>

#include "app/printer_driver_app.h"
#include "core/constraints/installable_options_derive.h"
#include "core/constraints/installable_options_derive_start.h"
#include "core/model/feature_of.h"
#include "core/model/installable_options_kinds.h"

namespace {

struct Entry {
    PdAccessory accessory;
    PdEnumFeature const* feature;
    unsigned char (*get)(PdInstallableOptions const&);
    // What the application's setter does to the options (the settings record aside).
    void (*derive)(PdInstallableOptions&, unsigned char);
    void (*set)(PrinterDriverApp&, unsigned char, int);
};

// Member 0, whether the options were ever configured, has no setter.
template <typename Dt>
Entry EntryOf(unsigned index, char const* name) {
    PdEnumFeature const& feature = PdGetFeature<Dt>();
    Entry entry{{index, name, feature.optionCount}, &feature, nullptr, nullptr, nullptr};
    if constexpr (PdInstallableOptionsMemberOf<Dt>::sc_nIndex != 0) {
        entry.get = [](PdInstallableOptions const& options) { return options.Member<Dt>().Val(); };
        entry.derive = [](PdInstallableOptions& options, unsigned char value) {
            Dt& member = options.Member<Dt>();
            member.SetVal(value);
            PdDeriveInstallableOptionCombination(options, &member, nullptr);
        };
        entry.set = [](PrinterDriverApp& app, unsigned char value, int mode) {
            app.SetInstallableOption<Dt>(value, mode);
        };
    }
    return entry;
}

Entry const kEntries[] = {
#define PD_INSTALLABLE_OPTION(Index, Name, Storage) EntryOf<Dt##Name>(Index, #Name),
#include "core/model/installable_options_members.def"
};

std::vector<Entry const*> const& AccessoryEntries() {
    static std::vector<Entry const*> const entries = [] {
        std::vector<Entry const*> all;
        for (Entry const& entry : kEntries)
            if (entry.set != nullptr && entry.feature->entries.ppd != nullptr)
                all.push_back(&entry);
        return all;
    }();
    return entries;
}

using Picks = std::vector<PdAccessoryPick>;
using Installed = std::vector<unsigned>;  // indexes, ascending

// The options after the picks, from none, with the rules' search where a process starts it.
PdInstallableOptions Replay(Picks const& picks) {
    PdInstallableOptions options;
    PdResetLastInstallableOptionCombination();
    for (PdAccessoryPick const& pick : picks) kEntries[pick.index].derive(options, pick.value);
    return options;
}

Installed InstalledOf(PdInstallableOptions const& options) {
    Installed installed;
    for (Entry const* entry : AccessoryEntries())
        if (entry->get(options) != 0) installed.push_back(entry->accessory.index);
    return installed;
}

// The rules tell a multi folder's, a paper source's and the envelope unit's models apart by
// none of their picks, nor a punch unit's within its kind: the search visits one of each.
std::string SearchKey(PdInstallableOptions options) {
    auto const installedOnly = [&](auto& member) { member.SetVal(member.Val() != 0 ? 1 : 0); };
    installedOnly(options.Member<DtMultiFolder>());
    installedOnly(options.Member<DtPaperSources>());
    installedOnly(options.Member<DtEnvelopeFusingUnit>());
    options.Member<DtPunchUnit>().SetVal(static_cast<unsigned char>(GetPunchUnitKind(options)));
    std::string key;
    for (Entry const* entry : AccessoryEntries())
        key.push_back(static_cast<char>(entry->get(options)));
    return key;
}

// "CV-FS20" reads "fs20"; a choice without a model, its option's name.
std::string ModelName(Entry const& entry, unsigned char value) {
    std::string_view model = entry.feature->options[value].entries.ppd;
    std::string_view const maker = "CV-";
    std::string name = model.starts_with(maker) ? std::string(model.substr(maker.size()))
                                                : std::string(entry.accessory.name);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

std::string NameOf(PdInstallableOptions const& options) {
    std::string name;
    for (Entry const* entry : AccessoryEntries()) {
        unsigned char const value = entry->get(options);
        if (value == 0) continue;
        if (!name.empty()) name += "-";
        name += ModelName(*entry, value);
    }
    return name;
}

// A state the picks reached: the options and where the rules' next search starts.
struct Reached {
    Picks picks;
    PdInstallableOptions options;
    int start = 0;
};

std::vector<PdFullyEquipped> Search() {
    std::map<Installed, Picks> reached;
    std::set<std::string> visited{SearchKey(PdInstallableOptions())};
    std::deque<Reached> queue{Reached()};
    while (!queue.empty()) {
        Reached const from = std::move(queue.front());
        queue.pop_front();
        reached.try_emplace(InstalledOf(from.options), from.picks);
        for (Entry const* entry : AccessoryEntries()) {
            for (unsigned value = 0; value < entry->accessory.values; ++value) {
                if (value == entry->get(from.options)) continue;
                PdInstallableOptions options = from.options;
                PdRestoreLastInstallableOptionCombination(from.start);
                entry->derive(options, static_cast<unsigned char>(value));
                if (!visited.insert(SearchKey(options)).second) continue;
                Reached next{from.picks, options, PdGetLastInstallableOptionCombination()};
                next.picks.push_back({entry->accessory.index, static_cast<unsigned char>(value)});
                queue.push_back(std::move(next));
            }
        }
    }
    std::vector<PdFullyEquipped> sets;
    for (auto const& found : reached) {
        Installed const& installed = found.first;
        Picks const& picks = found.second;
        bool const exceeded = std::any_of(reached.begin(), reached.end(), [&](auto const& other) {
            return other.first.size() > installed.size() &&
                   std::includes(other.first.begin(), other.first.end(), installed.begin(),
                                 installed.end());
        });
        if (exceeded) continue;
        PdInstallableOptions const options = Replay(picks);
        sets.push_back({NameOf(options), PdInstalledAccessories(options), picks});
    }
    PdResetLastInstallableOptionCombination();
    return sets;
}

}  // namespace

std::vector<PdAccessory> const& PdAccessories() {
    static std::vector<PdAccessory> const accessories = [] {
        std::vector<PdAccessory> all;
        for (Entry const* entry : AccessoryEntries()) all.push_back(entry->accessory);
        return all;
    }();
    return accessories;
}

std::vector<std::string> PdInstalledAccessories(PdInstallableOptions const& options) {
    std::vector<std::string> names;
    for (unsigned index : InstalledOf(options)) names.emplace_back(kEntries[index].accessory.name);
    return names;
}

PdInstallableOptions PdOptionsAfterPicks(std::vector<PdAccessoryPick> const& picks) {
    return Replay(picks);
}

std::vector<PdFullyEquipped> const& PdFullyEquippedSets() {
    static std::vector<PdFullyEquipped> const sets = Search();
    return sets;
}

bool PdPickAccessories(PrinterDriverApp& app, std::vector<PdAccessoryPick> const& picks, int mode) {
    // Taking one off may bring another back: a round takes off what the last one left.
    for (std::size_t round = 0; round < AccessoryEntries().size(); ++round) {
        if (InstalledOf(app.GetInstallableOptions()).empty()) break;
        for (Entry const* entry : AccessoryEntries())
            if (entry->get(app.GetInstallableOptions()) != 0) entry->set(app, 0, mode);
    }
    if (!InstalledOf(app.GetInstallableOptions()).empty()) return false;
    PdResetLastInstallableOptionCombination();
    for (PdAccessoryPick const& pick : picks) kEntries[pick.index].set(app, pick.value, mode);
    return true;
}
