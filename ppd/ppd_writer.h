#pragma once
// The printer's PPD files, written from the feature definitions and the localisation table: every
// PPD keyword and choice the definitions name, the page sizes with their dimensions and the
// installable options, with the texts in the file's language.

#include <string>

#include "core/features/localization.h"

// The PPD's file name: "LYN4080J.ppd" for Japanese, "LYN4080_.ppd" for every other language.
std::string PdGetPrinterPpdFileName(PdLanguage_e language);

// The whole PPD text; Japanese gives the Japanese file, every other language the English one.
std::string PdWritePrinterPpd(PdLanguage_e language);

// The invocation code of a choice of a driver option: it stores the PostScript value in the job's
// feature dictionary, creating the dictionary when the job has none yet.
std::string PdMakePpdChoiceCode(char const* keyword, std::string const& psValue);
