#pragma once

// Lookups on the built-in table of user-visible texts. A text is named by its id, the row number
// of the table; each row holds the text in nine languages and a symbolic key ("L10N_...").

// The user-interface language, in the order of the language feature's options.
enum PdLanguage_e : int {
    PdLanguage_USEnglish = 0,
    PdLanguage_French = 1,
    PdLanguage_Italian = 2,
    PdLanguage_German = 3,
    PdLanguage_Spanish = 4,
    PdLanguage_SimplifiedChinese = 5,
    PdLanguage_Korean = 6,
    PdLanguage_TraditionalChinese = 7,
    PdLanguage_Japanese = 8,
};

// The id that names no text.
inline constexpr unsigned long kPdNoLocalizationId = static_cast<unsigned long>(-1);

// The text of an id in a language; never null (empty for -1, the end row and ids past it).
// A language above 8 gives US English, a negative one GetAdditionalLocalization's text.
wchar_t const* LocalizeFeature(PdLanguage_e language, unsigned long id);

// The key of an id; null for the end row and ids past it.
wchar_t const* GetLocalizationKey(unsigned long id);

// The id whose key equals `key` (case-sensitive); -1 for null or an unknown key.
unsigned long FindLocalizationId(wchar_t const* key);

// The id of the "L10N_CUSTOMIZED_" variant of a label, which names its setting fully; -1 if none.
unsigned long GetCustomizedLocalizationId(unsigned long id);

// The id of the same media-weight class's label in weight unit `unit` (0 "gm2" to 10 "lb6"; a
// larger index counts as 0); -1 when `id` is no media-weight label.
unsigned long GetWeightUnitLocalizationId(unsigned long id, unsigned int unit);

// The locale name ("en_US", ...) of a language; null for a value above 8.
wchar_t const* GetLanguageLocaleName(PdLanguage_e language);

// The Windows language identifier of a language, read from the table's language-code row.
unsigned short GetLanguageWindowsId(PdLanguage_e language);

// The language with that Windows identifier; US English when none has it.
PdLanguage_e GetLanguageFromWindowsId(unsigned short identifier);
