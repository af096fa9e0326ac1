#pragma once

// The built-in localisation table, generated at build time from the l10n/*.po files.

#include <cstddef>

// Rows 0 to 1899 hold texts; row 1900 is the all-null end row.
inline constexpr std::size_t kLocalizationRowCount = 1901;
inline constexpr unsigned long kLocalizationEndRow = kLocalizationRowCount - 1;

// Columns: the nine languages in table order, then the key.
enum LocalizationColumn_e : std::size_t {
    LocalizationColumn_USEnglish = 0,
    LocalizationColumn_Japanese = 1,
    LocalizationColumn_French = 2,
    LocalizationColumn_Italian = 3,
    LocalizationColumn_German = 4,
    LocalizationColumn_Spanish = 5,
    LocalizationColumn_TraditionalChinese = 6,
    LocalizationColumn_SimplifiedChinese = 7,
    LocalizationColumn_Korean = 8,
    LocalizationColumn_Key = 9,
};
inline constexpr std::size_t kLocalizationColumnCount = 10;

extern wchar_t const* const kBuiltInLocalizations[kLocalizationRowCount][kLocalizationColumnCount];
