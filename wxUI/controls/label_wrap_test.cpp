/*
 * Checks the label wrapping, the widest-word measurement and the check-mark metrics against real
 * font and control measurements. The WrapTest cases measure in a memory device context with a
 * fixed font and give each wrap width as the width of a sample text, so that most expectations
 * hold no pixel numbers. A run over random texts then checks that no visible character gets lost.
 * The remaining tests create GTK controls in a frame, compare the mark's width with the controls'
 * best sizes, and look for ink beside a wrapped check box in a screenshot.
 */
#include "wxUI/controls/label_wrap.h"

#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include <algorithm>
#include <random>

#include "wxUI/testing/gui_harness.h"

namespace {

// A wxString rather than a character, so that "abc" + kZwsp + "de" joins as strings and not as
// pointer arithmetic.
const wxString kZwsp(wchar_t(0x200B));

// A device context with the fixed test font.
class WrapTest : public ::testing::Test {
protected:
    // A memory device context can measure text only while a bitmap is selected. Nothing is drawn,
    // so 8 by 8 pixels are enough for a text of any width.
    WrapTest() : m_bitmap(8, 8) {
        m_dc.SelectObject(m_bitmap);
        m_dc.SetFont(wxFont(wxFontInfo(10).FaceName("DejaVu Sans")));
    }
    // Takes the bitmap out of the context while both still exist. The members then go in reverse
    // order of declaration, the context before its bitmap.
    ~WrapTest() override { m_dc.SelectObject(wxNullBitmap); }

    // Unsigned like the width parameter of the wrapping functions, which keeps the comparisons
    // free of sign mismatches.
    unsigned Width(const wxString& text) {
        return static_cast<unsigned>(m_dc.GetTextExtent(text).x);
    }
    wxString Wrap(const wxString& text, unsigned width,
                  TvCcWrapFlags flags = TvCcWrapFlags_e::kNone) {
        return TvCcWrapText(&m_dc, text, width, flags);
    }

    wxBitmap m_bitmap;
    wxMemoryDC m_dc;
};

// Line ends and blanks. Most widths here are ample ("one two three" for two words), so a line feed
// in the result comes from the text and not from a lack of room.
TEST_F(WrapTest, LinesAndBlanks) {
    struct Case {
        const char* what;
        wxString text;
        wxString widthOf;  // the wrap width is this text's width
        wxString expected;
    };
    // A line feed counts only directly after a word: "one \ntwo" has its gap opened by the space
    // and stays one line, whereas in "one\n\n\n  \ntwo" the first line feed ends the line and the
    // blanks and line feeds after it add nothing.
    const Case cases[] = {
        {"both words fit", "a b", "a b", "a b"},
        {"the second word moves down", "a b", "a b!", "a b"},
        {"too narrow for both", "aa bb", "aa b", "aa\nbb"},
        {"CR LF ends the line", "one\r\ntwo", "one two three", "one\ntwo"},
        {"a lone CR ends the line", "one\rtwo", "one two three", "one\ntwo"},
        {"a line feed after a space ends nothing", "one \ntwo", "one two three", "one two"},
        {"blank lines disappear", "one\n\n\n  \ntwo", "one two three", "one\ntwo"},
        {"tabs and runs of spaces are one gap", "one\t\t two", "one two three", "one two"},
        {"empty text", "", "x", ""},
        {"only blanks", " \n\t\r\n", "x", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Wrap(c.text, Width(c.widthOf)), c.expected) << c.what;
    }
}

// Three ways to break a word that is too long: between characters without a hyphen, at a
// zero-width space with a hyphen added, and at a zero-width space that already follows a hyphen.
TEST_F(WrapTest, LongWordsBreakBetweenCharactersAndAtZeroWidthSpaces) {
    const unsigned width = Width("abcdef");
    const wxString plain = Wrap("abcdefghijklmn", width);
    EXPECT_EQ(plain.Freq('-'), 0u);
    wxString joined = plain;
    // With the line feeds taken out the word must be whole again, which shows that no character is
    // lost or doubled at a break.
    joined.Replace("\n", "");
    EXPECT_EQ(joined, "abcdefghijklmn");
    EXPECT_GE(plain.Freq('\n'), 2u);
    for (const wxString& line : wxSplit(plain, '\n', 0)) EXPECT_LE(Width(line), width) << line;

    // The width has room for "abc" and "de", yet the line must end at the zero-width space and not
    // after the last letter that fits. The single hyphen shows that later breaks between
    // characters add none.
    const wxString hyphenated = Wrap("abc" + kZwsp + "defghij", Width("abc" + kZwsp + "de"));
    EXPECT_TRUE(hyphenated.StartsWith("abc-\n")) << hyphenated;
    EXPECT_EQ(hyphenated.Freq('-'), 1u);

    const wxString existing = Wrap("abc-" + kZwsp + "defghij", Width("abc-" + kZwsp + "de"));
    EXPECT_TRUE(existing.StartsWith("abc-\n")) << existing;
    EXPECT_EQ(existing.Freq('-'), 1u) << "no second hyphen";
}

// The rules of kWholeWords for Latin, Japanese and Chinese text. Each width is that of a sample,
// often one that ends inside a word or phrase, so that the break has to move back to the last
// allowed place.
TEST_F(WrapTest, WholeWordsBreakOnlyBetweenWordsAtZeroWidthSpacesAndBesideCjk) {
    const TvCcWrapFlags whole = TvCcWrapFlags_e::kWholeWords;
    TvCcWrapFlags wholeWithinLine = whole;
    // Both flags at once: the third case shows that kWholeWords then decides, since the long word
    // moves to its own line instead of filling up the first.
    wholeWithinLine.Set(TvCcWrapFlags_e::kBreakWithinLine);
    struct Case {
        const char* what;
        wxString text;
        wxString widthOf;
        TvCcWrapFlags flags;
        wxString expected;
    };
    // Two widths worth tracing: "Manage-" leaves room for the hyphen that the break adds. In the
    // full-stop case five characters fit and the sixth is the stop, which may not start a line, so
    // the whole last word moves down with it and the first line keeps three characters.
    const Case cases[] = {
        {"a word wider than the width keeps a line of its own", "aa Endverarbeitung bb", "aa bb",
         whole, "aa\nEndverarbeitung\nbb"},
        {"words that fit wrap as usual", "aa bb", "aa b", whole, "aa\nbb"},
        {"breaking within the line gives way to whole words", "aa bbbbbbbbbb", "aa bbbb",
         wholeWithinLine, "aa\nbbbbbbbbbb"},
        {"a zero-width space breaks with a hyphen", "Manage" + kZwsp + "ment", "Manage-", whole,
         "Manage-\nment"},
        {"a word that fits keeps its zero-width space", "Manage" + kZwsp + "ment",
         "Manage" + kZwsp + "ment", whole, "Manage" + kZwsp + "ment"},
        {"an existing hyphen gets no second one", "Post-" + kZwsp + "Verarbeitung", "Verarbeitung",
         whole, "Post-\nVerarbeitung"},
        {"ideographs break between characters", wxString::FromUTF8("印刷する前に用紙"),
         wxString::FromUTF8("印刷する"), whole, wxString::FromUTF8("印刷する\n前に用紙")},
        {"latin beside ideographs breaks only beside them", wxString::FromUTF8("abcd日本"),
         wxString::FromUTF8("abcd日"), whole, wxString::FromUTF8("abcd\n日本")},
        {"a full stop stays with what it ends", wxString::FromUTF8("用紙の種類。"),
         wxString::FromUTF8("用紙の種類"), whole, wxString::FromUTF8("用紙の\n種類。")},
        {"Japanese breaks between phrases, not in a word's hiragana ending",
         wxString::FromUTF8("同じパスワードを入力してください。"),
         wxString::FromUTF8("同じパスワードを入力してく"), whole,
         wxString::FromUTF8("同じパスワードを\n入力してください。")},
        {"Japanese breaks after a comma", wxString::FromUTF8("両方の欄に、許可された長さで"),
         wxString::FromUTF8("両方の欄に、許可さ"), whole,
         wxString::FromUTF8("両方の欄に、\n許可された長さで")},
        {"a phrase wider than a line breaks between characters",
         wxString::FromUTF8("入力してください"), wxString::FromUTF8("入力して"), whole,
         wxString::FromUTF8("入力して\nください")},
        {"Chinese breaks between words", wxString::FromUTF8("请输入相同的密码。"),
         wxString::FromUTF8("请输入相同的密"), whole, wxString::FromUTF8("请输入相同的\n密码。")},
        {"an opening bracket stays with what it opens",
         wxString::FromUTF8("入力してから［OK］ボタン"), wxString::FromUTF8("入力してから［O"),
         whole, wxString::FromUTF8("入力してから\n［OK］ボタン")},
        {"katakana read as one word", wxString::FromUTF8("用紙カラーマネジメント"),
         wxString::FromUTF8("用紙カラー"), whole, wxString::FromUTF8("用紙\nカラーマネジメント")},
        {"a zero-width space in katakana breaks without a hyphen",
         wxString::FromUTF8("カラー") + kZwsp + wxString::FromUTF8("マネジメント"),
         wxString::FromUTF8("マネジメント"), whole, wxString::FromUTF8("カラー\nマネジメント")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Wrap(c.text, Width(c.widthOf), c.flags), c.expected) << c.what;
    }
}

// The measured width must agree with the breaks of kWholeWords: a piece that ends at a zero-width
// space counts with the hyphen it would show, so "Mana-" competes with "gement".
TEST_F(WrapTest, WidestWordIsTheWidestPieceWholeWordWrappingKeeps) {
    struct Case {
        const char* what;
        wxString text;
        unsigned expected;
    };
    // A zero-width space at the end of a word has nothing to split off, so the expected width
    // there contains no hyphen.
    const Case cases[] = {
        {"the widest of the words", "a bb ccc\r\ndd", Width("ccc")},
        {"a zero-width space splits with its hyphen", "Mana" + kZwsp + "gement",
         std::max(Width("Mana-"), Width("gement"))},
        {"a trailing zero-width space adds no hyphen", "Manage" + kZwsp, Width("Manage" + kZwsp)},
        {"ideographs one by one", wxString::FromUTF8("日本語"),
         std::max({Width(wxString::FromUTF8("日")), Width(wxString::FromUTF8("本")),
                   Width(wxString::FromUTF8("語"))})},
        {"no words", " \t\n", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TvCcGetWidestWordWidth(&m_dc, c.text), c.expected) << c.what;
    }
    EXPECT_EQ(TvCcGetWidestWordWidth(nullptr, "word"), 0u);
}

// When not even the first character of a word fits, the word is left out and the text before it
// stays. At the width of "i" the "W" does not fit, so "i Wide" becomes "i". The random test below
// starts at the widest character to stay clear of this case.
TEST_F(WrapTest, FirstCharacterWiderThanTheWidthDropsTheWord) {
    EXPECT_EQ(Wrap("Wide", 1), "");
    EXPECT_EQ(Wrap("i Wide", Width("i")), "i");
}

// The same text at the same width, with and without the flag: with it the long word fills the
// first line up to "aa bbbb", without it the word starts on the second line.
TEST_F(WrapTest, BreakingWithinTheLineContinuesAfterTheText) {
    const unsigned width = Width("aa bbbb");
    const wxString wrapped = Wrap("aa bbbbbbbbbb", width, TvCcWrapFlags_e::kBreakWithinLine);
    EXPECT_TRUE(wrapped.StartsWith("aa bbbb")) << wrapped;
    const wxString moved = Wrap("aa bbbbbbbbbb", width);
    EXPECT_TRUE(moved.StartsWith("aa\n")) << moved;
}

// The CR LF must survive too: wrapping would turn it into a line feed, so its presence shows that
// the text was returned untouched.
TEST_F(WrapTest, NullContextLeavesTheText) {
    EXPECT_EQ(TvCcWrapText(nullptr, "a\r\nb", 1, TvCcWrapFlags_e::kNone), "a\r\nb");
    EXPECT_EQ(TvCcWrapLabel(nullptr, "a\r\nb", 1, TvCcWrapFlags_e::kNone), "a\r\nb");
}

// Without kWholeWords the text breaks wherever the line is full. The label has 24 characters and
// the width holds about six, hence at least three line feeds, and no hyphens, or the rejoined text
// would differ.
TEST_F(WrapTest, JapaneseBreaksBetweenCharacters) {
    const wxString label = wxString::FromUTF8("印刷する前に用紙の種類とサイズを確認してください");
    const unsigned width = Width(wxString::FromUTF8("印刷する前に"));
    const wxString wrapped = Wrap(label, width);
    EXPECT_GE(wrapped.Freq('\n'), 3u);
    for (const wxString& line : wxSplit(wrapped, '\n', 0)) EXPECT_LE(Width(line), width) << line;
    wxString joined = wrapped;
    joined.Replace("\n", "");
    EXPECT_EQ(joined, label);
}

// Wrapping only adds line feeds and hyphens: no visible character is lost or moved, whatever
// the text, as long as every single character fits the width.
TEST_F(WrapTest, NeverDropsOrReordersVisibleCharacters) {
    // Mixes what the wrapping treats differently: narrow and wide letters, a hyphen of the text's
    // own, every kind of blank and line end, the zero-width space, ideographs and Hangul.
    const wxString alphabet[] = {"a",
                                 "b",
                                 "W",
                                 "i",
                                 "-",
                                 "7",
                                 " ",
                                 "\t",
                                 "\n",
                                 "\r",
                                 kZwsp,
                                 wxString::FromUTF8("日"),
                                 wxString::FromUTF8("語"),
                                 wxString::FromUTF8("한"),
                                 wxString::FromUTF8("ä")};
    // The lower bound of the random widths. Any narrower width could drop a word whose first
    // character does not fit, and the comparison below would fail.
    unsigned widest = 0;
    for (const wxString& c : alphabet) widest = std::max(widest, Width(c));
    // Strips what wrapping may change: blanks and zero-width spaces can vanish at a break, line
    // feeds and hyphens can be added. What is left must be equal before and after, in the same
    // order.
    const auto visible = [](const wxString& text) {
        wxString kept;
        for (wxUniChar c : text) {
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '-' && c != 0x200B) {
                kept += c;
            }
        }
        return kept;
    };
    // A fixed seed, and a remainder in place of a library distribution, give the same texts on
    // each run, so a failure can be repeated.
    std::mt19937 random(4080);
    for (int round = 0; round < 300; ++round) {
        wxString text;
        const int length = static_cast<int>(random() % 60);
        for (int i = 0; i < length; ++i) text += alphabet[random() % std::size(alphabet)];
        const unsigned width = widest + static_cast<unsigned>(random() % 80);
        for (TvCcWrapFlags_e flag : {TvCcWrapFlags_e::kNone, TvCcWrapFlags_e::kBreakWithinLine,
                                     TvCcWrapFlags_e::kWholeWords}) {
            const wxString wrapped = Wrap(text, width, flag);
            ASSERT_EQ(visible(wrapped), visible(text))
                << "width " << width << " text '" << text << "' gave '" << wrapped << "'";
            // Hyphens are left out of the comparison above and are therefore counted: breaks may
            // add some, but those of the text must not disappear.
            ASSERT_GE(wrapped.Freq('-'), text.Freq('-'));
        }
    }
}

// The mark width is the room GTK's indicator takes beside a label, the same on every call.
TEST(MarkMetrics, MeasuredOnceFromTheGtkControls) {
    EXPECT_FALSE(TvCcUsesNativeLabelMetrics());
    auto* frame = new wxFrame(nullptr, wxID_ANY, "marks");
    auto* panel = new wxPanel(frame);
    // The width of the label alone. Taken from the best width of a check box or radio button with
    // the same label, it leaves the indicator and its spacing.
    const int text = (new wxStaticText(panel, wxID_ANY, "."))->GetBestSize().x;
    auto* check = new wxCheckBox(panel, wxID_ANY, ".");
    auto* radio = new wxRadioButton(panel, wxID_ANY, ".");
    struct Case {
        wxWindow* window;
        int width;
        int height;
    };
    // A window that is neither a check box nor a radio button, and a null pointer, both have no
    // mark: 0 by 0.
    const Case cases[] = {
        {check, check->GetBestSize().x - text, 18},
        {radio, radio->GetBestSize().x - text, 18},
        {new wxStaticText(panel, wxID_ANY, "s"), 0, 0},
        {nullptr, 0, 0},
    };
    // The second round asks again for widths that were already measured and must get the same
    // answers.
    for (int call = 0; call < 2; ++call) {
        for (const Case& c : cases) {
            EXPECT_EQ(TvCcGetMarkWidth(c.window), c.width);
            EXPECT_EQ(TvCcGetMarkHeight(c.window), c.height);
        }
    }
    EXPECT_GE(TvCcGetMarkWidth(check), 18) << "the indicator itself is 14 pixels wide";
    // The four are the text, the check box, the radio button and the "s" text made in the table. A
    // measuring control left in this panel would make a fifth.
    EXPECT_EQ(panel->GetChildren().size(), 4u) << "the measuring controls are gone";
    frame->Destroy();
}

class WrappedLabelTest : public guitest::FrameTest,
                         public ::testing::WithParamInterface<const char*> {};

// The control lays its wrapped label out within its width: nothing is drawn to its right.
TEST_P(WrappedLabelTest, NoTextPastTheRightEdge) {
    constexpr int kWidth = 160;
    const wxString label = wxString::FromUTF8(GetParam());
    auto* box = new wxCheckBox(Panel(), wxID_ANY, "", wxPoint(10, 10));
    // The full width of the control goes in: TvCcWrapLabel takes the mark's width off itself.
    const wxString wrapped = TvCcWrapLabel(box, label, kWidth, TvCcWrapFlags_e::kNone);
    // Ensures that the label really wraps, since the checks that follow would say little about a
    // label of one line.
    EXPECT_GE(wrapped.Freq('\n'), 2u) << wrapped;
    box->SetLabel(wrapped);
    EXPECT_LE(box->GetBestSize().x, kWidth) << wrapped;
    // Sets the width to exactly the one wrapped for, so that the right edge is where text that is
    // too long would cross it.
    box->SetSize(kWidth, box->GetBestSize().y);
    guitest::SaveScreenshot(
        std::string("wrapped-check-box-") + (label.IsAscii() ? "latin" : "japanese"), Panel());
    const wxImage pixels = guitest::CaptureWindow(Panel());
    ASSERT_TRUE(pixels.IsOk());
    const wxRect control = box->GetRect();
    // Guards the last check: a blank capture has no ink beside the control either and would pass
    // it.
    EXPECT_GT(guitest::CountPixels(pixels, control, guitest::IsInk), 50) << "the label shows";
    // GetRight() is the last column inside the control, so the strip starts one pixel further.
    // With x 10 and width 160 that is column 170, and the strip covers 200 columns from there.
    const wxRect right(control.GetRight() + 1, control.y, 200, control.height);
    EXPECT_EQ(guitest::CountPixels(pixels, right, guitest::IsInk), 0);
}

INSTANTIATE_TEST_SUITE_P(Labels, WrappedLabelTest,
                         ::testing::Values("Print both sides of the paper and staple the sets",
                                           "両面に印刷してから仕上がった部数をホチキスで留めます"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             // Test names must be unique within the suite, so a third label needs
                             // a name of its own here.
                             return param.index == 0 ? "Latin" : "Japanese";
                         });

using LabelWrapFrameTest = guitest::FrameTest;

// Ten pixels are less than the mark alone takes (at least 18 by the test above), so no room is
// left for text. The label must come back unbroken, neither emptied nor split into characters.
TEST_F(LabelWrapFrameTest, LabelNarrowerThanTheMarkStaysOnOneLine) {
    auto* box = new wxCheckBox(Panel(), wxID_ANY, "x");
    EXPECT_EQ(TvCcWrapLabel(box, "one two three", 10, TvCcWrapFlags_e::kNone), "one two three");
}

}  // namespace
