// The update dispatch: recomputes the UI state and tells every listener what happened to the
// settings it watches. Show and enable come before the values, disable and hide after them.

#include <unordered_set>

#include "app/app_listeners.h"
#include "app/app_set_and_undo.h"

namespace {

using FlagMap = std::unordered_map<PdDataTrait const*, unsigned int>;

std::list<unsigned long> const& EmptyValues() {
    static std::list<unsigned long> const values;
    return values;
}

// A watched setting with a flag of whatever sort wakes the entry. Without exclusions, kind 1 is
// also woken by changed record or option settings, kind 2 by record and kind 3 by option ones.
// Otherwise it takes a changed value outside the exclusions, whatever the kind; show, enable,
// disable or hide alone does not do.
bool IsWoken(PdListenerEntry<SecondaryCoreDataListener> const& entry, bool found, bool anyRecord,
             bool anyOption, FlagMap const& flags) {
    if (found) return true;
    bool const kindWoken = (anyRecord && (entry.kind == 1 || entry.kind == 2)) ||
                           (anyOption && (entry.kind == 1 || entry.kind == 3));
    if (kindWoken && entry.exclusions.empty()) return true;
    for (auto const& [setting, bits] : flags)
        if ((bits & kCoreDataValueChanged) != 0 && !PdIsTraitInTraits(entry.exclusions, *setting))
            return true;
    return false;
}

}  // namespace

template <typename F>
void PdAppListeners::ForEachCoreDataEntry(PdDataTrait const& setting, F call) {
    // Listeners may register more entries, which can move the index itself.
    for (std::size_t k = 0;; ++k) {
        // The lookup and the size check are repeated for each k, so an entry appended during a
        // call is reached in this walk.
        auto const found = m_coreDataIndex.find(&setting);
        if (found == m_coreDataIndex.end() || k >= found->second.size()) return;
        // Copied out of the index before the call, which may move the index storage.
        auto const entry = found->second[k];
        if (entry->Valid()) call(*entry);
    }
}

// An entry without values concerns the whole setting and takes wholeBit; one with values concerns
// those options and takes optionBit. The bit goes into flags even if the control filter then keeps
// listeners from hearing it.
void PdAppListeners::AnnounceUiState(std::list<PdUiStateEntry> const& entries,
                                     unsigned int wholeBit, unsigned int optionBit,
                                     void const* control, FlagMap& flags) {
    for (PdUiStateEntry const& state : entries) {
        if (!state.setting.Valid()) continue;
        unsigned int const bit = state.values.empty() ? wholeBit : optionBit;
        flags[&state.setting.Trait()] |= bit;
        PdUpdateFlags const update(static_cast<CoreDataUpdateFlags_e>(bit));
        ForEachCoreDataEntry(state.setting.Trait(), [&](auto& entry) {
            if (control != nullptr && !entry.listener->HasTargetObject(control)) return;
            entry.listener->OnCoreDataUpdate(update, state.values);
        });
    }
}

void PdAppListeners::DispatchCoreDataUpdate(TraitList const& changed, unsigned int flags,
                                            void const* control) {
    ++m_nDispatchDepth;
    m_lastUpdateFlags.clear();
    FlagMap local;
    // Compared as a whole, not as a bit: a full refresh combined with another flag keeps the last
    // change.
    if (flags == kCoreDataFullRefresh) GetLastChangeInfo().Reset();
    m_uiState.Clear();
    // Read-only mode disables the settings that have listeners, except for language, measureUnit
    // and keyChain. This runs between Clear and Update, so the rules start from a state that
    // already holds these disabled settings.
    if (IsReadOnly()) {
        for (auto const& entry : m_coreDataListeners) {
            if (!entry.Valid()) continue;
            for (PdDataTraitReference const& watched : entry.watched)
                if (watched.Valid() && &watched.Trait() != &m_preferences.language &&
                    &watched.Trait() != &m_preferences.measureUnit &&
                    &watched.Trait() != &m_preferences.keyChain)
                    m_uiState.Disable(watched.Trait());
        }
    }
    TvSharedPointer<PdUiStateParams> const params = MakeUiStateParams();
    m_uiState.Update(m_coreData, m_installableOptions, params.Get());

    // Listeners may set values, whose dispatch rebuilds the UI state under this walk.
    std::list<PdUiStateEntry> const shown = m_uiState.GetShowList();
    std::list<PdUiStateEntry> const enabled = m_uiState.GetEnableList();
    std::list<PdUiStateEntry> const disabled = m_uiState.GetDisableList();
    std::list<PdUiStateEntry> const hidden = m_uiState.GetHideList();
    AnnounceUiState(shown, kCoreDataShown, kCoreDataOptionsShown, control, local);
    AnnounceUiState(enabled, kCoreDataEnabled, kCoreDataOptionsEnabled, control, local);

    std::unordered_set<PdDataTrait const*> handled;
    PdUpdateFlags const valueChanged(kCoreDataValueChanged);
    for (PdDataTraitReference const& setting : changed) {
        // Settings are told apart by address; one listed twice is announced once.
        if (!setting.Valid() || !handled.insert(&setting.Trait()).second) continue;
        local[&setting.Trait()] |= kCoreDataValueChanged;
        ForEachCoreDataEntry(setting.Trait(), [&](auto& entry) {
            if (control != nullptr && !entry.listener->HasTargetObject(control)) return;
            entry.listener->OnCoreDataUpdate(valueChanged, EmptyValues());
        });
    }

    AnnounceUiState(disabled, kCoreDataDisabled, kCoreDataOptionsDisabled, control, local);
    AnnounceUiState(hidden, kCoreDataHidden, kCoreDataOptionsHidden, control, local);

    bool anyRecord = false;
    bool anyOption = false;
    for (PdDataTraitReference const& setting : changed) {
        anyRecord = anyRecord || IsCoreDataTrait(&setting.Trait());
        anyOption = anyOption || IsOptionTrait(&setting.Trait());
    }
    // Merged only now because a nested dispatch clears the map when it starts: what it left stays,
    // and the outer bits are added.
    for (auto const& [setting, bits] : local) m_lastUpdateFlags[setting] |= bits;

    for (auto& entry : m_secondaryListeners) {
        if (!entry.Valid()) continue;
        unsigned int u = 0;
        bool found = false;
        for (PdDataTraitReference const& watched : entry.watched) {
            unsigned int t = 0;
            auto const at = local.find(&watched.Trait());
            if (at != local.end()) {
                t = at->second;
                found = true;
            }
            // A watched setting without a disable or hide bit counts as enabled and shown: a
            // changed, disabled one gives 1 | 32 | 512. The bits of all watched settings are
            // joined, so a group can be enabled and disabled at once.
            if ((t & (kCoreDataDisabled | kCoreDataEnabled)) == 0) t |= kCoreDataEnabled;
            if ((t & (kCoreDataShown | kCoreDataHidden)) == 0) t |= kCoreDataShown;
            u |= t;
        }
        if (!IsWoken(entry, found, anyRecord, anyOption, local)) continue;
        if (control != nullptr && !entry.listener->HasTargetObject(control)) continue;
        // The caller's flags reach secondary listeners only; the others get one bit per call.
        entry.listener->OnCoreDataUpdate(
            PdUpdateFlags(static_cast<CoreDataUpdateFlags_e>(u | flags)));
    }

    if (m_ui.HasMainWindow()) m_ui.UpdateFavoriteSelection(false);
    // Entries are erased here once the outermost dispatch ends, since walks further out may still
    // be using them.
    if (--m_nDispatchDepth == 0 && m_bErasePending) EraseInvalidEntries();
}
