#pragma once
// The settings file ("*.pdcfg"): the Base64 text of six Name=Value lines, the record in its
// Name=Value text form as hexadecimal, and the print dialog's platform record. What a user
// passes around: it never carries a password.

#include <cstddef>
#include <optional>
#include <string>

#include "core/model/core_data.h"
#include "core/model/platform_data.h"

// Larger files are refused unread.
inline constexpr std::size_t kPdMaxSettingsFileSize = 8 * 1024 * 1024;

// Appends `name=value` and a line feed.
void AppendSettingsFileEntry(std::string& text, std::string const& name, std::string const& value);
// The value of the first entry of the name, found only at the start of a line, up to the next
// line feed; empty when there is none or no line feed follows.
std::string FindSettingsFileEntry(std::string const& text, std::string const& name);

// The file's bytes for the record (its secrets blanked) and the platform record.
std::string PdWriteSettingsFile(PdCoreData const& record, PdPlatformData const& platform);

struct PdSettingsFileContent {
    PdCoreData record;                       // verified, the defaults where the file says nothing
    std::optional<PdPlatformData> platform;  // absent when missing, foreign or out of range
};
// The file's content, or nothing for a file that is refused: too large, not Base64, without its
// version, or without a whole hexadecimal record text.
[[nodiscard]] std::optional<PdSettingsFileContent> PdReadSettingsFile(std::string const& bytes);
