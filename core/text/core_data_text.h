#pragma once
// The Name=Value text of a whole settings record, as settings files and the plug-in host carry
// it: one line per setting in record order, and its import back into a record.

#include <string>

#include "core/model/core_data.h"
#include "core/model/verify.h"

// The lines of all 451 settings, in record order.
std::string ExportCoreDataAsText(PdCoreData const& record);

// The text of a copy whose passwords are blanked: the form that goes into a file.
std::string ExportCoreDataAsTextForStorage(PdCoreData const& record);

// Replaces `record` by the defaults, applies every complete line whose name is a setting's, and
// verifies the result. True when the text broke off (a name without "=" or without its line
// feed at the end) or the verification repaired a setting; false for a clean import.
[[nodiscard]] bool ImportCoreDataFromText(std::string const& text, PdCoreData& record,
                                          OutputHandler const* handler);
[[nodiscard]] bool ImportCoreDataFromText(std::string const& text, PdCoreData& record);
