#include "platform/cf_preferences.h"

#include "platform/cf_number.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const CFStringRef kDomain = CFSTR("com.example.test");

class Preferences : public ::testing::Test {
protected:
    void SetUp() override {
        char const* folder = std::getenv("XDG_CONFIG_HOME");
        ASSERT_NE(folder, nullptr) << "the test process's configuration folder";
        m_dir = folder;
        m_file = m_dir / "corvalith/preferences/com.example.test";
    }
    static void Set(CFStringRef key, CFTypeRef value) {
        CFPreferencesSetValue(key, value, kDomain, kCFPreferencesCurrentUser,
                              kCFPreferencesAnyHost);
    }
    static bool Sync() {
        return CFPreferencesSynchronize(kDomain, kCFPreferencesCurrentUser, kCFPreferencesAnyHost);
    }
    static CFDictionaryRef All() {
        return CFPreferencesCopyMultiple(nullptr, kDomain, kCFPreferencesCurrentUser,
                                         kCFPreferencesAnyHost);
    }
    std::string FileContent() const {
        std::ifstream in(m_file, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    fs::path m_dir;
    fs::path m_file;
};

TEST_F(Preferences, PersistsEveryKindExactly) {
    const double half = 0.5;
    const int seven = -7;
    CFNumberRef number = CFNumberCreate(nullptr, kCFNumberDoubleType, &half);
    CFNumberRef integer = CFNumberCreate(nullptr, kCFNumberIntType, &seven);
    CFMutableDictionaryRef inner = CFDictionaryCreateMutable(
        nullptr, 0, &kCFTypeDictionaryKeyCallBacks, &kCFTypeDictionaryValueCallBacks);
    CFDictionarySetValue(inner, CFSTR("n"), number);
    CFDictionarySetValue(inner, CFSTR("i"), integer);
    CFDictionarySetValue(inner, CFSTR("b"), kCFBooleanTrue);
    Set(CFSTR("Caf\xC3\xA9"), inner);
    Set(CFSTR("s"), CFSTR("a:b;"));
    Set(CFSTR("gone"), CFSTR("x"));
    Set(CFSTR("gone"), nullptr);
    EXPECT_FALSE(fs::exists(m_file)) << "nothing is written before synchronising";
    EXPECT_TRUE(Sync());
    EXPECT_EQ(FileContent(),
              "CFPREFS1\nD2:S5:Caf\xC3\xA9"
              "D3:S1:nR0.5;S1:iI-7;S1:bTS1:sS4:a:b;");
    EXPECT_EQ(std::distance(fs::directory_iterator(m_file.parent_path()), fs::directory_iterator()),
              1);

    CFDictionaryRef all = All();
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(CFDictionaryGetCount(all), 2);
    EXPECT_TRUE(CFEqual(CFDictionaryGetValue(all, CFSTR("Caf\xC3\xA9")), inner));
    CFTypeRef s = CFPreferencesCopyValue(CFSTR("s"), kDomain, kCFPreferencesCurrentUser,
                                         kCFPreferencesAnyHost);
    EXPECT_TRUE(CFEqual(s, CFSTR("a:b;")));
    for (CFTypeRef object :
         {CFTypeRef(all), s, CFTypeRef(inner), CFTypeRef(number), CFTypeRef(integer)}) {
        CFRelease(object);
    }
}

// The folders the first write makes under the user's configuration are the user's alone; one
// that was there keeps its mode.
TEST_F(Preferences, TheFoldersMadeAreTheUsersAlone) {
    chmod(m_dir.c_str(), 0755);
    Set(CFSTR("s"), CFSTR("x"));
    ASSERT_TRUE(Sync());
    for (fs::path const& folder : {m_dir / "corvalith", m_dir / "corvalith/preferences"})
        EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << folder;
    EXPECT_EQ(fs::status(m_dir).permissions() & fs::perms::others_read, fs::perms::others_read);
}

// A domain whose folder cannot be made fails with the system's reason, and its file is named.
TEST_F(Preferences, AWriteThatFailsSaysWhy) {
    EXPECT_EQ(TvPreferencesFile(kDomain), m_file.string());
    std::ofstream(m_dir / "corvalith") << "a file where the folder belongs";
    Set(CFSTR("s"), CFSTR("x"));
    errno = 0;
    EXPECT_FALSE(Sync());
    EXPECT_EQ(errno, ENOTDIR);
    EXPECT_EQ(TvPreferencesFile(CFSTR("../escape")), "");
}

TEST_F(Preferences, MalformedFilesReadAsEmpty) {
    const char* kFiles[] = {
        "",
        "CFPREFS1\n",
        "CFPREFS1\nD1:S1:k",
        "CFPREFS1\nD1:S99:k",
        "CFPREFS1\nS1:x",
        "CFPREFS1\nD1:S1:kR1e999;",
        "CFPREFS1\nD1:S1:kD1:S1:kD1:S1:kT trailing",
        "other",
    };
    fs::create_directories(m_file.parent_path());
    for (const char* content : kFiles) {
        std::ofstream(m_file, std::ios::binary) << content;
        CFDictionaryRef all = All();
        ASSERT_NE(all, nullptr) << content;
        EXPECT_EQ(CFDictionaryGetCount(all), 0) << content;
        CFRelease(all);
        EXPECT_TRUE(Sync());
    }
}

TEST_F(Preferences, UnsupportedCallsAreRefused) {
    EXPECT_EQ(CFPreferencesCopyMultiple(nullptr, CFSTR("../escape"), kCFPreferencesCurrentUser,
                                        kCFPreferencesAnyHost),
              nullptr);
    EXPECT_FALSE(
        CFPreferencesSynchronize(CFSTR("a/b"), kCFPreferencesCurrentUser, kCFPreferencesAnyHost));
    EXPECT_EQ(CFPreferencesCopyMultiple(nullptr, kDomain, CFSTR("someone"), kCFPreferencesAnyHost),
              nullptr);
    EXPECT_FALSE(CFPreferencesSynchronize(kDomain, kCFPreferencesCurrentUser, CFSTR("host")));
}

TEST(CfNumber, Conversions) {
    const double fraction = 2.5;
    const double whole = 3.0;
    const long long big = 1LL << 40;
    CFNumberRef a = CFNumberCreate(nullptr, kCFNumberDoubleType, &fraction);
    CFNumberRef b = CFNumberCreate(nullptr, kCFNumberDoubleType, &whole);
    CFNumberRef c = CFNumberCreate(nullptr, kCFNumberSInt64Type, &big);
    int i = 0;
    double d = 0;
    EXPECT_FALSE(CFNumberGetValue(a, kCFNumberIntType, &i)) << "loses the fraction";
    EXPECT_TRUE(CFNumberGetValue(b, kCFNumberIntType, &i));
    EXPECT_EQ(i, 3);
    EXPECT_FALSE(CFNumberGetValue(c, kCFNumberSInt32Type, &i)) << "does not fit";
    EXPECT_TRUE(CFNumberGetValue(c, kCFNumberDoubleType, &d));
    EXPECT_EQ(d, 1099511627776.0);
    EXPECT_TRUE(CFNumberIsFloatType(a));
    EXPECT_FALSE(CFNumberIsFloatType(c));
    for (CFNumberRef n : {a, b, c}) CFRelease(n);
}

}  // namespace
