#include "wxUI/binding/panels.h"

#include <wx/xrc/xmlres.h>

#include "wxUI/testing/gui_harness.h"

namespace {

using PanelsFromLayouts = guitest::FrameTest;

TEST_F(PanelsFromLayouts, TheLayoutsMakeThemAndTheBasesServeThem) {
    guitest::MemoryResources resources;
    ASSERT_TRUE(resources.Load(
        "<object class=\"wxPanel\" name=\"PANELS\">"
        "<object class=\"wxPanel\" name=\"LAYOUT_IMG_PREVIEW\" subclass=\"PdCcParentDrawnPanel\">"
        "<size>-1,231</size><style>wxDOUBLE_BORDER</style></object>"
        "<object class=\"wxPanel\" name=\"PAPER_PNL_RESULT\" subclass=\"PdCcSuccessFailurePanel\">"
        "<size>20,20</size><style>wxCLIP_CHILDREN</style></object>"
        "</object>"));
    wxPanel* const panel = wxXmlResource::Get()->LoadPanel(Panel(), "PANELS");
    ASSERT_NE(panel, nullptr);
    wxWindow* const preview = wxWindow::FindWindowByName("LAYOUT_IMG_PREVIEW", panel);
    wxWindow* const result = wxWindow::FindWindowByName("PAPER_PNL_RESULT", panel);
    ASSERT_NE(dynamic_cast<PdCcParentDrawnPanel*>(preview), nullptr);
    EXPECT_NE(dynamic_cast<TvCcParentDrawnPanel*>(preview), nullptr);
    EXPECT_FALSE(preview->AcceptsFocusFromKeyboard());
    ASSERT_NE(dynamic_cast<PdCcSuccessFailurePanel*>(result), nullptr);
    auto* indicator = dynamic_cast<TvCcSuccessFailurePanel*>(result);
    ASSERT_NE(indicator, nullptr);
    EXPECT_NE(dynamic_cast<TvCcParentDrawnPanel*>(result), nullptr);
    EXPECT_EQ(indicator->GetState(), TvCcSuccessFailurePanel::kNothing);
    EXPECT_EQ(indicator->SetState(TvCcSuccessFailurePanel::kFailure),
              TvCcSuccessFailurePanel::kNothing);
    EXPECT_EQ(indicator->GetState(), TvCcSuccessFailurePanel::kFailure);
}

}  // namespace
