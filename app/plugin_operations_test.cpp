// The operations the plug-in functions share: the PPD of a call's printer by model name and by
// queue, the host's language ids, a record fitted to the printer, the settings UI started.

#include "app/plugin_operations.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "app/config_text_store.h"
#include "app/printer_driver_app.h"
#include "app/testing/headless_ui.h"
#include "core/constraints/testing/record_builder.h"
#include "core/model/defaults.h"
#include "platform/cups_test_server.h"
#include "util/testing/scoped_env.h"
#include "util/testing/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Has to match a row's model name character for character: the cases below show that other
// capitals or a trailing blank find nothing.
constexpr wchar_t kPpdModel[] = L"ORVANE QUIRA Corvalith V4080";

// Without the variable this is the working directory, so the shipped PPDs are then found only when
// the tests run from the source root.
fs::path OperationsSourceDir() {
    char const* source = std::getenv("CORVALITH_SOURCE_DIR");
    return source != nullptr ? source : ".";
}

// Goes through fs::path to narrow the wide text, so that results compare with std::string and
// print readably when a check fails.
std::string PluginOperationsUtf8(std::wstring const& text) { return fs::path(text).string(); }

TEST(FindPluginPpdPath, ByModelNameTheRowsFirstFileThatExists) {
    TvTestTempDir const tmp("plugin-ops-test");
    fs::path const folder(tmp.Path());
    // The folder is read from the environment at each lookup, so setting it here is enough for all
    // calls in the test.
    TvTestScopedEnv const env("CORVALITH_PPD_DIR", folder.string());
    fs::path const english = folder / "LYN4080_.ppd";
    fs::path const japanese = folder / "LYN4080J.ppd";
    EXPECT_TRUE(FindPluginPpdPath(kPpdModel, nullptr).Empty()) << "no file yet";
    // Only a later column's file exists now, so the search has to pass over the missing first one.
    std::ofstream(japanese) << "*PPD-Adobe: \"4.3\"\n";
    EXPECT_EQ(PluginOperationsUtf8(FindPluginPpdPath(kPpdModel, nullptr).Path()),
              japanese.string());
    // With both files there the column order decides, not which was written first.
    std::ofstream(english) << "*PPD-Adobe: \"4.3\"\n";
    struct Case {
        wchar_t const* model;
        wchar_t const* printerId;
        std::string path;
    } const cases[] = {
        {kPpdModel, nullptr, english.string()},
        {L"ORVANE QUIRA Marbelith V4060L", L"q", english.string()},
        {L"orvane quira corvalith v4080", nullptr, ""},
        {L"ORVANE QUIRA Corvalith V4080 ", nullptr, ""},
        // The printer id is not tried for a model name that no row carries.
        {L"Another Printer", L"q", ""},
        {nullptr, nullptr, ""},
        {L"", nullptr, ""},
    };
    for (Case const& c : cases)
        EXPECT_EQ(PluginOperationsUtf8(FindPluginPpdPath(c.model, c.printerId).Path()), c.path)
            << PluginOperationsUtf8(c.model != nullptr ? c.model : L"(null)");
    // A folder of that name is no PPD file.
    fs::remove(english);
    // The first column's name exists again, but as a folder. A mere existence check would return
    // it; the regular-file check sends the search on to the Japanese file.
    fs::create_directory(english);
    EXPECT_EQ(PluginOperationsUtf8(FindPluginPpdPath(kPpdModel, nullptr).Path()),
              japanese.string());
}

TEST(FindPluginPpdPath, TheFolderIsASettingWithADefault) {
    {
        // Given without a final slash on purpose: the lookup joins folder and file name directly,
        // so the slash has to be added.
        TvTestScopedEnv const env("CORVALITH_PPD_DIR", "/some/where");
        EXPECT_EQ(PdGetPluginPpdFolder(), "/some/where/");
    }
    // Takes the variable away, which leaves the folder built in by the macro. Its beginning
    // depends on the build, so only the end is compared.
    TvTestScopedEnv const env("CORVALITH_PPD_DIR", std::nullopt);
    EXPECT_TRUE(PdGetPluginPpdFolder().ends_with("/share/ppd/corvalith/"))
        << PdGetPluginPpdFolder();
}

// Only the link's text is read, so the targets need not exist. A 1023-byte target still fits below
// the bound; one of 1024 fills the buffer and the link itself comes back. The relative target of
// 1020 bytes passes readlink, but the folder put in front ("/links/" alone has 7 bytes) takes it
// past the bound.
TEST(PdResolvePpdLink, TheTargetBoundedAndFromTheLinksFolder) {
    TvTestTempDir const tmp("plugin-ops-test");
    fs::path const folder(tmp.Path());
    fs::create_directory(folder / "links");
    std::string const link = (folder / "links/q.ppd").string();
    struct Case {
        char const* name;
        std::string target;  // empty: a plain file
        std::string expected;
    } const cases[] = {
        {"absolute target", "/srv/ppd/q.ppd", "/srv/ppd/q.ppd"},
        {"relative target", "../ppd/q.ppd", (folder / "links/../ppd/q.ppd").string()},
        {"plain file", "", link},
        {"target of 1023 bytes", "/" + std::string(1022, 'a'), "/" + std::string(1022, 'a')},
        {"target of 1024 bytes", "/" + std::string(1023, 'a'), link},
        {"relative target that grows past the bound", std::string(1020, 'a'), link},
    };
    for (Case const& c : cases) {
        // The cases share one link name. The old link has to go first: symlink fails on an
        // existing name, and the plain file would otherwise be written through the link.
        fs::remove(link);
        if (c.target.empty())
            std::ofstream(link) << "x";
        else
            ASSERT_EQ(::symlink(c.target.c_str(), link.c_str()), 0) << c.name;
        EXPECT_EQ(PdResolvePpdLink(link), c.expected) << c.name;
    }
    // readlink fails on a missing file, which is answered like a plain file: with the path as
    // given.
    EXPECT_EQ(PdResolvePpdLink("/nonexistent/q.ppd"), "/nonexistent/q.ppd");
}

TEST(GetLanguageFromLangId, TheTablesIdsElseEnglish) {
    struct Case {
        std::uint16_t id;
        PdLanguage_e language;
    } const cases[] = {
        {0x0409, PdLanguage_USEnglish}, {0x040C, PdLanguage_French},
        {0x0410, PdLanguage_Italian},   {0x0407, PdLanguage_German},
        {0x040A, PdLanguage_Spanish},   {0x0004, PdLanguage_SimplifiedChinese},
        {0x0412, PdLanguage_Korean},    {0x7C04, PdLanguage_TraditionalChinese},
        {0x0411, PdLanguage_Japanese},  {0x0809, PdLanguage_USEnglish},
        {0x0804, PdLanguage_USEnglish}, {0x0000, PdLanguage_USEnglish},
        {0xFFFF, PdLanguage_USEnglish},
    };
    // The whole id counts, not its low byte: 0x0004 gives Simplified Chinese while 0x0804 gives
    // English.
    for (Case const& c : cases) EXPECT_EQ(GetLanguageFromLangId(c.id), c.language) << c.id;
}

// The shipped English PPD defaulting to two-sided printing.
std::string DuplexOnPpd() {
    std::ifstream in(OperationsSourceDir() / "ppd/LYN4080_.ppd", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string ppd = text.str();
    std::string const line = "*DefaultVUOpDefaultDuplex: ";
    std::size_t const at = ppd.find(line);
    // Replaces what stands between the keyword and the line's end, whatever the shipped default
    // is. A PPD without the line comes back unchanged.
    if (at != std::string::npos)
        ppd.replace(at + line.size(), ppd.find('\n', at) - at - line.size(), "On");
    return ppd;
}

// A queue "CorvalithPlugin" from the shipped PPD on a private cupsd; CUPS's copies go to a
// temporary folder of the test's.
class PluginQueue : public ::testing::Test {
protected:
    // One server and one queue serve the whole suite. A failure is only recorded here; SetUp then
    // reports it for each test.
    static void SetUpTestSuite() {
        s_server = std::make_unique<CupsTestServer>();
        if (s_server->Error().empty())
            s_bQueue = s_server->AddQueue("CorvalithPlugin", "Plug-in queue", DuplexOnPpd());
    }
    static void TearDownTestSuite() { s_server.reset(); }
    // A failed assertion here keeps the test's body from running, so the tests can rely on the
    // server and the queue.
    void SetUp() override {
        ASSERT_EQ(s_server->Error(), "")
            << "no private CUPS server (cupsd from scripts/install-deps)";
        ASSERT_TRUE(s_bQueue) << "lpadmin could not add the test queue";
    }
    // Files CUPS handed out (a test's own folders aside).
    bool CopiesLeft() const {
        // A symbolic link to a file counts as left over too, since is_directory follows the link
        // and finds no folder.
        for (fs::directory_entry const& entry : fs::directory_iterator(m_copies.Path()))
            if (!entry.is_directory()) return true;
        return false;
    }
    // Two levels above the queue's PPD: the file's folder, then that folder's parent.
    fs::path ServerRoot() const {
        return s_server->QueuePpdPath("CorvalithPlugin").parent_path().parent_path();
    }

    static inline std::unique_ptr<CupsTestServer> s_server;
    static inline bool s_bQueue = false;
    // Has to be declared before m_tmpdir, which takes its path. Destruction runs the other way
    // round, so TMPDIR is restored before the folder goes.
    TvTestTempDir m_copies{"plugin-ops-test"};
    TvTestScopedEnv m_tmpdir{"TMPDIR", m_copies.Path()};
};

TEST_F(PluginQueue, ByQueueTheCopyCupsHandsOutRemovedAfterUse) {
    {
        // The inner block ends the object's life, and with it the copy, before the folder is
        // looked at again.
        PdPluginPpdPath const found = FindPluginPpdPath(nullptr, L"CorvalithPlugin");
        ASSERT_FALSE(found.Empty());
        fs::path const path = PluginOperationsUtf8(found.Path());
        EXPECT_EQ(path.parent_path(), fs::path(m_copies.Path()));
        EXPECT_TRUE(fs::is_regular_file(path));
    }
    EXPECT_FALSE(CopiesLeft());
    // An empty model name counts as none given, so the queue is asked. An unknown queue gives an
    // empty result and leaves no file either.
    EXPECT_TRUE(FindPluginPpdPath(L"", L"CorvalithMissing").Empty());
    EXPECT_FALSE(CopiesLeft());
}

TEST_F(PluginQueue, ByQueueALinkToTheServersFileGivesTheFile) {
    // With the server's folder known, CUPS hands out a link to its own copy of the PPD. libcups
    // reads the folder once per thread.
    TvTestScopedEnv const root("CUPS_SERVERROOT", ServerRoot().string());
    fs::path const queuePpd = s_server->QueuePpdPath("CorvalithPlugin");
    std::string found;
    // Starts as true so that the check below fails unless the thread really got as far as looking.
    bool linkLeft = true;
    std::thread([&] {
        {
            PdPluginPpdPath const ppd = FindPluginPpdPath(nullptr, L"CorvalithPlugin");
            // The text is copied out because the object goes at the end of this block, still
            // within the thread, and takes the link with it.
            found = PluginOperationsUtf8(ppd.Path());
        }
        linkLeft = CopiesLeft();
    }).join();
    // The path names the link's target while only the link is removed, so the two checks that
    // follow have to hold together.
    EXPECT_EQ(found, queuePpd.string());
    EXPECT_FALSE(linkLeft);
    EXPECT_TRUE(fs::is_regular_file(queuePpd)) << "the queue's own PPD stays";
}

TEST_F(PluginQueue, PrepareFitsTheRecordToTheQueueAndStoredOptions) {
    // The queue, both names and scope 1 are the same as in the call data below; with others the
    // call would ask for a different place in the store.
    PdWriteInstallableOptions(
        PdInstallableOptionsBuilder()
            .Set<DtFactoryDefaultModeFaceUp>(PdFactoryDefaultModeFaceUp_e::kInstalled)
            .Build(),
        "CorvalithPlugin", "App", "Vendor", "", 1);
    VaskCallData data;
    data.version = VaskCallGetVersion();
    data.printerId = L"CorvalithPlugin";
    data.configText1 = L"App";
    data.configText2 = L"Vendor";
    data.configScope = 1;
    PdCoreData start = PdGetCoreDefaults();
    // Duplex starts off, so the kTrue expected below can only come from the queue's PPD, whose
    // default was turned to On.
    start.Member<DtDuplex>().Set(PdDuplex_e::kFalse);

    PdCoreData untouched = start;
    PreparePluginCoreData(nullptr, untouched, 0);
    // Comparing the whole record byte by byte catches a change to any member, not just to those
    // checked further down.
    EXPECT_EQ(std::memcmp(static_cast<void const*>(&untouched), static_cast<void const*>(&start),
                          sizeof start),
              0);

    PdCoreData plugIn = start;
    // Mode 0 brings in both sources: duplex from the PPD, face-up from the stored installable
    // option. The record is also marked as loaded from the user interface.
    PreparePluginCoreData(&data, plugIn, 0);
    EXPECT_EQ(plugIn.Member<DtDuplex>(), PdDuplex_e::kTrue);
    EXPECT_EQ(plugIn.Member<DtFaceUp>(), PdFaceUp_e::kTrue);
    EXPECT_EQ(plugIn.Member<DtCoreDataLoadedFromPdUi>(), PdCoreDataLoadedFromPdUi_e::kTrue);

    PdCoreData duplexOnly = start;
    // Mode 1 on the same call data: duplex still follows the PPD, while face-up and the loaded
    // mark have to keep their starting values.
    PreparePluginCoreData(&data, duplexOnly, 1);
    EXPECT_EQ(duplexOnly.Member<DtDuplex>(), PdDuplex_e::kTrue);
    EXPECT_EQ(duplexOnly.Member<DtFaceUp>(), start.Member<DtFaceUp>());
    EXPECT_EQ(duplexOnly.Member<DtCoreDataLoadedFromPdUi>(),
              start.Member<DtCoreDataLoadedFromPdUi>());
    // Both calls looked up the queue's PPD, and neither may leave its copy behind.
    EXPECT_FALSE(CopiesLeft());
}

TEST(StartPluginUi, NoApplicationNoStart) {
    ASSERT_EQ(GetApp(), nullptr);
    // A pointer that is not null and never followed: the null checked below then proves that the
    // call itself wrote it.
    PrinterDriverApp* app = reinterpret_cast<PrinterDriverApp*>(&app);
    EXPECT_FALSE(StartPluginUi(app, true, nullptr, nullptr, 0));
    EXPECT_EQ(app, nullptr);
}

TEST(StartPluginUi, TheRunningApplicationTakesTheCallsPrinterAndRecord) {
    // Points the lookup at the shipped PPDs, so that the model name leads to the file name checked
    // near the end.
    TvTestScopedEnv const ppdFolder("CORVALITH_PPD_DIR", (OperationsSourceDir() / "ppd").string());
    PdHeadlessUi ui;
    // Constructing the application is what makes it the running one that the start-up finds.
    PrinterDriverApp running(ui);
    unsigned char const mac[6] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
    VaskCallData data;
    data.version = VaskCallGetVersion();
    data.printerName = L"Front office";
    data.deviceAddress = L"192.0.2.7";
    data.modelName = kPpdModel;
    data.configText1 = L"App";
    data.configText2 = L"Vendor";
    data.configScope = 1;
    data.macAddress = mac;
    PdCoreData record = PdGetCoreDefaults();
    // A count that tells this record from the defaults: 12 has to arrive with the record and go
    // again when a call brings none.
    record.Member<DtNumCopies>().Set(12);

    struct Case {
        char const* name;
        bool noWindow;
        std::uint32_t flags;
        bool readOnly;
        int windowsMade;
        int windowsDestroyed;
    } const cases[] = {
        {"no window", true, 0, false, 0, 0},
        {"a window, read-only", false, 1, true, 1, 0},
        {"a second window replaces the first", false, 2, false, 2, 1},
        {"no window again: the open one stays", true, 0, false, 2, 1},
    };
    // The cases build on each other and the window counts add up over them. Flags of 2 leave bit 0
    // clear, so the third case also shows that read-only from the second does not stick.
    for (Case const& c : cases) {
        PrinterDriverApp* app = nullptr;
        ASSERT_TRUE(StartPluginUi(app, c.noWindow, &data, &record, c.flags)) << c.name;
        EXPECT_EQ(app, &running) << c.name;
        EXPECT_TRUE(running.GetLaunchFlags().IsSet(PdLaunchFlags(kLaunchVask))) << c.name;
        EXPECT_TRUE(running.GetLaunchFlags().IsSet(PdLaunchFlags(kLaunchNoDevice))) << c.name;
        EXPECT_EQ(running.IsReadOnly(), c.readOnly) << c.name;
        EXPECT_EQ(ui.m_nMainWindowsMade, c.windowsMade) << c.name;
        EXPECT_EQ(ui.m_nMainWindowsDestroyed, c.windowsDestroyed) << c.name;
    }
    EXPECT_EQ(running.GetCoreData().Member<DtNumCopies>().Val(), 12u);
    EXPECT_EQ(running.GetPrinterName(), "Front office");
    EXPECT_EQ(running.GetDeviceAccessSettings().deviceAddress, "192.0.2.7");
    EXPECT_EQ(std::memcmp(running.GetDeviceAccessSettings().macAddress, mac, 6), 0);
    EXPECT_EQ(PluginOperationsUtf8(running.GetPpdFileName()), "LYN4080_.ppd");

    // Without a record the application starts from the defaults.
    PrinterDriverApp* app = nullptr;
    // The same application is started again, so the 12 copies of the earlier record have to give
    // way to the default count.
    ASSERT_TRUE(StartPluginUi(app, true, &data, nullptr, 0));
    EXPECT_EQ(running.GetCoreData().Member<DtNumCopies>().Val(),
              PdGetCoreDefaults().Member<DtNumCopies>().Val());
}

}  // namespace
