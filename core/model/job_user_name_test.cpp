/*
 * Follows the name choice with no source, with one installed and after its removal.
 */
#include "core/model/job_user_name.h"

#include "util/user_name.h"

#include <gtest/gtest.h>

namespace {

TEST(JobUserName, LoginNameOrTheDialogsName) {
    EXPECT_EQ(PdGetJobUserName(true), TvGetUserName());
    EXPECT_EQ(PdGetJobUserName(false), TvGetUserName()) << "no print dialog connected";
    PdSetPdeUserNameSource([] { return std::string("dialog user"); });
    EXPECT_EQ(PdGetJobUserName(false), "dialog user");
    EXPECT_EQ(PdGetJobUserName(true), TvGetUserName());
    // Also serves as clean-up, since the source is shared by the whole process.
    PdSetPdeUserNameSource({});
    EXPECT_EQ(PdGetJobUserName(false), TvGetUserName());
}

}  // namespace
