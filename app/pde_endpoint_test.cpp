// The application's starter functions against a starter served on a thread of the test: what
// they ask, how they take the answers, and the windows following the print dialog's level.

#include "app/pde_endpoint.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "app/testing/headless_ui.h"
#include "core/model/core_data_members.h"
#include "core/model/defaults.h"
#include "core/model/job_user_name.h"
#include "core/model/system_lookups.h"
#include "pde/settings_protocol.h"
#include "platform/rpc_listener.h"
#include "platform/rpc_runtime_dir.h"
#include "platform/rpc_server.h"
#include "util/testing/scoped_env.h"
#include "util/testing/temp_dir.h"
#include "util/user_name.h"

namespace {

namespace S = PdeServerProtocol;

constexpr long kDialogLevel = 8;

TvRpcHandler Answer(std::function<TvRpcValue()> answer) {
    return [answer = std::move(answer)](TvRpcConnection&, TvRpcValue const&) {
        return std::optional<TvRpcValue>(answer());
    };
}

class StarterEndpoint : public testing::Test {
protected:
    StarterEndpoint() {
        PdPlatformData platform;
        platform.m_PageSize.SetVal(27);
        platform.m_InputSlot.SetVal(7);
        platform.m_Orientation.SetVal(1);
        auto const* bytes = reinterpret_cast<unsigned char const*>(&platform);
        m_platform.assign(bytes, bytes + sizeof platform);

        m_methods[S::setDelegate] = Answer([] { return TvRpcValue(); });
        m_methods[S::getPdeWindowLevel] =
            Answer([] { return TvRpcValue(std::int64_t{kDialogLevel}); });
        m_methods[S::isAppActive] = Answer([this] { return TvRpcValue(m_dialogActive.load()); });
        m_methods[S::getUserName] = Answer([] { return TvRpcValue("dialog-user"); });
        m_methods[S::getPrinterId] = Answer([] { return TvRpcValue(std::string(5000, 'q')); });
        m_methods[S::getPlatformData] = Answer([this] { return TvRpcValue(m_platform); });
        m_methods[S::getCoreData] =
            Answer([] { return TvRpcValue(TvRpcBytes(sizeof(PdCoreData) - 1, 0)); });
        m_methods[S::isSandboxed] = Answer([] { return TvRpcValue(true); });
        m_methods[S::showLoadSaveDialog] = [this](TvRpcConnection&, TvRpcValue const& argument) {
            m_lastArgument = argument;
            return std::optional<TvRpcValue>(TvRpcValue("/home/user/settings.pdcfg"));
        };
        m_methods[S::uiFinished] = [this](TvRpcConnection&, TvRpcValue const& argument) {
            m_lastArgument = argument;
            return std::optional<TvRpcValue>(TvRpcValue());
        };
        m_listener = TvRpcListener::Register(kName);
        if (pipe(m_stop) != 0) return;
        m_limits.stopFd = m_stop[0];
        m_thread = std::thread([this] { TvRpcServe(*m_listener, m_methods, m_limits); });

        ui.CreateMainDialog();
        second.bShown = true;
        ui.m_otherWindows = {&second};
        PdUiSetAppUi(&ui);
    }

    ~StarterEndpoint() override {
        PdUiRelease();
        PdUiSetAppUi(nullptr);
        if (m_thread.joinable()) {
            [[maybe_unused]] auto const written = write(m_stop[1], "x", 1);
            m_thread.join();
        }
        close(m_stop[0]);
        close(m_stop[1]);
    }

    static constexpr char kName[] = "TAVROPDE-endpoint";
    TvTestTempDir m_runtime;
    TvTestScopedEnv m_runtimeDir{kTvRpcRuntimeDirVariable, m_runtime.Path()};
    TvRpcMethods m_methods;
    TvRpcBytes m_platform;
    std::atomic<bool> m_dialogActive{true};
    TvRpcValue m_lastArgument;
    std::unique_ptr<TvRpcListener> m_listener;
    int m_stop[2] = {-1, -1};
    TvRpcServeLimits m_limits;
    std::thread m_thread;
    PdHeadlessUi ui;
    PdHeadlessWindow second;
};

TEST_F(StarterEndpoint, TakesTheStartersAnswersAsTheyMayBeUsed) {
    ASSERT_TRUE(PdUiConnect(kName));
    EXPECT_TRUE(PdUiIsConnected());
    EXPECT_EQ(ui.m_nStarterFd >= 0, true) << "the connection joins the UI's loop";

    std::string id = "kept";
    PdUiGetPrinterId(id);
    EXPECT_EQ(id, "kept") << "an overlong text is refused";

    PdPlatformData platform;
    ASSERT_TRUE(PdUiGetPlatformData(platform));
    EXPECT_EQ(platform.m_PageSize.Enum(), PdGetDefaultPageSize());
    EXPECT_EQ(platform.m_InputSlot.Enum(), PdInputSlot_e::kAuto);
    EXPECT_EQ(platform.m_Orientation.Enum(), PdOrientation_e::kLand);

    PdCoreData record = PdGetCoreDefaults();
    *PdGetMemberBytes(record, PdGetCoreDataMember<DtResolution>()) ^= 1;
    PdUiGetCoreData(record);
    EXPECT_EQ(std::memcmp(&record, &PdGetCoreDefaults(), sizeof record), 0);

    EXPECT_TRUE(PdUiIsSandboxed());
    EXPECT_EQ(PdUiShowLoadSaveDialog("Settings|*.pdcfg", true, &second),
              "/home/user/settings.pdcfg");
    EXPECT_EQ(m_lastArgument, TvRpcValue(TvRpcArray{"Settings|*.pdcfg", true}));
    EXPECT_EQ(second.nFronts, 1) << "the asking window comes to the front again";

    unsigned char const bytes[3] = {1, 2, 3};
    PdUiFinished(bytes, sizeof bytes, false);
    EXPECT_EQ(m_lastArgument, TvRpcValue(TvRpcArray{TvRpcBytes{1, 2, 3}, false}));
    PdUiFinished(nullptr, 0, true);
    EXPECT_EQ(m_lastArgument, TvRpcValue(TvRpcArray{TvRpcValue(), true}));
}

TEST_F(StarterEndpoint, JobsCarryTheDialogsUserWhileConnected) {
    ASSERT_TRUE(PdUiConnect(kName));
    EXPECT_EQ(PdUiGetUserName(), "dialog-user");
    EXPECT_EQ(PdGetPdeUserName(), "dialog-user");
    PdUiRelease();
    EXPECT_EQ(PdGetPdeUserName(), TvGetUserName());
    EXPECT_EQ(ui.m_nStarterFd, -1);
}

TEST_F(StarterEndpoint, TheWindowsFollowTheDialogsLevelAndActivity) {
    ASSERT_TRUE(PdUiConnect(kName));
    PdUiApplicationActivated(true);
    EXPECT_EQ(ui.m_mainWindow.nLevel, kDialogLevel);
    EXPECT_EQ(ui.m_nActivations, 1);

    second.nLevel = 20;
    PdUiApplicationActivated(false);  // the dialog is active: still in front of it
    EXPECT_EQ(second.nLevel, 20);
    EXPECT_EQ(ui.m_nDeactivations, 0);

    m_dialogActive = false;  // another application: back to the normal level
    PdUiApplicationActivated(false);
    EXPECT_EQ(ui.m_mainWindow.nLevel, kPdeNormalWindowLevel);
    EXPECT_EQ(second.nLevel, kPdeNormalWindowLevel);
    EXPECT_EQ(ui.m_nDeactivations, 1);

    PdUiRaiseToPdeLevel();
    EXPECT_EQ(ui.m_mainWindow.nLevel, kDialogLevel);
}

TEST_F(StarterEndpoint, NoServiceNoEndpoint) {
    EXPECT_FALSE(PdUiConnect("TAVROPDE-nobody"));
    EXPECT_FALSE(PdUiIsConnected());
}

}  // namespace
