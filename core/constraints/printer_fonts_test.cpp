// The printer's fonts for tab text.

#include "core/constraints/printer_fonts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PrinterFonts, TwoJapaneseFontsThenSixtyLatinOnes) {
    std::span<TabPreviewFontInfo const> const fonts = GetTabPreviewFonts();
    // An assertion that ends the test, because the checks below index up to row 61.
    ASSERT_EQ(fonts.size(), 62u);
    EXPECT_STREQ(fonts[0].name, "Ryumin-Light");
    EXPECT_STREQ(fonts[0].label, "L リュウミン L-KL");
    EXPECT_STREQ(fonts[1].name, "GothicBBB-Medium");
    EXPECT_STREQ(fonts[1].label, "M 中ゴシック BBB");
    EXPECT_STREQ(fonts[7].name, "ArialMT");
    EXPECT_STREQ(fonts[7].label, "Arial");
    EXPECT_STREQ(fonts[61].name, "ZapfDingbats");
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        EXPECT_EQ(fonts[i].kind, i < 2 ? PdTabFontKind::kJapanese : PdTabFontKind::kSingleByte)
            << fonts[i].name;
        EXPECT_EQ(fonts[i].latin, i >= 2) << fonts[i].name;
        // Comparing addresses also proves that the names are unique: the lookup returns the first
        // match, so a repeated name would give the earlier row.
        EXPECT_EQ(FindTabPreviewFont(fonts[i].name), &fonts[i]) << fonts[i].name;
    }
}

// The lower-case "ryumin-light" pins the case-sensitive comparison; the empty and null names must
// simply be unknown. Both questions share one expected value because no row has the kind
// kDoubleByte.
TEST(IsDoubleByteTabFont, OnlyTheTwoJapaneseFonts) {
    struct Case {
        char const* name;
        bool japanese;
    } const cases[] = {
        {"Ryumin-Light", true},
        {"GothicBBB-Medium", true},
        {"ArialMT", false},
        {"ryumin-light", false},
        {"", false},
        {nullptr, false},
    };
    for (const auto& c : cases) {
        const char* shown = c.name ? c.name : "(null)";
        EXPECT_EQ(IsDoubleByteTabFont(c.name), c.japanese) << shown;
        EXPECT_EQ(IsJapaneseTabPreviewFont(c.name), c.japanese) << shown;
    }
    EXPECT_EQ(FindTabPreviewFont(nullptr), nullptr);
}

// Either the default tab font is Japanese, and that is "Ryumin-Light", or it is not.
TEST(GetDefaultDoubleByteTabFont, RyuminWhateverTheLanguage) {
    // A default of "GothicBBB-Medium" would fail here, since the function returns a double-byte
    // default unchanged instead of replacing it with the first row.
    EXPECT_EQ(GetDefaultDoubleByteTabFont(), "Ryumin-Light");
}

}  // namespace
