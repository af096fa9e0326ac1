#include "core/serial/record_readers.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "core/model/core_data_members.h"
#include "core/model/feature_of.h"
#include "core/serial/enum_text_helpers.h"
#include "util/text.h"
#include "util/tv_math.h"

namespace {

// Stored values above these limits, from an entry flagged signed, are negative or foreign to an
// unsigned setting of that width.
constexpr long long kSignedLimitU32 = 1023;
constexpr long long kSignedLimitU16 = 255;

// True when the entry's elements lie wholly inside the stored record.
bool IsInside(CoreDataDescriptionEntry const& entry, unsigned long length) {
    if (entry.elementSize == 0 || entry.count == 0) return false;
    // Each factor is below 2^32, so neither the product nor the sum can overflow 64 bits.
    const unsigned long long end =
        entry.offset + static_cast<unsigned long long>(entry.elementSize) * entry.count;
    return end <= length;
}

unsigned long long LoadUnsigned(unsigned char const* bytes, unsigned long width) {
    unsigned long long value = 0;
    for (unsigned long i = 0; i < width; ++i) value = (value << 8) | bytes[i];
    return value;
}

struct OwnOption {
    bool named;
    std::string lowered;
};

std::vector<std::vector<OwnOption>> LowerOwnOptionNames() {
    std::vector<std::vector<OwnOption>> table;
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        std::vector<OwnOption>& options = table.emplace_back();
        PdEnumFeature const* feature = PdGetFeatureOf(member).AsEnum();
        if (feature == nullptr) continue;
        const unsigned count = std::min<unsigned>(feature->optionCount, PdEnumFeature::MaxOptions);
        for (unsigned i = 0; i < count; ++i) {
            char const* name = feature->options[i].name;
            options.push_back(
                {name != nullptr, TvIdentifierToLower(name, static_cast<size_t>(-1))});
        }
    }
    return table;
}

// The member's options with their names lower-cased, in slot order.
std::vector<OwnOption> const& OwnOptions(PdCoreDataMember const& member) {
    static const std::vector<std::vector<OwnOption>> s_options = LowerOwnOptionNames();
    return s_options[member.index - kPdFirstMemberIndex];
}

// value * to / from, rounded as TvConvertFactor rounds but without cutting to 32 bits, so that
// the caller can tell a result that its member cannot hold.
__int128 RescaleRangeValue(long long value, unsigned int from, unsigned int to) {
    if (from == to) return value;
    const unsigned int source = from == 0 ? 1 : from;
    const unsigned int divisor = math::GreatestCommonDivisior(source, to);
    const __int128 sourceReduced = source / divisor;
    const __int128 targetReduced = to / divisor;
    __int128 product = static_cast<__int128>(value) * targetReduced;
    if (targetReduced < sourceReduced) product += (product < 0 ? -1 : 1) * (sourceReduced / 2);
    return product / sourceReduced;
}

unsigned int OwnFactor(PdCoreDataMember const& member) {
    const PdFeatureRef feature = PdGetFeatureOf(member);
    if (auto const* range = feature.AsUnsigned()) return range->unitFactor;
    if (auto const* range = feature.AsSigned()) return range->unitFactor;
    return 1;
}

}  // namespace

void DecodeCoreDataSingle(PdCoreData& record, PdCoreDataMember const& member,
                          unsigned char const* data, unsigned long length,
                          CoreDataDescriptionEntry const& entry) {
    if (!IsInside(entry, length) || entry.elementSize != member.size || entry.isSigned) return;
    const unsigned long long index = LoadUnsigned(data + entry.offset, member.size);
    std::vector<OwnOption> const& own = OwnOptions(member);
    if (index < entry.optionNames.size()) {
        const std::string key =
            TranslateLegacyFeatureValue(entry.name, entry.optionNames[index], true);
        for (std::size_t i = 0; i < own.size(); ++i) {
            if (own[i].named && own[i].lowered == key) {
                PdSetMemberNumber(record, member, static_cast<long long>(i));
                return;
            }
        }
    }
    // Cut to the member's width by the store: a value past the writer's list keeps its distance
    // from the end of the list.
    PdSetMemberNumber(record, member,
                      static_cast<long long>(index + own.size() - entry.optionNames.size()));
}

void DecodeCoreDataRange(PdCoreData& record, PdCoreDataMember const& member,
                         unsigned char const* data, unsigned long length,
                         CoreDataDescriptionEntry const& entry) {
    if (!IsInside(entry, length) || entry.elementSize != member.size) return;
    const unsigned long long stored = LoadUnsigned(data + entry.offset, member.size);
    const bool isSignedMember = member.storage == PdStorage_e::I32;
    const long long value = isSignedMember ? static_cast<int>(static_cast<unsigned int>(stored))
                                           : static_cast<long long>(stored);
    const __int128 converted = RescaleRangeValue(value, entry.factor, OwnFactor(member));
    switch (member.storage) {
        case PdStorage_e::U16:
            if (converted > USHRT_MAX || (entry.isSigned && converted > kSignedLimitU16)) return;
            break;
        case PdStorage_e::U32:
            if (converted > UINT_MAX || (entry.isSigned && converted > kSignedLimitU32)) return;
            break;
        case PdStorage_e::I32:
            if (converted > INT_MAX || converted < INT_MIN || (!entry.isSigned && converted < 0))
                return;
            break;
        default:
            return;
    }
    PdSetMemberNumber(record, member, static_cast<long long>(converted));
}

void DecodeCoreDataArray(PdCoreData& record, PdCoreDataMember const& member,
                         unsigned char const* data, unsigned long length,
                         CoreDataDescriptionEntry const& entry) {
    if (!IsInside(entry, length) || entry.elementSize != 1 || entry.count > member.count) return;
    const bool isText = member.storage == PdStorage_e::T;
    if (entry.isSigned != isText) return;
    std::vector<unsigned char> buffer(member.count, 0);
    std::memcpy(buffer.data(), data + entry.offset, entry.count);
    auto const& trait = static_cast<PdMultiplesDataTrait const&>(member.trait(record));
    unsigned char* bytes = PdGetMemberBytes(record, member);
    if (isText) {
        buffer.back() = 0;
        trait.copy<char>(reinterpret_cast<char*>(bytes),
                         reinterpret_cast<char const*>(buffer.data()), member.count);
    } else {
        trait.copy<unsigned char>(bytes, buffer.data(), member.count);
    }
}

void DecodeCoreDataMember(PdCoreData& record, PdCoreDataMember const& member,
                          unsigned char const* data, unsigned long length,
                          CoreDataDescriptionEntry const& entry) {
    switch (member.storage) {
        case PdStorage_e::E8:
        case PdStorage_e::E16:
        case PdStorage_e::E32:
            DecodeCoreDataSingle(record, member, data, length, entry);
            return;
        case PdStorage_e::U16:
        case PdStorage_e::U32:
        case PdStorage_e::I32:
            DecodeCoreDataRange(record, member, data, length, entry);
            return;
        case PdStorage_e::T:
        case PdStorage_e::B:
            DecodeCoreDataArray(record, member, data, length, entry);
            return;
    }
}
