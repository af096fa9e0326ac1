#include "core/text/core_data_text.h"

#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/model/core_data_members.h"
#include "core/model/core_texts.h"
#include "core/model/defaults.h"
#include "core/model/feature_of.h"
#include "core/model/secrets.h"
#include "core/serial/enum_text_helpers.h"
#include "core/serial/page_specific_trays_layout.h"
#include "core/text/text_codes.h"
#include "util/hex.h"
#include "util/string_convert.h"

namespace {

constexpr std::string_view kPageSpecificTraysName = "PageSpecificTrays";

// The setting of each name; names are case-sensitive and unique.
PdCoreDataMember const* FindMember(std::string_view name) {
    static const auto* const s_byName = [] {
        auto* map = new std::unordered_map<std::string_view, PdCoreDataMember const*>;
        for (PdCoreDataMember const& member : PdGetCoreDataMembers())
            map->emplace(member.name, &member);
        return map;
    }();
    const auto found = s_byName->find(name);
    return found == s_byName->end() ? nullptr : found->second;
}

// An earlier build's per-page trays, rewritten in the current entry layout.
std::string UpgradePageSpecificTraysText(std::string const& value) {
    std::vector<unsigned char> bytes(value.size() / 2);
    TvConvertFromHexString(value, bytes.data(), bytes.size());
    NormalizePageSpecificTrays(bytes.data(), bytes.size());
    return TvConvertToHexString(bytes.data(), bytes.size());
}

void ReadEnum(PdCoreData& record, PdCoreDataMember const& member, std::string const& value) {
    static PdEnumFeature const s_noOptions{};
    PdEnumFeature const* feature = PdGetFeatureOf(member).AsEnum();
    PdSetMemberNumber(record, member,
                      ParseEnumFeatureValue(feature ? *feature : s_noOptions, value));
}

template <typename T>
long long NumberOrZero(std::string const& value) {
    T read = 0;
    return TvConvertFromString(value, read) ? read : 0;
}

// A value without digits stores 0, not the default.
void ReadNumber(PdCoreData& record, PdCoreDataMember const& member, std::string const& value) {
    long long number = 0;
    if (member.storage == PdStorage_e::U16) {
        number = NumberOrZero<unsigned short>(value);
    } else if (member.storage == PdStorage_e::U32) {
        number = NumberOrZero<unsigned int>(value);
    } else {
        number = NumberOrZero<int>(value);
    }
    PdSetMemberNumber(record, member, number);
}

// A text keeps what stands before its first zero byte, at most capacity - 1 characters; a block
// takes every byte. Missing digits leave zero bytes.
void ReadArray(PdCoreData& record, PdCoreDataMember const& member, std::string const& value) {
    std::vector<unsigned char> bytes(member.size);
    TvConvertFromHexString(value, bytes.data(), bytes.size());
    if (member.storage == PdStorage_e::T && !bytes.empty()) {
        bool ended = false;
        for (unsigned char& byte : bytes) {
            ended = ended || byte == 0;
            if (ended) byte = 0;
        }
        bytes.back() = 0;
    }
    std::copy(bytes.begin(), bytes.end(), PdGetMemberBytes(record, member));
}

void ReadValue(PdCoreData& record, PdCoreDataMember const& member, std::string const& value) {
    switch (member.storage) {
        case PdStorage_e::E8:
        case PdStorage_e::E16:
        case PdStorage_e::E32:
            ReadEnum(record, member, value);
            return;
        case PdStorage_e::U16:
        case PdStorage_e::U32:
        case PdStorage_e::I32:
            ReadNumber(record, member, value);
            return;
        case PdStorage_e::T:
        case PdStorage_e::B:
            ReadArray(record, member, value);
            return;
    }
}

}  // namespace

std::string ExportCoreDataAsText(PdCoreData const& record) {
    std::string text;
    text.reserve(96 * 1024);
    for (PdCoreDataMember const& member : PdGetCoreDataMembers())
        text += ConvertToTextCode(member.name, record, member);
    return text;
}

std::string ExportCoreDataAsTextForStorage(PdCoreData const& record) {
    PdCoreData copy = record;
    PdBlankSecrets(copy);
    return ExportCoreDataAsText(copy);
}

bool ImportCoreDataFromText(std::string const& text, PdCoreData& record,
                            OutputHandler const* handler) {
    record = PdGetCoreDefaults();
    const bool olderLayout = !HasCustomMediaColorName(text);
    bool brokeOff = false;
    std::string::size_type position = 0;
    while (true) {
        const auto separator = text.find(kFeatureValueSeparator, position);
        if (separator == std::string::npos) {
            brokeOff = true;
            break;
        }
        const std::string name = text.substr(position, separator - position);
        const auto valueStart = separator + kFeatureValueSeparator.size();
        const auto end = text.find(kNewFeature, valueStart);
        if (end == std::string::npos) {
            brokeOff = true;
            break;
        }
        std::string value =
            TranslateLegacyFeatureValue(name, text.substr(valueStart, end - valueStart), false);
        position = end + kNewFeature.size();
        if (olderLayout && name == kPageSpecificTraysName)
            value = UpgradePageSpecificTraysText(value);
        if (PdCoreDataMember const* member = FindMember(name)) ReadValue(record, *member, value);
        if (position >= text.size()) break;
    }
    const bool verified = VerifyCoreDataEx(record, handler);
    return brokeOff || !verified;
}

bool ImportCoreDataFromText(std::string const& text, PdCoreData& record) {
    return ImportCoreDataFromText(text, record, nullptr);
}
