#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/features/localization_table.h"

namespace {

constexpr LocalizationColumn_e kTranslations[] = {
    LocalizationColumn_Japanese,          LocalizationColumn_French,
    LocalizationColumn_Italian,           LocalizationColumn_German,
    LocalizationColumn_Spanish,           LocalizationColumn_TraditionalChinese,
    LocalizationColumn_SimplifiedChinese, LocalizationColumn_Korean,
};

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

bool IsOneOf(wchar_t c, std::wstring_view set) { return set.find(c) != std::wstring_view::npos; }

// A range with its limits apart by three full stops, as some given English texts write it, reads
// as the same range with the ellipsis.
std::wstring OneRangeForm(std::wstring_view range) {
    std::wstring text(range);
    for (std::size_t at = text.find(L"..."); at != std::wstring::npos; at = text.find(L"...", at))
        text.replace(at, 3, L"…");
    return text;
}

// The parts of a text that the program fills in or that state what the control accepts, which
// every translation must keep: printf conversions ("%s", "%1$d", "%.2f"), "{0}" fields, line
// breaks and the allowed range of a value ("[1…9999]", also written "[1...9999]").
std::vector<std::wstring> FixedParts(std::wstring_view text) {
    std::vector<std::wstring> parts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::size_t end = i + 1;
        if (text[i] == L'%') {
            while (end < text.size() && (IsDigit(text[end]) || text[end] == L'$')) ++end;
            while (end < text.size() && IsOneOf(text[end], L"-+ #0.")) ++end;
            while (end < text.size() && (IsDigit(text[end]) || text[end] == L'.')) ++end;
            if (end < text.size() && IsOneOf(text[end], L"sdiuxXfgcp")) {
                parts.emplace_back(text.substr(i, end + 1 - i));
                i = end;
            }
        } else if (text[i] == L'{' || text[i] == L'[') {
            wchar_t close = text[i] == L'{' ? L'}' : L']';
            std::size_t found = text.find(close, end);
            bool digitsInside = found != std::wstring_view::npos &&
                                std::any_of(text.begin() + end, text.begin() + found, IsDigit);
            if (digitsInside) {
                parts.push_back(OneRangeForm(text.substr(i, found + 1 - i)));
                i = found;
            }
        } else if (text[i] == L'\n') {
            parts.emplace_back(L"\n");
        }
    }
    std::sort(parts.begin(), parts.end());
    return parts;
}

std::string Narrow(std::wstring_view text) {
    std::string out;
    for (wchar_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

TEST(FixedParts, FindsConversionsFieldsLineBreaksAndRanges) {
    struct Case {
        wchar_t const* text;
        std::vector<std::wstring> parts;
    };
    const Case kCases[] = {
        {L"Plain text", {}},
        {L"% [1…1000]", {L"[1…1000]"}},
        {L"%s of %d", {L"%d", L"%s"}},
        {L"%1$s, %2$.2f%%", {L"%1$s", L"%2$.2f"}},
        {L"Line {0}\nLine {1}", {L"\n", L"{0}", L"{1}"}},
        {L"(Trim Line) Margin", {}},
        {L"mm / Side [0.0…50.0]", {L"[0.0…50.0]"}},
        {L"Number of Copies [1...9999]", {L"[1…9999]"}},
    };
    for (auto const& c : kCases) {
        EXPECT_EQ(FixedParts(c.text), c.parts) << Narrow(c.text);
    }
}

TEST(Translations, KeepEveryFixedPartOfTheEnglishText) {
    for (unsigned long row = 0; row < kLocalizationEndRow; ++row) {
        auto const* cells = kBuiltInLocalizations[row];
        std::vector<std::wstring> english = FixedParts(cells[LocalizationColumn_USEnglish]);
        if (english.empty()) continue;
        for (LocalizationColumn_e column : kTranslations) {
            std::vector<std::wstring> translated = FixedParts(cells[column]);
            EXPECT_TRUE(
                std::includes(translated.begin(), translated.end(), english.begin(), english.end()))
                << Narrow(cells[LocalizationColumn_Key]) << " " << column;
        }
    }
}

// Ranges shown side by side on one page (the copies beside the offset counts) read alike in a
// translation: the limits are apart by the ellipsis, never by three full stops.
TEST(Translations, WriteEveryRangeWithTheEllipsis) {
    for (unsigned long row = 0; row < kLocalizationEndRow; ++row) {
        auto const* cells = kBuiltInLocalizations[row];
        for (LocalizationColumn_e column : kTranslations) {
            std::wstring_view const text = cells[column];
            for (std::size_t open = text.find(L'['); open != std::wstring_view::npos;
                 open = text.find(L'[', open + 1)) {
                std::wstring_view const range = text.substr(open, text.find(L']', open) - open);
                EXPECT_EQ(range.find(L"..."), std::wstring_view::npos)
                    << Narrow(cells[LocalizationColumn_Key]) << " " << column << " "
                    << Narrow(range);
            }
        }
    }
}

}  // namespace
