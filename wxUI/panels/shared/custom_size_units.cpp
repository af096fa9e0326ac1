#include "wxUI/panels/shared/custom_size_units.h"
#include "util/unit_factors.h"

#include <string>

#include "core/features/l10n_ids.h"
#include "util/fixed_point.h"
#include "util/tv_math.h"
#include "wxUI/controls/window_helpers.h"

namespace {}  // namespace

CustomSizeUnitInfo const& GetCustomSizeUnitInfo(int unit) {
    static CustomSizeUnitInfo const s_units[] = {
        {},
        {1, 1, 5000, 10, L10N_CUSTOMPAPER_LBL_UNITMM},
        {2, 2, 50000, 100, L10N_CUSTOMPAPER_LBL_UNITCM},
        {2, 3, 127000, 100, L10N_CUSTOMPAPER_LBL_UNITINCH},
        {0, 0, 1764, 1, L10N_CUSTOMPAPER_LBL_UNITPT},
    };
    if (unit < kCustomSizeUnitMillimetre || unit > kCustomSizeUnitPoint) return s_units[0];
    return s_units[unit];
}

wxString FormatCustomSizeLength(unsigned int value, CustomSizeUnitInfo const& unit) {
    unsigned int const micrometres =
        TvConvertFactor(value, kCustomSizeLengthFactor, sc_nMicrometres);
    std::string text;
    TvFormatFixedPoint(text, micrometres, kCustomSizeLengthFactor / sc_nMicrometres, unit.factor,
                       unit.minDecimals, unit.maxDecimals);
    return wxString::FromUTF8(text);
}

void SetCustomSizeLabel(wxWindow* label, unsigned int width, unsigned int height,
                        CustomSizeUnitInfo const& unit) {
    if (label == nullptr) return;
    TvCcSetLabel(label, wxString::Format("(%s x %s)", FormatCustomSizeLength(width, unit),
                                         FormatCustomSizeLength(height, unit)));
}
