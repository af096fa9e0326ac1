// The localisation registry: every localised label, list-control title and column, and
// language listener, re-applied when the language changes.

#include <algorithm>

#include "app/printer_driver_app.h"

namespace {

// The kind decides which fields of an entry RelocalizeRegistry reads: a label or title uses window
// and textId, a column also item, a listener only listener and textId. Where item means nothing it
// is -1, so that a repeated registration compares equal in AddLocalizationEntry.
enum : int {
    kEntryLabel = 0,
    kEntryListener = 1,
    kEntryColumn = 2,
    kEntryTitle = 3,
};

}  // namespace

// Returns true when an equal entry was already listed, false when a new one was appended.
bool PdAppLocalization::RegisterLocalization(LocalizationEntry const& entry) {
    // Entries hold plain window pointers, so each window an entry depends on is watched, including
    // the targets of a listener; OnLocalizedWindowDestroy finds the entries to drop by that
    // pointer.
    if (entry.window != nullptr) m_ui.WatchWindowDestroy(entry.window);
    if (entry.listener.Get() != nullptr) {
        std::list<void const*> targets;
        entry.listener->GetTargetObjects(targets);
        for (void const* target : targets)
            if (target != nullptr && target != entry.window) m_ui.WatchWindowDestroy(target);
    }
    return AddLocalizationEntry(entry);
}

void const* PdAppLocalization::LocalizeWindow(void const* window, unsigned long id) {
    if (window == nullptr) return nullptr;
    m_ui.SetWindowLabel(window, LocalizeFeature(id));
    // An entry already listed stays as it is.
    (void)RegisterLocalization(LocalizationEntry{kEntryLabel, window, -1, {}, id});
    return window;
}

wxString PdAppLocalization::AddLocalizationListener(
    TvSharedPointer<LocalizationListener> const& listener, bool callNow, unsigned long id) {
    // With no listener nothing is registered and the result is an empty text, not the text of the
    // id.
    if (listener.Get() == nullptr) return {};
    // An entry already listed stays as it is.
    (void)RegisterLocalization(LocalizationEntry{kEntryListener, nullptr, -1, listener, id});
    // The immediate call has the same arguments as the one made on a language change, so a
    // listener needs no separate code for its first text.
    if (callNow) listener->OnLocalizationChange(&App(), id);
    return LocalizeFeature(id);
}

void PdAppLocalization::LocalizeListCtrlTitle(void const* list, unsigned long id, int titleStyle) {
    if (list == nullptr) return;
    m_ui.SetListCtrlTitle(list, LocalizeFeature(id));
    // The style is applied here once and not kept in the entry; a language change sets the title
    // text alone.
    m_ui.SetListCtrlTitleStyle(list, titleStyle);
    // An entry already listed stays as it is.
    (void)RegisterLocalization(LocalizationEntry{kEntryTitle, list, -1, {}, id});
}

long PdAppLocalization::AddLocalizedListCtrlColumn(void const* list, unsigned long id,
                                                   int columnStyle) {
    if (list == nullptr) return -1;
    long const column = m_ui.AddListCtrlColumn(list, LocalizeFeature(id), columnStyle);
    // A negative column was not added, so there is no header to translate later; the caller still
    // gets the number.
    if (column >= 0)
        (void)RegisterLocalization(LocalizationEntry{kEntryColumn, list, column, {}, id});
    return column;
}

// A listener may close windows while the registry is walked: their entries are only marked
// then (a kind that is never live) and erased once the walk is over.
void PdAppLocalization::RelocalizeRegistry(std::list<void const*>& lists) {
    // A depth, not a flag, because a listener may start another walk. Only the outermost walk
    // erases: erasing in an inner one could free the node on which the outer loop stands.
    ++m_nRelocalizeDepth;
    // An entry appended by a listener during the walk is visited too, since the end of a std::list
    // stays valid while it grows.
    for (LocalizationEntry const& entry : m_localizationEntries) {
        wxString const text = LocalizeFeature(entry.textId);
        bool const alive = entry.window != nullptr && m_ui.IsWindowAlive(entry.window);
        switch (entry.kind) {
            case kEntryLabel:
                if (!alive) break;
                m_ui.SetWindowLabel(entry.window, text);
                m_ui.RelayoutWindow(entry.window);
                break;
            case kEntryListener:
                if (entry.listener.Get() != nullptr)
                    entry.listener->OnLocalizationChange(&App(), entry.textId);
                break;
            case kEntryColumn:
                if (!alive || !m_ui.IsListCtrl(entry.window) || entry.item < 0 ||
                    !m_ui.SetListCtrlColumnHeader(entry.window, static_cast<long>(entry.item),
                                                  text))
                    break;
                // Only a list whose header was really set is reported, and once: with four
                // translated columns it still appears one time. Entries the caller already had in
                // the list remain.
                if (std::find(lists.begin(), lists.end(), entry.window) == lists.end())
                    lists.push_back(entry.window);
                break;
            case kEntryTitle:
                if (alive && m_ui.IsListCtrl(entry.window))
                    m_ui.SetListCtrlTitle(entry.window, text);
                break;
            default:
                break;
        }
    }
    if (--m_nRelocalizeDepth == 0)
        m_localizationEntries.remove_if(
            [](LocalizationEntry const& entry) { return entry.kind == kDroppedLocalizationKind; });
}

bool PdAppLocalization::AddLocalizationEntry(LocalizationEntry const& entry) {
    for (LocalizationEntry& existing : m_localizationEntries) {
        // The text id is not part of the identity. Registering a window's label with id 10 and
        // then 20 leaves one entry, which holds 20. A dropped entry has another kind, so it never
        // matches a live registration.
        if (existing.kind != entry.kind || existing.window != entry.window ||
            existing.item != entry.item || existing.listener.Get() != entry.listener.Get())
            continue;
        existing = entry;
        return true;
    }
    m_localizationEntries.push_back(entry);
    return false;
}

void PdAppLocalization::OnLocalizedWindowDestroy(void const* window) {
    // Listener entries made by AddLocalizationListener have a null window, so a null argument
    // would match and remove them all.
    if (window == nullptr) return;
    auto const gone = [window](LocalizationEntry const& entry) {
        return entry.window == window ||
               (entry.listener.Get() != nullptr && entry.listener->HasTargetObject(window));
    };
    if (m_nRelocalizeDepth == 0) {
        m_localizationEntries.remove_if(gone);
        return;
    }
    // Marking keeps the node and its reference to the listener until the walk ends, so the loop
    // can go on from it.
    for (LocalizationEntry& entry : m_localizationEntries)
        if (gone(entry)) entry.kind = kDroppedLocalizationKind;
}
