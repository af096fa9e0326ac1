#include "wxUI/controls/measuring_dc.h"

#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/stattext.h>

#include "wxUI/testing/gui_harness.h"

namespace {

using MeasuringDCTest = guitest::FrameTest;

// What a context made for the measuring alone says: the kept one must say the same.
wxSize FreshExtent(wxWindow* window, const wxFont& font, const wxString& text) {
    wxClientDC dc(wxGetTopLevelParent(window));
    dc.SetFont(font);
    return dc.GetMultiLineTextExtent(text);
}

wxSize KeptExtent(wxWindow* window, const wxFont& font, const wxString& text) {
    wxDC& dc = TvCcMeasuringDC(window);
    dc.SetFont(font);
    return dc.GetMultiLineTextExtent(text);
}

TEST_F(MeasuringDCTest, MeasuresAsAFreshContextOfTheWindowInEveryFont) {
    auto* const text = new wxStaticText(Panel(), wxID_ANY, "x");
    const wxFont normal = text->GetFont();
    const struct {
        wxFont font;
        wxString text;
    } cases[] = {
        {normal, "Staple"},
        {normal.Bold(), "Staple"},
        {normal.Scaled(1.6f), "Staple\nand punch"},
        {normal, wxString::FromUTF8("用紙トレイ")},
        {normal.Italic(), wxString::FromUTF8("Agrafage à gauche")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeptExtent(text, c.font, c.text), FreshExtent(text, c.font, c.text)) << c.text;
    // One context for the whole window.
    EXPECT_EQ(&TvCcMeasuringDC(text), &TvCcMeasuringDC(Panel()));
}

TEST_F(MeasuringDCTest, AWindowShownAfterItsFirstMeasuringAndAWindowThatWentMeasureAnew) {
    const wxString label = wxString::FromUTF8("Überschrift des Deckblatts");
    for (int round = 0; round < 2; ++round) {
        auto* const frame = new wxFrame(nullptr, wxID_ANY, "measured");
        auto* const text = new wxStaticText(frame, wxID_ANY, "x");
        const wxFont font = text->GetFont().Scaled(1.3f);
        // Asked before the window has its native window, then again once it shows.
        KeptExtent(text, font, label);
        ASSERT_TRUE(guitest::ShowAt(frame, wxRect(kLeft, kTop, 300, 200)));
        EXPECT_EQ(KeptExtent(text, font, label), FreshExtent(text, font, label));
        // The next round's window may stand where this one stood: it is not measured in a
        // context of the window that went.
        frame->Destroy();
        guitest::WaitForIdle();
    }
}

}  // namespace
