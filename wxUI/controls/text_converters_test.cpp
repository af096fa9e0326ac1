/*
 * Pins down folding, the shared converters and the validator class behind them, largely through
 * tables of input and expected text. The plain tests call the functions directly; those on
 * TextValidatorWindowTest install validators on real controls, which hold clones, and so can judge
 * a window's text and outlast the shared objects. The converters are process-wide state: a pointer
 * from TvCcGetTextConverter must not be used once a test has freed them.
 */
#include "wxUI/controls/text_converters.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/valtext.h>

#include <memory>

#include "wxUI/controls/text_ctrl.h"
#include "wxUI/controls/text_validator.h"
#include "wxUI/controls/utf32_length.h"
#include "wxUI/testing/gui_harness.h"

namespace {

wxString TextConvertersU(const char* utf8) { return wxString::FromUTF8(utf8); }

TEST(FoldToSingleWidth, FoldsTheListedCharactersAndKeepsTheLength) {
    struct Case {
        const char* name;
        const char* text;
        const char* folded;
    };
    // The digits row can be checked from the runs' starts: 0x06F9 is 0x06F0 + 9 and 0x0E55 is
    // 0x0E50 + 5. In the Roman row 0x2178 is 0x2170 + 8 yet gives 9, because those runs begin at
    // 1.
    const Case cases[] = {
        {"full-width ASCII", "ＡＢｚ０９！～", "ABz09!~"},
        {"ideographic space", "a\u3000b", "a b"},
        {"full-width quotation marks stay", "\uFF02\uFF07", "\uFF02\uFF07"},
        {"right quotation marks", "\u201D\u2019", "\"'"},
        {"digits of other scripts", "\u0660\u06F9\u0967\u0E55\u17E9\u19D0", "091590"},
        {"Roman, small Roman and circled digits", "\u2160\u2178\u2462", "193"},
        {"ideographs one to nine", "一二三四五六七八九", "123456789"},
        {"zero and the formal one two three", "〇壱弐参", "0123"},
        {"punctuation", "、，。．ー－‐―；＋､｡ｰ", ",,..----;+,.-"},
        {"other characters stay", "é中😀\u00A0", "é中😀\u00A0"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString folded = TvCcFoldToSingleWidth(TextConvertersU(c.text));
        EXPECT_EQ(folded, TextConvertersU(c.folded));
        EXPECT_EQ(folded.length(), TextConvertersU(c.text).length());
    }
}

TEST(TextConverters, EachKindConvertsAsItsListsSay) {
    struct Case {
        unsigned kind;
        const char* text;
        const char* converted;
    };
    // The allowing kinds fold before they filter: for kind 7 the full-width 7 and the ideographic
    // comma become '7' and ',' and stay, while x goes. Kinds 8 to 11 take the same input, so their
    // rows differ just by what each kind leaves out. 17 and 1000 lie beyond the enum and must pass
    // the text whole.
    const Case cases[] = {
        {0, "a\"b\r\nc'", "abc'"},
        {1, "a(\"\r\n/[]:+|<>=;,*?\\')b-_", "ab-_"},
        {2, "a\"\r\n:|<>*?b=;", "ab=;"},
        {3, "a\t\r\n\"'*,/:;<>?\\|~b😀c𝄞é", "abcé"},
        {4, "a\r\n:b;", "ab;"},
        {5, "Ab-1 ２ｃ", "Ab12c"},
        {6, "Ab-1 ２ｃ", "Ab1 2c"},
        {7, "1-3; 5,７、x", "1-3; 5,7,"},
        {8, "a \"\\#'~é", "a \"\\#'~"},
        {9, "a \"\\#'~é", "a \\#'~"},
        {10, "a \"\\#'~é", "a\"\\#'~"},
        {11, "a \"\\#'~é", "a\\#'~"},
        {12, "1a２.-３", "123"},
        {13, "1a２.-,３ ", "12.-,3"},
        {14, "a#'!~\" ", "a!~"},
        {15, "a#'\" \\", "a#'\""},
        {16, "\"\r\n😀", "\"\r\n😀"},
        {17, "\"\r\n😀", "\"\r\n😀"},
        {1000, "any", "any"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        TvExtendedTextValidator* converter = TvCcGetTextConverter(c.kind);
        ASSERT_NE(converter, nullptr);
        EXPECT_EQ(converter->ConvertText(TextConvertersU(c.text)), TextConvertersU(c.converted));
        EXPECT_EQ(TvCcConvertText(TextConvertersU(c.text), converter),
                  TextConvertersU(c.converted));
        EXPECT_EQ(TvCcConvertText(std::string(c.text), converter), TextConvertersU(c.converted));
        EXPECT_EQ(TvCcConvertText(c.text, converter), TextConvertersU(c.converted));
    }
}

TEST(TextConverters, SharedPerKindAndTwoDistinctPassThroughs) {
    EXPECT_EQ(TvCcGetTextConverter(7), TvCcGetTextConverter(7));
    // Kind 16 and the numbers above it are answered by two different static objects, so these
    // addresses differ, while 17 and 100 share one.
    EXPECT_NE(TvCcGetTextConverter(16), TvCcGetTextConverter(100));
    EXPECT_EQ(TvCcGetTextConverter(100), TvCcGetTextConverter(17));
    for (unsigned kind = 0; kind <= 16; ++kind) {
        SCOPED_TRACE(kind);
        const long style = TvCcGetTextConverter(kind)->GetStyle();
        // Kinds 5 to 15 come from the allowing table; the rest, 16 included, are NegativeConverter
        // objects.
        EXPECT_EQ(style, kind >= 5 && kind <= 15 ? TvExtendedTextValidator::kIncludeList
                                                 : TvExtendedTextValidator::kExcludeList);
        EXPECT_TRUE(TvCcGetTextConverter(kind)->IsKindOf(wxCLASSINFO(TvExtendedTextValidator)));
    }
    auto* strips = dynamic_cast<NegativeConverter*>(TvCcGetTextConverter(3));
    ASSERT_NE(strips, nullptr);
    EXPECT_TRUE(strips->StripsOutsideBmp());
    EXPECT_EQ(TvCcGetTextConverter(1)->GetExcludeList().length(), 20u);
    EXPECT_EQ(TvCcGetTextConverter(14)->GetIncludeList().length(), 52u + 10u + 28u);
}

TEST(TextConverters, OtherValidatorsAndBadUtf8LeaveOrEmptyTheText) {
    wxTextValidator other(wxFILTER_DIGITS);
    EXPECT_EQ(TvCcConvertText(TextConvertersU("a\"b"), nullptr), TextConvertersU("a\"b"));
    // A wxTextValidator is no TvExtendedTextValidator, so its digits filter plays no part and the
    // letters stay.
    EXPECT_EQ(TvCcConvertText(TextConvertersU("a\"b"), &other), TextConvertersU("a\"b"));
    EXPECT_EQ(TvCcConvertText(static_cast<const char*>(nullptr), TvCcGetTextConverter(0)), "");
    // 0xC3 opens a two-byte sequence that '(' cannot complete. One bad byte empties the whole
    // text, even without a validator; the next line cuts a four-byte character after three.
    EXPECT_EQ(TvCcConvertText(std::string("a\xC3(b"), nullptr), "");
    EXPECT_EQ(TvCcConvertText(std::string("\xF0\x9F\x98"), TvCcGetTextConverter(3)), "");
}

TEST(TextValidator, ListTestsFoldForTheIncludeList) {
    TvExtendedTextValidator* digits = TvCcGetTextConverter(12);
    EXPECT_TRUE(digits->HasOnlyIncludedChars(TextConvertersU("1２３")));
    EXPECT_TRUE(digits->HasOnlyIncludedChars(""));
    EXPECT_FALSE(digits->HasOnlyIncludedChars("1a"));
    // The base class compares without folding, so a full-width 1 does not match the '1' in its
    // list.
    const TvExtendedTextValidator plain(TvExtendedTextValidator::kIncludeList, "12", "");
    EXPECT_FALSE(plain.HasOnlyIncludedChars(TextConvertersU("１")));
    EXPECT_TRUE(TvCcGetTextConverter(0)->HasNoExcludedChars("abc"));
    EXPECT_FALSE(TvCcGetTextConverter(0)->HasNoExcludedChars("a\"c"));
}

TEST(TextValidator, ClonesAndPlainCopiesKeepStyleAndLists) {
    const TvExtendedTextValidator plain(TvExtendedTextValidator::kExcludeList, "ab", "cd");
    std::unique_ptr<wxObject> clone(plain.Clone());
    auto* copy = dynamic_cast<TvExtendedTextValidator*>(clone.get());
    ASSERT_NE(copy, nullptr) << "a plain validator clones to a copy, never null";
    EXPECT_EQ(copy->GetStyle(), plain.GetStyle());
    EXPECT_EQ(copy->GetIncludeList(), "ab");
    EXPECT_EQ(copy->GetExcludeList(), "cd");
    // The base class converts nothing: c stays although it is on the exclude list.
    EXPECT_EQ(copy->ConvertText("cab"), "cab");

    for (unsigned kind : {3u, 8u}) {
        TvExtendedTextValidator* shared = TvCcGetTextConverter(kind);
        std::unique_ptr<wxObject> converterClone(shared->Clone());
        auto* converter = dynamic_cast<TvExtendedTextValidator*>(converterClone.get());
        ASSERT_NE(converter, nullptr);
        EXPECT_EQ(typeid(*converter), typeid(*shared));
        EXPECT_EQ(converter->ConvertText(TextConvertersU("a\"😀\\")),
                  shared->ConvertText(TextConvertersU("a\"😀\\")));

        // The plain copy loses the converter class but keeps the style, so the emoji, which both
        // kinds would strip, comes through its ConvertText.
        std::unique_ptr<TvExtendedTextValidator> plainCopy(shared->CreatePlainCopy());
        TvExtendedTextValidator const& plainOfShared = *plainCopy;
        EXPECT_EQ(typeid(plainOfShared), typeid(TvExtendedTextValidator));
        EXPECT_EQ(plainCopy->GetStyle(), shared->GetStyle());
        EXPECT_EQ(plainCopy->ConvertText(TextConvertersU("a\"😀")), TextConvertersU("a\"😀"));
    }
}

TEST(Utf32Length, CountsCharactersAndFailsOnNonCharacters) {
    EXPECT_EQ(TvGetUtf32Length(TextConvertersU("a😀é")), 3u);
    EXPECT_EQ(TvGetUtf32Length(""), 0u);
    wxString broken("a");
    // A lone surrogate is no character, and the count becomes the largest value, which
    // TvCcTextCtrl's background check can never find too short.
    broken += wxUniChar(0xD800);
    EXPECT_EQ(TvGetUtf32Length(broken), UINT64_MAX);
}

class TextValidatorWindowTest : public guitest::FrameTest {};

TEST_F(TextValidatorWindowTest, ValidateJudgesTheWindowsText) {
    auto* field = new TvCcTextCtrl(Panel(), wxID_ANY, "a\"b");
    // SetValidator stores a clone, so the test has to ask the field for the validator that is tied
    // to it.
    field->SetValidator(*TvCcGetTextConverter(0));
    auto* validator = dynamic_cast<TvExtendedTextValidator*>(field->GetValidator());
    ASSERT_NE(validator, nullptr);
    EXPECT_FALSE(validator->Validate(nullptr));
    field->ChangeValue("ab");
    EXPECT_TRUE(validator->Validate(nullptr));
    field->ChangeValue("a\"b");
    field->Disable();
    EXPECT_TRUE(validator->Validate(nullptr)) << "a disabled field is always valid";
    EXPECT_TRUE(Panel()->TransferDataToWindow()) << "transfers never fail a dialog";
    EXPECT_TRUE(Panel()->TransferDataFromWindow());

    auto* label = new wxStaticText(Panel(), wxID_ANY, "&Digits 12");
    // The list has no '&', so the label passes only with its mnemonic mark removed; a single i
    // covers both in "Digits".
    TvExtendedTextValidator digits(TvExtendedTextValidator::kIncludeList, "Digts 12", "");
    label->SetValidator(digits);
    EXPECT_TRUE(label->GetValidator()->Validate(nullptr)) << "the label without its mnemonic";
    TvExtendedTextValidator otherBits(0x1, "", "");
    label->SetValidator(otherBits);
    EXPECT_FALSE(label->GetValidator()->Validate(nullptr));
    // A bare panel offers no text to judge, and that counts as a failure, not as valid.
    wxPanel* plainWindow = new wxPanel(Panel());
    plainWindow->SetValidator(digits);
    EXPECT_FALSE(plainWindow->GetValidator()->Validate(nullptr));
}

TEST_F(TextValidatorWindowTest, FreeingTheSharedConvertersLeavesInstalledCopies) {
    auto* field = new TvCcTextCtrl(Panel(), wxID_ANY);
    field->SetValidator(*TvCcGetTextConverter(3));
    TvExtendedTextValidator* before = TvCcGetTextConverter(3);
    TvCcFreeTextConverters();
    // The field's clone still strips the colon and the emoji after the shared object is gone.
    EXPECT_EQ(TvCcConvertText(TextConvertersU("a:😀b"), field->GetValidator()), "ab");
    // Freeing cleared the slot, so this builds a new converter. Its address is no proof of that,
    // since the allocator may hand out the same memory again; the test checks the conversion
    // instead.
    TvExtendedTextValidator* after = TvCcGetTextConverter(3);
    EXPECT_EQ(after->ConvertText(TextConvertersU("a:😀b")), "ab");
    (void)before;  // freed: never touched again
}

}  // namespace
