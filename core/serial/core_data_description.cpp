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
std::string DescribeKind(PdCoreDataMember const& member) {
    const PdFeatureRef feature = PdGetFeatureOf(member);
    switch (member.storage) {
        case PdStorage_e::E8:
        case PdStorage_e::E16:
        case PdStorage_e::E32: {
            PdEnumFeature const* choices = feature.AsEnum();
            return "0:S" + (choices != nullptr ? MakeEnumOptionsDescription(*choices) : "");
        }
        case PdStorage_e::U16:
        case PdStorage_e::U32:
            return "0:R:" + TvConvertToString(feature.AsUnsigned()->unitFactor);
        case PdStorage_e::I32:
            return "1:R:" + TvConvertToString(feature.AsSigned()->unitFactor);
        case PdStorage_e::T:
            return "1:A";
        case PdStorage_e::B:
            return "0:A";
    }
    return {};
}

std::string DescribeMember(PdCoreDataMember const& member) {
    const bool isArray = member.storage == PdStorage_e::T || member.storage == PdStorage_e::B;
    std::string entry = TvIdentifierToLower(member.name, static_cast<size_t>(-1));
    entry += ':';
    entry += TvConvertToString(isArray ? 1ul : member.size);
    entry += ':';
    entry += TvConvertToString(member.count);
    entry += ':';
    entry += TvConvertToString(member.offset);
    entry += ':';
    entry += DescribeKind(member);
    return entry;
}

std::string BuildCoreDataDescription() {
    std::string text = sc_sDescriptionFormat;
    text += ' ';
    text += TvConvertToHexString(static_cast<unsigned long long>(PdGetCoreDataVersion()));
    text += ' ';
    text += TvConvertToString(static_cast<unsigned long>(sizeof(PdCoreData)));
    text += ' ';
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        text += DescribeMember(member);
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
