/*
 * Runs the table-driven part of a settings panel: listing its features, binding their controls,
 * and ending edits when the panel is left or refreshed. A derived panel supplies rows through
 * GetPanelRows and may filter them through IsRowListed; GetPanelFeatures turns them into feature
 * entries, and Initialize binds each entry through BindFeature. The same list gives
 * GetRelatedTraits its settings. The application is reached through the main dialog, which must
 * therefore be set before Initialize, or nothing is bound.
 */
#include "wxUI/binding/panel_base.h"

#include <wx/textctrl.h>

#include <vector>

#include "app/printer_driver_app.h"
#include "core/model/feature_id.h"
#include "wxUI/binding/panel_host.h"
#include "wxUI/binding/panel_key.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/controls/list_ctrl.h"
#include "wxUI/controls/window_helpers.h"

wxIMPLEMENT_DYNAMIC_CLASS(Base4Panels, wxPanel);

bool PdIsGenericPanel(wxWindow const* window) {
    auto const* const panel = dynamic_cast<Base4Panels const*>(window);
    return panel != nullptr && panel->IsGenericPanel();
}

PrinterDriverApp* Base4Panels::GetApp() const {
    return m_pMainDialog != nullptr ? m_pMainDialog->GetApp() : nullptr;
}

bool Base4Panels::IsInitialized() const {
    // The main dialog's table is searched by class name, so a panel whose class has no row there
    // counts as not initialised.
    if (m_pMainDialog == nullptr || GetClassInfo() == nullptr) return false;
    PdPanelEntry const* entry = m_pMainDialog->FindPanelEntry(GetClassInfo()->GetClassName());
    return entry != nullptr && entry->initialized;
}

wxString const& Base4Panels::GetPanelKey() const {
    // The key is worked out on the first call and kept. A class that yields an empty key is looked
    // up again on each call, with the same result.
    if (m_key.empty() && GetClassInfo() != nullptr)
        m_key = PdPanelKeyOf(GetClassInfo()->GetClassName());
    return m_key;
}

std::span<PdPanelRow const> Base4Panels::GetPanelRows() const { return {}; }

bool Base4Panels::IsRowListed(PdPanelRow const&) const { return true; }

bool Base4Panels::IsGenericPanel() const { return false; }

void Base4Panels::GetPanelFeatures(std::list<PanelFeatureEntry>& features,
                                   PdPanelFeatureListFlags request) {
    for (PdPanelRow const& row : GetPanelRows()) {
        if (!IsRowListed(row) || row.setting != nullptr) continue;
        // A row can answer a request with more than one entry, and its feature is then appended
        // that many times in a row; a count of zero leaves it out.
        for (std::size_t entry = PdRowEntries(row, request); entry > 0; --entry)
            AppendPanelFeature(features, row.featureId);
    }
}

PanelControlData Base4Panels::BindFeature(unsigned long featureId, wxWindow* otherParent,
                                          std::list<PanelFeatureEntry> const&) {
    // Another parent means that the control is made for a user area, so the row must be listed as
    // customizable; without one it must be listed as bound on the panel. An id listed only for the
    // other purpose gives an empty result.
    PdPanelRow const* const row =
        PdFindPanelRow(GetPanelRows(), featureId,
                       otherParent != nullptr ? kPanelFeaturesCustomizable : kPanelFeaturesBound);
    return row != nullptr ? PdBindPanelRow(*this, *row, otherParent) : PanelControlData{};
}

void Base4Panels::Initialize() {
    if (GetApp() == nullptr) return;
    std::list<PanelFeatureEntry> features;
    GetPanelFeatures(features, kPanelFeaturesBound);
    // The list is complete before the first control is bound, and BindFeature is virtual, so a
    // derived panel can bind single features its own way.
    for (PanelFeatureEntry const& entry : features) BindFeature(entry.featureId, nullptr, features);
    // Settings of other stores are no features, and a pair listed only for another parent is
    // none of the page: their rows bind here, in the table's order.
    for (PdPanelRow const& row : GetPanelRows()) {
        if (!IsRowListed(row)) continue;
        if (row.setting != nullptr) {
            PdBindPanelRow(*this, row, nullptr);
        } else if (row.pair != nullptr && !PdRowAnswers(row.lists, kPanelFeaturesBound)) {
            // A pair that does answer the bound request was already bound through the feature list
            // above; binding it here too would bind it twice.
            PdBindPanelPair(*this, row);
        }
    }
}

void Base4Panels::OnPanelLeave() { EndPendingEdits(); }

void Base4Panels::RefreshPanel(bool) { EndListEditing(); }

void Base4Panels::OnCoreDataLoaded(bool) { EndListEditing(); }

void Base4Panels::OnDialogClose() {}

void Base4Panels::OnEraseBackground(wxEraseEvent&) {}

void Base4Panels::AppendPanelFeatures(std::list<PanelFeatureEntry>& features,
                                      PdPanelFeatureListFlags request,
                                      std::span<unsigned long const> ids,
                                      PdPanelFeatureListFlags mask) {
    if (!PdRowAnswers(mask, request)) return;
    for (unsigned long const id : ids) AppendPanelFeature(features, id);
}

void Base4Panels::AppendPanelFeature(std::list<PanelFeatureEntry>& features,
                                     unsigned long featureId) {
    PrinterDriverApp* const app = GetApp();
    // An entry stays shown when there is no application to ask or the feature has no setting, so
    // the list can also be built before the main dialog is set.
    bool shown = true;
    if (app != nullptr)
        if (PdDataTrait const* setting = PdFindFeatureTrait(app->GetCoreData(), featureId))
            shown = app->GetUiState().IsShown(*setting);
    features.push_back({GetClassInfo()->GetClassName(), featureId, shown});
}

void Base4Panels::CollectRelatedFeatures(std::list<PanelFeatureEntry>& features) {
    GetPanelFeatures(features, kPanelFeaturesBound);
}

void Base4Panels::GetRelatedTraits(std::list<PdDataTraitReference>& settings) {
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    std::list<PanelFeatureEntry> features;
    CollectRelatedFeatures(features);
    // A feature without a setting is skipped, so the result can be shorter than the feature list;
    // the order is kept.
    for (PanelFeatureEntry const& entry : features)
        if (PdDataTrait const* setting = PdFindFeatureTrait(app->GetCoreData(), entry.featureId))
            settings.push_back(*setting);
}

void Base4Panels::EndListEditing() {
    std::vector<wxWindow*> lists;
    TvCcCollectWindows(this, wxCLASSINFO(TvCcListCtrl), lists);
    for (wxWindow* list : lists)
        static_cast<TvCcListCtrl*>(list)->EndEdit(TvCcListCtrl::EditEnd::kAsOnFocusLoss);
}

void Base4Panels::EndPendingEdits() {
    // List cells end first, so the focused text field is looked up after their editors have been
    // told to close.
    EndListEditing();
    if (wxWindow* focused = TvCcFindFocusedChild(this, wxCLASSINFO(wxTextCtrl)))
        TvCcEndEditing(focused);
}

void PanelBindAllEvents(Base4Panels*, PdCcBindable* bindable,
                        TvSharedPointer<PdCcBindable::EventListener> const& listener) {
    if (bindable != nullptr) bindable->BindAllEventsBehind(listener);
}
