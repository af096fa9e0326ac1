/*
 * Checks the three conversions on members of a real record and at their edges: 0 and 255, both
 * ends of a long block, bytes behind a terminator, and null.
 */
#include "app/config_text.h"

#include <gtest/gtest.h>

#include "core/model/core_data.h"
#include "core/model/defaults.h"

namespace {

TEST(ConfigText, TheRecordsAuthenticationSettingsAsText) {
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtUserAuthenticationServer>().SetVal(255);
    EXPECT_EQ(ConvertToConfigText(record.Member<DtUserAuthenticationServer>().Val()), "255");
    EXPECT_EQ(ConvertToConfigText(static_cast<unsigned char>(0)), "0");

    unsigned char* const relay = record.Member<DtRelayServerSettings>().Data();
    std::fill_n(relay, 884, 0);
    relay[0] = 0xab;
    relay[883] = 0x0f;
    std::string const hex = ConvertToConfigText(relay, 884);
    // Two digits a byte make 1768 from 884. The last four digits cover bytes 882 and 883, and 0x0f
    // must keep its leading zero.
    ASSERT_EQ(hex.size(), 1768u);
    EXPECT_EQ(hex.substr(0, 4), "AB00");
    EXPECT_EQ(hex.substr(1764), "000F");

    char id[17] = "screen";
    id[10] = 'x';  // behind the terminator
    EXPECT_EQ(ConvertToConfigText(id), "screen");
    EXPECT_EQ(ConvertToConfigText(static_cast<char const*>(nullptr)), "");
}

}  // namespace
