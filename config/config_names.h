#pragma once
// The names in the application's configuration store that a reader without the application
// needs as well: the built-in application and vendor names, the path of a file and the group of
// a printer.

#include <optional>
#include <string>

// The names used where a caller gives none, and always for the global group.
inline constexpr char gc_szBuiltInVendorName[] = "Orvane Quira";
inline constexpr char gc_szBuiltInApplicationName[] = "Corvalith 4080 Printer Driver x86_64";

// Style bits of a configuration file.
enum : unsigned int {
    kPdConfigLocalFile = 0x01,
    kPdConfigSubFolder = 0x10,
    kPdConfigSystemFolder = 0x20,
};

// The file of an application name (UTF-8) and a style: "<name> Preferences" (the name alone when
// it has an extension) in the folder, or "<name>/Preferences" with the sub-folder bit. Empty when
// the folder is unknown.
std::string PdConfigFilePath(std::string const& applicationName, unsigned int style);

// The group of a printer: the base group, "/" and the printer id with "_" doubled and "/" turned
// into "_"; nothing when the id and the base group are both empty or the path has a "." or ".."
// part, which would leave the printer's group.
std::optional<std::string> PdPrinterConfigGroup(std::string const& printerId,
                                                std::string const& baseGroup);
