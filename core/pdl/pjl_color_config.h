#pragma once
// The converters of the thirteen colour settings that ask the printer for its colour
// configuration's defaults: while DtUseColorConfigurationSettings holds 1 they send a fixed
// default word instead of the setting's value. They write only; reading changes nothing,
// since a default word names no option.

#include <string>

#include "core/model/core_data_members.h"
#include "core/model/feature_of.h"
#include "core/pdl/pjl_converter.h"

// Writes the setting's line: `defaultWord` while the colour configuration is used, else the
// option's PJL code (an enumerated setting, unquoted when it can be) or the stored text (a
// tone curve, always quoted). Nothing without a word.
void PjlConvertColorConfigSetting(PdCoreDataMember const& member, PdEnumFeature const& feature,
                                  char const* defaultWord, PjlConverterCall const& call);

// The converter of colour setting Dt, bound to its definition.
template <typename Dt>
void ConvertToPjlCodeColorConfig(PjlPairs const* lines, PdCoreData* target, std::string* out,
                                 PdCoreData const* source, char const* defaultWord,
                                 PjlJobKind jobKind) {
    PjlConvertColorConfigSetting(PdGetCoreDataMember<Dt>(), PdGetFeature<Dt>(), defaultWord,
                                 {lines, target, out, source, jobKind, 0});
}
