#pragma once
// The art of the illustration tests that check arithmetic: stock names with sizes and colours
// chosen so that each picture and its placement shows. Some names are left out on purpose: the
// corner of mark type 3, the cover "COVER_IMG_BLANKF" and the fold "FOLDPREVIEW_IMG_LETTERINSIDE".

#include <string_view>

#include "wxUI/preview/testing/test_art.h"

// The registered entry of the name; the test fails when the art has none.
const TestArtImage& ChosenArt(std::string_view name);
// The entry's fill colour, without alpha.
inline TestPixel ChosenColour(std::string_view name) { return Rgb(ChosenArt(name).fill); }
// The colour of the marked top-left pixel of the corner and centre marks.
inline constexpr TestPixel kCornerNib{255, 0, 0, -1};
inline constexpr TestPixel kCentreNib{0, 200, 0, -1};
