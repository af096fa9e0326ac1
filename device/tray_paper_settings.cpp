/*
 * Works out which device trays the installed units bring, asks the printer for their paper
 * attributes and profiles in two batched gets, and stores the answers in the matching entries. The
 * request and store steps walk the same tables and build the same object identifiers, and an
 * answer is found by its identifier, not its position. Fields without a usable answer are not
 * written. PdTrayPaperFromValues does the storing without any network access, so it can be run on
 * prepared values.
 */
#include "device/tray_paper_settings.h"
#include "device/snmp_table.h"

#include "core/model/setting_types.h"
#include "core/model/setting_values.h"
#include "device/snmp_access.h"
#include "device/snmp_oid.h"
#include "util/utf8_text.h"

#include <vector>

namespace {

constexpr char const* kTrayTable = "1.3.6.1.4.1.8817253.1.1.1.5.6.2.1.";
constexpr char const* kInserterTable = "1.3.6.1.4.1.8817253.1.1.1.5.6.7.1.";

// Which paper-source configurations (DtPaperSources) read a tray, as a bit set.
constexpr unsigned kAlways = 0xFF;
// Each configuration sets the bit of its own number: number 2 gives 4, and numbers 4 and 7
// together give 16 + 128 = 144.
constexpr unsigned Sources(std::initializer_list<PdPaperSources_e> values) {
    unsigned set = 0;
    for (PdPaperSources_e value : values) set |= 1u << PdNumberOf(value);
    return set;
}
// One past the highest configuration number, which bounds the shift in PresentTrays. If a
// higher-numbered configuration is added, this has to name it, or its trays are not read.
constexpr unsigned kSourceCount = PdNumberOf(PdPaperSources_e::kCV_LU20_MB10) + 1;

// Numbers are unique only within a table: 1 and 2 occur in both. Several device trays may fill the
// same entry, as 3, 5, 14 and 15 do, so their source sets must not overlap; otherwise the later
// one would overwrite the earlier.
struct DeviceTray {
    unsigned number;   // the device's tray number in its table
    bool inserter;     // in the post inserter's table, read when an inserter is present
    unsigned sources;  // tray table: the paper-source configurations that read it
    PdDeviceTray_e entry;
};

// In the reader's walk order.
constexpr DeviceTray kDeviceTrays[] = {
    {1, false, kAlways, kDeviceTray1},
    {2, false, kAlways, kDeviceTray2},
    {3, false, Sources({PdPaperSources_e::kCV_PF10}), kDeviceTray3},
    {4, false, Sources({PdPaperSources_e::kCV_PF10}), kDeviceTray4},
    {5, false, Sources({PdPaperSources_e::kCV_PF20}), kDeviceTray3},
    {6, false, Sources({PdPaperSources_e::kCV_PF20}), kDeviceTray4},
    {7, false, Sources({PdPaperSources_e::kCV_PF20}), kDeviceTray5},
    {14, false, Sources({PdPaperSources_e::kCV_LU20, PdPaperSources_e::kCV_LU20_MB10}),
     kDeviceTray3},
    {15, false, Sources({PdPaperSources_e::kCV_LU10, PdPaperSources_e::kCV_PF20_MB10}),
     kDeviceTray3},
    {21, false,
     Sources({PdPaperSources_e::kCV_MB10, PdPaperSources_e::kCV_PF20_MB10,
              PdPaperSources_e::kCV_LU20_MB10}),
     kDeviceTrayMBT},
    {1, true, 0, kDeviceTrayPITray1},
    {2, true, 0, kDeviceTrayPITray2},
};

using IntField = std::pair<bool, int> PdDeviceTrayPaper::*;

// The member pointer lets one loop fill every field of type bool and int. The profile index and
// the custom colour name have other types and are stored by their own code.
struct TrayColumn {
    unsigned number;
    int (*map)(int);
    IntField field;
    bool onInserter;  // asked for the inserter's trays too
};

constexpr unsigned kColorColumn = 15;
constexpr unsigned kCustomColorNameColumn = 24;
constexpr unsigned kProfileNameColumn = 21;
constexpr unsigned kProfileNumberColumn = 22;
// The same size goes into the request and the later lookup of the text.
constexpr std::uint64_t kCustomColorNameSize = 20;
constexpr std::uint64_t kProfileNameSize = 200;

// The paper attributes, in the order they are asked for.
constexpr TrayColumn kAttributeColumns[] = {
    {8, DeviceTargetPaperSize, &PdDeviceTrayPaper::targetPaperSize, true},
    {11, DeviceMediaType, &PdDeviceTrayPaper::mediaType, true},
    {14, DeviceMediaWeight, &PdDeviceTrayPaper::mediaWeight, true},
    {kColorColumn, DeviceMediaColor, &PdDeviceTrayPaper::mediaColor, false},
    {17, DeviceMediaPrepunched, &PdDeviceTrayPaper::mediaPrepunched, false},
    {20, DeviceWeightUnit, &PdDeviceTrayPaper::weightUnit, true},
    {10, DeviceFeedDir, &PdDeviceTrayPaper::feedDir, true},
};

// The column comes before the tray: column 8 of tray 14 in the tray table ends in "6.2.1.8.14".
std::string ObjectOid(DeviceTray const& tray, unsigned column) {
    std::string const prefix =
        SnmpMakeOid(tray.inserter ? kInserterTable : kTrayTable, column) + ".";
    return SnmpMakeOid(prefix.c_str(), tray.number);
}

std::vector<DeviceTray> PresentTrays(PdInstallableOptions const& options) {
    unsigned const sources = options.Member<DtPaperSources>().Val();
    // A post inserter, or either multi-folder unit, brings the inserter's trays.
    bool const hasInserter = options.Member<DtPostInserter>() == PdPostInserter_e::kCV_PI10 ||
                             options.Member<DtMultiFolder>() == PdMultiFolder_e::kCV_MF10 ||
                             options.Member<DtMultiFolder>() == PdMultiFolder_e::kCV_MF20;
    std::vector<DeviceTray> present;
    for (DeviceTray const& tray : kDeviceTrays) {
        // Inserter trays depend on the inserter alone. For the others the range check comes before
        // the shift, which would be undefined for a number as wide as the type. An unknown
        // configuration such as 8 still reads trays 1 and 2, whose set is kAlways.
        bool const read =
            tray.inserter ? hasInserter
                          : tray.sources == kAlways ||
                                (sources < kSourceCount && (tray.sources & (1u << sources)) != 0);
        if (read) present.push_back(tray);
    }
    return present;
}

// The text bounded by the setting's field, never cut inside a character.
std::string BoundedColorName(std::string const& text) {
    char field[sizeof(DtCustomMediaColorNameTray1)];
    // Ties the requested size to the setting's field, 20 bytes and the terminating null; if the
    // field changes alone, the build fails.
    static_assert(sizeof field == kCustomColorNameSize + 1);
    TvUtf8Copy(field, text.c_str(), sizeof field);
    return field;
}

// Items go column by column across the trays. The fullest case, five trays of the tray table and
// two of the inserter, makes 5 * 8 + 2 * 5 = 50 items.
std::vector<SnmpRequestItem> AttributeRequests(std::vector<DeviceTray> const& trays) {
    std::vector<SnmpRequestItem> items;
    items.reserve(90);
    for (TrayColumn const& column : kAttributeColumns) {
        for (DeviceTray const& tray : trays) {
            if (tray.inserter && !column.onInserter) continue;
            SnmpAddRequest(items, ObjectOid(tray, column.number), kSnmpIntegerSize);
            // The name is asked for whatever the colour turns out to be, since the colour is known
            // only from the same reply; this saves another round trip.
            if (column.number == kColorColumn) {
                SnmpAddRequest(items, ObjectOid(tray, kCustomColorNameColumn),
                               kCustomColorNameSize);
            }
        }
    }
    return items;
}

bool StoreAttributes(std::vector<DeviceTray> const& trays, std::vector<SnmpVb> const& results,
                     PdDeviceTrayPaperSettings& settings) {
    SnmpResultIndex const found(results);
    bool stored = false;
    for (TrayColumn const& column : kAttributeColumns) {
        for (DeviceTray const& tray : trays) {
            // Must skip the same columns as AttributeRequests, so that only values asked for are
            // stored.
            if (tray.inserter && !column.onInserter) continue;
            PdDeviceTrayPaper& paper = settings.trays[tray.entry];
            int code = 0;
            if (!SnmpFindInteger(ObjectOid(tray, column.number), found, code)) continue;
            // An unknown code still counts as reported: the flag is true and the map supplies its
            // fallback.
            paper.*column.field = {true, column.map(code)};
            stored = true;
            // The test is on the mapped colour, not the device's code. A name sent along with any
            // other colour is ignored.
            if (column.number != kColorColumn ||
                paper.mediaColor.second != kDeviceMediaColorCustom) {
                continue;
            }
            std::string name;
            if (SnmpFindText(ObjectOid(tray, kCustomColorNameColumn), found, kCustomColorNameSize,
                             name)) {
                paper.customMediaColorName = {true, BoundedColorName(name)};
            }
        }
    }
    return stored;
}

std::vector<SnmpRequestItem> ProfileRequests(std::vector<DeviceTray> const& trays) {
    std::vector<SnmpRequestItem> items;
    items.reserve(90);
    for (DeviceTray const& tray : trays) {
        SnmpAddRequest(items, ObjectOid(tray, kProfileNameColumn), kProfileNameSize);
        SnmpAddRequest(items, ObjectOid(tray, kProfileNumberColumn), kSnmpIntegerSize);
    }
    return items;
}

bool StoreProfiles(std::vector<DeviceTray> const& trays, std::vector<SnmpVb> const& results,
                   PdDeviceTrayPaperSettings& settings) {
    SnmpResultIndex const found(results);
    bool stored = false;
    for (DeviceTray const& tray : trays) {
        std::string name;
        // An unanswered name differs from an empty one: without an answer the profile number is
        // kept, while an empty name turns it into 0.
        bool const named =
            SnmpFindText(ObjectOid(tray, kProfileNameColumn), found, kProfileNameSize, name);
        int number = 0;
        // The number decides: without it nothing is stored, even if a name arrived.
        if (!SnmpFindInteger(ObjectOid(tray, kProfileNumberColumn), found, number)) continue;
        // A profile without a name is no profile.
        if (named && name.empty()) number = 0;
        // Only the low 16 bits are kept, so 65541 becomes 5.
        settings.trays[tray.entry].paperProfileIndex = {true, static_cast<unsigned short>(number)};
        stored = true;
    }
    return stored;
}

}  // namespace

bool PdTrayPaperFromValues(PdInstallableOptions const& options,
                           std::vector<SnmpVb> const& attributes,
                           std::vector<SnmpVb> const& profiles,
                           PdDeviceTrayPaperSettings& settings) {
    std::vector<DeviceTray> const trays = PresentTrays(options);
    // Both steps run before their results are combined; calling them inside the "or" would skip
    // the profiles once an attribute was stored.
    bool const storedAttributes = StoreAttributes(trays, attributes, settings);
    bool const storedProfiles = StoreProfiles(trays, profiles, settings);
    return storedAttributes || storedProfiles;
}

bool SnmpGetTrayPaperSettings(DeviceAccessSettings const& access,
                              PdInstallableOptions const& options,
                              PdDeviceTrayPaperSettings* settings) {
    if (settings == nullptr) return false;
    // A printer that does not answer costs only this check, not two further gets.
    if (!SnmpCheckDevice(access)) return false;
    std::vector<DeviceTray> const trays = PresentTrays(options);
    std::vector<SnmpVb> attributes;
    // The trays whose values are not answered are left out below.
    (void)SnmpGetValues(access, AttributeRequests(trays), attributes);
    // Asked for even when the attributes failed, because either part alone is enough for success.
    std::vector<SnmpVb> profiles;
    (void)SnmpGetValues(access, ProfileRequests(trays), profiles);
    // The present trays are worked out again from the same options, so they match the ones
    // requested. Success depends on what was stored, not on the results of the two gets.
    return PdTrayPaperFromValues(options, attributes, profiles, *settings);
}
