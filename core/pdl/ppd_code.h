#pragma once
// The PPD option choices that represent a settings record: (main keyword without "*", option
// keyword) pairs in a fixed order, as the print dialog marks them and the filter substitutes
// them into a job.

#include <list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/features/feature_types.h"
#include "core/model/core_data.h"
#include "core/model/data_trait.h"

using PdPpdCodePairs_t = std::vector<std::pair<std::string, std::string>>;

// Clears `pairs` and appends the pair of every setting that has a PPD keyword and whose value
// maps to an option. With `traits`, only the settings in that list (filled against this very
// record) are converted.
void PdConvertToPpdCode(PdCoreData const& record, PdPpdCodePairs_t& pairs,
                        std::list<PdDataTraitReference> const* traits);

// The record's page size as a choice of the PPD's "PageSize" and "PageRegion" options: the size's
// name, or for a custom size "Custom." with its width and height in points
// ("Custom.595.28x841.89"), as CUPS names a custom page size.
std::string PdPageSizePpdChoice(PdCoreData const& record);

// The main keyword a definition writes into the PPD; null when it has none.
char const* PdPpdKeyword(PdPdlLanguages const& entries);

// Whether a text can stand as a PPD option keyword: 1 to 40 printable ASCII characters without
// blanks, ":" or "/".
bool PdIsValidPpdOptionKeyword(std::string_view text);
