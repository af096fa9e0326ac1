#include "wxUI/binding/mismatch_panel.h"

#include <gtest/gtest.h>
#include <wx/xrc/xmlres.h>

#include <memory>

#include "core/features/localization.h"
#include "wxUI/binding/panel_testing/panel_test_app.h"
#include "wxUI/controls/images.h"
#include "wxUI/testing/gui_harness.h"

namespace {

unsigned long TextId(wchar_t const* key) { return FindLocalizationId(key); }

class MismatchPanelTest : public guitest::FrameTest {
protected:
    void SetUp() override {
        guitest::FrameTest::SetUp();
        PdInitPanelTestResources();
        ASSERT_TRUE(
            m_resources.Load("<object class=\"wxPanel\" name=\"FOLD_PNL_MISMATCH_FOLD\" "
                             "subclass=\"PdCcMismatchPanel\">"
                             "<size>20,20</size><style>wxCLIP_CHILDREN</style></object>"));
        m_sign = dynamic_cast<PdCcMismatchPanel*>(
            wxXmlResource::Get()->LoadObject(Panel(), "FOLD_PNL_MISMATCH_FOLD", "wxPanel"));
        ASSERT_NE(m_sign, nullptr);
        m_sign->Move(30, 30);
        guitest::WaitForIdle();
    }
    void TearDown() override {
        guitest::FrameTest::TearDown();
        m_world.reset();
    }

    wxColour CentreColour() {
        EXPECT_TRUE(guitest::WaitForPaint(m_sign));
        wxImage const shot = guitest::CaptureWindow(m_sign);
        return guitest::PixelAt(shot, 8, 8);
    }

    std::unique_ptr<PdPanelTestApp> m_world = std::make_unique<PdPanelTestApp>();
    guitest::MemoryResources m_resources;
    PdCcMismatchPanel* m_sign = nullptr;
    unsigned long const m_fold = TextId(L"L10N_LBL_NOMULTIFOLDTOOLTIP");
    unsigned long const m_colour = TextId(L"L10N_LBL_COLORCONFIGMISMATCHTOOLTIP");
};

TEST_F(MismatchPanelTest, TheLayoutMakesItIdleWithoutSignOrTooltip) {
    EXPECT_EQ(m_sign->GetState(), 0);
    EXPECT_EQ(m_sign->GetSize(), wxSize(20, 20));
    EXPECT_TRUE(m_sign->HasFlag(wxCLIP_CHILDREN));
    EXPECT_TRUE(PdToolTipText(m_sign).empty());
}

TEST_F(MismatchPanelTest, StateOneDrawsTheSignOtherStatesTheBackground) {
    wxColour const background = CentreColour();
    wxImage const sign = TvCcLoadImage("MISC_IMG_EXCLAMATION");
    ASSERT_TRUE(sign.IsOk());
    wxColour const ink(sign.GetRed(8, 8), sign.GetGreen(8, 8), sign.GetBlue(8, 8));
    ASSERT_FALSE(guitest::ColourNear(ink, background)) << "the sign must differ from the panel";

    EXPECT_EQ(m_sign->SetState(1, &m_world->app, m_fold), 0);
    EXPECT_TRUE(guitest::ColourNear(CentreColour(), ink));
    EXPECT_EQ(m_sign->SetState(2, &m_world->app, m_fold), 1);
    EXPECT_TRUE(guitest::ColourNear(CentreColour(), background)) << "state 2 shows nothing";
    EXPECT_EQ(m_sign->SetState(0, &m_world->app, m_fold), 2);
    EXPECT_TRUE(guitest::ColourNear(CentreColour(), background));
}

TEST_F(MismatchPanelTest, TheTooltipFollowsEachMismatchAndStaysAfterIt) {
    m_sign->SetState(1, &m_world->app, m_fold);
    EXPECT_EQ(PdToolTipText(m_sign), "Multi fold will be canceled.");
    m_sign->SetState(1, &m_world->app, m_colour);
    EXPECT_EQ(PdToolTipText(m_sign), "The setting does not match the Image Controller default.");
    m_sign->SetState(0, &m_world->app, m_fold);
    EXPECT_EQ(PdToolTipText(m_sign), "The setting does not match the Image Controller default.")
        << "leaving the mismatch keeps the tooltip";
}

TEST_F(MismatchPanelTest, WithoutApplicationOrInAnotherStateNoTooltipIsSet) {
    m_sign->SetState(1, nullptr, m_fold);
    EXPECT_TRUE(PdToolTipText(m_sign).empty());
    m_sign->SetState(2, &m_world->app, m_fold);
    EXPECT_TRUE(PdToolTipText(m_sign).empty());
}

TEST_F(MismatchPanelTest, ThePointerBringsTheTooltipInTheNewLanguage) {
    m_sign->SetState(1, &m_world->app, m_fold);
    m_world->app.ChangeLanguage(PdLanguage_French);
    wxString const french = LocalizeFeature(PdLanguage_French, m_fold);
    ASSERT_NE(french, "Multi fold will be canceled.");
    EXPECT_EQ(PdToolTipText(m_sign), "Multi fold will be canceled.");
    guitest::MoveMouse(Panel(), wxPoint(5, 5));
    guitest::MoveMouse(m_sign, guitest::CentreOf(m_sign));
    EXPECT_TRUE(guitest::WaitUntil([&] { return PdToolTipText(m_sign) == french; }));
}

}  // namespace
