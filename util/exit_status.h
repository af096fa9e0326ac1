#pragma once
// A program's exit statuses are one enumeration with rows {status, meaning}: the program returns
// the enumerators and its help prints the rows.

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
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

// A row of a program's exit statuses: the status, what it means in the words of its help, and,
// where a program that starts this one tells something from the status, what it tells.
template <class Status, class Outcome = std::monostate>
struct TvExitStatusRow {
    Status status;
    char const* meaning;
    [[no_unique_address]] Outcome outcome{};
};

// The help's paragraph for a program's rows.
template <class Status, class Outcome, std::size_t N>
[[nodiscard]] std::string TvExitStatusHelpOf(TvExitStatusRow<Status, Outcome> const (&rows)[N],
                                             std::string_view others = {}) {
    std::vector<TvExitStatusText> texts;
    for (auto const& row : rows) texts.push_back({TvExitCode(row.status), row.meaning});
    return TvExitStatusHelp(texts, others);
}
