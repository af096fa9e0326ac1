/*
 * Fills the size choices with items for the application's size list and rebuilds them when that
 * list changes. An item's data is a pointer to its entry, so RefreshSizeItems checks addresses and
 * labels, replaces outdated items and restores the selection by label. For the trim line it also
 * puts the custom-size item back in its place. GetSelectedSizeItem reads the selected item back as
 * a value and an entry.
 */
#include "wxUI/binding/size_items.h"

#include <wx/tooltip.h>

#include "app/field_text.h"
#include "app/size_texts.h"
#include "core/model/system_lookups.h"
#include "util/tv_math.h"
#include "wxUI/binding/size_choice.h"

namespace {

constexpr unsigned int kMicrometresPerMillimetre = 1000;

}  // namespace

PdPageSizeData const* PdGetSizeItemEntry(TvCcChoice const& choice, unsigned index) {
    TvCcValueContainer const* const item = choice.GetItemContainer(index);
    return item != nullptr ? static_cast<PdPageSizeData const*>(item->GetData()) : nullptr;
}

// The item keeps the entry's address, so the entry must outlive it. The name is passed with its
// field size because it may fill the field without a terminator.
int PdAppendSizeItem(PdCcChoice& choice, PrinterDriverApp const& app, PdPageSizeData const& entry,
                     unsigned long value) {
    return choice.AppendItem(PdFieldText(entry.name, sizeof entry.name),
                             choice.CreateItemData(value, const_cast<PdPageSizeData*>(&entry),
                                                   MakePageSizeToolTip(&entry, &app)));
}

bool PdIsCustomEntry(PdPageSizeData const& entry) { return entry.pageSize == kNoPageSize; }

// The result has 64 bits: 4294967295 micrometres at a factor of 10000 give 42949672950, which 32
// bits would cut to 4294967286.
std::uint64_t PdEntryLengthIn(unsigned int micrometres, unsigned int factor) {
    return math::ConvertFactorWide(micrometres, kMicrometresPerMillimetre, factor);
}

// The bounds count as inside, and width and height are not exchanged: a custom 300000 by 200000
// fails on its height.
bool IsCoverSize(PdPageSizeData const& entry) {
    static unsigned int const minWidth = 139 * kMicrometresPerMillimetre;
    static unsigned int const maxWidth = 330200;
    static unsigned int const minHeight = 279 * kMicrometresPerMillimetre;
    static unsigned int const maxHeight = 472 * kMicrometresPerMillimetre;
    return PdIsCustomEntry(entry) && entry.width >= minWidth && entry.width <= maxWidth &&
           entry.height >= minHeight && entry.height <= maxHeight;
}

void RefreshSizeItems(PdCcChoice* choice, PrinterDriverApp* app, int extraCount, bool force,
                      PdSizeItemValue_t const& valueOf, PdSizeItemFilter_t filter) {
    if (choice == nullptr || app == nullptr || !valueOf) return;
    auto* const trimLine = dynamic_cast<PdCcTrimLineSizeChoice*>(choice);
    int const oldSelection = choice->GetSelection();
    // The label is taken from the control, since the old entry may already be freed and must not
    // be read.
    wxString const oldLabel =
        oldSelection >= 0 ? choice->GetString(static_cast<unsigned>(oldSelection)) : wxString();
    bool const wasCustomItem =
        trimLine != nullptr && oldSelection >= 0 &&
        PdGetSizeItemEntry(*choice, static_cast<unsigned>(oldSelection)) == nullptr &&
        choice->GetItemValue(static_cast<unsigned>(oldSelection)) == kTrimLineCustomSize;
    std::list<PdPageSizeData>& sizes = app->GetPageSizes();
    auto const passes = [filter](PdPageSizeData const& entry) {
        return filter == nullptr || filter(entry);
    };

    if (!force) {
        unsigned const count = choice->GetItemCount();
        // With a filter the list's length does not give the number of items, so the walk and the
        // final index test decide.
        bool same = filter != nullptr || count == sizes.size() + static_cast<unsigned>(extraCount);
        unsigned index = trimLine != nullptr ? 0 : static_cast<unsigned>(extraCount);
        for (auto entry = sizes.begin(); same && entry != sizes.end(); ++entry) {
            if (!passes(*entry)) continue;
            if (trimLine != nullptr && index < count &&
                PdGetSizeItemEntry(*choice, index) == nullptr)
                ++index;  // the inserted custom-size item
            // A rebuilt list may reuse an address for another entry: the label must fit too.
            same = PdGetSizeItemEntry(*choice, index) == &*entry &&
                   choice->GetString(index) == PdFieldText(entry->name, sizeof entry->name);
            ++index;
        }
        if (same && index == count) return;
    }

    typename PdCcChoice::UpdateLock const lock(choice);
    if (trimLine != nullptr || extraCount == 0) {
        choice->ClearAllItems();
        extraCount = 0;
    } else {
        while (static_cast<int>(choice->GetCount()) > extraCount)
            choice->DeleteItem(choice->GetCount() - 1);
    }
    // A selected fixed item is kept by its index. A size is found again by its label, the last one
    // if several are equal, and the default size stands in until a label matches.
    int selection = oldSelection >= 0 && oldSelection < extraCount ? oldSelection : -1;
    int firstCustom = -1;
    PdPageSize_e const defaultSize = PdGetDefaultPageSize(static_cast<PdDefault_e>(0));
    for (PdPageSizeData const& entry : sizes) {
        if (!passes(entry)) continue;
        int const index = PdAppendSizeItem(*choice, *app, entry, valueOf(entry));
        if (trimLine != nullptr && firstCustom < 0 && PdIsCustomEntry(entry)) firstCustom = index;
        if (choice->GetString(static_cast<unsigned>(index)) == oldLabel && !oldLabel.empty())
            selection = index;
        else if (selection < 0 && entry.pageSize == defaultSize)
            selection = index;
    }
    if (trimLine != nullptr) {
        int const at = firstCustom >= 0 ? firstCustom : static_cast<int>(choice->GetCount());
        int const inserted = InsertTrimLineCustomSizeItem(trimLine, app, at, false);
        if (inserted >= 0) {
            // The insertion moves later items down by one: with A4, Letter and Banner it happens
            // at 2, and a selected Banner goes from 2 to 3.
            if (wasCustomItem)
                selection = inserted;
            else if (selection >= inserted)
                ++selection;
        }
    }
    if (selection >= 0 && selection != choice->GetSelection())
        choice->SetSelection(selection, false);
}

// A fixed item gives its value with a null entry, so test the entry before reading a size from it.
std::pair<int, PdPageSizeData const*> GetSelectedSizeItem(PdCcChoice const* choice) {
    static std::pair<int, PdPageSizeData const*> const none{-1, nullptr};
    if (choice == nullptr) return none;
    int const selection = choice->GetSelection();
    if (selection < 0 || !choice->HasItemData(static_cast<unsigned>(selection))) return none;
    auto const index = static_cast<unsigned>(selection);
    return {static_cast<int>(choice->GetItemValue(index)), PdGetSizeItemEntry(*choice, index)};
}

// Inside a running set the repair uses SameAction, unless that set itself runs with Everywhere.
PdSetMode_e PdRepairSetMode(PrinterDriverApp const& app) {
    auto const [inSet, mode] = app.GetSetValueContext();
    if (!inSet) return PdSetMode_e::Everywhere;
    return mode == static_cast<int>(PdSetMode_e::Everywhere) ? PdSetMode_e::Everywhere
                                                             : PdSetMode_e::SameAction;
}
