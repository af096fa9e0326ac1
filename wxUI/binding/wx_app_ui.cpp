#include "wxUI/binding/wx_app_ui.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include <algorithm>
#include <set>

#include "app/printer_driver_app.h"
#include "wxUI/binding/spin_ctrl.h"
#include "wxUI/controls/check_box.h"
#include "wxUI/controls/list_ctrl.h"
#include "wxUI/controls/min_size_panel.h"
#include "wxUI/controls/native_glue.h"
#include "wxUI/controls/window_helpers.h"

// Shared with the destroy handlers, which outlive the UI when windows do.
struct PdWxAppUi::State {
    PrinterDriverApp* app = nullptr;
    std::set<wxWindow const*> watched;
};

PdWxAppUi::PdWxAppUi() : m_state(std::make_shared<State>()) {}

PdWxAppUi::~PdWxAppUi() { m_state->app = nullptr; }

void PdWxAppUi::SetApp(PrinterDriverApp* app) { m_state->app = app; }

wxWindow* PdGetMainWindow(PrinterDriverApp* app) {
    auto* const ui = app != nullptr ? dynamic_cast<PdWxAppUi*>(&app->GetUi()) : nullptr;
    return ui != nullptr ? ui->GetMainWindow() : nullptr;
}

void PdWxAppUi::WatchWindowDestroy(void const* target) {
    wxWindow* const window = PdWindowOf(target);
    if (window == nullptr || !m_state->watched.insert(window).second) return;
    std::shared_ptr<State> const state = m_state;
    window->Bind(wxEVT_DESTROY, [state, window](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() != window || state->watched.erase(window) == 0) return;
        if (PrinterDriverApp* const app = state->app) {
            app->OnListenerWindowDestroy(window);
            app->OnLocalizedWindowDestroy(window);
            app->OnUnitControlDestroy(window);
        }
    });
}

bool PdWxAppUi::IsWindowAlive(void const* target) const {
    wxWindow const* const window = PdWindowOf(target);
    return window != nullptr && m_state->watched.count(window) != 0 && !window->IsBeingDeleted();
}

void PdWxAppUi::SetWindowLabel(void const* target, wxString const& label) {
    wxWindow* const window = PdWindowOf(target);
    if (window == nullptr || window->GetLabel() == label) return;
    window->SetLabel(label);
    // A row keeps its size when its page is laid out again, so no size event lays out the row's
    // own sizer: it places the control at its new text's size now. A check box or radio button
    // no sizer places grows with its text, as a static text does.
    wxSizer* const sizer = window->GetContainingSizer();
    if (sizer == nullptr) {
        if (wxDynamicCast(window, wxCheckBox) != nullptr ||
            wxDynamicCast(window, wxRadioButton) != nullptr) {
            wxSize size = window->GetSize();
            size.IncTo(window->GetBestSize());
            window->SetSize(size);
        }
    } else if (wxWindow* const row = sizer->GetContainingWindow();
               dynamic_cast<TvCcMinSizePanel*>(row) != nullptr ||
               dynamic_cast<TvCcRadioPanel*>(row) != nullptr) {
        row->Layout();
    }
    // A text of fixed size keeps its width but takes the height of its new text: a line of some
    // languages' fonts is taller than one of the text the layout made it with.
    if (auto* text = wxDynamicCast(window, wxStaticText);
        text != nullptr && text->HasFlag(wxST_NO_AUTORESIZE)) {
        wxSize min = text->GetMinSize();
        min.y = std::max(min.y, TvCcGetTextCellSize(text, label).y);
        text->SetMinSize(min);
    }
}

void PdWxAppUi::RelayoutWindow(void const* target) {
    wxWindow* const window = PdWindowOf(target);
    if (window == nullptr) return;
    if (!TvCcRelayout(window)) window->Layout();
    window->Refresh();
}

namespace {

TvCcListCtrl* ListOf(void const* target) { return dynamic_cast<TvCcListCtrl*>(PdWindowOf(target)); }

}  // namespace

bool PdWxAppUi::IsListCtrl(void const* window) const { return ListOf(window) != nullptr; }

long PdWxAppUi::AddListCtrlColumn(void const* target, wxString const& header, int style) {
    TvCcListCtrl* const list = ListOf(target);
    if (list == nullptr) return -1;
    return static_cast<long>(list->AppendColumn(header, style, -1));
}

bool PdWxAppUi::SetListCtrlColumnHeader(void const* target, long column, wxString const& header) {
    TvCcListCtrl* const list = ListOf(target);
    if (list == nullptr || column < 0 ||
        static_cast<std::uint64_t>(column) >= list->GetColumnCount())
        return false;
    list->SetColumnTitle(static_cast<std::uint64_t>(column), header);
    return true;
}

void PdWxAppUi::UpdateListCtrlColumnWidths(void const* target) {
    if (TvCcListCtrl* const list = ListOf(target)) list->UpdateColumnWidths();
}

std::size_t PdWxAppUi::GetWatchedCount() const { return m_state->watched.size(); }

void PdWxAppUi::ApplyControlUnit(void const* control, PdUnitValues const& values) {
    if (IsWindowAlive(control)) PdApplyControlUnit(PdWindowOf(control), values, m_state->app);
}
