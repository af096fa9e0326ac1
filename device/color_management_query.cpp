#include <span>
#include <string>
#include <utility>
#include <vector>

#include "device/profile_queries.h"
#include "device/snmp_access.h"
#include "device/snmp_oid.h"
#include "device/snmp_table.h"
#include "util/string_convert.h"

namespace {

constexpr char const* sc_sPrefix = "1.3.6.1.4.1.8817253.1.1.1.";
constexpr std::uint64_t kToneCurveSize = 512;
constexpr std::uint64_t kProfileTextSize = 125;
constexpr std::uint64_t kPresetNameSize = 64;
constexpr std::uint64_t kPresetObjectSize = 7;

// A device code and the setting value it stands for.
struct Code {
    int device;
    unsigned char value;
};
constexpr Code kOffOn[] = {{1, 0}, {2, 1}};
constexpr Code kThreeWay[] = {{1, 0}, {2, 1}, {3, 2}};
constexpr Code kGrayReplacement[] = {{1, 0}, {5, 1}, {6, 2}};
constexpr Code kCmykConversion[] = {{1, 0}, {2, 1}, {4, 2}};
constexpr Code kRenderingIntent[] = {{3, 1}, {4, 2}};

// What a found value is: a code of the map, or a text.
struct Found {
    int code = 0;
    std::string text;
};

template <typename Owner>
using Store = void (*)(Owner&, Found const&, std::span<Code const>);

template <typename Owner, typename Dt>
void StoreValue(Owner& owner, Found const& found, std::span<Code const> map) {
    auto& field = owner.template Field<Dt>();
    if constexpr (requires { field.value.Enum(); }) {
        for (Code const& code : map)
            if (code.device == found.code) PdSetColorEnumField(field, code.value);
    } else {
        PdSetColorTextField(field, found.text.substr(0, kProfileTextSize));
    }
}

// One object: its OID without the prefix, around the configuration's index when per
// configuration ("<stem>.<index><tail>"); its map (empty for a text); where it goes.
struct Item {
    char const* stem;
    char const* tail;
    std::span<Code const> map;
    std::uint64_t size;
    Store<PdColorProfileSettings> toPreset;
    Store<PdColorManagementRecord> toRecord;
};

#define PD_ITEM(Stem, Tail, Map, Size, Name)                                 \
    Item {                                                                   \
        Stem, Tail, Map, Size, StoreValue<PdColorProfileSettings, Dt##Name>, \
            StoreValue<PdColorManagementRecord, Dt##Name>                    \
    }
#define PD_RECORD_ITEM(Oid, Map, Size, Name) \
    Item { Oid, "", Map, Size, nullptr, StoreValue<PdColorManagementRecord, Dt##Name> }

// Per colour configuration, in the order they are asked for.
Item const kConfigurationItems[] = {
    PD_ITEM("1.6.5.17.1.3.1", "", kThreeWay, kSnmpIntegerSize, PureBlack),
    PD_ITEM("1.6.5.17.1.4.1", "", kOffOn, kSnmpIntegerSize, SpotColor),
    PD_ITEM("1.6.5.17.1.5.1", "", kOffOn, kSnmpIntegerSize, BlackOverprint),
    PD_ITEM("1.6.5.17.1.6.1", "", kOffOn, kSnmpIntegerSize, AlternativeColor),
    PD_ITEM("1.6.5.17.1.7.1", "", kOffOn, kSnmpIntegerSize, RGBSimulation),
    PD_ITEM("1.6.5.17.1.9.1", "", kOffOn, kSnmpIntegerSize, PdfxOutputIntent),
    PD_ITEM("1.6.5.17.1.8.1", "", kThreeWay, kSnmpIntegerSize, CompositeOverprint),
    PD_ITEM("1.6.5.22.1.2.1", ".1", kGrayReplacement, kSnmpIntegerSize, GrayReplacementRgb),
    PD_ITEM("1.6.5.22.1.2.1", ".2", kGrayReplacement, kSnmpIntegerSize, GrayReplacementCmyk),
    PD_ITEM("1.6.16.3.1.3.1", ".2", {}, kToneCurveSize, ToneCurveTextGraphics),
    PD_ITEM("1.6.16.3.1.3.1", ".1", {}, kToneCurveSize, ToneCurveImage),
    PD_ITEM("1.6.5.24.1.2.1", ".1", kOffOn, kSnmpIntegerSize, UseEmbeddedProfileRgb),
    PD_ITEM("1.6.5.24.1.2.1", ".2", kOffOn, kSnmpIntegerSize, UseEmbeddedProfileCmyk),
};

// The printer's own values, asked for after the configurations'.
Item const kRecordItems[] = {
    PD_RECORD_ITEM("1.6.5.6.1.1.1", kOffOn, kSnmpIntegerSize, PaperSimulation),
    PD_RECORD_ITEM("1.6.5.6.1.2.1", kOffOn, kSnmpIntegerSize, PaperTypeLink),
    PD_RECORD_ITEM("1.6.5.8.1.5.1", kThreeWay, kSnmpIntegerSize, RGBConversion),
    PD_RECORD_ITEM("1.6.5.9.1.5.1", kCmykConversion, kSnmpIntegerSize, CMYKConversion),
    PD_RECORD_ITEM("1.6.5.8.1.2.1", kRenderingIntent, kSnmpIntegerSize, RGBRenderingIntentImage),
    PD_RECORD_ITEM("1.6.5.8.1.3.1", kRenderingIntent, kSnmpIntegerSize, RGBRenderingIntentText),
    PD_RECORD_ITEM("1.6.5.8.1.4.1", kRenderingIntent, kSnmpIntegerSize, RGBRenderingIntentGraphics),
};

// The profile texts, asked for in a second get.
Item const kTextItems[] = {
    PD_RECORD_ITEM("1.6.5.7.1.5.1.1.1", {}, kProfileTextSize, RGBDeviceLinkProfileImage),
    PD_RECORD_ITEM("1.6.5.7.1.5.1.1.2", {}, kProfileTextSize, RGBDeviceLinkProfileText),
    PD_RECORD_ITEM("1.6.5.7.1.5.1.1.3", {}, kProfileTextSize, RGBDeviceLinkProfileGraphics),
    PD_RECORD_ITEM("1.6.5.7.1.5.1.2.1", {}, kProfileTextSize, CMYKDeviceLinkProfileImage),
    PD_RECORD_ITEM("1.6.5.7.1.5.1.2.2", {}, kProfileTextSize, CMYKDeviceLinkProfileText),
    PD_RECORD_ITEM("1.6.5.7.1.5.1.2.3", {}, kProfileTextSize, CMYKDeviceLinkProfileGraphics),
    PD_RECORD_ITEM("1.6.5.8.1.1.1", {}, kProfileTextSize, RGBSourceProfile),
    PD_RECORD_ITEM("1.6.5.9.1.1.1", {}, kProfileTextSize, CMYKSimulationProfile),
    PD_RECORD_ITEM("1.6.5.10.1.1.1", {}, kProfileTextSize, DestinationProfile),
};
constexpr char const* kPresetNameOid = "1.6.5.11.1.1.1";

#undef PD_ITEM
#undef PD_RECORD_ITEM

std::string ItemOid(Item const& item, unsigned const* index) {
    std::string oid = sc_sPrefix;
    oid += item.stem;
    if (index != nullptr) oid = SnmpMakeOid((oid + ".").c_str(), *index);
    return oid + item.tail;
}

bool FindValue(Item const& item, std::string const& oid, SnmpResultIndex const& found,
               Found& value) {
    if (item.map.empty()) return SnmpFindText(oid, found, item.size, value.text);
    return SnmpFindInteger(oid, found, value.code);
}

template <typename Owner>
void StoreFound(Owner& owner, Store<Owner> store, Item const& item, std::string const& oid,
                SnmpResultIndex const& found) {
    Found value;
    if (FindValue(item, oid, found, value)) store(owner, value, item.map);
}

bool IsConfiguration(PdColorProfileData const& entry) {
    return entry.kind == kColorProfilePreset && entry.index >= 1;
}

std::vector<SnmpRequestItem> ValueRequests(PdColorProfiles_t const& profiles) {
    std::vector<SnmpRequestItem> items;
    items.reserve(256);
    for (PdColorProfileData const& entry : profiles) {
        if (!IsConfiguration(entry)) continue;
        unsigned const index = static_cast<unsigned>(entry.index);
        for (Item const& item : kConfigurationItems)
            SnmpAddRequest(items, ItemOid(item, &index), item.size);
    }
    for (Item const& item : kRecordItems) SnmpAddRequest(items, ItemOid(item, nullptr), item.size);
    return items;
}

void StoreValues(std::vector<SnmpVb> const& results, PdColorProfiles_t const& profiles,
                 PdColorManagementRecord& record) {
    SnmpResultIndex const found(results);
    for (PdColorProfileData const& entry : profiles) {
        if (!IsConfiguration(entry) || entry.presetRole == kColorPresetNone) continue;
        unsigned const index = static_cast<unsigned>(entry.index);
        for (Item const& item : kConfigurationItems) {
            std::string const oid = ItemOid(item, &index);
            if (entry.presetRole == kColorPresetCustomMode)
                StoreFound(record, item.toRecord, item, oid, found);
            else
                StoreFound(record.ProfileSettings[index], item.toPreset, item, oid, found);
        }
    }
    for (Item const& item : kRecordItems)
        StoreFound(record, item.toRecord, item, ItemOid(item, nullptr), found);
}

// The configuration the printer names as its preset goes into the preset text by its index,
// unless the index is longer than the text can hold.
void StorePreset(PdColorManagementRecord& record, PdColorProfiles_t const& profiles,
                 std::string const& name) {
    for (PdColorProfileData const& entry : profiles) {
        if (entry.kind != kColorProfilePreset || !entry.IsValid() || name != entry.name) continue;
        std::string const text = TvConvertToString(static_cast<unsigned int>(entry.index));
        if (text.size() < DtColorConfigurationPresets::kSize)
            record.SetColorConfigurationPresets(text);
        return;
    }
}

std::string PresetOid() { return std::string(sc_sPrefix) + kPresetNameOid; }

std::vector<SnmpRequestItem> TextRequests() {
    std::vector<SnmpRequestItem> items;
    for (Item const& item : kTextItems) SnmpAddRequest(items, ItemOid(item, nullptr), item.size);
    SnmpAddRequest(items, PresetOid(), kPresetObjectSize);
    return items;
}

void StoreTexts(std::vector<SnmpVb> const& results, PdColorProfiles_t const& profiles,
                PdColorManagementRecord& record) {
    SnmpResultIndex const found(results);
    for (Item const& item : kTextItems)
        StoreFound(record, item.toRecord, item, ItemOid(item, nullptr), found);
    std::string name;
    if (!profiles.empty() && SnmpFindText(PresetOid(), found, kPresetNameSize, name))
        StorePreset(record, profiles, name.substr(0, kPresetNameSize));
}

}  // namespace

void PdColorManagementFromValues(PdColorProfiles_t const& profiles,
                                 std::vector<SnmpVb> const& values,
                                 std::vector<SnmpVb> const& texts,
                                 PdColorManagementRecord& record) {
    StoreValues(values, profiles, record);
    StoreTexts(texts, profiles, record);
}

bool SnmpGetColorManagementRecord(DeviceAccessSettings const& settings,
                                  PdColorManagementRecord& record,
                                  PdColorProfiles_t const& profiles) {
    if (!SnmpCheckDevice(settings)) return false;
    std::vector<SnmpVb> values;
    if (!SnmpGetValues(settings, ValueRequests(profiles), values)) return false;
    std::vector<SnmpVb> texts;
    if (!SnmpGetValues(settings, TextRequests(), texts)) return false;
    PdColorManagementRecord read = record;
    read.Reset(&read);
    PdColorManagementFromValues(profiles, values, texts, read);
    record = std::move(read);
    return true;
}
