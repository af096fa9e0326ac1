// Every panel of the main dialog's table that has a class of its own, checked against its
// binding table: each row names a setting whose kind its control class can show, finds that
// control in the panel's layout with the row's class, and lists a feature another panel lists
// too only when the row says it is shared; each control the layout names is some row's.

#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "wxUI/binding/bound_setting.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/panels/main_dialog.h"
#include "wxUI/panels/settings_resources.h"
#include "wxUI/panels/stand_in_panels.h"
#include "wxUI/panels/testing/own_controls.h"
#include "wxUI/testing/gui_harness.h"

namespace {

// The kinds of the layout names of bound controls.
char const* const kControlKinds[] = {"CH", "CHK", "SPIN", "TXT", "PWD", "RB"};

// A control the layout itself hides belongs to no setting.
void CollectNamedControls(wxWindow* window, wxString const& key, std::set<wxString>& names) {
    for (wxWindow* child : window->GetChildren()) {
        if (!child->IsShown()) continue;
        wxString const name = child->GetName();
        for (char const* kind : kControlKinds)
            if (name.StartsWith(key + "_" + kind + "_")) names.insert(name);
        CollectNamedControls(child, key, names);
    }
}

// A layout's button for one option of a row's setting, "<KEY>_RB_<NAME>_<OPTION>", which the
// panel binds itself.
bool OptionButtonOfARow(Base4Panels const& panel, wxString const& name) {
    for (PdPanelRow const& row : panel.GetPanelRows()) {
        PdCoreDataMember const* const member = PdFindFeatureMember(row.featureId);
        if (member == nullptr) continue;
        PdEnumFeature const* const feature = PdBoundSetting::Record(*member).GetFeature().AsEnum();
        if (feature == nullptr) continue;
        for (unsigned long option = 0; option < feature->optionCount; ++option)
            if (name == panel.GetPanelKey() + "_RB_" + wxString::FromUTF8(member->name).Upper() +
                            "_" + wxString::FromUTF8(feature->options[option].name).Upper())
                return true;
    }
    return false;
}

class PanelTablesTest : public guitest::FrameTest {
protected:
    void SetUp() override {
        guitest::FrameTest::SetUp();
        PdInitSettingsResources();
    }
    // The panels with a class of their own, each loaded with its layout.
    std::vector<Base4Panels*> LoadRealPanels() {
        // The tables need no screen: shown on top of each other at their first sizes, the
        // panels' pages would be squeezed below what the toolkit can draw.
        Panel()->Hide();
        std::vector<Base4Panels*> panels;
        for (MainDialog::PanelRow const& row : MainDialog::kMainDialogPanels) {
            wxObject* const made = wxCreateDynamicObject(row.szClassName);
            auto* const panel = dynamic_cast<Base4Panels*>(made);
            if (panel == nullptr || dynamic_cast<PdStandInPanel*>(panel) != nullptr ||
                !wxXmlResource::Get()->LoadPanel(panel, Panel(), row.szClassName)) {
                delete made;
                continue;
            }
            panels.push_back(panel);
        }
        return panels;
    }
};

TEST_F(PanelTablesTest, EveryRowFitsItsSettingAndItsLayoutAndEveryLayoutControlHasARow) {
    std::vector<Base4Panels*> const panels = LoadRealPanels();
    ASSERT_GE(panels.size(), 2u) << "the General and Post-processing panels at least";
    for (Base4Panels* panel : panels) {
        wxString const key = panel->GetPanelKey();
        SCOPED_TRACE(key.ToStdString());
        EXPECT_FALSE(key.empty());
        std::set<wxString> rowNames;
        // A composite row, a pair, or a box labelling its partner, binds the layout's controls
        // named after its feature, with or without a suffix ("DIVIDEOUTPUT" and
        // "DIVIDEOUTPUTPAGES").
        std::vector<wxString> compositeNames;
        for (PdPanelRow const& row : panel->GetPanelRows()) {
            SCOPED_TRACE(row.featureId);
            if (row.setting != nullptr) continue;
            PdCoreDataMember const* const member = PdFindFeatureMember(row.featureId);
            if (row.compose != nullptr && member == nullptr) {
                EXPECT_LT(row.featureId, kPdFirstFeatureId) << "a window of the panel's own";
                continue;
            }
            ASSERT_NE(member, nullptr);
            EXPECT_TRUE(
                PdPanelControlFits(row.control, PdBoundSetting::Record(*member).GetFeature()));
            if (row.compose != nullptr || row.partner != nullptr || row.pair != nullptr)
                compositeNames.push_back(
                    wxString::FromUTF8(row.name != nullptr ? row.name : member->name).Upper());
            if (!row.lists.IsSet(kPanelFeaturesBound)) continue;
            wxString const name = PdPanelRowControlName(*panel, row);
            rowNames.insert(name);
            if (row.compose != nullptr || row.pair != nullptr) continue;
            wxWindow* const control = wxWindow::FindWindowByName(name, panel);
            ASSERT_NE(control, nullptr) << name;
            EXPECT_TRUE(control->IsKindOf(PdPanelControlClass(row.control))) << name;
        }
        // A panel whose settings are no record members (the Options panel) checks its layout
        // against its own table.
        if (std::all_of(panel->GetPanelRows().begin(), panel->GetPanelRows().end(),
                        [](PdPanelRow const& row) { return row.setting != nullptr; }))
            continue;
        std::set<wxString> layoutNames;
        CollectNamedControls(panel, key, layoutNames);
        for (char const* own : kPdOwnControls) layoutNames.erase(own);
        for (wxString const& name : layoutNames) {
            wxString const feature = name.AfterFirst('_').AfterFirst('_');
            bool const composite =
                std::any_of(compositeNames.begin(), compositeNames.end(),
                            [&](wxString const& stem) { return feature.StartsWith(stem); });
            std::size_t const rows =
                rowNames.count(name) + (OptionButtonOfARow(*panel, name) ? 1 : 0);
            EXPECT_TRUE(rows == 1 || composite) << name << " is bound by no row";
        }
    }
}

TEST_F(PanelTablesTest, AFeatureOnTwoPagesIsListedAsSharedNeverByAccident) {
    std::map<unsigned long, int> pages;
    std::vector<Base4Panels*> const panels = LoadRealPanels();
    for (Base4Panels* panel : panels)
        for (PdPanelRow const& row : panel->GetPanelRows())
            if (row.lists.IsSet(kPanelFeaturesBound) && row.setting == nullptr)
                ++pages[row.featureId];
    for (Base4Panels* panel : panels)
        for (PdPanelRow const& row : panel->GetPanelRows()) {
            if (!row.lists.IsSet(kPanelFeaturesBound) || row.setting != nullptr) continue;
            EXPECT_EQ(row.shared, pages[row.featureId] > 1)
                << panel->GetPanelKey() << " " << row.featureId;
        }
}

}  // namespace
