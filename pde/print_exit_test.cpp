// corvalith-print's exit statuses: the numbers scripts rely on, the help's rows, the manual page,
// and how a run of the settings window ends the program.

#include "pde/print_exit.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "pde/pde_test_support.h"
#include "util/exit_status.h"
#include "util/testing/manual_page.h"

namespace {

// A value outside the table gives "status" and its index, so a failure message never reads past
// the names.
std::string StatusName(PdePrintExit_e status) {
    constexpr char const* kNames[] = {"kDone", "kFailed", "kRefused", "kCancelled"};
    auto const index = static_cast<std::size_t>(status);
    return index < std::size(kNames) ? kNames[index] : "status " + std::to_string(index);
}

// 0 queued or settings kept, 2 wrong use or a value refused, 1 the job or the settings could not
// be had, 3 only when a window that showed was cancelled.
struct StatusCase {
    PdePrintExit_e status;
    int number;
};
// The numbers are written out rather than taken from the enumerators, so renumbering
// PdePrintExit_e makes the test fail.
constexpr StatusCase kStatuses[] = {
    {PdePrintExit_e::kDone, 0},
    {PdePrintExit_e::kFailed, 1},
    {PdePrintExit_e::kRefused, 2},
    {PdePrintExit_e::kCancelled, 3},
};

TEST(PrintExit, EachStatusKeepsItsNumberAndHasARowInTheHelp) {
    for (StatusCase const& c : kStatuses) {
        EXPECT_EQ(TvExitCode(c.status), c.number) << StatusName(c.status);
        std::size_t rows = 0;
        for (auto const& row : kPdePrintExits) {
            if (row.status != c.status) continue;
            ++rows;
            EXPECT_NE(std::string(row.meaning), "") << StatusName(c.status);
        }
        // No row would leave the status out of the help, two would list it twice.
        EXPECT_EQ(rows, 1u) << StatusName(c.status) << ": rows in the help";
    }
    // The loop passes over rows whose status is not in kStatuses. With one row found for each of
    // the four, equal sizes rule out a fifth.
    EXPECT_EQ(std::size(kPdePrintExits), std::size(kStatuses));
}

// An empty status gets a text of its own, so that a mismatch reads as words in the failure
// message.
std::string EndName(std::optional<PdePrintExit_e> status) {
    return status ? StatusName(*status) : "goes on";
}

TEST(PrintExit, TheManualPageListsTheSameStatuses) {
    std::string const path = PdeTestSourceDir() + "/packaging/man/corvalith-print.1";
    // Checked first, so that a wrong source folder shows as an unreadable path and not as a
    // difference between two sets.
    ASSERT_TRUE(std::ifstream(path).good()) << path;
    // A set leaves the order of the rows out of the comparison: the help lists 0, 2, 1, 3, which
    // compares as 0, 1, 2, 3.
    std::set<int> listed;
    for (auto const& row : kPdePrintExits) listed.insert(TvExitCode(row.status));
    EXPECT_EQ(TvManualPageExitStatuses(path), listed) << path;
}

TEST(PrintExit, ARunOfTheSettingsWindowEndsTheProgramByHowItEnded) {
    struct Case {
        PdeSettingsRun_e run;
        std::optional<PdePrintExit_e> status;
        bool said;  // besides what the panel said
    };
    Case const cases[] = {
        {PdeSettingsRun_e::NotStarted, PdePrintExit_e::kFailed, false},
        {PdeSettingsRun_e::Cancelled, PdePrintExit_e::kCancelled, true},
        {PdeSettingsRun_e::CancelledKeepingInstallableOptions, PdePrintExit_e::kCancelled, true},
        {PdeSettingsRun_e::Confirmed, std::nullopt, false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.run));
        std::size_t rows = 0;
        for (PdePrintSettingsEnd const& end : kPdePrintSettingsEnds) {
            if (end.run != c.run) continue;
            ++rows;
            EXPECT_EQ(EndName(end.status), EndName(c.status));
            EXPECT_EQ(end.saidWithFile != nullptr, c.said);
            EXPECT_EQ(end.saidWithoutFile != nullptr, c.said);
            // Runs without a text stop here, since a std::string cannot be made from their null
            // pointers.
            if (!c.said) continue;
            EXPECT_NE(std::string(end.saidWithFile).find("nothing was printed"), std::string::npos)
                << end.saidWithFile;
            // Without a file there was no job to speak of. The words "print settings" in the text
            // pass, as they do not contain "printed".
            EXPECT_EQ(std::string(end.saidWithoutFile).find("printed"), std::string::npos)
                << end.saidWithoutFile;
        }
        // The program goes on as confirmed when its loop finds no row with a status, so a run
        // missing from the table would count as OK.
        EXPECT_EQ(rows, 1u);
    }
}

}  // namespace
