#pragma once
// The converters that place, scale and render the page image: fit to paper and zoom, the
// output paper size, the poster overlaps, image shift with gutter and creep, the tab image
// shift, the screens, the two-colour mapping and the paper profile numbers. They write only;
// reading a header changes nothing.

#include <string>

#include "core/pdl/pjl_special.h"

PjlPlainConverter_t ConvertPjlScaleToFit;
PjlPlainConverter_t ConvertPjlZoom;
PjlPlainConverter_t ConvertPjlCustomTargetPaperSizeWidth;
PjlPlainConverter_t ConvertPjlCustomTargetPaperSizeHeight;
PjlPlainConverter_t ConvertPjlHorizontalOverlap;
PjlPlainConverter_t ConvertPjlVerticalOverlap;
PjlPlainConverter_t ConvertPjlImageShift;
PjlPlainConverter_t ConvertPjlTabImageShift;
PjlPlainConverter_t ConvertPjlScreenTypeImage;
PjlPlainConverter_t ConvertPjlScreenTypeTextGraphics;
PjlPlainConverter_t ConvertPjlCyanMapping;
PjlPlainConverter_t ConvertPjlMagentaMapping;
PjlPlainConverter_t ConvertPjlYellowMapping;
PjlPlainConverter_t ConvertPjlBlackMapping;
PjlPlainConverter_t ConvertPjlMainPaperProfileIndex;
PjlPlainConverter_t ConvertPjlPerfectBindPaperProfileIndex;

// The mapping lines of one colour; empty while no colour is mapped. The black lines begin
// with TWOCLRMAPPING, which is written in any case.
std::string PjlCyanMappingLines(PdCoreData const& record);
std::string PjlMagentaMappingLines(PdCoreData const& record);
std::string PjlYellowMappingLines(PdCoreData const& record);
std::string PjlBlackMappingLines(PdCoreData const& record);
