#include "core/features/option_label.h"

unsigned long PdGetOptionLabelId(PdEnumFeature const& feature, unsigned long index) {
    unsigned long const count = feature.optionCount < PdEnumFeature::MaxOptions
                                    ? feature.optionCount
                                    : PdEnumFeature::MaxOptions;
    if (index < count) return static_cast<unsigned long>(feature.options[index].labelId);
    if (feature.defaultOption < count)
        return static_cast<unsigned long>(feature.options[feature.defaultOption].labelId);
    return static_cast<unsigned long>(-1);
}

char const* PdGetOptionKeyword(PdEnumFeature const& feature, unsigned long index) {
    if (index >= feature.optionCount || index >= PdEnumFeature::MaxOptions) return nullptr;
    return feature.options[index].entries.GetFirstAvailablePdlCode();
}
