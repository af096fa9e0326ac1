#pragma once
// Values the rows of the output rules take back; the rows are keyed rows (keyed_rows.h).

#include "core/constraints/rules/keyed_rows.h"

// The post-inserter cover trays that rules take back.
inline constexpr PdValueList sc_frontCoverTrays = {PdPIFrontCoverTray_e::kPITray1,
                                                   PdPIFrontCoverTray_e::kPITray2};
inline constexpr PdValueList sc_backCoverTrays = {PdPIBackCoverTray_e::kPITray1,
                                                  PdPIBackCoverTray_e::kPITray2};
