/*
 * Builds the sizer row that holds a label and its control, and rearranges the control side when it
 * is too wide. A row contains one inner sizer, whose last item is the control part and whose
 * first, if there are two, is the label part. The getters find the parts by these positions, so
 * code that adds to a row must keep them. FlowCustomRowControls breaks the control part into lines
 * and UnflowCustomRowControls puts it back on one; both move the existing sizer items instead of
 * creating new ones.
 */
#include "wxUI/panels/general/custom_control_row.h"

#include <wx/choice.h>

#include <vector>

namespace {

// Between a label and its control, also where the label is wider than its third of the row: a
// label that runs into the value beside it reads as one text.
constexpr int kLabelGap = 5;

// Between the lines of a flowed control part: one pixel keeps two fields apart, more would take
// the height another row needs.
constexpr int kLineGap = 1;

// Moves the item's content into `target`, keeping its proportion, border and user data, its
// flags plus the reservation; a sizer's items all reserve their space too.
void MoveExtraItem(wxSizerItem* item, wxSizer* target) {
    int const flags = item->GetFlag() | kPdRowReserve;
    wxObject* const userData = item->GetUserData();
    // A sizer item deletes its user data with itself. Clearing the pointer here leaves the new
    // item as sole owner.
    item->SetUserData(nullptr);
    if (item->IsSpacer()) {
        target->Add(item->GetMinSize().x, item->GetMinSize().y, item->GetProportion(), flags,
                    item->GetBorder(), userData);
    } else if (wxWindow* const window = item->GetWindow()) {
        // Without detaching, the old item's destructor would still act on the window, now in
        // `target`; in the sizer case below it would delete the sizer.
        item->DetachWindow();
        target->Add(window, item->GetProportion(), flags, item->GetBorder(), userData);
    } else if (wxSizer* const sizer = item->GetSizer()) {
        item->DetachSizer();
        SetSizerItemFlags(sizer, kPdRowReserve, 0);
        target->Add(sizer, item->GetProportion(), flags, item->GetBorder(), userData);
    } else {
        // An item with no content has nothing to move, so its user data finds no new owner and is
        // freed here.
        delete userData;
    }
}

}  // namespace

// A row without a label has the control part as its single inner item, so fewer than two items
// means null rather than the wrong part.
wxSizer* GetCustomRowLabelPart(wxSizer* row) {
    wxSizerItem* const innerItem = row != nullptr ? row->GetItem(std::size_t{0}) : nullptr;
    wxSizer* const inner = innerItem != nullptr ? innerItem->GetSizer() : nullptr;
    if (inner == nullptr || inner->GetItemCount() < 2) return nullptr;
    return inner->GetItem(std::size_t{0})->GetSizer();
}

// Taken from the end, the position is right with and without a label.
wxSizer* GetCustomRowControlPart(wxSizer* row) {
    wxSizerItem* const innerItem = row != nullptr ? row->GetItem(std::size_t{0}) : nullptr;
    wxSizer* const inner = innerItem != nullptr ? innerItem->GetSizer() : nullptr;
    if (inner == nullptr || inner->GetItemCount() == 0) return nullptr;
    return inner->GetItem(inner->GetItemCount() - 1)->GetSizer();
}

// Follows the first item down through nested sizers until it is no sizer. This also finds the
// control in a flowed part, where the first item is a line. Null comes back if a spacer leads or a
// sizer on the way is empty.
wxWindow* GetCustomRowControl(wxSizer* row) {
    wxSizerItem* item = nullptr;
    for (wxSizer* sizer = GetCustomRowControlPart(row);
         sizer != nullptr && sizer->GetItemCount() > 0; sizer = item->GetSizer())
        item = sizer->GetItem(std::size_t{0});
    return item != nullptr ? item->GetWindow() : nullptr;
}

// Does nothing if the part fits or is already vertical; to flow for another width, unflow first.
// Choices are narrowed before any line is broken, as that alone may be enough.
void FlowCustomRowControls(wxSizer* row, int width) {
    auto* const part = dynamic_cast<wxBoxSizer*>(GetCustomRowControlPart(row));
    if (part == nullptr || part->GetOrientation() != wxHORIZONTAL ||
        part->GetMinSize().GetWidth() <= width)
        return;
    // A fixed minimum size would hold a choice wide. Dropping it along with the cached best size
    // lets the next measurement start from the contents.
    for (wxSizerItem* const item : part->GetChildren())
        if (auto* const choice = wxDynamicCast(item->GetWindow(), wxChoice)) {
            choice->SetMinSize(wxDefaultSize);
            choice->InvalidateBestSize();
        }
    if (part->GetMinSize().GetWidth() <= width) return;
    std::vector<wxSizerItem*> const items(part->GetChildren().begin(), part->GetChildren().end());
    // The items move, flags, borders and user data with them.
    part->GetChildren().Clear();
    part->SetOrientation(wxVERTICAL);
    wxBoxSizer* line = nullptr;
    int used = 0;
    // Fills lines greedily. At width 100, items of 60, 30 and 40 give a first line of 90, and the
    // third starts a new one since 130 is too much.
    for (wxSizerItem* const item : items) {
        int const extent = item->GetMinSizeWithBorder().GetWidth();
        // Testing for used > 0 lets an item wider than the whole width stay on a fresh line
        // instead of leaving an empty one behind.
        if (line == nullptr || (used > 0 && used + extent > width)) {
            int const gap = line != nullptr ? kLineGap : 0;
            line = new wxBoxSizer(wxHORIZONTAL);
            part->Add(line, 0, wxEXPAND | wxTOP | kPdRowReserve, gap);
            used = 0;
        }
        // Adding a window that still names a containing sizer trips a wxWidgets assertion.
        if (wxWindow* const window = item->GetWindow()) window->SetContainingSizer(nullptr);
        line->Add(item);
        used += extent;
    }
}

// Undoes the flow by gathering the items line by line, which restores their order. A part that is
// still horizontal is left as it is.
void UnflowCustomRowControls(wxSizer* row) {
    auto* const part = dynamic_cast<wxBoxSizer*>(GetCustomRowControlPart(row));
    if (part == nullptr || part->GetOrientation() != wxVERTICAL) return;
    std::vector<wxSizerItem*> const lines(part->GetChildren().begin(), part->GetChildren().end());
    part->GetChildren().Clear();
    part->SetOrientation(wxHORIZONTAL);
    for (wxSizerItem* const lineItem : lines) {
        wxSizer* const line = lineItem->GetSizer();
        for (wxSizerItem* const item : line->GetChildren()) {
            if (wxWindow* const window = item->GetWindow()) window->SetContainingSizer(nullptr);
            part->Add(item);
        }
        // Deleting the line's item deletes the line sizer and whatever it still lists. The items
        // belong to the part by now, so the line has to be emptied first.
        line->GetChildren().Clear();
        delete lineItem;
    }
}

// Works on all levels below `sizer`; the null test ends the recursion at items that hold no sizer.
// A bit in both masks ends up cleared, since clearing comes second.
void SetSizerItemFlags(wxSizer* sizer, int set, int clear) {
    if (sizer == nullptr || (set == 0 && clear == 0)) return;
    for (wxSizerItem* item : sizer->GetChildren()) {
        int flags = item->GetFlag();
        if (set != 0 && (flags & set) != set) flags |= set;
        if (clear != 0 && (flags & clear) != 0) flags &= ~clear;
        item->SetFlag(flags);
        SetSizerItemFlags(item->GetSizer(), set, clear);
    }
}

// Returns an item not yet in any sizer, for the caller to add or delete. The extra items are used
// up: each is deleted and its slot set to null, while the list keeps its length. Without a control
// the result is null and the extras are untouched.
wxSizerItem* CreateCustomControlRow(wxWindow* control, wxWindow* label, wxSizerFlags const& flags,
                                    std::list<wxSizerItem*>& extraItems) {
    if (control == nullptr) return nullptr;
    auto* const controlPart = new wxBoxSizer(wxHORIZONTAL);
    controlPart->Add(control, flags.GetProportion(), wxALIGN_CENTER_VERTICAL | kPdRowReserve, 0);
    for (wxSizerItem*& item : extraItems) {
        if (item == nullptr) continue;
        MoveExtraItem(item, controlPart);
        delete item;
        item = nullptr;
    }
    auto* const inner = new wxBoxSizer(wxHORIZONTAL);
    // A control that serves as its own label goes in once, as a window cannot sit in two sizers.
    if (label != nullptr && label != control) {
        auto* const labelPart = new wxBoxSizer(wxHORIZONTAL);
        labelPart->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT | kPdRowReserve, kLabelGap);
        inner->Add(labelPart, 0, wxALIGN_CENTER_VERTICAL | kPdRowReserve, 0);
    }
    // The control part takes all the width the label leaves. The caller's flags and border apply
    // to this part, the caller's proportion to the control inside it.
    inner->Add(controlPart, 1, flags.GetFlags() | wxALIGN_CENTER_VERTICAL | kPdRowReserve,
               flags.GetBorderInPixels());
    auto* const row = new HorzBoxSizerEx;
    row->Add(inner, 1, wxEXPAND | wxLEFT | wxRIGHT | kPdRowReserve, 5);
    return new wxSizerItem(row, 1, wxEXPAND | wxTOP | wxBOTTOM | kPdRowReserve, 2, nullptr);
}
