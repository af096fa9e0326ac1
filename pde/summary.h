#pragma once
// The print dialog's summary lines of a settings record: one (label, value) line per setting
// that has a PPD option and a labelled value, in record order, in one language.

#include <string>
#include <utility>
#include <vector>

#include "core/features/feature_types.h"
#include "core/features/localization.h"
#include "core/model/core_data.h"

using PdSummaryLines_t = std::vector<std::pair<std::string, std::string>>;

// What every converter of one summary shares.
class LocalizeContext {
public:
    // Takes the measuring unit of the user's locale.
    LocalizeContext(PdSummaryLines_t& lines, PdCoreData const& core, PdLanguage_e lang);
    // With a measuring unit of the caller.
    LocalizeContext(PdSummaryLines_t& lines, PdCoreData const& core, PdLanguage_e lang,
                    PdMeasureUnit_e unit);

    PdSummaryLines_t* output;
    PdCoreData const* record;
    PdLanguage_e language;
    PdMeasureUnit_e measuringUnit;
};

// The text of an id in the language as UTF-8, and the flag passed in.
std::pair<std::string const, bool> DoLocalize(PdLanguage_e language, unsigned long id, bool flag);

// The label of option `value`; an empty text for a value outside the options.
template <typename T>
std::pair<std::string const, bool> GetLocalizedOption(PdLanguage_e language,
                                                      PdEnumFeature const& feature, T value) {
    if (static_cast<unsigned long long>(value) >= feature.optionCount ||
        static_cast<unsigned long long>(value) >= PdEnumFeature::MaxOptions)
        return {std::string(), true};
    return DoLocalize(language, static_cast<unsigned long>(feature.options[value].labelId), true);
}

// Appends the line of an enumerated setting: its label and its option's label.
void ConvertToSummaryFeature(unsigned value, PdEnumFeature const& feature,
                             LocalizeContext const& context);
// The target paper size: the custom size (the value after the last option) as the record's
// target-size name and its dimensions in centimetres or inches.
void ConvertToSummaryFeature(DtTargetPaperSize const& setting, PdEnumFeature const& feature,
                             LocalizeContext const& context);

// Appends the line of a numeric setting: its value in whole displayed units.
template <typename T, typename U>
void ConvertToSummaryRange(T value, PdRangeFeature<U> const& feature,
                           LocalizeContext const& context);

// Clears `lines` and appends the summary lines of the record.
void PDConvertToSummary(PdCoreData const& record, PdSummaryLines_t& lines, PdLanguage_e language);
