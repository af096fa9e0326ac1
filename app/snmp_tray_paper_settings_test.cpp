#include "app/snmp_tray_paper_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "app/printer_driver_app.h"
#include "app/testing/headless_ui.h"

namespace {

TEST(SnmpTrayPaperSettings, TheApplicationHasReadNothingAtFirst) {
    PdHeadlessUi ui;
    PrinterDriverApp app(ui);
    for (SnmpTrayPaperSettings const& tray : app.GetSnmpTrayPaperSettings()) {
        EXPECT_EQ(tray.paperProfileIndex, std::make_pair(false, std::uint16_t{0}));
        EXPECT_EQ(tray.targetPaperSize, std::make_pair(false, 0u));
        EXPECT_EQ(tray.feedDir, std::make_pair(false, 3u));
        EXPECT_EQ(tray.mediaType, std::make_pair(false, 9u));
        EXPECT_EQ(tray.mediaWeight, std::make_pair(false, 11u));
        EXPECT_EQ(tray.mediaColor, std::make_pair(false, 14u));
        EXPECT_EQ(tray.customMediaColorName, std::make_pair(false, std::string()));
        EXPECT_EQ(tray.mediaPrepunched, std::make_pair(false, 2u));
        EXPECT_EQ(tray.weightUnit, std::make_pair(false, 11u));
    }
}

TEST(SnmpTrayPaperSettings, EachRecordBelongsToItsTraysSettings) {
    char const* const trays[] = {"Tray1", "Tray2", "Tray3",   "Tray4",
                                 "Tray5", "MBT",   "PITray1", "PITray2"};
    char const* const fields[] = {
        "PaperProfileIndex", "TargetPaperSize",      "FeedDir",         "MediaType", "MediaWeight",
        "MediaColor",        "CustomMediaColorName", "MediaPrepunched", "WeightUnit"};
    for (std::size_t t = 0; t < kPdSnmpTrayCount; ++t) {
        auto const& members = PdGetSnmpTrayMembers(t);
        for (std::size_t k = 0; k < members.size(); ++k)
            EXPECT_EQ(std::string(members[k]->name), std::string(fields[k]) + trays[t]);
    }
    EXPECT_STREQ(PdGetSnmpTrayMembers(6)[0]->name, "PaperProfileIndexPITray1");
}

}  // namespace
