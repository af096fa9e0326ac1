#pragma once
// The General panel, the first page of the main dialog: quick settings in an area the user can
// fill with controls of other panels, the envelope notice and the three quick-print buttons.

#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

#include <array>
#include <list>
#include <map>
#include <optional>

#include "wxUI/binding/check_box.h"
#include "wxUI/binding/panel_base.h"
#include "wxUI/panels/general/quick_print_presets.h"

class wxGridBagSizer;

class GenericPanel : public Base4Panels {
public:
    // The pseudo features of the panel's own windows.
    static constexpr unsigned long kQuickPrintGroupId = 1;
    static constexpr unsigned long kEnvelopeNoticeId = 2;

    GenericPanel() = default;

    bool IsGenericPanel() const override { return true; }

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

    // The seven quick settings, offered to the user area only; the envelope notice and the
    // quick-print group, listed for every request.
    std::span<PdPanelRow const> GetPanelRows() const override;
    // The table's rows; the envelope notice shown with an envelope fusing unit installed.
    void GetPanelFeatures(std::list<PanelFeatureEntry>& features,
                          PdPanelFeatureListFlags request) override;
    // The quick settings are made on the other parent (the user area); ids 1 and 2 give the
    // panel's own group and notice whatever the parent. A page-size or orientation pick then
    // sets the binding default.
    PanelControlData BindFeature(unsigned long featureId, wxWindow* otherParent,
                                 std::list<PanelFeatureEntry> const& features) override;
    void Initialize() override;
    // Base behaviour; the first time the user area is built; then the buttons' enabled state,
    // pictures and selection.
    void RefreshPanel(bool firstTime) override;

    // The custom features from the printer's store: entries of ids 1 to 454 naming a panel of
    // the table, shown; the default features when none is usable. At most 1,024 are read.
    void LoadCustomFeatures();
    // Replaces the stored list by the custom features; nothing is stored while they are the
    // default features.
    void SaveCustomFeatures();
    void SetCustomFeatures(std::list<PanelFeatureEntry> const& features) {
        m_customFeatures = features;
    }

    // Builds the user area from `features`. Not as preview the list (the default features when
    // empty) becomes the custom features and is stored; while the rules hide every setting of
    // the custom features the area shows the default features instead, keeping the list. Rows
    // that do not fit are dropped from the end into `dropped` (when given), last row first; a
    // preview that drops beeps once.
    void BuildCustomControls(std::list<PanelFeatureEntry> const& features, bool preview,
                             std::list<PanelFeatureEntry>* dropped);
    // What the panels whose tool-bar button shows offer the area, in tool-bar order.
    std::list<PanelFeatureEntry> GetAvailableCustomFeatures() const;
    // The height the area's rows may take: the general group's inside less the rest of its
    // content, the quick-print group among it (of which at most 150 pixels when capped).
    int GetCustomControlsHeight(bool capQuickPrint) const;
    // The width the rows may take: the general group's inside.
    int GetCustomControlsWidth() const;
    // The area's listener registration; 0 while none.
    unsigned long GetCustomListenerId() const { return m_customListenerId; }

    // Enabled exactly while the application is not read-only.
    void UpdateQuickPrintButtons();
    // Selects the button of the first preset the record matches: booklet, 2-sided, 1-sided.
    void UpdateQuickPrintSelection();
    // Focuses the button of the first preset the record matches, in the same order.
    void FocusCurrentQuickPrintButton();
    // On a value change: each button's picture is the print preview of the record with its
    // preset applied, fitted above the label, with the paper's name on it (none in plug-in
    // mode); then the selection.
    void RefreshQuickPrintPreviews(PdUpdateFlags flags);
    // A button's real size change while the panel shows, after its first refresh, repaints its
    // picture.
    void OnQuickPrintButtonSize(wxSizeEvent& event);
    // After an orientation pick the binding takes the record's default, in the pick's undo step.
    void OnPageSizeOrOrientationEvent(wxEvent& event);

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
    struct QuickPrintButton {
        PdQuickPrintPreset_e preset;
        PdCcBitmapButton* button;
    };
    // Booklet first: the order in which presets are matched.
    std::array<QuickPrintButton, 3> GetQuickPrintButtons() const;
    // The button's picture, extra text and selected look for the record.
    void RefreshQuickPrintPreview(PrinterDriverApp& app, QuickPrintButton const& entry,
                                  PdCcBitmapButton const* selected);
    // The first preset's button the record matches; null for none.
    PdCcBitmapButton* FindCurrentQuickPrintButton() const;
    // Applies the preset with undo and ends the dialog as confirmed, after the secure-print
    // prompt OK would show; a cancelled prompt keeps the dialog open.
    void QuickPrint(PdQuickPrintPreset_e preset);
    void OnSimplexButton(wxCommandEvent& event);
    void OnDuplexButton(wxCommandEvent& event);
    void OnBookletButton(wxCommandEvent& event);

    // The composite rows of the table.
    static PanelControlData BindQuickPrintGroup(Base4Panels& panel, PdPanelRow const& row,
                                                wxWindow* otherParent);
    static PanelControlData BindEnvelopeNotice(Base4Panels& panel, PdPanelRow const& row,
                                               wxWindow* otherParent);
    // Repaints the pictures when a preview setting changes or a button is resized.
    void ConnectQuickPrintPreviews();
    // The control's events reach OnPageSizeOrOrientationEvent after its own binding.
    void ConnectBindingDefault(PanelControlData const& data);

    // The steps of BuildCustomControls.
    void TearDownCustomControls(wxGridBagSizer* grid);
    std::list<PdDataTraitReference> PlaceCustomControls(
        wxGridBagSizer* grid, std::list<PanelFeatureEntry> const& working);
    void FitCustomControls(wxGridBagSizer* grid, bool preview,
                           std::list<PanelFeatureEntry>* dropped);
    // The general group's inside width and the height the rows may take, as they are fitted.
    wxSize GetCustomControlsRoom() const;
    void OnSize(wxSizeEvent& event);
    // The group boxes' captions change their height with the language: the rest of the general
    // group is measured again when next asked.
    void OnLanguageChange(PrinterDriverApp* app, unsigned long textId);
    void OnCustomFeaturesUpdate(PdUpdateFlags flags);
    // An accessory installed or removed shows or hides the rows of its settings and of the
    // panels it brings, without reopening the window.
    void OnAccessoriesUpdate(PdUpdateFlags flags);
    // After the running dispatch or event; several requests make one rebuild.
    void RequestCustomControlsRebuild();
    // From the custom features, with the rebuilding flag held.
    void RebuildCustomControls();

    PdCcBitmapButton* m_pSimplexButton = nullptr;
    PdCcBitmapButton* m_pDuplexButton = nullptr;
    PdCcBitmapButton* m_pBookletButton = nullptr;
    wxStaticBox* m_pQuickPrintGroup = nullptr;
    wxStaticBox* m_pGeneralGroup = nullptr;
    wxStaticText* m_pEnvelopeNotice = nullptr;
    wxPanel* m_pCustomControlsPanel = nullptr;
    std::list<PanelFeatureEntry> m_defaultFeatures;
    std::list<PanelFeatureEntry> m_customFeatures;
    unsigned long m_customListenerId = 0;
    bool m_bRebuilding = false;
    bool m_bRebuildPending = false;
    // The room the rows were last fitted into for the custom features; none after a preview.
    wxSize m_fittedRoom;
    // What the general group holds besides the rows, measured once after its content changed
    // (the rows built again, the language switched) rather than on every size event.
    mutable std::optional<int> m_heightBeside;
    // The area shows the default features because the rules hide all the custom ones.
    bool m_bCustomFeaturesHidden = false;
    // Windows of placed features that no sizer item holds.
    std::list<wxWeakRef<wxWindow>> m_customWindows;
    // The size at which each quick-print button's picture was painted; none before the first.
    std::map<wxWindow*, wxSize> m_buttonSizes;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(GenericPanel);
};
