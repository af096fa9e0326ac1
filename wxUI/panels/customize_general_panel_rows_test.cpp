// The customise dialog's rows under real clicks: groups collapsed and expanded, features offered
// by two panels checked together, and the rows of features the area could not place.

#include <algorithm>
#include <utility>
#include <vector>

#include "core/features/l10n_ids.h"
#include "core/model/feature_id.h"
#include "wxUI/panels/customize_general_panel_fixture.h"
#include "wxUI/panels/panel_names.h"

namespace {

// The staple row carries the check. Its group starts out expanded while that row is hidden, so
// seeing it shown at the end proves that expanding reveals the whole group instead of restoring
// the earlier visibility.
TEST_F(CustomizeDialogTest, CollapsingAGroupHidesItsRowsAndExpandingShowsAllOfThemAgain) {
    ASSERT_NE(Open(), nullptr);
    // Only the test panels offer features here.
    PdHideTablePanels(ui.GetMainDialog());
    // The lambda returns nothing, as the ASSERT macros need, since they leave through a plain
    // return. A failed ASSERT therefore ends the lambda and not the test around it.
    int const result = RunDialog([](CustomizeGeneralPanelDialog& dialog) {
        PdCcListCtrl* const list = dialog.GetList();
        // Rows are counted from 0 over groups and features together. A group row has no row data,
        // and the tests below use that null to tell the two kinds apart.
        std::uint64_t const group = 0;
        ASSERT_EQ(dialog.RowData(group), nullptr) << "the General panel's group comes first";
        EXPECT_EQ(list->GetCellText(group, dialog.GetGroupColumn()), "General");
        EXPECT_FALSE(list->IsRowSelectable(group));
        EXPECT_TRUE(list->IsCellExpanded(group, dialog.GetGroupColumn()));
        // The lookup yields a row even though the next check finds it hidden, so row numbers count
        // hidden rows too and stay usable after the group collapses.
        std::uint64_t const staple =
            FeatureRow(dialog, PdPanelName::kGeneric, PdFeatureIdOf<DtStaple>());
        ASSERT_FALSE(list->IsRowShown(staple)) << "the rules hide staple without a finisher";
        std::uint64_t const copies =
            FeatureRow(dialog, PdPanelName::kGeneric, PdFeatureIdOf<DtNumCopies>());
        ASSERT_TRUE(list->IsRowShown(copies));

        // Both clicks go to the same cell: the first collapses the group and the second expands
        // it.
        ClickCell(dialog, group, dialog.GetGroupColumn());
        EXPECT_FALSE(list->IsCellExpanded(group, dialog.GetGroupColumn()));
        EXPECT_TRUE(list->IsRowShown(group));
        EXPECT_FALSE(list->IsRowShown(copies));
        // The count of 1 covers the whole list, not just this group. A shown group of another
        // panel would raise it, which is why the table panels are hidden before the dialog opens.
        EXPECT_EQ(list->GetRowCount(TvCcListModel::kShownRows), 1u) << "only the group";

        ClickCell(dialog, group, dialog.GetGroupColumn());
        EXPECT_TRUE(list->IsCellExpanded(group, dialog.GetGroupColumn()));
        EXPECT_TRUE(list->IsRowShown(copies));
        EXPECT_TRUE(list->IsRowShown(staple)) << "expanding shows hidden features too";
        guitest::Click(dialog.GetCancelButton());
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

// Opens the main dialog ahead of each test, so that a test body can start by installing the panels
// it needs and then run the customise dialog over them.
class CustomizeRowsTest : public CustomizeDialogTest {
protected:
    // GoogleTest skips the test body after a fatal failure here, so the tests use m_main without
    // checking it again.
    void SetUp() override {
        m_main = Open();
        ASSERT_NE(m_main, nullptr);
    }
    // Keeps the order of the list, so the last name belongs to the feature chosen last.
    std::vector<wxString> PanelNames(std::list<PanelFeatureEntry> const& features) {
        std::vector<wxString> names;
        for (PanelFeatureEntry const& entry : features) names.push_back(entry.panelName);
        return names;
    }

    MainDialog* m_main = nullptr;
};

// Follows one feature through its two rows. While it is checked, the row that was clicked stands
// for it and the other is marked as mirrored, which keeps the feature from being collected twice.
// Either row can uncheck it or move it.
TEST_F(CustomizeRowsTest, AFeatureOfTwoPanelsIsCheckedAndUncheckedUnderBothAndCollectedOnce) {
    PdInstallOfferingTestPanels(m_main, 20);
    ASSERT_NE(General(), nullptr);
    // The defaults, the page size first; without it; it moved down by one.
    std::vector<unsigned long> const defaults = Ids(General()->GetDefaultFeatures());
    // Two defaults are the least that the code below can work with: one is dropped from the front,
    // and the first two are swapped. With defaults {p, q, r}, unchecked is {q, r} and moved is {q,
    // p, r}.
    ASSERT_GE(defaults.size(), 2u);
    ASSERT_EQ(defaults.front(), PdFeatureIdOf<DtPageSize>());
    std::vector<unsigned long> const unchecked(defaults.begin() + 1, defaults.end());
    std::vector<unsigned long> moved = defaults;
    std::swap(moved[0], moved[1]);
    int const result = RunDialog([&](CustomizeGeneralPanelDialog& dialog) {
        std::uint64_t const general =
            FeatureRow(dialog, PdPanelName::kGeneric, PdFeatureIdOf<DtPageSize>());
        std::uint64_t const layout =
            FeatureRow(dialog, PdPanelName::kLayout, PdFeatureIdOf<DtPageSize>());
        ASSERT_NE(general, TvCcListModel::kNone);
        ASSERT_NE(layout, TvCcListModel::kNone);
        // The General row has to come first for the later check of the panel name to mean
        // anything: collecting must pass over this earlier, mirrored row and take the name from
        // the Layout row.
        ASSERT_LT(general, layout);
        EXPECT_TRUE(IsChecked(dialog, layout)) << "a default feature is checked under each panel";
        // Reads the flag anew at each call, so it follows the clicks. It may be used for feature
        // rows only, because the data of a group row is null.
        auto mirrored = [&](std::uint64_t row) { return dialog.RowData(row)->mirrored; };

        ClickCheck(dialog, layout);
        EXPECT_FALSE(IsChecked(dialog, layout));
        EXPECT_FALSE(IsChecked(dialog, general));
        // Once the feature is unchecked, neither row mirrors the other, so the next click on
        // either one decides afresh which row stands for it.
        EXPECT_FALSE(mirrored(general) || mirrored(layout));
        EXPECT_EQ(Ids(dialog.CollectChosenFeatures()), unchecked);

        // Checking the feature again through Layout makes the General row the mirrored one. The
        // collected ids equal the defaults again, so the feature returns to the front and is not
        // added at the end.
        ClickCheck(dialog, layout);
        EXPECT_TRUE(IsChecked(dialog, general));
        EXPECT_TRUE(mirrored(general));
        EXPECT_FALSE(mirrored(layout));
        std::list<PanelFeatureEntry> const chosen = dialog.CollectChosenFeatures();
        EXPECT_EQ(Ids(chosen), defaults);
        EXPECT_EQ(chosen.front().panelName, PdPanelName::kLayout)
            << "the first unmirrored row's panel";

        // The mirrored row moves its feature's unmirrored row.
        ClickLabel(dialog, general);
        // The feature is the first chosen one, so it can go down but not up, although the selected
        // row is merely its mirror.
        EXPECT_FALSE(dialog.GetUpButton()->IsEnabled());
        EXPECT_TRUE(dialog.GetDownButton()->IsEnabled());
        guitest::Click(dialog.GetDownButton());
        EXPECT_EQ(Ids(dialog.CollectChosenFeatures()), moved);
        EXPECT_EQ(dialog.RowData(layout)->order, 1u);
        EXPECT_EQ(dialog.RowData(general)->order, 0u) << "a mirrored row keeps its own order";
        EXPECT_TRUE(dialog.GetUpButton()->IsEnabled());

        // Unchecking through the mirrored row clears the row it mirrors as well.
        ClickCheck(dialog, general);
        EXPECT_FALSE(IsChecked(dialog, general));
        EXPECT_FALSE(IsChecked(dialog, layout));
        EXPECT_FALSE(mirrored(general) || mirrored(layout));
        EXPECT_FALSE(dialog.GetUpButton()->IsEnabled()) << "an unchecked row does not move";
        EXPECT_FALSE(dialog.GetDownButton()->IsEnabled());
        guitest::Click(dialog.GetCancelButton());
    });
    EXPECT_EQ(result, wxID_CANCEL);
    // Unchecking, checking and moving leave nothing stored when the dialog is cancelled.
    EXPECT_FALSE(HasStoredCustomFeatures());
}

// The two clicks run against the row order: Finishing is checked before Layout, yet Layout's
// feature must come first in the result. A list built in click order would fail here.
TEST_F(CustomizeRowsTest, NewlyCheckedFeaturesJoinAfterTheChosenOnesInTheOrderOfTheRows) {
    PdInstallOfferingTestPanels(m_main, 20);
    std::vector<unsigned long> expected;
    int const result = RunDialog([this, &expected](CustomizeGeneralPanelDialog& dialog) {
        // The first shown, unchosen feature under each panel: the Finishing one checked first.
        auto firstUnchosen = [&](wxString const& panel) {
            PdCcListCtrl* const list = dialog.GetList();
            for (std::uint64_t row = 0; row < list->GetRowCount(); ++row) {
                // The data is null on group rows, so that test has to come before the panel name
                // is read.
                PanelFeatureRowData const* const data = dialog.RowData(row);
                if (data != nullptr && data->entry.panelName == panel && list->IsRowShown(row) &&
                    !IsChecked(dialog, row))
                    return row;
            }
            // The lambda has no declared return type, so this value must have the same type as the
            // row returned above.
            return TvCcListModel::kNone;
        };
        std::uint64_t const finishing = firstUnchosen(PdPanelName::kFinishing);
        std::uint64_t const layout = firstUnchosen(PdPanelName::kLayout);
        ASSERT_NE(finishing, TvCcListModel::kNone);
        ASSERT_NE(layout, TvCcListModel::kNone);
        // Taken before the clicks, because these features must keep their places. With {a, b}
        // chosen, Layout's L and Finishing's F, the expected list is {a, b, L, F}.
        expected = Ids(dialog.CollectChosenFeatures());
        expected.push_back(dialog.RowData(layout)->entry.featureId);
        expected.push_back(dialog.RowData(finishing)->entry.featureId);
        ClickCheck(dialog, finishing);
        ClickCheck(dialog, layout);
        std::list<PanelFeatureEntry> const chosen = dialog.CollectChosenFeatures();
        EXPECT_EQ(Ids(chosen), expected);
        EXPECT_EQ(PanelNames(chosen).back(), PdPanelName::kFinishing);
        EXPECT_FALSE(HasStoredCustomFeatures()) << "previewed only";
        guitest::Click(dialog.GetOkButton());
    });
    EXPECT_EQ(result, wxID_OK);
    // OK stores the same list that the dialog collected while it was open; until then nothing was
    // stored.
    EXPECT_TRUE(HasStoredCustomFeatures());
    EXPECT_EQ(Ids(CustomFeatures()), expected);
}

TEST_F(CustomizeRowsTest, DownPassesUnchosenRowsAndLandsRightAfterItsNeighbour) {
    PdInstallOfferingTestPanels(m_main, 20);
    int const result = RunDialog([](CustomizeGeneralPanelDialog& dialog) {
        guitest::Click(dialog.GetClearAllButton());
        // Two shown features at least five rows apart: after Clear All their orders are their
        // places among the feature rows, the rows between them unchosen.
        std::vector<std::uint64_t> rows;
        // Leaves out the group rows, so that an index into rows can be compared with a feature's
        // order, while rows[k] is its row in the list.
        for (std::uint64_t row = 0; row < dialog.GetList()->GetRowCount(); ++row)
            if (dialog.RowData(row) != nullptr) rows.push_back(row);
        // Finds the first index from k on whose row is shown and whose feature id is at least 4.
        // Without such a row it runs to the end, and a k already past the end comes back
        // unchanged.
        auto shownFrom = [&](std::size_t k) {
            while (k < rows.size() && (!dialog.GetList()->IsRowShown(rows[k]) ||
                                       dialog.RowData(rows[k])->entry.featureId < 4))
                ++k;
            return k;
        };
        std::size_t const a = shownFrom(0);
        std::size_t const b = shownFrom(a + 5);
        // This covers a as well, because b is at least a + 5.
        ASSERT_LT(b, rows.size());
        ClickCheck(dialog, rows[a]);
        ClickCheck(dialog, rows[b]);
        unsigned long const first = dialog.RowData(rows[a])->entry.featureId;
        unsigned long const second = dialog.RowData(rows[b])->entry.featureId;
        EXPECT_EQ(Ids(dialog.CollectChosenFeatures()), (std::vector<unsigned long>{first, second}));

        ClickLabel(dialog, rows[a]);
        guitest::Click(dialog.GetDownButton());
        std::vector<std::size_t> expected;
        // The moved row takes the place of b, the rows after it up to b close the gap, and the
        // rest stay. With a = 2 and b = 7, row 2 gets order 7, rows 3 to 7 get 2 to 6, and row 8
        // keeps 8.
        for (std::size_t k = 0; k < rows.size(); ++k)
            expected.push_back(k == a ? b : k > a && k <= b ? k - 1 : k);
        EXPECT_EQ(Orders(dialog), expected);
        EXPECT_EQ(Ids(dialog.CollectChosenFeatures()), (std::vector<unsigned long>{second, first}));
        EXPECT_TRUE(dialog.GetUpButton()->IsEnabled());
        EXPECT_FALSE(dialog.GetDownButton()->IsEnabled());

        // Up does not undo Down. The row lands just before its chosen neighbour and not at its old
        // place: with a = 2 and b = 7 it ends at order 6, and the neighbour is back at 7.
        guitest::Click(dialog.GetUpButton());
        EXPECT_EQ(dialog.RowData(rows[a])->order, b - 1);
        EXPECT_EQ(dialog.RowData(rows[b])->order, b);
        EXPECT_EQ(Ids(dialog.CollectChosenFeatures()), (std::vector<unsigned long>{first, second}));
        guitest::Click(dialog.GetCancelButton());
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

TEST_F(CustomizeRowsTest, RowsOfFeaturesThatDoNotFitTurnRedAndTheDialogSaysWhy) {
    PdInstallOfferingTestPanels(m_main, 90);
    // Room on the left, so that the whole dialog is on the screen.
    m_main->Move(700, 20);
    // A window manager may carry out the move later, so the test waits for the new position before
    // it opens the dialog.
    ASSERT_TRUE(guitest::WaitUntil([&] { return m_main->GetScreenPosition().x == 700; }));
    int const result = RunDialog([this](CustomizeGeneralPanelDialog& dialog) {
        PdCcListCtrl* const list = dialog.GetList();
        wxWindow* const why = dialog.GetNotFittingText();
        ASSERT_NE(why, nullptr);
        EXPECT_FALSE(why->IsShown()) << "no row is red yet";
        // Remembered while the explanation is hidden, to show later that neither its appearing nor
        // its going shifts the button.
        wxPoint const okAt = dialog.GetOkButton()->GetPosition();
        std::vector<std::uint64_t> rows;
        // Ids 303 to 316 are fourteen features; at 90 pixels each they need 1260 pixels.
        for (unsigned long id = 303; id <= 316; ++id) {
            rows.push_back(FeatureRow(dialog, PdPanelName::kColorManagement, id));
            ClickCheck(dialog, rows.back());
        }
        wxColour const red(255, 0, 0);
        std::vector<std::size_t> redOrders;
        std::vector<std::size_t> placedOrders;
        // Sorts the orders by row colour: the conditional picks the vector that receives the
        // order.
        for (std::uint64_t row : rows)
            (list->GetRowColour(row) == red ? redOrders : placedOrders)
                .push_back(dialog.RowData(row)->order);
        ASSERT_FALSE(redOrders.empty()) << "fourteen rows of 90 pixels do not fit";
        ASSERT_FALSE(placedOrders.empty());
        // Each placed row must come before each red one. Both vectors were checked to be
        // non-empty, which reading the largest and smallest element requires.
        EXPECT_LT(*std::max_element(placedOrders.begin(), placedOrders.end()),
                  *std::min_element(redOrders.begin(), redOrders.end()))
            << "rows are dropped from the end";
        std::uint64_t const copies =
            FeatureRow(dialog, PdPanelName::kGeneric, PdFeatureIdOf<DtNumCopies>());
        EXPECT_NE(list->GetRowColour(copies), red);

        // The red is painted (on a row that is not the selected one).
        std::uint64_t const dropped =
            *std::find_if(rows.begin(), rows.end(), [&](std::uint64_t row) {
                return list->GetRowColour(row) == red && !list->IsRowSelected(row);
            });
        // The row must be scrolled into view and painted before the capture, or its pixels would
        // not be in the image.
        list->EnsureVisible(dropped);
        EXPECT_TRUE(guitest::WaitForPaint(list));
        wxRect cell;
        ASSERT_TRUE(list->GetCellRect(dropped, dialog.GetGroupColumn(), cell));
        wxImage const pixels = guitest::CaptureWindow(list);
        EXPECT_TRUE(guitest::ColourNear(
            guitest::PixelAt(pixels, cell.x + cell.width / 2, cell.y + cell.height / 2), red));
        // The dialog says why, and nothing below the line moves for it.
        EXPECT_TRUE(why->IsShownOnScreen());
        EXPECT_EQ(why->GetLabel(), app.LocalizeFeature(L10N_CUSTOMIZEGENERALPANEL_LBL_NOTFITTING));
        EXPECT_EQ(dialog.GetOkButton()->GetPosition(), okAt);
        guitest::SaveScreenshot("customize-general-panel-dialog-dropped", &dialog);

        // Unchecked again, the rest fits: the colour and the line go.
        for (std::size_t k = 1; k < rows.size(); ++k) ClickCheck(dialog, rows[k]);
        for (std::uint64_t row : rows) EXPECT_NE(list->GetRowColour(row), red) << row;
        EXPECT_FALSE(why->IsShown());
        EXPECT_EQ(dialog.GetOkButton()->GetPosition(), okAt);
        guitest::Click(dialog.GetCancelButton());
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

TEST_F(CustomizeRowsTest, APanelOfHiddenFeaturesHasAHiddenGroupAndOneOfferingNoneNoGroup) {
    // Finishing is installed before Layout, while the groups are expected with Layout first, so
    // their order does not come from the order of installation.
    PdInstallAreaTestPanel(m_main, PdPanelName::kFinishing, {{46, 20}, {47, 20}});
    PdInstallAreaTestPanel(m_main, PdPanelName::kLayout, {{22, 20}});
    // Only the test panels offer features here.
    PdHideTablePanels(m_main);
    int const result = RunDialog([](CustomizeGeneralPanelDialog& dialog) {
        PdCcListCtrl* const list = dialog.GetList();
        std::vector<wxString> groups;
        for (std::uint64_t row = 0; row < list->GetRowCount(); ++row)
            if (dialog.RowData(row) == nullptr) {
                groups.push_back(list->GetCellText(row, dialog.GetGroupColumn()));
                // The name was pushed just above, so back() is this row's group. The loop also
                // reaches the hidden Finishing group, which shows that it exists in the list and
                // is merely not shown.
                EXPECT_EQ(list->IsRowShown(row), groups.back() != "Finishing") << groups.back();
            }
        EXPECT_EQ(groups, (std::vector<wxString>{"General", "Layout", "Finishing"}))
            << "the stand-in panels offer nothing";
        guitest::Click(dialog.GetCancelButton());
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

TEST_F(CustomizeRowsTest, OpeningDropsAStoredFeatureThatNoShownPanelOffersAndCancelKeepsThat) {
    PdInstallOfferingTestPanels(m_main, 20);
    GenericPanel* const general = General();
    // Starts from two stored features of different panels, so that hiding one panel affects one of
    // them and leaves the other as proof that the list was not simply emptied.
    general->BuildCustomControls(
        {{PdPanelName::kGeneric, 54, true}, {PdPanelName::kLayout, 22, true}}, false, nullptr);
    ASSERT_EQ(Ids(CustomFeatures()), (std::vector<unsigned long>{54, 22}));
    // Hidden before the customise dialog is built, because building it is the step that drops
    // features without a shown panel.
    m_main->ShowPanel(PdPanelName::kLayout, false, PdPanelShownBy::kUser);
    int const result = RunDialog([this](CustomizeGeneralPanelDialog& dialog) {
        EXPECT_EQ(FeatureRow(dialog, PdPanelName::kLayout, PdFeatureIdOf<DtDuplex>()),
                  TvCcListModel::kNone);
        EXPECT_EQ(Ids(CustomFeatures()), (std::vector<unsigned long>{54}))
            << "taken and stored when the dialog was built";
        guitest::Click(dialog.GetCancelButton());
    });
    EXPECT_EQ(result, wxID_CANCEL);
    // Cancel does not bring feature 22 back, and the shortened list still counts as stored.
    EXPECT_EQ(Ids(CustomFeatures()), (std::vector<unsigned long>{54}));
    EXPECT_TRUE(HasStoredCustomFeatures());
}

}  // namespace
