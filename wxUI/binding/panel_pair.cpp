// A row's pair, the row's setting then the spin it governs, on the page and on another parent.

#include <wx/panel.h>

#include "app/printer_driver_app.h"
#include "core/model/feature_of.h"
#include "wxUI/binding/panel_option_controls.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/controls/min_size_panel.h"

namespace {

// The paired spin on another parent with the parts the row gives it, its label in the row's text
// and the pair's own step run.
PanelControlData BindSpinElsewhere(Base4Panels& panel, PdPanelRow const& row, wxWindow* parent) {
    PdPanelRow const& spinRow = *row.pair;
    PanelControlData spin = PdBindPanelRowControl(panel, spinRow, parent, row.pairParts);
    if (spin.control == nullptr) return spin;
    PdLabelElsewhere(*panel.GetApp(), spinRow, spin.label);
    if (spinRow.onBound != nullptr) spinRow.onBound(panel, spinRow, spin);
    return spin;
}

// One line of the pair's panel under the other; it holds the controls of a row.
wxWindow* AddLine(wxWindow* pairPanel) {
    auto* line = new TvCcMinHeightLikeComboBoxPanel(pairPanel, wxID_ANY, wxDefaultPosition,
                                                    wxDefaultSize, wxTAB_TRAVERSAL, "panel");
    line->SetSizer(new wxBoxSizer(wxHORIZONTAL));
    pairPanel->GetSizer()->Add(line, wxSizerFlags().Expand().Border(wxTOP | wxBOTTOM, 2));
    return line;
}

// Puts the bound control and its further items on the line.
void PlaceOnLine(wxWindow* line, PanelControlData const& data) {
    line->GetSizer()->Add(data.control, wxSizerFlags().CentreVertical());
    for (wxSizerItem* item : data.extraItems) line->GetSizer()->Add(item);
}

// The pair in one panel of two lines, the row's control over its spin; the row's label stands
// beside the panel.
PanelControlData BindBelow(Base4Panels& panel, PdPanelRow const& row, wxWindow* otherParent) {
    auto* pairPanel = new wxPanel(otherParent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                  wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    pairPanel->SetSizer(new wxBoxSizer(wxVERTICAL));
    wxWindow* const controlLine = AddLine(pairPanel);
    PanelControlData data = PdBindPanelRowControl(panel, row, controlLine);
    wxWindow* const spinLine = AddLine(pairPanel);
    PanelControlData const spin = BindSpinElsewhere(panel, row, spinLine);
    if (data.control == nullptr || spin.control == nullptr) {
        for (wxSizerItem* item : data.extraItems) delete item;
        for (wxSizerItem* item : spin.extraItems) delete item;
        pairPanel->Destroy();
        return {};
    }
    PlaceOnLine(controlLine, data);
    PlaceOnLine(spinLine, spin);
    if (data.label != nullptr) data.label->Reparent(otherParent);
    data.extraItems.clear();
    data.control = pairPanel;
    data.bindable = spin.bindable;
    for (wxWindow* window : spin.extraWindows) data.AddWindow(window);
    return data;
}

}  // namespace

PanelControlData PdBindPanelPair(Base4Panels& panel, PdPanelRow const& row) {
    PrinterDriverApp* const app = panel.GetApp();
    PdCoreDataMember const* const member = PdFindFeatureMember(row.featureId);
    if (app == nullptr || member == nullptr || row.pair == nullptr) return {};
    if (row.pairOnPage == PdPairOnPage::kBesideControl) {
        PdPanelRow own = row;
        own.name = nullptr;
        PanelControlData data = PdBindPanelRowControl(panel, own, nullptr);
        PdBindPanelRow(panel, *row.pair, nullptr);
        return data;
    }
    PdDataTrait const& setting = member->trait(app->GetCoreData());
    wxString const name = wxString::FromUTF8(member->name).Upper();
    PdEnumFeature const* const feature = PdGetFeatureOf(*member).AsEnum();
    for (unsigned long option = 0; feature != nullptr && option < feature->optionCount; ++option)
        if (PdCcRadioButton* button = GetOrCreatePanelRadioButton(&panel, name, setting, option);
            button != nullptr && !row.wrapsOptionTexts)
            button->EnableWrapping(false);
    PanelControlData const spin = PdBindPanelRowControl(panel, *row.pair, nullptr, true);
    PdAttachRowIcon(panel, *row.pair, spin.control, setting, nullptr);
    return {};
}

PanelControlData PdBindPanelPairElsewhere(Base4Panels& panel, PdPanelRow const& row,
                                          wxWindow* otherParent) {
    if (panel.GetApp() == nullptr || row.pair == nullptr || otherParent == nullptr) return {};
    if (row.pairBelow) return BindBelow(panel, row, otherParent);
    PanelControlData data = PdBindPanelRowControl(panel, row, otherParent);
    if (data.control == nullptr) return data;
    PanelControlData const spin = BindSpinElsewhere(panel, row, otherParent);
    if (spin.control == nullptr) return data;
    // A spin the row's text names as it stands has no label of its own, not an empty one.
    if (spin.label != nullptr && spin.label->GetLabel().empty())
        spin.label->Destroy();
    else if (spin.label != nullptr)
        data.AddSizerItem(spin.label);
    data.AddSizerItem(spin.control);
    // The spin's own items (its unit) follow it; whoever places the row owns them.
    data.extraItems.insert(data.extraItems.end(), spin.extraItems.begin(), spin.extraItems.end());
    for (wxWindow* window : spin.extraWindows) data.AddWindow(window);
    return data;
}
