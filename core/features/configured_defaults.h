#pragma once
// Default texts of passwords and credentials. They ship in the driver's configuration file
// instead of the code; the definitions point at these texts, which are read before main.

#include <cstddef>

enum PdConfiguredDefault_e : std::size_t {
    PdConfiguredAccountTrackPassword,
    PdConfiguredWaitModePassword,
    PdConfiguredSnmpV12ReadCommunityName,
    PdConfiguredSnmpV3ReadUserAuthPw,
    PdConfiguredSnmpV3ReadUserPrivPw,
    PdConfiguredDefaultCount,
};

inline constexpr std::size_t PdConfiguredDefaultSize = 256;

// Zero-terminated texts; empty while no configuration file has been read.
extern char gc_configuredDefaults[PdConfiguredDefaultCount][PdConfiguredDefaultSize];

// The file read before main: $CORVALITH_DRIVER_DEFAULTS when set, else the installed one.
char const* PdConfiguredDefaultsPath();

// Reads Name=Value lines whose names are the definitions' names (AccountTrackPassword,
// WaitModePassword, SnmpV12ReadCommunityName, SnmpV3ReadUserAuthPw, SnmpV3ReadUserPrivPw).
// Every text not in the file is empty afterwards; lines with other names or without "=" are
// skipped, and a longer value is cut to the size less one. False when the file cannot be read.
[[nodiscard]] bool PdLoadConfiguredDefaults(char const* path);
