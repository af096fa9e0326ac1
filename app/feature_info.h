#pragma once
// The feature-info string: the settings of the application's record that differ from a
// baseline and that the user interface shows, each as its label and value text in the language
// a plug-in host asks for.

#include <list>
#include <string>
#include <utility>

#include "core/features/localization.h"
#include "core/model/core_data.h"

class PrinterDriverApp;

// Label and value text, UTF-8. An entry with an empty label continues the entry before it.
using PdFeatureInfoEntry = std::pair<std::string, std::string>;
using PdFeatureInfoEntries = std::list<PdFeatureInfoEntry>;

// Empties `entries`, then runs the step of every setting in record order against the
// application's current record, UI state, measurement unit and profiles.
void ConvertToFeatureInfo(PrinterDriverApp& app, PdLanguage_e language, PdCoreData const& baseline,
                          PdFeatureInfoEntries& entries);

// "JSIV=10;", then each entry as its label's bytes in upper-case hexadecimal, "=" and its
// value's bytes likewise, entries separated by ";". Pure ASCII.
std::string EncodeFeatureInfoString(PdFeatureInfoEntries const& entries);
