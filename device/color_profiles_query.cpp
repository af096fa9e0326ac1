#include <set>
#include <string>
#include <utility>
#include <vector>

#include "device/profile_queries.h"
#include "device/snmp_access.h"
#include "device/snmp_oid.h"
#include "device/snmp_table.h"

namespace {

constexpr char const* kToneCurveIndex = "1.3.6.1.4.1.8817253.1.1.1.1.6.16.1.1.1.1";
constexpr char const* kToneCurveName = "1.3.6.1.4.1.8817253.1.1.1.1.6.16.1.1.2.1";
constexpr char const* kConfigurationIndex = "1.3.6.1.4.1.8817253.1.1.1.1.6.5.16.1.1.1";
constexpr char const* kConfigurationType = "1.3.6.1.4.1.8817253.1.1.1.1.6.5.16.1.2.1";
constexpr char const* kConfigurationThird = "1.3.6.1.4.1.8817253.1.1.1.1.6.5.16.1.3.1";
constexpr char const* kConfigurationName = "1.3.6.1.4.1.8817253.1.1.1.1.6.5.16.1.4.1";
constexpr char const* kProfileIndex = "1.3.6.1.4.1.8817253.1.1.1.1.6.13.1.1.1.1";
constexpr char const* sc_sProfileName = "1.3.6.1.4.1.8817253.1.1.1.1.6.13.1.1.3.1";
constexpr char const* kProfileClass = "1.3.6.1.4.1.8817253.1.1.1.1.6.13.1.1.5.1";
constexpr char const* kProfileSpace = "1.3.6.1.4.1.8817253.1.1.1.1.6.13.1.1.6.1";
constexpr unsigned kToneCurveRows = 100;
constexpr unsigned kConfigurationRows = 50;
constexpr unsigned kProfileRows = 256;
constexpr std::uint64_t kToneCurveNameSize = 512;
constexpr std::uint64_t kConfigurationNameSize = 64;
constexpr std::uint64_t kProfileNameSize = 32;
// The configuration types the printer lists: selectable, and the one carrying the custom mode.
constexpr int kSelectableConfiguration = 1;
constexpr int kCustomModeConfiguration = 3;

struct ProfileKind {
    int profileClass;
    int colorSpace;  // -1: any
    PdColorProfileKind_e kind;
};
constexpr ProfileKind kProfileKinds[] = {
    {1, 10, kColorProfileCmykSimulation}, {1, 6, kColorProfileRgbSource},
    {4, 10, kColorProfileCmykDeviceLink}, {4, 6, kColorProfileRgbDeviceLink},
    {3, -1, kColorProfileDestination},
};

// The text cut to the size the printer's column holds.
std::string Bounded(std::string text, std::uint64_t size) {
    if (text.size() > size) text.resize(size);
    return text;
}

void AddIfValid(PdColorProfiles_t& profiles, PdColorProfileData const& entry) {
    if (entry.IsValid()) profiles.push_back(entry);
}

// The index values of the rows, each once, in row order; values that address no row left out.
std::vector<unsigned> DistinctIndexes(std::vector<SnmpIndexRow> const& rows) {
    std::vector<unsigned> indexes;
    std::set<int> seen;
    for (SnmpIndexRow const& row : rows)
        if (row.value >= 1 && seen.insert(row.value).second)
            indexes.push_back(static_cast<unsigned>(row.value));
    return indexes;
}

bool ReadToneCurves(DeviceAccessSettings const& settings, PdColorProfiles_t& profiles) {
    std::vector<SnmpIndexRow> reported;
    if (!SnmpReadIndexColumn(settings, kToneCurveIndex, kToneCurveRows, reported)) return false;
    std::vector<unsigned> rows;
    for (SnmpIndexRow const& row : reported) rows.push_back(row.row);
    std::vector<SnmpVb> results;
    if (!SnmpReadRows(settings, rows, {{kToneCurveName, kToneCurveNameSize}}, results))
        return false;
    SnmpResultIndex const found(results);
    for (unsigned row : rows) {
        std::string name;
        if (!SnmpFindText(SnmpMakeOid(kToneCurveName, row), found, kToneCurveNameSize, name))
            continue;
        PdColorProfileData entry;
        entry.InitToneCurve(Bounded(name, kToneCurveNameSize).c_str());
        AddIfValid(profiles, entry);
    }
    return true;
}

// A colour configuration or profile row: its name and two integer columns, all three present.
struct Row {
    std::string name;
    int first = 0;
    int second = 0;
};

// The rows of the index column's distinct values, each with its name and two integer columns;
// false when a reply went missing.
template <typename Add>
bool ReadRows(DeviceAccessSettings const& settings, char const* indexColumn, unsigned rows,
              SnmpTableColumn const& name, char const* first, char const* second, Add add) {
    std::vector<SnmpIndexRow> reported;
    if (!SnmpReadIndexColumn(settings, indexColumn, rows, reported)) return false;
    std::vector<unsigned> const indexes = DistinctIndexes(reported);
    std::vector<SnmpVb> results;
    if (!SnmpReadRows(settings, indexes,
                      {{first, kSnmpIntegerSize}, {second, kSnmpIntegerSize}, name}, results))
        return false;
    SnmpResultIndex const found(results);
    for (unsigned v : indexes) {
        Row row;
        if (!SnmpFindInteger(SnmpMakeOid(first, v), found, row.first) ||
            !SnmpFindInteger(SnmpMakeOid(second, v), found, row.second) ||
            !SnmpFindText(SnmpMakeOid(name.column.c_str(), v), found, name.size, row.name))
            continue;
        row.name = Bounded(row.name, name.size);
        add(v, row);
    }
    return true;
}

bool ReadConfigurations(DeviceAccessSettings const& settings, PdColorProfiles_t& profiles) {
    return ReadRows(settings, kConfigurationIndex, kConfigurationRows,
                    {kConfigurationName, kConfigurationNameSize}, kConfigurationType,
                    kConfigurationThird, [&](unsigned v, Row const& row) {
                        // The third column must be there but decides nothing.
                        int const type = row.first;
                        if (type != kSelectableConfiguration && type != kCustomModeConfiguration)
                            return;
                        PdColorProfileData entry;
                        entry.InitColorPreset(static_cast<int>(v),
                                              type == kCustomModeConfiguration
                                                  ? kColorPresetCustomMode
                                                  : kColorPresetSelectable,
                                              row.name.c_str());
                        AddIfValid(profiles, entry);
                    });
}

PdColorProfileKind_e KindOf(int profileClass, int colorSpace) {
    for (ProfileKind const& kind : kProfileKinds)
        if (kind.profileClass == profileClass &&
            (kind.colorSpace == -1 || kind.colorSpace == colorSpace))
            return kind.kind;
    return kColorProfileNone;
}

bool ReadProfiles(DeviceAccessSettings const& settings, PdColorProfiles_t& profiles) {
    return ReadRows(settings, kProfileIndex, kProfileRows, {sc_sProfileName, kProfileNameSize},
                    kProfileClass, kProfileSpace, [&](unsigned, Row const& row) {
                        PdColorProfileData entry;
                        PdColorProfileKind_e const kind = KindOf(row.first, row.second);
                        // A combination without a kind leaves the default entry, listed as it is.
                        if (kind != kColorProfileNone) entry.Init(kind, -1, row.name.c_str());
                        AddIfValid(profiles, entry);
                    });
}

}  // namespace

bool SnmpGetColorProfiles(DeviceAccessSettings const& settings, PdColorProfiles_t& profiles) {
    if (!SnmpCheckDevice(settings)) return false;
    PdColorProfiles_t read;
    if (!ReadToneCurves(settings, read) || !ReadConfigurations(settings, read) ||
        !ReadProfiles(settings, read))
        return false;
    if (read.empty()) read.push_back(PdColorProfileData());
    profiles = std::move(read);
    return true;
}
