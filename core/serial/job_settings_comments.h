#pragma once
// The settings record inside a PostScript job: two document-structuring comments,
// "%%TAVRO-JobSettings: " with the record in Base64 and "%%TAVRO-JobSettingsDescription: " with
// its layout description, in lines of at most 160 characters continued by "%%+ " lines.

#include <string>

#include "core/model/core_data.h"

extern char const kJobSettingsKey[];             // "TAVRO-JobSettings"
extern char const kJobSettingsDescriptionKey[];  // "TAVRO-JobSettingsDescription"

// "%%" key ": " and the value, split into lines of at most 160 characters, each ended by CR LF;
// a value that fills its last line exactly is followed by an empty "%%+ " line. An empty key
// gives the empty text.
std::string FormatDscComment(std::string const& key, std::string const& value);

// The settings comment of the record, its passwords blanked, followed by the description
// comment; the caller inserts the text into the job unchanged.
std::string WriteJobSettingsComments(PdCoreData const& record);

// The value of the comment `key` at the start of a line within the first 1 MiB of the file at
// `path` (and before any zero byte), its continuation lines joined; empty when there is none or
// the file cannot be read. Reads at most 1 MiB whatever the file's size.
std::string ReadDscComment(char const* key, wchar_t const* path);

// Reads both comments of a job file into `record`, whose settings the description does not name
// keep their values, and verifies the result. False, `record` unchanged, when a comment is
// missing, the record is not valid Base64 or the description is unusable; true when settings were
// read, also under another schema.
[[nodiscard]] bool ReadJobSettingsComments(wchar_t const* path, PdCoreData& record);
