// Start-up of the settings application: the run modes chosen from the environment in the real
// program against a starter served by the test, what start-up takes over from the starter, and
// the starter functions without a connection.

#include <gtest/gtest.h>
#include <poll.h>

#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "app/pde_endpoint.h"
#include "app/testing/app_fixture.h"
#include "core/constraints/platform_data_merge.h"
#include "core/model/defaults.h"
#include "core/model/relay_login_test_util.h"
#include "core/model/secrets.h"
#include "core/model/system_lookups.h"
#include "core/text/core_data_text.h"
#include "device/host_manager.h"
#include "device/web_test_support.h"
#include "pde/settings_protocol.h"
#include "platform/child_process.h"
#include "platform/rpc_listener.h"
#include "platform/rpc_runtime_dir.h"
#include "util/testing/temp_dir.h"
#include "util/this_program.h"
#include "util/user_name.h"

namespace {

// The headless settings program, beside this test program.
const std::string g_headlessProgram = TvPathFromThisProgram(CORVALITH_SETTINGS_HEADLESS);

namespace S = PdeServerProtocol;

std::string FileText(std::string const& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string LineOf(PdCoreData const& record, std::string const& name) {
    std::string const text = ExportCoreDataAsText(record);
    std::size_t const at = text.find("\n" + name + "=");
    return at == std::string::npos ? std::string()
                                   : text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

template <typename T>
TvRpcBytes BytesOf(T const& object) {
    auto const* bytes = reinterpret_cast<unsigned char const*>(&object);
    return TvRpcBytes(bytes, bytes + sizeof object);
}

// A starter played by the test: it registers a service, starts the headless program with the
// environment given and answers its requests with `methods` until it has exited.
class FakeStarter {
public:
    FakeStarter() {
        setenv(kTvRpcRuntimeDirVariable, m_runtime.Path().c_str(), 1);
        m_listener = TvRpcListener::Register(kName);
        m_methods[S::setDelegate] = Nil();
        m_methods[S::getPrinterId] = Value("");
        m_methods[S::getPlatformData] = Value(TvRpcValue());
        m_methods[S::getCoreData] = Value(TvRpcValue());
        m_methods[S::getUserName] = Value("starter-user");
        m_methods[S::setCoreData] = [this](TvRpcConnection&, TvRpcValue const& record) {
            m_received = record;
            return std::optional<TvRpcValue>(TvRpcValue());
        };
    }
    ~FakeStarter() { unsetenv(kTvRpcRuntimeDirVariable); }

    static TvRpcHandler Nil() { return Value(TvRpcValue()); }
    static TvRpcHandler Value(TvRpcValue value) {
        return [value](TvRpcConnection&, TvRpcValue const&) {
            return std::optional<TvRpcValue>(value);
        };
    }

    // Runs the program with these variables besides the test's configuration and the script;
    // returns what it reported.
    std::map<std::string, std::string> Run(std::vector<std::string> variables,
                                           std::string const& script,
                                           std::vector<std::string> arguments = {}) {
        std::string const report = m_runtime.Path() + "/report";
        std::remove(report.c_str());
        variables.push_back("CORVALITH_SETTINGS_SCRIPT=" + script);
        variables.push_back("CORVALITH_SETTINGS_REPORT=" + report);
        variables.push_back(std::string(kTvRpcRuntimeDirVariable) + "=" + m_runtime.Path());
        variables.push_back("CORVALITH_PRINTER_ADDRESS_FILE=" + m_runtime.Path() + "/addresses");
        for (char const* name : {"CORVALITH_USER_CONFIG_DIR", "CORVALITH_SYSTEM_CONFIG_DIR",
                                 "XDG_CONFIG_HOME", "XDG_DATA_HOME", "CUPS_SERVER"})
            if (char const* value = std::getenv(name))
                variables.push_back(std::string(name) + "=" + value);
        arguments.insert(arguments.begin(), g_headlessProgram);
        TvChildProcess program;
        EXPECT_TRUE(program.Start(g_headlessProgram, arguments, variables));
        std::unique_ptr<TvRpcConnection> connection;
        for (bool exited = false; !exited;) {
            pollfd fds[3] = {{m_listener->Fd(), POLLIN, 0},
                             {program.ExitFd(), POLLIN, 0},
                             {connection ? connection->Fd() : -1, POLLIN, 0}};
            poll(fds, 3, -1);
            if (fds[0].revents != 0) {
                if (auto offered = m_listener->Accept()) {
                    ++m_connections;
                    connection = std::move(offered);
                    connection->SetMethods(m_methods);
                }
            }
            if (fds[2].revents != 0 && connection && !connection->DispatchReady())
                connection.reset();
            if (m_dropConnection) connection.reset();
            exited = fds[1].revents != 0 && fds[2].revents == 0;
        }
        m_status = program.Reap();
        std::map<std::string, std::string> seen;
        std::istringstream lines(FileText(report));
        for (std::string line; std::getline(lines, line);)
            seen[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
        return seen;
    }

    static constexpr char kName[] = "TAVROPDE-starter";
    TvRpcMethods m_methods;
    TvRpcValue m_received;
    int m_connections = 0;
    int m_status = -1;
    bool m_dropConnection = false;  // set by a handler: the starter goes away

private:
    TvTestTempDir m_runtime;
    std::unique_ptr<TvRpcListener> m_listener;
};

struct StartupProgram : testing::Test {
    FakeStarter starter;
    std::string const pde = std::string(kPdePdeConnectionVariable) + "=" + FakeStarter::kName;
    std::string const vask = std::string(kPdeVaskConnectionVariable) + "=" + FakeStarter::kName;
};

TEST_F(StartupProgram, TheRunModeComesFromTheEnvironment) {
    std::string const missingPde = std::string(kPdePdeConnectionVariable) + "=TAVROPDE-none";
    std::string const missingVask = std::string(kPdeVaskConnectionVariable) + "=TAVROPDE-none";
    struct Case {
        char const* what;
        std::vector<std::string> variables;
        std::vector<std::string> arguments;
        char const* started;
        char const* mode;
        char const* window;
        int connections;
    };
    Case const cases[] = {
        {"print dialog", {pde}, {}, "yes", "2", "shown", 1},
        {"plug-in host", {vask}, {}, "yes", "1", "none", 1},
        {"both: the extension's counts", {pde, missingVask}, {}, "yes", "2", "shown", 1},
        {"both, the extension's missing", {missingPde, vask}, {}, "no", "0", "", 0},
        {"neither", {}, {}, "yes", "0", "shown", 0},
        {"a service that does not exist", {missingPde}, {}, "no", "0", "", 0},
        {"an argument", {pde}, {"--help"}, "no", "0", "", 0},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        starter.m_connections = 0;
        auto seen = starter.Run(c.variables, "cancel", c.arguments);
        EXPECT_EQ(seen["started"], c.started);
        EXPECT_EQ(seen["mode"], c.mode);
        EXPECT_EQ(seen["window"], c.window);
        EXPECT_EQ(starter.m_connections, c.connections);
        EXPECT_EQ(starter.m_status, std::string(c.started) == "yes" ? 0 : 1);
    }
}

TEST_F(StartupProgram, OkSendsTheRecordTakenOverWithTheDialogsData) {
    PdCoreData record = PdGetCoreDefaults();
    *PdGetMemberBytes(record, PdGetCoreDataMember<DtResolution>()) = 1;
    starter.m_methods[S::getCoreData] = FakeStarter::Value(BytesOf(record));
    auto const seen = starter.Run({pde}, "ok");
    EXPECT_EQ(seen.at("end"), "ok");
    EXPECT_EQ(seen.at("user"), "starter-user");
    ASSERT_NE(starter.m_received.Bytes(), nullptr);
    ASSERT_EQ(starter.m_received.Bytes()->size(), sizeof(PdCoreData));
    PdCoreData sent;
    std::memcpy(static_cast<void*>(&sent), starter.m_received.Bytes()->data(), sizeof sent);
    EXPECT_EQ(LineOf(sent, "Resolution"), LineOf(record, "Resolution"));
}

TEST_F(StartupProgram, DialogDataThatDoesNotArriveChangesNoPaperOrientationOrTray) {
    // The record holds Letter, landscape and tray 2; the dialog's data is not 141 bytes.
    PdPlatformData dialog;
    dialog.m_PageSize.SetVal(19);
    dialog.m_Orientation.SetVal(1);
    dialog.m_InputSlot.SetVal(2);
    PdCoreData record = PdGetCoreDefaults();
    PlatformData2CoreData(&record, &dialog, nullptr, InputSlotHandling_Take, nullptr, nullptr);
    for (TvRpcValue const& answer :
         {TvRpcValue(), TvRpcValue(TvRpcBytes(140)), TvRpcValue(TvRpcBytes(142))}) {
        starter.m_methods[S::getCoreData] = FakeStarter::Value(BytesOf(record));
        starter.m_methods[S::getPlatformData] = FakeStarter::Value(answer);
        starter.Run({pde}, "ok");
        ASSERT_NE(starter.m_received.Bytes(), nullptr);
        PdCoreData sent;
        std::memcpy(static_cast<void*>(&sent), starter.m_received.Bytes()->data(), sizeof sent);
        for (char const* name : {"PageSize", "Orientation", "InputSlot"})
            EXPECT_EQ(LineOf(sent, name), LineOf(record, name));
    }
}

TEST_F(StartupProgram, TheStartersConnectionDyingEndsTheRun) {
    starter.m_methods[S::getUserName] = [this](TvRpcConnection&, TvRpcValue const&) {
        starter.m_dropConnection = true;
        return std::optional<TvRpcValue>(TvRpcValue("starter-user"));
    };
    auto const seen = starter.Run({pde}, "wait;ok");
    EXPECT_EQ(seen.at("end"), "connection-died");
    EXPECT_TRUE(starter.m_received.IsNil()) << "nothing is sent after the connection died";
}

TEST(PlatformDataRepair, ValuesPastTheirChoicesBecomeTheFirstOrTheDefault) {
    struct Case {
        unsigned char pageSize, inputSlot, orientation;
        unsigned char wantPageSize, wantInputSlot, wantOrientation;
    };
    auto const defaultSize = static_cast<unsigned char>(PdGetDefaultPageSize());
    Case const cases[] = {
        {27, 7, 2, defaultSize, 0, 0},
        {26, 6, 1, 26, 6, 1},
        {255, 255, 255, defaultSize, 0, 0},
        {0, 0, 0, 0, 0, 0},
    };
    for (Case const& c : cases) {
        PdPlatformData data;
        data.m_PageSize.SetVal(c.pageSize);
        data.m_InputSlot.SetVal(c.inputSlot);
        data.m_Orientation.SetVal(c.orientation);
        PdRepairPlatformData(data);
        EXPECT_EQ(data.m_PageSize.Enum(), PdValueOfNumber<DtPageSize>(c.wantPageSize))
            << c.pageSize;
        EXPECT_EQ(data.m_InputSlot.Enum(), PdValueOfNumber<DtInputSlot>(c.wantInputSlot))
            << c.inputSlot;
        EXPECT_EQ(data.m_Orientation.Enum(), PdValueOfNumber<DtOrientation>(c.wantOrientation))
            << c.orientation;
    }
}

TEST(StarterFunctions, AreSafeWithoutAConnection) {
    ASSERT_FALSE(PdUiIsConnected());
    std::string id = "kept";
    PdUiGetPrinterId(id);
    EXPECT_EQ(id, "kept");
    PdPlatformData data;
    data.m_PageSize.SetVal(3);
    EXPECT_FALSE(PdUiGetPlatformData(data));
    EXPECT_EQ(data.m_PageSize.Enum(), PdPageSize_e::kA6);
    PdCoreData record = PdGetCoreDefaults();
    *PdGetMemberBytes(record, PdGetCoreDataMember<DtResolution>()) = 1;
    PdUiGetCoreData(record);
    EXPECT_EQ(std::memcmp(&record, &PdGetCoreDefaults(), sizeof record), 0);
    PdUiSetCoreData(record);
    PdUiFinished(nullptr, 0, true);
    EXPECT_EQ(PdUiGetUserName(), TvGetUserName());
    EXPECT_EQ(PdUiShowLoadSaveDialog("Settings|*.pdcfg", false, nullptr), "");
    EXPECT_FALSE(PdUiIsSandboxed());
    PdUiRaiseToPdeLevel();
    PdUiSetWindowLevels(5, true);
    PdUiBringWindowToFront(nullptr);
    PdUiRelease();
    EXPECT_FALSE(PdUiConnectionHasDied());
}

struct WindowLevels : testing::Test {
    WindowLevels() {
        ui.CreateMainDialog();
        second.bShown = true;
        ui.m_otherWindows = {&second, &hidden};
        PdUiSetAppUi(&ui);
    }
    ~WindowLevels() override { PdUiSetAppUi(nullptr); }
    PdHeadlessUi ui;
    PdHeadlessWindow second;
    PdHeadlessWindow hidden;
};

TEST_F(WindowLevels, TheFirstWindowGetsTheClampedLevel) {
    PdUiSetWindowLevels(kPdeMaximumWindowLevel + 100, false);
    EXPECT_EQ(ui.m_mainWindow.nLevel, kPdeMaximumWindowLevel);
    EXPECT_EQ(ui.m_mainWindow.nFronts, 1);
    EXPECT_EQ(second.nFronts, 1);
    EXPECT_EQ(hidden.nFronts, 0) << "a hidden window is not brought to the front";
}

TEST_F(WindowLevels, WithoutAllAHigherWindowKeepsItsLevel) {
    second.nLevel = 20;
    hidden.nLevel = 1;
    PdUiSetWindowLevels(8, false);
    EXPECT_EQ(ui.m_mainWindow.nLevel, 8);
    EXPECT_EQ(second.nLevel, 20);
    EXPECT_EQ(hidden.nLevel, 8);
    PdUiSetWindowLevels(kPdeNormalWindowLevel, true);
    EXPECT_EQ(second.nLevel, kPdeNormalWindowLevel);
}

TEST_F(WindowLevels, NothingMovesWhileTheMainWindowIsHidden) {
    ui.m_mainWindow.bShown = false;
    PdUiSetWindowLevels(8, true);
    EXPECT_EQ(ui.m_mainWindow.nLevel, 0);
    EXPECT_EQ(second.nLevel, 0);
}

TEST_F(WindowLevels, BringingAWindowToTheFrontRestoresItsLevel) {
    second.nLevel = 3;
    PdUiBringWindowToFront(&second);
    EXPECT_EQ(second.nLevel, 3);
    EXPECT_EQ(second.nFronts, 1);
    EXPECT_EQ(ui.m_nActivations, 1);
}

TEST(InitFromPdeParameters, ThePpdPathGivesTheFileNameAndKind) {
    struct Case {
        wchar_t const* path;
        wchar_t const* name;
        int kind;
    };
    Case const cases[] = {
        {L"/usr/share/ppd/LYN4080_.PPD", L"LYN4080_.PPD", PrinterDriverApp::PpdKindPpd},
        {L"C:\\Drivers\\model.gpd", L"model.gpd", PrinterDriverApp::PpdKindXpi},
        {L"/opt/model.Xpi", L"model.Xpi", PrinterDriverApp::PpdKindXpi},
        {L"/opt/model.txt", L"model.txt", PrinterDriverApp::PpdKindXpi},
        {L"plain.ppd", L"plain.ppd", PrinterDriverApp::PpdKindPpd},
    };
    PdConfiguredApp configured;
    for (Case const& c : cases) {
        std::wstring const path = c.path;
        PrinterDriverApp::StartupParameters p;
        p.ppdPath = &path;
        p.launchFlags = PdLaunchFlags(kLaunchNoDevice);
        configured.app.InitFromPdeParameters(p);
        EXPECT_EQ(configured.app.GetPpdFileName(), c.name);
        // Another ending keeps the kind the file before it gave.
        EXPECT_EQ(configured.app.GetPpdKind(), c.kind);
    }
}

TEST(InitFromPdeParameters, TakesTheStartersNamesAndAddress) {
    PdConfiguredApp configured;
    std::wstring const id = L"q";
    std::wstring const name = L"Floor 3";
    std::wstring const address = L"192.0.2.7";
    unsigned char const mac[6] = {0, 0x11, 0x22, 0x33, 0x44, 0x55};
    PrinterDriverApp::StartupParameters p;
    p.printerId = &id;
    p.printerName = &name;
    p.deviceAddress = &address;
    p.macAddress = mac;
    p.launchFlags = PdLaunchFlags(kLaunchNoDevice);
    configured.app.InitFromPdeParameters(p);
    EXPECT_EQ(configured.app.GetPrinterId(), "q");
    EXPECT_EQ(configured.app.GetPrinterName(), "Floor 3");
    EXPECT_EQ(configured.app.GetDeviceAccessSettings().deviceAddress, "192.0.2.7");
    EXPECT_EQ(std::memcmp(configured.app.GetDeviceAccessSettings().macAddress, mac, 6), 0);
    EXPECT_TRUE(configured.app.GetLaunchFlags().IsSet(kLaunchNoDevice));
}

// A host hands back a record whose secrets were blanked on the way (a job's embedded record, a
// kept ticket): for the same printer every secret typed before stays, a secret that came back
// filled is the newer one, and another printer's call never gets them.
TEST(InitFromPdeParameters, SecretsBlankedOnTheWayBackKeepTheValuesTypedForThatPrinter) {
    PdConfiguredApp configured;
    PrinterDriverApp& app = configured.app;
    std::wstring printer = L"q";
    auto start = [&](PdCoreData const& record) {
        PrinterDriverApp::StartupParameters p;
        p.printerId = &printer;
        p.coreData = &record;
        p.launchFlags = PdLaunchFlags(kLaunchNoDevice);
        app.InitFromPdeParameters(p);
    };
    start(PdGetCoreDefaults());
    PdCoreData& typed = app.GetCoreData();
    relay_login_test::FillEverySecret(typed);
    PdCoreData const inUse = typed;
    PdCoreData readBack = inUse;
    PdBlankSecrets(readBack);
    readBack.Member<DtZoom>().SetVal(150);

    start(readBack);
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        if (member.policy.secret != PdSecretPolicy_e::Secret) continue;
        EXPECT_EQ(std::memcmp(PdGetMemberBytes(app.GetCoreData(), member),
                              PdGetMemberBytes(inUse, member), member.size),
                  0)
            << member.name;
    }
    EXPECT_EQ(app.GetCoreData().Member<DtZoom>().Val(), 150) << "the rest came from the host";

    PdCoreData newer = readBack;
    newer.Member<DtPdfPassword>().SetVal("newer");
    start(newer);
    EXPECT_STREQ(app.GetCoreData().Member<DtPdfPassword>().Val(), "newer");
    EXPECT_STREQ(app.GetCoreData().Member<DtWaitModePassword>().Val(), "s3cret");

    printer = L"r";
    start(readBack);
    PdCoreData const& other = app.GetCoreData();
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        if (member.policy.secret != PdSecretPolicy_e::Secret) continue;
        EXPECT_EQ(std::memcmp(PdGetMemberBytes(other, member), PdGetMemberBytes(readBack, member),
                              member.size),
                  0)
            << member.name << " reached another printer";
    }
}

// A printer with paper and colour profiles, tray 1's paper and an authentication screen, on
// one loopback address.
class StartupGathering : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace snmptest;
        SnmpdConfig config = BaseConfig();
        std::string const o = "1.3.6.1.4.1.8817253.1.1.1.";
        config.objects.push_back(SnmpdInteger(o + "1.6.17.1.1.1.1.1", 5));
        config.objects.push_back(SnmpdText(o + "1.6.17.1.1.2.1.1", "Gloss"));
        config.objects.push_back(SnmpdInteger(o + "1.6.17.1.1.6.1.1", 88));
        config.objects.push_back(SnmpdInteger(o + "1.6.16.1.1.1.1.1", 1));
        config.objects.push_back(SnmpdText(o + "1.6.16.1.1.2.1.1", "Curve"));
        config.objects.push_back(SnmpdInteger(o + "5.6.2.1.11.1", 88));
        std::string why;
        m_printer.snmpd = SnmpdFixture::Start(config, &why);
        if (m_printer.snmpd == nullptr) GTEST_SKIP() << "needs a real snmpd: " << why;
        m_printer.web = WebServerFixture::Start("127.0.0.1", &why);
        if (m_printer.web == nullptr) GTEST_SKIP() << "needs the loopback web server: " << why;
        m_printer.web->Script("/Vorapi/DeviceDescription/",
                              WebOk("<?xml version=\"1.0\"?><DeviceDescription><Services>"
                                    "<VorApiConfiguration><Ssl>true</Ssl><PortNo>" +
                                    std::to_string(m_printer.web->HttpsPort()) +
                                    "</PortNo></VorApiConfiguration></Services>"
                                    "</DeviceDescription>"));
        PrinterDriverApp& app = m_app.app;
        app.GetDeviceAccessSettings() = m_printer.Access();
        // What start-up reads from the store: SNMP version 1 with the agent's community.
        app.SetPreference(PdAppConfigKey_SnmpVersion, kDeviceSnmpV1);
        app.SetPreference(PdAppConfigKey_SnmpCommunity, kCommunity);
        app.SetPreference(PdAppConfigKey_GatherOnStartup, 1);
    }

    // Start-up as the print dialog's starter runs it, with these launch flags.
    void StartUp(PdLaunchFlags flags) {
        std::wstring const id = L"q";
        std::wstring const address = L"127.0.0.1";
        PrinterDriverApp::StartupParameters p;
        p.printerId = &id;
        p.deviceAddress = &address;
        p.applicationName = "App";
        p.vendorName = "Vendor";
        p.storageFlags = 1;
        p.launchFlags = flags;
        m_app.app.InitFromPdeParameters(p);
    }

    bool AskedForTheScreen() const {
        for (WebRequest const& request : m_printer.web->Requests())
            if (request.target.rfind("/Vorapi", 0) == 0) return true;
        return false;
    }

    PdConfiguredApp m_app;
    webtest::Printer m_printer;
    HostManager::ScopedClockForTesting m_clock{[] { return HostManager::Clock::now(); }};
};

TEST_F(StartupGathering, GathersFromThePrinterWhenThePreferenceAsks) {
    StartUp(PdLaunchFlags(kLaunchNone));
    PrinterDriverApp& app = m_app.app;
    ASSERT_EQ(app.GetPaperProfiles().size(), 1u);
    EXPECT_STREQ(app.GetPaperProfiles().front().m_szName, "Gloss");
    ASSERT_FALSE(app.GetColorProfiles().empty());
    EXPECT_STREQ(app.GetColorProfiles().front().name, "Curve");
    EXPECT_EQ(app.GetCoreData().Member<DtMediaTypeTray1>(), PdMediaTypeTray1_e::kGlossLaser);
    EXPECT_TRUE(AskedForTheScreen());
}

TEST_F(StartupGathering, AManualAddressSkipsOnlyTheAuthenticationScreen) {
    m_app.app.SetPreference(PdAppConfigKey_TargetRipMode, kDeviceTargetManual);
    m_app.app.SetPreference(PdAppConfigKey_ManualPrinterIp, "127.0.0.1");
    StartUp(PdLaunchFlags(kLaunchNone));
    EXPECT_EQ(m_app.app.GetPaperProfiles().size(), 1u);
    EXPECT_FALSE(m_app.app.GetColorProfiles().empty());
    EXPECT_EQ(m_app.app.GetCoreData().Member<DtMediaTypeTray1>(), PdMediaTypeTray1_e::kGlossLaser);
    EXPECT_FALSE(AskedForTheScreen());
}

TEST_F(StartupGathering, NothingIsAskedWithoutTheDeviceOrThePreference) {
    struct Case {
        char const* what;
        unsigned char gather;
        PdLaunchFlags flags;
    };
    Case const cases[] = {
        {"no device", 1, PdLaunchFlags(kLaunchNoDevice)},
        {"preference off", 0, PdLaunchFlags(kLaunchNone)},
    };
    for (Case const& c : cases) {
        m_app.app.SetPreference(PdAppConfigKey_GatherOnStartup, c.gather);
        StartUp(c.flags);
        EXPECT_TRUE(m_app.app.GetPaperProfiles().empty()) << c.what;
        EXPECT_TRUE(m_app.app.GetColorProfiles().empty()) << c.what;
        EXPECT_NE(m_app.app.GetCoreData().Member<DtMediaTypeTray1>(),
                  PdMediaTypeTray1_e::kGlossLaser)
            << c.what;
        EXPECT_FALSE(AskedForTheScreen()) << c.what;
    }
}

}  // namespace
