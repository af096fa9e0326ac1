// The Cover panel on a test host: its lists, its page's rows against the record, the sheet
// maximum that follows the cover tray, the perfect-binding group that steps aside, the rows it
// brings onto the General panel's area and its pictures.

#include <wx/button.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <utility>
#include <vector>

#include "core/features/l10n_ids.h"
#include "wxUI/binding/constraint_icon.h"
#include "wxUI/binding/cover_size_choice.h"
#include "wxUI/binding/exclamation_bitmap.h"
#include "wxUI/binding/field_problem.h"
#include "wxUI/binding/panel_testing/sized_copy.h"
#include "wxUI/binding/permission_icons.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/shared/perfect_binding_rows.h"
#include "wxUI/panels/testing/cover_panels_fixture.h"
#include "wxUI/panels/testing/followed_settings.h"

namespace {

using CoverPanelTest = CoverPanelsTest;

// UpdatePerfectBindingVisibility gets the same flag twice, once before Show has displayed the page
// and once after. The list is compared with the table each time, so a panel that dropped the group
// too early fails as surely as one that kept it too long.
TEST_F(CoverPanelTest, ListsItsTableAndLeavesPerfectBindingOutOnlyOnceInitialisedWithItHidden) {
    ASSERT_NO_FATAL_FAILURE(Open(PdPanelName::kPerfectBinding));
    PdExpectListsWhatItBinds(*m_cover);
    // Taken from the panel's row table and not from its current listing, so it stays a fixed
    // reference after the group has left the list.
    std::vector<unsigned long> const bound = PdTableIds(m_cover->GetPanelRows(), kPanelFeaturesAll);
    m_cover->UpdatePerfectBindingVisibility(PdUpdateFlags(kCoreDataShown));
    EXPECT_EQ(PdListedIds(*m_cover, kPanelFeaturesBound), bound)
        << "before the first display the group counts";
    ASSERT_NO_FATAL_FAILURE(Show(PdPanelName::kCover));
    PdExpectEveryControlBound(app, *m_cover);
    m_cover->UpdatePerfectBindingVisibility(PdUpdateFlags(kCoreDataShown));
    std::vector<unsigned long> withoutGroup;
    // The filter keeps the table's order. The vector comparison below therefore checks the order
    // of the listed ids as well as their presence, and back() is the last row that remains.
    for (unsigned long id : bound)
        if (std::none_of(std::begin(kPdPerfectBindingRows), std::end(kPdPerfectBindingRows),
                         [id](PdPanelRow const& row) { return row.featureId == id; }))
            withoutGroup.push_back(id);
    // Without this, a filter that matched no row would leave the expectation equal to the full
    // table, and a list that still held the group would pass the next check.
    EXPECT_LT(withoutGroup.size(), bound.size());
    EXPECT_EQ(PdListedIds(*m_cover, kPanelFeaturesAll), withoutGroup);
    // Calling back() on an empty vector is undefined, so the test has to stop here if nothing is
    // left.
    ASSERT_FALSE(withoutGroup.empty());
    EXPECT_EQ(withoutGroup.back(), PdFeatureIdOf<DtPIBackCoverPaperProfileIndex>())
        << "the list stops at the post inserter's back cover";
}

TEST_F(CoverPanelTest, TheTrayBoxesAndThePerfectBindingGroupFollowTheSettingsOfTheirRows) {
    ASSERT_NO_FATAL_FAILURE(Open(PdPanelName::kCover));
    // Shared by the last two cases: the group box and the label of its preview must follow the
    // same eight settings, so a change in one of either window's settings shows up as a
    // difference.
    std::vector<unsigned long> const perfectBinding = {
        PdFeatureIdOf<DtPerfectBindMode>(),
        PdFeatureIdOf<DtPerfectBindGlossy>(),
        PdFeatureIdOf<DtPerfectBindTrim>(),
        PdFeatureIdOf<DtPerfectBindTrimSpine>(),
        PdFeatureIdOf<DtPerfectBindDuplex>(),
        PdFeatureIdOf<DtPerfectBindTray>(),
        PdFeatureIdOf<DtPerfectBindPaperProfileIndex>(),
        PdFeatureIdOf<DtPerfectBindPaperSize>(),
    };
    struct Case {
        char const* window;
        std::vector<unsigned long> settings;
    };
    Case const kCases[] = {
        {"COVER_GRP_PIFRONTCOVER", {PdFeatureIdOf<DtPIFrontCoverTray>()}},
        {"COVER_GRP_FRONTCOVER", {PdFeatureIdOf<DtFrontCoverTray>()}},
        {"COVER_GRP_BACKCOVER", {PdFeatureIdOf<DtBackCoverTray>()}},
        {"COVER_GRP_PIBACKCOVER", {PdFeatureIdOf<DtPIBackCoverTray>()}},
        {"COVER_GRP_PERFECTBINDING", perfectBinding},
        {"COVER_LBL_PERFECTBINDINGPREVIEW", perfectBinding},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.window);
        // The expected ids are sorted before the comparison, so the order in which a case names
        // its settings has no meaning.
        EXPECT_EQ(PdSettingsFollowedBy(app, Named(m_cover, c.window)), PdSortedIds(c.settings));
    }
}

TEST_F(CoverPanelTest, EachEntryIsShownAsTheUiStateSaysNow) {
    // Set before Open, so the panel is built with no inserter installed and the two tray entries
    // checked at the end of the loop have a known answer.
    app.GetInstallableOptions().Member<DtPostInserter>().Set(PdPostInserter_e::kNone);
    ASSERT_NO_FATAL_FAILURE(Open(PdPanelName::kCover));
    std::list<PanelFeatureEntry> features;
    m_cover->GetPanelFeatures(features, kPanelFeaturesCustomizable);
    for (PanelFeatureEntry const& entry : features) {
        SCOPED_TRACE(entry.featureId);
        EXPECT_EQ(entry.panelName, PdPanelName::kCover);
        // The expectation is asked of the UI state at this moment, so it holds for whatever units
        // are installed. On its own it would also pass if the UI state were wrong; the two
        // post-inserter trays below are therefore pinned to a fixed false.
        EXPECT_EQ(entry.shown, app.GetUiState().IsShown(SettingOf(entry.featureId).Trait(app)));
        if (entry.featureId == PdFeatureIdOf<DtPIFrontCoverTray>() ||
            entry.featureId == PdFeatureIdOf<DtPIBackCoverTray>()) {
            EXPECT_FALSE(entry.shown) << "a post-inserter tray without inserter";
        }
    }
}

TEST_F(CoverPanelTest, EveryPlainRowOnThePageReachesTheRecordWithOneUndoStep) {
    ASSERT_NO_FATAL_FAILURE(Open(PdPanelName::kCover));
    // The rules need a cover tray for the sheets and boxes, and the binder's mode on.
    Pick(Named<PdCcChoice>(m_cover, "COVER_CH_FRONTCOVERTRAY"), 1);
    Pick(Named<PdCcChoice>(m_cover, "COVER_CH_BACKCOVERTRAY"), 1);
    Pick(Named<PdCcChoice>(m_cover, "COVER_CH_PIFRONTCOVERTRAY"), 1);
    Pick(Named<PdCcChoice>(m_cover, "COVER_CH_PIBACKCOVERTRAY"), 1);
    Show(PdPanelName::kPerfectBinding);
    Show(PdPanelName::kCover);
    EXPECT_TRUE(m_cover->IsPerfectBindingHidden()) << "with inserter, trim unit and creaser";
    // Of the composite rows, the trays and the binder's mode; the profile and size choices have
    // tests of their own.
    unsigned long const plainComposites[] = {
        PdFeatureIdOf<DtPIFrontCoverTray>(), PdFeatureIdOf<DtFrontCoverTray>(),
        PdFeatureIdOf<DtBackCoverTray>(), PdFeatureIdOf<DtPIBackCoverTray>(),
        PdFeatureIdOf<DtPerfectBindMode>()};
    // A row without a compose function is plain and is tested. A row with one is tested if it is
    // among the five ids above and is skipped otherwise.
    for (PdPanelRow const& row : m_cover->GetPanelRows()) {
        if (row.compose != nullptr &&
            std::find(std::begin(plainComposites), std::end(plainComposites), row.featureId) ==
                std::end(plainComposites))
            continue;
        wxString const name = PdPanelRowControlName(*m_cover, row);
        SCOPED_TRACE(name.ToStdString());
        wxWindow* const control = Named(m_cover, name);
        ASSERT_NE(control, nullptr);
        // Compared before the visibility check, so a row whose control is hidden at the moment
        // must still agree with the record, though it is not edited.
        EXPECT_EQ(Shown(control), Stored(row.featureId));
        if (!control->IsShownOnScreen()) continue;  // perfect binding, on its own panel here
        // The tray picks above and the edits of earlier rows leave undo steps too. Clearing them
        // here makes the count of one at the end of the loop belong to this row's edit alone.
        app.ClearUndoSteps();
        unsigned long long const before = Stored(row.featureId);
        // The new value has to differ from the current one, or the record would not change and the
        // check below would fail. A choice at 2 goes to 1 and one at 0 or 1 goes to 2; a count at
        // 7 becomes 8 and a count at 1 becomes 7.
        if (auto* choice = dynamic_cast<PdCcChoice*>(control))
            choice->SetSelection(choice->GetSelection() == 2 ? 1 : 2, true);
        else if (auto* box = dynamic_cast<PdCcCheckBox*>(control))
            Click(box);
        else if (auto* spin = dynamic_cast<PdCcSpinCtrl*>(control))
            TypeNumber(spin, spin->GetValue() == 7 ? "8" : "7");
        EXPECT_NE(Stored(row.featureId), before);
        EXPECT_EQ(Shown(control), Stored(row.featureId));
        EXPECT_EQ(app.GetUndoSteps().size(), 1u);
    }
}

TEST_F(CoverPanelTest, TheSheetMaximumFollowsTheCoverTrayAndTheRulesKeepTheCountWithinIt) {
    ASSERT_NO_FATAL_FAILURE(Open(PdPanelName::kCover));
    struct Case {
        char const* tray;
        char const* sheets;
        unsigned long option;  // of the tray
        int maximum;
    };
    // Tray 1, then the bypass tray, then off: 500, 250, 500.
    Case const kCases[] = {
        {"COVER_CH_FRONTCOVERTRAY", "COVER_SPIN_FRONTSHEETS", 1, 500},
        {"COVER_CH_FRONTCOVERTRAY", "COVER_SPIN_FRONTSHEETS", 6, 250},
        {"COVER_CH_FRONTCOVERTRAY", "COVER_SPIN_FRONTSHEETS", 0, 500},
        {"COVER_CH_BACKCOVERTRAY", "COVER_SPIN_BACKSHEETS", 6, 250},
        {"COVER_CH_BACKCOVERTRAY", "COVER_SPIN_BACKSHEETS", 2, 500},
    };
    // The cases build on each other because the panel stays open. The front cover goes from 500 to
    // 250 and back to 500, which shows that a narrowed maximum widens again; the back cover starts
    // with the bypass tray and then widens.
    for (Case const& c : kCases) {
        SCOPED_TRACE(std::string(c.tray) + " " + std::to_string(c.option));
        Pick(Named<PdCcChoice>(m_cover, c.tray), c.option);
        EXPECT_EQ(Named<PdCcSpinCtrl>(m_cover, c.sheets)->GetMax(), c.maximum);
    }
    // The function is also asked directly, apart from the controls, so a failure tells whether the
    // limit itself or the spin's update is at fault.
    EXPECT_EQ(GetMaxCoverSheets(6), 250);
    EXPECT_EQ(GetMaxCoverSheets(1), 500);
    EXPECT_EQ(GetMaxCoverSheets(10), 500) << "no tray";

    // 400 sheets from tray 1, then the bypass tray: the rules cut the count, the spin follows.
    Pick(Named<PdCcChoice>(m_cover, "COVER_CH_FRONTCOVERTRAY"), 1);
    auto* sheets = Named<PdCcSpinCtrl>(m_cover, "COVER_SPIN_FRONTSHEETS");
    TypeNumber(sheets, "400");
    // The cut to 250 proves something only if the record really held 400 first, so the test stops
    // here if it did not.
    ASSERT_EQ(Record().Member<DtFrontSheets>().Val(), 400u);
    Pick(Named<PdCcChoice>(m_cover, "COVER_CH_FRONTCOVERTRAY"), 6);
    EXPECT_EQ(Record().Member<DtFrontSheets>().Val(), 250u);
    EXPECT_EQ(sheets->GetValue(), 250);
    TypeNumber(sheets, "300");
    // Whether the typed 300 is cut to 250 or turned down is left open: the record may hold any
    // count up to 250. The next check then requires the field to show the same number as the
    // record.
    EXPECT_LE(Record().Member<DtFrontSheets>().Val(), 250u) << "typed past the bypass maximum";
    EXPECT_EQ(static_cast<unsigned>(sheets->GetValue()), Record().Member<DtFrontSheets>().Val());

    // A post-inserter tray never narrows its count.
    auto* piSheets = Named<PdCcSpinCtrl>(m_cover, "COVER_SPIN_PIFRONTSHEETS");
    Pick(Named<PdCcChoice>(m_cover, "COVER_CH_PIFRONTCOVERTRAY"), 1);
    EXPECT_EQ(piSheets->GetMax(), 500);
}

// A count typed past the range says the range under the field when the user leaves it; ticking
// Print, whose rule sets the count to 1, shows the 1 without the message, which no longer holds.
// The gap the page keeps between its controls and their texts.
constexpr int kPageSpacing = 5;

// Print's icon stands clear of Print's text and of the Glossy box after it, the page's gap on
// either side, on both covers.
TEST_F(CoverPanelTest, PrintsIconKeepsThePagesGapToItsTextAndToGlossy) {
    ASSERT_NO_FATAL_FAILURE(Open(PdPanelName::kCover));
    for (auto const& [print, glossy] :
         {std::pair{"COVER_CHK_FRONTCOVERPRINTED", "COVER_CHK_FRONTCOVERGLOSSY"},
          std::pair{"COVER_CHK_BACKCOVERPRINTED", "COVER_CHK_BACKCOVERGLOSSY"}}) {
        SCOPED_TRACE(print);
        auto* const box = Named<PdCcCheckBox>(m_cover, print);
        auto* const next = Named<PdCcCheckBox>(m_cover, glossy);
        ASSERT_NE(box, nullptr);
        ASSERT_NE(next, nullptr);
        PdCcConstraintIcon* const icon = PdConstraintIconOf(m_cover, box);
        ASSERT_NE(icon, nullptr);
        // The positions read below are final only after the layout has run.
        ASSERT_TRUE(guitest::WaitForLayout(m_cover));
        // The icon's rectangle is worked out from its calculated position and the size of the
        // bitmap, not read from the icon's window. The position is in the parent's client
        // coordinates and is converted to the screen to be comparable with the check boxes.
        wxRect const place(icon->GetParent()->ClientToScreen(icon->CalculatePosition()),
                           PdCcGetExclamationBitmap().GetSize());
        // wxRect's right edge is the last pixel inside, hence the 1 before the gap. A box at x 100
        // that is 50 wide has its right edge at 149, so the icon must start at 149 + 1 + 5 = 155.
        EXPECT_EQ(place.GetLeft(), box->GetScreenRect().GetRight() + 1 + kPageSpacing)
            << "the gap right of Print";
        // A minimum and not an exact place: Glossy may stand further right, for instance to line
        // up with other rows. An icon from 155 that is 12 wide ends at 166, so Glossy may start at
        // 172 or later.
        EXPECT_GE(next->GetScreenRect().GetLeft(), place.GetRight() + 1 + kPageSpacing)
            << "the gap before Glossy";
        EXPECT_EQ(place.GetTop() + place.GetHeight() / 2,
                  box->GetScreenRect().GetTop() + box->GetSize().y / 2)
            << "centred on Print";
    }
}

TEST_F(CoverPanelTest, ARuleThatSetsTheSheetCountTakesTheRangeMessageAway) {
    ASSERT_NO_FATAL_FAILURE(Open(PdPanelName::kCover));
    Pick(Named<PdCcChoice>(m_cover, "COVER_CH_FRONTCOVERTRAY"), 1);
    auto* const sheets = Named<PdCcSpinCtrl>(m_cover, "COVER_SPIN_FRONTSHEETS");
    auto* const printed = Named<PdCcCheckBox>(m_cover, "COVER_CHK_FRONTCOVERPRINTED");
    ASSERT_NE(sheets, nullptr);
    ASSERT_NE(printed, nullptr);
    // The red message, shown anywhere on the page.
    wxString const range = PdCcFieldProblem::RangeText("1", "500");
    // Walks the page's window tree with a stack of its own and stops at the first static text that
    // is visible on screen and contains the range. A text that exists but is hidden, or whose
    // parent is hidden, does not count.
    auto const message = [this, &range] {
        std::vector<wxWindow*> windows{m_cover};
        while (!windows.empty()) {
            wxWindow* const window = windows.back();
            windows.pop_back();
            if (auto* text = wxDynamicCast(window, wxStaticText);
                text != nullptr && text->IsShownOnScreen() && text->GetLabel().Contains(range))
                return true;
            windows.insert(windows.end(), window->GetChildren().begin(),
                           window->GetChildren().end());
        }
        return false;
    };
    ScrollTo(sheets);
    // Typed but not confirmed, so 600 is still pending in the text field when the click on Print
    // takes the focus away. That is the order in which the range message and the rule's new count
    // meet.
    guitest::TypeOver(sheets->GetTextCtrl(), "600");
    guitest::Click(printed, wxPoint(8, printed->GetSize().y / 2));
    // The click is handled by the event loop, so the record is polled. The wait for idle that
    // follows lets the remaining updates finish before the count and the message are read.
    ASSERT_TRUE(guitest::WaitUntil(
        [this] { return Record().Member<DtFrontCoverPrinted>() == PdFrontCoverPrinted_e::kTrue; }));
    guitest::WaitForIdle();
    EXPECT_EQ(Record().Member<DtFrontSheets>().Val(), 1u);
    EXPECT_EQ(sheets->GetTextCtrl()->GetValue(), "1");
    EXPECT_FALSE(message()) << "the range message under the 1 the rule set";
    // Typed past the range again and confirmed, the count held to the range keeps the message.
    TypeNumber(sheets, "600");
    EXPECT_EQ(Record().Member<DtFrontSheets>().Val(), 500u);
    EXPECT_TRUE(message());
}

TEST_F(CoverPanelTest, AStoredSheetCountOutOfRangeShowsTheDefaultAndStaysStored) {
    // Written straight into the record before Open, so the panel meets the value while it is being
    // set up and no control has had a chance to limit it.
    Record().Member<DtFrontSheets>().Set(9000);
    ASSERT_NO_FATAL_FAILURE(Open(PdPanelName::kCover));
    EXPECT_EQ(Named<PdCcSpinCtrl>(m_cover, "COVER_SPIN_FRONTSHEETS")->GetValue(), 1);
    // Showing 1 in place of 9000 must not write the 1 back: opening the panel is not an edit.
    EXPECT_EQ(Record().Member<DtFrontSheets>().Val(), 9000u);
}

TEST_F(CoverPanelTest, PerfectBindingStepsAsideWhileTheWatchedSettingsAreShown) {
    struct Case {
        unsigned int flags;
        bool hidden;
    };
    // From a shown group: a bare value change leaves it; 512 or 256 hide it; anything else
    // follows the binder's mode, which the UI state shows here.
    Case const kCases[] = {
        {kCoreDataValueChanged, false},
        {kCoreDataShown, true},
        {kCoreDataHidden | kCoreDataOptionsShown, true},
        {kCoreDataHidden, false},
        {kCoreDataEnabled | kCoreDataValueChanged, false},
    };
    ASSERT_NO_FATAL_FAILURE(Open(PdPanelName::kCover));
    wxWindow* const group = Named(m_cover, "COVER_PNL_PERFECTBINDING");
    ASSERT_NE(group, nullptr);
    // The third case carries a hidden flag and a shown flag together and expects the group to go,
    // so the shown one wins. The last case has neither a shown nor a hidden flag, yet the group
    // stays.
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.flags);
        // Brings the group back before each case. A bare value change keeps the current state, so
        // its result would otherwise depend on the case that ran before it.
        m_cover->UpdatePerfectBindingVisibility(PdUpdateFlags(kCoreDataHidden));
        ASSERT_TRUE(group->IsShown());
        m_cover->UpdatePerfectBindingVisibility(
            PdUpdateFlags(static_cast<CoreDataUpdateFlags_e>(c.flags)));
        EXPECT_EQ(m_cover->IsPerfectBindingHidden(), c.hidden);
        EXPECT_EQ(group->IsShown(), !c.hidden);
    }
}

TEST_F(CoverPanelTest, PerfectBindingFollowsTheInstalledOptionsThroughTheRealDispatch) {
    // With the binder as the starting point the group is on the page when it opens; the two
    // assertions below make sure of that, since hiding it would otherwise prove nothing.
    InstallBinderOnly();
    ASSERT_NO_FATAL_FAILURE(Open(PdPanelName::kCover));
    ASSERT_TRUE(Named(m_cover, "COVER_PNL_PERFECTBINDING")->IsShown());
    ASSERT_TRUE(Named(m_cover, "COVER_GRP_PERFECTBINDING")->IsShown());

    // A trim unit shows the cover slit: perfect binding moves to its own panel.
    app.SetInstallableOption<DtTrimUnit>(PdTrimUnit_e::kCV_TU10, 0);
    guitest::WaitForIdle();
    EXPECT_TRUE(m_cover->IsPerfectBindingHidden());
    // IsShown reports a window's own state, not that of its parents. The group as a whole is
    // therefore checked on its enclosing panel here, while the missing binder further down is
    // checked on the single controls.
    EXPECT_FALSE(Named(m_cover, "COVER_PNL_PERFECTBINDING")->IsShown());
    app.SetInstallableOption<DtTrimUnit>(PdTrimUnit_e::kNone, 0);
    guitest::WaitForIdle();
    EXPECT_FALSE(m_cover->IsPerfectBindingHidden()) << "the slit hidden again";
    EXPECT_TRUE(Named(m_cover, "COVER_PNL_PERFECTBINDING")->IsShown());

    app.SetInstallableOption<DtBinder>(PdBinder_e::kNone, 0);
    guitest::WaitForIdle();
    EXPECT_FALSE(Named(m_cover, "COVER_CH_PERFECTBINDMODE")->IsShown());
    EXPECT_FALSE(Named(m_cover, "COVER_GRP_PERFECTBINDING")->IsShown());
    EXPECT_FALSE(Named(m_cover, "COVER_IMG_PERFECTBINDINGPREVIEW")->IsShown());

    // The post inserter's boxes come and go with their trays.
    EXPECT_FALSE(Named(m_cover, "COVER_CH_PIFRONTCOVERTRAY")->IsShown());
    EXPECT_FALSE(Named(m_cover, "COVER_GRP_PIFRONTCOVER")->IsShown());
    // The trim unit was removed again above and the binder is still missing, so the hidden state
    // checked at the end comes from the post inserter's trays alone.
    app.SetInstallableOption<DtPostInserter>(PdPostInserter_e::kCV_PI10, 0);
    guitest::WaitForIdle();
    EXPECT_TRUE(Named(m_cover, "COVER_CH_PIFRONTCOVERTRAY")->IsShown());
    EXPECT_TRUE(Named(m_cover, "COVER_GRP_PIBACKCOVER")->IsShown());
    EXPECT_TRUE(m_cover->IsPerfectBindingHidden()) << "the post-inserter trays shown";
}

TEST_F(CoverPanelTest, TheButtonsIconIgnoresPerfectBindingWhileItIsEditedElsewhere) {
    InstallBinderOnly();
    ASSERT_NO_FATAL_FAILURE(Open(PdPanelName::kCover));
    std::list<PdDataTraitReference> related;
    m_cover->GetRelatedTraits(related);
    PdCoreData& core = Record();
    // The functor gets the panel's related settings and, separately, the perfect-binding settings
    // it has to leave out while the group is off the page.
    CoverPanel::PanelIconPreShowFunctor functor(
        m_cover, related, {core.Member<DtPerfectBindMode>(), core.Member<DtPerfectBindTray>()});
    // Two sets of states: one where only the binder's mode is a consequence, and the same set with
    // the header page added, a setting from outside the group.
    PdFeatureStateMap onlyBinding;
    onlyBinding.emplace(core.Member<DtPerfectBindMode>(), PdFeatureState(kFeatureStateConsequence));
    PdFeatureStateMap withHeader = onlyBinding;
    withHeader.emplace(core.Member<DtHeaderPage>(), PdFeatureState(kFeatureStateConsequence));
    // The flags and the kind of change stay fixed, so a different answer can come only from the
    // states passed in or from where the group is at that moment.
    auto const shows = [&](PdFeatureStateMap const& states) {
        return functor.ShouldShow(true, PdUpdateFlags(kCoreDataValueChanged), states,
                                  PdRelatedChanges(kRelatedChangeNone));
    };
    // Another page on screen, so that none of these settings is in view.
    ASSERT_NE(m_host->CreatePanel(PdPanelName::kPostProcessing), nullptr);
    ASSERT_NO_FATAL_FAILURE(Show(PdPanelName::kPostProcessing));
    EXPECT_TRUE(shows(onlyBinding)) << "the group on the page: its settings count";
    m_cover->UpdatePerfectBindingVisibility(PdUpdateFlags(kCoreDataShown));
    // The same functor and the same states gave true before the group was hidden, so the functor
    // looks at the panel when it is asked and not when it is built. The header page below still
    // counts, so only the group's own settings are ignored.
    EXPECT_FALSE(shows(onlyBinding));
    EXPECT_TRUE(shows(withHeader));
}

TEST_F(CoverPanelTest, OnTheGeneralPanelACoverTrayIsOneRowWithItsSheetsAndBoxes) {
    struct Case {
        unsigned long featureId;
        std::size_t extras;  // sizer items after the control
    };
    Case const kCases[] = {
        {159, 2},                      // sheets, "Sheets"
        {171, 4},                      // sheets, "Sheets", Printed, Glossy
        {185, 4}, {199, 2}, {211, 1},  // Glossy
        {221, 1},                      // Custom Size...
        {158, 0},
    };
    ASSERT_NO_FATAL_FAILURE(Open(PdPanelName::kCover));
    // Stands in for the area of another panel. Controls bound with it as parent must become its
    // children and not the Cover page's.
    auto* other = new wxPanel(m_host->GetPanelArea(), wxID_ANY, wxPoint(0, 0), wxSize(900, 40));
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.featureId);
        PanelControlData data = PdSizedCopy(m_cover->BindFeature(c.featureId, other, {}));
        ASSERT_NE(data.control, nullptr);
        EXPECT_EQ(data.control->GetParent(), other);
        ASSERT_NE(data.label, nullptr);
        EXPECT_EQ(
            data.label->GetLabel(),
            app.LocalizeFeature(static_cast<unsigned long>(app.GetFeatureLabelId(c.featureId))));
        EXPECT_EQ(data.extraWindows.size(), 1u) << "the icon";
        EXPECT_EQ(data.extraItems.size(), c.extras);
        for (wxSizerItem* item : data.extraItems) {
            // Each extra item must hold a window, not a spacer. For feature 171 that makes four
            // windows: the count, its text and the two boxes.
            ASSERT_NE(item->GetWindow(), nullptr);
            EXPECT_EQ(item->GetWindow()->GetParent(), other);
            // The items are in no sizer here, so the test owns them and has to free them. Deleting
            // a sizer item leaves its window alone; the windows belong to their parent.
            delete item;
        }
    }
    // The copies follow the record like the page's controls.
    PanelControlData tray =
        PdSizedCopy(m_cover->BindFeature(PdFeatureIdOf<DtFrontCoverTray>(), other, {}));
    auto* sheets = dynamic_cast<PdCcSpinCtrl*>(tray.extraItems.front()->GetWindow());
    ASSERT_NE(sheets, nullptr);
    // Picked on the page's own choice, not on the copy, so the copy's tray and its maximum can
    // change only by following the record.
    Pick(Named<PdCcChoice>(m_cover, "COVER_CH_FRONTCOVERTRAY"), 6);
    EXPECT_EQ(Shown(tray.control), 6u);
    EXPECT_EQ(sheets->GetMax(), 250) << "the copy's count follows its tray too";
    for (wxSizerItem* item : tray.extraItems) delete item;
}

TEST_F(CoverPanelTest, TheModesIconOnEitherPlaceWatchesTheTabPermission) {
    ASSERT_NO_FATAL_FAILURE(Open(PdPanelName::kCover));
    auto* other = new wxPanel(m_host->GetPanelArea(), wxID_ANY, wxPoint(0, 0), wxSize(900, 40));
    // A null parent asks for the row in its place on the Cover page, the other panel for a copy
    // outside it. Both have to carry the same kind of icon.
    for (wxWindow* parent : {static_cast<wxWindow*>(nullptr), static_cast<wxWindow*>(other)}) {
        PanelControlData data =
            PdSizedCopy(m_cover->BindFeature(PdFeatureIdOf<DtPerfectBindMode>(), parent, {}));
        ASSERT_FALSE(data.extraWindows.empty());
        auto* icon = dynamic_cast<PdCcConstraintIcon*>(data.extraWindows.front());
        ASSERT_NE(icon, nullptr);
        // Setting an empty functor hands back the one installed so far, which is how the test gets
        // to see it. The icon is left without a functor afterwards, and the shared pointer keeps
        // the old one alive for the check.
        TvSharedPointer<PdCcConstraintIcon::PreShowFunctor> const installed =
            icon->SetPreShowFunctor({});
        EXPECT_NE(dynamic_cast<TabsAllowedIconPreShowFunctor*>(installed.Get()), nullptr);
        for (wxSizerItem* item : data.extraItems) delete item;
    }
}

TEST_F(CoverPanelTest, TheCustomSizeButtonFollowsTheCoverSizeOnEitherPlace) {
    ASSERT_NO_FATAL_FAILURE(Open(PdPanelName::kCover));
    auto* other = new wxPanel(m_host->GetPanelArea(), wxID_ANY, wxPoint(0, 0), wxSize(900, 40));
    PanelControlData copy =
        PdSizedCopy(m_cover->BindFeature(PdFeatureIdOf<DtPerfectBindPaperSize>(), other, {}));
    ASSERT_NE(dynamic_cast<PdCcPerfectBindPaperSizeChoice*>(copy.control), nullptr);
    auto* copyButton = dynamic_cast<wxButton*>(copy.extraItems.front()->GetWindow());
    ASSERT_NE(copyButton, nullptr);
    auto* button = Named<wxButton>(m_cover, "COVER_BTN_PERFECTBINDCUSTOMSIZE");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetLabel(), app.LocalizeFeature(L10N_COVER_BTN_PERFECTBINDCUSTOMSIZE));
    EXPECT_EQ(copyButton->GetLabel(), button->GetLabel());
    // Mode off disables the size, a mode enables it; without binder it hides.
    for (auto mode : {PdPerfectBindMode_e::kNone, PdPerfectBindMode_e::k2In1}) {
        Pick(Named<PdCcChoice>(m_cover, "COVER_CH_PERFECTBINDMODE"), PdNumberOf(mode));
        // IsThisEnabled reads the window's own state and leaves disabled parents out. The copy's
        // size choice is checked against the mode, and both buttons are then compared with that
        // choice, so all three must change together.
        EXPECT_EQ(copy.control->IsThisEnabled(), mode != PdPerfectBindMode_e::kNone);
        EXPECT_EQ(button->IsThisEnabled(), copy.control->IsThisEnabled());
        EXPECT_EQ(copyButton->IsThisEnabled(), copy.control->IsThisEnabled());
    }
    app.SetInstallableOption<DtBinder>(PdBinder_e::kNone, 0);
    EXPECT_FALSE(copy.control->IsShown());
    EXPECT_FALSE(copyButton->IsShown());
    EXPECT_FALSE(button->IsShown());
    for (wxSizerItem* item : copy.extraItems) delete item;
}

// The darkest grey in the area: a glyph drawn as active is near black, a greyed one light.
int DarkestGrey(wxImage const& image, wxRect const& area) {
    // Starts at the lightest value, so an area without any pixel to read counts as light. The grey
    // of a pixel is the mean of its channels: 90, 100 and 110 give 100.
    int darkest = 255;
    for (int y = area.y; y < area.GetBottom(); ++y) {
        for (int x = area.x; x < area.GetRight(); ++x) {
            wxColour const colour = guitest::PixelAt(image, x, y);
            darkest = std::min(darkest, (colour.Red() + colour.Green() + colour.Blue()) / 3);
        }
    }
    return darkest;
}

// The "+" of a sheet count as drawn on screen once the theme's transition has ended; GTK lays
// the arrows side by side, "+" right.
int PlusGrey(PdCcSpinCtrl* sheets) {
    TvCcSpinCtrlButton* const button = sheets->GetSpinButton();
    if (button == nullptr) return -1;
    int grey = -1;
    // The drawing counts as settled once two successful captures in a row give the same grey.
    // Readings of 180, 120, 60 and 60 end at the fourth; the first can never match, because the
    // start value of -1 is no grey. A failed paint or capture keeps the last reading and tries
    // again.
    bool const settled = guitest::WaitUntil([&] {
        if (!guitest::WaitForPaint(button)) return false;
        wxImage const pixels = guitest::CaptureWindow(button);
        if (!pixels.IsOk()) return false;
        wxSize const size = pixels.GetSize();
        // The right half of the button. With an odd width the middle column belongs to it: 41
        // pixels give a start at 20 and a width of 21.
        int const now = DarkestGrey(pixels, wxRect(size.x / 2, 0, size.x - size.x / 2, size.y));
        bool const same = now == grey;
        grey = now;
        return same;
    });
    return settled ? grey : -1;
}

constexpr char const* kPostInserterSheets[] = {"COVER_SPIN_PIFRONTSHEETS",
                                               "COVER_SPIN_PIBACKSHEETS"};

// Each post-inserter sheet count, its tray Off: the "+" drawn greyed, and active once enabled.
void ExpectEachPlusGreyedWhileDisabled(wxWindow* cover) {
    // Between the theme's greyed and active glyph colours.
    constexpr int kGreyedAtLeast = 110;
    // The two limits leave a band between them on purpose: a grey of 100 passes neither check, so
    // a glyph that is half way between the looks is not taken for either.
    constexpr int kActiveAtMost = 90;
    for (char const* name : kPostInserterSheets) {
        SCOPED_TRACE(name);
        auto* const sheets = dynamic_cast<PdCcSpinCtrl*>(wxWindow::FindWindowByName(name, cover));
        ASSERT_NE(sheets, nullptr);
        ASSERT_TRUE(sheets->IsShown());
        ASSERT_FALSE(sheets->IsEnabled()) << "its tray is Off";
        // A count at its maximum could have its plus greyed for that reason alone. With room left
        // to step, a grey plus can be put down to the disabled control.
        ASSERT_LT(sheets->GetValue(), sheets->GetMax()) << "the plus could step";
        EXPECT_GE(PlusGrey(sheets), kGreyedAtLeast);
        // Enabled directly and not through the tray, so the check is about how the same button is
        // drawn in its two states. It is disabled again afterwards to leave the control as it was
        // found.
        sheets->Enable(true);
        EXPECT_LE(PlusGrey(sheets), kActiveAtMost);
        sheets->Enable(false);
    }
}

TEST_F(CoverPanelTest, APostInserterTrayOffDrawsThePlusOfItsSheetCountGreyed) {
    app.SetInstallableOption<DtPostInserter>(PdPostInserter_e::kCV_PI10, 0);
    ASSERT_NO_FATAL_FAILURE(Open(PdPanelName::kCover));
    // The glyph is captured from the screen, so the page has to be the one on display and not
    // merely created.
    ASSERT_NO_FATAL_FAILURE(Show(PdPanelName::kCover));
    ExpectEachPlusGreyedWhileDisabled(m_cover);
}

TEST_F(CoverPanelTest, APostInserterInstalledWhileShownDrawsThePlusOfItsSheetCountGreyed) {
    // Removed before the page is opened, so the sheet counts are first displayed only when the
    // inserter arrives below. The test above has the inserter from the start; both must end with
    // the same drawing.
    app.SetInstallableOption<DtPostInserter>(PdPostInserter_e::kNone, 0);
    ASSERT_NO_FATAL_FAILURE(Open(PdPanelName::kCover));
    ASSERT_NO_FATAL_FAILURE(Show(PdPanelName::kCover));
    app.SetInstallableOption<DtPostInserter>(PdPostInserter_e::kCV_PI10, 0);
    guitest::WaitForIdle();
    ExpectEachPlusGreyedWhileDisabled(m_cover);
}

}  // namespace
