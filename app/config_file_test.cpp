#include "app/config_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/regular_file.h"
#include "app/testing/config_folders.h"
#include "config/config_files.h"
#include "util/testing/temp_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr unsigned long kNone = kPdNoConfigIndex;
constexpr PdConfigKey kPlain{L"/", L"Plain"};

std::string FileText(std::string const& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteFile(std::string const& path, std::string const& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

mode_t Mode(std::string const& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

class ConfigFileTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(PdConfigCacheSize(), 0u); }

    static TvSharedPointer<PdConfigFile> Printer(wxString const& id, unsigned int flags = 1,
                                                 wxString const& base = "") {
        return PdGetConfigFile(id, 0, "App", "Vendor", base, flags);
    }
    std::string UserFile() const { return PdUserConfigFolder() + "/App Preferences"; }

    TvTestTempDir m_folder{"corvalith-config-file"};
};

TEST_F(ConfigFileTest, PrinterGroupEscapesTheIdUnderTheBaseGroup) {
    struct Case {
        char const* what;
        char const* id;
        char const* base;
        char const* group;  // null: no configuration
    } const kCases[] = {
        {"underscore doubled, slash turned", "a_b/c", "", "/a__b_c"},
        {"under a base group", "q", "/Base", "/Base/q"},
        {"base group alone", "", "/Base", "/Base/"},
        {"neither", "", "", nullptr},
        {"a parent step would leave the group", "..", "", nullptr},
        {"nor through the base group", "q", "/a/../..", nullptr},
    };
    for (Case const& c : kCases) {
        TvSharedPointer<PdConfigFile> const config = Printer(c.id, 1, c.base);
        if (c.group == nullptr) {
            EXPECT_EQ(config.Get(), nullptr) << c.what;
            continue;
        }
        ASSERT_NE(config.Get(), nullptr) << c.what;
        EXPECT_EQ(config->GetGroupPath(), c.group) << c.what;
    }
}

TEST_F(ConfigFileTest, StorageFlagsChooseTheScope) {
    struct Case {
        unsigned int flags;
        int scope;
    } const kCases[] = {{6, 2}, {5, 3}, {7, 2}, {3, 0}, {0, 0}, {1, 1}, {2, 0}, {4, 0}};
    for (Case const& c : kCases)
        EXPECT_EQ(PdConfigScopeFromStorageFlags(c.flags), c.scope) << c.flags;
}

TEST_F(ConfigFileTest, ScopesFallBackToTheUsersFolder) {
    std::string const user = PdUserConfigFolder();
    std::string const system = PdSystemConfigFolder();
    struct Case {
        char const* what;
        unsigned int flags;
        char const* existingSystemFile;  // relative to the system folder, or null
        std::string file;
    } const kCases[] = {
        {"scope 0 without a system file ends in the user's folder", 2, nullptr,
         user + "/App Preferences"},
        {"scope 1", 1, nullptr, user + "/App Preferences"},
        {"scope 2 without a system file ends in the user's sub-folder", 6, nullptr,
         user + "/App/Preferences"},
        {"scope 3", 5, nullptr, user + "/App/Preferences"},
        {"scope 0 with a writable system file", 2, "App Preferences", system + "/App Preferences"},
        {"scope 2 takes the system file beside the missing sub-folder", 6, "App Preferences",
         system + "/App Preferences"},
        {"scope 2 with its system sub-folder file", 6, "App/Preferences",
         system + "/App/Preferences"},
    };
    for (Case const& c : kCases) {
        fs::remove_all(user);
        fs::remove_all(system);
        fs::create_directories(system);
        if (c.existingSystemFile != nullptr) WriteFile(system + "/" + c.existingSystemFile, "");
        {
            TvSharedPointer<PdConfigFile> const config = Printer("q", c.flags);
            config->Write(wxString("v"), kPlain, kNone, kNone, false);
        }
        EXPECT_NE(FileText(c.file).find("Plain=v"), std::string::npos) << c.what;
        EXPECT_EQ(fs::exists(system + "/App"), std::string(c.file).find(system + "/App/") == 0)
            << c.what << ": the system-wide folder is never created";
    }
}

// The starter's storage flags with the system files in place, and without them, where the
// user's files stand in (the system-wide ones are never made).
TEST_F(ConfigFileTest, StorageFlagsReachTheirScopesFile) {
    std::string const user = PdUserConfigFolder();
    std::string const system = PdSystemConfigFolder();
    struct Case {
        unsigned int flags;
        std::string withSystemFiles;
        std::string withoutSystemFiles;
    } const kCases[] = {
        {6, system + "/App/Preferences", user + "/App/Preferences"},
        {5, user + "/App/Preferences", user + "/App/Preferences"},
        {7, system + "/App/Preferences", user + "/App/Preferences"},
        {3, system + "/App Preferences", user + "/App Preferences"},
        {0, system + "/App Preferences", user + "/App Preferences"},
    };
    for (bool const systemFiles : {true, false}) {
        for (Case const& c : kCases) {
            fs::remove_all(user);
            fs::remove_all(system);
            fs::create_directories(system);
            if (systemFiles) {
                WriteFile(system + "/App Preferences", "");
                WriteFile(system + "/App/Preferences", "");
            }
            {
                TvSharedPointer<PdConfigFile> const config = Printer("q", c.flags);
                config->Write(wxString("v"), kPlain, kNone, kNone, false);
            }
            std::string const& file = systemFiles ? c.withSystemFiles : c.withoutSystemFiles;
            EXPECT_NE(FileText(file).find("Plain=v"), std::string::npos)
                << "flags " << c.flags << (systemFiles ? " with" : " without") << " system files";
        }
    }
}

TEST_F(ConfigFileTest, GlobalGroupAndMissingNamesUseTheBuiltInFile) {
    struct Case {
        char const* what;
        int kind;
        char const* application;
        char const* vendor;
        char const* group;
    } const kCases[] = {
        {"kind 1 whatever the names", 1, "App", "Vendor", "/"},
        {"no application name", 0, "", "Vendor", "/q"},
        {"no vendor name", 0, "App", "", "/q"},
        {"a name that would leave the folder", 0, "../App", "Vendor", "/q"},
    };
    for (Case const& c : kCases) {
        fs::remove_all(PdUserConfigFolder());
        {
            TvSharedPointer<PdConfigFile> const config =
                PdGetConfigFile("q", c.kind, c.application, c.vendor, "", 6);
            ASSERT_NE(config.Get(), nullptr) << c.what;
            EXPECT_EQ(config->GetGroupPath(), c.group) << c.what;
            config->Write(wxString("v"), kPlain, kNone, kNone, false);
        }
        EXPECT_NE(FileText(PdTestGlobalFile()).find("Plain=v"), std::string::npos) << c.what;
    }
}

TEST_F(ConfigFileTest, KeysResolveUnderTheGroupWithTheirIndexes) {
    {
        TvSharedPointer<PdConfigFile> const config = Printer("q");
        config->Write(wxString("n3"), gc_pdCustomPanelConfigKeys[2], kNone, 3, false);
        config->Write(wxString("c"), gc_pdCustomPanelConfigKeys[0], 7, 9, false);
        config->Write(wxString("p"), kPlain, 7, 9, false);
        config->Write(wxString("g"), PdConfigKey{L"G%%%", L"K"}, 4, kNone, false);
    }
    std::string const text = FileText(UserFile());
    EXPECT_NE(text.find("[qCustomPanel]\nName3=n3\nCount=c\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[q]\nPlain=p\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[qG4]\nK=g\n"), std::string::npos) << text;
}

TEST_F(ConfigFileTest, TextsWithAndWithoutBase64) {
    TvSharedPointer<PdConfigFile> const config = Printer("q");
    wxString const e = wxString::FromUTF8("\xC3\xA9");
    struct Case {
        char const* what;
        char const* stored;  // raw value, null: missing
        bool base64;
        wxString defaultValue;
        wxString expected;
    } const kCases[] = {
        {"Base64 of UTF-8", "w6k=", true, "d", e},
        {"missing with Base64 gives the default", nullptr, true, e, e},
        {"missing without", nullptr, false, "d", "d"},
        {"plain", "w6k=", false, "d", "w6k="},
        {"empty", "", true, "d", ""},
        {"does not decode", "@@@", true, "d", ""},
        {"not UTF-8", "/w==", true, "d", ""},
        {"no expansion of variables", "$HOME", false, "d", "$HOME"},
    };
    for (Case const& c : kCases) {
        config->DeleteEntry(kPlain, kNone, kNone);
        if (c.stored != nullptr) config->Write(wxString(c.stored), kPlain, kNone, kNone, false);
        EXPECT_EQ(config->Read(c.defaultValue, kPlain, kNone, kNone, c.base64), c.expected)
            << c.what;
    }
    config->Write(e, kPlain, kNone, kNone, true);
    EXPECT_EQ(config->Read(wxString(), kPlain, kNone, kNone, false), "w6k=");
    config->Write(std::string("\xC3\xA9"), kPlain, kNone, kNone, true);
    EXPECT_EQ(config->Read(wxString(), kPlain, kNone, kNone, false), "w6k=");
    config->Write(wxString(), kPlain, kNone, kNone, true);
    EXPECT_EQ(config->Read(wxString("d"), kPlain, kNone, kNone, false), "");
}

TEST_F(ConfigFileTest, NumbersReadBackOrGiveTheDefault) {
    TvSharedPointer<PdConfigFile> const config = Printer("q");
    struct Case {
        char const* stored;  // null: missing
        long asLong;         // default 7
        unsigned int asUnsigned;
        unsigned char asByte;
        bool asBool;  // default true
    } const kCases[] = {
        {"12", 12, 12, 12, true},
        {"-5", 4294967291, 4294967291u, 7, true},
        {"0", 0, 0, 0, false},
        {"300", 300, 300, 7, true},
        {"abc", 7, 7, 7, true},
        {"12x", 7, 7, 7, true},
        {"99999999999999999999", 7, 7, 7, true},
        {"", 7, 7, 7, true},
        {nullptr, 7, 7, 7, true},
    };
    for (Case const& c : kCases) {
        config->DeleteEntry(kPlain, kNone, kNone);
        if (c.stored != nullptr) config->Write(wxString(c.stored), kPlain, kNone, kNone, false);
        std::string const what = c.stored != nullptr ? c.stored : "missing";
        EXPECT_EQ(config->Read(7L, kPlain, kNone, kNone), c.asLong) << what;
        EXPECT_EQ(config->Read(7u, kPlain, kNone, kNone), c.asUnsigned) << what;
        EXPECT_EQ(config->Read(static_cast<unsigned char>(7), kPlain, kNone, kNone), c.asByte)
            << what;
        EXPECT_EQ(config->Read(true, kPlain, kNone, kNone), c.asBool) << what;
    }
    EXPECT_EQ(config->Read(-1L, kPlain, kNone, kNone), 4294967295) << "the default's low bits";
    config->Write(-3L, kPlain, kNone, kNone);
    EXPECT_EQ(config->Read(wxString(), kPlain, kNone, kNone, false), "-3");
    config->Write(false, kPlain, kNone, kNone);
    EXPECT_EQ(config->Read(wxString(), kPlain, kNone, kNone, false), "0");
    config->Write(static_cast<unsigned char>(200), kPlain, kNone, kNone);
    EXPECT_EQ(config->Read(wxString(), kPlain, kNone, kNone, false), "200");
}

TEST_F(ConfigFileTest, DeletingTheOnlyEntryRemovesItsGroup) {
    {
        TvSharedPointer<PdConfigFile> const config = Printer("q");
        config->Write(1L, gc_pdPanelOrderConfigKeys[0], kNone, kNone);
        EXPECT_TRUE(config->HasEntry(gc_pdPanelOrderConfigKeys[0], kNone, kNone));
        EXPECT_TRUE(config->GetConfigBase()->HasGroup("/qPanelOrder"));
        EXPECT_TRUE(config->DeleteEntry(gc_pdPanelOrderConfigKeys[0], kNone, kNone));
        EXPECT_FALSE(config->DeleteEntry(gc_pdPanelOrderConfigKeys[0], kNone, kNone));
        EXPECT_FALSE(config->GetConfigBase()->HasGroup("/qPanelOrder"));
        config->Write(1L, PdConfigKey{L"/Sub", L"K"}, kNone, kNone);
        EXPECT_TRUE(config->HasEntry(PdConfigKey{L"/", L"Sub"}, kNone, kNone)) << "a group counts";
    }
    EXPECT_EQ(FileText(UserFile()).find("PanelOrder"), std::string::npos);
}

TEST_F(ConfigFileTest, EmptyingTheRootGroupFromItsFirstEntryOnKeepsTheFileSound) {
    WriteFile(PdTestGlobalFile(), "A=1\nB=2\n[g]\nx=1\n");
    {
        TvSharedPointer<PdConfigFile> const config = PdGetConfigFile("", 1, "", "", "", 0);
        EXPECT_TRUE(config->DeleteEntry(PdConfigKey{L"/", L"A"}, kNone, kNone));
        EXPECT_TRUE(config->DeleteEntry(PdConfigKey{L"/", L"B"}, kNone, kNone));
        config->Write(3L, PdConfigKey{L"/", L"C"}, kNone, kNone);
        config->Write(4L, PdConfigKey{L"/g", L"y"}, kNone, kNone);
    }
    EXPECT_EQ(FileText(PdTestGlobalFile()), "C=3\n[g]\nx=1\ny=4\n");
}

TEST_F(ConfigFileTest, NestedAccessorsShareOneObjectWrittenWhenTheLastGoes) {
    {
        TvSharedPointer<PdConfigFile> const outer = Printer("q");
        outer->Write(1L, kPlain, kNone, kNone);
        {
            TvSharedPointer<PdConfigFile> const inner = Printer("r");
            EXPECT_EQ(inner->GetConfigBase(), outer->GetConfigBase());
            EXPECT_EQ(inner->Read(0L, PdConfigKey{L"/q/", L"Plain"}, kNone, kNone), 0)
                << "a group pattern is appended to the group as it stands";
            inner->Write(2L, kPlain, kNone, kNone);
            EXPECT_EQ(outer->Read(0L, kPlain, kNone, kNone), 1) << "each keeps its group";
        }
        EXPECT_EQ(PdConfigCacheSize(), 1u);
        EXPECT_EQ(FileText(UserFile()), "[q]\nPlain=1\n[r]\nPlain=2\n") << "each end flushes";
        // Another process changes the file meanwhile; the shared object does not see it.
        WriteFile(UserFile(), "[q]\nPlain=5\n");
        EXPECT_EQ(outer->Read(0L, kPlain, kNone, kNone), 1);
        outer->Write(3L, kPlain, kNone, kNone);
    }
    EXPECT_EQ(PdConfigCacheSize(), 0u);
    EXPECT_EQ(FileText(UserFile()), "[q]\nPlain=3\n[r]\nPlain=2\n");
    WriteFile(UserFile(), "[q]\nPlain=5\n");
    TvSharedPointer<PdConfigFile> const again = Printer("q");
    EXPECT_EQ(again->Read(0L, kPlain, kNone, kNone), 5) << "the next accessor reads the file";
}

TEST_F(ConfigFileTest, FilesAreTheUsersAloneAndReplacedWhole) {
    {
        TvSharedPointer<PdConfigFile> const config = Printer("q", 5);
        config->Write(1L, kPlain, kNone, kNone);
    }
    EXPECT_EQ(Mode(PdUserConfigFolder()), 0700u);
    EXPECT_EQ(Mode(PdUserConfigFolder() + "/App"), 0700u);
    EXPECT_EQ(Mode(PdUserConfigFolder() + "/App/Preferences"), 0600u);
    ::chmod((PdUserConfigFolder() + "/App/Preferences").c_str(), 0644);
    {
        TvSharedPointer<PdConfigFile> const config = Printer("q", 5);
        config->Write(2L, kPlain, kNone, kNone);
    }
    EXPECT_EQ(Mode(PdUserConfigFolder() + "/App/Preferences"), 0600u) << "tightened on writing";
    std::size_t files = 0;
    for ([[maybe_unused]] auto const& entry : fs::directory_iterator(PdUserConfigFolder() + "/App"))
        ++files;
    EXPECT_EQ(files, 1u) << "no temporary file is left";
}

TEST_F(ConfigFileTest, ASystemWideFileKeepsItsMode) {
    std::string const file = PdSystemConfigFolder() + "/App Preferences";
    fs::create_directories(PdSystemConfigFolder());
    WriteFile(file, "");
    ::chmod(file.c_str(), 0644);
    {
        TvSharedPointer<PdConfigFile> const config = Printer("q", 2);
        config->Write(1L, kPlain, kNone, kNone);
    }
    EXPECT_NE(FileText(file).find("Plain=1"), std::string::npos);
    EXPECT_EQ(Mode(file), 0644u) << "others go on reading it";
}

TEST_F(ConfigFileTest, ALinkOrAnOversizedFileIsLeftAlone) {
    std::string const target = m_folder.Path() + "/target";
    std::string const big(kMaxConfigFileSize + 1, '#');
    struct Case {
        char const* what;
        bool link;
    } const kCases[] = {{"a symbolic link", true}, {"an oversized file", false}};
    for (Case const& c : kCases) {
        fs::remove_all(PdUserConfigFolder());
        fs::create_directories(PdUserConfigFolder());
        WriteFile(target, c.link ? "[q]\nPlain=5\n" : big);
        if (c.link)
            fs::create_symlink(target, UserFile());
        else
            fs::rename(target, UserFile());
        {
            TvSharedPointer<PdConfigFile> const config = Printer("q");
            EXPECT_EQ(config->Read(0L, kPlain, kNone, kNone), 0) << c.what;
            config->Write(1L, kPlain, kNone, kNone);
        }
        if (c.link) {
            EXPECT_TRUE(fs::is_symlink(UserFile())) << c.what;
            EXPECT_EQ(FileText(target), "[q]\nPlain=5\n") << c.what;
        } else {
            EXPECT_EQ(fs::file_size(UserFile()), big.size()) << c.what;
        }
    }
}

TEST_F(ConfigFileTest, DamagedFilesReadAsWellAsTheyCan) {
    fs::create_directories(PdUserConfigFolder());
    WriteFile(UserFile(), std::string("[q\nPlain=\xFF\xFE\n\0\0[[]]\n=x\nKey=3\n", 26));
    TvSharedPointer<PdConfigFile> const config = Printer("q");
    EXPECT_EQ(config->Read(9L, kPlain, kNone, kNone), 9);
}

TEST(PdIsRegularFile, OnlyExistingRegularFiles) {
    TvTestTempDir const folder("corvalith-regular-file");
    ASSERT_FALSE(folder.Path().empty());
    std::string const file = folder.Path() + "/file";
    WriteFile(file, "x");
    fs::create_symlink(file, folder.Path() + "/link");
    struct Case {
        char const* what;
        std::wstring path;
        bool regular;
    } const kCases[] = {
        {"regular", wxString(file).ToStdWstring(), true},
        {"link to a regular file", wxString(folder.Path() + "/link").ToStdWstring(), true},
        {"folder", wxString(folder.Path()).ToStdWstring(), false},
        {"missing", wxString(folder.Path() + "/none").ToStdWstring(), false},
        {"no UTF-8 form", std::wstring(1, static_cast<wchar_t>(0xD800)), false},
    };
    for (Case const& c : kCases) EXPECT_EQ(PdIsRegularFile(c.path.c_str()), c.regular) << c.what;
    EXPECT_FALSE(PdIsRegularFile(nullptr));
}

}  // namespace
