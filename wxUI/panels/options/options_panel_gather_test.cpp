// The Options panel reads the installed options from a real snmpd on loopback: by its button,
// by a switch to the Device page and by a refresh while that page shows; the result indicator
// tells success and failure, a refresh clears it, and read-only never asks the printer.

#include <wx/button.h>

#include "device/host_manager.h"
#include "device/snmp_test_support.h"
#include "wxUI/binding/panels.h"
#include "wxUI/panels/options/options_panel_fixture.h"

namespace {

using namespace snmptest;

// Saddle stitcher (bit 11) and the paper-source unit PF20 (bit 2); the option word is also the
// object the reachability check asks for.
SnmpdConfig OptionsPrinter() {
    SnmpdConfig config = BaseConfig();
    config.objects = {SnmpdInteger(kStatusOid, (1 << 11) | (1 << 2))};
    return config;
}

class OptionsGatherTest : public OptionsPanelTest {
protected:
    int Result() const {
        auto* result =
            dynamic_cast<TvCcSuccessFailurePanel*>(m_panel->FindWindow("OPTIONS_PNL_RESULT"));
        return result != nullptr ? result->GetState() : -1;
    }
    wxButton* GatherButton() const {
        return dynamic_cast<wxButton*>(m_panel->FindWindow("OPTIONS_BTN_GATHER"));
    }
    // The page change as the notebook sends it for a user's click on a tab.
    void SwitchTo(Page page) {
        Notebook()->SetSelection(page);
        guitest::WaitForIdle();
    }

    HostManager::ScopedClockForTesting m_clock{[] { return HostManager::Clock::now(); }};
};

TEST_F(OptionsGatherTest, TheButtonReadsTheOptionsAndTheDevicePageShowsThem) {
    SNMPTEST_START(snmpd, OptionsPrinter());
    app.GetDeviceAccessSettings() = V1Settings(snmpd->Port());
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Result(), TvCcSuccessFailurePanel::kNothing) << "opening reads nothing";
    EXPECT_EQ(snmpd->RequestCount(), 0u);
    ASSERT_TRUE(GatherButton()->IsEnabled());
    guitest::Click(GatherButton());
    EXPECT_TRUE(guitest::WaitUntil([this] { return Result() != 0; }));
    EXPECT_EQ(Result(), TvCcSuccessFailurePanel::kSuccess);
    EXPECT_TRUE(GatherButton()->IsEnabled());
    EXPECT_EQ(app.GetInstallableOptions().Member<DtSaddleStitcher>(), PdSaddleStitcher_e::kCV_SD10);
    EXPECT_EQ(Shown(ControlOf("SADDLESTITCHER"), PdPanelControl::kChoice),
              std::to_string(static_cast<unsigned>(PdSaddleStitcher_e::kCV_SD10)));
    EXPECT_EQ(Shown(ControlOf("PAPERSOURCES"), PdPanelControl::kChoice),
              std::to_string(static_cast<unsigned>(PdPaperSources_e::kCV_PF20)));
    EXPECT_TRUE(HasKey(0, gc_pdInstallableOptionsConfigKey));

    m_panel->RefreshPanel(false);
    EXPECT_EQ(Result(), TvCcSuccessFailurePanel::kSuccess) << "refreshed on the Device page";
    snmpd.reset();
    guitest::Click(GatherButton());
    EXPECT_TRUE(guitest::WaitUntil([this] { return Result() == 2; }));
    EXPECT_EQ(app.GetInstallableOptions().Member<DtSaddleStitcher>(), PdSaddleStitcher_e::kCV_SD10)
        << "a failure keeps the options";
}

TEST_F(OptionsGatherTest, OnlyTheDevicePageGathersWhenSwitchedToOrRefreshed) {
    struct Step {
        char const* name;
        Page page;
        bool refresh;
        int result;
        bool asked;
    };
    Step const kSteps[] = {
        {"to Driver", kDriver, false, 0, false},
        {"to Device", kDevice, false, TvCcSuccessFailurePanel::kSuccess, true},
        {"to SNMP", kSnmp, false, TvCcSuccessFailurePanel::kSuccess, false},
        {"refresh on SNMP", kSnmp, true, TvCcSuccessFailurePanel::kNothing, false},
        {"back to Device", kDevice, false, TvCcSuccessFailurePanel::kSuccess, true},
        {"refresh on Device", kDevice, true, TvCcSuccessFailurePanel::kSuccess, true},
    };
    SNMPTEST_START(snmpd, OptionsPrinter());
    app.GetDeviceAccessSettings() = V1Settings(snmpd->Port());
    ASSERT_NE(Open(), nullptr);
    for (Step const& step : kSteps) {
        SCOPED_TRACE(step.name);
        std::size_t const before = snmpd->RequestCount();
        if (step.refresh)
            m_panel->RefreshPanel(false);
        else
            SwitchTo(step.page);
        EXPECT_EQ(Result(), step.result);
        EXPECT_EQ(snmpd->RequestCount() > before, step.asked);
    }
}

TEST_F(OptionsGatherTest, ReadOnlyNeverAsksThePrinter) {
    SNMPTEST_START(snmpd, OptionsPrinter());
    app.GetDeviceAccessSettings() = V1Settings(snmpd->Port());
    app.SetLaunchFlags(PdLaunchFlags(kLaunchReadOnly));
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(GatherButton()->IsEnabled());
    SwitchTo(kDriver);
    SwitchTo(kDevice);
    m_panel->RefreshPanel(false);
    m_panel->GatherOptions();
    EXPECT_EQ(snmpd->RequestCount(), 0u);
    EXPECT_EQ(Result(), TvCcSuccessFailurePanel::kNothing);
    EXPECT_EQ(app.GetInstallableOptions().Member<DtSaddleStitcher>(), PdSaddleStitcher_e::kNone);
}

}  // namespace
