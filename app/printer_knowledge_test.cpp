// The MAC address in a real printer address file (in a temporary folder) and from a real snmpd,
// and the installed options in the text store.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/printer_driver_app.h"
#include "app/testing/headless_ui.h"
#include "core/model/printer_address_file.h"
#include "device/snmp_test_support.h"
#include "util/testing/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class PrinterKnowledge : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_tmp.Path().empty());
        m_dir = m_tmp.Path();
        m_path = (m_dir / "printers").string();
        std::ofstream(m_path) << "Other=00:00:00:00:00:01\n";
        setenv(kPdPrinterAddressFileVariable, m_path.c_str(), 1);
        app.GetPrinterId() = "Queue_1";
    }
    void TearDown() override { unsetenv(kPdPrinterAddressFileVariable); }
    std::string File() const {
        std::ostringstream text;
        text << std::ifstream(m_path).rdbuf();
        return text.str();
    }
    std::vector<unsigned char> Mac() {
        auto const& mac = app.GetDeviceAccessSettings().macAddress;
        return {mac, mac + 6};
    }

    TvTestTempDir m_tmp{"pdapp"};
    fs::path m_dir;
    std::string m_path;
    PdHeadlessUi ui;
    PrinterDriverApp app{ui};
};

TEST_F(PrinterKnowledge, TheMacAddressGoesToTheFileAndComesBack) {
    unsigned char const mac[6] = {0x00, 0x1B, 0x2C, 0xA0, 0xFF, 0x07};
    std::memcpy(app.GetDeviceAccessSettings().macAddress, mac, 6);
    app.SaveMacAddress();
    EXPECT_EQ(File(), "Other=00:00:00:00:00:01\nQueue_1=00:1B:2C:A0:FF:07\n");

    std::memset(app.GetDeviceAccessSettings().macAddress, 0, 6);
    app.LoadMacAddress();
    EXPECT_EQ(Mac(), std::vector<unsigned char>(mac, mac + 6));
}

TEST_F(PrinterKnowledge, WithoutAnEntryTheMacAddressStays) {
    std::memset(app.GetDeviceAccessSettings().macAddress, 7, 6);
    app.LoadMacAddress();
    EXPECT_EQ(Mac(), std::vector<unsigned char>(6, 7));
    app.GetPrinterId().clear();
    std::ofstream(m_path, std::ios::app) << "=00:00:00:00:00:09\n";
    app.LoadMacAddress();
    EXPECT_EQ(Mac(), std::vector<unsigned char>(6, 7));
}

TEST_F(PrinterKnowledge, AFileThatRefusesTheAddressLeavesItInMemory) {
    fs::remove(m_path);
    fs::create_directory(m_path);  // not a file anyone can rewrite
    std::memset(app.GetDeviceAccessSettings().macAddress, 5, 6);
    app.GetDeviceAccessSettings().connectionKind = 9;
    app.GetDeviceAccessSettings().deviceAddress.clear();
    app.RefreshMacAddress();
    EXPECT_EQ(Mac(), std::vector<unsigned char>(6, 5));
}

TEST_F(PrinterKnowledge, ConnectionsWithoutAnAddressZeroTheMac) {
    for (int kind : {1, 3, 5}) {
        std::memset(app.GetDeviceAccessSettings().macAddress, 5, 6);
        app.GetDeviceAccessSettings().connectionKind = kind;
        app.RefreshMacAddress();
        EXPECT_EQ(Mac(), std::vector<unsigned char>(6, 0)) << kind;
        EXPECT_NE(File().find("Queue_1=00:00:00:00:00:00"), std::string::npos) << kind;
    }
}

TEST_F(PrinterKnowledge, TheMacAddressIsReadFromThePrinter) {
    SnmpdConfig config = snmptest::BaseConfig();
    config.objects.push_back(SnmpdInteger("1.3.6.1.2.1.2.1.0", 1));
    config.objects.push_back(SnmpdInteger("1.3.6.1.2.1.2.2.1.1.1", 1));
    config.objects.push_back(SnmpdInteger("1.3.6.1.2.1.2.2.1.3.1", 6));
    config.objects.push_back(
        SnmpdOctets("1.3.6.1.2.1.2.2.1.6.1", {0x00, 0x11, 0x22, 0x33, 0x44, 0x55}));
    SNMPTEST_START(snmpd, config);
    app.GetDeviceAccessSettings() = snmptest::V1Settings(snmpd->Port());
    app.RefreshMacAddress();
    EXPECT_EQ(Mac(), (std::vector<unsigned char>{0x00, 0x11, 0x22, 0x33, 0x44, 0x55}));
    EXPECT_NE(File().find("Queue_1=00:11:22:33:44:55"), std::string::npos);
}

TEST_F(PrinterKnowledge, InstalledOptionsAreLoadedAskedForAndStored) {
    struct Case {
        char const* what;
        bool stored;
        unsigned char gather;
        bool noDevice;
        int reads;
        bool quick;
    };
    Case const cases[] = {
        {"first run", false, 0, false, 1, false},
        {"known options", true, 0, false, 1, true},
        {"known options, gathering", true, 1, false, 1, false},
        {"no device queries", true, 0, true, 0, false},
    };
    for (Case const& c : cases) {
        PdMemoryTextStore store;
        if (c.stored) {
            PdInstallableOptions known;
            known.Member<DtInstallableOptionsConfigured>().Set(
                PdInstallableOptionsConfigured_e::kTrue);
            known.Member<DtStapler>().Set(PdStapler_e::kCV_FS10);
            PdStoreInstallableOptions(store, known);
        }
        PrinterDriverApp fresh(ui);
        fresh.SetInstallableOptionsStorage(&store);
        fresh.GetPreferences().gatherOnStartup.SetVal(c.gather);
        fresh.SetLaunchFlags(PdLaunchFlags(c.noDevice ? kLaunchNoDevice : kLaunchNone));
        int reads = 0;
        bool quick = false;
        fresh.SetInstallableOptionsReader([&](PdInstallableOptions& options, bool q) {
            ++reads;
            quick = q;
            options.Member<DtBinder>().Set(PdBinder_e::kCV_PB10);
        });
        EXPECT_TRUE(fresh.LoadInstallableOptions()) << c.what;
        EXPECT_EQ(reads, c.reads) << c.what;
        EXPECT_EQ(quick, c.quick) << c.what;
        PdInstallableOptions reloaded;
        ASSERT_TRUE(PdLoadInstallableOptions(store, reloaded)) << c.what;
        EXPECT_EQ(reloaded.Member<DtInstallableOptionsConfigured>().Enum(),
                  PdInstallableOptionsConfigured_e::kTrue)
            << c.what;
        EXPECT_EQ(reloaded.Member<DtStapler>().Val(), c.stored ? 1 : 0) << c.what;
        EXPECT_EQ(reloaded.Member<DtBinder>().Enum(), PdValueOfNumber<DtBinder>(c.reads)) << c.what;
    }
}

}  // namespace
