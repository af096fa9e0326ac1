#pragma once
// The invocation code of every option of a printer's PPD file, by main keyword and option.

#include <filesystem>
#include <map>
#include <string>

// Main keyword (without "*") -> option keyword -> invocation code; a code that spans several
// lines of the file holds CR LF between them. Keys ordered by plain byte comparison.
using PpdOptionCodeTable = std::map<std::string, std::map<std::string, std::string>>;
using PpdOptionCodes_t = PpdOptionCodeTable;

// Adds the "*OpenUI" groups of the PPD file and their options' quoted codes to `codes`. A file
// that cannot be opened adds nothing; a group the file does not close keeps its keyword but
// loses its last option.
void ReadPpdOptionCodes(std::filesystem::path const& path, PpdOptionCodeTable& codes);
