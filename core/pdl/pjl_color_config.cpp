#include "core/pdl/pjl_color_config.h"

#include "core/pdl/pjl_set_line.h"
#include "core/pdl/pjl_setting_converters.h"

void PjlConvertColorConfigSetting(PdCoreDataMember const& member, PdEnumFeature const& feature,
                                  char const* defaultWord, PjlConverterCall const& call) {
    if (!call.Writes()) return;
    char const* key = PjlKeyOf(feature.entries);
    if (key == nullptr || !PdIsPjlModeActive(call.kind, feature.entries.pjlMode)) return;
    if (defaultWord == nullptr) return;
    PdCoreData const& record = *call.recordToWrite;
    const bool toneCurve = member.storage == PdStorage_e::T;
    const int quoting = toneCurve ? PjlQuoteAlways : PjlQuoteWhenNeeded;
    if (record.Member<DtUseColorConfigurationSettings>().Enum() ==
        PdUseColorConfigurationSettings_e::kTrue) {
        *call.out += PjlSetLine(key, defaultWord, quoting);
        return;
    }
    if (toneCurve) {
        const std::string text = PjlMemberText(record, member);
        if (char const* value =
                GetPdlCode4Enums(feature, text.c_str(), PdPdlLanguages::PdlPjl).first)
            *call.out += PjlSetLine(key, value, quoting);
        return;
    }
    const auto stored = static_cast<unsigned char>(PdGetMemberNumber(record, member));
    if (char const* code = GetPdlCode4Enums(feature, stored, PdPdlLanguages::PdlPjl).first)
        *call.out += PjlSetLine(key, code, quoting);
}
