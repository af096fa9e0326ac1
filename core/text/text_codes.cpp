/*
 * Formats one setting of a record as a Name=Value line for the text form. ConvertToTextCode picks
 * one of three coders by the member's storage; each reads the member's value, makes its code and
 * hands it to MakeLine, which joins the parts or gives an empty text. Enumerations first pass
 * through the feature's option table, where a value without a name falls back to its index behind
 * a prefix.
 */
#include "core/text/text_codes.h"

#include "core/model/core_texts.h"
#include "core/model/feature_of.h"
#include "util/hex.h"
#include "util/string_convert.h"

char const kEnumIndexPrefix[] = ".#*_\"//";

namespace {

// The definition of an enumerated member that has none: every value takes the index form.
PdEnumFeature const sc_noOptions{};

// Only the code is checked for a line feed, which would split the entry in two; the name is taken
// as it is.
std::string MakeLine(std::string const& name, std::string const& code) {
    if (!PdIsWithoutNewFeature(code)) return {};
    std::string line;
    line.reserve(name.size() + code.size() + 2);
    line += name;
    line += kFeatureValueSeparator;
    line += code;
    line += kNewFeature;
    return line;
}

}  // namespace

std::string GetTextCode4Enums(PdEnumFeature const& feature, unsigned long value) {
    // Bounded by the table's capacity too, so an option count above MaxOptions cannot lead past
    // the array.
    if (value < feature.optionCount && value < PdEnumFeature::MaxOptions) {
        char const* name = feature.options[value].name;
        // An empty name is still a name and gives an empty code.
        if (name != nullptr) return name;
    }
    return kEnumIndexPrefix + TvConvertToString(value);
}

std::string ConvertToTextCodeSingle(std::string const& name, PdCoreData const& record,
                                    PdCoreDataMember const& member) {
    PdEnumFeature const* feature = PdGetFeatureOf(member).AsEnum();
    const auto value = static_cast<unsigned long>(PdGetMemberNumber(record, member));
    return MakeLine(name, GetTextCode4Enums(feature ? *feature : sc_noOptions, value));
}

std::string ConvertToTextCodeRange(std::string const& name, PdCoreData const& record,
                                   PdCoreDataMember const& member) {
    const long long value = PdGetMemberNumber(record, member);
    // The same four bytes FF read as -1 for I32 and as 4294967295 for U32.
    if (member.storage == PdStorage_e::I32)
        return MakeLine(name, TvConvertToString(static_cast<int>(value)));
    return MakeLine(name, TvConvertToString(static_cast<unsigned int>(value)));
}

std::string ConvertToTextCodeArray(std::string const& name, PdCoreData const& record,
                                   PdCoreDataMember const& member) {
    return MakeLine(name, TvConvertToHexString(PdGetMemberBytes(record, member), member.size));
}

std::string ConvertToTextCode(std::string const& name, PdCoreData const& record,
                              PdCoreDataMember const& member) {
    switch (member.storage) {
        case PdStorage_e::E8:
        case PdStorage_e::E16:
        case PdStorage_e::E32:
            return ConvertToTextCodeSingle(name, record, member);
        case PdStorage_e::U16:
        case PdStorage_e::U32:
        case PdStorage_e::I32:
            return ConvertToTextCodeRange(name, record, member);
        case PdStorage_e::T:
        case PdStorage_e::B:
            return ConvertToTextCodeArray(name, record, member);
    }
    return {};
}
