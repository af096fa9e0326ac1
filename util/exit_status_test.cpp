#include "util/exit_status.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(ExitStatusHelp, SaysEachStatusInTheOrderGivenAndTheOthersLast) {
    struct Case {
        char const* what;
        std::vector<TvExitStatusText> texts;
        char const* others;
        char const* expected;
    };
    Case const cases[] = {
        {"one status", {{0, "whatever happened"}}, "", "Exit status: 0 whatever happened.\n"},
        {"statuses out of their order",
         {{0, "done"}, {2, "wrong use"}, {1, "failed"}},
         "",
         "Exit status: 0 done, 2 wrong use, 1 failed.\n"},
        {"what the others mean",
         {{0, "shown"}, {4, "no display"}},
         "another when it could not start",
         "Exit status: 0 shown, 4 no display, another when it could not start.\n"},
    };
    for (Case const& c : cases)
        EXPECT_EQ(TvExitStatusHelp(c.texts, c.others), c.expected) << c.what;
}

TEST(ExitStatusHelp, WrapsBetweenWordsWithinTheHelpWidth) {
    std::string const meaning =
        "the job or the settings could not be had (file, queue, CUPS, a settings window that "
        "could not open, and a few more words so that it takes three lines)";
    std::string const help = TvExitStatusHelp({{0, "done"}, {1, meaning}, {3, "cancelled"}});
    std::istringstream lines(help);
    std::string joined;
    std::size_t count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        EXPECT_LE(line.size(), 92u) << "line " << count << ": " << line;
        EXPECT_FALSE(line.empty() || line.front() == ' ' || line.back() == ' ')
            << "line " << count << ": '" << line << "'";
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(count, 3u) << help;
    EXPECT_EQ(joined, "Exit status: 0 done, 1 " + meaning + ", 3 cancelled.");
}

}  // namespace
