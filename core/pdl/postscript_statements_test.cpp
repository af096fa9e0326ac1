#include "core/pdl/postscript_statements.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string const kPrelude =
    "\r\nuserdict /TVQRFeatures known not { userdict /TVQRFeatures 100 dict put } if\r\n";

}  // namespace

TEST(WritePostScriptStatements, PreludeStandsOnceAtTheFirstWrittenStatement) {
    bool flag = false;
    EXPECT_EQ(WritePostScriptPutOrUndef(flag, "PageOrient", "(Land)"),
              kPrelude + "TVQRFeatures /PageOrient (Land) put\r\n");
    EXPECT_TRUE(flag);
    EXPECT_EQ(WritePostScriptPutOrUndef(flag, "PageOrient", ""),
              "TVQRFeatures /PageOrient undef\r\n");
    EXPECT_EQ(WritePostScriptDictPrelude(flag), "");

    bool fresh = false;
    EXPECT_EQ(WritePostScriptDictPrelude(fresh), kPrelude);
    EXPECT_TRUE(fresh);
}

TEST(WritePostScriptStatements, RefusedStatementsLeaveTheFlagForTheNext) {
    struct Case {
        char const* name;
        std::string key;
        std::string value;
    };
    Case const kCases[] = {
        {"empty key", "", "1"},
        {"key starting with NUL", std::string("\0K", 2), "1"},
        {"value starting with NUL", "Key", std::string("\0V", 2)},
    };
    for (auto const& c : kCases) {
        bool flag = false;
        EXPECT_EQ(WritePostScriptPutOrUndef(flag, c.key, c.value), "") << c.name;
        EXPECT_FALSE(flag) << c.name;
        EXPECT_EQ(WritePostScriptPutOrUndef(flag, "Zoom", "100"),
                  kPrelude + "TVQRFeatures /Zoom 100 put\r\n")
            << c.name;
    }
    bool flag = false;
    EXPECT_EQ(WritePostScriptExecIfKnown(flag, "", "1 2"), "");
    EXPECT_FALSE(flag);
}

TEST(WritePostScriptStatements, ExecIfKnownSeparatesArgumentsByOneBlank) {
    bool flag = true;
    EXPECT_EQ(WritePostScriptExecIfKnown(flag, "Tavro_NupP5", ""),
              "TVQRFeatures /Tavro_NupP5 known { TVQRFeatures /Tavro_NupP5 get exec } if\r\n");
    EXPECT_EQ(WritePostScriptExecIfKnown(flag, "Tab", "1 (x)"),
              "TVQRFeatures /Tab known { 1 (x) TVQRFeatures /Tab get exec } if\r\n");
    bool fresh = false;
    EXPECT_EQ(WritePostScriptExecIfKnown(fresh, "P", ""),
              kPrelude + "TVQRFeatures /P known { TVQRFeatures /P get exec } if\r\n");
}
