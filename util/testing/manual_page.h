#pragma once
// What a manual page says of a program's exit statuses, for the tests that hold its help's table
// to it.

#include <fstream>
#include <set>
#include <string>

// The statuses that start a line of the page's EXIT STATUS section ("0 when ...", "2 for ...").
inline std::set<int> TvManualPageExitStatuses(std::string const& path) {
    std::ifstream page(path);
    std::set<int> statuses;
    bool inside = false;
    for (std::string line; std::getline(page, line);) {
        if (line.starts_with(".SH")) inside = line == ".SH EXIT STATUS";
        if (inside && !line.empty() && line[0] >= '0' && line[0] <= '9')
            statuses.insert(std::stoi(line));
    }
    return statuses;
}
