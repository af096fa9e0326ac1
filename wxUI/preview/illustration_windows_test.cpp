// The panels' image windows painted as the panels paint them, on a private X server: each shows
// its picture of the record, a repaint with unchanged settings composes nothing, and screenshots
// of every picture for a few typical records.

#include "wxUI/preview/illustration_windows.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/model/defaults.h"
#include "wxUI/controls/parent_drawn_panel.h"
#include "wxUI/preview/cut_marks_image.h"
#include "wxUI/preview/illustration_caches.h"
#include "wxUI/preview/illustration_pattern.h"
#include "wxUI/preview/image_composition.h"
#include "wxUI/preview/print_preview.h"
#include "wxUI/testing/gui_harness.h"

namespace {

// The pitch is 124 pixels, and fifteen windows fill three rows of five.
constexpr int kSide = 122;
constexpr int kColumns = 5;

// What the paint handlers read and report; shared with them, never a test's local.
struct Painting {
    PdCoreData record = PdGetCoreDefaults();
    // Paints counted since the window was made, never reset.
    std::map<std::string, int> paints;
    // The size the painter returned at the window's last paint.
    std::map<std::string, wxSize> areas;
};

// Stands in for the panels, which supply the captions. The perfect binding picture has two
// windows, both found by the shared part of their names.
PdIllustrationCaption CaptionOf(const PdIllustrationWindow& row, const PdCoreData& record) {
    const std::string name = row.window;
    if (name == "MARKS_IMG_CUTMARKS") {
        const CutMarksCaption chosen = ChooseCutMarksCaption(record, "Type 1", "A4");
        return {chosen.caption, chosen.icon};
    }
    if (name.find("PERFECTBINDING") != std::string::npos) return {"A4 (210 x 297 mm)"};
    return {};
}

// Shows every row of the table in a window of its own. The handlers hold the painting data by
// shared pointer, so a late paint event still finds it alive.
class IllustrationWindowsTest : public guitest::FrameTest {
protected:
    // Every image window in a grid, painted from the shared record.
    void ShowAll() {
        int i = 0;
        for (const PdIllustrationWindow& row : PdIllustrationWindows()) {
            // Window 7 is in column 2 of row 1, at x = 5 + 2 * 124 = 253 and y = 5 + 124 = 129.
            const wxPoint at(5 + (i % kColumns) * (kSide + 2), 5 + (i / kColumns) * (kSide + 2));
            // The parent panel owns the window and deletes it, so nothing here does.
            auto* window = new TvCcParentDrawnPanel(Panel(), wxID_ANY, at, wxSize(kSide, kSide),
                                                    wxTAB_TRAVERSAL, row.window);
            // An empty handler that does not skip the event stops the default erasing, so the
            // pixels seen come from the paint handler.
            window->Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
            auto painting = m_painting;
            // Points into the static table, so it stays valid after the loop, when the events
            // arrive.
            const PdIllustrationWindow* shown = &row;
            window->Bind(wxEVT_PAINT, [painting, shown](wxPaintEvent& event) {
                painting->areas[shown->window] = PdPaintIllustration(
                    event, *shown, painting->record, CaptionOf(*shown, painting->record));
                ++painting->paints[shown->window];
            });
            m_windows[row.window] = window;
            ++i;
        }
        ASSERT_TRUE(AllPainted(1));
    }

    // The counts add up over the whole test, so the caller passes the total expected so far: 1
    // after ShowAll, 2 after the first RepaintAll.
    bool AllPainted(int times) {
        return guitest::WaitUntil([this, times] {
            for (const PdIllustrationWindow& row : PdIllustrationWindows()) {
                // A window not painted yet gets an entry of 0 here, which is below any count asked
                // for.
                if (m_painting->paints[row.window] < times) return false;
            }
            return true;
        });
    }

    // Refresh just marks the windows; the painting happens once the event loop runs, so a wait
    // with AllPainted has to follow.
    void RepaintAll() {
        for (auto& [name, window] : m_windows) window->Refresh();
    }

    std::shared_ptr<Painting> m_painting = std::make_shared<Painting>();
    std::map<std::string, wxWindow*> m_windows;
};

TEST_F(IllustrationWindowsTest, TheTableNamesFifteenWindowsOnce) {
    EXPECT_EQ(PdIllustrationWindows().size(), 15u);
    for (const PdIllustrationWindow& row : PdIllustrationWindows()) {
        // Comparing addresses also proves the names unique, since a repeated name would find the
        // earlier row.
        EXPECT_EQ(PdFindIllustrationWindow(row.window), &row);
        EXPECT_EQ(row.followsPageSize, row.image == PrintPreviewImage)
            << row.window << ": the print preview fits its strips to the paper";
    }
    EXPECT_EQ(PdFindIllustrationWindow("LAYOUT_IMG_NOTHING"), nullptr);
    EXPECT_EQ(PdFindIllustrationWindow("MARKS_IMG_CUTMARKS")->flags,
              unsigned{wxALIGN_RIGHT | wxALIGN_BOTTOM});
    EXPECT_EQ(PdFindIllustrationWindow("MARKS_IMG_CUTMARKS")->offset, wxPoint(0, -3));
}

TEST_F(IllustrationWindowsTest, EachWindowShowsItsPictureCentredInItsArea) {
    m_painting->record.Member<DtFold>().Set(PdFold_e::kGateFold);
    m_painting->record.Member<DtCutMarks>().Set(PdCutMarks_e::kCorner);
    ShowAll();
    for (const PdIllustrationWindow& row : PdIllustrationWindows()) {
        SCOPED_TRACE(row.window);
        const wxSize area = m_painting->areas[row.window];
        ASSERT_GT(area.x, 0);
        // The same room as in the paint, so this is the picture the window was given.
        const wxImage picture = PdIllustrationPicture(row, m_painting->record, area);
        ASSERT_TRUE(picture.IsOk());
        EXPECT_LE(picture.GetWidth(), area.x) << "reduced, not cut";
        EXPECT_LE(picture.GetHeight(), area.y) << "reduced, not cut";
        const wxImage pixels = guitest::CaptureWindow(m_windows[row.window]);
        // The left margin plus half the picture: 100 pixels wide in an area of 122 gives 11 + 50 =
        // 61.
        const int x = (area.x - picture.GetWidth()) / 2 + picture.GetWidth() / 2;
        const int y = (area.y - picture.GetHeight()) / 2 + picture.GetHeight() / 2;
        const wxColour expected(picture.GetRed(picture.GetWidth() / 2, picture.GetHeight() / 2),
                                picture.GetGreen(picture.GetWidth() / 2, picture.GetHeight() / 2),
                                picture.GetBlue(picture.GetWidth() / 2, picture.GetHeight() / 2));
        // The tolerance of 6 per channel allows for small differences between the image and the
        // captured screen.
        EXPECT_TRUE(guitest::ColourNear(guitest::PixelAt(pixels, x, y), expected, 6));
        // The corner pixel lies outside the picture only when there is a margin in both
        // directions; a picture as wide or as high as the area may reach it.
        if (picture.GetWidth() < area.x && picture.GetHeight() < area.y) {
            EXPECT_TRUE(guitest::ColourNear(guitest::PixelAt(pixels, 0, 0), *wxWHITE, 0));
        }
    }
    // The captioned windows with flags keep the caption line for themselves.
    EXPECT_LT(m_painting->areas["MARKS_IMG_CUTMARKS"].y, kSide);
    EXPECT_LT(m_painting->areas["PERFECTBINDING_IMG_PERFECTBINDINGPREVIEW"].y, kSide);
    // This row is painted with a caption too, but has no flags and gets an empty text here, and
    // the picture has the whole window.
    EXPECT_EQ(m_painting->areas["SHIFTING_IMG_PREVIEW"], wxSize(kSide, kSide));
}

// A repaint in the same room draws the reduction made before; a picture within its room is drawn
// as it is.
TEST_F(IllustrationWindowsTest, APictureLargerThanItsRoomIsReducedOncePerRoomKeepingItsShape) {
    const PdIllustrationWindow& row = *PdFindIllustrationWindow("FORMS_IMG_PRINTPATTERNPREVIEW");
    // The empty size is harmless for this row, whose function ignores the box and returns the
    // picture at its own size.
    const wxImage whole = row.image(m_painting->record, wxSize());
    ASSERT_TRUE(whole.IsOk());
    // A square room and a wide, low one, so that the limiting side can change; the second room
    // also replaces the reduction held for the first.
    for (const wxSize room : {wxSize(60, 60), wxSize(200, 50)}) {
        const wxImage reduced = PdIllustrationPicture(row, m_painting->record, room);
        EXPECT_EQ(reduced.GetSize(), ScaleSizeIntoBox(whole, room));
        // IsSameAs is true only for shared pixel data, so a second reduction with equal pixels
        // would fail.
        EXPECT_TRUE(PdIllustrationPicture(row, m_painting->record, room).IsSameAs(reduced));
    }
    // A room of exactly the picture's size counts as large enough, and the cached picture itself
    // comes back.
    EXPECT_TRUE(PdIllustrationPicture(row, m_painting->record, whole.GetSize()).IsSameAs(whole));
}

TEST_F(IllustrationWindowsTest, ARepaintWithUnchangedSettingsComposesNothing) {
    // The caches are the process's: an earlier case may have composed the changed pictures.
    g_collateImageCache.clear();
    g_shiftingImageCache.clear();
    ShowAll();
    // Read after the first paint, so whatever that paint had to compose is left out of the
    // comparison.
    const unsigned long composed = PdIllustrationCompositions();
    RepaintAll();
    ASSERT_TRUE(AllPainted(2));
    EXPECT_EQ(PdIllustrationCompositions(), composed);

    // Three settings change but two pictures follow: the shift type and the horizontal shift both
    // belong to the image shift picture.
    m_painting->record.Member<DtCollate>().Set(PdCollate_e::kGroup);
    m_painting->record.Member<DtImageShiftType>().Set(PdImageShiftType_e::kAllEqual);
    m_painting->record.Member<DtHorizontalShift>().SetVal(3);
    RepaintAll();
    ASSERT_TRUE(AllPainted(3));
    EXPECT_EQ(PdIllustrationCompositions(), composed + 2) << "the collate and shift pictures";
}

TEST_F(IllustrationWindowsTest, ScreenshotsOfTypicalRecords) {
    const struct {
        const char* name;
        // The lambdas capture nothing, so they convert to plain function pointers and the table
        // needs no wrapper.
        void (*set)(PdCoreData&);
    } kRecords[] = {
        {"illustrations-defaults", [](PdCoreData&) {}},
        {"illustrations-booklet-duplex",
         [](PdCoreData& r) {
             r.Member<DtLayout>().Set(PdLayout_e::kBooklet);
             r.Member<DtDuplex>().Set(PdDuplex_e::kTrue);
             r.Member<DtFold>().Set(PdFold_e::kCenterFold);
             r.Member<DtStitch>().Set(PdStitch_e::k2Positions);
             r.Member<DtFrontCoverTray>().Set(PdFrontCoverTray_e::kTray2);
             r.Member<DtFrontCoverPrinted>().Set(PdFrontCoverPrinted_e::kTrue);
             r.Member<DtPerfectBindMode>().Set(PdPerfectBindMode_e::k2In1);
             r.Member<DtImageShiftType>().Set(PdImageShiftType_e::kSeparateFrontBack);
             r.Member<DtHorizontalShift>().SetVal(5);
             r.Member<DtHorizontalShiftBack>().SetVal(5);
             r.Member<DtCutMarks>().Set(PdCutMarks_e::kCornerCenter);
             r.Member<DtTrimLine>().Set(PdTrimLine_e::kBrokenLine);
             r.Member<DtTrimLineColor>().Set(PdTrimLineColor_e::kMagenta);
         }},
        {"illustrations-eight-up-landscape",
         [](PdCoreData& r) {
             r.Member<DtNUpCount>().Set(PdNUpCount_e::k8);
             r.Member<DtOrientation>().Set(PdOrientation_e::kLand);
             r.Member<DtPosterPrint>().Set(PdPosterPrint_e::kDivided);
             r.Member<DtCollate>().Set(PdCollate_e::kGroup);
             r.Member<DtPrintPosition>().Set(PdPrintPosition_e::kRight);
             r.Member<DtImageShiftType>().Set(PdImageShiftType_e::kAllEqual);
             r.Member<DtVerticalShift>().SetVal(-2);
             r.Member<DtCutMarks>().Set(PdCutMarks_e::kCorner);
             r.Member<DtTrimLine>().Set(PdTrimLine_e::kSolidLine);
         }},
    };
    ShowAll();
    // ShowAll has waited for the first paint, so the three records wait for totals of 2, 3 and 4.
    int round = 1;
    for (const auto& r : kRecords) {
        // Starting from the defaults keeps one record's settings out of the next screenshot.
        m_painting->record = PdGetCoreDefaults();
        r.set(m_painting->record);
        RepaintAll();
        ASSERT_TRUE(AllPainted(++round)) << r.name;
        ASSERT_TRUE(guitest::CaptureWindow(Panel()).IsOk()) << r.name;
        guitest::SaveScreenshot(r.name, Panel());
    }
}

// The print preview as the layout panel paints it, for typical records side by side.
TEST_F(IllustrationWindowsTest, PrintPreviewScreenshotsOfTypicalRecords) {
    const struct {
        const char* what;
        void (*set)(PdCoreData&);
    } kRecords[] = {
        {"one-sided", [](PdCoreData&) {}},
        {"two-sided four-up",
         [](PdCoreData& r) {
             r.Member<DtDuplex>().Set(PdDuplex_e::kTrue);
             r.Member<DtNUpCount>().Set(PdNUpCount_e::k4);
             r.Member<DtStaple>().Set(PdStaple_e::k1StapleLeft);
         }},
        {"booklet with stitches",
         [](PdCoreData& r) {
             r.Member<DtLayout>().Set(PdLayout_e::kBooklet);
             r.Member<DtDuplex>().Set(PdDuplex_e::kTrue);
             r.Member<DtStitch>().Set(PdStitch_e::k2Positions);
         }},
        {"ring binding",
         [](PdCoreData& r) {
             r.Member<DtRingBinding>().Set(PdRingBinding_e::kTrue);
             r.Member<DtPrintedSideFirst>().Set(PdPrintedSideFirst_e::kInside);
             r.Member<DtPunch>().Set(PdPunch_e::kGBCStreampunch);
             r.Member<DtColorMode>().Set(PdColorMode_e::kGrayScale);
         }},
    };
    const PdIllustrationWindow* row = PdFindIllustrationWindow("LAYOUT_IMG_PREVIEW");
    ASSERT_NE(row, nullptr);
    auto painted = std::make_shared<int>(0);
    std::vector<wxWindow*> windows;
    int i = 0;
    for (const auto& r : kRecords) {
        // Each window has its own record, kept alive by its handler, so all four show side by side
        // and no repaint mixes them.
        auto record = std::make_shared<PdCoreData>(PdGetCoreDefaults());
        r.set(*record);
        // The windows are 150 wide at a pitch of 155, so they begin at x = 5, 160, 315 and 470.
        auto* window = new TvCcParentDrawnPanel(Panel(), wxID_ANY, wxPoint(5 + i++ * 155, 5),
                                                wxSize(150, 170), wxTAB_TRAVERSAL, r.what);
        window->Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
        window->Bind(wxEVT_PAINT, [row, record, painted](wxPaintEvent& event) {
            // No caption is passed, so the picture is painted with an empty one.
            PdPaintIllustration(event, *row, *record);
            ++*painted;
        });
        windows.push_back(window);
    }
    // This counts paints, not windows: one window painted twice would count twice. The wait for
    // each window below closes that gap.
    ASSERT_TRUE(guitest::WaitUntil([&] { return *painted >= 4; }));
    for (wxWindow* window : windows) ASSERT_TRUE(guitest::WaitForPaint(window));
    // The grey one is grey on the screen too.
    const wxImage ring = guitest::CaptureWindow(windows[3]);
    // The middle of the 150 x 170 window, where the picture is centred.
    const wxColour middle = guitest::PixelAt(ring, 75, 85);
    EXPECT_TRUE(middle.Red() == middle.Green() && middle.Green() == middle.Blue());
    guitest::SaveScreenshot("print-preview-typical", Panel());
}

}  // namespace
