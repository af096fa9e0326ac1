#pragma once
// The Colour management panel ("COLORMANAGEMENT"): the colour-management mode with the printer's
// colour configurations, RGB and CMYK conversion with their profiles and rendering, the printer
// profile and the optional colour settings, each bound through the panel's table. Beside the
// bindings the panel keeps the settings in step with the printer's colour-management data: the
// Gather button reads it, the user's own values are kept in the panel's copy and marked in both
// records, a change of one of five lead settings re-applies the printer's values in the same
// undo step, and a result line and thirteen indicators show where the settings differ.

#include <list>

#include "app/update_flags.h"
#include "core/model/color_management_record.h"
#include "wxUI/binding/panel_base.h"

class PdCcNotebook;
class PdCcSuccessFailurePanel;
class wxStaticText;

class ColorManagementPanel : public Base4Panels {
public:
    ColorManagementPanel();

    std::span<PdPanelRow const> GetPanelRows() const override;
    // The row's binding, then the panel's change and re-apply handlers behind the control's own.
    PanelControlData BindFeature(unsigned long featureId, wxWindow* otherParent,
                                 std::list<PanelFeatureEntry> const& features) override;
    // Binds the rows and the three radio groups, finds the notebook's pages, captions the
    // groups, wires the Gather button and shows the result line.
    void Initialize() override;
    // The base's refresh, then the Gather result mark is cleared.
    void RefreshPanel(bool firstTime) override;
    // With `discard` the user's own values and marks are dropped and the printer's values
    // re-applied; the result line follows in either case.
    void OnCoreDataLoaded(bool discard) override;

    // The user's change of the setting of `featureId` reached the record: kept as its row says.
    void OnSettingChanged(wxEvent& event, unsigned long featureId);
    // The user changed a lead setting: the printer's values are re-applied in the same step.
    void OnSettingReapply(wxEvent& event, unsigned long featureId);
    void OnGather(wxCommandEvent& event);
    // In Color Configuration mode the notebook turns to the Optional Settings page, no event.
    void OnColorManagementUpdate(PdUpdateFlags flags);
    void UpdatePageTexts(PrinterDriverApp* app, unsigned long textId);
    // The result line (hidden while the printer's record holds nothing) and the indicators.
    void UpdateDefaultsMatch();

    PdColorManagementRecord const& GetUserRecord() const { return m_record; }

private:
    void BindRadioGroup(char const* name, PdDataTrait const& setting, unsigned long options,
                        unsigned long featureId);
    void UpdateMismatchIndicators(std::list<PdDataTraitReference> const& differing);

    PdCcNotebook* m_pNotebook = nullptr;
    wxWindow* m_pGatherButton = nullptr;
    PdCcSuccessFailurePanel* m_pResultIndicator = nullptr;
    wxStaticText* m_pResultLabel = nullptr;
    unsigned long long m_nUpdating = 0;
    PdColorManagementRecord m_record;
    long long m_nOptionalSettingsPage = -1;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(ColorManagementPanel);
};
