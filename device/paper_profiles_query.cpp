#include <set>
#include <string>
#include <vector>

#include "core/model/setting_values.h"
#include "device/device_paper_maps.h"
#include "device/profile_queries.h"
#include "device/snmp_access.h"
#include "device/snmp_oid.h"
#include "device/snmp_table.h"
#include "util/tv_math.h"
#include "util/utf8_text.h"

namespace {

constexpr char const* kIndexColumn = "1.3.6.1.4.1.8817253.1.1.1.1.6.17.1.1.1.1";
constexpr char const* kTable = "1.3.6.1.4.1.8817253.1.1.1.1.6.17.1.1";
constexpr unsigned kRows = 500;
constexpr std::uint64_t kNameSize = 201;
constexpr std::uint64_t kColorNameSize = 20;

enum Column : unsigned {
    kName = 2,
    kColor = 3,
    kWeightUnit = 4,
    kWeight = 5,
    kType = 6,
    kPrepunched = 7,
    kPageSize = 8,
    kFirstLength = 9,
    kSecondLength = 10,
    kColorName = 11,
};
// In the order they are asked for.
constexpr Column sc_columns[] = {kName, kColor,      kColorName, kWeightUnit,  kWeight,
                                 kType, kPrepunched, kPageSize,  kFirstLength, kSecondLength};

std::string Oid(Column column, unsigned row) {
    std::string const stem = SnmpMakeOid(kTable, column) + ".1.";
    return SnmpMakeOid(stem.c_str(), row);
}

std::uint64_t SizeOf(Column column) {
    if (column == kName) return kNameSize;
    return column == kColorName ? kColorNameSize : kSnmpIntegerSize;
}

// A length the printer gives; a negative one counts as none.
unsigned Length(int value) {
    return value < 0 ? 0u : static_cast<unsigned>(TvConvertFactor(value, 1000, 1000));
}

template <typename E>
void Map(SnmpResultIndex const& found, Column column, unsigned row, int (*map)(int), E& field) {
    int code = 0;
    if (SnmpFindInteger(Oid(column, row), found, code)) field = static_cast<E>(map(code));
}

// Results that stand for an unknown code become 0.
template <typename E>
void ZeroFallback(E& field, int fallback) {
    if (static_cast<int>(field) == fallback) field = static_cast<E>(0);
}

bool ReadProfile(SnmpResultIndex const& found, unsigned row, unsigned short number,
                 PdPaperProfileData& profile) {
    std::string name;
    if (!SnmpFindText(Oid(kName, row), found, kNameSize, name) || name.empty()) return false;
    TvUtf8Copy(profile.m_szName, name.c_str(), sizeof profile.m_szName);
    if (profile.m_szName[0] == '\0') return false;
    profile.m_nIndex = number;

    Map(found, kColor, row, DeviceMediaColor, profile.m_nMediaColor);
    std::string colorName;
    if (static_cast<int>(profile.m_nMediaColor) == kDeviceMediaColorCustom &&
        SnmpFindText(Oid(kColorName, row), found, kColorNameSize, colorName))
        TvUtf8Copy(profile.m_szCustomMediaColorName, colorName.c_str(),
                   sizeof profile.m_szCustomMediaColorName);
    Map(found, kWeightUnit, row, DeviceWeightUnit, profile.m_nWeightUnit);
    Map(found, kWeight, row, DeviceMediaWeight, profile.m_nMediaWeight);
    Map(found, kType, row, DeviceMediaType, profile.m_nMediaType);
    Map(found, kPrepunched, row, DeviceMediaPrepunched, profile.m_nPrepunched);
    Map(found, kPageSize, row, DevicePageSize, profile.m_nPageSize);

    int value = 0;
    if (SnmpFindInteger(Oid(kFirstLength, row), found, value)) profile.m_nWidth = Length(value);
    if (SnmpFindInteger(Oid(kSecondLength, row), found, value)) profile.m_nHeight = Length(value);
    profile.m_nFeedDir = PdEnumOfNumber<PdFeedDir_e>(profile.m_nWidth > profile.m_nHeight ? 2 : 1);
    if (profile.m_nPageSize != kNoPageSize && profile.m_nHeight > profile.m_nWidth)
        std::swap(profile.m_nWidth, profile.m_nHeight);

    ZeroFallback(profile.m_nMediaType, kDeviceMediaTypeFallback);
    ZeroFallback(profile.m_nMediaWeight, kDeviceMediaWeightFallback);
    ZeroFallback(profile.m_nMediaColor, kDeviceMediaColorFallback);
    ZeroFallback(profile.m_nPrepunched, kDeviceMediaPrepunchedFallback);
    ZeroFallback(profile.m_nWeightUnit, kDeviceWeightUnitFallback);
    profile.m_nHidden = 0;
    return true;
}

// The reported rows with a usable index, each index once.
std::vector<SnmpIndexRow> KeptRows(std::vector<SnmpIndexRow> const& reported) {
    std::vector<SnmpIndexRow> kept;
    std::set<int> seen;
    for (SnmpIndexRow const& row : reported)
        if (row.value >= 1 && row.value <= static_cast<int>(kRows) && seen.insert(row.value).second)
            kept.push_back(row);
    return kept;
}

}  // namespace

void PdPaperProfilesFromValues(std::vector<SnmpIndexRow> const& reported,
                               std::vector<SnmpVb> const& results, PdPaperProfiles_t& profiles) {
    SnmpResultIndex const found(results);
    profiles.clear();
    for (SnmpIndexRow const& row : KeptRows(reported)) {
        PdPaperProfileData profile;
        if (ReadProfile(found, row.row, static_cast<unsigned short>(row.value), profile))
            profiles.push_back(profile);
    }
}

bool SnmpGetPaperProfiles(DeviceAccessSettings const& settings, PdPaperProfiles_t& profiles) {
    if (!SnmpCheckDevice(settings)) return false;
    std::vector<SnmpIndexRow> reported;
    if (!SnmpReadIndexColumn(settings, kIndexColumn, kRows, reported)) return false;
    std::vector<unsigned> rows;
    for (SnmpIndexRow const& row : KeptRows(reported)) rows.push_back(row.row);
    std::vector<SnmpTableColumn> columns;
    for (Column column : sc_columns)
        columns.push_back({SnmpMakeOid(kTable, column) + ".1", SizeOf(column)});
    std::vector<SnmpVb> results;
    if (!SnmpReadRows(settings, rows, columns, results)) return false;
    PdPaperProfilesFromValues(reported, results, profiles);
    return true;
}
