#pragma once
// The Cover and Perfect binding panels' tests: both panels made by their class names on one test
// host, with the perfect binder, its trim and creasing units and the post inserter installed so
// that the rules leave their controls enabled, and user paper profiles of every kind.

#include <wx/scrolwin.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/model/feature_id.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/panel_value_controls.h"
#include "wxUI/binding/paper_profile_choice.h"
#include "wxUI/panels/cover/cover_panel.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/perfect_binding/perfect_binding_panel.h"
#include "wxUI/panels/shared/custom_size_pages.h"
#include "wxUI/panels/testing/panel_fixture.h"

// A user paper profile; the media values are arbitrary but not 0, so that a place set from it
// differs from an empty one.
inline PdPaperProfileData CoverTestProfile(unsigned short index, char const* name,
                                           PdPageSize_e pageSize, unsigned int width,
                                           unsigned int height) {
    PdPaperProfileData profile;
    profile.m_nIndex = index;
    std::strncpy(profile.m_szName, name, sizeof profile.m_szName - 1);
    profile.m_nPageSize = pageSize;
    profile.m_nWidth = width;
    profile.m_nHeight = height;
    profile.m_nFeedDir = PdFeedDir_e::kLongEdge;
    profile.m_nMediaType = PdMediaTypeAuto_e::kColorCopy;
    profile.m_nMediaWeight = PdMediaWeightAuto_e::kThick2;
    profile.m_nWeightUnit = PdWeightUnitAuto_e::kGm2;
    profile.m_nMediaColor = PdMediaColorAuto_e::kCustom;
    std::strncpy(profile.m_szCustomMediaColorName, "Sand", sizeof profile.m_szCustomMediaColorName);
    profile.m_nPrepunched = PdMediaPrepunchedAuto_e::kTrue;
    return profile;
}

inline constexpr auto kCoverTestA4 = PdPageSize_e::kA4;

// The binder with its trim and creasing units, the post inserter and the paper sources, so that
// the perfect binding settings have their own panel.
inline void PdInstallCoverUnits(PdInstallableOptions& options) {
    options.Member<DtBinder>().Set(PdBinder_e::kCV_PB10);
    options.Member<DtTrimUnit>().Set(PdTrimUnit_e::kCV_TU10);
    options.Member<DtCreasingUnit>().Set(PdCreasingUnit_e::kCV_CR10);
    options.Member<DtPostInserter>().Set(PdPostInserter_e::kCV_PI10);
    options.Member<DtPaperSources>().Set(PdPaperSources_e::kCV_PF20_MB10);
}

class CoverPanelsTest : public PdPanelTest<CoverPanel> {
protected:
    void SetUp() override {
        // The custom-size pages remember sizes and units for the run.
        ForgetCustomSizeRunForTesting();
        PdPanelTest::SetUp();
        PdPaperProfiles_t& profiles = app.GetPaperProfiles();
        profiles.push_back(CoverTestProfile(3, "Plain", kCoverTestA4, 210000, 297000));
        profiles.push_back(CoverTestProfile(7, "Cover board", kNoPageSize, 330200, 472000));
        profiles.push_back(CoverTestProfile(8, "Too wide", kNoPageSize, 331000, 472000));
    }
    void InstallAccessories(PdInstallableOptions& options) override {
        PdInstallCoverUnits(options);
    }
    void ChooseLanguage() override {
        app.GetPreferences().measureUnit.Set(PdMeasureUnit_e::kMetric);
    }
    // The binder alone: nothing shows the six settings that take perfect binding to its own
    // panel, so the Cover panel keeps its group.
    void InstallBinderOnly() {
        PdInstallableOptions& options = app.GetInstallableOptions();
        options.Member<DtTrimUnit>().Set(PdTrimUnit_e::kNone);
        options.Member<DtCreasingUnit>().Set(PdCreasingUnit_e::kNone);
        options.Member<DtPostInserter>().Set(PdPostInserter_e::kNone);
    }

    // Both panels made by their class names; the one named is shown (and so initialised).
    void Open(wxString const& shown) {
        m_cover = PdPanelTest::Open(Opening::kMade);
        ASSERT_NE(m_cover, nullptr);
        m_binding =
            dynamic_cast<PerfectBindingPanel*>(m_host->CreatePanel(PdPanelName::kPerfectBinding));
        ASSERT_NE(m_binding, nullptr);
        ASSERT_TRUE(guitest::ShowAt(m_host, HostArea()));
        ASSERT_TRUE(m_host->SelectPanel(shown));
        guitest::WaitForIdle();
    }
    void Show(wxString const& panel) {
        ASSERT_TRUE(m_host->SelectPanel(panel));
        guitest::WaitForIdle();
    }
    template <typename C = wxWindow>
    static C* Named(Base4Panels* panel, wxString const& name) {
        return dynamic_cast<C*>(wxWindow::FindWindowByName(name, panel));
    }
    static void Click(PdCcCheckBox* box) {
        box->SetValue(!box->GetValue());
        wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
        event.SetEventObject(box);
        event.SetInt(box->GetValue() ? 1 : 0);
        box->ProcessWindowEvent(event);
    }
    static void Pick(PdCcChoice* choice, unsigned long value) {
        int const index = choice->FindIndexByValue(value);
        ASSERT_GE(index, 0) << "value " << value << " is not offered";
        choice->SetSelection(index, true);
    }
    // Scrolls the page to the control when it lies in a scrolled page.
    static void ScrollTo(wxWindow* control) {
        for (wxWindow* parent = control->GetParent(); parent != nullptr;
             parent = parent->GetParent()) {
            auto* page = dynamic_cast<wxScrolledWindow*>(parent);
            if (page == nullptr) continue;
            int unit = 1;
            page->GetScrollPixelsPerUnit(nullptr, &unit);
            wxPoint const at = page->CalcUnscrolledPosition(control->GetScreenPosition() -
                                                            page->GetScreenPosition());
            page->Scroll(-1, std::max(0, at.y - 40) / std::max(unit, 1));
            guitest::WaitForIdle();
            return;
        }
    }
    static void TypeNumber(PdCcSpinCtrl* spin, char const* number) {
        ScrollTo(spin);
        PdTypeNumber(spin, number);
    }

    CoverPanel* m_cover = nullptr;
    PerfectBindingPanel* m_binding = nullptr;
};
