#pragma once
// The choice the settings record states for each PPD option a feature of the job can set: every
// option the record's PPD code names, and the page size for "PageSize", "PageRegion" and
// "CustomPageSize", so that no feature of the job says another choice than the PJL header.

#include <map>
#include <string>
#include <string_view>

#include "core/model/core_data.h"

// The feature the record writes in place of one of the job's: its PPD option and choice.
struct PdRecordFeature {
    std::string keyword;
    std::string choice;
};

class PdRecordFeatures {
public:
    explicit PdRecordFeatures(PdCoreData const& record);

    // What the record writes for the job's feature `keyword` `choice`; null when the record
    // states no choice for that option or the feature already says the record's.
    PdRecordFeature const* Differing(std::string_view keyword, std::string_view choice) const;

private:
    std::map<std::string, PdRecordFeature, std::less<>> m_features;
};
