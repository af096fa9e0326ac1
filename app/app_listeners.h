#pragma once
// Listeners and dispatch: the registries of the settings' listeners and the update dispatch
// that recomputes the UI state and tells each listener what happened to what it watches.

#include <list>
#include <unordered_map>
#include <vector>

#include "app/app_set_and_undo.h"
#include "app/listeners.h"
#include "app/update_flags.h"

template <typename Dt>
struct PdListenerEntry {
    unsigned long id = 0;  // 0: removed
    std::list<PdDataTraitReference> watched;
    TvSharedPointer<Dt> listener;
    int kind = 0;  // secondary entries: 0 watched settings, 1 to 3 woken by any change
    std::list<PdDataTraitReference> exclusions;

    bool Valid() const {
        return id != 0 && listener.Get() != nullptr && (!watched.empty() || kind != 0);
    }
};

class PdAppListeners : public PdAppSetAndUndo {
public:
    // Registration entries as the registries hold them.
    using CoreDataListenerEntry = PdListenerEntry<CoreDataListener>;
    using SecondaryCoreDataListenerEntry = PdListenerEntry<SecondaryCoreDataListener>;

    unsigned long AddCoreDataListener(PdDataTrait const& setting,
                                      TvSharedPointer<CoreDataListener> const& listener);
    unsigned long AddSecondaryCoreDataListener(
        TraitList const& settings, TvSharedPointer<SecondaryCoreDataListener> const& listener,
        int kind = 0);
    unsigned long AddSecondaryCoreDataListener(
        PdDataTrait const& setting, TvSharedPointer<SecondaryCoreDataListener> const& listener);
    unsigned long AddSecondaryCoreDataListener(
        int kind, TvSharedPointer<SecondaryCoreDataListener> const& listener,
        TraitList const* exclusions);
    void RemoveListener(unsigned long id);
    void DispatchCoreDataUpdate(TraitList const& changed, unsigned int flags, void const* control);
    bool IsDispatchingUpdate() const { return m_nDispatchDepth != 0; }
    void RefreshControl(void const* control);
    PdUpdateFlags GetLastUpdateFlags(TraitList const& settings) const;
    // The GUI reports a destroyed window here (null does nothing).
    void OnListenerWindowDestroy(void const* window);

    std::list<CoreDataListenerEntry> const& GetCoreDataListenerEntries() const {
        return m_coreDataListeners;
    }
    std::list<SecondaryCoreDataListenerEntry> const& GetSecondaryListenerEntries() const {
        return m_secondaryListeners;
    }

protected:
    explicit PdAppListeners(PdAppUi& ui) : PdAppSetAndUndo(ui) {}
    ~PdAppListeners() = default;

private:
    template <typename L>
    unsigned long Register(std::list<PdListenerEntry<L>>& registry, TraitList watched,
                           TvSharedPointer<L> const& listener, int kind, TraitList exclusions);
    void EraseInvalidEntries();
    // Calls `call` with every valid core-data entry that watches `setting`, in registration
    // order; entries registered meanwhile are reached too.
    template <typename F>
    void ForEachCoreDataEntry(PdDataTrait const& setting, F call);
    // Tells the listeners of each entry's setting (only `control`'s when given) its UI state.
    void AnnounceUiState(std::list<PdUiStateEntry> const& entries, unsigned int wholeBit,
                         unsigned int optionBit, void const* control,
                         std::unordered_map<PdDataTrait const*, unsigned int>& flags);

    std::list<CoreDataListenerEntry> m_coreDataListeners;
    // The core-data entries by their one watched setting.
    std::unordered_map<PdDataTrait const*, std::vector<std::list<CoreDataListenerEntry>::iterator>>
        m_coreDataIndex;
    std::list<SecondaryCoreDataListenerEntry> m_secondaryListeners;
    unsigned long m_nLastListenerId = 0;
    unsigned long m_nDispatchDepth = 0;
    bool m_bErasePending = false;
    std::unordered_map<PdDataTrait const*, unsigned int> m_lastUpdateFlags;
};
