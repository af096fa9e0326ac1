#pragma once
// The printer's codes in its description of how it authenticates users (auth_server_info.h):
// its authentication type, its account-track type and whether it lets the public print; 0
// where the printer named none of them.

#include <cstdint>

namespace pd_enum_AuthType {
enum PdAuthType_e : std::uint32_t {
    kUnknown = 0,
    kNone = 1,
    kDevice = 2,
    kServer = 3,
    kMiddleServer = 4,
};
}  // namespace pd_enum_AuthType
using pd_enum_AuthType::PdAuthType_e;

namespace pd_enum_AuthTrackType {
enum PdAuthTrackType_e : std::uint32_t {
    kUnknown = 0,
    kNone = 1,
    kAccountPassword = 2,
    kPassword = 3,
    kOnWithUserAuthentication = 4,
};
}  // namespace pd_enum_AuthTrackType
using pd_enum_AuthTrackType::PdAuthTrackType_e;

namespace pd_enum_AuthPublicUse {
enum PdAuthPublicUse_e : std::uint32_t {
    kUnknown = 0,
    kTrue = 1,
    kFalse = 2,  // the printer did not say "true"
};
}  // namespace pd_enum_AuthPublicUse
using pd_enum_AuthPublicUse::PdAuthPublicUse_e;
