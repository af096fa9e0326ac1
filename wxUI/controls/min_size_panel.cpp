#include "wxUI/controls/min_size_panel.h"

#include <wx/choice.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <vector>

#include "util/critical_section.h"
#include "wxUI/controls/window_helpers.h"

namespace {

wxDEFINE_EVENT(TVCC_EVT_MINSIZEPANEL_CHECK, wxCommandEvent);

long volatile s_heightLockWord = 0;
TvCriticalSection s_heightLock(&s_heightLockWord);
int s_comboBoxLikeHeight = 0;
bool s_heightComputed = false;

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(TvCcMinSizePanel, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(TvCcMinHeightLikeComboBoxPanel, TvCcMinSizePanel);

// clang-format off
wxBEGIN_EVENT_TABLE(TvCcMinSizePanel, wxPanel)
    EVT_COMMAND(wxID_ANY, TVCC_EVT_MINSIZEPANEL_CHECK, TvCcMinSizePanel::OnCheck)
wxEND_EVENT_TABLE();
// clang-format on

TvCcMinSizePanel::TvCcMinSizePanel(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                   const wxSize& size, long style, const wxString& name)
    : wxPanel(parent, id, position, size, style, name) {}

bool TvCcMinSizePanel::AcceptsFocusFromKeyboard() const {
    // Asked once for GTK's focus chain, not each time the focus moves: a child disabled or hidden
    // now still counts, GTK passes over it while it stays so.
    for (const wxWindow* child : GetChildren())
        if (child->AcceptsFocusFromKeyboard()) return true;
    return false;
}

void TvCcMinSizePanel::SetMinPanelSize(const wxSize& size) {
    m_minWidth = std::max(size.x, -1);
    m_minHeight = std::max(size.y, -1);
}

wxSize TvCcMinSizePanel::DoGetBestSize() const {
    wxSize best = wxPanel::DoGetBestSize();
    const int height = GetMinPanelHeight();
    if (height != -1 && best.y < height) best.y = height;
    const int width = GetMinPanelWidth();
    if (width != -1 && best.x < width) best.x = width;
    return best;
}

void TvCcMinSizePanel::AddChild(wxWindowBase* child) {
    if (!child) return;
    wxPanel::AddChild(child);
    child->Bind(wxEVT_SHOW, &TvCcMinSizePanel::OnChildShow, this);
    PostCheck(nullptr);
}

void TvCcMinSizePanel::RemoveChild(wxWindowBase* child) {
    if (!child) return;
    child->Unbind(wxEVT_SHOW, &TvCcMinSizePanel::OnChildShow, this);
    wxPanel::RemoveChild(child);
    PostCheck(nullptr);
}

void TvCcMinSizePanel::OnChildShow(wxShowEvent& event) {
    event.Skip();
    // A row comes back with its control, before the page around it is laid out and drawn: its
    // box would otherwise show with no row in it, smaller than the toolkit draws a box.
    if (event.IsShown()) {
        UpdateVisibility();
        return;
    }
    PostCheck(&event);
}

void TvCcMinSizePanel::PostCheck(const wxEvent* cause) {
    wxCommandEvent check(TVCC_EVT_MINSIZEPANEL_CHECK, 0);
    if (cause) check.SetEventObject(cause->GetEventObject());
    AddPendingEvent(check);
}

void TvCcMinSizePanel::OnCheck(wxCommandEvent& event) {
    event.Skip();
    UpdateVisibility();
}

void TvCcMinSizePanel::UpdateVisibility() {
    if (ApplyVisibility()) TvCcRelayout(this);
}

bool TvCcMinSizePanel::ApplyVisibility() {
    const bool hide = GetChildren().empty() || TvCcAreAllChildrenHidden(this, false);
    return IsShown() != !hide && Show(!hide);
}

bool TvCcSettleRowPanels(wxWindow* window) {
    std::vector<wxWindow*> rows;
    TvCcCollectWindows(window, wxCLASSINFO(TvCcMinSizePanel), rows);
    bool changed = false;
    // Depth-first pre-order backwards: each row before the rows that hold it.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (!static_cast<TvCcMinSizePanel*>(*row)->ApplyVisibility()) continue;
        // The sizes kept for the windows around it no longer hold.
        (*row)->InvalidateBestSize();
        changed = true;
    }
    return changed;
}

bool TvCcUpdateRowPanels(wxWindow* window) {
    std::vector<wxWindow*> rows;
    TvCcCollectWindows(window, wxCLASSINFO(TvCcMinSizePanel), rows);
    std::vector<wxWindow*> changed;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        if (static_cast<TvCcMinSizePanel*>(*row)->ApplyVisibility()) changed.push_back(*row);
    // Each row's relayout lays out the window around it too: a page whose rows changed would be
    // laid out once for each of them.
    const auto holder = [](const wxWindow* row) {
        const wxSizer* const sizer = row->GetContainingSizer();
        return sizer != nullptr ? sizer->GetContainingWindow() : nullptr;
    };
    for (auto row = changed.begin(); row != changed.end(); ++row) {
        wxWindow* const owner = holder(*row);
        const bool ownerLater =
            owner != nullptr && std::any_of(row + 1, changed.end(), [&](const wxWindow* other) {
                return holder(other) == owner;
            });
        if (ownerLater)
            (*row)->Layout();
        else
            TvCcRelayout(*row);
    }
    return !changed.empty();
}

int TvCcMinHeightLikeComboBoxPanel::GetMinPanelHeight() const {
    return TvCcGetComboBoxLikeHeight(const_cast<TvCcMinHeightLikeComboBoxPanel*>(this));
}

int TvCcGetComboBoxLikeHeight(wxWindow* window) {
    TvCriticalSectionLocker lock(s_heightLock);
    if (s_heightComputed || !window) return s_comboBoxLikeHeight;
    auto* text = new wxTextCtrl(window, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                0, wxDefaultValidator, "text");
    auto* choice = new wxChoice(window, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                                wxDefaultValidator, "choice");
    s_comboBoxLikeHeight = std::max(text->GetSize().y, choice->GetSize().y) + 1;
    choice->Destroy();
    text->Destroy();
    s_heightComputed = true;
    return s_comboBoxLikeHeight;
}
