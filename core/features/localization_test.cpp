#include "core/features/localization.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "core/features/localization_table.h"

namespace {

constexpr unsigned long kNone = kPdNoLocalizationId;
constexpr PdLanguage_e kAllLanguages[] = {PdLanguage_USEnglish, PdLanguage_French,
                                          PdLanguage_Italian,   PdLanguage_German,
                                          PdLanguage_Spanish,   PdLanguage_SimplifiedChinese,
                                          PdLanguage_Korean,    PdLanguage_TraditionalChinese,
                                          PdLanguage_Japanese};

PdLanguage_e Language(int value) { return static_cast<PdLanguage_e>(value); }

TEST(LocalizeFeature, IdsOutsideTheTextRowsGiveTheEmptyTextInEveryLanguage) {
    for (unsigned long id : {kLocalizationEndRow, kLocalizationEndRow + 1, 100000UL, kNone}) {
        for (int language = -2; language <= 10; ++language) {
            wchar_t const* text = LocalizeFeature(Language(language), id);
            ASSERT_NE(text, nullptr) << id << " " << language;
            EXPECT_STREQ(text, L"") << id << " " << language;
        }
    }
}

TEST(LocalizeFeature, PicksTheLanguageColumn) {
    struct Case {
        int language;
        unsigned long id;
        wchar_t const* text;
    };
    const Case kCases[] = {
        {8, 2, L"日本語"},
        {7, 2, L"中國傳統"},
        {5, 2, L"简体中文"},
        {6, 2, L"한국어"},
        {1, 2, L"Français"},
        {2, 2, L"Italiano"},
        {3, 2, L"Deutsch"},
        {4, 2, L"Español"},
        {0, 2, L"English"},
        {9, 2, L"English"},
        {-1, 2, L"English"},
        {255, 2, L"English"},
        {0, 0, L"US - 98"},
        {8, 0, L"JA - 98"},
        {7, 0, L"TW - 98"},
        {5, 0, L"CN - 98"},
        {6, 1, L"0x0412"},
        {3, 1, L"0x0407"},
        {0, 1129, L"Trim Margin"},
        {0, 1130, L"(Crop Mark) Trim Margin"},
        {0, 1821, L"This value got automatically changed by another feature."},
        {0, 1822, L"Some values got automatically changed by another feature."},
        {0, 1823, L"Changing this value also changed another feature."},
        {0, 700, L"% [1…1000]"},
        {0, 1886, L"ID"},
        {0, 1887, L"Key"},
        {0, 1533, L"55-61 g/m²"},
        {0, 1534, L"62-74 g/m²"},
        {0, 1544, L"351-400 g/m²"},
        {0, 243, L"No Setting"},
        {0, 253, L"No Setting"},
        {0, 1017, L"g/m²"},
        {0, 1022, L"Bond"},
        {0, 1027, L"Tag"},
    };
    for (auto const& c : kCases) {
        EXPECT_STREQ(LocalizeFeature(Language(c.language), c.id), c.text)
            << c.language << " " << c.id;
    }
}

TEST(LocalizeFeature, EachLanguageRowNamesItsLanguageInItsOwnWordsEverywhere) {
    const wchar_t* kNames[] = {L"English", L"Français", L"Deutsch",  L"Italiano", L"日本語",
                               L"Español", L"中國傳統", L"简体中文", L"한국어"};
    for (unsigned long id = 3; id <= 11; ++id) {
        for (PdLanguage_e language : kAllLanguages) {
            EXPECT_STREQ(LocalizeFeature(language, id), kNames[id - 3]) << id << " " << language;
        }
    }
}

TEST(LocalizeFeature, AnEmptyTextStaysEmptyAndShowsNoKey) {
    for (PdLanguage_e language : kAllLanguages) {
        EXPECT_STREQ(LocalizeFeature(language, 874), L"") << language;
    }
}

TEST(LocalizationKey, ByIdAndBack) {
    struct Case {
        unsigned long id;
        wchar_t const* key;
    };
    const Case kCases[] = {
        {0, L"L10N_LBL_LANGUAGE_VERSION"}, {2, L"L10N_OPT_LANGUAGE_NATIVE"},
        {1129, L"L10N_LBL_CUTLENGTH"},     {1130, L"L10N_CUSTOMIZED_LBL_CUTLENGTH"},
        {1887, L"L10N_OPT_LANGUAGE_KEYS"}, {1889, L"L10N_FILE_LBL_REPLACEQUESTION"},
    };
    for (auto const& c : kCases) {
        EXPECT_STREQ(GetLocalizationKey(c.id), c.key) << c.id;
        EXPECT_EQ(FindLocalizationId(c.key), c.id) << c.id;
    }
    EXPECT_EQ(GetLocalizationKey(kLocalizationEndRow), nullptr);
    EXPECT_EQ(GetLocalizationKey(kLocalizationEndRow + 1), nullptr);
    EXPECT_EQ(GetLocalizationKey(kNone), nullptr);
}

TEST(FindLocalizationId, AnswersNoneForUnknownKeys) {
    for (wchar_t const* key : {static_cast<wchar_t const*>(nullptr), L"l10n_lbl_cutlength",
                               L"L10N_LBL_CUTLENGTH ", L"L10N_", L""}) {
        EXPECT_EQ(FindLocalizationId(key), kNone) << (key ? key : L"(null)");
    }
}

TEST(FindLocalizationId, FindsEveryRowByItsKey) {
    for (unsigned long id = 0; id < kLocalizationEndRow; ++id) {
        ASSERT_EQ(FindLocalizationId(GetLocalizationKey(id)), id);
    }
}

TEST(GetCustomizedLocalizationId, FindsTheVariantOnlyForLabelsThatHaveOne) {
    struct Case {
        unsigned long id;
        unsigned long customized;
    };
    const Case kCases[] = {
        {1129, 1130},                  // Trim Margin
        {113, 117},                    // first crease position
        {728, 730},                    // post-inserter front cover paper profile
        {1130, kNone},                 // a variant has no variant of its own
        {1128, kNone},                 // an ordinary label
        {kLocalizationEndRow, kNone},  // the end row has no key
        {kLocalizationEndRow + 1, kNone},
        {kNone, kNone},
    };
    for (auto const& c : kCases) {
        EXPECT_EQ(GetCustomizedLocalizationId(c.id), c.customized) << c.id;
    }
}

TEST(GetWeightUnitLocalizationId, MapsAWeightClassBetweenUnits) {
    struct Case {
        unsigned long id;
        unsigned int unit;
        unsigned long answer;
    };
    const Case kCases[] = {
        {1534, 1, 1546},                           // Normal g/m² to kg1
        {1546, 0, 1534},                           // and back
        {243, 10, 253},                            // No Setting in lb6
        {253, 0, 243},          {1534, 11, 1534},  // an unknown unit counts as g/m²
        {1543, 10, 1543 + 120}, {1663, 0, 1543},   // Thick9 in lb6 to g/m²
        {1533, 0, kNone},  // THIN labels are no weight class of the settings
        {1544, 3, kNone},  // nor are THICK10 labels
        {12, 0, kNone},         {kNone, 0, kNone},
    };
    for (auto const& c : kCases) {
        EXPECT_EQ(GetWeightUnitLocalizationId(c.id, c.unit), c.answer) << c.id << " " << c.unit;
    }
}

TEST(Languages, LocaleNamesAndWindowsIds) {
    struct Case {
        int language;
        wchar_t const* locale;
        unsigned short windowsId;
    };
    const Case kCases[] = {
        {0, L"en_US", 0x0409}, {1, L"fr_FR", 0x040C}, {2, L"it_IT", 0x0410},
        {3, L"de_DE", 0x0407}, {4, L"es_ES", 0x040A}, {5, L"zh_CN", 0x0004},
        {6, L"ko_KR", 0x0412}, {7, L"zh_TW", 0x7C04}, {8, L"ja_JP", 0x0411},
    };
    for (auto const& c : kCases) {
        EXPECT_STREQ(GetLanguageLocaleName(Language(c.language)), c.locale);
        EXPECT_EQ(GetLanguageWindowsId(Language(c.language)), c.windowsId) << c.language;
        EXPECT_EQ(GetLanguageFromWindowsId(c.windowsId), Language(c.language)) << c.language;
    }
    EXPECT_EQ(GetLanguageLocaleName(Language(9)), nullptr);
    EXPECT_EQ(GetLanguageLocaleName(Language(-1)), nullptr);
}

TEST(Languages, OnlyTheTablesOwnIdentifiersAreRecognised) {
    // Regional variants and the other Chinese identifiers fall back to US English.
    for (unsigned const identifier :
         {0x0809u, 0x0C0Cu, 0x0804u, 0x0404u, 0x0C04u, 0x0000u, 0xFFFFu}) {
        EXPECT_EQ(GetLanguageFromWindowsId(static_cast<unsigned short>(identifier)),
                  PdLanguage_USEnglish)
            << identifier;
    }
}

// The table as the build made it from the PO files.

TEST(LocalizationTable, TheEndRowIsNullAndNoOtherPointerIs) {
    for (std::size_t column = 0; column < kLocalizationColumnCount; ++column) {
        EXPECT_EQ(kBuiltInLocalizations[kLocalizationEndRow][column], nullptr);
        for (std::size_t row = 0; row < kLocalizationEndRow; ++row) {
            ASSERT_NE(kBuiltInLocalizations[row][column], nullptr) << row << " " << column;
        }
    }
}

TEST(LocalizationTable, KeysAreUniqueAndPrefixed) {
    std::set<std::wstring_view> keys;
    for (unsigned long id = 0; id < kLocalizationEndRow; ++id) {
        std::wstring_view key = GetLocalizationKey(id);
        EXPECT_EQ(key.substr(0, 5), L"L10N_") << id;
        EXPECT_TRUE(keys.insert(key).second) << id;
    }
}

TEST(LocalizationTable, EveryCustomizedLabelHasItsBaseLabel) {
    constexpr std::wstring_view kCustomized = L"L10N_CUSTOMIZED_";
    int variants = 0;
    for (unsigned long id = 0; id < kLocalizationEndRow; ++id) {
        std::wstring_view key = GetLocalizationKey(id);
        if (key.substr(0, kCustomized.size()) != kCustomized) continue;
        ++variants;
        std::wstring base = L"L10N_" + std::wstring(key.substr(kCustomized.size()));
        unsigned long baseId = FindLocalizationId(base.c_str());
        ASSERT_NE(baseId, kNone) << id;
        EXPECT_EQ(GetCustomizedLocalizationId(baseId), id) << id;
    }
    EXPECT_EQ(variants, 81);
}

TEST(LocalizationTable, OnlyTheRowsMeantToBeEmptyHaveNoEnglishText) {
    // The second web address, and captions of group boxes whose first label names them.
    auto meantToBeEmpty = [](unsigned long id) {
        return id == 632 || (id >= 874 && id <= 899) || (id >= 901 && id <= 905);
    };
    for (unsigned long id = 0; id < kLocalizationEndRow; ++id) {
        bool empty = *LocalizeFeature(PdLanguage_USEnglish, id) == L'\0';
        EXPECT_EQ(empty, meantToBeEmpty(id)) << id << " " << GetLocalizationKey(id);
    }
}

TEST(LocalizationTable, NoLanguageLacksATextThatEnglishHas) {
    for (unsigned long id = 0; id < kLocalizationEndRow; ++id) {
        if (*LocalizeFeature(PdLanguage_USEnglish, id) == L'\0') continue;
        for (PdLanguage_e language : kAllLanguages) {
            EXPECT_NE(*LocalizeFeature(language, id), L'\0') << id << " " << language;
        }
    }
}

}  // namespace
