#pragma once
// The tab paper panel: the settings common to all tabs and two tab sets ("Tab 1", "Tab 2"),
// each with a stack of its tab sheets in which a tab can be picked and one magnified tab with
// the text that the per-page list gives it.

#include <wx/colour.h>
#include <wx/string.h>

#include "wxUI/binding/panel_base.h"
#include "wxUI/preview/tab_preview.h"

class BindablePrivateDataEx;
class PdCcChoice;
class PdCcNotebook;
class PdCcParentDrawnPanel;
class PdCcSpinCtrl;
class wxMouseEvent;
class wxPaintEvent;

class TabSettingsPanel : public Base4Panels {
public:
    struct TabText {
        wxColour colour = *wxBLACK;
        wxString text;
        // The sample is the window's own text, a tab's text the job's.
        TabPreviewText shownAs = TabPreviewText::kAsPrinted;
    };

    TabSettingsPanel() = default;

    std::span<PdPanelRow const> GetPanelRows() const override;
    PanelControlData BindFeature(unsigned long featureId, wxWindow* otherParent,
                                 std::list<PanelFeatureEntry> const& features) override;
    void FillFixedLists() override;
    void Initialize() override;
    void RefreshPanel(bool firstTime) override;
    void OnCoreDataLoaded(bool loaded) override;

    // Tab sets of one kind (0 or 1) in the per-page list: a run of rising tab positions is one.
    unsigned int CountTabSets(unsigned int setIndex, unsigned int numberOfTabs) const;
    // The text and colour of the tab shown: "Sample" without a tab chosen.
    TabText GetPreviewTabText(unsigned int tabSelection, unsigned int setSelection,
                              unsigned int numberOfTabs, std::string const& fontName,
                              unsigned int setIndex) const;
    void RefreshTabShow();
    // Range of the height spin and, when its value falls outside, the recorded height moved in.
    void UpdateTabHeightRange(unsigned int setIndex, PdSetMode_e mode);
    // A font choice shows the font named by the keyword; a name it lacks gives the language's
    // default font (else the first), which the bound setting takes too.
    void SelectFontByKeyword(PdCcChoice* choice, char const* keyword,
                             BindablePrivateDataEx const& data);
    // The font choices' updates: a new name through SelectFontByKeyword, the rest as any choice.
    void OnFontNameCoreDataUpdate(PdUpdateFlags flags, std::list<unsigned long> const& values,
                                  BindablePrivateDataEx const& data);

    // Per tab set: its windows and what it shows.
    struct TabSet {
        PdCcSpinCtrl* heightSpin = nullptr;
        PdCcSpinCtrl* numOfTabsSpin = nullptr;
        PdCcChoice* currentTabChoice = nullptr;
        PdCcChoice* currentSetChoice = nullptr;
        unsigned int currentTab = 0;
        TabText previewText;
        PdCcParentDrawnPanel* previewGeneric = nullptr;
        PdCcParentDrawnPanel* previewOrientationAndPosition = nullptr;
    };
    TabSet const& GetTabSet(unsigned int setIndex) const { return m_sets[setIndex]; }

private:
    void FillTabShowChoices(unsigned int setIndex, unsigned int numberOfTabs,
                            unsigned int currentTab);
    void RebuildPreviewText(unsigned int setIndex);
    void RefreshPreviews(unsigned int setIndex);
    void OnCurrentTabChoice(wxCommandEvent& event, unsigned int setIndex);
    void OnPageSizeChange(wxEvent& event, unsigned int setIndex);
    void OnLayoutChange(wxEvent& event, unsigned int setIndex);
    void OnTab1PageSizeChange(wxEvent& event) { OnPageSizeChange(event, 0); }
    void OnTab2PageSizeChange(wxEvent& event) { OnPageSizeChange(event, 1); }
    void OnTab1LayoutChange(wxEvent& event) { OnLayoutChange(event, 0); }
    void OnTab2LayoutChange(wxEvent& event) { OnLayoutChange(event, 1); }
    void OnPreviewPaint(wxPaintEvent& event, unsigned int setIndex);
    void OnOrientationPreviewPaint(wxPaintEvent& event, unsigned int setIndex);
    void OnPreviewClick(wxMouseEvent& event, unsigned int setIndex);
    void OnPreviewMotion(wxMouseEvent& event, unsigned int setIndex);
    void OnFontSizeSpin(wxCommandEvent& event);
    void OnLanguageChange(PrinterDriverApp* app, unsigned long textId);

    TabSet m_sets[2];
    PdCcNotebook* m_pTabSettingNotebook = nullptr;
    // Set while a font name is written: a write the record refuses (a locked setting) is
    // announced back, and must not be written again.
    bool m_bWritingFontName = false;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(TabSettingsPanel);
};

// Half-point steps below 8 pt, a point up and half a point down at 8 pt, whole points above;
// with `reset` the value is shown again in the new steps.
void ApplyFontSizeStepRule(PdCcSpinCtrl* spin, int value, bool reset);
