#pragma once
// The General panel, the first page of the main dialog: quick settings in an area the user can
// fill with controls of other panels, the envelope notice and the three quick-print buttons.

#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <list>

#include "wxUI/binding/check_box.h"
#include "wxUI/binding/panel_base.h"
#include "wxUI/panels/quick_print_presets.h"

class GenericPanel : public Base4Panels {
public:
    // The pseudo features of the panel's own windows.
    static constexpr unsigned long kQuickPrintGroupId = 1;
    static constexpr unsigned long kEnvelopeNoticeId = 2;

    GenericPanel() = default;

    // The quick-print presets: applied to `target` under the rules, through `app` with undo,
    // and `test` matched against them (PdApplyQuickPrintPreset).
    static bool QuickPrintSimplex(PdCoreData* target, PdCoreData const* test,
                                  PrinterDriverApp* app) {
        return PdApplyQuickPrintPreset(PdQuickPrintPreset_e::kSimplex, target, test, app);
    }
    static bool QuickPrintDuplex(PdCoreData* target, PdCoreData const* test,
                                 PrinterDriverApp* app) {
        return PdApplyQuickPrintPreset(PdQuickPrintPreset_e::kDuplex, target, test, app);
    }
    static bool QuickPrintBooklet(PdCoreData* target, PdCoreData const* test,
                                  PrinterDriverApp* app) {
        return PdApplyQuickPrintPreset(PdQuickPrintPreset_e::kBooklet, target, test, app);
    }

    wxString const& GetPanelKey() const override;
    // For request 1 the seven quick settings; always the envelope notice (shown with an
    // envelope fusing unit installed) and the quick-print group.
    void GetPanelFeatures(std::list<PanelFeatureEntry>& features,
                          PdPanelFeatureListFlags request) override;
    // The quick settings are made on the other parent (the user area); ids 1 and 2 give the
    // panel's own group and notice whatever the parent.
    PanelControlData BindFeature(unsigned long featureId, wxWindow* otherParent,
                                 std::list<PanelFeatureEntry> const& features) override;
    void Initialize() override;

    void GetCustomFeatures(std::list<PanelFeatureEntry>& features) const {
        features = m_customFeatures;
    }
    std::list<PanelFeatureEntry> const& GetDefaultFeatures() const { return m_defaultFeatures; }
    wxStaticBox* GetGeneralGroup() const { return m_pGeneralGroup; }
    wxStaticBox* GetQuickPrintGroup() const { return m_pQuickPrintGroup; }
    wxStaticText* GetEnvelopeNotice() const { return m_pEnvelopeNotice; }
    wxPanel* GetCustomControlsPanel() const { return m_pCustomControlsPanel; }
    PdCcBitmapButton* GetSimplexButton() const { return m_pSimplexButton; }
    PdCcBitmapButton* GetDuplexButton() const { return m_pDuplexButton; }
    PdCcBitmapButton* GetBookletButton() const { return m_pBookletButton; }

protected:
    void CollectRelatedFeatures(std::list<PanelFeatureEntry>& features) override {
        GetCustomFeatures(features);
    }

private:
    PanelControlData BindQuickSetting(unsigned long featureId, wxWindow* otherParent);

    PdCcBitmapButton* m_pSimplexButton = nullptr;
    PdCcBitmapButton* m_pDuplexButton = nullptr;
    PdCcBitmapButton* m_pBookletButton = nullptr;
    wxStaticBox* m_pQuickPrintGroup = nullptr;
    wxStaticBox* m_pGeneralGroup = nullptr;
    wxStaticText* m_pEnvelopeNotice = nullptr;
    wxPanel* m_pCustomControlsPanel = nullptr;
    std::list<PanelFeatureEntry> m_defaultFeatures;
    std::list<PanelFeatureEntry> m_customFeatures;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(GenericPanel);
};
