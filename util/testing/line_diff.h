#pragma once
// Golden files: their lines, and the difference of an output from them, so that a test states
// only what differs from the golden output it shares.

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

// The lines of a text file without their line ends (LF or CR LF); empty when it cannot be read.
inline std::vector<std::string> TvReadLines(std::string const& path) {
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The lines of a file of the source tree, which the tests find through CORVALITH_SOURCE_DIR.
inline std::vector<std::string> TvReadSourceLines(std::string const& relative) {
    char const* source = std::getenv("CORVALITH_SOURCE_DIR");
    return TvReadLines(std::string(source != nullptr ? source : ".") + "/" + relative);
}

// The edit that turns `from` into `to` with the fewest changed lines: "-" and the line for one
// only `from` has, "+" and the line for one only `to` has, in order, removals first; the lines
// both keep are left out. Empty exactly when both are equal.
inline std::vector<std::string> TvLineDiff(std::vector<std::string> const& from,
                                           std::vector<std::string> const& to) {
    std::size_t const n = from.size();
    std::size_t const m = to.size();
    // kept[i][j]: how many lines from[i..] and to[j..] can keep in common.
    std::vector<std::vector<std::size_t>> kept(n + 1, std::vector<std::size_t>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            kept[i][j] = from[i] == to[j] ? kept[i + 1][j + 1] + 1
                                          : std::max(kept[i + 1][j], kept[i][j + 1]);
    std::vector<std::string> edit;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && from[i] == to[j]) {
            ++i;
            ++j;
        } else if (i < n && (j == m || kept[i + 1][j] >= kept[i][j + 1])) {
            edit.push_back("-" + from[i++]);
        } else {
            edit.push_back("+" + to[j++]);
        }
    }
    return edit;
}
