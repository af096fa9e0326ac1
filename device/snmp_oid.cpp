#include "device/snmp_oid.h"

#include <charconv>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::size_t kMaxSubIds = 128;

}  // namespace

std::string SnmpJoinOid(char const* prefix, std::string const& suffix) {
    if (prefix == nullptr || *prefix == '\0' || suffix.empty()) return {};
    std::string joined(prefix);
    bool const prefixDot = joined.back() == '.';
    bool const suffixDot = suffix.front() == '.';
    if (!prefixDot && !suffixDot) joined += '.';
    if (prefixDot && suffixDot) joined.pop_back();
    joined += suffix;
    if (joined.back() == '.') return {};
    return joined;
}

std::string SnmpMakeOid(char const* prefix, unsigned int number) {
    return SnmpJoinOid(prefix, std::to_string(number));
}

std::string SnmpFormatOid(unsigned long const* subIds, std::size_t count) {
    std::string text;
    text.reserve(count * 4);
    char digits[24];
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) text += '.';
        auto const end = std::to_chars(digits, digits + sizeof digits, subIds[i]).ptr;
        text.append(digits, end);
    }
    return text;
}

bool SnmpParseOid(std::string_view text, std::vector<unsigned long>& subIds) {
    subIds.clear();
    char const* position = text.data();
    char const* const end = text.data() + text.size();
    while (true) {
        if (position == end || *position < '0' || *position > '9') return false;
        std::uint32_t value = 0;
        auto const [next, error] = std::from_chars(position, end, value);
        if (error != std::errc()) return false;
        if (subIds.size() == kMaxSubIds) return false;
        subIds.push_back(value);
        position = next;
        if (position == end) break;
        if (*position != '.') return false;
        ++position;
    }
    return subIds.size() >= 2;
}
