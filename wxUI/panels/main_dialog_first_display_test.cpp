// Showing a panel is no change of the user's: a fresh window keeps the record as it was and has
// nothing to undo after every panel was shown, also where a value lies outside its range. A panel
// changed while hidden shows laid out as one changed while showing.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/model/core_data_members.h"
#include "core/model/defaults.h"
#include "core/model/feature_of.h"
#include "wxUI/binding/bound_setting.h"
#include "wxUI/controls/held_layouts.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/finishing/finishing_panel.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/panel_names.h"

namespace {

class MainDialogFirstDisplayTest : public MainDialogTest {
protected:
    // The settings but `repaired` whose value differs from `before`'s, by name.
    std::vector<std::string> ChangedSettings(PdCoreData const& before,
                                             std::vector<PdCoreDataMember const*> const& repaired) {
        std::vector<std::string> changed;
        for (PdCoreDataMember const& member : PdGetCoreDataMembers())
            if (!PdMemberValuesEqual(before, app.GetCoreData(), member) &&
                std::find(repaired.begin(), repaired.end(), &member) == repaired.end())
                changed.emplace_back(member.name);
        return changed;
    }
};

template <typename Dt>
void PastItsMaximum(PdCoreData& record) {
    record.Member<Dt>().SetVal(PdGetFeature<Dt>().maximum + 1);
}

// The largest number the member's storage holds; 0 for a text or block.
long long Widest(PdCoreDataMember const& member) {
    if (member.storage == PdStorage_e::T || member.storage == PdStorage_e::B) return 0;
    long long const bits = 8 * static_cast<long long>(member.size);
    return member.storage == PdStorage_e::I32 ? (1LL << (bits - 1)) - 1 : (1LL << bits) - 1;
}

// Every number one past its range's maximum where its storage holds that.
void EveryNumberPastItsMaximum(PdCoreData& record) {
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        PdFeatureRef const feature = PdGetFeatureOf(member);
        long long maximum = 0;
        if (feature.AsUnsigned() != nullptr)
            maximum = feature.AsUnsigned()->maximum;
        else if (feature.AsSigned() != nullptr)
            maximum = feature.AsSigned()->maximum;
        else
            continue;
        if (maximum < Widest(member)) PdSetMemberNumber(record, member, maximum + 1);
    }
}

// Every enumeration two past its last option where its storage holds that (one past is the
// custom size of the size settings).
void EveryEnumerationPastItsOptions(PdCoreData& record) {
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        PdEnumFeature const* const feature = PdGetFeatureOf(member).AsEnum();
        if (feature == nullptr) continue;
        long long const value = static_cast<long long>(feature->optionCount) + 1;
        if (value <= Widest(member)) PdSetMemberNumber(record, member, value);
    }
}

TEST_F(MainDialogFirstDisplayTest, ShowingEveryPanelChangesNothingAndLeavesNoUndoStep) {
    struct Case {
        char const* name;
        void (*prepare)(PdCoreData& record);
        std::vector<PdCoreDataMember const*> repaired;  // may change, without an undo step
    };
    Case const kCases[] = {
        {"the defaults", [](PdCoreData&) {}, {}},
        {"tab heights past their maximum",
         [](PdCoreData& record) {
             PastItsMaximum<DtTab1Height>(record);
             PastItsMaximum<DtTab2Height>(record);
         },
         {}},
        // The trim-line size choice holds the trim line's custom size to its own limits.
        {"every number past its maximum",
         EveryNumberPastItsMaximum,
         {&PdGetCoreDataMember<DtTrimLineCustomPageSizeWidth>(),
          &PdGetCoreDataMember<DtTrimLineCustomPageSizeHeight>()}},
        // The Authentication panel applies the printer's last answer, which keeps only the
        // values it knows.
        {"every enumeration past its options",
         EveryEnumerationPastItsOptions,
         {&PdGetCoreDataMember<DtUserAuthentication>()}},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        app.GetCoreData() = PdGetCoreDefaults();
        app.ClearUndoSteps();
        // A user name still at its default becomes the user's own as the user's change, with its
        // undo step, where the Authentication panel is first shown; one given before stays.
        PdBoundSetting::Of<DtUserAuthenticationUserName>().SetText(app, "someone");
        app.ClearUndoSteps();
        c.prepare(app.GetCoreData());
        PdCoreData const before = app.GetCoreData();
        MainDialog* const dialog = Open();
        ASSERT_NE(dialog, nullptr);
        for (MainDialog::PanelEntry& entry : dialog->GetPanels()) {
            if (entry.bHidden) continue;
            ASSERT_TRUE(dialog->SelectPanel(&entry)) << entry.className;
            guitest::WaitForIdle();
            EXPECT_TRUE(app.GetUndoSteps().empty()) << entry.className;
            EXPECT_EQ(ChangedSettings(before, c.repaired), std::vector<std::string>{})
                << entry.className;
        }
        ui.DestroyMainDialog();
        guitest::WaitForIdle();
    }
}

// A panel's first display lays it out at its final sizes: shown again after the others, no window
// shown both times has another size, so no picture drawn to its window's size is reduced again.
TEST_F(MainDialogFirstDisplayTest, EveryPanelKeepsTheSizesOfItsFirstDisplay) {
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(guitest::ShowAt(dialog, wxRect(0, 0, 1024, 768)));
    // The panel's shown windows and their sizes.
    auto const sizes = [](MainDialog::PanelEntry const& entry) {
        std::vector<wxWindow*> windows;
        TvCcCollectWindows(entry.Panel(), nullptr, windows);
        std::map<wxWindow*, wxSize> shown;
        for (wxWindow* window : windows)
            if (window->IsShownOnScreen()) shown[window] = window->GetSize();
        return shown;
    };
    std::vector<std::pair<MainDialog::PanelEntry*, std::map<wxWindow*, wxSize>>> first;
    for (MainDialog::PanelEntry& entry : dialog->GetPanels()) {
        if (entry.bHidden || entry.Button() == nullptr || !entry.Button()->IsShown()) continue;
        ASSERT_TRUE(dialog->SelectPanel(&entry)) << entry.className;
        EXPECT_TRUE(guitest::WaitForPaint(dialog));
        first.emplace_back(&entry, sizes(entry));
    }
    for (auto const& [entry, before] : first) {
        SCOPED_TRACE(entry->className.ToStdString());
        ASSERT_TRUE(dialog->SelectPanel(entry));
        EXPECT_TRUE(guitest::WaitForPaint(dialog));
        for (auto const& [window, size] : sizes(*entry)) {
            auto const then = before.find(window);
            if (then == before.end()) continue;
            EXPECT_EQ(size, then->second) << window->GetName() << " was " << then->second.x << "x"
                                          << then->second.y << ", is " << size.x << "x" << size.y;
        }
    }
}

// Every window of the panel, depth-first, with whether it shows and where.
struct Placed {
    wxString name;
    bool shown = false;
    wxRect rect;

    bool operator==(Placed const&) const = default;
};

std::vector<Placed> Placement(wxWindow* panel) {
    std::vector<wxWindow*> windows;
    TvCcCollectWindows(panel, nullptr, windows);
    std::vector<Placed> placed;
    for (wxWindow* window : windows) {
        bool const shown = window->IsShownOnScreen();
        placed.push_back({window->GetName(), shown, shown ? window->GetRect() : wxRect()});
    }
    return placed;
}

void ExpectSamePlacement(std::vector<Placed> const& shown, std::vector<Placed> const& fresh) {
    ASSERT_EQ(shown.size(), fresh.size());
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], fresh[i])
            << shown[i].name << ": " << shown[i].shown << " " << shown[i].rect.x << ","
            << shown[i].rect.y << " " << shown[i].rect.width << "x" << shown[i].rect.height
            << ", fresh " << fresh[i].shown << " " << fresh[i].rect.x << "," << fresh[i].rect.y
            << " " << fresh[i].rect.width << "x" << fresh[i].rect.height;
}

// A folding unit taken out (or put in) turns the Finishing page's folding section, on a page shown
// once before and then hidden, and on one never shown: either lays out nothing while hidden and
// shows as the page does when the section turns while it shows.
TEST_F(MainDialogFirstDisplayTest, APageChangedWhileHiddenShowsAsAFreshLayout) {
    struct Case {
        char const* name;
        bool shownBefore;
        PdSaddleStitcher_e from;
        PdSaddleStitcher_e to;
    };
    // A saddle stitcher folds: the fold feature shows with it.
    Case const kCases[] = {
        {"shown before, section hides", true, PdSaddleStitcher_e::kCV_SD20,
         PdSaddleStitcher_e::kNone},
        {"shown before, section shows", true, PdSaddleStitcher_e::kNone,
         PdSaddleStitcher_e::kCV_SD20},
        {"never shown, section hides", false, PdSaddleStitcher_e::kCV_SD20,
         PdSaddleStitcher_e::kNone},
        {"never shown, section shows", false, PdSaddleStitcher_e::kNone,
         PdSaddleStitcher_e::kCV_SD20},
    };
    auto const finishing = [](MainDialog* dialog) {
        return dynamic_cast<FinishingPanel*>(
            dialog->FindPanelEntry(PdPanelName::kFinishing)->Panel());
    };
    auto const install = [&](PdSaddleStitcher_e stitcher) {
        app.GetInstallableOptions().Member<DtSaddleStitcher>().Set(stitcher);
        app.DispatchCoreDataUpdate({}, kCoreDataFullRefresh, nullptr);
    };
    auto const select = [](MainDialog* dialog, wxString const& className) {
        EXPECT_TRUE(dialog->SelectPanel(dialog->FindPanelEntry(className)));
        EXPECT_TRUE(guitest::WaitForPaint(dialog));
    };
    auto const open = [&](PdSaddleStitcher_e stitcher) {
        app.GetInstallableOptions().Member<DtSaddleStitcher>().Set(stitcher);
        MainDialog* const dialog = Open();
        EXPECT_TRUE(dialog != nullptr && guitest::ShowAt(dialog, wxRect(0, 0, 1024, 768)));
        return dialog;
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        MainDialog* dialog = open(c.from);
        ASSERT_NE(dialog, nullptr);
        select(dialog, PdPanelName::kFinishing);
        install(c.to);
        EXPECT_TRUE(guitest::WaitForPaint(dialog));
        EXPECT_EQ(finishing(dialog)->IsFoldingHidden(), c.to == PdSaddleStitcher_e::kNone);
        std::vector<Placed> const fresh = Placement(finishing(dialog));
        ui.DestroyMainDialog();
        guitest::WaitForIdle();

        dialog = open(c.from);
        ASSERT_NE(dialog, nullptr);
        if (c.shownBefore) select(dialog, PdPanelName::kFinishing);
        select(dialog, PdPanelName::kLayout);
        // The page's contents made while idle.
        guitest::WaitForIdle();
        install(c.to);
        EXPECT_TRUE(TvCcHoldsLayouts(finishing(dialog))) << "laid out while hidden";
        select(dialog, PdPanelName::kFinishing);
        EXPECT_FALSE(TvCcHoldsLayouts(finishing(dialog)));
        EXPECT_EQ(finishing(dialog)->IsFoldingHidden(), c.to == PdSaddleStitcher_e::kNone);
        ExpectSamePlacement(Placement(finishing(dialog)), fresh);
        ui.DestroyMainDialog();
        guitest::WaitForIdle();
    }
}

}  // namespace
