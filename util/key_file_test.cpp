#include "util/key_file.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "util/testing/temp_dir.h"

namespace {

constexpr char kReinstall[] =
    "sudo apt-get install --reinstall -o Dpkg::Options::=--force-confmiss corvalith";

// Each fault in words: what is wrong, whose access is missing, and the command that mends it.
TEST(KeyFile, EachFaultSaysWhatTheAdministratorTypes) {
    std::string const path = "/etc/corvalith/password-key.conf";
    std::string const named = "the driver's password key " + path;
    struct Case {
        TvKeyFileFault_e fault;
        std::string text;
    } const kCases[] = {
        {TvKeyFileFault_e::None, ""},
        {TvKeyFileFault_e::Missing,
         named + " is missing; the administrator installs the driver again, which puts it back: " +
             kReinstall},
        {TvKeyFileFault_e::NotRegular,
         named +
             " is not a regular file (a FIFO, a device or a folder) and is not read; the "
             "administrator replaces it with the driver's own: sudo rm " +
             path + ", then " + kReinstall},
        {TvKeyFileFault_e::NotAKey, named +
                                        " holds no key of the driver's; the administrator "
                                        "replaces it with the driver's own: sudo rm " +
                                        path + ", then " + kReinstall},
    };
    for (Case const& c : kCases)
        EXPECT_EQ(TvKeyFileFaultText(path, "password key", c.fault), c.text) << c.text;
}

// The user whose access is missing is named: root or the key group's user gets the file given
// to the group, anyone else is added to the group.
TEST(KeyFile, AnUnreadableKeyNamesThisProcesssUserAndTheFix) {
    passwd const* const self = ::getpwuid(::geteuid());
    ASSERT_NE(self, nullptr);
    std::string const user = self->pw_name;
    std::string const path = "/etc/corvalith/secrets-key.pem";
    std::string const said = TvKeyFileFaultText(path, "key", TvKeyFileFault_e::Unreadable);
    std::string const start = "the user " + user + ", whom this program runs as, may not read " +
                              "the driver's key " + path;
    EXPECT_EQ(said.substr(0, start.size()), start) << said;
    if (user == "root")
        EXPECT_EQ(said.substr(start.size()),
                  "; the administrator gives it to root and the group lp: sudo chown root:lp " +
                      path + " && sudo chmod 0640 " + path);
    else
        EXPECT_NE(said.find("sudo"), std::string::npos) << said;
}

// A FIFO is not waited on: the open returns at once, with no file.
TEST(KeyFile, OpensOnlyARegularFile) {
    TvTestTempDir const folder("key-file");
    ASSERT_FALSE(folder.Path().empty());
    std::string const fifo = folder.Path() + "/fifo";
    std::string const regular = folder.Path() + "/key";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::ofstream(regular) << "key";
    struct Case {
        std::string path;
        TvKeyFileFault_e fault;
    } const kCases[] = {
        {regular, TvKeyFileFault_e::None},
        {folder.Path() + "/missing", TvKeyFileFault_e::Missing},
        {regular + "/below", TvKeyFileFault_e::Missing},
        {fifo, TvKeyFileFault_e::NotRegular},
        {folder.Path(), TvKeyFileFault_e::NotRegular},
        {"/dev/null", TvKeyFileFault_e::NotRegular},
    };
    for (Case const& c : kCases) {
        struct stat info {};
        TvKeyFileFault_e fault = TvKeyFileFault_e::NotAKey;
        std::FILE* const file = TvOpenKeyFile(c.path, 0, info, fault);
        EXPECT_EQ(file != nullptr, c.fault == TvKeyFileFault_e::None) << c.path;
        if (file != nullptr) std::fclose(file);
        EXPECT_EQ(fault, c.fault) << c.path;
        EXPECT_EQ(TvProbeKeyFile(c.path), c.fault) << c.path;
    }
}

}  // namespace
