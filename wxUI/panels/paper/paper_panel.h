#pragma once
// The Paper panel: the input tray and main paper-profile choices, the printer's trays with the
// paper set for each (media fields edited in place), the printer's paper profiles (shown or
// hidden in every profile choice, used as the main paper, registered as a custom size) and the
// button that reads trays, profiles and installed options from the printer.

#include <array>
#include <cstdint>

#include "wxUI/binding/panel_base.h"

class PdCcListCtrl;
class PdCcSuccessFailurePanel;
class TvCcListCtrlEvent;
class wxButton;
class wxCommandEvent;

// What one gather reads: the trays' paper, the paper profiles, the installed options.
enum PaperGatherFlags_e : unsigned int {
    kPaperGatherTrays = 1,
    kPaperGatherProfiles = 2,
    kPaperGatherOptions = 4,
};
using PaperGatherFlags = TvFlagSet<PaperGatherFlags_e, 0>;

class PaperPanel : public Base4Panels {
public:
    // Tray-list columns, in their order.
    enum TrayColumn_e : std::size_t {
        kTrayName,
        kTrayProfileNumber,
        kTrayProfileName,
        kTrayPaperSize,
        kTrayFeedDir,
        kTrayMediaType,
        kTrayMediaWeight,
        kTrayWeightUnit,
        kTrayMediaColor,
        kTrayColorName,
        kTrayPrepunched,
        kTrayColumnCount
    };
    // Profile-list columns, in their order.
    enum ProfileColumn_e : std::size_t {
        kProfileNumber,
        kProfileName,
        kProfileSize,
        kProfileFeedDir,
        kProfileWidthMm,
        kProfileHeightMm,
        kProfileWidthInch,
        kProfileHeightInch,
        kProfileMediaType,
        kProfileMediaWeight,
        kProfileWeightUnit,
        kProfileMediaColor,
        kProfileColorName,
        kProfilePrepunched,
        kProfileShow,
        kProfileColumnCount
    };
    // Rows of the tray list by their tag: Auto, Tray1 to Tray5, MBT, PITray1, PITray2.
    static constexpr unsigned kTrayCount = 9;

    PaperPanel() = default;

    std::span<PdPanelRow const> GetPanelRows() const override;
    // Binds the two choices, builds both lists and their columns, connects buttons and
    // listeners, and fills both lists.
    void Initialize() override;
    // Ends in-cell editing and clears the gather's result.
    void RefreshPanel(bool firstTime) override;
    // After a successful tray gather, a loaded settings block gets the printer's trays again.
    void OnCoreDataLoaded(bool loaded) override;
    // The base list, then the trays' 54 media settings.
    void GetRelatedTraits(std::list<PdDataTraitReference>& settings) override;

    // Rebuilds every row (not while a gather runs).
    void FillTrayList();
    // The tray list as high as its rows where the page has room, at least three rows; the
    // profile list keeps two.
    void FitTrayListHeight();
    // Refills the cells of the tray's row (not while a gather runs).
    void UpdateTrayRow(unsigned tray);
    void FillProfileList();
    // Enables the two profile buttons from the selection.
    void UpdateProfileButtons();
    // Reads what the flags name from the printer, shows the outcome and rebuilds the lists once.
    void Gather(PaperGatherFlags flags);

    PdCcListCtrl* GetTrayList() const { return m_pTrayList; }
    PdCcListCtrl* GetProfileList() const { return m_pProfileList; }
    std::uint64_t TrayColumn(TrayColumn_e column) const { return m_trayColumns[column]; }
    std::uint64_t ProfileColumn(ProfileColumn_e column) const { return m_profileColumns[column]; }

private:
    void CreateTrayColumns();
    void CreateProfileColumns();
    void OnTrayListEvent(TvCcListCtrlEvent& event);
    void OnTrayChoiceEvent(TvCcListCtrlEvent& event, unsigned tray);
    void OnTrayTextEvent(TvCcListCtrlEvent& event, unsigned tray);
    void OnTrayToggled(TvCcListCtrlEvent& event, unsigned tray);
    void ApplyTrayEdit(unsigned tray, std::uint64_t column, unsigned value);
    void OnProfileSelectionChanged(wxCommandEvent& event);
    void OnProfileShowToggled(TvCcListCtrlEvent& event);
    void OnUseSelectedProfile(wxCommandEvent& event);
    void OnRegisterAsCustomSize(wxCommandEvent& event);
    void OnGather(wxCommandEvent& event);
    void OnSize(wxSizeEvent& event);

    void OnLocalizationChange(PrinterDriverApp* app, unsigned long textId);
    void OnInstallableOptionsChange(PdUpdateFlags flags);
    void OnTraySettingsChange(PdUpdateFlags flags);
    void OnMeasureUnitChange(PdUpdateFlags flags);

    PdCcSuccessFailurePanel* m_pResultPanel = nullptr;
    wxButton* m_pGatherButton = nullptr;
    wxButton* m_pRegisterButton = nullptr;
    wxButton* m_pSelectButton = nullptr;
    bool m_bTraysGathered = false;
    bool m_bInTrayListEvent = false;
    PdCcListCtrl* m_pTrayList = nullptr;
    std::array<std::uint64_t, kTrayColumnCount> m_trayColumns{};
    PdCcListCtrl* m_pProfileList = nullptr;
    std::array<std::uint64_t, kProfileColumnCount> m_profileColumns{};
    int m_nGatherDepth = 0;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PaperPanel);
};
