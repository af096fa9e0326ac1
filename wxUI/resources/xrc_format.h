#pragma once
// What every XRC document of the program declares.

#include <string_view>

inline constexpr std::string_view kPdXrcNamespace = "http://www.wxwidgets.org/wxxrc";
// With this version the loader reads "_" in a label as the mnemonic mark and "__" as "_".
inline constexpr std::string_view kPdXrcVersion = "2.3.0.1";
