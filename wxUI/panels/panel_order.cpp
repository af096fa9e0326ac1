// The user's panel order: applied to the table and the tool bar, and kept per printer in the
// configuration store ("PanelOrder": "Count", "Name%%%", "Shown%%%").

#include "wxUI/panels/panel_order.h"

#include <wx/sizer.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "app/config_file.h"
#include "app/config_indexed_entries.h"
#include "app/printer_driver_app.h"
#include "util/base64.h"
#include "wxUI/binding/check_box.h"
#include "wxUI/binding/tools_scroller.h"
#include "wxUI/panels/main_dialog.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/stored_class_name.h"

namespace {

// A stored count is read as at most this many items; a damaged one never runs long.
constexpr long kMaxStoredItems = 64;

// The three accessors fix the meaning of the key table's positions: 0 is the count, 1 the item
// name, 2 the item's shown flag. The tests read the same table by these numbers, so the positions
// cannot be shuffled on one side alone.
PdConfigKey const& CountKey() { return gc_pdPanelOrderConfigKeys[0]; }
PdConfigKey const& NameKey() { return gc_pdPanelOrderConfigKeys[1]; }
PdConfigKey const& ShownKey() { return gc_pdPanelOrderConfigKeys[2]; }

}  // namespace

// True when each row stands at its built-in position and no button is hidden by the user.
// SavePanelOrder relies on this to decide that nothing needs storing.
bool MainDialog::IsDefaultPanelOrder(std::vector<PanelEntry> const& table) {
    if (table.size() != sc_nPanels) return false;
    for (std::size_t i = 0; i < sc_nPanels; ++i) {
        PanelEntry const& entry = table[i];
        PdCcBitmapButton const* button = entry.Button();
        if (entry.className != kMainDialogPanels[i].szClassName || button == nullptr) return false;
        // A row passes when its button's visibility is the opposite of bHidden. A program hide
        // (bHidden true, button hidden) therefore still counts as built-in, while a user hide
        // (bHidden false, button hidden) makes both sides false and the order the user's own.
        if (button->IsShown() == entry.bHidden) return false;
    }
    return true;
}

// m_pCurrent points at a slot of m_panels, not at a panel, so swapping the contents of two slots
// would silently change the current panel. The pointer is moved to the other slot to stay with its
// entry.
void MainDialog::SwapPanelEntries(std::size_t a, std::size_t b) {
    PanelEntry* const first = &m_panels[a];
    PanelEntry* const second = &m_panels[b];
    std::swap(*first, *second);
    if (m_pCurrent == first)
        m_pCurrent = second;
    else if (m_pCurrent == second)
        m_pCurrent = first;
}

// Puts the named row into each position by swapping it with the row found there. With the table A
// B C and the order C A B, position 0 swaps to C B A and position 1 then gives C A B. A list of
// another length is ignored before anything changes.
void MainDialog::ApplyPanelOrder(PanelOrderList const& order) {
    if (order.size() != m_panels.size()) return;
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        if (m_panels[i].className != order[i].name) {
            auto const found =
                std::find_if(m_panels.begin(), m_panels.end(),
                             [&](PanelEntry const& e) { return e.className == order[i].name; });
            // A name the table does not have leaves this position and its shown flag alone; the
            // later positions are still handled.
            if (found == m_panels.end()) continue;
            SwapPanelEntries(i, static_cast<std::size_t>(found - m_panels.begin()));
        }
        m_panels[i].bShown = order[i].shown;
    }
    // MovePanelButtons also returns false when there is no tool scroller or sizer, so the calls
    // below can use m_pToolsScroller without a test of their own.
    if (!MovePanelButtons()) return;
    m_pToolsScroller->Layout();
    m_pToolsScroller->FitInside();
    if (wxSizer* holder = m_pToolsScroller->GetContainingSizer()) holder->Layout();
    for (wxWindow* window :
         {static_cast<wxWindow*>(m_pPrevButton), static_cast<wxWindow*>(m_pNextButton),
          m_pCurrent != nullptr ? m_pCurrent->button.get() : nullptr})
        if (window != nullptr) window->Refresh();
    UpdateNavigationButtons();
    m_pToolsScroller->Refresh();
}

// The button pass of ApplyPanelOrder; false when it stopped before its end.
bool MainDialog::MovePanelButtons() {
    // Table row i and sizer item i are compared by position, so the pass runs only when both hold
    // exactly sc_nPanels items.
    wxSizer* const sizer = m_pToolsScroller != nullptr ? m_pToolsScroller->GetSizer() : nullptr;
    if (sizer == nullptr || sizer->GetItemCount() != sc_nPanels || m_panels.size() != sc_nPanels)
        return false;
    for (std::size_t i = 0; i < sc_nPanels; ++i) {
        PanelEntry const& entry = m_panels[i];
        PdCcBitmapButton* const button = entry.Button();
        wxSizerItem* const item = sizer->GetItem(i);
        wxWindow* const window = item != nullptr ? item->GetWindow() : nullptr;
        if (button == nullptr || wxDynamicCast(window, PdCcBitmapButton) == nullptr) return false;
        // False for a row the program hid, whatever its user flag says. The next test therefore
        // names bHidden again: such a row is still moved to its place, but is never shown from
        // here.
        bool const consistent = !entry.bHidden && entry.bShown == button->IsShown();
        if ((consistent || entry.bHidden) && button == window) continue;
        if (button != window) {
            wxSizerItem* const own = sizer->GetItem(button);
            if (own == nullptr || wxDynamicCast(own->GetWindow(), PdCcBitmapButton) == nullptr)
                continue;
            // Detach takes the button out of the sizer without destroying the window, and Insert
            // puts it back at position i. For buttons A B C and the table C A B, the first step
            // gives C A B and the other two positions already match.
            if (!sizer->Detach(button)) return false;
            sizer->Insert(i, button, 0, 0, 0);
            if (sizer->GetItemCount() != sc_nPanels) return false;
        }
        if (!consistent && !entry.bHidden)
            ShowPanel(entry.className, entry.bShown, PdPanelShownBy::kUser);
        button->Layout();
    }
    return true;
}

// Marks each panel as shown by the user. A row the program hid stays hidden all the same, because
// the button pass skips showing it.
void MainDialog::ResetPanelOrder() {
    PanelOrderList order;
    for (PanelRow const& row : kMainDialogPanels) order.push_back({row.szClassName, true});
    ApplyPanelOrder(order);
}

bool MainDialog::LoadPanelOrder() {
    TvSharedPointer<PdConfigFile> const config =
        m_pApp != nullptr ? m_pApp->GetConfig(0) : TvSharedPointer<PdConfigFile>();
    if (config.Get() == nullptr) return false;
    // Without a stored count the built-in order is applied, so that an order already in the dialog
    // does not carry over. A stored but unusable list, by contrast, leaves the present order
    // alone.
    if (!config->HasEntry(CountKey(), kPdNoConfigIndex, kPdNoConfigIndex)) {
        ResetPanelOrder();
        return false;
    }
    PanelOrderList order;
    for (unsigned long const index :
         PdStoredEntryIndexes(*config, CountKey(), kMaxStoredItems, {&NameKey(), &ShownKey()})) {
        wxString const name = PdReadStoredClassName(*config, NameKey(), index);
        // A dropped item makes the list shorter, so the size test after the loop rejects the whole
        // list instead of applying part of it.
        if (name.empty()) continue;
        // The Options panel opens the panel-order dialog: a stored order never hides it, or
        // nothing could show it again.
        bool const shown = name == PdPanelName::kOptions ||
                           config->Read(true, ShownKey(), kPdNoConfigIndex, index);
        order.push_back({name, shown});
    }
    if (order.size() != sc_nPanels) return false;
    ApplyPanelOrder(order);
    return true;
}

void MainDialog::SavePanelOrder() {
    TvSharedPointer<PdConfigFile> const config =
        m_pApp != nullptr ? m_pApp->GetConfig(0) : TvSharedPointer<PdConfigFile>();
    if (config.Get() == nullptr) return;
    // The old entries go first: a built-in order then leaves no count behind, and LoadPanelOrder
    // takes its reset branch.
    PdDeleteStoredEntries(*config, CountKey(), {&NameKey(), &ShownKey()});
    if (IsDefaultPanelOrder(m_panels)) return;
    config->Write(static_cast<long>(m_panels.size()), CountKey(), kPdNoConfigIndex,
                  kPdNoConfigIndex);
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        std::string const name = m_panels[i].className.utf8_string();
        config->Write(TvBase64Encode(name), NameKey(), kPdNoConfigIndex, i, true);
        // The user's flag is written, not the button's visibility, which a program hide also
        // changes.
        config->Write(m_panels[i].bShown, ShownKey(), kPdNoConfigIndex, i);
    }
}
