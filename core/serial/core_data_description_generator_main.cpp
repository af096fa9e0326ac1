// Writes the layout description of the settings record (see core_data_description.h) as a
// constant of a header, so that a process that writes it (the filter, for every job) does not
// build it from the definitions each time:
//
//   inline constexpr char kPdCoreDataDescription[] = "MSA...";
//
// Usage: core_data_description_generator <output header>

#include <iostream>
#include <string>

#include "core/model/core_data_members.h"
#include "core/model/feature_of.h"
#include "core/model/generated_header.h"
#include "core/model/schema_checksum.h"
#include "core/serial/enum_text_helpers.h"
#include "util/base64.h"
#include "util/hex.h"
#include "util/string_convert.h"
#include "util/text.h"

namespace {

constexpr char kDescriptionFormat[] = "1";
// Characters of the constant per line of the header.
constexpr std::size_t sc_nLineLength = 96;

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
    std::string text = kDescriptionFormat;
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

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: core_data_description_generator <output header>\n";
        return 2;
    }
    return PdWriteGeneratedHeader(
        argv[1], "core_data_description_generator",
        "the settings table and the feature definitions", [](std::ostream& out) {
            out << "inline constexpr char kPdCoreDataDescription[] =";
            // Base64 needs no escapes in a string literal.
            std::string const description = BuildCoreDataDescription();
            for (std::size_t at = 0; at < description.size(); at += sc_nLineLength)
                out << "\n    \"" << description.substr(at, sc_nLineLength) << '"';
            out << ";\n";
        });
}
