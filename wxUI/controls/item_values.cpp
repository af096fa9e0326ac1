/*
 * Keeps the items of a choice or combo box addressable by value, and lets values be greyed or
 * taken out and put back. A visible item's value sits in the container attached to it; hiding
 * moves the label and a clone of the container into m_hiddenValues, and showing moves them back.
 * The disabled state of a hidden value is kept in its record, that of other values in
 * m_disabledValues, and the popup's entry filter reads a separate flag in the container.
 * Operations that add or remove items must keep these places in step.
 */
#include "wxUI/controls/item_values.h"

#include <wx/choice.h>
#include <wx/combobox.h>

#include <algorithm>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "wxUI/controls/popup_entries.h"
#include "wxUI/controls/style_key.h"

// One lock counts at most once: attaching it again to the same control does nothing, and attaching
// it to another, or to null, first gives back the old count. The lock holds a plain pointer, so
// the control must outlive it.
template <class Base>
void TvCcValueItems<Base>::UpdateLock::Attach(TvCcValueItems* control) {
    if (m_control != control) Release();
    if (control == m_control || !control) return;
    m_control = control;
    ++control->m_updateLockCount;
}

template <class Base>
void TvCcValueItems<Base>::UpdateLock::Release() {
    if (!m_control) return;
    // The count is unsigned; going below zero would wrap it to a huge number.
    if (m_control->m_updateLockCount != 0) --m_control->m_updateLockCount;
    m_control = nullptr;
}

// Remembers the value and not the index, because inserting or deleting items shifts indexes. With
// nothing selected, or an item without a container, it holds kNoValue and the destructor leaves
// the selection alone.
template <class Base>
TvCcValueItems<Base>::SelectionKeeper::SelectionKeeper(TvCcValueItems* control)
    : m_control(control) {
    const int selected = control->GetSelection();
    m_value = selected < 0 ? kNoValue : control->GetItemValue(static_cast<unsigned>(selected));
}

template <class Base>
TvCcValueItems<Base>::SelectionKeeper::~SelectionKeeper() {
    if (m_value == kNoValue) return;
    const int selected = m_control->GetSelection();
    const std::uint64_t now =
        selected < 0 ? kNoValue : m_control->GetItemValue(static_cast<unsigned>(selected));
    // Acts only if the selection now stands on another value. For a hidden or deleted value the
    // lookup gives -1, which clears the selection.
    if (now != m_value) m_control->SetSelection(m_control->FindIndexByValue(m_value), false);
}

template <class Base>
TvCcValueItems<Base>::TvCcValueItems() {
    // The entries are greyed through their containers, so the filter lives as long as the
    // widget and asks the item storage of the moment.
    this->Bind(wxEVT_CREATE, [this](wxWindowCreateEvent& event) {
        event.Skip();
        // Creation events of child windows also travel up to this handler; only the control's own
        // may install the filter.
        if (event.GetWindow() != this) return;
        TvCcSetEntryFilter(this, [this](unsigned row) {
            const TvCcValueContainer* data = ItemData(row);
            return !data || !data->m_entryDisabled;
        });
    });
}

template <class Base>
TvCcValueItems<Base>::~TvCcValueItems() {
    // The filter captures this, so it is taken off before the item storage it reads is destroyed.
    TvCcSetEntryFilter(this, nullptr);
}

template <class Base>
void TvCcValueItems<Base>::SetSelection(int index, bool notify) {
    if (this->GetCurrentSelection() != index) Base::SetSelection(index);
    if (notify) SendSelectionEvent();
}

// Handlers run before this returns. The event carries the control but no index or label, so a
// handler must read those from the control.
template <class Base>
void TvCcValueItems<Base>::SendSelectionEvent() {
    const wxEventType type = std::is_base_of_v<wxComboBox, Base> ? wxEVT_COMBOBOX : wxEVT_CHOICE;
    wxCommandEvent event(type, this->GetId());
    event.SetEventObject(this);
    this->HandleWindowEvent(event);
}

template <class Base>
TvCcValueContainer* TvCcValueItems<Base>::ItemData(unsigned index) const {
    // Straight from the items' data: the toolkit's count walks its whole list, and the entry
    // filter asks for every row each time the popup is measured.
    if (!this->HasClientObjectData() || index >= this->m_clientData.size()) return nullptr;
    // The array holds untyped pointers that were stored as wxClientData, so they go back to that
    // type first. The dynamic_cast then yields null for client data of another class.
    return dynamic_cast<TvCcValueContainer*>(static_cast<wxClientData*>(this->m_clientData[index]));
}

template <class Base>
bool TvCcValueItems<Base>::HasItemData(unsigned index) const {
    return ItemData(index) != nullptr;
}

template <class Base>
std::uint64_t TvCcValueItems<Base>::GetItemValue(unsigned index) const {
    const TvCcValueContainer* data = ItemData(index);
    return data ? data->m_value : kNoValue;
}

template <class Base>
void* TvCcValueItems<Base>::GetItemDataPointer(unsigned index) const {
    const TvCcValueContainer* data = ItemData(index);
    return data ? data->m_data : nullptr;
}

template <class Base>
bool TvCcValueItems<Base>::SetItemDataPointer(unsigned index, void* pointer) {
    TvCcValueContainer* data = ItemData(index);
    if (!data) return false;
    data->m_data = pointer;
    return true;
}

template <class Base>
int TvCcValueItems<Base>::AppendItem(const wxString& label, TvCcValueContainer* data) {
    // GTK has no tooltips on single entries: the text stays readable from the container.
    return this->Append(label, data);
}

template <class Base>
int TvCcValueItems<Base>::InsertItem(const wxString& label, unsigned index,
                                     TvCcValueContainer* data) {
    return this->Insert(label, index, data);
}

// Accepts the -1 of a failed lookup and answers false, as it does for an item without a container.
// An entry already in the wanted state counts as success and is not refreshed.
template <class Base>
bool TvCcValueItems<Base>::SetEntryEnabled(int index, bool enable) {
    TvCcValueContainer* data = index < 0 ? nullptr : ItemData(static_cast<unsigned>(index));
    if (!data) return false;
    if (data->m_entryDisabled == !enable) return true;
    // The filter reads this flag, so it is set before the entry is refreshed.
    data->m_entryDisabled = !enable;
    TvCcRefreshEntry(this, static_cast<unsigned>(index));
    return true;
}

// Tries the value as an index first, which finds it in one step where values run from 0 in item
// order: value 3 at index 3. Otherwise it scans from the start. With duplicates the first try can
// win over an earlier item: if indexes 0 and 2 both carry value 2, the result is 2.
template <class Base>
int TvCcValueItems<Base>::FindIndexByValue(std::uint64_t value) {
    if (IsValueHidden(value)) return -1;
    const unsigned count = this->GetCount();
    if (value < count && GetItemValue(static_cast<unsigned>(value)) == value) {
        return static_cast<int>(value);
    }
    for (unsigned i = 0; i < count; ++i) {
        const TvCcValueContainer* data = ItemData(i);
        if (data && data->m_value == value) return static_cast<int>(i);
    }
    return -1;
}

// The comparison is exact and the first match wins. Hidden items are out of the control and so are
// not found.
template <class Base>
int TvCcValueItems<Base>::FindIndexByKeyword(const char* keyword) {
    if (!keyword) return -1;
    const unsigned count = this->GetCount();
    for (unsigned i = 0; i < count; ++i) {
        const TvCcValueContainer* data = ItemData(i);
        if (data && data->m_keyword == keyword) return static_cast<int>(i);
    }
    return -1;
}

template <class Base>
bool TvCcValueItems<Base>::FindHiddenValue(std::uint64_t value,
                                           typename HiddenMap::const_iterator& where) const {
    where = m_hiddenValues.find(value);
    return where != m_hiddenValues.end();
}

template <class Base>
bool TvCcValueItems<Base>::FindHiddenValue(std::uint64_t value,
                                           typename HiddenMap::iterator& where) {
    where = m_hiddenValues.find(value);
    return where != m_hiddenValues.end();
}

// Either output pointer may be null. A hidden record decides alone and the list is then not
// searched, so at most one iterator leaves its end. The record is also handed out when the result
// is false, for a value that is hidden but not disabled.
template <class Base>
bool TvCcValueItems<Base>::FindValueState(std::uint64_t value, typename HiddenMap::iterator* hidden,
                                          typename DisabledList::iterator* disabled) {
    if (hidden) *hidden = m_hiddenValues.end();
    if (disabled) *disabled = m_disabledValues.end();
    const auto record = m_hiddenValues.find(value);
    if (record != m_hiddenValues.end()) {
        if (hidden) *hidden = record;
        return record->second.disabled;
    }
    const auto position = std::find(m_disabledValues.begin(), m_disabledValues.end(), value);
    if (disabled) *disabled = position;
    return position != m_disabledValues.end();
}

template <class Base>
bool TvCcValueItems<Base>::IsValueHidden(std::uint64_t value) const {
    return m_hiddenValues.count(value) != 0;
}

template <class Base>
bool TvCcValueItems<Base>::IsValueDisabled(std::uint64_t value) const {
    const auto record = m_hiddenValues.find(value);
    if (record != m_hiddenValues.end()) return record->second.disabled;
    return std::find(m_disabledValues.begin(), m_disabledValues.end(), value) !=
           m_disabledValues.end();
}

// False if the value is already disabled. For a hidden value only the record changes, as there is
// no entry to grey. A value without any item is still listed, and that counts as success.
template <class Base>
bool TvCcValueItems<Base>::DisableValue(std::uint64_t value) {
    if (IsValueDisabled(value)) return false;
    typename HiddenMap::iterator record;
    if (FindHiddenValue(value, record)) {
        record->second.disabled = true;
        return true;
    }
    m_disabledValues.push_back(value);
    const int index = FindIndexByValue(value);
    return index < 0 || SetEntryEnabled(index, false);
}

// False unless the value is disabled. If it is not hidden, a true state means that `listed` points
// at a real list element, so it can be erased without a check.
template <class Base>
bool TvCcValueItems<Base>::EnableValue(std::uint64_t value) {
    typename HiddenMap::iterator record;
    typename DisabledList::iterator listed;
    if (!FindValueState(value, &record, &listed)) return false;
    if (record != m_hiddenValues.end()) {
        record->second.disabled = false;
        return true;
    }
    m_disabledValues.erase(listed);
    const int index = FindIndexByValue(value);
    return index < 0 || SetEntryEnabled(index, true);
}

template <class Base>
bool TvCcValueItems<Base>::HideValue(std::uint64_t value, int index) {
    // A second record for one value would leave the first one's copy without owner.
    if (IsValueHidden(value)) return false;
    if (index == -1) index = FindIndexByValue(value);
    if (index < 0) return false;
    // Made before the item goes, and destroyed after the record is stored. If the hidden value was
    // the selected one, its lookup then gives -1 and nothing stays selected.
    SelectionKeeper keeper(this);
    const TvCcValueContainer* data = ItemData(static_cast<unsigned>(index));
    // An index given by the caller must really carry the value, or nothing is changed.
    if (!data || data->m_value != value) return false;
    HiddenItem record;
    record.label = this->GetString(static_cast<unsigned>(index));
    // Deleting the item destroys its container, so the record needs a copy of its own.
    record.data.reset(data->Clone());
    // Read before DeleteItem, which drops the value from the disabled list.
    record.disabled = IsValueDisabled(value);
    DeleteItem(static_cast<unsigned>(index));
    // Stored only after the deletion: DeleteItem clears the disabled flag of any record it finds
    // for the value, so an earlier record would lose it.
    m_hiddenValues.emplace(value, std::move(record));
    return true;
}

template <class Base>
bool TvCcValueItems<Base>::ShowValue(std::uint64_t value) {
    const auto found = m_hiddenValues.find(value);
    if (found == m_hiddenValues.end()) return false;
    SelectionKeeper keeper(this);
    HiddenItem record = std::move(found->second);
    // The record leaves the map before the item returns. Otherwise DisableValue below would take
    // the value for hidden, and only mark the record instead of greying the entry.
    m_hiddenValues.erase(found);
    const unsigned count = this->GetCount();
    unsigned position = count;
    // The item goes before the first one with an equal or larger value: among 1, 3 and 7, value 5
    // gets index 2 and value 9 goes to the end. Items without a container are passed over.
    for (unsigned i = 0; i < count; ++i) {
        const TvCcValueContainer* data = ItemData(i);
        if (data && data->m_value >= value) {
            position = i;
            break;
        }
    }
    // The item storage takes ownership of the container here.
    InsertItem(record.label, position, record.data.release());
    // A cloned container starts enabled, so the entry is greyed again and the value listed again.
    if (record.disabled) DisableValue(value);
    return true;
}

template <class Base>
void TvCcValueItems<Base>::ShowAll() {
    // ShowValue erases from the map, so the values are copied out before the loop.
    std::vector<std::uint64_t> values;
    values.reserve(m_hiddenValues.size());
    for (const auto& entry : m_hiddenValues) values.push_back(entry.first);
    for (std::uint64_t value : values) ShowValue(value);
}

template <class Base>
void TvCcValueItems<Base>::EnableAll() {
    // A hidden value has no entry to ungrey.
    for (std::uint64_t value : m_disabledValues)
        (void)SetEntryEnabled(FindIndexByValue(value), true);
    // Cleared after the loop that walks it. SetEntryEnabled touches only the container's flag,
    // never this list, and its false for a value without an item is ignored.
    m_disabledValues.clear();
    for (auto& entry : m_hiddenValues) entry.second.disabled = false;
}

// Also forgets that the value was disabled, so the same value does not count as disabled if it is
// added later. The container is read first because Delete destroys it.
template <class Base>
void TvCcValueItems<Base>::DeleteItem(unsigned index) {
    const TvCcValueContainer* data = ItemData(index);
    if (data) {
        typename HiddenMap::iterator record;
        typename DisabledList::iterator listed;
        if (FindValueState(data->m_value, &record, &listed)) {
            if (record != m_hiddenValues.end()) record->second.disabled = false;
            if (listed != m_disabledValues.end()) m_disabledValues.erase(listed);
        }
    }
    this->Delete(index);
}

template <class Base>
void TvCcValueItems<Base>::DoClear() {
    Base::DoClear();
    m_disabledValues.clear();
    m_hiddenValues.clear();
}

// The label follows the control, but only the control's own result is returned.
template <class Base>
bool TvCcValueItems<Base>::Show(bool show) {
    if (m_labelWindow) m_labelWindow->Show(show);
    return Base::Show(show);
}

template <class Base>
bool TvCcValueItems<Base>::Enable(bool enable) {
    if (m_labelWindow) m_labelWindow->Enable(enable);
    return Base::Enable(enable);
}

template <class Base>
bool TvCcValueItems<Base>::SetFont(const wxFont& font) {
    const bool changed = Base::SetFont(font);
    TvCcForgetStyleFonts(this->GetHandle());
    return changed;
}

// The cache is never emptied, and each base class has its own, because the static belongs to the
// template's instance.
template <class Base>
wxSize TvCcValueItems<Base>::DoGetBestSize() const {
    // The toolkit measures every item twice for a height that depends only on the items and the
    // font, so controls with the same items in the same style share it.
    static std::map<std::string, int> s_heights;
    std::string key = TvCcGetStyleKey(this);
    const unsigned count = this->GetCount();
    // The zero byte before each label keeps different lists apart: "ab", "c" and "a", "bc" would
    // otherwise give the same key.
    for (unsigned i = 0; i < count; ++i) key.append(1, '\0').append(this->GetString(i).utf8_str());
    auto found = s_heights.find(key);
    if (found == s_heights.end()) {
        // The height alone: a choice's best size would also measure every item's width, in a
        // font wx computes the control's whole style anew for, item by item.
        int height = 0;
        if constexpr (std::is_same_v<Base, wxChoice>)
            height = this->GetSizeFromTextSize(0).y;
        else
            height = Base::DoGetBestSize().y;
        // The key is moved into the map and must not be used after this.
        found = s_heights.emplace(std::move(key), height).first;
    }
    // A request: GTK's own minimum width for the widget still wins on the screen.
    const wxSize best(40, found->second);
    this->CacheBestSize(best);
    return best;
}

// The member bodies are in this file and not in the header, so another base class needs its own
// line here to link.
template class TvCcValueItems<wxChoice>;
template class TvCcValueItems<wxComboBox>;
