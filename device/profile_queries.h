#pragma once
// The printer's colour resources, colour-management settings and paper profiles, read over
// SNMP. Each query first checks that the printer answers; when it does not, or when a reply of
// the printer goes missing on the way, the query returns false and changes nothing. Otherwise a
// list is emptied and rebuilt from what the printer reports, and the colour-management record is
// reset and refilled. Rows the printer does not
// report, or reports incompletely, are left out; a row repeating an index already read is left
// out too.

#include "core/model/color_management_record.h"
#include "core/model/color_profiles.h"
#include "core/model/paper_profile.h"
#include "device/device_access_settings.h"
#include "device/snmp_binding.h"
#include "device/snmp_table.h"

#include <vector>

// Tone curves, colour configurations, then the device-link, source, simulation and destination
// profiles; one default entry when the printer reports none.
[[nodiscard]] bool SnmpGetColorProfiles(DeviceAccessSettings const& settings,
                                        PdColorProfiles_t& profiles);

// The colour settings of every colour configuration of `profiles` (the custom-mode one's go to
// the record's own fields) and of the printer as a whole. Codes a map does not list, and values
// a field refuses, leave the field as the reset left it.
[[nodiscard]] bool SnmpGetColorManagementRecord(DeviceAccessSettings const& settings,
                                                PdColorManagementRecord& record,
                                                PdColorProfiles_t const& profiles);

// The step from the replies to the record: `values` answers the get of the configurations' and
// the printer's settings, `texts` the get of the profile texts and the preset's name. Stores
// what the replies give into `record` (reset it first) and leaves the rest.
void PdColorManagementFromValues(PdColorProfiles_t const& profiles,
                                 std::vector<SnmpVb> const& values,
                                 std::vector<SnmpVb> const& texts, PdColorManagementRecord& record);

// The printer's paper profiles in row order; unknown codes give 0.
[[nodiscard]] bool SnmpGetPaperProfiles(DeviceAccessSettings const& settings,
                                        PdPaperProfiles_t& profiles);
// The step from the reported index rows and the table's values to the profiles.
void PdPaperProfilesFromValues(std::vector<SnmpIndexRow> const& reported,
                               std::vector<SnmpVb> const& results, PdPaperProfiles_t& profiles);
