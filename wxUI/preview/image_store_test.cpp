/*
 * Checks the picture store against the real resources: sizes, object identity, transparency and
 * what happens to a name that does not exist. Identity is tested by comparing addresses, since
 * callers keep the references they are given. The store lives as long as the process, so the tests
 * share its pictures, and a test that altered one would disturb the others.
 */
#include "wxUI/preview/image_store.h"

#include <gtest/gtest.h>

#include <vector>

#include "wxUI/controls/images.h"
#include "wxUI/preview/image_composition.h"
#include "wxUI/preview/test_images.h"

namespace {

using Picker = const wxImage& (*)(bool);
using BookletPicker = const wxImage& (*)(bool, bool);

// The sizes are fixed numbers taken from the artwork, so a swapped landscape and portrait name
// shows up at once: the preview 1/1 picture must be 217 x 142 in landscape and 145 x 212 in
// portrait.
TEST(ImageStore, PickersHandTheSameHeldPictureOfTheTablesSize) {
    struct Case {
        const char* what;
        Picker picker;
        wxSize landscape;
        wxSize portrait;
    };
    const Case kCases[] = {
        {"target", GetPreviewTargetImage, {390, 328}, {329, 378}},
        {"preview 1/1", GetPreviewContentImage1_1, {217, 142}, {145, 212}},
        {"preview 1/2", GetPreviewContentImage1_2, {159, 104}, {107, 156}},
        {"preview 1/4", GetPreviewContentImage1_4, {109, 71}, {73, 106}},
        {"shift 1/1", GetShiftingContentImage1_1, {200, 145}, {145, 200}},
        {"shift 1/2", GetShiftingContentImage1_2, {145, 105}, {105, 145}},
        {"shift 1/4", GetShiftingContentImage1_4, {105, 76}, {76, 105}},
        {"shift 1/6", GetShiftingContentImage1_6, {76, 55}, {55, 76}},
        {"shift 1/8", GetShiftingContentImage1_8, {76, 55}, {55, 76}},
        {"shift 1/9", GetShiftingContentImage1_9, {76, 55}, {55, 76}},
        {"shift 1/16", GetShiftingContentImage1_16, {55, 40}, {40, 55}},
    };
    for (const auto& c : kCases) {
        for (const bool landscape : {true, false}) {
            const wxImage& first = c.picker(landscape);
            // Stops the test on a null picture, whose size would mean nothing in the next check.
            ASSERT_TRUE(first.IsOk()) << c.what;
            EXPECT_EQ(first.GetSize(), landscape ? c.landscape : c.portrait) << c.what;
            // A second call must give the same object, not merely an equal picture.
            EXPECT_EQ(&c.picker(landscape), &first) << c.what;
        }
    }
    // Equal sizes in the table would also fit two separate copies; the addresses show that six-up
    // and nine-up cells borrow the 1/8 object itself.
    EXPECT_EQ(&GetShiftingContentImage1_6(true), &GetShiftingContentImage1_8(true));
    EXPECT_EQ(&GetShiftingContentImage1_9(false), &GetShiftingContentImage1_8(false));
}

TEST(ImageStore, TheBookletFlagHasPicturesOfItsOwn) {
    struct Case {
        const char* what;
        BookletPicker picker;
        // A bool serves as the index, false first: sizes[0][0] is the plain portrait picture, 53 x
        // 76 for 1/8, and sizes[1][1] the landscape booklet one, 50 x 33.
        wxSize sizes[2][2];  // [booklet][landscape]
    };
    const Case kCases[] = {
        {"1/6", GetPreviewContentImage1_6, {{{53, 76}, {73, 48}}, {{36, 52}, {50, 33}}}},
        {"1/8", GetPreviewContentImage1_8, {{{53, 76}, {73, 48}}, {{36, 52}, {50, 33}}}},
        {"1/9", GetPreviewContentImage1_9, {{{53, 76}, {73, 48}}, {{36, 52}, {50, 33}}}},
        {"1/16", GetPreviewContentImage1_16, {{{37, 53}, {55, 36}}, {{27, 39}, {38, 25}}}},
    };
    for (const auto& c : kCases) {
        std::vector<const wxImage*> held;
        for (const bool booklet : {false, true}) {
            for (const bool landscape : {false, true}) {
                const wxImage& image = c.picker(landscape, booklet);
                ASSERT_TRUE(image.IsOk()) << c.what;
                EXPECT_EQ(image.GetSize(), c.sizes[booklet][landscape]) << c.what;
                EXPECT_EQ(&c.picker(landscape, booklet), &image) << c.what;
                held.push_back(&image);
            }
        }
        // Compares each of the six pairs among the four held pictures, so no combination of flags
        // may fall back on another's picture.
        for (std::size_t i = 0; i < held.size(); ++i) {
            for (std::size_t j = i + 1; j < held.size(); ++j) EXPECT_NE(held[i], held[j]) << c.what;
        }
    }
    for (const bool booklet : {false, true}) {
        for (const bool landscape : {false, true}) {
            EXPECT_EQ(&GetPreviewContentImage1_6(landscape, booklet),
                      &GetPreviewContentImage1_8(landscape, booklet));
            EXPECT_EQ(&GetPreviewContentImage1_9(landscape, booklet),
                      &GetPreviewContentImage1_8(landscape, booklet));
        }
    }
}

TEST(ImageStore, TargetsAreFullyTransparent) {
    for (const bool landscape : {false, true}) {
        const wxImage& target = GetPreviewTargetImage(landscape);
        // Without an alpha channel GetAlpha returns null, and the loop below would read through
        // it.
        ASSERT_TRUE(target.HasAlpha());
        const unsigned char* alpha = target.GetAlpha();
        std::size_t opaque = 0;
        // The comparison adds 1 for each pixel that is not fully transparent, so even an alpha of
        // 1 counts.
        for (std::size_t i = 0; i < PixelCount(target); ++i) opaque += alpha[i] != 0;
        EXPECT_EQ(opaque, 0u) << (landscape ? "landscape" : "portrait");
    }
}

// wxImage copies share their pixels until one is modified. The test relies on the drawing helpers
// separating the copy first; if one wrote straight into the shared data, the held picture would
// change for all its users.
TEST(ImageStore, ComposingIntoACopyLeavesTheHeldPictureAlone) {
    const wxImage& target = GetPreviewTargetImage(true);
    const wxImage& content = GetPreviewContentImage1_1(true);
    // Copy duplicates the pixels at once. A plain assignment would share them with the held
    // picture, and would then change along with it and hide the damage.
    const wxImage targetBefore = target.Copy();
    const wxImage contentBefore = content.Copy();
    wxImage canvas = target;
    PasteImage(content, canvas, 10, 10, false);
    PasteImage(content, canvas, 100, 100, true);
    const wxImage& sheet = PdHeldImage("PRINTPREVIEW_IMG_PORTRAIT");
    const wxImage sheetBefore = sheet.Copy();
    wxImage cleared = sheet;
    cleared.ClearAlpha();
    ClearToTransparentWhite(cleared);
    EXPECT_TRUE(SamePixels(sheet, sheetBefore));
    EXPECT_TRUE(SamePixels(target, targetBefore));
    EXPECT_TRUE(SamePixels(content, contentBefore));
    // Guards against a test that passes because nothing was drawn at all.
    EXPECT_FALSE(SamePixels(canvas, targetBefore)) << "the copy did change";
}

TEST(ImageStore, AnUnknownNameIsHeldAsTheNullImage) {
    // The null image has an address of its own in the store, so the second request can be
    // recognised as the same entry.
    const wxImage& missing = PdHeldImage("PRINTPREVIEW_IMG_NO_SUCH_PICTURE");
    EXPECT_FALSE(missing.IsOk());
    EXPECT_EQ(&PdHeldImage("PRINTPREVIEW_IMG_NO_SUCH_PICTURE"), &missing);
}

}  // namespace
