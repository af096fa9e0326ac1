#pragma once
// A program's exit statuses are one enumeration with rows {status, meaning}: the program returns
// the enumerators and its help prints the rows.

#include <string>
#include <string_view>
#include <vector>

// The number a program exits with for one of its statuses.
template <class Status>
[[nodiscard]] constexpr int TvExitCode(Status status) {
    return static_cast<int>(status);
}

// One status and what it means, in the words of the program's help.
struct TvExitStatusText {
    int status;
    std::string_view meaning;
};

// The help's paragraph on the statuses, "Exit status: 0 done, 2 wrong use, ..." in the order
// given, `others` (what any further status means) last when there is one, wrapped into lines of
// the help's width.
[[nodiscard]] std::string TvExitStatusHelp(std::vector<TvExitStatusText> const& texts,
                                           std::string_view others = {});

// The same for a program's rows, each with a `status` and its `meaning`.
template <class Rows>
[[nodiscard]] std::string TvExitStatusHelpOf(Rows const& rows, std::string_view others = {}) {
    std::vector<TvExitStatusText> texts;
    for (auto const& row : rows) texts.push_back({TvExitCode(row.status), row.meaning});
    return TvExitStatusHelp(texts, others);
}
