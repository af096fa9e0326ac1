// The quick-print buttons' pictures: the print preview of each preset, repainted by the settings
// it shows and by real size changes, with the paper's name on it outside plug-in mode.

#include <wx/settings.h>
#include <wx/sizer.h>

#include <array>
#include <functional>

#include "wxUI/panels/general/generic_panel_fixture.h"
#include "wxUI/panels/general/quick_print_presets.h"

namespace {

class GenericPanelPreviews : public GenericPanelFixture {
protected:
    static std::array<PdCcBitmapButton*, 3> Buttons(GenericPanel* general) {
        return {general->GetSimplexButton(), general->GetDuplexButton(),
                general->GetBookletButton()};
    }
    // The picture a button shows unselected.
    static wxImage Picture(PdCcBitmapButton* button) {
        wxBitmap const bitmap = button->GetBitmapLabel();
        return bitmap.IsOk() ? bitmap.ConvertToImage() : wxImage();
    }
    // Visible pixels of the picture that pass the test.
    static int CountVisible(wxImage const& image,
                            std::function<bool(wxColour const&)> const& test) {
        int count = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                if ((!image.HasAlpha() || image.GetAlpha(x, y) > 0) &&
                    test(guitest::PixelAt(image, x, y)))
                    ++count;
        return count;
    }
    static bool IsGrey(wxColour const& c) { return c.Red() == c.Green() && c.Green() == c.Blue(); }
    // The button on the screen: its frame's top edge in the highlight colour and its label bold.
    static bool ShowsChosenLook(PdCcBitmapButton* button) {
        EXPECT_TRUE(guitest::WaitForPaint(button));
        wxColour const edge =
            guitest::PixelAt(guitest::CaptureWindow(button), button->GetSize().x / 2, 3);
        return guitest::ColourNear(edge, wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)) &&
               button->GetLabelFont(0).GetWeight() == wxFONTWEIGHT_BOLD;
    }
    static std::vector<bool> Selected(GenericPanel* general) {
        return {general->GetSimplexButton()->IsSelected(), general->GetDuplexButton()->IsSelected(),
                general->GetBookletButton()->IsSelected()};
    }
};

TEST_F(GenericPanelPreviews, EachButtonShowsItsPresetsPreviewFittedAboveItsLabel) {
    GenericPanel* const general = OpenGeneral();
    ASSERT_NE(general, nullptr);
    for (PdCcBitmapButton* button : Buttons(general)) {
        ASSERT_NE(button, nullptr);
        wxImage const picture = Picture(button);
        ASSERT_TRUE(picture.IsOk()) << button->GetName();
        wxSize const client = button->GetClientSize();
        EXPECT_TRUE(picture.GetWidth() == client.x ||
                    picture.GetHeight() == client.y - button->GetLabelSize().y - 10)
            << button->GetName() << " fills its box one way";
        EXPECT_LE(picture.GetWidth(), client.x);
        EXPECT_LE(picture.GetHeight(), client.y - button->GetLabelSize().y - 10);
    }
    EXPECT_NE(CountVisible(Picture(general->GetSimplexButton()), IsGrey),
              CountVisible(Picture(general->GetBookletButton()), IsGrey))
        << "the booklet's picture is not the 1-sided one";
    EXPECT_TRUE(guitest::WaitForPaint(general));
    guitest::SaveScreenshot("generic-panel-pictures", general);
}

TEST_F(GenericPanelPreviews, GrayScaleTurnsTheThreePicturesGrey) {
    GenericPanel* const general = OpenGeneral();
    ASSERT_NE(general, nullptr);
    // N-up 2 matches no preset, so every button shows its picture unselected.
    app.SetValueWithUndo<DtNUpCount>(PdNUpCount_e::k2);
    ASSERT_EQ(Selected(general), (std::vector<bool>{false, false, false}));
    auto coloured = [](wxColour const& c) { return !IsGrey(c); };
    for (PdCcBitmapButton* button : Buttons(general))
        EXPECT_GT(CountVisible(Picture(button), coloured), 100) << button->GetName();

    app.SetValueWithUndo<DtColorMode>(PdColorMode_e::kGrayScale);
    for (PdCcBitmapButton* button : Buttons(general)) {
        wxImage const picture = Picture(button);
        EXPECT_EQ(CountVisible(picture, coloured), 0) << button->GetName();
        EXPECT_GT(CountVisible(picture, IsGrey), 100) << button->GetName();
    }
}

TEST_F(GenericPanelPreviews, AChangeOfDuplexOrLayoutMovesTheSelectionWithAFreshPicture) {
    GenericPanel* const general = OpenGeneral();
    ASSERT_NE(general, nullptr);
    app.SetValueWithUndo<DtDuplex>(PdDuplex_e::kFalse);
    ASSERT_EQ(Selected(general), (std::vector<bool>{true, false, false}));
    app.SetValueWithUndo<DtDuplex>(PdDuplex_e::kTrue);
    EXPECT_EQ(Selected(general), (std::vector<bool>{false, true, false}));
    PdCcBitmapButton* const duplex = general->GetDuplexButton();
    EXPECT_TRUE(ShowsChosenLook(duplex)) << "the selected button stands out";
    EXPECT_FALSE(ShowsChosenLook(general->GetSimplexButton()));

    app.SetValueWithUndo<DtColorMode>(PdColorMode_e::kGrayScale);
    app.SetValueWithUndo<DtLayout>(PdLayout_e::kBooklet);
    ASSERT_TRUE(PdMatchesQuickPrintPreset(PdQuickPrintPreset_e::kBooklet, app.GetCoreData(),
                                          app.GetInstallableOptions()));
    EXPECT_EQ(Selected(general), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(CountVisible(Picture(duplex), [](wxColour const& c) { return !IsGrey(c); }), 0)
        << "the button left shows the picture painted last, not the one it was selected with";
}

TEST_F(GenericPanelPreviews, ThePapersNameIsOnThePicturesOutsidePlugInMode) {
    GenericPanel* const general = OpenGeneral();
    ASSERT_NE(general, nullptr);
    // The paper each preset prints on: a booklet's sheet holds two pages.
    PdCoreData booklet = app.GetCoreData();
    PdApplyQuickPrintPresetToRecord(PdQuickPrintPreset_e::kBooklet, booklet, app);
    wxString const page = app.GetPageSizeText(&app.GetCoreData(), 1);
    wxString const sheet = app.GetPageSizeText(&booklet, 1);
    ASSERT_FALSE(page.empty());
    ASSERT_NE(page, sheet);
    EXPECT_EQ(general->GetSimplexButton()->GetExtraText(), page);
    EXPECT_EQ(general->GetDuplexButton()->GetExtraText(), page);
    EXPECT_EQ(general->GetBookletButton()->GetExtraText(), sheet);

    app.SetLaunchFlags(kLaunchVask);
    general->RefreshPanel(false);
    for (PdCcBitmapButton* button : Buttons(general))
        EXPECT_TRUE(button->GetExtraText().empty()) << button->GetName();
}

// The paper's name stands in a strip of the picture's own under the paper, which is drawn above
// it: a name over the paper hides the pages it shows.
TEST_F(GenericPanelPreviews, ThePapersNameStandsUnderThePaperOverNoneOfIt) {
    GenericPanel* const general = OpenGeneral();
    ASSERT_NE(general, nullptr);
    for (PdPageSize_e const size : {PdPageSize_e::kA4, PdPageSize_e::kA3, PdPageSize_e::kLetter}) {
        app.GetCoreData().Member<DtPageSize>().Set(size);
        general->RefreshPanel(false);
        for (PdCcBitmapButton* button : Buttons(general)) {
            SCOPED_TRACE(button->GetExtraText().utf8_string());
            int const strip = button->GetExtraTextSize().y;
            ASSERT_GT(strip, 0);
            wxImage const picture = Picture(button);
            ASSERT_TRUE(picture.IsOk());
            ASSERT_GT(picture.GetHeight(), strip);
            wxImage const under = picture.GetSubImage(
                wxRect(0, picture.GetHeight() - strip, picture.GetWidth(), strip));
            EXPECT_EQ(CountVisible(under, [](wxColour const&) { return true; }), 0);
            wxImage const paper =
                picture.GetSubImage(wxRect(0, 0, picture.GetWidth(), picture.GetHeight() - strip));
            EXPECT_GT(CountVisible(paper, [](wxColour const&) { return true; }), 100);
        }
    }
}

TEST_F(GenericPanelPreviews, OnlyARealSizeChangeOfAButtonRepaints) {
    GenericPanel* const general = OpenGeneral();
    ASSERT_NE(general, nullptr);
    PdCcBitmapButton* const simplex = general->GetSimplexButton();
    wxBitmap const before = simplex->GetBitmapLabel();
    wxSizeEvent same(simplex->GetSize());
    same.SetEventObject(simplex);
    simplex->GetEventHandler()->ProcessEvent(same);
    EXPECT_TRUE(simplex->GetBitmapLabel().IsSameAs(before)) << "the size it had: no repaint";

    wxWindow* const dialog = wxGetTopLevelParent(general);
    dialog->SetSize(dialog->GetSize() + wxSize(150, 0));
    ASSERT_TRUE(guitest::WaitUntil([&] { return !simplex->GetBitmapLabel().IsSameAs(before); }));
    wxSize const client = simplex->GetClientSize();
    EXPECT_LE(simplex->GetBitmapLabel().GetWidth(), client.x);

    // Too small for a picture below its label: none, and nothing else goes wrong.
    simplex->SetSize(wxSize(simplex->GetSize().x, simplex->GetLabelSize().y + 5));
    ASSERT_TRUE(guitest::WaitUntil([&] { return !simplex->GetBitmapLabel().IsOk(); }));
    EXPECT_FALSE(simplex->GetBitmapPressed().IsOk());
}

TEST_F(GenericPanelPreviews, ReadOnlyButtonsIgnoreAClick) {
    app.SetLaunchFlags(kLaunchReadOnly);
    GenericPanel* const general = OpenGeneral();
    ASSERT_NE(general, nullptr);
    for (PdCcBitmapButton* button : Buttons(general)) EXPECT_FALSE(button->IsEnabled());
    guitest::Click(general->GetBookletButton());
    EXPECT_EQ(ui.GetExitRequests(), 0);
    EXPECT_NE(app.GetCoreData().Member<DtLayout>().Enum(), PdLayout_e::kBooklet);
}

}  // namespace
