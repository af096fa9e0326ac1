#pragma once
// The one rule that turns a feature definition's option name into the name of its enumerator in
// the setting's enumeration (setting_enum_values.h): "1StapleLeft" becomes k1StapleLeft.

#include <string>
#include <vector>

#include "core/features/feature_types.h"

// `optionName` as a C++ identifier after the prefix k: letters, digits and underscores kept,
// every other character dropped and the letter after it upper-cased ("A4 (Rotated)" -> kA4Rotated,
// "2-up" -> k2Up); "+" becomes "Plus", "%" "Percent", "." between digits "_" (1.5 -> k1_5).
// A name that gives nothing is kOption.
std::string PdEnumeratorName(char const* optionName);

// The enumerator names of every option of `feature`, by index. Two options that would get the
// same name are told apart by their index ("kNone", "kNone_3").
std::vector<std::string> PdEnumeratorNames(PdEnumFeature const& feature);
