#include "core/features/localization.h"

#include <array>
#include <charconv>
#include <cstring>
#include <cwchar>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/features/localization_table.h"

namespace {

constexpr wchar_t kEmptyText[] = L"";
constexpr std::size_t kLanguageCount = 9;
constexpr unsigned long kLanguageCodeId = 1;

// Table column of each PdLanguage_e value.
constexpr std::array<std::size_t, kLanguageCount> kLanguageColumns = {
    LocalizationColumn_USEnglish, LocalizationColumn_French,
    LocalizationColumn_Italian,   LocalizationColumn_German,
    LocalizationColumn_Spanish,   LocalizationColumn_SimplifiedChinese,
    LocalizationColumn_Korean,    LocalizationColumn_TraditionalChinese,
    LocalizationColumn_Japanese,
};

struct LocaleName {
    PdLanguage_e language;
    wchar_t const* name;
};

constexpr std::array<LocaleName, kLanguageCount> kLanguageLocaleNames = {{
    {PdLanguage_USEnglish, L"en_US"},
    {PdLanguage_French, L"fr_FR"},
    {PdLanguage_Italian, L"it_IT"},
    {PdLanguage_German, L"de_DE"},
    {PdLanguage_Spanish, L"es_ES"},
    {PdLanguage_SimplifiedChinese, L"zh_CN"},
    {PdLanguage_Korean, L"ko_KR"},
    {PdLanguage_TraditionalChinese, L"zh_TW"},
    {PdLanguage_Japanese, L"ja_JP"},
}};

// Media-weight labels: a row per weight class ("NoSet", "Normal", "Thick", "Thick2" .. "Thick9"),
// a column per weight unit ("gm2", "kg1" .. "kg4", "lb1" .. "lb6").
constexpr std::size_t kWeightClassCount = 11;
constexpr std::size_t kWeightUnitCount = 11;
constexpr unsigned long kNoSetWeightLabelId = 243;
constexpr unsigned long kNormalWeightLabelId = 1534;
constexpr unsigned long kWeightLabelsPerUnit = 12;

using WeightLabelTable = std::array<std::array<unsigned long, kWeightUnitCount>, kWeightClassCount>;

constexpr WeightLabelTable MakeWeightLabelTable() {
    WeightLabelTable table{};
    for (std::size_t unit = 0; unit < kWeightUnitCount; ++unit) {
        table[0][unit] = kNoSetWeightLabelId + unit;
        for (std::size_t weightClass = 1; weightClass < kWeightClassCount; ++weightClass) {
            table[weightClass][unit] =
                kNormalWeightLabelId + kWeightLabelsPerUnit * unit + (weightClass - 1);
        }
    }
    return table;
}

constexpr WeightLabelTable kMediaWeightLabels = MakeWeightLabelTable();

// The US English text whatever the language; the end row and ids past it give the empty text.
wchar_t const* GetAdditionalLocalization(unsigned long id, unsigned long /*language*/) {
    if (id >= kLocalizationRowCount) return kEmptyText;
    wchar_t const* text = kBuiltInLocalizations[id][LocalizationColumn_USEnglish];
    return text ? text : kEmptyText;
}

// Key to id, built once: the keys are unique, so a hash lookup finds the row a scan would.
// Never destroyed, so that lookups from other objects' destructors at exit stay valid.
std::unordered_map<std::wstring_view, unsigned long> const& KeyIndex() {
    static auto const* index = [] {
        auto* map = new std::unordered_map<std::wstring_view, unsigned long>();
        map->reserve(kLocalizationRowCount);
        for (unsigned long id = 0; id < kLocalizationRowCount; ++id) {
            if (wchar_t const* key = kBuiltInLocalizations[id][LocalizationColumn_Key]) {
                map->emplace(key, id);
            }
        }
        return map;
    }();
    return *index;
}

// Reads "0x0409"-style text as an unsigned hexadecimal number; 0 when it is none.
unsigned long ParseHexadecimal(std::wstring_view text) {
    if (text.size() >= 2 && text[0] == L'0' && (text[1] == L'x' || text[1] == L'X')) {
        text.remove_prefix(2);
    }
    std::string digits;
    for (wchar_t c : text) {
        if (c > 0x7F) break;
        digits.push_back(static_cast<char>(c));
    }
    unsigned long value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    (void)end;
    return error == std::errc() ? value : 0;
}

}  // namespace

wchar_t const* LocalizeFeature(PdLanguage_e language, unsigned long id) {
    if (language < 0) return GetAdditionalLocalization(id, static_cast<unsigned long>(language));
    if (id >= kLocalizationRowCount) return kEmptyText;
    std::size_t column = static_cast<std::size_t>(language) < kLanguageCount
                             ? kLanguageColumns[static_cast<std::size_t>(language)]
                             : LocalizationColumn_USEnglish;
    wchar_t const* text = kBuiltInLocalizations[id][column];
    return text ? text : kEmptyText;
}

wchar_t const* GetLocalizationKey(unsigned long id) {
    if (id >= kLocalizationRowCount) return nullptr;
    return kBuiltInLocalizations[id][LocalizationColumn_Key];
}

unsigned long FindLocalizationId(wchar_t const* key) {
    if (!key) return kPdNoLocalizationId;
    auto const& index = KeyIndex();
    auto found = index.find(key);
    return found == index.end() ? kPdNoLocalizationId : found->second;
}

unsigned long GetCustomizedLocalizationId(unsigned long id) {
    constexpr std::wstring_view prefix = L"L10N_";
    if (id == kPdNoLocalizationId) return kPdNoLocalizationId;
    wchar_t const* key = GetLocalizationKey(id);
    // A key too short to hold the prefix has no variant (the end row has no key at all).
    if (!key || std::wcslen(key) < prefix.size()) return kPdNoLocalizationId;
    std::wstring customized = std::wstring(prefix) + L"CUSTOMIZED_" + (key + prefix.size());
    return FindLocalizationId(customized.c_str());
}

unsigned long GetWeightUnitLocalizationId(unsigned long id, unsigned int unit) {
    if (unit >= kWeightUnitCount) unit = 0;
    for (auto const& row : kMediaWeightLabels) {
        if (row[0] == id) return row[unit];
    }
    for (auto const& row : kMediaWeightLabels) {
        for (std::size_t column = 1; column < kWeightUnitCount; ++column) {
            if (row[column] == id) return row[unit];
        }
    }
    return kPdNoLocalizationId;
}

wchar_t const* GetLanguageLocaleName(PdLanguage_e language) {
    for (auto const& entry : kLanguageLocaleNames) {
        if (entry.language == language) return entry.name;
    }
    return nullptr;
}

unsigned short GetLanguageWindowsId(PdLanguage_e language) {
    return static_cast<unsigned short>(
        ParseHexadecimal(LocalizeFeature(language, kLanguageCodeId)) & 0xFFFF);
}

PdLanguage_e GetLanguageFromWindowsId(unsigned short identifier) {
    for (int value = 0; value < static_cast<int>(kLanguageCount); ++value) {
        auto language = static_cast<PdLanguage_e>(value);
        if (GetLanguageWindowsId(language) == identifier) return language;
    }
    return PdLanguage_USEnglish;
}
