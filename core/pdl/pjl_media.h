#pragma once
// The converters of the body's paper (media words of the main paper profile or of the input
// slot's tray), the output paper size, the perfect-bind cover tray and the orientation. They
// write only; reading a header changes nothing.

#include "core/model/media_data.h"
#include "core/model/setting_values.h"
#include "core/pdl/pjl_special.h"

PjlPlainConverter_t ConvertPjlOrientation;
PjlPlainConverter_t ConvertPjlTargetPaperSize;
PjlPlainConverter_t ConvertPjlMediaType;
PjlPlainConverter_t ConvertPjlMediaWeight;
PjlPlainConverter_t ConvertPjlMediaColor;
void ConvertPjlCustomMediaColorName(PdStringFeature const& feature, PjlPairs const* pairs,
                                    PdCoreData* recordToSet, std::string* out,
                                    PdCoreData const* recordToWrite, PjlJobKind kind,
                                    int indexInfoFlag);
PjlPlainConverter_t ConvertPjlMediaPrepunched;
PjlPlainConverter_t ConvertPjlWeightUnit;
PjlPlainConverter_t ConvertPjlPerfectBindTray;

// A paper profile's media, without a weight unit; each value is its own setting's enumerator (a
// profile's fields hold the numbers of the tray's options).
template <typename Type, typename Weight, typename Color, typename Prepunched>
PdMediaData PjlMediaData(Type type, Weight weight, Color color, std::string const& customColorName,
                         Prepunched prepunched) {
    return PdMediaData(PdSiblingValue<PdMediaTypeAuto_e>(type),
                       PdSiblingValue<PdMediaWeightAuto_e>(weight),
                       PdSiblingValue<PdMediaColorAuto_e>(color), customColorName,
                       PdSiblingValue<PdMediaPrepunchedAuto_e>(prepunched), kNoWeightUnit);
}

// The media of the body: the main paper profile's when one is chosen (no weight unit), else
// that of the input slot's tray.
PdMediaData GetPjlCurrentMediaData(PdCoreData const& record);
