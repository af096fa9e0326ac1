#pragma once
// The process locale of the user-interface language. Only the texts follow it: numbers are
// never formatted under it, so LC_NUMERIC stays "C".

#include "core/features/localization.h"

// Sets every category but LC_NUMERIC to the language's locale ("fr_FR" in its UTF-8 form where
// there is one); a locale the machine lacks leaves "C.UTF-8". True when the language's locale
// was found.
[[nodiscard]] bool PdApplyLanguageLocale(PdLanguage_e language);
