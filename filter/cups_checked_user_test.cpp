#include "filter/cups_checked_user.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <string>

namespace {

// What cupsd 2.4 gives a filter, seen under a private cupsd: the local socket gives the peer's
// user id (none for root) and name, a password over TCP the name alone; a queue that asks the
// client for credentials (auth-info-required) takes the name from the job's auth-info, which
// the client chooses.
TEST(CupsCheckedJobUser, OnlyTheUserCupsItselfAuthenticatedIsChecked) {
    passwd const* const own = ::getpwuid(::geteuid());
    ASSERT_NE(own, nullptr);
    std::string const name = own->pw_name;
    std::string const uid = std::to_string(own->pw_uid);
    std::string const otherUid = std::to_string(own->pw_uid + 1);
    // Its digits alone would be the runner's own user id, whoever runs the test.
    std::string const notANumber = uid + "x";
    struct Case {
        char const* what;
        char const* user;
        PdCupsJobAuth auth;
        bool checked;
    } const kCases[] = {
        {"the local socket", name.c_str(), {name.c_str(), uid.c_str(), "none"}, true},
        {"a password", name.c_str(), {name.c_str(), nullptr, "none"}, true},
        {"no word of cupsd", name.c_str(), {nullptr, nullptr, "none"}, false},
        {"another name", "someone-else", {name.c_str(), nullptr, "none"}, false},
        {"another user id", name.c_str(), {name.c_str(), otherUid.c_str(), "none"}, false},
        {"a user id that is no number",
         name.c_str(),
         {name.c_str(), notANumber.c_str(), "none"},
         false},
        {"an empty user id", name.c_str(), {name.c_str(), "", "none"}, false},
        {"the client's own credentials",
         name.c_str(),
         {name.c_str(), nullptr, "username,password"},
         false},
        {"the peer's user id with the client's credentials",
         name.c_str(),
         {name.c_str(), uid.c_str(), "username,password"},
         true},
        {"no job user", "", {"", nullptr, "none"}, false},
    };
    for (Case const& c : kCases)
        EXPECT_EQ(PdCupsCheckedJobUser(c.user, c.auth), c.checked) << c.what;
}

TEST(CupsCheckedJobUser, TheClientsOwnCredentialsAreTheQueuesWhereCupsGivesNoUserId) {
    struct Case {
        char const* what;
        PdCupsJobAuth auth;
        bool clients;
    } const kCases[] = {
        {"a password over TCP", {"anna", nullptr, "username,password"}, true},
        {"the local socket", {"anna", "1000", "username,password"}, false},
        {"no credentials asked for", {"anna", nullptr, "none"}, false},
        {"no word of what is asked for", {"anna", nullptr, nullptr}, false},
    };
    for (Case const& c : kCases)
        EXPECT_EQ(PdCupsTakesClientCredentials(c.auth), c.clients) << c.what;
}

}  // namespace
