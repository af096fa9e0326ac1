/*
 * Judges from cupsd's environment variables whether a job's user name was authenticated, and finds
 * the account cupsd runs under. PdCupsJobAuth holds the bare getenv pointers, so it must not
 * outlive a change to those variables. Both checks look at that struct and not at the environment,
 * which lets them run on made-up values.
 */
#include "filter/cups_checked_user.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>

#include "util/user_name.h"

namespace {

bool IsUidOf(std::string_view user, char const* uidText) {
    unsigned long uid = 0;
    char const* const end = uidText + std::strlen(uidText);
    auto const [stop, error] = std::from_chars(uidText, end, uid);
    // The number must fill the whole text: "1000x" is refused, not read as 1000.
    if (error != std::errc() || stop != end || stop == uidText) return false;
    std::string const name(user);
    passwd entry{};
    passwd* found = nullptr;
    std::array<char, 4096> buffer{};
    // An unknown name can return 0 with `found` null, so both are tested. An entry too big for the
    // buffer gives an error and counts as no match.
    return ::getpwnam_r(name.c_str(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
           found != nullptr && found->pw_uid == uid;
}

}  // namespace

PdCupsJobAuth PdCupsJobAuthFromEnvironment() {
    return {std::getenv("AUTH_USERNAME"), std::getenv("AUTH_UID"),
            std::getenv("AUTH_INFO_REQUIRED")};
}

bool PdCupsCheckedJobUser(std::string_view user, PdCupsJobAuth const& auth) {
    if (user.empty()) return false;
    // The peer's user id, where cupsd gives one, is the kernel's word.
    if (auth.uid != nullptr) return IsUidOf(user, auth.uid);
    return !PdCupsTakesClientCredentials(auth) && auth.username != nullptr && user == auth.username;
}

bool PdCupsTakesClientCredentials(PdCupsJobAuth const& auth) {
    // A missing AUTH_INFO_REQUIRED is treated like "none".
    return auth.uid == nullptr && auth.infoRequired != nullptr &&
           std::strcmp(auth.infoRequired, "none") != 0;
}

std::string PdCupsServerUser() {
    struct stat parent {};
    // The directory /proc/<pid> normally belongs to the effective user of that process, so its
    // owner tells who the parent runs as.
    std::string const folder = "/proc/" + std::to_string(::getppid());
    if (::stat(folder.c_str(), &parent) != 0 || parent.st_uid == 0) return {};
    std::string const name = TvUserNameOf(parent.st_uid);
    return name.empty() ? std::to_string(parent.st_uid) : name;
}
