#include "wxUI/controls/image_painting.h"

#include <memory>

#include "wxUI/controls/parent_drawn_panel.h"
#include "wxUI/testing/gui_harness.h"

namespace {

const wxColour kPicture(30, 150, 60);
const wxColour kIcon(40, 60, 200);
const wxSize kPanel(240, 160);

// What the panel's owner hands the paint routines, and what they gave back.
struct Preview {
    wxSize pictureSize{60, 40};
    bool valid = true;
    bool builder = true;
    unsigned flags = 0;
    wxString caption;
    wxImage icon;
    wxSize offeredArea;
    wxSize result{-1, -1};
    int paints = 0;
};

wxImage BuildPicture(void* data) {
    const auto* preview = static_cast<Preview*>(data);
    return preview->valid ? guitest::MakeTestImage(preview->pictureSize, kPicture) : wxImage();
}

wxImage BuildPictureForArea(void* data, wxSize* area) {
    static_cast<Preview*>(data)->offeredArea = *area;
    return BuildPicture(data);
}

// A parent-drawn panel painted by the paint routines, as the settings panels do.
class PaintTest : public guitest::FrameTest {
protected:
    void Show(bool withCaption, wxSize size = kPanel) {
        m_drawn = new TvCcParentDrawnPanel(Panel(), wxID_ANY, wxPoint(20, 20), size);
        auto preview = m_preview;
        m_drawn->Bind(wxEVT_PAINT, [preview, withCaption](wxPaintEvent& event) {
            ++preview->paints;
            preview->result =
                withCaption ? TvCcPaintImageWithCaption(event, BuildPictureForArea, preview.get(),
                                                        preview->flags, preview->caption,
                                                        wxPoint(0, 0), preview->icon, wxPoint(0, 0))
                            : TvCcPaintImage(event, preview->builder ? BuildPicture : nullptr,
                                             preview.get());
        });
        m_drawn->Refresh();
        ASSERT_TRUE(guitest::WaitUntil([this] { return m_preview->paints > 0; }));
        m_pixels = guitest::CaptureWindow(m_drawn);
        ASSERT_TRUE(m_pixels.IsOk());
    }

    int Count(const wxRect& area, const wxColour& colour) const {
        return guitest::CountPixels(m_pixels, area, [&colour](const wxColour& c) {
            return guitest::ColourNear(c, colour, 6);
        });
    }

    std::shared_ptr<Preview> m_preview = std::make_shared<Preview>();
    TvCcParentDrawnPanel* m_drawn = nullptr;
    wxImage m_pixels;
};

TEST_F(PaintTest, PictureIsCentredOnWhite) {
    Show(false);
    EXPECT_EQ(m_preview->result, kPanel);
    wxRect centred((kPanel.x - 60) / 2, (kPanel.y - 40) / 2, 60, 40);
    // The picture's lower right quarter is its flat colour.
    EXPECT_EQ(Count(wxRect(centred.x + 30, centred.y + 20, 28, 18), kPicture), 28 * 18);
    EXPECT_EQ(guitest::PixelAt(m_pixels, 2, 2), *wxWHITE);
    EXPECT_EQ(guitest::PixelAt(m_pixels, kPanel.x - 3, kPanel.y - 3), *wxWHITE);
}

TEST_F(PaintTest, InvalidPicturePaintsWhite) {
    m_preview->valid = false;
    Show(false);
    EXPECT_EQ(m_preview->result, wxSize(0, 0));
    EXPECT_EQ(Count(wxRect(kPanel), *wxWHITE), kPanel.x * kPanel.y);
}

TEST_F(PaintTest, FlagsZeroIgnoreTheCaption) {
    m_preview->caption = "Caption";
    Show(true);
    EXPECT_EQ(m_preview->offeredArea, kPanel);
    EXPECT_EQ(m_preview->result, kPanel);
    const wxRect bottom(0, kPanel.y - 20, kPanel.x, 20);
    EXPECT_EQ(guitest::CountPixels(m_pixels, bottom, guitest::IsInk), 0);
}

TEST_F(PaintTest, CaptionAtTheBottomRight) {
    m_preview->flags = wxALIGN_RIGHT | wxALIGN_BOTTOM;
    m_preview->caption = "Caption";
    Show(true);
    const int captionHeight = kPanel.y - m_preview->offeredArea.y;
    EXPECT_GT(captionHeight, 8);
    EXPECT_LT(captionHeight, 30);
    EXPECT_EQ(m_preview->result, m_preview->offeredArea);
    wxRect centred((kPanel.x - 60) / 2, (m_preview->offeredArea.y - 40) / 2, 60, 40);
    // The picture's lower right quarter is its flat colour.
    EXPECT_EQ(Count(wxRect(centred.x + 30, centred.y + 20, 28, 18), kPicture), 28 * 18);
    const wxRect captionRight(kPanel.x / 2, m_preview->offeredArea.y, kPanel.x / 2, captionHeight);
    const wxRect captionLeft(0, m_preview->offeredArea.y, kPanel.x / 2, captionHeight);
    EXPECT_GT(guitest::CountPixels(m_pixels, captionRight, guitest::IsInk), 20);
    EXPECT_EQ(guitest::CountPixels(m_pixels, captionLeft, guitest::IsInk), 0);
    // Off the window's frame, and inside what the window says it drew.
    const wxRect edge(kPanel.x - 2, m_preview->offeredArea.y, 2, captionHeight);
    EXPECT_EQ(guitest::CountPixels(m_pixels, edge, guitest::IsInk), 0);
    EXPECT_TRUE(m_drawn->GetDrawnRect().Contains(wxRect(centred.x + 30, centred.y + 20, 28, 18)));
    EXPECT_TRUE(wxRect(kPanel).Contains(m_drawn->GetDrawnRect()));
    guitest::SaveScreenshot("preview-with-caption", m_drawn);
}

// A caption wider than a narrow preview column wraps between its words; a word wider than the
// column ends with an ellipsis. Either way the caption starts where its text starts.
TEST_F(PaintTest, ACaptionWiderThanTheWindowWrapsAtAWordOrEndsWithAnEllipsis) {
    struct Case {
        const char* caption;
        int width;
        const char* shown;  // null: cut with an ellipsis
    };
    const Case cases[] = {
        {"8.27x11.69 inch", 80, "8.27x11.69\ninch"},
        {"Benutzerdefiniertes Umschlagformat", 40, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        m_preview->flags = wxALIGN_RIGHT | wxALIGN_BOTTOM;
        m_preview->caption = wxString::FromUTF8(c.caption);
        m_preview->pictureSize = wxSize(20, 20);
        m_preview->paints = 0;
        const wxSize size(c.width, 245);
        Show(true, size);
        const wxString shown = m_drawn->GetShownCaption();
        EXPECT_EQ(m_drawn->GetWholeCaption(), m_preview->caption);
        if (c.shown != nullptr) {
            EXPECT_EQ(shown, c.shown);
        } else {
            wxString start;
            ASSERT_TRUE(shown.EndsWith("...", &start)) << shown;
            start.Replace("\n", " ");
            EXPECT_TRUE(m_preview->caption.StartsWith(start)) << start;
        }
        EXPECT_TRUE(wxRect(size).Contains(m_drawn->GetDrawnRect()))
            << m_drawn->GetDrawnRect().x << "," << m_drawn->GetDrawnRect().width;
        m_drawn->Destroy();
    }
}

TEST_F(PaintTest, IconAtTheBottomLeft) {
    m_preview->flags = wxALIGN_LEFT | wxALIGN_BOTTOM;
    m_preview->caption = "Caption";
    m_preview->icon = guitest::MakeTestImage(wxSize(12, 30), kIcon);
    Show(true);
    EXPECT_EQ(kPanel.y - m_preview->offeredArea.y, 30) << "the icon is taller than the text";
    EXPECT_EQ(Count(wxRect(5, kPanel.y - 21, 5, 19), kIcon), 5 * 19);
    EXPECT_GT(guitest::CountPixels(m_pixels, wxRect(14, kPanel.y - 30, 100, 30), guitest::IsInk),
              20)
        << "the caption follows the icon";
}

TEST_F(PaintTest, CentredCaptionIsNotDrawn) {
    m_preview->flags = wxALIGN_CENTER_HORIZONTAL | wxALIGN_BOTTOM;
    m_preview->caption = "Caption";
    Show(true);
    const wxRect bottom(0, m_preview->offeredArea.y, kPanel.x, kPanel.y - m_preview->offeredArea.y);
    EXPECT_EQ(guitest::CountPixels(m_pixels, bottom, guitest::IsInk), 0);
}

TEST_F(PaintTest, WithoutBuilderNothingIsDrawn) {
    m_preview->builder = false;
    Show(false);
    EXPECT_EQ(m_preview->result, wxSize(0, 0));
}

}  // namespace
