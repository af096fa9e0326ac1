#pragma once
// Finding a setting of the member table by its name.

#include <string_view>

#include "core/model/core_data_members.h"

// The entry of the setting called `name` (without "Dt"); null when there is none.
PdCoreDataMember const* PdFindCoreDataMember(std::string_view name);

// The names of a setting that exists once per tray, in tray order: prefix + "Tray1" ... "MBT".
inline constexpr std::string_view kTrayNameSuffixes[] = {"Tray1", "Tray2",   "Tray3",   "Tray4",
                                                         "Tray5", "PITray1", "PITray2", "MBT"};
