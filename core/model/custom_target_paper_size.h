#pragma once
// The target paper size that means a custom size: one past the target-paper-size options.

#include "core/model/setting_enums.h"

inline constexpr auto kCustomTargetPaperSize = pd_enum_TargetPaperSize::kOnePastTheOptions;
