#pragma once
// The items of the paper-size choices: one per entry of the application's size list, labelled
// with the entry's name and carrying the entry and its size text as tooltip, before or after a
// few fixed items without an entry. The entry is the list's own (valid until the list is
// rebuilt, which every bound size choice hears) or, in the page-size choice, an owned copy.

#include <functional>
#include <utility>

#include "app/printer_driver_app.h"
#include "wxUI/binding/choice.h"

using PdSizeItemValue_t = std::function<unsigned long(PdPageSizeData const&)>;
using PdSizeItemFilter_t = bool (*)(PdPageSizeData const&);

// The entry that the item stands for; null for a fixed item or an index past the items.
PdPageSizeData const* PdGetSizeItemEntry(TvCcChoice const& choice, unsigned index);
// Appends the item of the entry; its index.
int PdAppendSizeItem(PdCcChoice& choice, PrinterDriverApp const& app, PdPageSizeData const& entry,
                     unsigned long value);
bool PdIsCustomEntry(PdPageSizeData const& entry);
// An entry's length (micrometres) in 1/factor mm, in 64 bits: lengths near the 32-bit limit
// never meet a record's length by wrapping.
std::uint64_t PdEntryLengthIn(unsigned int micrometres, unsigned int factor);

// A custom entry that fits a perfect-binding cover: 139 to 330.2 mm wide, 279 to 472 mm high.
bool IsCoverSize(PdPageSizeData const& entry);

// Rebuilds the size items when the size list changed (or always with `force`), keeping the
// selected item by its label. `extraCount` items before the sizes are not size items; a
// trim-line choice rebuilds its inserted custom-size item with them.
void RefreshSizeItems(PdCcChoice* choice, PrinterDriverApp* app, int extraCount, bool force,
                      PdSizeItemValue_t const& valueOf, PdSizeItemFilter_t filter);

// The selected item's value and entry; -1 and null when nothing valid is selected.
std::pair<int, PdPageSizeData const*> GetSelectedSizeItem(PdCcChoice const* choice);

// The mode of a change that a control makes to keep the record valid rather than for the user:
// part of the change under way, or, outside one, a change of the whole history (no undo step).
PdSetMode_e PdRepairSetMode(PrinterDriverApp const& app);
