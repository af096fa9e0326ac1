/*
 * Asks for the session's login name first and looks up the real user id only when that fails or is
 * empty.
 */
#include "util/user_name.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

std::string TvGetUserName() {
    char login[256];
    if (getlogin_r(login, sizeof login) == 0 && login[0] != '\0') return login;
    return TvUserNameOf(getuid());
}

std::string TvUserNameOf(uid_t uid) {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_name) {
        return {};
    }
    // The name lies in buffer, so it is copied into the result before buffer goes.
    return found->pw_name;
}
