// Registration and removal of listeners. Entries are only ever marked while a dispatch may walk
// the registries; they are erased by the window-destroy handler, and only once no dispatch runs.

#include <algorithm>
#include <iterator>
#include <type_traits>

#include "app/app_listeners.h"

// Appends an entry and returns its id, or returns 0 and registers nothing for a null listener. For
// a CoreDataListener `watched` must hold at least one setting, because the index is keyed by the
// first.
template <typename L>
unsigned long PdAppListeners::Register(std::list<PdListenerEntry<L>>& registry, TraitList watched,
                                       TvSharedPointer<L> const& listener, int kind,
                                       TraitList exclusions) {
    if (listener.Get() == nullptr) return 0;
    PdListenerEntry<L> entry;
    // Incremented before use, so the first id is 1 and 0 stays free to mean "no registration". The
    // counter is shared by the registries, which lets RemoveListener find an entry by id alone.
    entry.id = ++m_nLastListenerId;
    entry.watched = std::move(watched);
    entry.listener = listener;
    entry.kind = kind;
    entry.exclusions = std::move(exclusions);
    registry.push_back(std::move(entry));
    // The index finds entries by the address of their setting. It can keep list iterators because
    // they stay valid while other entries are added or erased.
    if constexpr (std::is_same_v<L, CoreDataListener>)
        m_coreDataIndex[&registry.back().watched.front().Trait()].push_back(
            std::prev(registry.end()));
    // The windows a listener names are watched so that their destruction can reach
    // OnListenerWindowDestroy.
    std::list<void const*> targets;
    listener->GetTargetObjects(targets);
    for (void const* target : targets)
        if (target != nullptr) m_ui.WatchWindowDestroy(target);
    return m_nLastListenerId;
}

unsigned long PdAppListeners::AddCoreDataListener(
    PdDataTrait const& setting, TvSharedPointer<CoreDataListener> const& listener) {
    return Register(m_coreDataListeners, {setting}, listener, 0, {});
}

unsigned long PdAppListeners::AddSecondaryCoreDataListener(
    TraitList const& settings, TvSharedPointer<SecondaryCoreDataListener> const& listener,
    int kind) {
    // Kind 0 watches the given settings; with another kind the same list names the exceptions and
    // `watched` stays empty. So {copies, staple} with kind 1 gives an entry that excludes those
    // two.
    if (kind == 0) return Register(m_secondaryListeners, settings, listener, 0, {});
    return Register(m_secondaryListeners, {}, listener, kind, settings);
}

unsigned long PdAppListeners::AddSecondaryCoreDataListener(
    PdDataTrait const& setting, TvSharedPointer<SecondaryCoreDataListener> const& listener) {
    return AddSecondaryCoreDataListener(TraitList{setting}, listener, 0);
}

unsigned long PdAppListeners::AddSecondaryCoreDataListener(
    int kind, TvSharedPointer<SecondaryCoreDataListener> const& listener,
    TraitList const* exclusions) {
    return AddSecondaryCoreDataListener(exclusions != nullptr ? *exclusions : TraitList{}, listener,
                                        kind);
}

// Only marks the entry, which stays in its list until EraseInvalidEntries next runs. Ids are
// unique, so the search ends at the first match; an unknown id changes nothing.
void PdAppListeners::RemoveListener(unsigned long id) {
    // Without this test 0 would match an entry that is already marked and end the search there.
    if (id == 0) return;
    for (auto& entry : m_secondaryListeners)
        if (entry.id == id) {
            entry.id = 0;
            return;
        }
    for (auto& entry : m_coreDataListeners)
        if (entry.id == id) {
            entry.id = 0;
            return;
        }
}

// A listener may close its own window while a dispatch walks the registries: the entries of
// the window are marked at once and erased when the outermost dispatch ends.
void PdAppListeners::OnListenerWindowDestroy(void const* window) {
    if (window == nullptr) return;
    // Generic because the two registries hold entries of different listener types.
    auto const mark = [window](auto& registry) {
        for (auto& entry : registry)
            if (entry.listener.Get() != nullptr && entry.listener->HasTargetObject(window))
                entry.id = 0;
    };
    mark(m_coreDataListeners);
    mark(m_secondaryListeners);
    // Erasing now could remove the entry a running dispatch stands on, so only the request is
    // recorded.
    if (m_nDispatchDepth != 0) {
        m_bErasePending = true;
        return;
    }
    EraseInvalidEntries();
}

// Must not run while a dispatch walks the registries, since it frees list nodes.
void PdAppListeners::EraseInvalidEntries() {
    m_bErasePending = false;
    auto const invalid = [](auto const& entry) { return !entry.Valid(); };
    m_coreDataListeners.remove_if(invalid);
    m_secondaryListeners.remove_if(invalid);
    // The index may hold iterators to the erased entries, so it is rebuilt from the remaining
    // ones, in registration order for each setting.
    m_coreDataIndex.clear();
    for (auto entry = m_coreDataListeners.begin(); entry != m_coreDataListeners.end(); ++entry)
        m_coreDataIndex[&entry->watched.front().Trait()].push_back(entry);
}

// Sends a refresh for the settings watched by the listeners that serve this control. Entries that
// watch nothing, such as those of a nonzero kind, add no setting, and a setting watched by two
// matching listeners is listed twice.
void PdAppListeners::RefreshControl(void const* control) {
    if (control == nullptr) return;
    TraitList settings;
    auto const collect = [&](auto const& registry) {
        for (auto const& entry : registry) {
            if (!entry.Valid() || !entry.listener->HasTargetObject(control)) continue;
            for (PdDataTraitReference const& watched : entry.watched)
                if (watched.Valid()) settings.push_back(watched);
        }
    };
    collect(m_coreDataListeners);
    collect(m_secondaryListeners);
    DispatchCoreDataUpdate(settings, kCoreDataRefreshOnly, control);
}

// Combines with OR the flags last recorded for each setting: 1 for one and 4096 for another give
// 4097. Settings without a record add nothing, so an empty list gives 0.
PdUpdateFlags PdAppListeners::GetLastUpdateFlags(TraitList const& settings) const {
    unsigned int flags = 0;
    for (PdDataTraitReference const& setting : settings) {
        auto const found = m_lastUpdateFlags.find(&setting.Trait());
        if (found != m_lastUpdateFlags.end()) flags |= found->second;
    }
    return PdUpdateFlags(static_cast<CoreDataUpdateFlags_e>(flags));
}
