// The customise dialog's rows under real clicks: groups collapsed and expanded, features offered
// by two panels checked together, and the rows of features the area could not place.

#include "wxUI/panels/customize_general_panel_fixture.h"

namespace {

TEST_F(CustomizeDialogTest, CollapsingAGroupHidesItsRowsAndExpandingShowsAllOfThemAgain) {
    ASSERT_NE(Open(), nullptr);
    int const result = RunDialog([](CustomizeGeneralPanelDialog& dialog) {
        PdCcListCtrl* const list = dialog.GetList();
        std::uint64_t const group = 0;
        ASSERT_EQ(dialog.RowData(group), nullptr) << "the General panel's group comes first";
        EXPECT_EQ(list->GetCellText(group, dialog.GetGroupColumn()), "General");
        EXPECT_FALSE(list->IsRowSelectable(group));
        EXPECT_TRUE(list->IsCellExpanded(group, dialog.GetGroupColumn()));
        std::uint64_t const staple = FeatureRow(dialog, "GenericPanel", 46);
        ASSERT_FALSE(list->IsRowShown(staple)) << "the rules hide staple without a finisher";
        std::uint64_t const copies = FeatureRow(dialog, "GenericPanel", 54);
        ASSERT_TRUE(list->IsRowShown(copies));

        ClickCell(dialog, group, dialog.GetGroupColumn());
        EXPECT_FALSE(list->IsCellExpanded(group, dialog.GetGroupColumn()));
        EXPECT_TRUE(list->IsRowShown(group));
        EXPECT_FALSE(list->IsRowShown(copies));
        EXPECT_EQ(list->GetRowCount(TvCcListModel::kShownRows), 1u) << "only the group";

        ClickCell(dialog, group, dialog.GetGroupColumn());
        EXPECT_TRUE(list->IsCellExpanded(group, dialog.GetGroupColumn()));
        EXPECT_TRUE(list->IsRowShown(copies));
        EXPECT_TRUE(list->IsRowShown(staple)) << "expanding shows hidden features too";
        guitest::Click(dialog.GetCancelButton());
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

}  // namespace
