// The stock-picture illustrations on the generator's art: which picture a setting picks and
// where a composition puts it.

#include "wxUI/preview/illustrations.h"

#include <gtest/gtest.h>

#include <string>

#include "core/model/defaults.h"
#include "core/model/tray_data.h"
#include "wxUI/preview/cut_marks_image.h"
#include "wxUI/preview/illustration_pattern.h"
#include "wxUI/preview/image_composition.h"
#include "wxUI/preview/image_store.h"
#include "wxUI/preview/testing/stock_pixels.h"

namespace {

// Builds the name of a stock picture: "COVER" and "BLANKF" give "COVER_IMG_BLANKF".
std::string Stock(const char* group, const std::string& item) {
    return std::string(group) + "_IMG_" + item;
}

TEST(PosterPrintImage, ShowsThePictureOfTheModeAndOffForOtherValues) {
    // Two pictures with the same fill could be taken for each other below, so the art itself is
    // checked first.
    ASSERT_TRUE(
        DistinctFills({"POSTERPRINT_IMG_OFF", "POSTERPRINT_IMG_CENTRAL", "POSTERPRINT_IMG_PARTIAL",
                       "POSTERPRINT_IMG_DIVIDED", "POSTERPRINT_IMG_CENTRALDIVIDED"}));
    // Modes 5 and 255 have no picture of their own and must fall back to the one for off.
    const struct {
        unsigned char mode;
        const char* item;
    } kCases[] = {{0, "OFF"}, {1, "CENTRAL"}, {2, "PARTIAL"}, {3, "DIVIDED"}, {4, "CENTRALDIVIDED"},
                  {5, "OFF"}, {255, "OFF"}};
    for (const auto& c : kCases) {
        PdCoreData core = PdGetCoreDefaults();
        core.Member<DtPosterPrint>().SetVal(c.mode);
        EXPECT_TRUE(IsStock(CreatePosterPrintImage(core), Stock("POSTERPRINT", c.item)))
            << "mode " << int{c.mode};
    }
}

// Mode 1 ignores the duplex setting, and modes 2 and 3 share their pictures. Only a duplex value
// of 1 counts as two-sided, so mode 5 with 2 shows the one-sided picture. Modes 0, 6 and 255 show
// the empty one.
TEST(PerfectBindingImage, ShowsThePictureOfModeAndDuplex) {
    const struct {
        unsigned char mode;
        unsigned char duplex;
        const char* item;
    } kCases[] = {
        {0, 1, "EMPTY"},    {1, 0, "UNPRINTET"}, {1, 1, "UNPRINTET"}, {2, 0, "1IN1SIMPL"},
        {2, 1, "1IN1DPLX"}, {3, 1, "1IN1DPLX"},  {3, 0, "1IN1SIMPL"}, {4, 0, "2IN1SIMPL"},
        {4, 1, "2IN1DPLX"}, {5, 0, "3IN1SIMPL"}, {5, 1, "3IN1DPLX"},  {5, 2, "3IN1SIMPL"},
        {6, 1, "EMPTY"},    {255, 0, "EMPTY"},
    };
    for (const auto& c : kCases) {
        PdCoreData core = PdGetCoreDefaults();
        core.Member<DtPerfectBindMode>().SetVal(c.mode);
        core.Member<DtPerfectBindDuplex>().SetVal(c.duplex);
        // The result must share its pixel data with the held stock picture, because IsSameAs
        // compares the data's address; a deep copy would fail.
        const wxImage image = CreatePerfectBindingImage(core);
        // Grey pictures may share a fill: the whole picture tells them apart.
        EXPECT_TRUE(image.IsSameAs(PdHeldImage(Stock("PERFECTBINDINGPREVIEW", c.item).c_str())))
            << "mode " << int{c.mode} << ", duplex " << int{c.duplex};
        EXPECT_TRUE(IsStock(image, Stock("PERFECTBINDINGPREVIEW", c.item)));
    }
}

// A name is the cover's state, then DUPLEX for a duplex value of exactly 1, PI for an inserter
// tray other than 0, and F or B. Tray 0 gives OFF whatever the printed value is; with any other
// tray, 1 gives PRINTED and other values BLANK. The first row's front has tray 0, inserter 1 and
// duplex 1, hence OFF, DUPLEX, PI, F.
TEST(CoverImage, AssemblesTheNamesOfFrontAndBackAndPutsThemSideBySide) {
    const struct {
        unsigned char frontTray, frontPrinted, frontInserter;
        unsigned char backTray, backPrinted, backInserter;
        unsigned char duplex;
        const char* front;
        const char* back;
    } kCases[] = {
        {0, 0, 1, 2, 0, 0, 1, "OFFDUPLEXPIF", "BLANKDUPLEXB"},
        {0, 0, 1, 2, 0, 0, 0, "OFFPIF", "BLANKB"},
        {1, 1, 0, 6, 1, 2, 0, "PRINTEDF", "PRINTEDPIB"},
        {0, 1, 0, 0, 1, 0, 1, "OFFDUPLEXF", "OFFDUPLEXB"},
        {3, 2, 0, 1, 0, 1, 1, "BLANKDUPLEXF", "BLANKDUPLEXPIB"},
        {200, 1, 3, 255, 255, 255, 2, "PRINTEDPIF", "BLANKPIB"},
    };
    for (const auto& c : kCases) {
        PdCoreData core = PdGetCoreDefaults();
        core.Member<DtFrontCoverTray>().SetVal(c.frontTray);
        core.Member<DtFrontCoverPrinted>().SetVal(c.frontPrinted);
        core.Member<DtPIFrontCoverTray>().SetVal(c.frontInserter);
        core.Member<DtBackCoverTray>().SetVal(c.backTray);
        core.Member<DtBackCoverPrinted>().SetVal(c.backPrinted);
        core.Member<DtPIBackCoverTray>().SetVal(c.backInserter);
        core.Member<DtDuplex>().SetVal(c.duplex);
        const std::string front = Stock("COVER", c.front);
        const std::string back = Stock("COVER", c.back);
        SCOPED_TRACE(front + " and " + back);
        // Each pair needs different fills, or a front cover drawn in the back's place would go
        // unnoticed.
        ASSERT_TRUE(DistinctFills({front, back}));
        const wxImage image = CreateCoverImage(core);
        ASSERT_TRUE(image.IsOk());
        // The front takes 92 columns and the back the remaining 66.
        EXPECT_EQ(image.GetSize(), wxSize(158, 158));
        // Each probe pairs a pixel of the result with the stock picture's own pixel. For the back
        // the columns differ by 92, so 125 goes with 33.
        EXPECT_TRUE(ShowsStock(image, 0, 79, front, 0, 79));
        EXPECT_TRUE(ShowsStock(image, 2, 2, front, 2, 2));
        // The front's last column; together with the next probe it pins the seam to a single
        // pixel.
        EXPECT_TRUE(ShowsStock(image, 91, 79, front, 91, 79));
        EXPECT_TRUE(ShowsStock(image, 92, 79, back, 0, 79)) << "the back begins at x = 92";
        EXPECT_TRUE(ShowsStock(image, 94, 2, back, 2, 2));
        EXPECT_TRUE(ShowsStock(image, 125, 79, back, 33, 79));
    }
}

// The first matching rule wins. No form gives NONE whatever the other two say. Any pattern but 0,
// such as 7, prints once and 0 repeats. A page count of 0 is shown like 1; printing once has
// pictures for 1, 2 and 3 pages and one for more, repeating one for a single page and one for
// more.
TEST(FormsImage, TestsTheRowsFromTheTop) {
    // Form 0 and form 0xFFFFFFFE are real forms, and the largest page count must compare as
    // unsigned to land in the row for many pages.
    const struct {
        unsigned int form;
        unsigned char pattern;
        unsigned int pages;
        const char* item;
    } kCases[] = {
        {kNoForm, 1, 3, "NONE"},
        {kNoForm, 0, 0, "NONE"},
        {5, 1, 0, "ONCE1"},
        {5, 1, 1, "ONCE1"},
        {5, 1, 2, "ONCE2"},
        {5, 1, 3, "ONCE3"},
        {5, 1, 4, "ONCEN"},
        {5, 1, 0xFFFFFFFF, "ONCEN"},
        {0, 7, 2, "ONCE2"},
        {5, 0, 0, "REPEAT1"},
        {5, 0, 1, "REPEAT1"},
        {5, 0, 2, "REPEAT2"},
        {0xFFFFFFFE, 0, 900, "REPEAT2"},
    };
    ASSERT_TRUE(
        DistinctFills({"FORMS_IMG_NONE", "FORMS_IMG_ONCE1", "FORMS_IMG_ONCE2", "FORMS_IMG_ONCE3",
                       "FORMS_IMG_ONCEN", "FORMS_IMG_REPEAT1", "FORMS_IMG_REPEAT2"}));
    for (const auto& c : kCases) {
        PdCoreData core = PdGetCoreDefaults();
        core.Member<DtJobForm>().SetVal(c.form);
        core.Member<DtFormPrintPattern>().SetVal(c.pattern);
        core.Member<DtJobFormPageCount>().SetVal(c.pages);
        EXPECT_TRUE(IsStock(CreateFormsImage(core), Stock("FORMS", c.item)))
            << "form " << c.form << ", pattern " << int{c.pattern} << ", pages " << c.pages;
    }
}

TEST(CollateImage, GroupsOnlyForGroup) {
    ASSERT_TRUE(DistinctFills({"COLLATEPREVIEW_IMG_SORT", "COLLATEPREVIEW_IMG_GROUP"}));
    // Values that name no mode sort, like 0.
    const struct {
        unsigned char collate;
        const char* item;
    } kCases[] = {{0, "SORT"}, {1, "GROUP"}, {2, "SORT"}, {255, "SORT"}};
    for (const auto& c : kCases) {
        PdCoreData core = PdGetCoreDefaults();
        core.Member<DtCollate>().SetVal(c.collate);
        EXPECT_TRUE(IsStock(CreateCollateImage(core), Stock("COLLATEPREVIEW", c.item)))
            << int{c.collate};
    }
}

// Direction 0 is INSIDE and any other value OUTSIDE. Only folds 1 and 8 show staples: stitch 2
// gives four, stitches 1 and 3 give two, and both folds then share the HALF pictures. So fold 1,
// direction 0, stitch 2 is 4STAPLE, HALF, INSIDE. Fold 2 has a single picture for either
// direction, and folds 9 and 255 show no fold.
TEST(FoldImage, AssemblesTheNameFromFoldDirectionAndStitch) {
    const struct {
        unsigned char fold, direction, stitch, trim;
        const char* item;
    } kCases[] = {
        {0, 1, 2, 1, "NOFOLD"},
        {2, 1, 0, 0, "ZLEFTINSIDE"},
        {2, 0, 2, 1, "ZLEFTINSIDE"},
        {1, 0, 2, 0, "4STAPLEHALFINSIDE"},
        {1, 1, 1, 0, "2STAPLEHALFOUTSIDE"},
        {1, 0, 0, 1, "TWOINSIDE"},
        {1, 5, 0, 0, "TWOOUTSIDE"},
        {8, 1, 0, 1, "HALFOUTSIDE"},
        {8, 0, 0, 0, "HALFINSIDE"},
        {8, 0, 3, 0, "2STAPLEHALFINSIDE"},
        {8, 1, 2, 1, "4STAPLEHALFOUTSIDE"},
        {3, 0, 1, 0, "LETTERINSIDE"},
        {4, 1, 0, 0, "ZIGZAGOUTSIDE"},
        {5, 0, 0, 0, "DOUBLEPARALLELINSIDE"},
        {6, 1, 0, 0, "GATEOUTSIDE"},
        {7, 0, 0, 0, "MULTILETTERINSIDE"},
        {7, 1, 0, 0, "MULTILETTEROUTSIDE"},
        {9, 0, 0, 0, "NOFOLD"},
        {255, 1, 2, 1, "NOFOLD"},
    };
    for (const auto& c : kCases) {
        PdCoreData core = PdGetCoreDefaults();
        core.Member<DtFold>().SetVal(c.fold);
        core.Member<DtFoldDirection>().SetVal(c.direction);
        core.Member<DtStitch>().SetVal(c.stitch);
        // Trim varies between the rows although no name depends on it, which shows that it is
        // ignored.
        core.Member<DtTrim>().SetVal(c.trim);
        const std::string name = Stock("FOLDPREVIEW", c.item);
        // Where no fold is expected the name would be compared with itself and could not differ,
        // so those rows are let through.
        ASSERT_TRUE(DistinctFills({name, "FOLDPREVIEW_IMG_NOFOLD"}) || name.ends_with("NOFOLD"));
        EXPECT_TRUE(IsStock(CreateFoldImage(core), name)) << name;
    }
}

TEST(PrintPositionImage, PutsTheArrowOnTopOfTheTray) {
    // The value 9 names no position; the arrow has to stay on top for it as well.
    for (const int position : {0, 1, 2, 9}) {
        PdCoreData core = PdGetCoreDefaults();
        core.Member<DtPrintPosition>().SetVal(static_cast<unsigned char>(position));
        const wxImage image = CreatePrintPositionImage(core, wxSize(250, 250));
        EXPECT_TRUE(IsStock(image, "PRINTPOS_IMG_ARROW")) << position;
    }
}

TEST(ShiftingImage, PlacesAnUprightOneUpSheetAsOnTheStockCanvas) {
    // The content is 200 high and centred in the 378 of the canvas, which puts its top at 89.
    const int top = (378 - 200) / 2;
    const struct {
        const char* what;
        unsigned char type;
        int horizontal;
        unsigned char duplex;
        // The content's left edge. A shift of 40 moves it from 92 to 116, that is 24 pixels and
        // not 40, because the picture shows the direction rather than the amount.
        int front;
        int back;  // 0: no back page
    } kCases[] = {
        {"unshifted", 1, 0, 0, 92, 0},
        {"shifted right", 1, 40, 0, 116, 0},
        {"duplex, unshifted", 1, 0, 1, 92, 96},
    };
    for (const auto& c : kCases) {
        PdCoreData core = PdGetCoreDefaults();
        core.Member<DtImageShiftType>().SetVal(c.type);
        core.Member<DtHorizontalShift>().SetVal(c.horizontal);
        core.Member<DtVerticalShift>().SetVal(0);
        core.Member<DtDuplex>().SetVal(c.duplex);
        // Layout, pages per sheet and orientation choose the content picture and the sheet's
        // shape, so they are fixed rather than left to the defaults.
        core.Member<DtLayout>().Set(PdLayout_e::kNone);
        core.Member<DtNUpCount>().Set(PdNUpCount_e::k1);
        core.Member<DtOrientation>().Set(PdOrientation_e::kPort);
        // The box has the canvas's own size, so nothing is scaled and the coordinates hold
        // exactly.
        const wxImage image = CreateShiftingImage(core, wxSize(329, 378));
        ASSERT_TRUE(image.IsOk()) << c.what;
        EXPECT_EQ(image.GetSize(), wxSize(329, 378));
        EXPECT_EQ(PixelAt(image, 0, 0), (TestPixel{255, 255, 255, 255}));
        // The one-up content fills the content frame exactly.
        const char* content = "SHIFTING_IMG_CONTENT_1_1_P";
        EXPECT_TRUE(ShowsStock(image, c.front, top + 100, content, 0, 100)) << c.what;
        // One pixel further left must not match, which pins the edge instead of merely finding the
        // content nearby.
        EXPECT_FALSE(ShowsStock(image, c.front - 1, top + 100, content, 0, 100)) << c.what;
        if (c.back) {
            // The back page starts 4 to the right of the front and 3 below it, so this probe is at
            // x = 96 + 144 = 240 and y = 89 + 3 + 100 = 192.
            EXPECT_TRUE(ShowsStock(image, c.back + 144, top + 3 + 100, content, 144, 100))
                << c.what << ": the back page's right edge shows beside the front page";
        }
    }
}

TEST(CutMarksImage, MarksAndFramesAnUprightOneUpSheet) {
    PdCoreData core = PdGetCoreDefaults();
    core.Member<DtCutMarks>().Set(PdCutMarks_e::kCorner);
    core.Member<DtCutMarkScope>().Set(PdCutMarkScope_e::kPerPage);
    // With length 0 the marks use the DEFAULT corner picture, and shifts of 0 leave them at their
    // base places.
    core.Member<DtCutLength>().SetVal(0);
    core.Member<DtCutMarkHoriShift>().SetVal(0);
    core.Member<DtCutMarkVertShift>().SetVal(0);
    core.Member<DtTrimLine>().Set(PdTrimLine_e::kOff);
    core.Member<DtLayout>().Set(PdLayout_e::kNone);
    core.Member<DtNUpCount>().Set(PdNUpCount_e::k1);
    core.Member<DtOrientation>().Set(PdOrientation_e::kPort);
    const wxImage image = CreateCutMarksImage(core, wxSize(155, 220));
    ASSERT_TRUE(image.IsOk());
    ASSERT_EQ(image.GetSize(), wxSize(155, 220));
    const char* corner = "CUTMARKS_IMG_CORNER_DEFAULT_TL";
    // The same mark pixel (2, 2) is looked for in three corners. Where the mark is turned or
    // mirrored it lands at 12, since the mark is 15 wide and 14 - 2 = 12.
    EXPECT_TRUE(ShowsStock(image, 19 + 2, 22 + 2, corner, 2, 2)) << "top-left mark at A";
    EXPECT_TRUE(ShowsStock(image, 121 + 12, 183 + 12, corner, 2, 2)) << "turned mark at B";
    EXPECT_TRUE(ShowsStock(image, 121 + 12, 22 + 2, corner, 2, 2)) << "mirrored mark";
    const TestPixel grey{128, 128, 128, 255};
    // The frame starts where the top-left mark ends, at 19 + 15 = 34 and 22 + 15 = 37, and its
    // opposite corner is B.
    EXPECT_EQ(PixelAt(image, 34, 37), grey);
    EXPECT_EQ(PixelAt(image, 121, 183), grey);
    EXPECT_EQ(PixelAt(image, 80, 37), grey);
    // One row below the top edge the grey has ended, so the line is one pixel thick.
    EXPECT_NE(PixelAt(image, 80, 38), grey);
}

// Whatever was painted before, the picture is the one of the record as it stands now: each
// setting the composition reads, changed alone, gives the picture composed afresh.
TEST(CutMarksImage, TheCachedPictureFollowsEachSettingItReads) {
    // Every setting that a case changes is set here first, so each case is a real change whatever
    // the defaults are.
    PdCoreData base = PdGetCoreDefaults();
    base.Member<DtCutMarks>().Set(PdCutMarks_e::kCornerCenter);
    base.Member<DtCutMarkScope>().Set(PdCutMarkScope_e::kPerPage);
    base.Member<DtCutMarkType>().Set(PdCutMarkType_e::kType1);
    base.Member<DtCutLength>().SetVal(5);
    base.Member<DtCutMarkHoriShift>().SetVal(0);
    base.Member<DtCutMarkVertShift>().SetVal(0);
    // A trim line has to be drawn, or its colour and margin could not show in the picture.
    base.Member<DtTrimLine>().Set(PdTrimLine_e::kSolidLine);
    base.Member<DtTrimLineColor>().Set(PdTrimLineColor_e::kCyan);
    base.Member<DtTrimLineMargin>().SetVal(0);
    base.Member<DtLayout>().Set(PdLayout_e::kNone);
    base.Member<DtNUpCount>().Set(PdNUpCount_e::k2);
    base.Member<DtOrientation>().Set(PdOrientation_e::kPort);
    const struct {
        const char* what;
        void (*change)(PdCoreData&);
    } kChanges[] = {
        {"mark type",
         [](PdCoreData& r) { r.Member<DtCutMarkType>().Set(PdCutMarkType_e::kType2); }},
        {"cut length 0", [](PdCoreData& r) { r.Member<DtCutLength>().SetVal(0); }},
        {"marks", [](PdCoreData& r) { r.Member<DtCutMarks>().Set(PdCutMarks_e::kCenter); }},
        {"scope",
         [](PdCoreData& r) { r.Member<DtCutMarkScope>().Set(PdCutMarkScope_e::kPerSheet); }},
        {"across shift", [](PdCoreData& r) { r.Member<DtCutMarkHoriShift>().SetVal(-3); }},
        {"down shift", [](PdCoreData& r) { r.Member<DtCutMarkVertShift>().SetVal(4); }},
        {"orientation",
         [](PdCoreData& r) { r.Member<DtOrientation>().Set(PdOrientation_e::kLand); }},
        {"pages per sheet", [](PdCoreData& r) { r.Member<DtNUpCount>().Set(PdNUpCount_e::k4); }},
        {"trim line", [](PdCoreData& r) { r.Member<DtTrimLine>().Set(PdTrimLine_e::kBrokenLine); }},
        {"trim colour",
         [](PdCoreData& r) { r.Member<DtTrimLineColor>().Set(PdTrimLineColor_e::kMagenta); }},
        {"trim margin", [](PdCoreData& r) { r.Member<DtTrimLineMargin>().SetVal(3); }},
    };
    const wxSize box(155, 220);
    for (const auto& c : kChanges) {
        // Painting the base first puts its picture into the cache, where a key lacking the changed
        // setting would find it again.
        const wxImage before = CreateCutMarksImage(base, box);
        PdCoreData changed = base;
        c.change(changed);
        wxImage expected;
        // Composes straight from the key and scales it, without the cache, to get a picture that
        // cannot be out of date.
        ScaleImageIntoBox(ComposeCutMarksImage(CutMarksImageKey(changed)), box, expected);
        const wxImage shown = CreateCutMarksImage(changed, box);
        // Without a visible difference the next check would pass even for the old picture.
        EXPECT_FALSE(SamePixels(expected, before)) << c.what << " shows in the picture";
        EXPECT_TRUE(SamePixels(shown, expected)) << c.what;
        // Returning to the base must bring its own picture back, not the one painted last.
        EXPECT_TRUE(SamePixels(CreateCutMarksImage(base, box), before)) << c.what << ", back";
    }
}

// The icon shows the top-left corner turned, so the stock pixel (2, 2) appears at (12, 12). Types
// 3 and 255 fall back to type 1.
TEST(CutMarkCornerIcon, IsTheMarkTypesCornerTurnedAndHeld) {
    const struct {
        unsigned char type;
        const char* corner;
    } kCases[] = {{0, "CUTMARKS_IMG_CORNER_TYPE1_TL"},
                  {1, "CUTMARKS_IMG_CORNER_TYPE2_TL"},
                  {2, "CUTMARKS_IMG_CORNER_TYPE3_TL"},
                  {3, "CUTMARKS_IMG_CORNER_TYPE1_TL"},
                  {255, "CUTMARKS_IMG_CORNER_TYPE1_TL"}};
    PdCoreData first = PdGetCoreDefaults();
    first.Member<DtCutMarkType>().SetVal(0);
    // The address is kept to compare objects, not pixels; it has to stay valid while icons of
    // other types are fetched.
    const wxImage* typeOne = &GetCutMarkCornerIcon(first);
    for (const auto& c : kCases) {
        PdCoreData core = PdGetCoreDefaults();
        core.Member<DtCutMarkType>().SetVal(c.type);
        const wxImage& icon = GetCutMarkCornerIcon(core);
        ASSERT_TRUE(icon.IsOk()) << int{c.type};
        EXPECT_TRUE(ShowsStock(icon, 12, 12, c.corner, 2, 2)) << int{c.type};
        // The caption refers to the icon by pointer, so repeated calls must return the same
        // object.
        EXPECT_EQ(&GetCutMarkCornerIcon(core), &icon) << "held";
        // The fallback types must give the very icon of type 0, not an equal copy.
        if (std::string(c.corner).find("TYPE1") != std::string::npos) {
            EXPECT_EQ(&icon, typeOne);
        }
    }
}

TEST(IllustrationCache, ARepaintWithUnchangedSettingsComposesNothing) {
    PdCoreData core = PdGetCoreDefaults();
    core.Member<DtFold>().Set(PdFold_e::kLetterFold);
    const wxSize box(120, 100);
    // The pictures are thrown away; the calls matter for what they add to the count of
    // compositions.
    const auto paintAll = [&] {
        CreatePosterPrintImage(core);
        CreatePerfectBindingImage(core);
        CreateCoverImage(core);
        CreateFormsImage(core);
        CreateCutMarksImage(core, box);
        CreatePrintPositionImage(core, box);
        CreateShiftingImage(core, box);
        CreateCollateImage(core);
        CreateFoldImage(core);
    };
    paintAll();
    // Read after the first round, because earlier tests may have filled some of the caches
    // already.
    const unsigned long composed = PdIllustrationCompositions();
    paintAll();
    EXPECT_EQ(PdIllustrationCompositions(), composed);

    core.Member<DtFold>().Set(PdFold_e::kGateFold);
    const wxImage gate = CreateFoldImage(core);
    EXPECT_EQ(PdIllustrationCompositions(), composed + 1);
    core.Member<DtFold>().Set(PdFold_e::kLetterFold);
    EXPECT_TRUE(IsStock(CreateFoldImage(core), "FOLDPREVIEW_IMG_LETTERINSIDE"));
    EXPECT_EQ(PdIllustrationCompositions(), composed + 1) << "changed back: found in the cache";

    // A new box resamples the cached picture; only a new sign of a shift composes again.
    core.Member<DtHorizontalShift>().SetVal(7);
    core.Member<DtImageShiftType>().Set(PdImageShiftType_e::kAllEqual);
    // Taken after both settings are changed and before any picture is made from them, so the three
    // calls that follow may add one composition in all.
    const unsigned long before = PdIllustrationCompositions();
    CreateShiftingImage(core, box);
    const wxImage larger = CreateShiftingImage(core, wxSize(300, 300));
    // 7 and 900 are both positive, so the key stays the same and the cached picture serves again.
    core.Member<DtHorizontalShift>().SetVal(900);
    CreateShiftingImage(core, box);
    EXPECT_EQ(PdIllustrationCompositions(), before + 1);
    // The canvas is higher than wide, so its height fills the square box and the width comes out
    // smaller.
    EXPECT_EQ(larger.GetHeight(), 300);
}

}  // namespace
