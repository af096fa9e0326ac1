/*
 * Turns the name of a stock picture into one shared wxImage, and maps each thumbnail kind and
 * orientation to such a name. The pickers go through Oriented into PdHeldImage, or forward to
 * another picker where two page counts share artwork. PdHeldImage owns the map behind them all:
 * the loader runs on a name's first request, and whatever it returned then, null included, is what
 * later callers get.
 */
#include "wxUI/preview/image_store.h"

#include <map>
#include <string>

#include "wxUI/controls/images.h"

namespace {

// Only the chosen name reaches the store, so asking for the landscape picture does not load the
// portrait one.
const wxImage& Oriented(bool landscape, const char* landscapeName, const char* portraitName) {
    return PdHeldImage(landscape ? landscapeName : portraitName);
}

}  // namespace

const wxImage& PdHeldImage(const char* name) {
    // Nodes of a map never move, so a reference handed out stays valid until exit.
    static std::map<std::string, wxImage, std::less<>> held;
    // The std::less<> comparator lets the char pointer be compared with the stored strings
    // directly, without building a std::string for the search.
    const auto found = held.find(name);
    if (found != held.end()) return found->second;
    // The search has to come first: emplace evaluates its arguments even when the key exists, so
    // without it every call would load the picture again.
    return held.emplace(name, TvCcLoadImage(name)).first->second;
}

const wxImage& GetPreviewTargetImage(bool landscape) {
    return Oriented(landscape, "PRINTPREVIEW_IMG_TARGETLANDSCAPE",
                    "PRINTPREVIEW_IMG_TARGETPORTRAIT");
}

const wxImage& GetShiftingContentImage1_1(bool landscape) {
    return Oriented(landscape, "SHIFTING_IMG_CONTENT_1_1_L", "SHIFTING_IMG_CONTENT_1_1_P");
}
const wxImage& GetShiftingContentImage1_2(bool landscape) {
    return Oriented(landscape, "SHIFTING_IMG_CONTENT_1_2_L", "SHIFTING_IMG_CONTENT_1_2_P");
}
const wxImage& GetShiftingContentImage1_4(bool landscape) {
    return Oriented(landscape, "SHIFTING_IMG_CONTENT_1_4_L", "SHIFTING_IMG_CONTENT_1_4_P");
}
// Hands out the very object of the 1/8 picker, so a change to the 1/8 names changes six-up cells
// too.
const wxImage& GetShiftingContentImage1_6(bool landscape) {
    return GetShiftingContentImage1_8(landscape);
}
const wxImage& GetShiftingContentImage1_8(bool landscape) {
    return Oriented(landscape, "SHIFTING_IMG_CONTENT_1_8_L", "SHIFTING_IMG_CONTENT_1_8_P");
}
const wxImage& GetShiftingContentImage1_9(bool landscape) {
    return GetShiftingContentImage1_8(landscape);
}
const wxImage& GetShiftingContentImage1_16(bool landscape) {
    return Oriented(landscape, "SHIFTING_IMG_CONTENT_1_16_L", "SHIFTING_IMG_CONTENT_1_16_P");
}

const wxImage& GetPreviewContentImage1_1(bool landscape) {
    return Oriented(landscape, "PRINTPREVIEW_IMG_CONTENT_1_1_L", "PRINTPREVIEW_IMG_CONTENT_1_1_P");
}
const wxImage& GetPreviewContentImage1_2(bool landscape) {
    return Oriented(landscape, "PRINTPREVIEW_IMG_CONTENT_1_2_L", "PRINTPREVIEW_IMG_CONTENT_1_2_P");
}
const wxImage& GetPreviewContentImage1_4(bool landscape) {
    return Oriented(landscape, "PRINTPREVIEW_IMG_CONTENT_1_4_L", "PRINTPREVIEW_IMG_CONTENT_1_4_P");
}
const wxImage& GetPreviewContentImage1_6(bool landscape, bool booklet) {
    return GetPreviewContentImage1_8(landscape, booklet);
}
const wxImage& GetPreviewContentImage1_8(bool landscape, bool booklet) {
    // The booklet pictures are smaller artwork: the tests expect 50 x 33 against 73 x 48 in
    // landscape.
    if (booklet) {
        return Oriented(landscape, "PRINTPREVIEW_IMG_CONTENT_1_8_BOOKLET_L",
                        "PRINTPREVIEW_IMG_CONTENT_1_8_BOOKLET_P");
    }
    return Oriented(landscape, "PRINTPREVIEW_IMG_CONTENT_1_8_L", "PRINTPREVIEW_IMG_CONTENT_1_8_P");
}
const wxImage& GetPreviewContentImage1_9(bool landscape, bool booklet) {
    return GetPreviewContentImage1_8(landscape, booklet);
}
const wxImage& GetPreviewContentImage1_16(bool landscape, bool booklet) {
    if (booklet) {
        return Oriented(landscape, "PRINTPREVIEW_IMG_CONTENT_1_16_BOOKLET_L",
                        "PRINTPREVIEW_IMG_CONTENT_1_16_BOOKLET_P");
    }
    return Oriented(landscape, "PRINTPREVIEW_IMG_CONTENT_1_16_L",
                    "PRINTPREVIEW_IMG_CONTENT_1_16_P");
}
