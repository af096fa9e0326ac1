#pragma once
// Reading the text of a configuration file as the application's store (a wxFileConfig) writes
// and reads it, without the toolkit: for a program that only reads what the application keeps.

#include <optional>
#include <string>
#include <string_view>

// The value of entry `key` of the group `groupPath` ("/a/b"), as the store reads it: lines end
// in "\n", "\r\n" or "\r"; "[a/b]" starts a group and "key=value" is an entry, blanks around the
// name and before the value skipped, ";" and "#" lines comments; a "\" in a name takes the next
// character as it stands; a value may be quoted and takes the escapes \n \r \t \\ \". Group and
// entry names match without regard to the case of ASCII letters, and an entry given twice has
// its last value. Nothing when the group or the entry is not there.
[[nodiscard]] std::optional<std::string> PdConfigEntryValue(std::string_view text,
                                                            std::string_view groupPath,
                                                            std::string_view key);
