// An image window bound on a real panel in the test panel host, with the real application: a
// change of a listed setting through the set operation repaints it, another setting does not,
// and a repaint with unchanged settings composes nothing.

#include "wxUI/preview/illustration_binding.h"

#include <gtest/gtest.h>

#include <memory>

#include "wxUI/binding/panel_testing/panel_test_app.h"
#include "wxUI/binding/panel_testing/panel_test_host.h"
#include "wxUI/binding/panel_testing/test_panels.h"
#include "wxUI/controls/parent_drawn_panel.h"
#include "wxUI/preview/illustration_pattern.h"
#include "wxUI/testing/gui_harness.h"

namespace {

class IllustrationBindingTest : public ::testing::Test {
protected:
    void SetUp() override {
        PdInitPanelTestResources();
        ASSERT_TRUE(m_resources.Load(PdTestPanelLayouts()));
        m_host = new PdPanelTestHost(&App(), wxRect(40, 40, 640, 420));
        m_panel = m_host->CreatePanel("PdTestColourPanel");
        ASSERT_NE(m_panel, nullptr);
        ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(40, 40, 640, 420)));
        ASSERT_TRUE(m_host->SelectPanel("PdTestColourPanel"));
        m_picture = new TvCcParentDrawnPanel(m_panel, wxID_ANY, wxPoint(300, 10), wxSize(220, 180),
                                             wxTAB_TRAVERSAL, "FINISHING_IMG_COLLATE");
        ASSERT_EQ(PdBindIllustrationWindow(*m_panel, "FINISHING_IMG_COLLATE"), m_picture);
        auto paints = m_paints;
        // Bound later, so called first: counted, then drawn by the binding's handler.
        m_picture->Bind(wxEVT_PAINT, [paints](wxPaintEvent& event) {
            ++*paints;
            event.Skip();
        });
        m_picture->Refresh();
        ASSERT_TRUE(guitest::WaitUntil([this] { return *m_paints > 0; }));
    }
    void TearDown() override {
        delete m_host;
        m_world.reset();
    }

    PrinterDriverApp& App() { return m_world->app; }

    // Whatever was queued is on the screen.
    int PaintsSettled() {
        EXPECT_TRUE(guitest::WaitForPaint(m_picture));
        return *m_paints;
    }

    std::unique_ptr<PdPanelTestApp> m_world = std::make_unique<PdPanelTestApp>();
    guitest::MemoryResources m_resources;
    PdPanelTestHost* m_host = nullptr;
    Base4Panels* m_panel = nullptr;
    wxWindow* m_picture = nullptr;
    std::shared_ptr<int> m_paints = std::make_shared<int>(0);
};

TEST_F(IllustrationBindingTest, AListedSettingRepaintsTheWindowAnotherDoesNot) {
    const int before = PaintsSettled();
    // A setting no control of the panel shows, so that nothing else repaints the panel.
    App().SetValueWithUndo<DtPosterPrint>(PdPosterPrint_e::kCentral);
    EXPECT_EQ(PaintsSettled(), before) << "not a setting of the collate picture";

    App().SetValueWithUndo<DtCollate>(PdCollate_e::kGroup);
    EXPECT_TRUE(guitest::WaitUntil([&] { return *m_paints > before; }));
    const int afterChange = PaintsSettled();
    App().SetValueWithUndo<DtCollate>(PdCollate_e::kSort);
    EXPECT_TRUE(guitest::WaitUntil([&] { return *m_paints > afterChange; }));
}

TEST_F(IllustrationBindingTest, ARepaintWithUnchangedSettingsComposesNothing) {
    PaintsSettled();
    const unsigned long composed = PdIllustrationCompositions();
    const int before = *m_paints;
    m_picture->Refresh();
    ASSERT_TRUE(guitest::WaitUntil([&] { return *m_paints > before; }));
    EXPECT_EQ(PdIllustrationCompositions(), composed);
}

TEST_F(IllustrationBindingTest, OnlyIllustrationWindowsOfThePanelAreBound) {
    EXPECT_EQ(PdBindIllustrationWindow(*m_panel, "FOLD_IMG_FOLD"), nullptr) << "no such window";
    new TvCcParentDrawnPanel(m_panel, wxID_ANY, wxPoint(0, 300), wxSize(20, 20), wxTAB_TRAVERSAL,
                             "COLORMANAGEMENT_IMG_NOTHING");
    EXPECT_EQ(PdBindIllustrationWindow(*m_panel, "COLORMANAGEMENT_IMG_NOTHING"), nullptr)
        << "no illustration";
}

TEST_F(IllustrationBindingTest, ThePreviewFollowsItsSettings) {
    auto* preview = new TvCcParentDrawnPanel(m_panel, wxID_ANY, wxPoint(300, 200), wxSize(150, 170),
                                             wxTAB_TRAVERSAL, "LAYOUT_IMG_PREVIEW");
    ASSERT_EQ(PdBindIllustrationWindow(*m_panel, "LAYOUT_IMG_PREVIEW"), preview);
    auto paints = std::make_shared<int>(0);
    preview->Bind(wxEVT_PAINT, [paints](wxPaintEvent& event) {
        ++*paints;
        event.Skip();
    });
    preview->Refresh();
    ASSERT_TRUE(guitest::WaitUntil([&] { return *paints > 0; }));
    ASSERT_TRUE(guitest::WaitForPaint(preview));

    // A redraw the change asked for is done by the frame after it.
    const auto repaintedBy = [&](auto change) {
        EXPECT_TRUE(guitest::WaitForPaint(preview));
        const int before = *paints;
        change();
        EXPECT_TRUE(guitest::WaitForPaint(preview));
        return *paints > before;
    };
    EXPECT_TRUE(repaintedBy([&] { App().SetValueWithUndo<DtNUpCount>(PdNUpCount_e::k4); }));
    EXPECT_TRUE(
        repaintedBy([&] { App().SetValueWithUndo<DtColorMode>(PdColorMode_e::kGrayScale); }));
    // The user sets the main profile's width only with other settings: its change is announced.
    EXPECT_TRUE(repaintedBy([&] {
        App().DispatchCoreDataUpdate({App().GetCoreData().Member<DtMainPaperProfileWidth>()},
                                     kCoreDataValueChanged, nullptr);
    })) << "a setting the paper size is chosen by";
    EXPECT_FALSE(repaintedBy([&] {
        App().SetValueWithUndo<DtPosterPrint>(PdPosterPrint_e::kCentral);
    })) << "not a setting of the preview";
}

}  // namespace
