#pragma once
// Option names of enumerated settings as they cross the two text forms of the record: the option
// list of the layout description, old option names, and the values of the Name=Value text.

#include <string>

#include "core/features/feature_types.h"

// ":" and the lower-cased identifier of each option name, in option order; a null name gives ":"
// alone, a definition without options the empty text.
std::string MakeEnumOptionsDescription(PdEnumFeature const& feature);
// The same, added to the end of `text`.
void AppendEnumOptionsDescription(std::string& text, PdEnumFeature const& feature);

// The current name of an option that an older build called otherwise ("Stitch": "False" is
// "None", "True" is "2Positions"; setting and option compared without case); other names pass
// unchanged. With `lower` the result is reduced to its lower-cased identifier.
std::string TranslateLegacyFeatureValue(std::string const& setting, std::string const& option,
                                        bool lower);

// The value of an enumerated setting from its text: the slot whose name equals the text exactly,
// or the number after the escape prefix of a value without a name; else the default option.
unsigned int ParseEnumFeatureValue(PdEnumFeature const& feature, std::string const& value);

// Whether a Name=Value text holds a complete pair named "MainPaperProfileCustomMediaColorName":
// only texts of builds that knew custom media colour names do.
bool HasCustomMediaColorName(std::string const& text);
