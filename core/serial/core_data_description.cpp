#include "core/serial/core_data_description.h"

#include "core/model/feature_of.h"
#include "core/model/schema_checksum.h"
#include "core/serial/enum_text_helpers.h"
#include "util/base64.h"
#include "util/hex.h"
#include "util/string_convert.h"
#include "util/text.h"

namespace {

constexpr char sc_sDescriptionFormat[] = "1";

// The fields after the offset: signed flag, kind letter, then option names or display divisor.
void AppendKind(std::string& text, PdCoreDataMember const& member) {
    const PdFeatureRef feature = PdGetFeatureOf(member);
    switch (member.storage) {
        case PdStorage_e::E8:
        case PdStorage_e::E16:
        case PdStorage_e::E32:
            text += "0:S";
            if (PdEnumFeature const* choices = feature.AsEnum()) {
                AppendEnumOptionsDescription(text, *choices);
            }
            return;
        case PdStorage_e::U16:
        case PdStorage_e::U32:
            text += "0:R:";
            text += TvConvertToString(feature.AsUnsigned()->unitFactor);
            return;
        case PdStorage_e::I32:
            text += "1:R:";
            text += TvConvertToString(feature.AsSigned()->unitFactor);
            return;
        case PdStorage_e::T:
            text += "1:A";
            return;
        case PdStorage_e::B:
            text += "0:A";
            return;
    }
}

// Appended in place: the filter builds this text for every job.
void AppendMember(std::string& text, PdCoreDataMember const& member) {
    const bool isArray = member.storage == PdStorage_e::T || member.storage == PdStorage_e::B;
    TvAppendIdentifierToLower(text, member.name);
    text += ':';
    text += TvConvertToString(isArray ? 1ul : member.size);
    text += ':';
    text += TvConvertToString(member.count);
    text += ':';
    text += TvConvertToString(member.offset);
    text += ':';
    AppendKind(text, member);
}

std::string BuildCoreDataDescription() {
    std::string text = sc_sDescriptionFormat;
    text += ' ';
    text += TvConvertToHexString(static_cast<unsigned long long>(PdGetCoreDataVersion()));
    text += ' ';
    text += TvConvertToString(static_cast<unsigned long>(sizeof(PdCoreData)));
    text += ' ';
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        AppendMember(text, member);
        text += ' ';
    }
    return TvBase64Encode(reinterpret_cast<unsigned char const*>(text.c_str()), text.size() + 1);
}

}  // namespace

// The layout and the definitions are fixed for the run: the text is built once.
std::string GetCoreDataDescription() {
    static const std::string s_description = BuildCoreDataDescription();
    return s_description;
}
