#pragma once
// What the defaults take from the system: the user-interface language from the user's preferred
// languages and the measuring unit and page size from the locale's measurement system. Each is
// looked up once per process and kept, also when the user's settings change later.

#include <string>
#include <vector>

#include "core/features/localization.h"
#include "core/model/setting_enums.h"

// The argument of the default lookups; not used.
enum PdDefault_e : unsigned int;

// The language of the first preferred language tag ("fr-CA", "zh_HK") that names one; English
// when none does. Codes compare case-sensitively.
PdLanguage_e PdDetectLanguage(std::vector<std::string> const& preferredLanguages);

// The user-interface language from the user's preferred languages.
PdLanguage_e PdGetAutoDetectedLanguage();
// Metric when the locale measures in metric units, imperial otherwise.
PdMeasureUnit_e PdGetDefaultMeasuringUnit(PdDefault_e = {});
// Letter for imperial units, A4 for metric.
PdPageSize_e PdGetDefaultPageSize(PdDefault_e = {});

// For the filter, which has no user locale: before the first lookup, makes the three lookups
// give English, metric and A4 without consulting the system.
void PdUseFilterLocale();

// For a program that prints on one queue: before the first lookup, makes the default page size
// that of the queue's paper region, Letter for a default paper of the inch region and A4 for any
// other, whatever the locale measures in; so the record's paper defaults are the queue's on
// every way a job takes to it.
void PdUseQueuePaperRegion(PdPageSize_e queuePaper);

// The next lookups consult the system (or its test overrides) again, as in a new process.
void PdForgetSystemLookupsForTesting();
