#include "core/uistate/ui_state.h"

#include <algorithm>

#include "core/uistate/general_rules.h"
#include "core/uistate/mode_traits.h"
#include "core/uistate/option_rules.h"

namespace {

bool Holds(std::list<unsigned long> const& values, unsigned long value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// True when the list holds the setting whole, or holds the value for it.
bool Covers(PdUiStateEntry const* entry, unsigned long value) {
    return entry != nullptr && (entry->values.empty() || Holds(entry->values, value));
}

}  // namespace

PdUiStateEntry* PdUiStateList::Find(PdDataTrait const& setting) {
    auto const found = m_index.find(&setting);
    return found == m_index.end() ? nullptr : &*found->second;
}

PdUiStateEntry const* PdUiStateList::Find(PdDataTrait const& setting) const {
    auto const found = m_index.find(&setting);
    return found == m_index.end() ? nullptr : &*found->second;
}

PdUiStateEntry& PdUiStateList::Append(PdDataTrait const& setting) {
    m_entries.push_back(PdUiStateEntry{setting, {}});
    m_index.emplace(&setting, std::prev(m_entries.end()));
    return m_entries.back();
}

void PdUiStateList::Remove(PdDataTrait const& setting) {
    auto const found = m_index.find(&setting);
    if (found == m_index.end()) return;
    m_entries.erase(found->second);
    m_index.erase(found);
}

void PdUiStateList::Clear() {
    m_entries.clear();
    m_index.clear();
}

void PdUiState::Clear() {
    m_enableList.Clear();
    m_disableList.Clear();
    m_showList.Clear();
    m_hideList.Clear();
}

void PdUiState::SetFeatureFlag(PdDataTrait const& setting, bool on, PdUiStateList& offList,
                               PdUiStateList& onList) {
    if (on) {
        if (PdUiStateEntry* entry = onList.Find(setting)) {
            entry->values.clear();
        } else {
            onList.Append(setting);
        }
        offList.Remove(setting);
        return;
    }
    PdUiStateEntry const* onEntry = onList.Find(setting);
    if (onEntry != nullptr && onEntry->values.empty()) return;
    if (PdUiStateEntry* entry = offList.Find(setting)) {
        entry->values.clear();
        return;
    }
    offList.Append(setting);
}

void PdUiState::SetOptionFlag(PdDataTrait const& setting, bool on, unsigned long value,
                              PdUiStateList& offList, PdUiStateList& onList) {
    if (on) {
        PdUiStateEntry* entry = onList.Find(setting);
        if (entry == nullptr) {
            onList.Append(setting).values.push_back(value);
        } else if (!entry->values.empty() && !Holds(entry->values, value)) {
            entry->values.push_back(value);
        }
        // An emptied off entry stays: it then stands for the whole setting, which the dispatch
        // enables or shows before it disables or hides the value.
        if (PdUiStateEntry* offEntry = offList.Find(setting)) offEntry->values.remove(value);
        return;
    }
    if (Covers(onList.Find(setting), value)) return;
    PdUiStateEntry* entry = offList.Find(setting);
    if (entry == nullptr) {
        offList.Append(setting).values.push_back(value);
    } else if (!Covers(entry, value)) {
        entry->values.push_back(value);
    }
}

bool PdUiState::IsEnabled(PdDataTrait const& setting) const {
    PdUiStateEntry const* entry = m_disableList.Find(setting);
    return entry == nullptr || !entry->values.empty();
}

bool PdUiState::IsShown(PdDataTrait const& setting) const {
    PdUiStateEntry const* entry = m_hideList.Find(setting);
    return entry == nullptr || !entry->values.empty();
}

bool PdUiState::IsAnyShown(std::list<PdDataTraitReference> const& settings) const {
    return std::any_of(settings.begin(), settings.end(),
                       [this](PdDataTraitReference const& s) { return IsShown(s.Trait()); });
}

bool PdUiState::IsOptionEnabled(PdDataTrait const& setting, unsigned long value) const {
    return !Covers(m_disableList.Find(setting), value);
}

bool PdUiState::IsOptionShown(PdDataTrait const& setting, unsigned long value) const {
    return !Covers(m_hideList.Find(setting), value);
}

void PdUiState::Update(PdCoreData const& record, PdInstallableOptions const& options,
                       PdUiStateParams const* params) {
    if (params == nullptr) return;
    // The locked settings are the read-only ones and the hidden ones, which are also hidden.
    std::list<PdDataTraitReference> const hidden = PdGetModeTraits(record, 1, params->bPlugInMode);
    for (PdDataTraitReference const& locked : PdGetModeTraits(record, 0, params->bPlugInMode))
        Disable(locked.Trait());
    for (PdDataTraitReference const& setting : hidden) {
        Disable(setting.Trait());
        Hide(setting.Trait());
    }
    PdApplyGeneralUiRules(*this, record, options, *params);
    PdApplyInstallableOptionUiRules(*this, record, options, *params);
}
