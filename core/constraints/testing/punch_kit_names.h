#pragma once
// A punch kit's option name ends in the hole counts it punches ("CV_PK10_2H3H"): the digits of
// that end ("23"), for tests that hold what a kit allows against its name.

#include <string>

inline std::string PdHolesNamedByPunchKit(std::string const& name) {
    std::string digits;
    for (char const c : name.substr(name.rfind('_') + 1))
        if (c != 'H') digits += c;
    return digits;
}
