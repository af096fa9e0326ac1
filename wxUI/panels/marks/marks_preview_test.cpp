// The Marks panel's picture of the sheet: which changes repaint it, its caption and icon, and
// the pixels on screen.

#include <cstring>
#include <functional>

#include "app/set_instances.h"
#include "wxUI/panels/marks/marks_panel_fixture.h"
#include "wxUI/preview/cut_marks_image.h"
#include "wxUI/preview/illustration_traits.h"
#include "wxUI/preview/illustrations.h"
#include "wxUI/preview/image_store.h"

namespace {

// Whether the icon's opaque pixels appear anywhere in the image's bottom strip, where the
// caption line is; its clear pixels show what lies below.
bool ShowsIcon(wxImage const& capture, wxImage const& icon) {
    auto opaque = [&icon](int u, int v) { return !icon.HasAlpha() || icon.GetAlpha(u, v) == 255; };
    int const top = std::max(0, capture.GetHeight() - 40);
    for (int y = top; y + icon.GetHeight() <= capture.GetHeight(); ++y)
        for (int x = 0; x + icon.GetWidth() <= capture.GetWidth(); ++x) {
            bool same = true;
            for (int v = 0; same && v < icon.GetHeight(); ++v)
                for (int u = 0; same && u < icon.GetWidth(); ++u)
                    same = !opaque(u, v) ||
                           guitest::ColourNear(guitest::PixelAt(capture, x + u, y + v),
                                               guitest::PixelAt(icon, u, v), 8);
            if (same) return true;
        }
    return false;
}

using Change = std::function<void(PrinterDriverApp&)>;

template <typename Dt, typename V>
Change Set(V value) {
    return [value](PrinterDriverApp& app) { app.SetValueWithUndo<Dt>(value); };
}

// The custom width and height are set only together.
Change SetCustomSize(unsigned width, unsigned height) {
    return [width, height](PrinterDriverApp& app) {
        PdTrimLineCustomSizeGroup_t const values(width, height, nullptr, nullptr, nullptr, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr, nullptr,
                                                 nullptr, nullptr);
        app.SetValuesWithUndo(PdSetMode_e::NewAction, values);
    };
}

// Each of the sixteen settings the picture is drawn from, changed by a user's set, repaints it;
// the two other settings of the page and settings of other pages do not.
TEST_F(MarksPanelTest, ThePreviewRepaintsOnItsSixteenSettingsAndOnNoOther) {
    struct Case {
        char const* name;
        Change change;
        bool repaints;
    };
    Case const kCases[] = {
        {"front side only", Set<DtCutMarkDuplex>(PdCutMarkDuplex_e::kOnlyFront), false},
        {"line width", Set<DtTrimLineWidth>(3), false},
        {"date stamp", Set<DtDateStamp>(PdDateStamp_e::kAll), false},
        {"glossy", Set<DtGlossy>(PdGlossy_e::kTrue), false},
        {"cut marks", Set<DtCutMarks>(PdCutMarks_e::kCornerCenter), true},
        {"scope", Set<DtCutMarkScope>(PdCutMarkScope_e::kPerSheet), true},
        {"type", Set<DtCutMarkType>(PdCutMarkType_e::kType3), true},
        {"cut length", Set<DtCutLength>(50000), true},
        {"horizontal shift", Set<DtCutMarkHoriShift>(10000), true},
        {"vertical shift", Set<DtCutMarkVertShift>(-10000), true},
        {"orientation", Set<DtOrientation>(PdOrientation_e::kLand), true},
        {"imposition", Set<DtLayout>(PdLayout_e::kAdhBinding), true},
        {"N-up, which a plug-in call leaves alone",
         [](PrinterDriverApp& a) {
             a.SetLaunchFlags(kLaunchNone);
             a.SetValueWithUndo<DtNUpCount>(PdNUpCount_e::k4);
             a.SetLaunchFlags(kLaunchVask);
         },
         true},
        {"trim line", Set<DtTrimLine>(PdTrimLine_e::kBrokenLine), true},
        {"trim line size", Set<DtTrimLineSize>(PdTrimLineSize_e::kA3), true},
        {"custom width", SetCustomSize(1500000, 2970000), true},
        {"custom height", SetCustomSize(1500000, 2000000), true},
        {"colour", Set<DtTrimLineColor>(PdTrimLineColor_e::kCyan), true},
        {"margin", Set<DtTrimLineMargin>(50000), true},
        {"PDF trim box", Set<DtTrimUsePdfTrimBox>(PdTrimUsePdfTrimBox_e::kTrue), true},
    };
    EnableAll();
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1024, 768)));
    wxWindow* const preview = Find("MARKS_IMG_CUTMARKS");
    ASSERT_NE(preview, nullptr);
    std::shared_ptr<int> const paints = PdCountPaints(preview);
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(guitest::WaitForPaint(preview));
        PdCoreData const before = Record();
        int const painted = *paints;
        c.change(app);
        ASSERT_NE(std::memcmp(&before, &Record(), sizeof before), 0) << "the set took";
        ASSERT_TRUE(guitest::WaitForPaint(preview));
        EXPECT_EQ(*paints > painted, c.repaints);
    }
    PdTraitList sixteen;
    AddCutMarksTraits(Record(), sixteen);
    EXPECT_EQ(sixteen.size(), 16u);

    // The type from its radio button, as a user clicks it.
    ASSERT_TRUE(guitest::WaitForPaint(preview));
    int const painted = *paints;
    app.SetValueWithUndo<DtCutMarks>(PdCutMarks_e::kCorner);
    guitest::Click(Find("MARKS_RB_CUTMARKTYPE_TYPE2"));
    EXPECT_TRUE(guitest::WaitUntil(
        [this] { return Record().Member<DtCutMarkType>() == PdCutMarkType_e::kType2; }));
    ASSERT_TRUE(guitest::WaitForPaint(preview));
    EXPECT_GT(*paints, painted);
}

// The caption and icon from the record, and the icon and picture as the screen shows them.
TEST_F(MarksPanelTest, TheCaptionAndIconFollowTheMarksAndTheTrimLine) {
    struct Case {
        char const* name;
        PdCutMarks_e marks;
        PdCutMarkType_e type;
        PdTrimLine_e line;
        PdTrimUsePdfTrimBox_e trimBox;
        char const* caption;  // null: the trim-line size text
        bool cornerIcon;
    };
    Case const kCases[] = {
        {"corner, type 2", PdCutMarks_e::kCorner, PdCutMarkType_e::kType2, PdTrimLine_e::kOff,
         PdTrimUsePdfTrimBox_e::kFalse, "Type 2", true},
        {"corner and centre, type 3", PdCutMarks_e::kCornerCenter, PdCutMarkType_e::kType3,
         PdTrimLine_e::kOff, PdTrimUsePdfTrimBox_e::kFalse, "Type 3", true},
        {"centre, solid line from its size", PdCutMarks_e::kCenter, PdCutMarkType_e::kType2,
         PdTrimLine_e::kSolidLine, PdTrimUsePdfTrimBox_e::kFalse, nullptr, false},
        {"off, no line", PdCutMarks_e::kOff, PdCutMarkType_e::kType1, PdTrimLine_e::kOff,
         PdTrimUsePdfTrimBox_e::kFalse, " ", false},
        {"centre, line from the PDF trim box", PdCutMarks_e::kCenter, PdCutMarkType_e::kType1,
         PdTrimLine_e::kBrokenLine, PdTrimUsePdfTrimBox_e::kTrue, " ", false},
    };
    app.SetLaunchFlags(kLaunchVask);
    app.SetMeasureUnit(PdMeasureUnit_e::kMetric);
    Record().Member<DtTrimLineSize>().Set(PdTrimLineSize_e::kA3);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1024, 768)));
    wxWindow* const preview = Find("MARKS_IMG_CUTMARKS");
    ASSERT_NE(preview, nullptr);
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        app.SetValueWithUndo<DtCutMarks>(c.marks);
        app.SetValueWithUndo<DtCutMarkType>(c.type);
        app.SetValueWithUndo<DtTrimLine>(c.line);
        app.SetValueWithUndo<DtTrimUsePdfTrimBox>(c.trimBox);
        PdIllustrationCaption const caption = m_panel->GetCutMarksPreviewCaption();
        EXPECT_EQ(caption.text, c.caption != nullptr ? wxString::FromUTF8(c.caption)
                                                     : wxString("A3\n297.0x420.0 mm"));
        wxImage const& expected =
            c.cornerIcon ? GetCutMarkCornerIcon(Record()) : PdHeldImage("CUTMARKS_IMG_CORNER_OFF");
        ASSERT_EQ(caption.icon, &expected);
        ASSERT_TRUE(guitest::WaitForPaint(preview));
        wxImage const capture = guitest::CaptureWindow(preview);
        ASSERT_TRUE(capture.IsOk());
        EXPECT_TRUE(ShowsIcon(capture, expected)) << "the icon under the picture";
        if (c.cornerIcon) {
            EXPECT_FALSE(ShowsIcon(capture, PdHeldImage("CUTMARKS_IMG_CORNER_OFF")));
        }
        // The composed picture fills the middle: the paper, not the window's white.
        wxRect const middle(capture.GetWidth() / 3, capture.GetHeight() / 3, capture.GetWidth() / 3,
                            capture.GetHeight() / 3);
        EXPECT_GT(guitest::CountPixels(capture, middle,
                                       [](wxColour const& colour) {
                                           return !guitest::ColourNear(colour, *wxWHITE, 8);
                                       }),
                  middle.GetWidth() * middle.GetHeight() / 2);
    }
}

TEST_F(MarksPanelTest, TheTrimLineColourChangesThePictureOnScreen) {
    app.SetLaunchFlags(kLaunchVask);
    Record().Member<DtTrimLine>().Set(PdTrimLine_e::kSolidLine);
    Record().Member<DtTrimLineColor>().Set(PdTrimLineColor_e::kBlack);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1024, 768)));
    wxWindow* const preview = Find("MARKS_IMG_CUTMARKS");
    ASSERT_TRUE(guitest::WaitForPaint(preview));
    wxImage const before = guitest::CaptureWindow(preview);
    auto* colour = Find<PdCcChoice>("MARKS_CH_TRIMLINECOLOR");
    colour->SetSelection(colour->FindIndexByValue(PdNumberOf(PdTrimLineColor_e::kMagenta)), true);
    ASSERT_TRUE(guitest::WaitForPaint(preview));
    wxImage const after = guitest::CaptureWindow(preview);
    ASSERT_EQ(after.GetSize(), before.GetSize());
    // The frame's pixels, scaled into the window, turn from grey to a mix with magenta.
    int turned = 0;
    for (int y = 0; y < after.GetHeight(); ++y)
        for (int x = 0; x < after.GetWidth(); ++x) {
            wxColour const now = guitest::PixelAt(after, x, y);
            turned += !guitest::ColourNear(now, guitest::PixelAt(before, x, y), 4) &&
                      now.Red() > now.Green() + 40 && now.Blue() > now.Green() + 40;
        }
    EXPECT_GT(turned, 100) << "a magenta frame";
    guitest::SaveScreenshot("marks-panel-magenta-trim-line", m_host);
}

}  // namespace
