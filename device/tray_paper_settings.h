#pragma once
// The paper loaded in each tray, as the printer reports it over SNMP.

#include "core/model/installable_options.h"
#include "device/device_access_settings.h"
#include "device/device_paper_maps.h"
#include "device/snmp_binding.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// One tray's report. Each field's `first` tells whether the printer reported it during the
// call, `second` holds the value in the numbering of the tray's setting (device_paper_maps.h);
// an unreported field keeps the initial value below (the maps' fallbacks).
struct PdDeviceTrayPaper {
    std::pair<bool, unsigned short> paperProfileIndex{false, 0};      // DtPaperProfileIndexTray1
    std::pair<bool, int> targetPaperSize{false, 0};                   // DtTargetPaperSizeTray1
    std::pair<bool, int> feedDir{false, kDeviceFeedDirFallback};      // DtFeedDirTray1
    std::pair<bool, int> mediaType{false, kDeviceMediaTypeFallback};  // DtMediaTypeTray1
    std::pair<bool, int> mediaWeight{false, kDeviceMediaWeightFallback};  // DtMediaWeightTray1
    std::pair<bool, int> mediaColor{false, kDeviceMediaColorFallback};    // DtMediaColorTray1
    // DtCustomMediaColorNameTray1; at most the setting's 20 bytes, cut at a character boundary.
    std::pair<bool, std::string> customMediaColorName{false, {}};
    std::pair<bool, int> mediaPrepunched{false, kDeviceMediaPrepunchedFallback};
    std::pair<bool, int> weightUnit{false, kDeviceWeightUnitFallback};  // DtWeightUnitTray1
};

// The entries, in the order of the trays' setting suffixes.
enum PdDeviceTray_e : std::size_t {
    kDeviceTray1,
    kDeviceTray2,
    kDeviceTray3,
    kDeviceTray4,
    kDeviceTray5,
    kDeviceTrayMBT,
    kDeviceTrayPITray1,
    kDeviceTrayPITray2,
    kDeviceTrayCount,
};

struct PdDeviceTrayPaperSettings {
    std::array<PdDeviceTrayPaper, kDeviceTrayCount> trays;
};

// Reads the paper of every tray that the installed paper-source units and post inserter make
// present: a reachability check, then one batched get for the paper attributes and one for
// the paper profiles. Fills the reported fields of `settings` (pass a fresh record) and
// touches nothing else. True when at least one field was stored; false when `settings` is
// null, the printer does not answer the check, or nothing arrived.
[[nodiscard]] bool SnmpGetTrayPaperSettings(DeviceAccessSettings const& access,
                                            PdInstallableOptions const& options,
                                            PdDeviceTrayPaperSettings* settings);
// The step from the printer's replies to the trays' paper: `attributes` answers the get of the
// paper attributes, `profiles` the get of the paper profiles, of the trays `options` make
// present. Values of another syntax, or not asked for, are left out. Fills the reported fields
// as above; true when at least one field was stored.
[[nodiscard]] bool PdTrayPaperFromValues(PdInstallableOptions const& options,
                                         std::vector<SnmpVb> const& attributes,
                                         std::vector<SnmpVb> const& profiles,
                                         PdDeviceTrayPaperSettings& settings);
