/*
 * Builds a map from PPD option keyword to the feature the settings record states for it, and looks
 * the job's features up there. The constructor enters the record's PPD pairs first and the page
 * size after them; `emplace` keeps an entry that is already there. `Differing` hands out a pointer
 * into the map, so it must not outlive the object.
 */
#include "filter/record_features.h"

#include "core/pdl/ppd_code.h"

namespace {

// The options that set the page size; a custom size is the "PageSize" option's.
constexpr std::string_view kPageSizeKeywords[] = {"PageSize", "PageRegion", "CustomPageSize"};

}  // namespace

PdRecordFeatures::PdRecordFeatures(PdCoreData const& record) {
    PdPpdCodePairs_t pairs;
    PdConvertToPpdCode(record, pairs, nullptr);
    for (auto& [keyword, choice] : pairs)
        m_features.emplace(keyword, PdRecordFeature{keyword, choice});
    std::string const size = PdPageSizePpdChoice(record);
    if (size.empty()) return;
    bool const custom = size.starts_with("Custom.");
    for (std::string_view const keyword : kPageSizeKeywords) {
        // With the size "Letter", "PageRegion" leads to PageRegion Letter and "CustomPageSize" to
        // PageSize Letter; with a "Custom." size all three lead to the "PageSize" option.
        bool const named = keyword != "CustomPageSize" && !custom;
        m_features.emplace(keyword,
                           PdRecordFeature{named ? std::string(keyword) : "PageSize", size});
    }
}

PdRecordFeature const* PdRecordFeatures::Differing(std::string_view keyword,
                                                   std::string_view choice) const {
    auto const found = m_features.find(keyword);
    if (found == m_features.end()) return nullptr;
    PdRecordFeature const& feature = found->second;
    // The keyword counts too: a feature filed under another option's name differs even when the
    // choice is the same.
    return feature.keyword == keyword && feature.choice == choice ? nullptr : &feature;
}
