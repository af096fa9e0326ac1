// Without the image list: run in a process of its own, before any picture is registered.

#include <gtest/gtest.h>
#include <wx/xrc/xmlres.h>

#include "wxUI/controls/images.h"
#include "wxUI/preview/image_store.h"
#include "wxUI/resources/embedded_resources.h"

namespace {

using Picker = const wxImage& (*)(bool);
using BookletPicker = const wxImage& (*)(bool, bool);

// Eleven pickers with two orientations each, and four booklet pickers with four combinations each,
// make 22 + 16 = 38 recorded addresses.
constexpr Picker kPickers[] = {
    GetPreviewTargetImage,      GetPreviewContentImage1_1,   GetPreviewContentImage1_2,
    GetPreviewContentImage1_4,  GetShiftingContentImage1_1,  GetShiftingContentImage1_2,
    GetShiftingContentImage1_4, GetShiftingContentImage1_6,  GetShiftingContentImage1_8,
    GetShiftingContentImage1_9, GetShiftingContentImage1_16,
};
constexpr BookletPicker kBookletPickers[] = {GetPreviewContentImage1_6, GetPreviewContentImage1_8,
                                             GetPreviewContentImage1_9, GetPreviewContentImage1_16};

// Asks for each picture while its name cannot be found, then registers the pictures and asks
// again. Both the address and the null state must survive, which shows that a failed load is held
// like a successful one.
TEST(ImageStoreWithoutImageList, EveryPickerKeepsTheNullImage) {
    // With the handlers in place from the start, the picture list is what the first round lacks,
    // not a decoder. wxWidgets takes ownership of both objects.
    wxImage::AddHandler(new wxPNGHandler);
    wxXmlResource::Get()->AddHandler(new wxImageXmlHandler);
    std::vector<const wxImage*> first;
    for (const Picker picker : kPickers) {
        for (const bool landscape : {false, true}) first.push_back(&picker(landscape));
    }
    for (const BookletPicker picker : kBookletPickers) {
        for (const bool landscape : {false, true}) {
            for (const bool booklet : {false, true}) first.push_back(&picker(landscape, booklet));
        }
    }
    for (const wxImage* image : first) EXPECT_FALSE(image->IsOk());

    // The pictures arriving later change nothing: a holder never looks its name up again.
    InitPanelImageResources();
    // Proves that the loader itself now finds a picture, so the nulls below can only come from the
    // store.
    ASSERT_TRUE(TvCcLoadImage("PRINTPREVIEW_IMG_CONTENT_1_1_L").IsOk());
    // The index runs through the addresses in recording order, so these loops must nest exactly as
    // the ones above.
    std::size_t i = 0;
    for (const Picker picker : kPickers) {
        for (const bool landscape : {false, true}) {
            EXPECT_EQ(&picker(landscape), first[i++]);
            EXPECT_FALSE(picker(landscape).IsOk());
        }
    }
    for (const BookletPicker picker : kBookletPickers) {
        for (const bool landscape : {false, true}) {
            for (const bool booklet : {false, true}) {
                EXPECT_EQ(&picker(landscape, booklet), first[i++]);
                EXPECT_FALSE(picker(landscape, booklet).IsOk());
            }
        }
    }
}

}  // namespace
