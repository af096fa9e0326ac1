#pragma once
// The paper of the printer's trays as read over SNMP: each value with whether it was read, so
// that only what the printer told is applied to the tray's settings.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "core/model/core_data_members.h"

struct SnmpTrayPaperSettings {
    // In the order of the tray's settings in the record, from its paper-profile index on.
    std::pair<bool, std::uint16_t> paperProfileIndex{false, 0};
    std::pair<bool, std::uint32_t> targetPaperSize{false, 0};
    std::pair<bool, std::uint32_t> feedDir{false, 3};
    std::pair<bool, std::uint32_t> mediaType{false, 9};
    std::pair<bool, std::uint32_t> mediaWeight{false, 11};
    std::pair<bool, std::uint32_t> mediaColor{false, 14};
    std::pair<bool, std::string> customMediaColorName{false, {}};
    std::pair<bool, std::uint32_t> mediaPrepunched{false, 2};
    std::pair<bool, std::uint32_t> weightUnit{false, 11};
};

// Trays 1 to 5, the multi-bypass tray, post-inserter trays 1 and 2.
inline constexpr std::size_t kPdSnmpTrayCount = 8;
using SnmpTrayPaperSettingsArray = std::array<SnmpTrayPaperSettings, kPdSnmpTrayCount>;

// The nine settings of the tray at `position` (0 to 7), in the order of the fields.
std::array<PdCoreDataMember const*, 9> const& PdGetSnmpTrayMembers(std::size_t position);
