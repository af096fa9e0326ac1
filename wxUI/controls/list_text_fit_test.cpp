// Shortening texts with the ellipsis, with a measure of 7 pixels a character (14 for characters
// above U+2E7F, 5 for the ellipsis) that counts what it is asked to measure.
#include <gtest/gtest.h>

#include <cstddef>

#include "wxUI/controls/list_text_fit.h"

namespace {

struct CountingMeasure {
    std::size_t calls = 0;
    std::size_t characters = 0;

    int operator()(const wxString& text) {
        ++calls;
        characters += text.length();
        int width = 0;
        for (wxUniChar c : text) {
            width += c == kTvCcEllipsis ? 5 : c.GetValue() > 0x2E7F ? 14 : 7;
        }
        return width;
    }
};

wxString Fit(const wxString& text, int width, CountingMeasure& measure) {
    return TvCcFitTextWithEllipsis(text, width,
                                   [&measure](const wxString& piece) { return measure(piece); });
}

TEST(ListTextFit, ShortestAndLongestCases) {
    const wxString ellipsis(kTvCcEllipsis);
    struct Case {
        const char* name;
        wxString text;
        int width;
        wxString expected;
    };
    const Case cases[] = {
        {"fits exactly", "abcd", 28, "abcd"},
        {"one character too wide", "abcde", 28, "abc" + ellipsis},
        {"room for one character and the ellipsis", "abcde", 12, "a" + ellipsis},
        {"narrower than a character and the ellipsis", "abcde", 11, ""},
        {"narrower than the ellipsis", "abcde", 4, ""},
        {"no width at all", "abcde", 0, ""},
        {"negative width", "abcde", -5, ""},
        {"empty text", "", 0, ""},
        {"wide characters", wxString::FromUTF8("日本語のプロファイル"), 50,
         wxString::FromUTF8("日本語") + ellipsis},
    };
    for (const Case& c : cases) {
        CountingMeasure measure;
        EXPECT_EQ(Fit(c.text, c.width, measure), c.expected) << c.name;
    }
}

// A text of any length costs about what fits of it, never its length times anything.
TEST(ListTextFit, LongTextsCostWhatFits) {
    for (std::size_t length : {std::size_t{1000}, std::size_t{1000000}}) {
        const wxString text(wxUniChar('x'), length);
        CountingMeasure measure;
        const wxString fitted = Fit(text, 200, measure);
        EXPECT_EQ(fitted, wxString(wxUniChar('x'), 27) + kTvCcEllipsis);
        EXPECT_LT(measure.calls, 20u) << length;
        EXPECT_LT(measure.characters, 600u) << length;
    }
}

}  // namespace
