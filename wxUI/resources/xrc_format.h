#pragma once
// What every XRC document of the program declares.

#include <string_view>

inline constexpr std::string_view kPdXrcNamespace = "http://www.wxwidgets.org/wxxrc";
// The loader keeps the version of the first document it loads for all: it reads "_" in a label as
// the mnemonic mark and "__" as "_", leaves "\\" as two backslashes (below 2.5.3.0) and warns
// about any document of another version.
inline constexpr std::string_view kPdXrcVersion = "2.3.0.1";
