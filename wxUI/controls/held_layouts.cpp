#include "wxUI/controls/held_layouts.h"

#include <wx/weakref.h>
#include <wx/window.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "wxUI/controls/window_helpers.h"

namespace {

struct HeldLayout {
    wxWeakRef<wxWindow> window;
    bool relayout = true;  // TvCcRelayout, else the window's own layout

    bool operator==(const HeldLayout& other) const {
        return window.get() == other.window.get() && relayout == other.relayout;
    }
};

struct Holder {
    wxWeakRef<wxWindow> window;
    std::vector<HeldLayout> held;
    bool page = false;  // marked: holds its own relayout too, not only its descendants'
    int kept = 0;       // TvCcHeldLayoutsKept alive
};

// The GUI thread's holders; a destroyed one leaves an empty reference, dropped at the next one.
std::vector<Holder>& Holders() {
    static std::vector<Holder> holders;
    return holders;
}

Holder* FindHolder(const wxWindow* window) {
    for (Holder& holder : Holders())
        if (holder.window.get() == window) return &holder;
    return nullptr;
}

void OnHolderShown(wxShowEvent& event) {
    event.Skip();
    auto* const window = dynamic_cast<wxWindow*>(event.GetEventObject());
    const Holder* const holder = FindHolder(window);
    if (event.IsShown() && holder != nullptr && holder->kept == 0) TvCcRunHeldLayouts(window);
}

Holder& MakeHolder(wxWindow* window) {
    if (Holder* holder = FindHolder(window)) return *holder;
    std::vector<Holder>& holders = Holders();
    std::erase_if(holders, [](const Holder& h) { return h.window.get() == nullptr; });
    window->Bind(wxEVT_SHOW, &OnHolderShown);
    return holders.emplace_back(Holder{window, {}});
}

void Add(Holder& holder, wxWindow* window, bool relayout) {
    HeldLayout const layout{window, relayout};
    if (std::find(holder.held.begin(), holder.held.end(), layout) == holder.held.end())
        holder.held.push_back(layout);
}

// The nearest holder, hidden or kept, that holds the window's relayout, below the top-level
// window.
Holder* HiddenHolderOf(wxWindow* window) {
    for (wxWindow* w = window; w != nullptr && !w->IsTopLevel(); w = w->GetParent()) {
        Holder* const holder = FindHolder(w);
        if (holder == nullptr || (w == window && !holder->page)) continue;
        if (!w->IsShown() || holder->kept != 0) return holder;
    }
    return nullptr;
}

}  // namespace

void TvCcHoldLayoutsWhileHidden(wxWindow* holder) {
    if (holder != nullptr) MakeHolder(holder).page = true;
}

bool TvCcHoldRelayout(wxWindow* window) {
    Holder* const holder = window != nullptr ? HiddenHolderOf(window) : nullptr;
    if (holder == nullptr) return false;
    Add(*holder, window, true);
    return true;
}

bool TvCcLayoutOrHold(wxWindow* window) {
    if (window == nullptr) return false;
    if (Holder* holder = HiddenHolderOf(window)) {
        Add(*holder, window, false);
        return false;
    }
    if (!window->IsTopLevel() && !window->IsShown()) {
        Add(MakeHolder(window), window, false);
        return false;
    }
    window->Layout();
    return true;
}

void TvCcRunHeldLayouts(wxWindow* holder) {
    Holder* const found = FindHolder(holder);
    if (found == nullptr || found->held.empty()) return;
    // Taken first: a layout may hold again, and a new holder may move the table.
    std::vector<HeldLayout> const held = std::exchange(found->held, {});
    // The windows' own layouts first, then what lies around them, each once.
    std::vector<wxWindow*> relayouts;
    for (const HeldLayout& layout : held) {
        wxWindow* const window = layout.window.get();
        if (window == nullptr || window->IsBeingDeleted()) continue;
        if (layout.relayout)
            relayouts.push_back(window);
        else
            TvCcLayoutOrHold(window);
    }
    TvCcRelayoutAll(relayouts);
}

bool TvCcHoldsLayouts(const wxWindow* holder) {
    const Holder* const found = holder != nullptr ? FindHolder(holder) : nullptr;
    return found != nullptr && !found->held.empty();
}

TvCcHeldLayoutsKept::TvCcHeldLayoutsKept(wxWindow* holder) : m_holder(holder) {
    if (Holder* found = FindHolder(holder)) ++found->kept;
}

TvCcHeldLayoutsKept::~TvCcHeldLayoutsKept() {
    if (Holder* found = FindHolder(m_holder)) --found->kept;
}
