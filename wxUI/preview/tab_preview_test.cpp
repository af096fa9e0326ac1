// The tab previews drawn into bitmaps on a private X server with real fonts, checked by pixel
// probes and the boxes of the pixels drawn, never by whole images; the stack clicked with real
// input.

#include "wxUI/preview/tab_preview.h"

#include <fontconfig/fontconfig.h>
#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <vector>

#include "core/model/setting_values.h"
#include "wxUI/controls/parent_drawn_panel.h"
#include "wxUI/testing/gui_harness.h"

namespace {

using guitest::ColourNear;
using guitest::PixelAt;

// Checks both previews by rendering them into bitmaps and probing colours, and then in real
// windows. Render supplies the bitmap; DrawStack and DrawMagnified call the drawing functions with
// a settings struct whose defaults each test overrides field by field. BrushRuns and InkBox turn
// the image back into tabs and text boxes that can be compared. The probe coordinates hold only
// for the fixed window sizes and default settings, so a change to either means recomputing them.
// The fixture at the end puts both views into panels that share one state, changed by clicks.
const wxColour kPaper(255, 251, 240);
const wxColour kLightGrey(192, 192, 192);
const wxColour kTextRed(255, 0, 0);

// The inner scope ends the memory DC before the conversion, so the bitmap is no longer selected
// into a DC when it is read.
wxImage Render(wxSize size, const std::function<void(wxDC&)>& paint) {
    wxBitmap bitmap(size);
    {
        wxMemoryDC dc(bitmap);
        // Whatever the painter leaves undrawn shows as this, not as white.
        dc.SetBackground(*wxGREEN_BRUSH);
        dc.Clear();
        paint(dc);
    }
    return bitmap.ConvertToImage();
}

// Because Render starts from green, this also proves that the painter cleared the whole area and
// didn't merely return.
bool AllWhite(const wxImage& image) {
    const wxRect all(image.GetSize());
    return guitest::CountPixels(image, all, [](const wxColour& c) { return c != *wxWHITE; }) == 0;
}

// ------------------------------------------------------------------------------------------
// The stack: A4 tab paper (222.7 mm) in tenths of a millimetre in a 200 x 250 window, so that
// the tabs lie between x = 57 and 67 and a pulled-out tab reaches x = 72.

const wxSize kStackWindow(200, 250);
// Inside the tabs but left of the point where a pulled-out one ends, so this column crosses each
// tab in the stack.
constexpr int kTabColumn = 62;
// Beyond the resting tabs' edge at 67 and short of 72, so only a pulled-out tab has its colour
// here.
constexpr int kPulledColumn = 70;

// With factor 10 the height of 200 means 20 mm. The five default tabs don't overlap, since
// together they need 100 of the 297 mm.
struct Stack {
    PdPageSize_e pageSize = PdPageSize_e::kQRA4Tab1;
    unsigned int factor = 10;
    unsigned int above = 0;
    unsigned int below = 0;
    unsigned int height = 200;
    unsigned int count = 5;
    unsigned int current = 0;
};

wxImage DrawStack(const Stack& s, const wxFont& font = *wxNORMAL_FONT) {
    return Render(kStackWindow, [&](wxDC& dc) {
        DrawTabPreviewGeneric(dc, kStackWindow, font, s.pageSize, s.factor, s.above, s.below,
                              s.height, s.count, s.current);
    });
}

unsigned int HitStack(const Stack& s, wxPoint point) {
    return HitTestTabPreview(kStackWindow, s.pageSize, s.factor, s.above, s.below, s.height,
                             s.count, point, s.current);
}

// A run of one tab colour down a column of pixels.
struct ColourRun {
    wxColour colour;
    int top;
    int bottom;
};

// Colours are compared exactly, so outline, shadow and blended pixels belong to no run and end the
// current one. That keeps neighbouring tabs apart, and a colour that comes back further down
// starts a new run.
std::vector<ColourRun> BrushRuns(const wxImage& image, int x) {
    std::vector<ColourRun> runs;
    for (int y = 0; y < image.GetHeight(); ++y) {
        const wxColour c = PixelAt(image, x, y);
        const bool isBrush =
            std::any_of(std::begin(kTabPreviewBrushes), std::end(kTabPreviewBrushes),
                        [&](const wxBrush& b) { return b.GetColour() == c; });
        // A pixel of no brush colour is skipped without closing the run; the check that the last
        // bottom is y - 1 does that.
        if (!isBrush) continue;
        if (!runs.empty() && runs.back().colour == c && runs.back().bottom == y - 1) {
            runs.back().bottom = y;
        } else {
            runs.push_back({c, y, y});
        }
    }
    return runs;
}

std::vector<wxColour> Colours(const std::vector<ColourRun>& runs) {
    std::vector<wxColour> colours;
    for (const ColourRun& run : runs) colours.push_back(run.colour);
    return colours;
}

// The colours expected from top to bottom; for a count of 12 the last one is brush 0 again.
std::vector<wxColour> BrushColours(unsigned int count) {
    std::vector<wxColour> colours;
    for (unsigned int i = 0; i < count; ++i)
        colours.push_back(kTabPreviewBrushes[i % 11].GetColour());
    return colours;
}

// Entries 3 and 7 are equal, so a colour alone doesn't always identify a tab.
TEST(TabPreviewBrushes, ElevenColoursOfTheTabSets) {
    const wxColour expected[] = {{255, 251, 240}, {253, 255, 0},   {0, 0, 255},   {237, 219, 211},
                                 {153, 51, 51},   {255, 255, 153}, {51, 51, 204}, {237, 219, 211},
                                 {255, 0, 0},     {153, 51, 204},  {204, 153, 0}};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(kTabPreviewBrushes[i].GetColour(), expected[i]) << i;
        EXPECT_EQ(kTabPreviewBrushes[i].GetStyle(), wxBRUSHSTYLE_SOLID) << i;
    }
}

TEST(DrawTabPreviewGeneric, EachTabInItsBrushFromTheTopAndTheColoursWrapAfterEleven) {
    // 11 uses each brush once and 12 is the first count that wraps.
    for (const unsigned int count : {1u, 5u, 11u, 12u}) {
        Stack stack;
        stack.count = count;
        const wxImage image = DrawStack(stack);
        EXPECT_EQ(Colours(BrushRuns(image, kTabColumn)), BrushColours(count)) << count;
        // Every sheet's body lies under the first sheet's.
        EXPECT_EQ(PixelAt(image, 20, 125), kTabPreviewBrushes[0].GetColour()) << count;
        EXPECT_EQ(PixelAt(image, 150, 125), *wxWHITE) << count;
    }
}

TEST(DrawTabPreviewGeneric, TheCurrentTabSticksOutByHalfTheTabExtension) {
    // 0 means none and 6 lies beyond the five tabs; neither may pull a sheet out.
    for (const unsigned int current : {0u, 1u, 3u, 5u, 6u}) {
        Stack stack;
        stack.current = current;
        const std::vector<ColourRun> pulled = BrushRuns(DrawStack(stack), kPulledColumn);
        if (current == 0 || current > stack.count) {
            EXPECT_TRUE(pulled.empty()) << current;
            continue;
        }
        // Exactly one run: the other tabs end before this column.
        ASSERT_EQ(pulled.size(), 1u) << current;
        EXPECT_EQ(pulled[0].colour, kTabPreviewBrushes[current - 1].GetColour()) << current;
    }
}

TEST(DrawTabPreviewGeneric, ATabCastsALightGreyShadowBesideItsBlackOutline) {
    const wxImage image = DrawStack(Stack{});
    const std::vector<ColourRun> runs = BrushRuns(image, kTabColumn);
    ASSERT_FALSE(runs.empty());
    // The middle of the first tab keeps the probe away from the tab's slanted or rounded ends and
    // from its neighbour.
    const int y = (runs[0].top + runs[0].bottom) / 2;
    // The scan comes from the right, so it meets the shadow first, then the outline one pixel
    // further in, then the fill.
    int x = image.GetWidth() - 1;
    while (x > 0 && PixelAt(image, x, y) == *wxWHITE) --x;
    EXPECT_TRUE(ColourNear(PixelAt(image, x, y), kLightGrey, 8)) << x;
    EXPECT_TRUE(ColourNear(PixelAt(image, x - 1, y), *wxBLACK, 8)) << x - 1;
    EXPECT_EQ(PixelAt(image, x - 2, y), kTabPreviewBrushes[0].GetColour()) << x - 2;
}

TEST(DrawTabPreviewGeneric, FailedPreconditionsLeaveTheWindowWhite) {
    const struct {
        const char* what;
        Stack stack;
        wxFont font;
    } kCases[] = {
        {"no font", Stack{}, wxNullFont},
        {"no tabs", Stack{.count = 0}, *wxNORMAL_FONT},
        {"no tab paper", Stack{.pageSize = PdPageSize_e::kA4}, *wxNORMAL_FONT},
        {"unknown page size", Stack{.pageSize = PdEnumOfNumber<PdPageSize_e>(26)}, *wxNORMAL_FONT},
        {"unit factor 0", Stack{.factor = 0}, *wxNORMAL_FONT},
    };
    // Each case breaks one precondition and leaves the other settings at values that draw.
    for (const auto& c : kCases) EXPECT_TRUE(AllWhite(DrawStack(c.stack, c.font))) << c.what;
}

TEST(DrawTabPreviewGeneric, ExtremeSettingsDrawWithoutFailing) {
    // These values are meant to strain the arithmetic. The test asks only that something is drawn
    // and that the area right of the stack stays white.
    const Stack kCases[] = {
        {.above = UINT_MAX, .below = UINT_MAX},
        {.height = 0},
        {.height = UINT_MAX},
        {.count = 300, .current = UINT_MAX},
        {.factor = 1, .above = 1, .below = 1, .height = UINT_MAX, .count = 40},
    };
    for (const Stack& stack : kCases) {
        const wxImage image = DrawStack(stack);
        EXPECT_FALSE(AllWhite(image));
        EXPECT_EQ(PixelAt(image, 150, 125), *wxWHITE);
    }
}

TEST(HitTestTabPreview, EachTabIsFoundWhereItIsDrawnAndNothingBesideIt) {
    const Stack stack;
    const std::vector<ColourRun> runs = BrushRuns(DrawStack(stack), kTabColumn);
    // One run per tab is needed before run i can be taken as tab i + 1.
    ASSERT_EQ(runs.size(), stack.count);
    for (unsigned int i = 0; i < runs.size(); ++i) {
        const int y = (runs[i].top + runs[i].bottom) / 2;
        EXPECT_EQ(HitStack(stack, wxPoint(kTabColumn, y)), i + 1);
        EXPECT_EQ(HitStack(stack, wxPoint(150, y)), 0u) << "beside tab " << i + 1;
        // The sheet is painted at x = 20, yet only the tab itself can be picked.
        EXPECT_EQ(HitStack(stack, wxPoint(20, y)), 0u) << "on the body beside tab " << i + 1;
    }
}

TEST(HitTestTabPreview, RepeatedClicksStepThroughOverlappingTabs) {
    // Two tabs of 200 mm on a 297 mm edge overlap from 97 to 200 mm.
    Stack stack{.height = 2000, .count = 2};
    // Millimetres become pixels by 240 / 297 after a top margin of 5: 150 mm lies at y = 5 + 121 =
    // 126, under both tabs, and 20 mm at y = 5 + 16 = 21, under the first alone.
    const wxPoint both(kTabColumn, 5 + 150 * 240 / 297);
    const wxPoint firstOnly(kTabColumn, 5 + 20 * 240 / 297);
    // Where both tabs lie, 1 leads to 2 and 2 back to 1. Current 7 is not among the hits and acts
    // like 0. At the other point the first tab comes up whatever is current.
    const struct {
        unsigned int current;
        unsigned int atBoth;
        unsigned int atFirstOnly;
    } kCases[] = {{0, 1, 1}, {1, 2, 1}, {2, 1, 1}, {7, 1, 1}};
    for (const auto& c : kCases) {
        stack.current = c.current;
        EXPECT_EQ(HitStack(stack, both), c.atBoth) << c.current;
        EXPECT_EQ(HitStack(stack, firstOnly), c.atFirstOnly) << c.current;
    }
}

TEST(HitTestTabPreview, EveryTabUnderAPointComesUpInTurn) {
    // Twenty tabs of 40 mm would need 800 mm on an edge of 297, so they must overlap.
    Stack stack{.height = 400, .count = 20};
    const wxPoint point(kTabColumn, 125);
    std::vector<unsigned int> seen;
    stack.current = 0;
    // 25 clicks are more than the 20 tabs, so a full round fits in; the loop stops as soon as the
    // first answer comes back.
    for (int click = 0; click < 25; ++click) {
        // The answer becomes the current tab for the next click, as it does in the window's click
        // handler.
        stack.current = HitStack(stack, point);
        if (!seen.empty() && stack.current == seen.front()) break;
        seen.push_back(stack.current);
    }
    EXPECT_EQ(stack.current, seen.front()) << "after the last the first again";
    ASSERT_GE(seen.size(), 2u);
    // Sorted and without equal neighbours together mean strictly rising, so no tab comes up twice
    // in a round.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
}

TEST(HitTestTabPreview, TheHitBoxReachesTheDoubleClickDistanceBeyondAPulledOutTab) {
    Stack stack{.current = 1};
    const wxImage image = DrawStack(stack);
    const std::vector<ColourRun> runs = BrushRuns(image, kPulledColumn);
    ASSERT_EQ(runs.size(), 1u);
    const int y = (runs[0].top + runs[0].bottom) / 2;
    // Searching from the right for black skips the light grey shadow and finds the outline's outer
    // column.
    int edge = image.GetWidth() - 1;
    while (edge > 0 && !ColourNear(PixelAt(image, edge, y), *wxBLACK, 8)) --edge;
    const int reach = std::max(2, wxSystemSettings::GetMetric(wxSYS_DCLICK_X));
    // The image was drawn with tab 1 pulled out, but the hit test runs with none chosen: the hit
    // box reaches this far for a tab at rest as well.
    stack.current = 0;
    // The reach is inclusive: the pixel at exactly that distance still hits and the next one
    // doesn't. The distance comes from the system, so it is computed here as in the hit test.
    EXPECT_EQ(HitStack(stack, wxPoint(edge + reach, y)), 1u) << edge;
    EXPECT_EQ(HitStack(stack, wxPoint(edge + reach + 1, y)), 0u) << edge;
}

TEST(HitTestTabPreview, ExtremesFindATabOrNone) {
    // The cases differ in window, settings and point, so this test calls the hit test directly
    // instead of through HitStack, which fixes the window.
    const struct {
        const char* what;
        wxSize window;
        Stack stack;
        wxPoint point;
    } kCases[] = {
        {"empty window", {0, 0}, Stack{}, {0, 0}},
        {"window smaller than the margin", {3, 3}, Stack{}, {1, 1}},
        {"huge window", {INT_MAX, INT_MAX}, Stack{}, {INT_MAX / 3, INT_MAX / 2}},
        {"65,535 tabs", kStackWindow, Stack{.count = 65535}, {kTabColumn, 125}},
        {"current beyond the count", kStackWindow, Stack{.current = UINT_MAX}, {kTabColumn, 13}},
        {"spaces beyond the edge",
         kStackWindow,
         Stack{.above = UINT_MAX, .below = UINT_MAX},
         {kTabColumn, 13}},
        {"unit factor 0", kStackWindow, Stack{.factor = 0}, {kTabColumn, 13}},
        {"huge tab height", kStackWindow, Stack{.factor = 1, .height = UINT_MAX}, {kTabColumn, 13}},
        {"point far away", kStackWindow, Stack{}, {INT_MIN, INT_MAX}},
    };
    for (const auto& c : kCases) {
        const unsigned int hit = HitTestTabPreview(c.window, c.stack.pageSize, c.stack.factor,
                                                   c.stack.above, c.stack.below, c.stack.height,
                                                   c.stack.count, c.point, c.stack.current);
        // The rule for any input: the answer is 0 or a position that exists. Which tab it is stays
        // open here.
        EXPECT_LE(hit, c.stack.count) << c.what;
    }
}

// ------------------------------------------------------------------------------------------
// The magnified tab: 12.7 mm of tab extension in a 120 x 200 window is fitted to the width, so
// the tab box runs from (6, 15) to (114, 185).

const wxSize kTabWindow(120, 200);
// The second corner is inclusive, so the box is 109 by 171 pixels and its centre is (60, 100), the
// point the position tests compare with.
const wxRect kTabBox(wxPoint(6, 15), wxPoint(114, 185));

// By default "HH" is set across the middle of the tab in red, a colour that neither paper, outline
// nor shadow has.
struct Magnified {
    int orientation = 2;
    int position = 1;
    PdPageSize_e pageSize = PdPageSize_e::kQRA4Tab1;
    unsigned int factor = 10;
    double lineSpacing = 1.0;
    double points = 12;
    unsigned int height = 200;
    int textPosition = 0;
    bool bold = false;
    bool italic = false;
    const char* font = "Helvetica";
    wxColour colour = kTextRed;
    std::string text = "HH";
    int mode = kTabPreviewWithPaper;
    TabPreviewText shownAs = TabPreviewText::kAsPrinted;
};

// The bitmap keeps the full window size even when the view gets a smaller rectangle, so a case
// with another size also shows what happens outside that rectangle.
wxImage DrawMagnified(const Magnified& m, wxSize size = kTabWindow) {
    return Render(kTabWindow, [&](wxDC& dc) {
        DrawTabPreviewOrientationAndPosition(dc, wxRect(size), m.orientation, m.position,
                                             m.pageSize, m.factor, m.lineSpacing, m.points,
                                             m.height, m.textPosition, m.bold, m.italic, m.font,
                                             m.colour, m.text, m.mode, m.shownAs);
    });
}

// The limits let in edge pixels partly blended with the background. Paper and light grey fail on
// green and blue, black on red.
bool IsRedInk(const wxColour& c) { return c.Red() > 160 && c.Green() < 110 && c.Blue() < 110; }

// The box of the pixels that pass the test; empty when none does.
wxRect InkBox(const wxImage& image, const std::function<bool(const wxColour&)>& ink) {
    // The bounds start inverted, so left stays greater than right when no pixel passes, and the
    // result is an empty rectangle.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            if (!ink(PixelAt(image, x, y))) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return left > right ? wxRect() : wxRect(wxPoint(left, top), wxPoint(right, bottom));
}

int RedPixels(const wxImage& image, const wxRect& area) {
    return guitest::CountPixels(image, area, IsRedInk);
}

TEST(DrawTabPreviewOrientationAndPosition, PaperShadowAndADottedSheetEdge) {
    // Without text, each probed pixel can come only from the paper, its lines or the background.
    const wxImage image = DrawMagnified(Magnified{.text = ""});
    EXPECT_EQ(PixelAt(image, 60, 100), kPaper) << "inside the tab";
    EXPECT_EQ(PixelAt(image, 2, 100), kPaper) << "the sheet's edge";
    EXPECT_EQ(PixelAt(image, 100, 5), *wxWHITE) << "above the tab";
    EXPECT_TRUE(ColourNear(PixelAt(image, 60, 185), *wxBLACK, 8)) << "lower outline";
    EXPECT_TRUE(ColourNear(PixelAt(image, 114, 100), *wxBLACK, 8)) << "outer outline";
    EXPECT_TRUE(ColourNear(PixelAt(image, 115, 100), kLightGrey, 8)) << "shadow beside";
    EXPECT_TRUE(ColourNear(PixelAt(image, 7, 195), kLightGrey, 8)) << "shadow below";
    // Column 6 holds the side where the tab joins the sheet. Of its 160 pixels between 40 and 120
    // must be dark: a solid line would exceed that and a missing one fall short.
    const int black = guitest::CountPixels(image, wxRect(6, 20, 1, 160), [](const wxColour& c) {
        return ColourNear(c, *wxBLACK, 60);
    });
    EXPECT_GT(black, 160 / 4) << "the edge joining the tab is dotted";
    EXPECT_LT(black, 160 * 3 / 4) << "the edge joining the tab is dotted";
}

TEST(DrawTabPreviewOrientationAndPosition, TheTextLiesInItsBandForEachOrientationAndPosition) {
    // The lines are placed by their measured extent, which is larger than the visible ink, so the
    // ink may stay this far from the edge.
    constexpr int kSlack = 14;
    for (const int orientation : {0, 1, 2, 3}) {
        for (const int position : {0, 1, 2}) {
            const wxImage image =
                DrawMagnified(Magnified{.orientation = orientation, .position = position});
            const wxRect ink = InkBox(image, IsRedInk);
            ASSERT_FALSE(ink.IsEmpty()) << orientation << "/" << position;
            const std::string what = "orientation " + std::to_string(orientation) + ", position " +
                                     std::to_string(position);
            // Both ends of the box matter here, as the ink must not touch anything beyond the
            // outline.
            EXPECT_TRUE(kTabBox.Contains(ink)) << what;
            EXPECT_NEAR(ink.x + ink.width / 2, 60, 4) << what;
            if (position == 0) {
                EXPECT_LE(ink.y - kTabBox.y, kSlack) << what;
            } else if (position == 2) {
                EXPECT_LE(kTabBox.GetBottom() - ink.GetBottom(), kSlack) << what;
            } else {
                EXPECT_NEAR(ink.y + ink.height / 2, 100, 8) << what;
            }
            const bool upright = orientation == 2;
            // Two letters side by side are wider than high. Turned or stacked they are higher than
            // wide, so only orientation 2 may give a wide box.
            EXPECT_EQ(ink.width > ink.height, upright) << what;
        }
    }
}

// "H" and dots: the letter's end of the ink is the heavier one, so it tells where a line starts.
TEST(DrawTabPreviewOrientationAndPosition, RotatedTextStartsAtTheTopForZeroAndAtTheBottomForOne) {
    const struct {
        int orientation;
        bool startsTopOrLeft;
    } kCases[] = {{0, true}, {1, false}, {2, true}};
    for (const auto& c : kCases) {
        const wxImage image =
            DrawMagnified(Magnified{.orientation = c.orientation, .text = "H....."});
        const wxRect ink = InkBox(image, IsRedInk);
        ASSERT_FALSE(ink.IsEmpty());
        wxRect first = ink;
        wxRect second = ink;
        // The ink is halved along the reading direction: left and right for text across, upper and
        // lower for turned text. The half with the H has more red pixels than the one with dots
        // only.
        if (c.orientation == 2) {
            first.width = second.width = ink.width / 2;
            second.x += first.width;
        } else {
            first.height = second.height = ink.height / 2;
            second.y += first.height;
        }
        EXPECT_EQ(RedPixels(image, first) > RedPixels(image, second), c.startsTopOrLeft)
            << c.orientation;
    }
}

TEST(DrawTabPreviewOrientationAndPosition, StackedCharactersFormOneCentredColumn) {
    const wxImage image = DrawMagnified(Magnified{.orientation = 3, .text = "HWH"});
    const wxRect ink = InkBox(image, IsRedInk);
    ASSERT_FALSE(ink.IsEmpty());
    std::vector<wxRect> glyphs;
    bool inGlyph = false;
    // Rows without ink separate the glyphs, and each change from an empty row to an inked one
    // opens a new rectangle.
    for (int y = ink.y; y <= ink.GetBottom() + 1; ++y) {
        const bool row = RedPixels(image, wxRect(ink.x, y, ink.width, 1)) > 0;
        if (row && !inGlyph) glyphs.emplace_back(ink.x, y, 0, 0);
        if (row) {
            // The strip spans the image's full width so that the x found in it is already an image
            // coordinate; only y has to be put back.
            const wxRect rowInk =
                InkBox(image.GetSubImage(wxRect(0, y, image.GetWidth(), 1)), IsRedInk);
            wxRect& glyph = glyphs.back();
            // Height 0 marks a glyph just opened. Its first row replaces the placeholder, which
            // began at the left of the whole ink and would otherwise distort the glyph's box.
            glyph = glyph.height == 0 ? wxRect(rowInk.x, y, rowInk.width, 1)
                                      : glyph.Union(wxRect(rowInk.x, y, rowInk.width, 1));
        }
        inGlyph = row;
    }
    ASSERT_EQ(glyphs.size(), 3u) << "one glyph below the other";
    for (const wxRect& glyph : glyphs) {
        // Halving widths in whole pixels can shift a centre slightly, hence the tolerance of 1.5.
        EXPECT_NEAR(glyph.x + glyph.width / 2.0, glyphs[1].x + glyphs[1].width / 2.0, 1.5);
    }
    // The W must be wider than the H, or equal centres would not tell a centred column from one
    // aligned at the left.
    EXPECT_GT(glyphs[1].width, glyphs[0].width);
}

TEST(DrawTabPreviewOrientationAndPosition, TextIsClippedToTheTabBox) {
    for (const int orientation : {0, 1, 2, 3}) {
        const wxImage image = DrawMagnified(
            Magnified{.orientation = orientation, .points = 72, .text = "WWWWWWWW\rWWWW"});
        EXPECT_GT(RedPixels(image, kTabBox), 1000) << orientation;
        // Equal counts for window and box mean that no red pixel lies outside the box.
        EXPECT_EQ(RedPixels(image, wxRect(kTabWindow)), RedPixels(image, kTabBox)) << orientation;
    }
}

TEST(DrawTabPreviewOrientationAndPosition, TheTextPositionShiftsTheTextAcross) {
    const wxRect centred = InkBox(DrawMagnified(Magnified{}), IsRedInk);
    // 2 mm at 108 / 127 pixels per tenth of a millimetre.
    const wxRect shifted = InkBox(DrawMagnified(Magnified{.textPosition = 20}), IsRedInk);
    // 20 units * 108 / 127 = 17 pixels to the right, with the height unchanged.
    EXPECT_EQ(shifted.x - centred.x, 17);
    EXPECT_EQ(shifted.y, centred.y);
}

TEST(DrawTabPreviewOrientationAndPosition, LinesFollowOneAnotherByTheLineSpacing) {
    const wxRect one = InkBox(DrawMagnified(Magnified{.text = "HH"}), IsRedInk);
    // A carriage return separates the lines of the text.
    const wxRect two = InkBox(DrawMagnified(Magnified{.text = "HH\rHH"}), IsRedInk);
    const wxRect wide =
        InkBox(DrawMagnified(Magnified{.lineSpacing = 1.5, .text = "HH\rHH"}), IsRedInk);
    // A line's advance is the font's height, which exceeds the height of the capitals; two lines
    // therefore take more than twice the ink of one.
    EXPECT_GT(two.height, one.height * 2);
    EXPECT_GT(wide.height, two.height);
    EXPECT_NEAR(two.y + two.height / 2, 100, 8) << "the block stays centred";
}

TEST(DrawTabPreviewOrientationAndPosition, TextOnlyFillsTheRectangleWithoutPaper) {
    const wxImage image = DrawMagnified(Magnified{.mode = kTabPreviewTextOnly});
    // In the mode with paper this pixel would belong to the sheet's strip and the next one to its
    // shadow.
    EXPECT_EQ(PixelAt(image, 2, 100), *wxWHITE);
    EXPECT_EQ(PixelAt(image, 7, 195), *wxWHITE);
    const wxRect ink = InkBox(image, IsRedInk);
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_NEAR(ink.x + ink.width / 2, 60, 3);
    // In this mode points are taken as pixels. With the scale of the paper mode the letters would
    // come from a font of 36 pixels and be far too high.
    EXPECT_LT(ink.height, 14) << "12 points as 12 pixels";
}

TEST(DrawTabPreviewOrientationAndPosition, TheEdgeOnlyModeDrawsNoTabAndNoText) {
    // 7 and -1 are no modes of the enum; the view treats them like the edge-only mode.
    for (const int mode : {2, 7, -1}) {
        const wxImage image = DrawMagnified(Magnified{.mode = mode});
        EXPECT_EQ(PixelAt(image, 2, 100), kPaper) << mode;
        EXPECT_TRUE(ColourNear(PixelAt(image, 6, 100), *wxBLACK, 8)) << mode;
        EXPECT_TRUE(ColourNear(PixelAt(image, 7, 100), kLightGrey, 8)) << mode;
        EXPECT_EQ(PixelAt(image, 60, 100), *wxWHITE) << mode;
        EXPECT_EQ(RedPixels(image, wxRect(kTabWindow)), 0) << mode;
    }
}

TEST(DrawTabPreviewOrientationAndPosition, FailedPreconditionsLeaveTheWindowWhite) {
    const struct {
        const char* what;
        Magnified m;
        wxSize size;
    } kCases[] = {
        {"no tab paper", {.pageSize = PdPageSize_e::kLetter}, kTabWindow},
        {"no font name", {.font = nullptr}, kTabWindow},
        {"no tab height", {.height = 0}, kTabWindow},
        {"font size 0", {.points = 0}, kTabWindow},
        {"negative font size", {.points = -3}, kTabWindow},
        {"window too low", {}, {120, 12}},
        {"window too narrow for the tab", {}, {12, 200}},
        {"unit factor 0", {.factor = 0}, kTabWindow},
        {"text only in no height", {.mode = kTabPreviewTextOnly}, {120, 0}},
    };
    for (const auto& c : kCases) EXPECT_TRUE(AllWhite(DrawMagnified(c.m, c.size))) << c.what;
}

TEST(DrawTabPreviewOrientationAndPosition, AnUnlistedFontDrawsThePaperWithoutText) {
    // The font is looked up only after the paper is drawn, so an unknown name costs the text and
    // not the tab.
    const wxImage image = DrawMagnified(Magnified{.font = "NoSuchFont"});
    EXPECT_EQ(PixelAt(image, 60, 100), kPaper);
    EXPECT_EQ(RedPixels(image, wxRect(kTabWindow)), 0);
}

TEST(DrawTabPreviewOrientationAndPosition, AnInvalidColourDrawsBlack) {
    // The null colour fails IsOk and the view takes black instead, so no red may appear.
    const wxImage image = DrawMagnified(Magnified{.colour = wxNullColour});
    EXPECT_EQ(RedPixels(image, wxRect(kTabWindow)), 0);
    EXPECT_GT(guitest::CountPixels(image, kTabBox, guitest::IsInk), 50);
}

TEST(DrawTabPreviewOrientationAndPosition, ExtremesDrawWithoutFailing) {
    // Each case runs in all three modes. There is no expected picture: what counts is that drawing
    // returns and the image is valid.
    const Magnified kCases[] = {
        {.points = 1e12},
        {.points = 1e-9},
        {.lineSpacing = 1e300, .text = "A\rB\rC"},
        {.lineSpacing = -5, .text = "A\rB"},
        {.height = UINT_MAX},
        {.factor = 1, .height = 1},
        {.textPosition = INT_MAX},
        {.textPosition = INT_MIN},
        {.orientation = 3, .text = std::string(2000, 'W')},
        {.text = std::string("\xff\xfe\x00\x01\x1b\r\r", 7)},
        {.font = "Ryumin-Light", .text = std::string("\xe6\x97\xff\x00", 4)},
    };
    for (const Magnified& m : kCases) {
        for (const int mode : {0, 1, 2}) {
            Magnified variant = m;
            variant.mode = mode;
            const wxImage image = DrawMagnified(variant);
            EXPECT_TRUE(image.IsOk());
        }
    }
}

// ------------------------------------------------------------------------------------------
// Screen faces

TEST(TabPreviewScreenFace, LatinRowsShowTheirLabelAndJapaneseRowsAFreeFace) {
    EXPECT_EQ(TabPreviewScreenFace("Helvetica"), "Helvetica");
    // The row's label can differ from the printer font's name, so the screen face is not simply
    // the name passed in.
    EXPECT_EQ(TabPreviewScreenFace("Univers-CondensedBold"), "Univers 47 CondensedLight");
    // An unknown or null name gives the empty face, which stands for the default font.
    EXPECT_EQ(TabPreviewScreenFace("NoSuchFont"), "");
    EXPECT_EQ(TabPreviewScreenFace(nullptr), "");
    const wxString mincho = TabPreviewScreenFace("Ryumin-Light");
    const wxString gothic = TabPreviewScreenFace("GothicBBB-Medium");
    // Without the two faces installed there is nothing to compare, so the test skips instead of
    // failing.
    if (mincho.empty() || gothic.empty()) {
        GTEST_SKIP() << "the Japanese faces IPAMincho and IPAGothic (fonts-ipafont-mincho, "
                        "fonts-ipafont-gothic) are not installed";
    }
    EXPECT_EQ(mincho, "IPAMincho");
    EXPECT_EQ(gothic, "IPAGothic");
}

// Whether the font that fontconfig gives for the family has a glyph for every character.
bool FaceCovers(const wxString& family, const wxString& text) {
    // The family name is not compared, because fontconfig returns its nearest match even for a
    // family that isn't installed. What decides is the character set of the font it would really
    // use.
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(family.utf8_str().data()));
    // Both substitutions have to run before FcFontMatch; they apply the configured rules and fill
    // in the defaults that matching relies on.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(nullptr, pattern, &result);
    FcCharSet* glyphs = nullptr;
    // The character set is owned by the matched font's pattern, so that pattern may be destroyed
    // only after the loop has used the set.
    bool covers =
        font != nullptr && FcPatternGetCharSet(font, FC_CHARSET, 0, &glyphs) == FcResultMatch;
    for (const wxUniChar c : text) {
        // Spaces and control characters need no glyph and are passed over; the first uncovered
        // character makes the result false for good.
        if (covers && c.GetValue() > ' ') {
            covers = FcCharSetHasChar(glyphs, static_cast<FcChar32>(c.GetValue()));
        }
    }
    if (font != nullptr) FcPatternDestroy(font);
    FcPatternDestroy(pattern);
    return covers;
}

// Hangul and Chinese in a Latin printer font take a face that has their glyphs; a text the
// screen face can show keeps it.
TEST(TabPreviewCoveringFace, ATextTheScreenFaceLacksTakesAFaceWithItsGlyphs) {
    const struct {
        const char* what;
        const char* font;
        const char* text;
        bool ownFace;  // the screen face itself
    } kCases[] = {
        {"Latin text", "Helvetica", "Sample", true},
        {"no text", "Helvetica", "", true},
        {"Hangul", "Helvetica", "\xec\x83\x98\xed\x94\x8c", false},
        {"Hangul with Latin", "Times-Roman", "Tab \xed\x83\xad", false},
        {"Simplified Chinese", "ArialMT", "\xe7\xa4\xba\xe4\xbe\x8b", false},
        {"Traditional Chinese", "Helvetica", "\xe7\xaf\x84\xe4\xbe\x8b", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const wxString text = wxString::FromUTF8(c.text);
        const wxString face = TabPreviewCoveringFace(c.font, text);
        // Which face covers Hangul or Chinese depends on the installed fonts, so these cases check
        // the coverage and not a name.
        EXPECT_TRUE(FaceCovers(face, text)) << face;
        if (c.ownFace) {
            EXPECT_EQ(face, TabPreviewScreenFace(c.font));
        }
        // A second call with the same arguments must give the same face, or the text could change
        // its look between two paints.
        EXPECT_EQ(TabPreviewCoveringFace(c.font, text), face) << "the same every time";
    }
    const wxString mincho = TabPreviewScreenFace("Ryumin-Light");
    if (!mincho.empty()) {
        // The character is one the Mincho face has, so no other face may be looked for.
        EXPECT_EQ(TabPreviewCoveringFace("Ryumin-Light", wxString::FromUTF8("\xe6\x97\xa5")),
                  mincho)
            << "a Japanese face keeps its own glyphs";
    }
}

// The font the view leaves selected in the DC: the row's screen face in the chosen style. (GTK
// fonts draw Unicode whatever encoding they are made with: a Latin row's text is ISO 8859-1
// through its conversion.)
TEST(DrawTabPreviewOrientationAndPosition, TheFontIsTheScreenFaceInTheChosenStyle) {
    const struct {
        const char* font;
    } kCases[] = {{"Helvetica"}, {"Ryumin-Light"}, {"GothicBBB-Medium"}};
    for (const auto& c : kCases) {
        // The DC exists only while Render runs, so the font is copied out inside the callback and
        // examined afterwards.
        wxFont font;
        Render(kTabWindow, [&](wxDC& dc) {
            DrawTabPreviewOrientationAndPosition(dc, wxRect(kTabWindow), 2, 1,
                                                 PdPageSize_e::kQRA4Tab1, 10, 1.0, 12, 200, 0, true,
                                                 true, c.font, kTextRed, "A", kTabPreviewWithPaper);
            font = dc.GetFont();
        });
        ASSERT_TRUE(font.IsOk()) << c.font;
        // A Japanese face that is not installed leaves the default: the glyph test below skips.
        const wxString face = TabPreviewScreenFace(c.font);
        // An empty face leaves the choice to the toolkit, and then there is no name to expect.
        // Weight and style are checked in any case.
        if (!face.empty()) {
            EXPECT_EQ(font.GetFaceName(), face) << c.font;
        }
        EXPECT_EQ(font.GetWeight(), wxFONTWEIGHT_BOLD) << c.font;
        EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_ITALIC) << c.font;
    }
}

TEST(TabPreviewScreenFace, TheJapaneseFontsDrawTheirOwnGlyphs) {
    if (TabPreviewScreenFace("Ryumin-Light").empty() ||
        TabPreviewScreenFace("GothicBBB-Medium").empty()) {
        GTEST_SKIP() << "the Japanese faces IPAMincho and IPAGothic (fonts-ipafont-mincho, "
                        "fonts-ipafont-gothic) are not installed";
    }
    const std::string text = "\xe6\x97\xa5\xe6\x9c\xac";  // 日本
    const wxImage mincho = DrawMagnified(Magnified{.font = "Ryumin-Light", .text = text});
    const wxImage gothic = DrawMagnified(Magnified{.font = "GothicBBB-Medium", .text = text});
    const wxImage latin = DrawMagnified(Magnified{.font = "Helvetica", .text = text});
    const int minchoInk = RedPixels(mincho, kTabBox);
    const int gothicInk = RedPixels(gothic, kTabBox);
    EXPECT_GT(minchoInk, 100);
    EXPECT_GT(gothicInk, 100);
    // The ink of the two faces must differ by more than a twentieth. Equal amounts would suggest
    // that both names ended in the same fallback face.
    EXPECT_GT(std::abs(minchoInk - gothicInk), minchoInk / 20) << "two different faces";
    // Two characters in a Japanese face, six Latin-1 characters in a Latin one.
    EXPECT_GT(InkBox(latin, IsRedInk).width, InkBox(mincho, IsRedInk).width);
}

// The window's own text in a script that a Latin face lacks shows the script's glyphs, as the
// toolkit shows a label of that text in the face that covers it; as printed its bytes show instead,
// the controls among them as the toolkit's boxes of hexadecimal digits.
TEST(DrawTabPreviewOrientationAndPosition, TheSampleShowsItsScriptInALatinFace) {
    const struct {
        const char* language;
        const char* text;
    } kCases[] = {{"Korean", "\xec\x83\x98\xed\x94\x8c"},
                  {"Simplified Chinese", "\xe7\xa4\xba\xe4\xbe\x8b"},
                  {"Traditional Chinese", "\xe7\xaf\x84\xe4\xbe\x8b"},
                  {"Japanese", "\xe3\x82\xb5\xe3\x83\xb3\xe3\x83\x97\xe3\x83\xab"}};
    // The text-only mode takes points as pixels, so the same number serves for the view and for
    // the label drawn directly.
    constexpr int kPixels = 24;
    const char* const font = "Helvetica";
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.language);
        // Renders the same text once per way of showing it; all other settings stay equal, so a
        // difference in the box comes from that choice.
        const auto ink = [&](TabPreviewText shownAs) {
            return InkBox(DrawMagnified(Magnified{.points = kPixels,
                                                  .font = font,
                                                  .text = c.text,
                                                  .mode = kTabPreviewTextOnly,
                                                  .shownAs = shownAs}),
                          IsRedInk);
        };
        // The reference is drawn with plain DrawText in the covering face, without the view's
        // layout.
        const wxRect label = InkBox(
            Render(kTabWindow,
                   [&](wxDC& dc) {
                       dc.SetFont(wxFont(wxSize(0, kPixels), wxFONTFAMILY_DEFAULT,
                                         wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                                         TabPreviewCoveringFace(font, wxString::FromUTF8(c.text))));
                       dc.SetTextForeground(kTextRed);
                       dc.DrawText(wxString::FromUTF8(c.text), 0, 0);
                   }),
            IsRedInk);
        ASSERT_FALSE(label.IsEmpty());
        // A pixel apart at most: the view places its text by its own rounding.
        const wxRect shown = ink(TabPreviewText::kAsLabel);
        // Only the sizes are compared, since the label is drawn at the corner and the view centres
        // its text.
        EXPECT_NEAR(shown.width, label.width, 1);
        EXPECT_NEAR(shown.height, label.height, 1);
        // As printed each byte is a character, so the text must be wider by at least half a
        // character of 24 pixels.
        EXPECT_GT(ink(TabPreviewText::kAsPrinted).width, label.width + kPixels / 2);
    }
}

// ------------------------------------------------------------------------------------------
// Both views in windows, the stack clicked with real input.

class TabPreviewWindows : public guitest::FrameTest {
protected:
    // What the handlers read and write; owned by the fixture, never a test's local.
    struct State {
        // The same two overlapping tabs of 200 mm as in the hit test for repeated clicks, so the
        // same point lies on both.
        Stack stack{.height = 2000, .count = 2};
        int clicks = 0;
        int orientation = 2;
        const char* font = "Helvetica";
        std::string text;  // empty: the current tab's number
    };

    void SetUp() override {
        guitest::FrameTest::SetUp();
        // Each handler captures its own shared pointer, so the state outlives the fixture's member
        // for as long as a handler can still run.
        m_state = std::make_shared<State>();
        // The panels are children of the frame's panel, and wx destroys children with their
        // parent; the fixture keeps plain pointers and deletes nothing.
        m_stack = new TvCcParentDrawnPanel(Panel(), wxID_ANY, wxPoint(10, 10), kStackWindow);
        m_tab = new TvCcParentDrawnPanel(Panel(), wxID_ANY, wxPoint(230, 10), kTabWindow);
        const std::shared_ptr<State> state = m_state;
        for (wxWindow* window : {static_cast<wxWindow*>(m_stack), static_cast<wxWindow*>(m_tab)}) {
            // With this style the paint handler is responsible for the whole background, and no
            // separate erase makes the view flicker. Both views clear the DC first, which meets
            // that duty.
            window->SetBackgroundStyle(wxBG_STYLE_PAINT);
        }
        m_stack->Bind(wxEVT_PAINT, [state, stack = m_stack](wxPaintEvent&) {
            wxBufferedPaintDC dc(stack);
            const Stack& s = state->stack;
            // The sizes come from the client area, as they do in the click handler. If the two
            // differed, clicks would be tested against another layout than the painted one.
            DrawTabPreviewGeneric(dc, stack->GetClientSize(), stack->GetParent()->GetFont(),
                                  s.pageSize, s.factor, s.above, s.below, s.height, s.count,
                                  s.current);
        });
        m_tab->Bind(wxEVT_PAINT, [state, tab = m_tab](wxPaintEvent&) {
            wxBufferedPaintDC dc(tab);
            // Without a text of its own the tab shows the current number, so a click on the stack
            // changes this view as well.
            const std::string text =
                state->text.empty() ? "Tab " + std::to_string(state->stack.current) : state->text;
            DrawTabPreviewOrientationAndPosition(dc, wxRect(tab->GetClientSize()),
                                                 state->orientation, 1, state->stack.pageSize,
                                                 state->stack.factor, 1.0, 12, 200, 0, true, false,
                                                 state->font, kTextRed, text, kTabPreviewWithPaper);
        });
        // A second click at the same point arrives as a double click.
        const auto click = [state, stack = m_stack, tab = m_tab](wxMouseEvent& e) {
            Stack& s = state->stack;
            // The current tab goes in and the new one comes out into the same field; this feedback
            // makes repeated clicks step on.
            s.current = HitTestTabPreview(stack->GetClientSize(), s.pageSize, s.factor, s.above,
                                          s.below, s.height, s.count, e.GetPosition(), s.current);
            // The tests wait on this counter, because a click may leave the current tab unchanged
            // and then couldn't be noticed by it.
            ++state->clicks;
            stack->Refresh();
            // The magnified tab depends on the current number too, so both panels are repainted.
            tab->Refresh();
        };
        m_stack->Bind(wxEVT_LEFT_DOWN, click);
        // Without this binding the second of two quick clicks would not reach the handler, and
        // stepping would miss a tab.
        m_stack->Bind(wxEVT_LEFT_DCLICK, click);
        // The windows must have been painted before a test clicks or captures them.
        EXPECT_TRUE(guitest::WaitForPaint(Frame()));
    }

    std::shared_ptr<State> m_state;
    TvCcParentDrawnPanel* m_stack = nullptr;
    TvCcParentDrawnPanel* m_tab = nullptr;
};

TEST_F(TabPreviewWindows, RealClicksStepThroughTheTabsUnderThePointer) {
    const wxPoint both(kTabColumn, 5 + 150 * 240 / 297);
    // The click at (150, 125) lies beside the stack and sets the current tab to 0, so the last
    // click begins again at tab 1.
    const struct {
        wxPoint at;
        unsigned int current;
    } kClicks[] = {{both, 1}, {both, 2}, {both, 1}, {{150, 125}, 0}, {both, 1}};
    for (const auto& click : kClicks) {
        // Real input arrives asynchronously. The count is read before the click and waited for
        // afterwards, so the state is compared only once the handler has run.
        const int before = m_state->clicks;
        guitest::Click(m_stack, click.at);
        ASSERT_TRUE(guitest::WaitUntil([&] { return m_state->clicks == before + 1; }));
        EXPECT_EQ(m_state->stack.current, click.current);
    }
    // The last click only requested a repaint; the capture must wait until it is done.
    ASSERT_TRUE(guitest::WaitForPaint(Frame()));
    const wxImage stack = guitest::CaptureWindow(m_stack);
    ASSERT_TRUE(stack.IsOk());
    const std::vector<ColourRun> pulled = BrushRuns(stack, kPulledColumn);
    ASSERT_EQ(pulled.size(), 1u) << "the chosen tab sticks out on the screen";
    // Tab 1 was chosen last, so the tab that sticks out has brush 0.
    EXPECT_EQ(pulled[0].colour, kTabPreviewBrushes[0].GetColour());
    EXPECT_GT(RedPixels(guitest::CaptureWindow(m_tab), kTabBox), 50);
    guitest::SaveScreenshot("tab_previews", Frame());
}

// For review: fifteen tabs with the fifth pulled out, and the magnified tab in each orientation
// with two lines of Japanese text.
TEST_F(TabPreviewWindows, ScreenshotsOfEveryOrientation) {
    // Fifteen tabs run past the eleven brushes, so the pictures show the colours starting over as
    // well.
    m_state->stack = Stack{.count = 15, .current = 5};
    m_state->font = "Ryumin-Light";
    // The carriage return between the characters makes two lines, which shows in which direction
    // each orientation sets the next line.
    m_state->text = "\xe7\xac\xac\xe4\xb8\x80\xe7\xab\xa0\r\xe6\xa6\x82\xe8\xa6\x81";
    for (const int orientation : {0, 1, 2, 3}) {
        m_state->orientation = orientation;
        m_stack->Refresh();
        m_tab->Refresh();
        // The state was changed directly and not by a click, so the refresh and this wait are what
        // bring the new orientation to the screen.
        ASSERT_TRUE(guitest::WaitForPaint(Frame()));
        // A low bound on the red pixels makes sure the saved picture has text in it; its look is
        // not judged here.
        EXPECT_GT(RedPixels(guitest::CaptureWindow(m_tab), kTabBox), 50) << orientation;
        guitest::SaveScreenshot("tab_previews_orientation_" + std::to_string(orientation), Frame());
    }
}

}  // namespace
