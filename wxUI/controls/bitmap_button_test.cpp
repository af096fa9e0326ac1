/*
 * Checks the bitmap button at two levels: faces rendered straight into an image, and windows
 * captured from the screen after real painting and mouse input. The fixture makes a button on the
 * test panel, and most checks then compare single pixels with an expected colour within a
 * tolerance. Pixel positions follow from the layout in RenderFace, so a change to its margins or
 * pen widths moves the probes as well. A counting subclass records refreshes and drawings; tests
 * that use a counter reset it after the button is made, because making it may already have raised
 * it.
 */
#include "wxUI/controls/bitmap_button.h"

#include <wx/settings.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "wxUI/testing/gui_harness.h"

namespace {

// Red and blue lie 160 apart in two channels, so a tolerance of 8 cannot take one for the other.
const wxColour kBlue(40, 90, 200);
const wxColour kRed(200, 40, 40);
const wxColour kWhite(255, 255, 255);

// Counts the refreshes that SetExtraText asks for and the drawings of the faces.
class CountingButton : public TvCcBitmapButton {
public:
    void Refresh(bool erase = true, const wxRect* rect = nullptr) override {
        ++refreshes;
        // The call is passed on after counting, so the button still repaints as usual.
        TvCcBitmapButton::Refresh(erase, rect);
    }
    // RenderFace does not call this hook itself, so a test may render faces directly without
    // raising the count.
    void OnBeginPaint() override { ++drawings; }
    int refreshes = 0;
    int drawings = 0;
};

class BitmapButtonTest : public guitest::FrameTest {
protected:
    // A button of the size with a 20 x 20 blue image, on a white background.
    CountingButton* Make(wxSize size, long style, const wxString& label = wxString()) {
        // Created in two steps, as wx does for classes made by name. The parent window owns the
        // button, so no test deletes it.
        auto* button = new CountingButton;
        button->Create(Panel(), wxID_ANY, m_image, wxPoint(10, 10), size, style);
        // The face is cleared to this colour and the wash mixes towards it, so the expected values
        // below assume white.
        button->SetBackgroundColour(kWhite);
        if (!label.empty()) button->SetLabel(label);
        // Sets the requested size once more after the label. With wxDefaultSize both coordinates
        // are -1, which leaves the present size alone.
        button->SetSize(size);
        // Lets pending events run out first, so that they do not fall into a test's own
        // measurements.
        guitest::WaitForIdle();
        return button;
    }

    // Renders without the screen, so the result does not depend on painting, hovering or the
    // button's real state: pressed and enabled are given by the caller.
    static wxImage Face(const TvCcBitmapButton* button, bool pressed, bool enabled) {
        return button->RenderFace(pressed, enabled).ConvertToImage();
    }

    // The normal image of every button made here. Tests also compare it by identity to see whether
    // the button gives the same bitmap back.
    const wxBitmap m_image{guitest::MakeTestImage(wxSize(20, 20), kBlue)};
};

TEST_F(BitmapButtonTest, FramesFollowTheBorderStyle) {
    struct Case {
        const char* what;
        long style;
        // Rows at half height keep clear of the rounded corners. The raised shape starts at 2, so
        // column 1 is still background and column 2 is its edge.
        wxPoint probe;
        wxColour expected;
    };
    const Case cases[] = {
        {"no border bits: a grey rectangle", 0, wxPoint(0, 30), wxColour(128, 128, 128)},
        {"wxBORDER_NONE: no frame", wxBORDER_NONE, wxPoint(0, 30), kWhite},
        {"raised: outside the rounded face", wxBORDER_RAISED, wxPoint(1, 30), kWhite},
        {"raised: its light grey edge", wxBORDER_RAISED, wxPoint(2, 30), wxColour(192, 192, 192)},
    };
    for (const Case& c : cases) {
        auto* button = Make(wxSize(60, 60), c.style);
        const wxImage face = Face(button, false, true);
        EXPECT_TRUE(
            guitest::ColourNear(guitest::PixelAt(face, c.probe.x, c.probe.y), c.expected, 8))
            << c.what;
        // The image of 20 is centred on 60 and covers 20 to 39, so the middle shows it whatever
        // the frame.
        EXPECT_TRUE(guitest::ColourNear(guitest::PixelAt(face, 30, 30), kBlue, 8)) << c.what;
        // Each case puts its button at the same place, so the previous one has to go first.
        button->Destroy();
    }
}

TEST_F(BitmapButtonTest, StatesShowTheirImages) {
    auto* button = Make(wxSize(60, 60), wxBORDER_NONE);
    // Point (30, 30) of the face is (10, 10) of the image, which starts at 20. The comparisons
    // below use that pair.
    const wxColour pressed = guitest::PixelAt(Face(button, true, true), 30, 30);
    const wxImage dark = m_image.ConvertToDisabled(10).ConvertToImage();
    EXPECT_TRUE(guitest::ColourNear(pressed, guitest::PixelAt(dark, 10, 10), 2))
        << "no pressed image: the normal one darkened";
    const wxColour disabled = guitest::PixelAt(Face(button, false, false), 30, 30);
    const wxImage light = m_image.ConvertToDisabled(230).ConvertToImage();
    EXPECT_TRUE(guitest::ColourNear(disabled, guitest::PixelAt(light, 10, 10), 2));
    // The bitmap from the getter is made differently from the disabled face: it is greyscaled
    // first and then lightened with 225, while RenderFace lightens the coloured image with 230.
    const wxImage grey =
        m_image.ConvertToImage().ConvertToGreyscale(0.299, 0.587, 0.114).ConvertToDisabled(225);
    EXPECT_TRUE(
        guitest::ColourNear(guitest::PixelAt(button->GetBitmapDisabled().ConvertToImage(), 10, 10),
                            guitest::PixelAt(grey, 10, 10), 1));

    // Once a pressed image is given, it replaces the darkened normal one and is drawn as it is.
    button->SetBitmapPressed(guitest::MakeTestImage(wxSize(20, 20), kRed));
    EXPECT_TRUE(guitest::ColourNear(guitest::PixelAt(Face(button, true, true), 30, 30), kRed, 8));
}

TEST_F(BitmapButtonTest, TheScreenShowsTheFaces) {
    auto* button = Make(wxSize(60, 60), 0);
    // A capture taken before the paint could show an older state, so each one waits for it.
    ASSERT_TRUE(guitest::WaitForPaint(button));
    EXPECT_TRUE(
        guitest::ColourNear(guitest::PixelAt(guitest::CaptureWindow(button), 30, 30), kBlue, 8));
    button->Enable(false);
    ASSERT_TRUE(guitest::WaitForPaint(button));
    // GTK shows the disabled face at half strength on top of its own drawing.
    const wxColour face = guitest::PixelAt(Face(button, false, false), 30, 30);
    // The mean of the face and white: a channel of 201 is expected as (201 + 255) / 2 = 228.
    const auto half = [](unsigned char channel) {
        return static_cast<unsigned char>((channel + 255) / 2);
    };
    const wxColour dimmed(half(face.Red()), half(face.Green()), half(face.Blue()));
    const wxImage shown = guitest::CaptureWindow(button);
    EXPECT_TRUE(guitest::ColourNear(guitest::PixelAt(shown, 30, 30), dimmed, 8))
        << guitest::PixelAt(shown, 30, 30).GetAsString();
    guitest::SaveScreenshot("bitmap-button-disabled", button);
}

TEST_F(BitmapButtonTest, TheScreenShowsPressedAndSelectedLooks) {
    auto* button = Make(wxSize(60, 60), 0);
    // Each call waits for a paint and captures again, so WaitUntil can poll it until the look has
    // changed.
    const auto shown = [button] {
        EXPECT_TRUE(guitest::WaitForPaint(button));
        return guitest::PixelAt(guitest::CaptureWindow(button), 30, 30);
    };
    const wxImage dark = m_image.ConvertToDisabled(10).ConvertToImage();
    // The simulator presses wherever the pointer is, so it has to be over the button beforehand.
    guitest::MoveMouse(button, guitest::CentreOf(button));
    wxUIActionSimulator().MouseDown();
    EXPECT_TRUE(guitest::WaitUntil([&] {
        return guitest::ColourNear(shown(), guitest::PixelAt(dark, 10, 10), 8);
    })) << "pressed: "
        << shown().GetAsString();
    guitest::SaveScreenshot("bitmap-button-pressed", button);
    wxUIActionSimulator().MouseUp();
    // Releasing the mouse must bring the normal image back before the selected look is tried.
    EXPECT_TRUE(guitest::WaitUntil([&] { return guitest::ColourNear(shown(), kBlue, 8); }));

    // Select shows the pressed image, so a red one is set first to tell the selected look from the
    // normal one.
    button->SetBitmapPressed(guitest::MakeTestImage(wxSize(20, 20), kRed));
    button->Select();
    // The pointer leaves the button, which ends at 70, so that the look seen comes from the
    // selection and not from hovering.
    guitest::MoveMouse(Panel(), wxPoint(300, 300));
    EXPECT_TRUE(guitest::WaitUntil([&] { return guitest::ColourNear(shown(), kRed, 8); }))
        << "selected: " << shown().GetAsString();
    button->Deselect();
    EXPECT_TRUE(guitest::WaitUntil([&] { return guitest::ColourNear(shown(), kBlue, 8); }));
}

// The selected button is picked out as a whole, not only by its picture: a wide frame in the
// highlight colour around a tint of it. A button without a frame (the tool bar's) keeps its face.
TEST_F(BitmapButtonTest, TheSelectedFaceStandsOutByItsFrameAndGround) {
    struct Case {
        const char* what;
        long style;
        wxPoint frame;   // on the frame's line
        wxPoint ground;  // inside the frame, off the image
        bool standsOut;
    };
    // The raised frame's wide pen covers rows 1 to 3 and the simple one's rows 0 to 2. The probes
    // at 3 and 1 lie on those, but off the thin unselected lines at 2 and 0. The ground probe at
    // 10 is clear of the image, which starts at 20.
    const Case cases[] = {
        {"raised", wxBORDER_RAISED, wxPoint(30, 3), wxPoint(10, 10), true},
        {"simple frame", 0, wxPoint(30, 1), wxPoint(10, 10), true},
        {"no frame", wxBORDER_NONE, wxPoint(30, 1), wxPoint(10, 10), false},
    };
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* button = Make(wxSize(60, 60), c.style);
        const auto shown = [button](wxPoint at) {
            EXPECT_TRUE(guitest::WaitForPaint(button));
            return guitest::PixelAt(guitest::CaptureWindow(button), at.x, at.y);
        };
        // Both colours are taken before the selection, as the reference for the change and for the
        // return afterwards.
        const wxColour frame = shown(c.frame);
        const wxColour ground = shown(c.ground);
        // Guards the next check: if the plain face already had the highlight colour there, finding
        // it after Select would prove nothing.
        EXPECT_FALSE(guitest::ColourNear(frame, highlight, 24)) << "unselected";
        button->Select();
        // Comparing with standsOut also covers the frameless button, which must not show the
        // highlight.
        EXPECT_EQ(guitest::ColourNear(shown(c.frame), highlight, 24), c.standsOut)
            << shown(c.frame).GetAsString();
        // The tint has to leave the old ground by more than 8. A highlight channel of 55 gives
        // 215, which is 40 away from white.
        EXPECT_EQ(!guitest::ColourNear(shown(c.ground), ground, 8), c.standsOut)
            << shown(c.ground).GetAsString();
        button->Deselect();
        EXPECT_TRUE(guitest::ColourNear(shown(c.frame), frame, 8)) << "deselected";
        EXPECT_TRUE(guitest::ColourNear(shown(c.ground), ground, 8)) << "deselected";
        button->Destroy();
    }
}

TEST_F(BitmapButtonTest, ExtraTextIsDrawnOverTheImageAtTheEdgesItsFlagsName) {
    auto* button = Make(wxSize(120, 120), wxBORDER_NONE);
    // A white image on a white ground leaves the text as the one thing that can change a pixel.
    button->SetBitmapLabel(guitest::MakeTestImage(wxSize(100, 100), kWhite));
    const wxImage plain = Face(button, false, true);
    // Pixels of the area that differ from the face without text.
    const auto changedIn = [&](const wxRect& area) {
        // Rendered anew on each call, so the lambda sees the extra text set last, while the plain
        // face stays as it was.
        const wxImage face = Face(button, false, true);
        int changed = 0;
        for (int y = area.y; y < area.GetBottom() + 1; ++y)
            for (int x = area.x; x < area.GetRight() + 1; ++x)
                if (guitest::PixelAt(face, x, y) != guitest::PixelAt(plain, x, y)) ++changed;
        return changed;
    };
    // The image lies at (10, 10, 100, 100).
    const wxRect bottomRight(60, 80, 50, 30);
    // Both areas start or end at a corner of the image and do not overlap, so text at the wrong
    // corner fails both checks of a pair.
    const wxRect topLeft(10, 10, 50, 30);
    button->SetExtraText(wxALIGN_RIGHT | wxALIGN_BOTTOM, "A4");
    EXPECT_GT(changedIn(bottomRight), 10) << "drawn at the image's bottom right";
    EXPECT_EQ(changedIn(topLeft), 0);
    button->SetExtraText(0, "A4");
    EXPECT_GT(changedIn(topLeft), 10) << "no alignment bits: top left";
    EXPECT_EQ(changedIn(bottomRight), 0);
    button->SetExtraText(0, "");
    // With empty text DrawExtraText returns at once, so the whole face must equal the plain one.
    EXPECT_EQ(changedIn(wxRect(0, 0, 120, 120)), 0);
}

TEST_F(BitmapButtonTest, ChangesUnderAnUpdateLockDrawTheFacesOnceWhenItGoes) {
    auto* button = Make(wxSize(60, 60), wxBORDER_NONE);
    // Making the button may have drawn it already, so the count starts here.
    button->drawings = 0;
    {
        TvCcBitmapButton::UpdateLock outer(*button);
        {
            TvCcBitmapButton::UpdateLock inner(*button);
            // Four changes that affect the face, made under two nested locks. None may draw before
            // the outer lock ends.
            button->SetBitmapLabel(guitest::MakeTestImage(wxSize(20, 20), kRed));
            button->SetBitmapPressed(m_image);
            button->SetExtraText(wxALIGN_BOTTOM, "A4");
            button->Select();
        }
        EXPECT_EQ(button->drawings, 0) << "an outer lock still holds";
    }
    EXPECT_EQ(button->drawings, 1);
    // The label image is red and the pressed one blue. Select puts the pressed one in its place,
    // so blue shows that the selection made under the lock took effect.
    EXPECT_TRUE(guitest::ColourNear(guitest::PixelAt(Face(button, false, true), 30, 30), kBlue, 8))
        << "the selected look: the pressed image";
    EXPECT_EQ(button->GetExtraText(), "A4");
    button->drawings = 0;
    // No lock is held by the test here, so Deselect itself has to gather its changes into one
    // drawing.
    button->Deselect();
    EXPECT_EQ(button->drawings, 1) << "one drawing for the three images Deselect puts back";
}

TEST_F(BitmapButtonTest, SelectTwiceDeselectOnceRestores) {
    auto* button = Make(wxSize(60, 60), wxBORDER_NONE);
    const wxBitmap red(guitest::MakeTestImage(wxSize(20, 20), kRed));
    button->SetBitmapPressed(red);
    // Deselecting a button that is not selected must not overwrite its image with something never
    // saved.
    button->Deselect();
    EXPECT_TRUE(button->GetBitmapLabel().IsSameAs(m_image)) << "not selected: nothing";
    button->Select();
    // The second call must not save the images again: the red one would then count as the
    // original, and Deselect would leave it in place.
    button->Select();
    EXPECT_TRUE(button->IsSelected());
    EXPECT_TRUE(button->GetBitmapLabel().IsSameAs(red));
    EXPECT_TRUE(guitest::ColourNear(guitest::PixelAt(Face(button, false, true), 30, 30), kRed, 8));
    button->Deselect();
    // IsSameAs compares the shared bitmap data and not the pixels, so this shows that the very
    // bitmap from before came back.
    EXPECT_TRUE(button->GetBitmapLabel().IsSameAs(m_image));
    // There was no focus image before the selection, so the slot has to be empty again and not
    // keep the selected one.
    EXPECT_FALSE(button->GetBitmapFocus().IsOk());
    EXPECT_TRUE(guitest::ColourNear(guitest::PixelAt(Face(button, false, true), 30, 30), kBlue, 8));
}

TEST_F(BitmapButtonTest, LabelsArePlacedByAlignment) {
    auto* button = Make(wxSize(60, 60), wxBU_TOP, "Go");
    const wxImage face = Face(button, false, true);
    // The image covers rows 3 to 22 below the simple frame, so row 4 is blue and row 2 is not.
    EXPECT_TRUE(guitest::ColourNear(guitest::PixelAt(face, 30, 4), kBlue, 8))
        << "image drawn from y = 3";
    EXPECT_FALSE(guitest::ColourNear(guitest::PixelAt(face, 30, 2), kBlue, 8));
    // Rows 24 to 58 lie below the image and stop short of the frame's bottom row at 59.
    const int ink = guitest::CountPixels(face, wxRect(0, 24, 60, 35), guitest::IsInk);
    EXPECT_GT(ink, 0) << "the label below the image";

    // Made at their best size, which the minimum size would otherwise raise.
    auto* beside = Make(wxDefaultSize, wxBU_LEFT, "Label");
    const wxSize label = beside->GetLabelSize();
    // The image of 20 has a best size of 28, and a label at its side adds its full width to that.
    EXPECT_EQ(beside->GetBestSize().x, 28 + label.x);
    EXPECT_GE(beside->GetBestSize().y, label.y);
    auto* plain = Make(wxDefaultSize, 0);
    EXPECT_EQ(plain->GetLabelSize(), wxSize(0, 0));
    EXPECT_EQ(plain->GetBestSize(), wxSize(28, 28));
}

TEST_F(BitmapButtonTest, WideLabelsWrapOnAWash) {
    const wxString label = wxString::FromUTF8("Broschüre mit Deckblatt und 製本 & Heftung");
    auto* button = Make(wxSize(80, 80), wxBORDER_NONE, label);
    // The image fills the whole face, so each washed pixel is a mix of the same blue with white.
    button->SetBitmapLabel(guitest::MakeTestImage(wxSize(80, 80), kBlue));
    const wxImage face = Face(button, false, true);
    // More than two character heights means that the label really was broken into several lines.
    EXPECT_GT(button->GetWrappedLabelSize(button, 0).y, 2 * button->GetCharHeight());
    // Washed pixels: the blue moved two thirds of the way to white.
    const wxColour washed(255 - (255 - 40) / 3, 255 - (255 - 90) / 3, 255 - (255 - 200) / 3);
    const int washedPixels = guitest::CountPixels(face, wxRect(0, 0, 80, 80),
                                                  [&](const wxColour& c) { return c == washed; });
    EXPECT_GT(washedPixels, 200);
    EXPECT_GT(guitest::CountPixels(face, wxRect(0, 0, 80, 80), guitest::IsInk), 20);
    // Without a label RenderFace returns before any wash, so the colour must vanish entirely.
    button->SetLabel("");
    EXPECT_EQ(guitest::CountPixels(Face(button, false, true), wxRect(0, 0, 80, 80),
                                   [&](const wxColour& c) { return c == washed; }),
              0);
}

// The disabled face is kept while nothing it is drawn from changes, and drawn again, exactly as
// a fresh drawing, when anything does.
TEST_F(BitmapButtonTest, TheDisabledFaceIsDrawnOncePerSourceAndFollowsEveryChange) {
    auto* button = Make(wxSize(80, 80), wxBU_TOP | wxBORDER_NONE, "Endverarbeitung Heftung");
    const auto sameImage = [](const wxImage& a, const wxImage& b) {
        // The sizes are compared first, so that std::equal does not read past the smaller image.
        // It then goes over 3 bytes for each pixel.
        return a.GetSize() == b.GetSize() &&
               std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
    };
    struct Case {
        const char* what;
        std::function<void(TvCcBitmapButton*)> change;
    };
    // The changes pile up on one button, so each case starts from the state the previous one left.
    const Case cases[] = {
        {"nothing: a repaint", [](TvCcBitmapButton*) {}},
        {"the label", [](TvCcBitmapButton* b) { b->SetLabel("Lochung"); }},
        {"the image",
         [](TvCcBitmapButton* b) {
             b->SetBitmapLabel(guitest::MakeTestImage({20, 20}, kRed));
         }},
        {"the size", [](TvCcBitmapButton* b) { b->SetSize(90, 80); }},
        {"the extra text", [](TvCcBitmapButton* b) { b->SetExtraText(wxALIGN_RIGHT, "A4"); }},
        {"a bold label", [](TvCcBitmapButton* b) { b->SetBoldLabel(true); }},
        {"the font", [](TvCcBitmapButton* b) { b->SetFont(b->GetFont().Smaller()); }},
        {"whole words", [](TvCcBitmapButton* b) { b->SetWholeWordLabel(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const wxBitmap before = button->GetDisabledFace();
        ASSERT_TRUE(before.IsOk());
        c.change(button);
        // Sent in the first case too, so it also shows that a size event without a new size keeps
        // the stored face.
        button->SendSizeEvent();
        const wxBitmap after = button->GetDisabledFace();
        // Identity tells a kept face from a redrawn one, even if both look alike. The name is
        // compared as a std::string because two char pointers would compare addresses.
        EXPECT_EQ(after.IsSameAs(before), std::string(c.what) == "nothing: a repaint");
        // A stored face that missed a change would differ here from one rendered now.
        EXPECT_TRUE(sameImage(after.ConvertToImage(), Face(button, false, false)));
    }
}

TEST_F(BitmapButtonTest, ExtraTextRefreshesOnlyOnChange) {
    auto* button = Make(wxSize(60, 60), 0);
    button->refreshes = 0;
    button->SetExtraText(wxALIGN_RIGHT | wxALIGN_BOTTOM, "2");
    EXPECT_EQ(button->refreshes, 1);
    // The same flags and text again, which must not ask for another refresh.
    button->SetExtraText(wxALIGN_RIGHT | wxALIGN_BOTTOM, "2");
    EXPECT_EQ(button->refreshes, 1);
    EXPECT_EQ(button->GetExtraText(), "2");
    EXPECT_EQ(button->GetImageMargin(), wxSize(0, 0));
    // Font 2 is bold without SetBoldLabel, font 0 becomes bold through it, and font 1, used for
    // the extra text, stays regular.
    EXPECT_TRUE(button->GetLabelFont(2).GetWeight() == wxFONTWEIGHT_BOLD);
    EXPECT_FALSE(button->GetLabelFont(0).GetWeight() == wxFONTWEIGHT_BOLD);
    button->SetBoldLabel(true);
    EXPECT_TRUE(button->GetLabelFont(0).GetWeight() == wxFONTWEIGHT_BOLD);
    EXPECT_FALSE(button->GetLabelFont(1).GetWeight() == wxFONTWEIGHT_BOLD);
}

// The subclass attribute makes wx create the object by class name, which needs the class
// registered with its runtime type information.
TEST_F(BitmapButtonTest, CreatedFromResourcesByClassName) {
    guitest::MemoryResources resources;
    const wxString image = resources.AddPng("blue.png", m_image.ConvertToImage());
    ASSERT_TRUE(resources.Load(
        "<object class=\"wxPanel\" name=\"buttons\">"
        "<object class=\"wxBitmapButton\" name=\"button\" subclass=\"TvCcBitmapButton\">"
        "<bitmap>" +
        image + "</bitmap></object></object>"));
    wxPanel* panel = wxXmlResource::Get()->LoadPanel(Panel(), "buttons");
    ASSERT_NE(panel, nullptr);
    // The cast gives null if the loader made a plain wxBitmapButton instead of the subclass.
    auto* button = dynamic_cast<TvCcBitmapButton*>(panel->FindWindow("button"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetGivenBitmap(wxBitmapButton::State_Normal).GetSize(), wxSize(20, 20));
}

}  // namespace
