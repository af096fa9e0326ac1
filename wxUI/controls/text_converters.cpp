/*
 * Turns text into what a field may hold. Folding maps look-alike characters to ASCII through one
 * sorted table, built on first use and searched by bisection. The converters are built on demand
 * from two tables indexed by kind, kept in one array under a lock and shared until they are freed.
 * The TvCcConvertText overloads for UTF-8 decode first and end in the wxString one, which hands
 * the text to the validator.
 */
#include "wxUI/controls/text_converters.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "util/critical_section.h"
#include "wxUI/controls/text_validator.h"

namespace {

// --- Folding ---------------------------------------------------------------------------------

using Fold = std::pair<wxUint32, wxUint32>;  // from, to

// Ten consecutive code points that read as the digits 0 to 9.
constexpr wxUint32 kDigitRuns[] = {0x0030, 0x0660, 0x06F0, 0x0966, 0x09E6, 0x0A66, 0x0AE6,
                                   0x0B66, 0x0BE6, 0x0C66, 0x0CE6, 0x0D66, 0x0E50, 0x0ED0,
                                   0x0F20, 0x1040, 0x17E0, 0x1810, 0x1946, 0x19D0, 0xFF10};
// Nine consecutive code points that read as the digits 1 to 9: Roman numerals, small Roman
// numerals, circled digits.
constexpr wxUint32 kOneToNineRuns[] = {0x2160, 0x2170, 0x2460};
// The ideographs for one to nine.
constexpr wxUint32 kIdeographDigits[] = {0x4E00, 0x4E8C, 0x4E09, 0x56DB, 0x4E94,
                                         0x516D, 0x4E03, 0x516B, 0x4E5D};
// Some entries, such as 0xFF0B, also lie in the full-width range that MakeFoldTable enters first;
// its shadow check drops them, so no code point is listed twice.
constexpr Fold kOtherFolds[] = {
    {0x3007, '0'}, {0x58F1, '1'}, {0x5F10, '2'}, {0x53C2, '3'}, {0x002B, '+'}, {0xFF0B, '+'},
    {0x002C, ','}, {0x3001, ','}, {0xFF0C, ','}, {0xFF64, ','}, {0x002D, '-'}, {0x30FC, '-'},
    {0xFF0D, '-'}, {0xFF70, '-'}, {0x2010, '-'}, {0x2015, '-'}, {0x002E, '.'}, {0x3002, '.'},
    {0xFF0E, '.'}, {0xFF61, '.'}, {0x003B, ';'}, {0xFF1B, ';'},
};

// The second table first, then the first table over it: the first table is searched first.
std::vector<Fold> MakeFoldTable() {
    std::vector<Fold> second;
    for (wxUint32 start : kDigitRuns) {
        for (wxUint32 i = 0; i < 10; ++i) second.emplace_back(start + i, '0' + i);
    }
    for (wxUint32 start : kOneToNineRuns) {
        for (wxUint32 i = 0; i < 9; ++i) second.emplace_back(start + i, '1' + i);
    }
    for (wxUint32 i = 0; i < 9; ++i) second.emplace_back(kIdeographDigits[i], '1' + i);
    second.insert(second.end(), std::begin(kOtherFolds), std::end(kOtherFolds));

    std::vector<Fold> first;
    // Full-width forms sit 0xFEE0 above ASCII: 0xFF21 - 0xFEE0 is 0x41, 'A'. The two quotation
    // marks are the exception: their places go to 0x201D and 0x2019, so 0xFF02 and 0xFF07 get no
    // entry and stay as they are.
    for (wxUint32 c = 0xFF01; c <= 0xFF5E; ++c) {
        if (c == 0xFF02) {
            first.emplace_back(0x201D, '"');
        } else if (c == 0xFF07) {
            first.emplace_back(0x2019, '\'');
        } else {
            first.emplace_back(c, c - 0xFEE0);
        }
    }
    first.emplace_back(0x3000, ' ');

    std::vector<Fold> table = first;
    for (const Fold& fold : second) {
        const bool shadowed = std::any_of(first.begin(), first.end(),
                                          [&](const Fold& f) { return f.first == fold.first; });
        if (!shadowed) table.push_back(fold);
    }
    // The binary search in TvCcFoldToSingleWidth relies on this order.
    std::sort(table.begin(), table.end());
    return table;
}

const std::vector<Fold>& FoldTable() {
    static const std::vector<Fold> s_table = MakeFoldTable();
    return s_table;
}

// --- The shared converters -------------------------------------------------------------------

constexpr unsigned kConverterSlots = kTvCcTextAnyCharacter + 1;
constexpr unsigned kPassEverythingKind = kTvCcTextAnyCharacter;

constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr char kDigits[] = "0123456789";
// ASCII punctuation without the quotation mark and the reverse solidus.
constexpr char kPunctuation30[] = "!#$%&'()*+,-./:;<=>?@[]^_`{|}~";
// The same without the number sign and the apostrophe.
constexpr char kPunctuation28[] = "!$%&()*+,-./:;<=>?@[]^_`{|}~";

struct NegativeKind {
    const wchar_t* refused;
    bool stripOutsideBmp;
};
constexpr NegativeKind kNegativeKinds[] = {
    {L"\"\r\n", false},       {L"(\"\r\n/[]:+|<>=;,*?\\')", false},
    {L"\"\r\n:|<>*?", false}, {L"\t\r\n\"'*,/:;<>?\\|~", true},
    {L"\r\n:", false},
};

using Pieces = std::array<const char*, 5>;
// From kTvCcTextLettersDigits on, in the kinds' order.
constexpr Pieces kPositiveKinds[] = {
    {kLetters, kDigits},
    {kLetters, kDigits, " "},
    {kDigits, "-; ,"},
    {kLetters, kDigits, kPunctuation30, " \"\\"},
    {kLetters, kDigits, kPunctuation30, " \\"},
    {kLetters, kDigits, kPunctuation30, "\"\\"},
    {kLetters, kDigits, kPunctuation30, "\\"},
    {kDigits},
    {kDigits, "-.,"},
    {kLetters, kDigits, kPunctuation28},
    {kLetters, kDigits, kPunctuation30, "\""},
};
constexpr unsigned kFirstPositiveKind = std::size(kNegativeKinds);
// Ties the tables to the enum: five refusing rows, then eleven allowing ones, end just below 16. A
// row added without its enum value stops the build, but two rows swapped within a table would go
// unnoticed.
static_assert(kFirstPositiveKind == kTvCcTextLettersDigits);
static_assert(kFirstPositiveKind + std::size(kPositiveKinds) == kPassEverythingKind);

long volatile s_converterLockWord = 0;
TvCriticalSection s_converterLock(&s_converterLockWord);
// Owned here and touched only under s_converterLock; a slot is null until its kind is first asked
// for, and again after freeing.
TvExtendedTextValidator* s_converters[kConverterSlots] = {};

// The kind must be below kPassEverythingKind, as the index is not checked here. Kind 12 takes row
// 12 - 5 = 7, digits alone; pieces a row leaves out are passed on as null.
TvExtendedTextValidator* MakeConverter(unsigned kind) {
    if (kind < kFirstPositiveKind) {
        const NegativeKind& negative = kNegativeKinds[kind];
        return new NegativeConverter(negative.refused, negative.stripOutsideBmp);
    }
    const Pieces& p = kPositiveKinds[kind - kFirstPositiveKind];
    return new PositiveSingleWidthConverter(p[0], p[1], p[2], p[3], p[4]);
}

}  // namespace

// The lock is held until return, so two threads asking for a new kind get the same object. A
// pointer from the array is good until TvCcFreeTextConverters runs; the two pass-through statics
// are outside the array and unaffected by it.
TvExtendedTextValidator* TvCcGetTextConverter(unsigned kind) {
    TvCriticalSectionLocker locker(s_converterLock);
    if (kind == kPassEverythingKind) {
        static NegativeConverter s_passEverything(nullptr, false);
        return &s_passEverything;
    }
    // Has to come before the array access below, which a larger number would take past the end of
    // s_converters.
    if (kind > kPassEverythingKind) {
        static NegativeConverter s_passEverythingAbove(nullptr, false);
        return &s_passEverythingAbove;
    }
    if (!s_converters[kind]) s_converters[kind] = MakeConverter(kind);
    return s_converters[kind];
}

void TvCcFreeTextConverters() {
    TvCriticalSectionLocker locker(s_converterLock);
    for (TvExtendedTextValidator*& converter : s_converters) {
        delete converter;
        // The loop variable is a reference, so this clears the slot itself and the next request
        // builds a new converter.
        converter = nullptr;
    }
}

wxString TvCcConvertText(const wxString& text, wxValidator* validator) {
    auto* converter = dynamic_cast<TvExtendedTextValidator*>(validator);
    // The cast gives null both for a null validator and for one of another class.
    return converter ? converter->ConvertText(text) : text;
}

wxString TvCcConvertText(const std::string& text, wxValidator* validator) {
    return TvCcConvertText(wxString::FromUTF8(text.data(), text.size()), validator);
}

wxString TvCcConvertText(const char* text, wxValidator* validator) {
    return TvCcConvertText(text ? wxString::FromUTF8(text) : wxString(), validator);
}

wxString TvCcFoldToSingleWidth(const wxString& text) {
    const std::vector<Fold>& table = FoldTable();
    wxString result;
    result.reserve(text.length());
    for (wxUniChar c : text) {
        const wxUint32 value = c.GetValue();
        // With 0 as its second part, the probe sorts no later than an entry for the same code
        // point. The search may also stop at a larger code point, hence the equality test: 0xFF12
        // becomes '2', while an unlisted character stays.
        auto found = std::lower_bound(table.begin(), table.end(), Fold{value, 0});
        result += found != table.end() && found->first == value ? wxUniChar(found->second) : c;
    }
    return result;
}
