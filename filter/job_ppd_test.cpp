/*
 * Checks that the PPD stays unread until the first Get, that both kinds of marks are then set, and
 * that a failed read ends in null.
 */
#include "filter/job_ppd.h"

#include <gtest/gtest.h>

#include "filter/filter_test_util.h"

namespace {

TEST(JobPpdTest, IsReadOnFirstUseWithTheDefaultsAndTheJobsOptionsMarked) {
    TemporaryFile const file(kTestPpd);
    cups_option_t* options = nullptr;
    int const count = cupsParseOptions("VUStaple=Front", 0, &options);
    PdJobPpd ppd(file.Path().c_str(), count, options);
    EXPECT_FALSE(ppd.IsRead());
    ppd_file_t* const opened = ppd.Get();
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(ppd.IsRead());
    EXPECT_EQ(ppd.Get(), opened) << "read once";
    EXPECT_NE(ppdIsMarked(opened, "VUStaple", "Front"), 0);
    // The job's options do not name VUPunch, so this mark can come only from the defaults.
    EXPECT_NE(ppdIsMarked(opened, "VUPunch", "Off"), 0);
    cupsFreeOptions(count, options);
}

TEST(JobPpdTest, NoneWithoutAReadableFile) {
    for (char const* path : {static_cast<char const*>(nullptr), "/nonexistent/queue.ppd"}) {
        PdJobPpd ppd(path, 0, nullptr);
        EXPECT_EQ(ppd.Get(), nullptr) << (path != nullptr ? path : "no path");
        // A failed attempt counts as read too, so it is not repeated.
        EXPECT_TRUE(ppd.IsRead());
    }
}

}  // namespace
