/*
 * Decodes a binary record with the help of a text that says where each setting was written. The
 * Base64 description becomes text, is split at blanks into a three-part header and entries, and is
 * checked as a whole before any setting is read. The members of this build are then looked up by
 * name, so unknown entries are passed over and missing ones leave the record's value alone. Early
 * exits return the default result, which asks for verification and counts no settings.
 */
#include "core/serial/core_data_decoder.h"

#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/model/core_data_members.h"
#include "core/model/schema_checksum.h"
#include "core/serial/description_entry.h"
#include "core/serial/record_readers.h"
#include "util/base64.h"
#include "util/hex.h"
#include "util/string_convert.h"
#include "util/text.h"

namespace {

// The Base64 decoder may write up to two bytes more than the last full group holds.
constexpr std::size_t kDecodeSlack = 6;

// The description text: the decoded bytes up to the first zero byte.
std::string DecodeDescriptionText(std::string const& description) {
    // The buffer starts as zeros and the decoder is given one byte less than its size, so a zero
    // always remains to end the string built below.
    std::vector<unsigned char> buffer(description.size() + kDecodeSlack, 0);
    // Bytes decoded before a fault are kept: the header checks judge the text.
    static_cast<void>(TvBase64Decode(description, buffer.data(), buffer.size() - 1, nullptr));
    return std::string(reinterpret_cast<char const*>(buffer.data()));
}

// The settings' names as descriptions write them, in record order.
std::vector<std::string> const& LoweredMemberNames() {
    // Kept in the order of PdGetCoreDataMembers, because the decoding loop pairs names[i] with
    // members[i].
    static const std::vector<std::string> s_names = [] {
        std::vector<std::string> names;
        for (PdCoreDataMember const& member : PdGetCoreDataMembers())
            names.push_back(TvIdentifierToLower(member.name, static_cast<size_t>(-1)));
        return names;
    }();
    return s_names;
}

// Expects format "1", a checksum, the record size and at least one entry. The size may not exceed
// the data: 27116 passes for 27116 bytes, 27117 does not.
bool IsHeaderUsable(std::vector<std::string> const& tokens, unsigned long length) {
    if (tokens.size() < 4 || tokens[0] != "1") return false;
    unsigned int size = 0;
    return TvConvertFromString(tokens[2], size) && size <= length;
}

}  // namespace

PdDescribedDecodeResult DecodeCoreDataWithDescriptionEx(PdCoreData& record,
                                                        unsigned char const* data,
                                                        unsigned long length,
                                                        std::string const& description) {
    PdDescribedDecodeResult result;
    const std::string text = DecodeDescriptionText(description);
    if (data == nullptr || length == 0 || text.empty()) return result;
    // Set before the header is judged, so a record with a rejected header still gets this build's
    // version. Only the exits above leave it untouched.
    record.SetCoreDataVersion(PdGetCoreDataVersion());

    const std::vector<std::string> tokens = SplitAtAnyOf(text, " ");
    if (!IsHeaderUsable(tokens, length)) return result;
    std::vector<CoreDataDescriptionEntry> entries;
    bool ok = true;
    const CoreDataDescriptionEntryParser parser(&entries, &ok);
    for (std::size_t i = 3; i < tokens.size(); ++i) parser(tokens[i]);
    // A single bad entry rejects the whole description, so a record is never read halfway.
    if (entries.empty() || !ok) return result;
    const auto written = static_cast<unsigned int>(TvConvertFromHexString(tokens[1], nullptr));

    // The first entry of a name counts.
    std::unordered_map<std::string_view, CoreDataDescriptionEntry const*> byName;
    byName.reserve(entries.size());
    // The map points into `entries`, which must not change from here on.
    for (CoreDataDescriptionEntry const& entry : entries) byName.try_emplace(entry.name, &entry);

    std::vector<std::string> const& names = LoweredMemberNames();
    const auto members = PdGetCoreDataMembers();
    for (std::size_t i = 0; i < members.size(); ++i) {
        const auto found = byName.find(names[i]);
        if (found == byName.end()) continue;
        DecodeCoreDataMember(record, members[i], data, length, *found->second);
        ++result.nSettingsFound;
    }
    // A different checksum does not stop the reading; it only asks the caller to verify the
    // result.
    result.bMustVerify = written != PdGetCoreDataVersion();
    return result;
}

bool DecodeCoreDataWithDescription(PdCoreData& record, unsigned char const* data,
                                   unsigned long length, std::string const& description) {
    return DecodeCoreDataWithDescriptionEx(record, data, length, description).bMustVerify;
}
