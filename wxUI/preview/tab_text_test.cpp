/*
 * Checks the steps from a tab's stored text to its drawn form: bytes to characters by kind of
 * font, characters to lines, and point size to pixel size. Each test walks a table of cases and
 * compares exact results, so a change in the handling of returns, bad bytes or rounding shows up
 * by case.
 */
#include "wxUI/preview/tab_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wxUI/preview/tab_preview.h"

namespace {

TEST(SplitTabTextLines, CarriageReturnsSeparateLines) {
    const struct {
        const char* text;
        std::vector<wxString> lines;
    } kCases[] = {
        {"", {}},
        {"\r", {}},
        {"\r\r\r", {}},
        {"AB", {"AB"}},
        {"A\rB", {"A", "B"}},
        {"A\r\rB\r", {"A", "B", ""}},
        {"\rA", {"A"}},
        {"\r\rA\r\r", {"A", ""}},
        {"A\nB", {"A\nB"}},
    };
    for (const auto& c : kCases) {
        // Starts with a leftover line to prove that the call empties the vector, also when the
        // text gives no lines.
        std::vector<wxString> lines{"stale"};
        EXPECT_EQ(SplitTabTextLines(wxString::FromUTF8(c.text), lines), c.lines.size()) << c.text;
        EXPECT_EQ(lines, c.lines) << c.text;
    }
}

// Code points of the text, to compare exactly.
std::u32string CodePoints(const wxString& text) {
    std::u32string points;
    for (const wxUniChar c : text) points += static_cast<char32_t>(c.GetValue());
    return points;
}

TEST(TabTextForFont, LatinFontsShowIso8859OneAndOtherTextByteByByte) {
    const struct {
        const char* what;
        // A std::string, so that the text with a NUL in the middle keeps its full length of 3.
        // Some literals are split after a byte such as \x9F because the hex escape would otherwise
        // take the following letter as another digit.
        std::string utf8;
        bool latin;
        std::u32string shown;
    } kCases[] = {
        {"ASCII", "Tab 1", true, U"Tab 1"},
        {"umlauts",
         "Gr\xC3\xBC\xC3\x9F"
         "e",
         true, U"Gr\u00FC\u00DFe"},
        {"Japanese in a Latin font", "\xE6\x97\xA5\xE6\x9C\xAC", true,
         U"\u00E6\u0097\u00A5\u00E6\u009C\u00AC"},
        {"euro sign", "\xE2\x82\xAC", true, U"\u00E2\u0082\u00AC"},
        {"not UTF-8",
         "\xFF\xFE"
         "A",
         true,
         U"\u00FF\u00FE"
         "A"},
        {"carriage returns kept", "A\r\xC3\xA4", true, U"A\r\u00E4"},
        {"empty", "", true, U""},
        {"Japanese font", "\xE6\x97\xA5\xE6\x9C\xAC", false, U"\u65E5\u672C"},
        {"Japanese font, not UTF-8",
         "\xFF"
         "A",
         false, U"\uFFFDA"},
        {"Japanese font, cut sequence", "A\xE6\x97", false, U"A\uFFFD\uFFFD"},
        {"Japanese font, NUL ends the text", std::string("A\0B", 3), false, U"A"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(CodePoints(TabTextForFont(c.utf8, c.latin)), c.shown) << c.what;
    }
}

// 4 << 20 is 4,194,304 returns, which must all count as one separator with no text on either side.
TEST(TabTextForFont, MegabytesOfCarriageReturnsGiveNoLine) {
    const std::string text(4 << 20, '\r');
    std::vector<wxString> lines;
    EXPECT_EQ(SplitTabTextLines(TabTextForFont(text, true), lines), 0u);
}

TEST(TabPreviewFontPixels, PointsScaleToPixelsAndSeventyBecomesSeventyOne) {
    const struct {
        const char* what;
        unsigned int factor;
        double points;
        double scale;
        int mode;
        int pixels;
    } kCases[] = {
        {"text only: the size itself", 10, 12.4, 99, kTabPreviewTextOnly, 12},
        {"text only: halves round up", 10, 12.5, 99, kTabPreviewTextOnly, 13},
        {"text only: 70 is drawn at 71", 10, 70, 99, kTabPreviewTextOnly, 71},
        {"text only: 69.5 rounds to 70, drawn at 71", 10, 69.5, 99, kTabPreviewTextOnly, 71},
        {"text only: 71 stays", 10, 71, 99, kTabPreviewTextOnly, 71},
        {"at least one pixel", 10, 0.2, 99, kTabPreviewTextOnly, 1},
        {"72 pt is 25.4 mm: 254 tenths at 0.5 px", 10, 72, 0.5, kTabPreviewWithPaper, 127},
        {"a size giving exactly 70 pixels", 10, 72, 70.0 / 254, kTabPreviewWithPaper, 71},
        {"10 pt in micrometres", 1000, 10, 0.01, kTabPreviewWithPaper, 35},
        {"enormous", 1000, 1e12, 1e9, kTabPreviewWithPaper, 2048},
        {"zero factor", 0, 10, 1, kTabPreviewWithPaper, 1},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(TabPreviewFontPixels(c.factor, c.points, c.scale, c.mode), c.pixels) << c.what;
    }
}

}  // namespace
