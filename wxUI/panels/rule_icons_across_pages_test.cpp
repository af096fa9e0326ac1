// A user's pick on one page that the rules answer elsewhere: the settings the rules moved carry
// the constraint icon where they are shown, on whatever page, and no icon lights on a control
// whose settings kept their values. One case per kind of rule: a rule of the record (N-up moves
// the cut-mark scope), a rule that gives up a mode (a two-colour mapping turns colour
// management to manual settings), a page's own follow-up (600 dpi moves the screen
// frequencies), and picks whose rules touch nothing on the other pages (fold and punch).

#include <string>
#include <vector>

#include "core/model/core_data_members.h"
#include "wxUI/binding/constraint_icon.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/panel_names.h"

namespace {

void CollectRuleIcons(wxWindow* root, std::vector<PdCcConstraintIcon*>& icons) {
    for (wxWindow* child : root->GetChildren()) {
        if (auto* icon = dynamic_cast<PdCcConstraintIcon*>(child)) icons.push_back(icon);
        CollectRuleIcons(child, icons);
    }
}

// Whether one of the icon's settings of the record holds another value than in `before`; true
// for an icon of settings outside the record (accessories, preferences), which are not compared.
bool NamesAMovedSetting(PdCcConstraintIcon const& icon, PdCoreData const& before,
                        PdCoreData const& after) {
    bool outside = icon.GetStates().empty();
    for (auto const& [setting, state] : icon.GetStates()) {
        PdCoreDataMember const* const member = PdFindCoreDataMember(after, setting.Trait());
        if (member == nullptr) {
            outside = true;
            continue;
        }
        if (!PdMemberValuesEqual(before, after, *member)) return true;
    }
    return outside;
}

struct RuleIconPick {
    wchar_t const* page;
    char const* control;
    unsigned long value;  // a choice's option; a box or radio button is clicked
};

struct RuleIconCase {
    char const* name;
    std::vector<RuleIconPick> picks;  // the last one is judged
    std::vector<char const*> marked;
    void (*prepare)(PrinterDriverApp&);
};

class RuleIconsAcrossPages : public MainDialogTest {
protected:
    void Enter(MainDialog* dialog, RuleIconPick const& pick) {
        ASSERT_TRUE(PdOpenPanelByClick(dialog, pick.page)) << wxString(pick.page);
        wxWindow* const control = dialog->GetCurrentPanel()->FindWindow(pick.control);
        ASSERT_NE(control, nullptr) << pick.control;
        wxPoint const at(8, control->GetSize().y / 2);
        guitest::ScrollIntoView(control, at);
        ASSERT_TRUE(guitest::WaitForPaint(control));
        auto* const choice = dynamic_cast<PdCcChoice*>(control);
        if (choice == nullptr) {
            guitest::Click(control, at);
            guitest::WaitForIdle();
            return;
        }
        ASSERT_TRUE(PdPickByKeyboard(choice, pick.value)) << pick.control;
    }
};

TEST_F(RuleIconsAcrossPages, EachSettingTheRulesMovedIsMarkedAndNoOther) {
    RuleIconCase const kCases[] = {
        {"N-up on Layout moves the cut-mark scope on Marks",
         {{PdPanelName::kLayout, "LAYOUT_CH_NUPCOUNT",
           static_cast<unsigned long>(PdNUpCount_e::k2)}},
         {"MARKS_PNL_CUTMARKSCOPE_ICON", "LAYOUT_CH_NUPCOUNT_ICON"},
         nullptr},
        {"a two-colour mapping on Colour turns Colour Management to manual settings",
         {{PdPanelName::kColor, "COLOR_CHK_CYANMAPPING", 1}},
         {"COLORMANAGEMENT_RB_COLORMANAGEMENT_MANUAL_ICON", "COLOR_CHK_CYANMAPPING_ICON"},
         nullptr},
        {"600 dpi on Imaging moves the 120 lpi screens to 100",
         {{PdPanelName::kScreen, "SCREEN_CH_SCREENFREQBLACK", 20},
          {PdPanelName::kScreen, "SCREEN_RB_RESOLUTION_600DPI", 0}},
         {"SCREEN_CH_SCREENFREQBLACK_ICON", "SCREEN_PNL_RESOLUTION_ICON"},
         nullptr},
        {"fold, then punch, with a folder and a punch unit",
         {{PdPanelName::kFinishing, "FINISHING_CH_FOLD",
           static_cast<unsigned long>(PdFold_e::kZFold)},
          {PdPanelName::kFinishing, "FINISHING_CH_PUNCH",
           static_cast<unsigned long>(PdPunch_e::k2Holes)}},
         {},
         [](PrinterDriverApp& equipped) {
             PdInstallableOptions& options = equipped.GetInstallableOptions();
             options.Member<DtStapler>().Set(PdStapler_e::kCV_FS20);
             options.Member<DtPunchUnit>().Set(PdPunchUnit_e::kCV_PK10_2H3H);
             options.Member<DtMultiFolder>().Set(PdMultiFolder_e::kCV_MF10);
         }},
    };
    PdCoreData const start = app.GetCoreData();
    for (RuleIconCase const& c : kCases) {
        SCOPED_TRACE(c.name);
        if (c.prepare != nullptr) c.prepare(app);
        MainDialog* const dialog = Open();
        ASSERT_NE(dialog, nullptr);
        // Every page made, so that each has its icons.
        for (MainDialog::PanelEntry const& entry : dialog->GetPanels()) {
            if (entry.Button() != nullptr && entry.Button()->IsShown()) {
                ASSERT_TRUE(PdOpenPanelByClick(dialog, entry.className));
            }
        }
        PdCoreData before = app.GetCoreData();
        for (RuleIconPick const& pick : c.picks) {
            before = app.GetCoreData();
            Enter(dialog, pick);
        }
        std::vector<PdCcConstraintIcon*> icons;
        CollectRuleIcons(dialog, icons);
        std::string shown;
        for (PdCcConstraintIcon const* icon : icons)
            if (icon->IsShown()) shown += " " + icon->GetName().ToStdString();
        for (char const* name : c.marked) {
            auto* const icon = dynamic_cast<PdCcConstraintIcon*>(dialog->FindWindow(name));
            ASSERT_NE(icon, nullptr) << name << "; shown:" << shown;
            EXPECT_TRUE(icon->IsShown()) << name << "; shown:" << shown;
        }
        for (PdCcConstraintIcon const* icon : icons) {
            if (icon->IsShown()) {
                EXPECT_TRUE(NamesAMovedSetting(*icon, before, app.GetCoreData()))
                    << icon->GetName() << " lit on settings that kept their values";
            }
        }
        ui.DestroyMainDialog();
        guitest::WaitForIdle();
        app.GetInstallableOptions() = PdInstallableOptions();
        app.GetCoreData() = start;
    }
}

}  // namespace
