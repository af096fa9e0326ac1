#pragma once
// The way back from a PPD choice to the setting value it stands for: the reverse of
// PdConvertToPpdCode, for jobs whose settings arrive as marked PPD choices only.

#include <optional>
#include <string>
#include <string_view>

#include "core/model/core_data_members.h"

struct PdPpdChoiceValue {
    PdCoreDataMember const* member = nullptr;
    long long number = 0;  // enumerated and numeric settings
    std::string text;      // text settings
};

// The setting and value whose PPD code is (keyword, choice); none for a keyword no setting
// writes, a choice its definition does not offer, or a choice that stands for no stored value
// (the printer and device name, a page size the media option decides).
[[nodiscard]] std::optional<PdPpdChoiceValue> PdFindPpdChoiceValue(std::string_view keyword,
                                                                   std::string_view choice);
