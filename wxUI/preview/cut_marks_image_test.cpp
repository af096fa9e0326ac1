// The cut-marks picture on the tests' own art: corners of chosen sizes with a marked top-left
// pixel, so that positions, turns and counts show apart from the stock art.

#include "wxUI/preview/cut_marks_image.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "core/model/defaults.h"
#include "core/model/paper_conversions.h"
#include "wxUI/preview/illustrations.h"
#include "wxUI/preview/image_store.h"
#include "wxUI/preview/rectangle_outline.h"
#include "wxUI/preview/testing/chosen_art.h"

namespace {

// The corner and frame modes draw their outlines in this grey. Counting it shows frames alone only
// as long as no art drawn in these tests has a pixel of the same grey.
constexpr TestPixel kGrey{128, 128, 128, -1};
constexpr TestPixel kWhite{255, 255, 255, -1};
constexpr TestPixel kMagenta{255, 0, 255, -1};

// Cut marks and trim lines off, one page per sheet, upright, nothing shifted.
PdCoreData PlainRecord() {
    // The settings are written out here instead of being left to PdGetCoreDefaults, so that a
    // changed default leaves the expected numbers alone. The tests below start from this record
    // and set only what they vary.
    PdCoreData core = PdGetCoreDefaults();
    core.Member<DtCutMarks>().Set(PdCutMarks_e::kOff);
    core.Member<DtCutMarkScope>().Set(PdCutMarkScope_e::kPerPage);
    core.Member<DtCutMarkType>().Set(PdCutMarkType_e::kType1);
    // A cut length of 0 selects the default corner, 15 x 15 in the test art, whatever the mark
    // type is. A test that wants the 7 x 5 corner of type 1 has to set another length first.
    core.Member<DtCutLength>().SetVal(0);
    core.Member<DtCutMarkHoriShift>().SetVal(0);
    core.Member<DtCutMarkVertShift>().SetVal(0);
    core.Member<DtOrientation>().Set(PdOrientation_e::kPort);
    core.Member<DtLayout>().Set(PdLayout_e::kNone);
    core.Member<DtNUpCount>().Set(PdNUpCount_e::k1);
    core.Member<DtTrimLine>().Set(PdTrimLine_e::kOff);
    core.Member<DtTrimUsePdfTrimBox>().Set(PdTrimUsePdfTrimBox_e::kFalse);
    core.Member<DtTrimLineColor>().Set(PdTrimLineColor_e::kCyan);
    core.Member<DtTrimLineMargin>().SetVal(0);
    return core;
}

// The stock paper's size, on which the worked example's numbers lie.
wxImage WhitePaper() { return SolidImage(155, 220, 255, 255, 255); }

// The size of the art's smaller paper, which the composed pictures take.
wxSize ArtPaper() {
    // Read from the art itself, so that a picture requested at this size is compared pixel for
    // pixel at the art's own scale.
    const TestArtImage& paper = ChosenArt("CUTMARKS_IMG_PAPER");
    return {paper.width, paper.height};
}

// The top-left corners of the grey frames: grey to the right and below, not to the left or above.
std::set<std::pair<int, int>> FrameCorners(const wxImage& image) {
    std::set<std::pair<int, int>> corners;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            // A corner through which another frame's line passes has grey to its left or above it
            // and is not counted. The result therefore equals the number of frames only where they
            // lie apart.
            if (IsColourAt(image, x, y, kGrey) && IsColourAt(image, x + 1, y, kGrey) &&
                IsColourAt(image, x, y + 1, kGrey) && !IsColourAt(image, x - 1, y, kGrey) &&
                !IsColourAt(image, x, y - 1, kGrey)) {
                corners.insert({x, y});
            }
        }
    }
    return corners;
}

// The expected points in the order A, B, R, D, E, F of CutMarkPlacement's comments. The
// initialisers in the table are positional, so a reordered field here would silently change what
// they mean.
struct Placed {
    wxPoint a, b, r, d, e, f;
    int rowStep;
    bool onePerSheet;
};

// With the 15 x 15 corner and no shift, A is (19, 22) and B mirrors it with room for the mark
// itself: 155 - 19 - 15 = 121 and 220 - 22 - 15 = 183. A smaller corner keeps its centre, not its
// edge: at 7 x 5, A moves to (23, 27), as 19 + 15 / 2 = 23 + 7 / 2 = 26.
TEST(CutMarkPlacement, PositionsFollowCornerPaperLayoutShiftsAndMode) {
    const struct {
        const char* what;
        // A plain function pointer, so the lambdas in the table can capture nothing; they work on
        // the record passed to them.
        void (*set)(PdCoreData&);
        wxSize paper;
        bool portrait;
        int mode;
        Placed expected;
    } kCases[] = {
        {"default corner, one-up (the worked example)",
         [](PdCoreData&) {},
         {155, 220},
         true,
         kCutMarkCornersMode,
         {{19, 22}, {121, 183}, {19, 117}, {121, 88}, {82, 117}, {57, 88}, 40, true}},
        {"7 x 5 corner, four-up, shifted right",
         [](PdCoreData& c) {
             // A positive shift moves the marks outwards by half the corner, 7 / 2 = 3, so A.x is
             // 23 - 3 = 20. On this four-up sheet B.x is one less than the mirrored position, 155
             // - 23 - 7 + 3 - 1 = 127, and D.x is one less again.
             c.Member<DtCutLength>().SetVal(5);
             c.Member<DtNUpCount>().Set(PdNUpCount_e::k4);
             c.Member<DtCutMarkHoriShift>().SetVal(9);
         },
         {155, 220},
         true,
         kCutMarkCornersMode,
         {{20, 27}, {127, 188}, {20, 130}, {126, 85}, {69, 130}, {78, 85}, 40, false}},
        {"the same on a turned sheet: the horizontal shift moves the marks down",
         [](PdCoreData& c) {
             // On a turned sheet the horizontal setting acts along y of the upright paper: 5 / 2 =
             // 2 pixels, A.y 27 - 2 = 25 and B.y 188 + 2 = 190, while A.x stays at 23. The size of
             // the setting, 9000 here, plays no part.
             c.Member<DtCutLength>().SetVal(5);
             c.Member<DtNUpCount>().Set(PdNUpCount_e::k4);
             c.Member<DtCutMarkHoriShift>().SetVal(9000);
         },
         {155, 220},
         false,
         kCutMarkCornersMode,
         {{23, 25}, {124, 190}, {23, 128}, {123, 87}, {72, 128}, {75, 87}, 40, false}},
        {"eight-up frames, shifted left and down",
         [](PdCoreData& c) {
             // Inwards the marks move by half the corner, 23 + 3 = 26, but outwards on an eight-up
             // sheet by half of that half: 5 / 2 = 2, 2 / 2 = 1, so A.y is 27 - 1 = 26 and B.y 188
             // + 1 = 189.
             c.Member<DtCutLength>().SetVal(1);
             c.Member<DtLayout>().Set(PdLayout_e::k8Repeat);
             c.Member<DtCutMarkHoriShift>().SetVal(-1);
             c.Member<DtCutMarkVertShift>().SetVal(1);
         },
         {155, 220},
         true,
         kCutMarkFramesMode,
         {{26, 26}, {122, 189}, {26, 76}, {122, 60}, {69, 76}, {78, 60}, 40, false}},
        {"per sheet: marks of the whole sheet only",
         [](PdCoreData& c) {
             // The scope changes only onePerSheet. The positions of the inner marks are still
             // computed, R.y being 22 + 40 = 62, and it is left to the flag whether they are used.
             c.Member<DtLayout>().Set(PdLayout_e::k8Repeat);
             c.Member<DtCutMarkScope>().Set(PdCutMarkScope_e::kPerSheet);
         },
         {155, 220},
         true,
         kCutMarkFramesMode,
         {{19, 22}, {121, 183}, {19, 62}, {121, 64}, {66, 62}, {73, 64}, 40, true}},
        {"trim lines ignore the scope and the shifts",
         [](PdCoreData& c) {
             // The per-sheet scope would set onePerSheet and the shift would move A.x to 12. In
             // this mode neither happens, and the margin of 5 is not applied either: A stays at
             // (19, 22).
             c.Member<DtLayout>().Set(PdLayout_e::k2in1);
             c.Member<DtCutMarkScope>().Set(PdCutMarkScope_e::kPerSheet);
             c.Member<DtCutMarkHoriShift>().SetVal(9);
             c.Member<DtTrimLineMargin>().SetVal(5);
         },
         {155, 220},
         true,
         kTrimLineMode,
         {{19, 22}, {121, 183}, {19, 122}, {121, 83}, {82, 122}, {57, 83}, 40, false}},
        {"trim lines with their margin, two-up",
         [](PdCoreData& c) {
             // The outline moves out by half the corner, 15 / 2 = 7, not by the 5 of the setting:
             // A is (19 - 7, 22 - 7). The inner points move too, R.y from 122 to 115 and D.y from
             // 83 to 90, so each of the two cells grows on its own.
             c.Member<DtLayout>().Set(PdLayout_e::k2in1);
             c.Member<DtCutMarkHoriShift>().SetVal(9);
             c.Member<DtTrimLineMargin>().SetVal(5);
         },
         {155, 220},
         true,
         kTrimLineWithMarginMode,
         {{12, 15}, {128, 190}, {12, 115}, {128, 90}, {75, 115}, {64, 90}, 40, false}},
        {"trim lines with their margin, eight-up: half the margin",
         [](PdCoreData& c) {
             // On an eight-up sheet 7 / 2 = 3 pixels remain of that half corner: A is (19 - 3, 22
             // - 3) and B (121 + 3, 183 + 3). The row step stays 40, as it is not affected by the
             // margin.
             c.Member<DtLayout>().Set(PdLayout_e::k8Repeat);
             c.Member<DtTrimLineMargin>().SetVal(1);
         },
         {155, 220},
         true,
         kTrimLineWithMarginMode,
         {{16, 19}, {124, 186}, {16, 59}, {124, 67}, {63, 59}, {76, 67}, 40, false}},
        {"missing corner: size 0 x 0",
         [](PdCoreData& c) {
             // The test art has no corner for type 3. Its width and height then count as 0, which
             // puts A at the centre point (26, 29) itself and B at (100 - 26, 60 - 29) = (74, 31),
             // with no failure on the way.
             c.Member<DtCutLength>().SetVal(1);
             c.Member<DtCutMarkType>().Set(PdCutMarkType_e::kType3);
         },
         {100, 60},
         true,
         kCutMarkCornersMode,
         {{26, 29}, {74, 31}, {26, 59}, {74, 1}, {55, 59}, {45, 1}, 0, true}},
    };
    for (const auto& c : kCases) {
        // A new record for each case, so that no setting of one row reaches the next.
        PdCoreData core = PlainRecord();
        c.set(core);
        CutMarkPlacement p;
        ComputeCutMarkPlacement(CutMarksImageKey(core),
                                SolidImage(c.paper.x, c.paper.y, 255, 255, 255), c.portrait, c.mode,
                                p);
        const Placed& e = c.expected;
        SCOPED_TRACE(c.what);
        EXPECT_EQ(p.sheetTopLeft, e.a);
        EXPECT_EQ(p.sheetBottomRight, e.b);
        EXPECT_EQ(p.secondRowTopLeft, e.r);
        EXPECT_EQ(p.firstRowBottomRight, e.d);
        EXPECT_EQ(p.secondColumnTopLeft, e.e);
        EXPECT_EQ(p.firstColumnBottomRight, e.f);
        EXPECT_EQ(p.rowStep, e.rowStep);
        EXPECT_EQ(p.onePerSheet, e.onePerSheet);
    }
}

// The value of a shift is reduced to its sign: 1 and 5000 give the same position. With the 15 x 15
// corner the step is 7 pixels, so A.x is 12 or 26 around 19, except outwards on an eight-up sheet,
// where it is 3 and A.x is 16.
TEST(CutMarkPlacement, AShiftMovesTheSheetMarksByItsSignOnly) {
    const struct {
        PdLayout_e layout;
        int shift;
        int ax;
        int bx;
    } kCases[] = {
        {PdLayout_e::kNone, 0, 19, 121},    {PdLayout_e::kNone, 1, 12, 128},
        {PdLayout_e::kNone, 5000, 12, 128}, {PdLayout_e::kNone, -1, 26, 114},
        {PdLayout_e::k8Repeat, 1, 16, 124}, {PdLayout_e::k8Repeat, -77, 26, 114},
    };
    for (const auto& c : kCases) {
        PdCoreData core = PlainRecord();
        core.Member<DtLayout>().Set(c.layout);
        core.Member<DtCutMarkHoriShift>().SetVal(c.shift);
        CutMarkPlacement p;
        ComputeCutMarkPlacement(CutMarksImageKey(core), WhitePaper(), true, kCutMarkCornersMode, p);
        EXPECT_EQ(p.sheetTopLeft.x, c.ax) << c.shift;
        EXPECT_EQ(p.sheetBottomRight.x, c.bx) << c.shift;
    }
}

// Corner marks and their frames are solid grey whatever the trim-line settings say. In the trim
// modes only line value 1 is solid, so 5 is drawn broken like 2, and an unknown colour number such
// as 7 falls back to cyan.
TEST(CutMarkPlacement, LineColourAndStyleFollowTheMode) {
    const struct {
        int mode;
        unsigned char trimLine;
        unsigned char colour;
        wxColour expected;
        bool solid;
    } kCases[] = {
        {kCutMarkCornersMode, 2, 1, {128, 128, 128}, true},
        {kCutMarkFramesMode, 2, 1, {128, 128, 128}, true},
        {kTrimLineMode, 1, 0, {0, 255, 255}, true},
        {kTrimLineMode, 2, 1, {255, 0, 255}, false},
        {kTrimLineWithMarginMode, 1, 2, {255, 255, 0}, true},
        {kTrimLineWithMarginMode, 5, 3, {0, 0, 0}, false},
        {kTrimLineMode, 1, 7, {0, 255, 255}, true},
    };
    for (const auto& c : kCases) {
        PdCoreData core = PlainRecord();
        core.Member<DtTrimLine>().SetVal(c.trimLine);
        core.Member<DtTrimLineColor>().SetVal(c.colour);
        CutMarkPlacement p;
        ComputeCutMarkPlacement(CutMarksImageKey(core), WhitePaper(), true, c.mode, p);
        EXPECT_EQ(p.lineColour, c.expected) << "mode " << c.mode << ", colour " << int{c.colour};
        EXPECT_EQ(p.lineColour.Alpha(), 255);
        EXPECT_EQ(p.solidLine, c.solid) << "mode " << c.mode << ", line " << int{c.trimLine};
    }
}

// Each mark carries one marked pixel, so counting these counts marks: four per cell, 8, 16 and 32
// for two, four and eight cells. Per sheet there are four and one frame, however many cells there
// are. Six-up and sixteen-up sheets are cases of their own, with 8 marks and no frame.
TEST(CutMarkCorners, MarksAndFramesPerSheetLayout) {
    const struct {
        const char* what;
        PdLayout_e layout;
        PdNUpCount_e nup;
        PdCutMarkScope_e scope;
        int marks;
        int frames;
    } kCases[] = {
        {"one-up", PdLayout_e::kNone, PdNUpCount_e::k1, PdCutMarkScope_e::kPerPage, 4, 1},
        {"four-up per sheet", PdLayout_e::kNone, PdNUpCount_e::k4, PdCutMarkScope_e::kPerSheet, 4,
         1},
        {"two-up per page", PdLayout_e::kNone, PdNUpCount_e::k2Reverse, PdCutMarkScope_e::kPerPage,
         8, 2},
        {"four-up per page", PdLayout_e::k4Repeat, PdNUpCount_e::k1, PdCutMarkScope_e::kPerPage, 16,
         4},
        {"six-up per page", PdLayout_e::kNone, PdNUpCount_e::k6, PdCutMarkScope_e::kPerPage, 8, 0},
        {"sixteen-up per page", PdLayout_e::kNone, PdNUpCount_e::k16, PdCutMarkScope_e::kPerPage, 8,
         0},
        {"eight-up per page", PdLayout_e::kNone, PdNUpCount_e::k8, PdCutMarkScope_e::kPerPage, 32,
         8},
    };
    for (const auto& c : kCases) {
        PdCoreData core = PlainRecord();
        core.Member<DtCutMarks>().Set(PdCutMarks_e::kCorner);
        core.Member<DtLayout>().Set(c.layout);
        core.Member<DtNUpCount>().Set(c.nup);
        core.Member<DtCutMarkScope>().Set(c.scope);
        // Small 7 x 5 marks hide no other mark's marked pixel; the frames through the 15 x 15
        // default marks lie apart, while those through 7 x 5 marks cross on eight-up sheets.
        core.Member<DtCutLength>().SetVal(1);
        // The two sizes need a paper each: marks of the first drawing would otherwise remain under
        // the second and disturb the search for frame corners.
        wxImage small = WhitePaper();
        DrawCutMarkCorners(CutMarksImageKey(core), small, true);
        EXPECT_EQ(CountColour(small, kCornerNib), c.marks) << c.what;
        core.Member<DtCutLength>().SetVal(0);
        wxImage large = WhitePaper();
        DrawCutMarkCorners(CutMarksImageKey(core), large, true);
        EXPECT_EQ(FrameCorners(large).size(), static_cast<std::size_t>(c.frames)) << c.what;
    }
}

TEST(CutMarkCorners, TheSheetMarksAreTheCornerInItsFourTurns) {
    PdCoreData core = PlainRecord();
    core.Member<DtCutMarks>().Set(PdCutMarks_e::kCornerCenter);
    wxImage paper = WhitePaper();
    DrawCutMarkCorners(CutMarksImageKey(core), paper, true);
    // The 15 x 15 default corner at A (19, 22) and B (121, 183), its frame from (34, 37) to B.
    EXPECT_TRUE(IsColourAt(paper, 19, 22, kCornerNib));
    // The corner's marked pixel is its top-left one. Once turned it lies at the far edge of the 15
    // pixel wide mark, hence B.x + 14 = 135; a mark that was only moved there would show it at
    // 121.
    EXPECT_TRUE(IsColourAt(paper, 121 + 14, 22, kCornerNib));
    EXPECT_TRUE(IsColourAt(paper, 19, 183 + 14, kCornerNib));
    EXPECT_TRUE(IsColourAt(paper, 121 + 14, 183 + 14, kCornerNib));
    EXPECT_EQ(CountColour(paper, kCornerNib), 4);
    EXPECT_EQ(FrameCorners(paper), (std::set<std::pair<int, int>>{{34, 37}}));
    // This is B itself, the first pixel of the bottom-right mark and also the last one of the
    // frame. Grey here shows that the frame lies on top of the mark, so the order of drawing
    // matters.
    EXPECT_TRUE(IsColourAt(paper, 121, 183, kGrey));
    EXPECT_TRUE(IsColourAt(paper, 34, 183, kGrey));
    // The sides count both ends: 121 - 34 + 1 = 88 and 183 - 37 + 1 = 147. The four corner pixels
    // belong to two sides each and are taken off once, which leaves 466.
    EXPECT_EQ(CountColour(paper, kGrey), 2 * 88 + 2 * 147 - 4);
}

// The rows are not evenly spaced: with a step of 40 they start at 0, 40, 2 * 40 - 1 = 79 and 3 *
// 40 - 1 = 119 below the first. Rounding them to multiples of the step would shift the lower two
// rows by a pixel.
TEST(CutMarkCorners, EightUpFrameRowsStartAtZeroNTwoNLessOneAndThreeNLessOne) {
    PdCoreData core = PlainRecord();
    core.Member<DtCutMarks>().Set(PdCutMarks_e::kCorner);
    core.Member<DtLayout>().Set(PdLayout_e::k8Repeat);
    wxImage paper = WhitePaper();
    DrawCutMarkCorners(CutMarksImageKey(core), paper, true);
    // A (19, 22) with the 15 x 15 corner, E.x 66 (dx 0, dx2 16), n = 40.
    std::set<std::pair<int, int>> expected;
    for (const int k : {0, 40, 79, 119}) {
        expected.insert({19 + 15, 22 + 15 + k});
        expected.insert({66 + 15, 22 + 15 + k});
    }
    EXPECT_EQ(FrameCorners(paper), expected);
}

TEST(CutMarkCorners, DrawNothingWithoutCornerMarks) {
    // The numbers are set raw, so that values beyond the named settings are tried as well; those
    // must leave the paper untouched just as the value for no marks does.
    for (const int marks : {0, 2, 4, 255}) {
        PdCoreData core = PlainRecord();
        core.Member<DtCutMarks>().SetVal(static_cast<unsigned char>(marks));
        wxImage paper = WhitePaper();
        DrawCutMarkCorners(CutMarksImageKey(core), paper, true);
        EXPECT_EQ(CountColour(paper, kWhite), 155 * 220) << marks;
    }
}

// Unshifted, the 12 pixel wide marks lie at 21 and 155 - 21 - 12 = 122. A shift moves both by 12 /
// 2 = 6, outwards when positive and inwards when negative. Upright the horizontal setting decides,
// on a turned sheet the vertical one, so {9, 0} moves nothing there.
TEST(CutMarkCentreMarks, SitAtMidHeightMovedByTheShiftsSign) {
    const struct {
        bool portrait;
        int hori;
        int vert;
        int left;
        int right;
    } kCases[] = {
        {true, 0, 0, 21, 122},   {true, 5, -5, 15, 128}, {true, -5, 5, 27, 116},
        {false, -1, 1, 15, 128}, {false, 9, 0, 21, 122}, {false, 0, -3, 27, 116},
    };
    for (const auto& c : kCases) {
        PdCoreData core = PlainRecord();
        core.Member<DtCutMarks>().Set(PdCutMarks_e::kCenter);
        core.Member<DtCutMarkHoriShift>().SetVal(c.hori);
        core.Member<DtCutMarkVertShift>().SetVal(c.vert);
        wxImage paper = WhitePaper();
        // The corner step is run first, as for a complete picture, to show that it adds nothing
        // when only centre marks are chosen.
        DrawCutMarkCorners(CutMarksImageKey(core), paper, c.portrait);
        DrawCutMarkCentreMarks(CutMarksImageKey(core), paper, c.portrait);
        SCOPED_TRACE(testing::Message()
                     << "portrait " << c.portrait << ", shifts " << c.hori << " " << c.vert);
        // The 12 x 8 centre mark at y = 110 - 4, unmirrored; no corner marks, no frames.
        EXPECT_TRUE(IsColourAt(paper, c.left, 106, kCentreNib));
        EXPECT_TRUE(IsColourAt(paper, c.right, 106, kCentreNib));
        EXPECT_EQ(CountColour(paper, kCentreNib), 2);
        EXPECT_EQ(CountColour(paper, kCornerNib), 0);
        EXPECT_EQ(CountColour(paper, kGrey), 0);
    }
}

TEST(CutMarkFrames, BrokenTrimLinesWithAndWithoutTheirMargin) {
    PdCoreData core = PlainRecord();
    core.Member<DtTrimLine>().Set(PdTrimLine_e::kBrokenLine);
    core.Member<DtTrimLineColor>().Set(PdTrimLineColor_e::kMagenta);
    wxImage paper = WhitePaper();
    DrawCutMarkFrames(CutMarksImageKey(core), paper, true, kTrimLineMode);
    // Copy is needed because wxImage shares its pixels between plain copies; this one keeps the
    // state after the first outline for the comparisons below.
    wxImage once = paper.Copy();
    DrawCutMarkFrames(CutMarksImageKey(core), paper, true, kTrimLineWithMarginMode);
    EXPECT_TRUE(SamePixels(paper, once)) << "margin 0: the second outline is the first";
    // From (34, 37) to (121, 183): two on, two off from the first even coordinate.
    EXPECT_TRUE(IsColourAt(paper, 34, 37, kMagenta));
    EXPECT_TRUE(IsColourAt(paper, 35, 37, kMagenta));
    EXPECT_FALSE(IsColourAt(paper, 36, 37, kMagenta));
    EXPECT_FALSE(IsColourAt(paper, 37, 37, kMagenta));
    EXPECT_TRUE(IsColourAt(paper, 38, 37, kMagenta));
    EXPECT_TRUE(IsColourAt(paper, 34, 38, kMagenta));
    EXPECT_TRUE(IsColourAt(paper, 34, 39, kMagenta));
    EXPECT_FALSE(IsColourAt(paper, 34, 40, kMagenta));

    core.Member<DtTrimLineMargin>().SetVal(5);
    wxImage margin = WhitePaper();
    DrawCutMarkFrames(CutMarksImageKey(core), margin, true, kTrimLineMode);
    // The first outline must not depend on the margin: with 5 set it still equals the one drawn
    // with 0.
    EXPECT_TRUE(SamePixels(margin, once));
    DrawCutMarkFrames(CutMarksImageKey(core), margin, true, kTrimLineWithMarginMode);
    // Further out by half the 15 x 15 corner: from (27, 30) to (128, 190).
    EXPECT_TRUE(IsColourAt(margin, 28, 30, kMagenta));
    EXPECT_TRUE(IsColourAt(margin, 27, 30, kMagenta))
        << "drawn by the left side, which starts even";
    // The pattern of two on, two off reaches this corner from both sides: 128 - 28 = 100 and 190 -
    // 30 = 160 are multiples of four, so the pixel is drawn.
    EXPECT_TRUE(IsColourAt(margin, 128, 190, kMagenta));
    wxImage outer = WhitePaper();
    DrawRectangleOutline(outer, false, {27, 30}, {128, 190}, 255, 0, 255);
    // The sum fits only if the two outlines share no pixel. They do not: the inner one runs from
    // 34 to 121 in x and the outer one lies at 27 and 128, likewise in y.
    EXPECT_EQ(CountColour(margin, kMagenta),
              CountColour(once, kMagenta) + CountColour(outer, kMagenta));
}

TEST(CutMarkFrames, SolidTrimLineOfTheWholeSheet) {
    PdCoreData core = PlainRecord();
    core.Member<DtTrimLine>().Set(PdTrimLine_e::kSolidLine);
    core.Member<DtTrimLineColor>().Set(PdTrimLineColor_e::kBlack);
    wxImage paper = WhitePaper();
    DrawCutMarkFrames(CutMarksImageKey(core), paper, true, kTrimLineMode);
    EXPECT_EQ(CountColour(paper, {0, 0, 0, -1}), 2 * 88 + 2 * 147 - 4);
    // With trim lines off both modes have to leave the paper alone, so a caller may run them
    // without asking for the setting first.
    core.Member<DtTrimLine>().Set(PdTrimLine_e::kOff);
    wxImage off = WhitePaper();
    DrawCutMarkFrames(CutMarksImageKey(core), off, true, kTrimLineMode);
    DrawCutMarkFrames(CutMarksImageKey(core), off, true, kTrimLineWithMarginMode);
    EXPECT_EQ(CountColour(off, kWhite), 155 * 220);
}

// The N-up count decides before the layout: k4in1Vertical with k2 shows the two-up content, and
// k8Repeat with k6 the six-up one. The layout counts only while the N-up count is k1, and numbers
// unknown to both end at the one-up content.
TEST(CutMarksImage, ShowsThePaperWithItsContentWhenNothingIsMarked) {
    const struct {
        PdLayout_e layout;
        PdNUpCount_e nup;
        const char* content;
    } kCases[] = {
        {PdLayout_e::kNone, PdNUpCount_e::k1, "CUTMARKS_IMG_1UPCONTENT"},
        {PdLayout_e::kBooklet, PdNUpCount_e::k1, "CUTMARKS_IMG_2UPCONTENT"},
        {PdLayout_e::k4in1Vertical, PdNUpCount_e::k2, "CUTMARKS_IMG_2UPCONTENT"},
        {PdLayout_e::kNone, PdNUpCount_e::k4Reverse, "CUTMARKS_IMG_4UPCONTENT"},
        {PdLayout_e::k8Repeat, PdNUpCount_e::k6, "CUTMARKS_IMG_6UPCONTENT"},
        {PdLayout_e::k8Repeat, PdNUpCount_e::k1, "CUTMARKS_IMG_8UPCONTENT"},
        {PdLayout_e::kNone, PdNUpCount_e::k9Reverse, "CUTMARKS_IMG_9UPCONTENT"},
        {PdLayout_e::kNone, PdNUpCount_e::k16, "CUTMARKS_IMG_16UPCONTENT"},
        {PdEnumOfNumber<PdLayout_e>(13), PdEnumOfNumber<PdNUpCount_e>(13),
         "CUTMARKS_IMG_1UPCONTENT"},
    };
    for (const auto& c : kCases) {
        PdCoreData core = PlainRecord();
        core.Member<DtLayout>().Set(c.layout);
        core.Member<DtNUpCount>().Set(c.nup);
        // Some layouts turn the sheet, so the final orientation has to be asked for, not the one
        // in the record. The requested size is exchanged to match it; the picture then has as many
        // pixels as the upright paper.
        const bool portrait = PdGetFinalOrientation(c.layout, c.nup, PdOrientation_e::kPort) ==
                              PdOrientation_e::kPort;
        const wxSize upright = ArtPaper();
        const wxSize size = portrait ? upright : wxSize(upright.y, upright.x);
        const wxImage image = CreateCutMarksImage(core, size);
        ASSERT_TRUE(image.IsOk()) << c.content;
        EXPECT_EQ(image.GetSize(), size);
        // The content art fills the whole paper in one colour, so its count equals the paper's
        // area only if nothing else is drawn on it.
        EXPECT_EQ(CountColour(image, ChosenColour(c.content)), upright.x * upright.y) << c.content;
    }
}

// The axes are exchanged, which is not a rotation: pixel (x, y) of the turned picture is (y, x) of
// the upright one. Corner marks, centre marks and broken lines are all switched on, so each has to
// follow. The shifts stay 0, since they act along other axes on a turned sheet and would make the
// pictures differ.
TEST(CutMarksImage, ALandscapeSheetIsTheUprightPictureWithItsAxesExchanged) {
    PdCoreData core = PlainRecord();
    core.Member<DtCutMarks>().Set(PdCutMarks_e::kCornerCenter);
    core.Member<DtTrimLine>().Set(PdTrimLine_e::kBrokenLine);
    core.Member<DtTrimLineMargin>().SetVal(3);
    const wxSize paper = ArtPaper();
    const wxImage upright = CreateCutMarksImage(core, paper);
    core.Member<DtOrientation>().Set(PdOrientation_e::kLand);
    ASSERT_EQ(PdGetFinalOrientation(PdLayout_e::kNone, PdNUpCount_e::k1, PdOrientation_e::kLand),
              PdOrientation_e::kLand);
    const wxImage turned = CreateCutMarksImage(core, wxSize(paper.y, paper.x));
    ASSERT_EQ(turned.GetSize(), wxSize(paper.y, paper.x));
    // Differences are summed and checked once, so a failure gives one number instead of a message
    // for each pixel.
    int differing = 0;
    for (int y = 0; y < paper.x; ++y) {
        for (int x = 0; x < paper.y; ++x)
            differing += !(PixelAt(turned, x, y) == PixelAt(upright, y, x));
    }
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(IsColourAt(turned, 22, 19, kCornerNib))
        << "the mark at the left edge is at the top";
}

// Any length other than 0 selects the corner of the mark type, -4 as well as 4. The icon ignores
// the length: with 0 and type 2 the picture has the default corner while the icon shows type 2.
TEST(CutMarksImage, ACutLengthOfZeroTakesTheDefaultCornerTheIconFollowsTheType) {
    const struct {
        int cutLength;
        PdCutMarkType_e type;
        const char* corner;
    } kCases[] = {
        {0, PdCutMarkType_e::kType2, "CUTMARKS_IMG_CORNER_DEFAULT_TL"},
        {0, PdCutMarkType_e::kType1, "CUTMARKS_IMG_CORNER_DEFAULT_TL"},
        {-4, PdCutMarkType_e::kType2, "CUTMARKS_IMG_CORNER_TYPE2_TL"},
        {4, PdCutMarkType_e::kType1, "CUTMARKS_IMG_CORNER_TYPE1_TL"},
    };
    for (const auto& c : kCases) {
        PdCoreData core = PlainRecord();
        core.Member<DtCutMarks>().Set(PdCutMarks_e::kCorner);
        core.Member<DtCutLength>().SetVal(c.cutLength);
        core.Member<DtCutMarkType>().Set(c.type);
        wxImage paper = WhitePaper();
        DrawCutMarkCorners(CutMarksImageKey(core), paper, true);
        EXPECT_GT(CountColour(paper, ChosenColour(c.corner)), 0) << c.corner;
        const wxImage& icon = GetCutMarkCornerIcon(core);
        // The type's corner is 9 x 13 here, so after a half turn its marked top-left pixel is at
        // (8, 12) and the size is unchanged; a quarter turn would give 13 x 9.
        if (c.type == PdCutMarkType_e::kType2) {
            ASSERT_EQ(icon.GetSize(), wxSize(9, 13));
            EXPECT_TRUE(IsColourAt(icon, 8, 12, kCornerNib)) << "turned by 180 degrees";
        } else {
            ASSERT_EQ(icon.GetSize(), wxSize(7, 5));
            EXPECT_TRUE(IsColourAt(icon, 6, 4, kCornerNib));
        }
    }
    PdCoreData missing = PlainRecord();
    // Without art for the type the reference returned is to an invalid image, so a user of the
    // icon has to check IsOk before reading it.
    missing.Member<DtCutMarkType>().Set(PdCutMarkType_e::kType3);
    EXPECT_FALSE(GetCutMarkCornerIcon(missing).IsOk());
}

// An invalid image has to pass through the drawing steps unchanged. The placement is still
// computed with width and height 0: A depends on the corner alone, and B becomes 0 - 19 - 15 = -34
// and 0 - 22 - 15 = -37.
TEST(CutMarksImage, WithoutPaperEveryStepDrawsNothing) {
    PdCoreData core = PlainRecord();
    core.Member<DtCutMarks>().Set(PdCutMarks_e::kCornerCenter);
    core.Member<DtTrimLine>().Set(PdTrimLine_e::kSolidLine);
    const CutMarksImageKey key(core);
    wxImage paper;
    DrawCutMarkCorners(key, paper, true);
    DrawCutMarkCentreMarks(key, paper, true);
    DrawCutMarkFrames(key, paper, true, kTrimLineMode);
    EXPECT_FALSE(paper.IsOk());
    CutMarkPlacement p;
    ComputeCutMarkPlacement(key, paper, true, kCutMarkCornersMode, p);
    EXPECT_EQ(p.sheetTopLeft, wxPoint(19, 22));
    EXPECT_EQ(p.sheetBottomRight, wxPoint(-34, -37));
}

// Corner marks come first, even when trim lines are drawn too. Centre marks do not count as such,
// so with a trim line they leave the size. The size is shown only when the line is on and does not
// come from the PDF trim box; otherwise the caption is a single space, not an empty string.
TEST(CutMarksCaption, ChoosesBetweenTheMarkTypeTheTrimSizeAndABlank) {
    const struct {
        PdCutMarks_e marks;
        PdTrimLine_e trimLine;
        PdTrimUsePdfTrimBox_e trimBox;
        const char* caption;
        bool cornerIcon;
    } kCases[] = {
        {PdCutMarks_e::kCorner, PdTrimLine_e::kSolidLine, PdTrimUsePdfTrimBox_e::kFalse, "type",
         true},
        {PdCutMarks_e::kCornerCenter, PdTrimLine_e::kOff, PdTrimUsePdfTrimBox_e::kTrue, "type",
         true},
        {PdCutMarks_e::kCenter, PdTrimLine_e::kSolidLine, PdTrimUsePdfTrimBox_e::kFalse, "size",
         false},
        {PdCutMarks_e::kOff, PdTrimLine_e::kBrokenLine, PdTrimUsePdfTrimBox_e::kFalse, "size",
         false},
        {PdCutMarks_e::kOff, PdTrimLine_e::kBrokenLine, PdTrimUsePdfTrimBox_e::kTrue, " ", false},
        {PdCutMarks_e::kOff, PdTrimLine_e::kOff, PdTrimUsePdfTrimBox_e::kFalse, " ", false},
    };
    for (const auto& c : kCases) {
        PdCoreData core = PlainRecord();
        core.Member<DtCutMarks>().Set(c.marks);
        core.Member<DtTrimLine>().Set(c.trimLine);
        core.Member<DtTrimUsePdfTrimBox>().Set(c.trimBox);
        core.Member<DtCutMarkType>().Set(PdCutMarkType_e::kType2);
        const CutMarksCaption chosen = ChooseCutMarksCaption(core, "type", "size");
        EXPECT_EQ(chosen.caption, c.caption);
        // The addresses are compared, not the pixels: the caption must point to the held images,
        // which outlive it. A pointer to a copy would fail here even if it looked the same.
        EXPECT_EQ(chosen.icon, c.cornerIcon ? &GetCutMarkCornerIcon(core)
                                            : &PdHeldImage("CUTMARKS_IMG_CORNER_OFF"));
    }
}

}  // namespace
