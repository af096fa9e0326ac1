// The dispatcher and the plug-in functions in one process: names, versions, the entries each
// function binds and leaves, and what each function answers.

#include "app/vask_call_dispatch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/plugin_calls.h"
#include "app/testing/app_fixture.h"
#include "app/testing/plugin_job_host.h"
#include "app/testing/wake_receiver.h"
#include "core/model/defaults.h"
#include "core/model/printer_address_file.h"
#include "core/pdl/pjl_import.h"
#include "core/text/core_data_text.h"
#include "util/testing/scoped_env.h"
#include "util/testing/temp_dir.h"

namespace fs = std::filesystem;

namespace {

constexpr wchar_t kModel[] = L"ORVANE QUIRA Corvalith V4080";

TvRpcBytes Bytes(std::string const& text) { return TvRpcBytes(text.begin(), text.end()); }

template <typename T>
TvRpcBytes BytesOf(T const& value) {
    auto const* bytes = reinterpret_cast<unsigned char const*>(&value);
    return TvRpcBytes(bytes, bytes + sizeof value);
}

TvRpcBytes const* VaskCallDispatchEntry(TvRpcDictionary const& dictionary, int key) {
    auto const found = dictionary.find(std::to_string(key));
    return found != dictionary.end() ? found->second.Bytes() : nullptr;
}

std::uint32_t UInt32At(TvRpcDictionary const& dictionary, int key) {
    TvRpcBytes const* bytes = VaskCallDispatchEntry(dictionary, key);
    std::uint32_t value = 0xDEADBEEF;
    if (bytes != nullptr && bytes->size() == 4) std::memcpy(&value, bytes->data(), 4);
    return value;
}

// Dispatches on a copy of the dictionary; the answer and the dictionary as the call left it.
struct Dispatched {
    bool ran;
    TvRpcDictionary dictionary;
};

Dispatched Dispatch(char const* name, TvRpcDictionary dictionary, VaskCallData const* data) {
    bool ran;
    {
        VaskCallParameters parameters(dictionary);
        ran = VaskCallDispatch(name, &parameters, data);
    }
    return {ran, std::move(dictionary)};
}

class VaskCall_ : public ::testing::Test {
protected:
    void SetUp() override {
        m_data.version = VaskCallGetVersion();
        m_data.modelName = kModel;
    }
    VaskCallData m_data;
};

TEST(VaskCallGetFunctionKind, ExactNamesOnly) {
    struct Case {
        char const* name;
        VaskCallFunctionKind_e kind;
    } const cases[] = {
        {"GetInterfaceRevisionCrc", VaskCallFunctionGetInterfaceRevisionCrc},
        {"ShowPluginAndGetChangedSettings", VaskCallFunctionShowPluginAndGetChangedSettings},
        {"GetSettings", VaskCallFunctionGetSettings},
        {"ProcessJobData", VaskCallFunctionProcessJobData},
        {"BeginPrint", VaskCallFunctionBeginPrint},
        {"MakeFeatureInfoString", VaskCallFunctionMakeFeatureInfoString},
        {"GetSupportedModelNames", VaskCallFunctionGetSupportedModelNames},
        {"getsettings", VaskCallFunctionUnknown},
        {"GetSettings ", VaskCallFunctionUnknown},
        {"", VaskCallFunctionUnknown},
        {nullptr, VaskCallFunctionUnknown},
    };
    for (Case const& c : cases)
        EXPECT_EQ(VaskCallGetFunctionKind(c.name), c.kind) << (c.name ? c.name : "(null)");
}

TEST(GetInterfaceRevisionCrc, RevisionZeroAndAnyOther) {
    EXPECT_EQ(GetInterfaceRevisionCrc(0), 0xFAB4DCECu);
    for (std::uint32_t revision : {1u, 2u, 0xFFFFFFFFu})
        EXPECT_EQ(GetInterfaceRevisionCrc(revision), 0xFFFFFFFFu) << revision;
}

TEST_F(VaskCall_, TheDispatcherBindsRunsAndRefuses) {
    TvRpcDictionary const revision0{{"1", BytesOf(std::uint32_t{0})}};
    VaskCallData old = m_data;
    old.version = 47;
    struct Case {
        char const* name;
        char const* function;
        TvRpcDictionary in;
        VaskCallData const* data;
        bool ran;
        std::uint32_t result;  // key 0 as 4 bytes; 0xDEADBEEF: none
    } const cases[] = {
        {"checksum, revision 0", "GetInterfaceRevisionCrc", revision0, &m_data, true, 0xFAB4DCEC},
        {"checksum without call data", "GetInterfaceRevisionCrc", revision0, nullptr, true,
         0xFAB4DCEC},
        {"checksum, revision 1",
         "GetInterfaceRevisionCrc",
         {{"1", BytesOf(std::uint32_t{1})}},
         &m_data,
         true,
         0xFFFFFFFF},
        {"a revision of 3 bytes counts as absent: 0",
         "GetInterfaceRevisionCrc",
         {{"1", TvRpcBytes{1, 1, 1}}},
         &m_data,
         true,
         0xFAB4DCEC},
        {"a revision of text counts as absent",
         "GetInterfaceRevisionCrc",
         {{"1", TvRpcValue("1")}},
         &m_data,
         true,
         0xFAB4DCEC},
        {"a missing revision is 0", "GetInterfaceRevisionCrc", {}, &m_data, true, 0xFAB4DCEC},
        {"version 47 is refused", "GetInterfaceRevisionCrc", revision0, &old, false, 0xDEADBEEF},
        {"lower-case name", "getinterfacerevisioncrc", revision0, &m_data, false, 0xDEADBEEF},
        {"begin print without anything", "BeginPrint", {}, &m_data, true, 0xDEADBEEF},
        {"begin print without call data", "BeginPrint", {}, nullptr, true, 0xDEADBEEF},
        {"job processing of no file fails as its result",
         "ProcessJobData",
         {},
         &m_data,
         true,
         ProcessJobDataFailed},
    };
    for (Case const& c : cases) {
        Dispatched const d = Dispatch(c.function, c.in, c.data);
        EXPECT_EQ(d.ran, c.ran) << c.name;
        EXPECT_EQ(UInt32At(d.dictionary, 0), c.result) << c.name;
        // A refused call leaves the dictionary as the host gave it.
        if (!c.ran) {
            EXPECT_EQ(d.dictionary, c.in) << c.name;
        }
    }
    // Without a parameters object only BeginPrint runs.
    for (char const* function :
         {"GetInterfaceRevisionCrc", "ShowPluginAndGetChangedSettings", "GetSettings",
          "ProcessJobData", "MakeFeatureInfoString", "GetSupportedModelNames"})
        EXPECT_FALSE(VaskCallDispatch(function, nullptr, &m_data)) << function;
    EXPECT_TRUE(VaskCallDispatch("BeginPrint", nullptr, &m_data));
}

TEST_F(VaskCall_, ModelNamesGoUnderKeyZero) {
    Dispatched const d = Dispatch("GetSupportedModelNames", {{"0", TvRpcBytes{9, 9}}}, nullptr);
    ASSERT_TRUE(d.ran);
    TvRpcBytes const* bytes = VaskCallDispatchEntry(d.dictionary, 0);
    ASSERT_NE(bytes, nullptr);
    std::vector<std::wstring> const names = {
        L"ORVANE QUIRA Corvalith V4080", L"ORVANE QUIRA Corvalith V4080P",
        L"ORVANE QUIRA Corvalith V4060", L"ORVANE QUIRA Marbelith V4060L"};
    std::wstring expected;
    for (std::wstring const& name : names) expected += name + L'\0';
    expected += L'\0';
    ASSERT_EQ(bytes->size(), expected.size() * 4);
    EXPECT_EQ(std::memcmp(bytes->data(), expected.data(), bytes->size()), 0);
}

// Job files for GetSettings in a temporary folder.
class GetSettingsTest : public VaskCall_ {
protected:
    std::string Write(std::string const& name, std::string const& bytes) {
        fs::path const path = fs::path(m_folder.Path()) / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    Dispatched Run(std::string const& path) {
        return Dispatch("GetSettings", {{"1", TvRpcValue(path)}, {"2", TvRpcBytes{7, 7}}}, nullptr);
    }
    static std::string TextOf(Dispatched const& d) {
        TvRpcBytes const* bytes = VaskCallDispatchEntry(d.dictionary, 2);
        if (bytes == nullptr || bytes->empty() || bytes->back() != 0) return "(not a text)";
        return std::string(bytes->begin(), bytes->end() - 1);
    }
    TvTestTempDir m_folder{"corvalith-get-settings"};
};

TEST_F(GetSettingsTest, FromTheCommentsElseFromThePjlHeader) {
    PdCoreData record = PdGetCoreDefaults();
    EXPECT_FALSE(ImportCoreDataFromText("NumCopies=9\nDuplex=False\n", record));
    auto const [header, comments] = PdMakeJobSettingsParts(record);
    PdCoreData fromPjlOnly = PdGetCoreDefaults();
    ImportCoreDataFromPjl(header, fromPjlOnly, 1);
    ASSERT_NE(ExportCoreDataAsText(fromPjlOnly), ExportCoreDataAsText(PdGetCoreDefaults()));

    Dispatched const both = Run(Write("both.ps", header + comments));
    ASSERT_TRUE(both.ran);
    EXPECT_EQ(*VaskCallDispatchEntry(both.dictionary, 0), TvRpcBytes{1});
    EXPECT_EQ(TextOf(both), ExportCoreDataAsText(record));

    Dispatched const pjlOnly = Run(Write("pjl.pdf", header + "%PDF-1.4\n"));
    EXPECT_EQ(TextOf(pjlOnly), ExportCoreDataAsText(fromPjlOnly));

    // No PJL header: false, and the host's buffer comes back as it was.
    for (std::string const& path :
         {Write("comments-only.ps", comments), m_folder.Path() + "/missing.ps"}) {
        Dispatched const none = Run(path);
        ASSERT_TRUE(none.ran) << path;
        TvRpcBytes const* result = VaskCallDispatchEntry(none.dictionary, 0);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(*result, TvRpcBytes{0}) << path;
        EXPECT_EQ(*VaskCallDispatchEntry(none.dictionary, 2), (TvRpcBytes{7, 7})) << path;
    }
}

// BeginPrint's packets go to a receiver on loopback.
class BeginPrintTest : public VaskCall_ {
protected:
    void SetUp() override {
        VaskCall_::SetUp();
        ASSERT_NE(m_receiver.Port(), 0);
        PdSetPluginWakeOnLanTargets(&m_targets);
    }
    void TearDown() override { PdSetPluginWakeOnLanTargets(nullptr); }

    PdWakeReceiver m_receiver;
    TvWakeOnLanTargets m_targets = PdLoopbackWakeTargets(m_receiver.Port());
    TvTestTempDir m_folder{"corvalith-begin-print"};
};

TEST_F(BeginPrintTest, TheCallsAddressElseTheStoredOne) {
    std::string const addressFile = m_folder.Path() + "/printer-addresses";
    std::ofstream(addressFile) << "";
    TvTestScopedEnv const file(kPdPrinterAddressFileVariable, addressFile);
    TvMacAddress const stored = {0x00, 0x80, 0x92, 0x01, 0x02, 0x03};
    ASSERT_TRUE(PdSetPrinterMacAddress("Stored", stored));
    TvMacAddress const given = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};

    struct Case {
        char const* name;
        unsigned char const* mac;
        wchar_t const* printerId;
        std::vector<TvMacAddress> expected;
    } const cases[] = {
        {"the call's address", given.data(), L"Stored", std::vector<TvMacAddress>(20, given)},
        {"the stored one", nullptr, L"Stored", std::vector<TvMacAddress>(20, stored)},
        {"none stored", nullptr, L"Unknown", {}},
        {"neither", nullptr, nullptr, {}},
    };
    for (Case const& c : cases) {
        VaskCallData data = m_data;
        data.macAddress = c.mac;
        data.printerId = c.printerId;
        EXPECT_TRUE(Dispatch("BeginPrint", {}, &data).ran) << c.name;
        EXPECT_EQ(m_receiver.Received(), c.expected) << c.name;
    }
}

// The running application for the functions that start the settings user interface.
class RunningApp : public VaskCall_ {
protected:
    void SetUp() override {
        VaskCall_::SetUp();
        m_data.printerName = L"Front office";
    }
    PdConfiguredApp m_configured;
    TvTestScopedEnv m_ppdFolder{"CORVALITH_PPD_DIR",
                                std::string(std::getenv("CORVALITH_SOURCE_DIR") != nullptr
                                                ? std::getenv("CORVALITH_SOURCE_DIR")
                                                : ".") +
                                    "/ppd"};
};

TEST_F(RunningApp, ShowingTheSettings) {
    PdHeadlessUi& ui = m_configured.ui;
    std::string const settings = PdHostSettingsText("NumCopies=5\n");
    struct Case {
        char const* name;
        TvRpcBytes buffer;
        std::uint32_t flags;
        bool withData;
        bool result;
        bool readOnly;
        unsigned copies;
        int made;
        int destroyed;
    } const cases[] = {
        {"no call data", Bytes(settings), 0, false, false, false, 1, 0, 0},
        {"the host's settings, read-only", Bytes(settings), 1, true, true, true, 5, 1, 0},
        {"a second show replaces the window; flag 2 is ordinary", Bytes(settings), 2, true, true,
         false, 5, 2, 1},
        {"no settings: the defaults", {}, 0, true, true, false, 1, 3, 2},
    };
    for (Case const& c : cases) {
        TvRpcDictionary const in{{"1", c.buffer}, {"2", BytesOf(c.flags)}};
        Dispatched const d =
            Dispatch("ShowPluginAndGetChangedSettings", in, c.withData ? &m_data : nullptr);
        ASSERT_TRUE(d.ran) << c.name;
        EXPECT_EQ(*VaskCallDispatchEntry(d.dictionary, 0),
                  TvRpcBytes{static_cast<unsigned char>(c.result)})
            << c.name;
        EXPECT_EQ(*VaskCallDispatchEntry(d.dictionary, 1), c.buffer) << c.name;
        EXPECT_EQ(m_configured.app.IsReadOnly(), c.readOnly) << c.name;
        EXPECT_EQ(m_configured.app.GetCoreData().Member<DtNumCopies>().Val(), c.copies) << c.name;
        EXPECT_EQ(ui.m_nMainWindowsMade, c.made) << c.name;
        EXPECT_EQ(ui.m_nMainWindowsDestroyed, c.destroyed) << c.name;
    }
}

TEST_F(RunningApp, TheFeatureInfoStringOfTheHostsSettings) {
    std::string const settings = PdHostSettingsText("NumCopies=5\n");
    struct Case {
        char const* name;
        TvRpcBytes buffer;
        bool withData;
        bool result;
    } const cases[] = {
        {"no settings", {}, true, false},
        {"no call data", Bytes(settings), false, false},
        {"the host's settings", Bytes(settings), true, true},
    };
    for (Case const& c : cases) {
        Dispatched const d =
            Dispatch("MakeFeatureInfoString", {{"1", c.buffer}, {"2", TvRpcValue("old")}},
                     c.withData ? &m_data : nullptr);
        ASSERT_TRUE(d.ran) << c.name;
        EXPECT_EQ(*VaskCallDispatchEntry(d.dictionary, 0),
                  TvRpcBytes{static_cast<unsigned char>(c.result)})
            << c.name;
        std::string const* text = d.dictionary.at("2").Text();
        ASSERT_NE(text, nullptr) << c.name;
        if (!c.result) {
            EXPECT_EQ(*text, "old") << c.name;
            continue;
        }
        EXPECT_TRUE(text->starts_with("JSIV=10;")) << *text;
        EXPECT_GT(text->size(), 8u) << *text;
    }
    EXPECT_EQ(m_configured.ui.m_nMainWindowsMade, 0);
}

}  // namespace
