/*
 * Lists the PPD keywords the driver can set, with the choices of each, by walking the record's
 * members and reading their feature definitions. Each helper turns one definition into at most one
 * entry and appends it, so the result follows the order of the walk, with the offset option after
 * it.
 */
#include "pde/known_ppd_options.h"

#include "core/model/core_data_members.h"
#include "core/model/feature_of.h"

void GetAllKnownPpdOptionsFeatureGeneric(char const* keyword, PdEnumFeature const& feature,
                                         PdKnownPpdOptions_t& result) {
    if (keyword == nullptr) return;
    PdPpdOptionPairs_t pairs;
    // An option without a code is skipped and the rest still count: a, null, c gives two pairs.
    // The second bound caps the index at MaxOptions even if the count is larger.
    for (std::uint32_t i = 0; i < feature.optionCount && i < PdEnumFeature::MaxOptions; ++i) {
        if (char const* code = feature.options[i].entries.ppd) pairs.emplace_back(keyword, code);
    }
    if (!pairs.empty()) result.emplace_back(keyword, std::move(pairs));
}

template <typename T>
void GetAllKnownPpdOptionsRange(PdRangeFeature<T> const& feature, PdKnownPpdOptions_t& result) {
    char const* keyword = feature.entries.ppd;
    if (keyword == nullptr || feature.ppdChoices[0] == nullptr || feature.ppdChoices[1] == nullptr)
        return;
    PdPpdOptionPairs_t pairs;
    // Unlike the enumerated options, the first gap ends the list: 1, 2, null, 4 gives pairs for 1
    // and 2 only.
    for (char const* choice : feature.ppdChoices) {
        if (choice == nullptr) break;
        pairs.emplace_back(keyword, choice);
    }
    result.emplace_back(keyword, std::move(pairs));
}

// The header only declares the template, so the types that other files use have to be instantiated
// here.
template void GetAllKnownPpdOptionsRange(PdRangeFeature<unsigned> const&, PdKnownPpdOptions_t&);
template void GetAllKnownPpdOptionsRange(PdRangeFeature<int> const&, PdKnownPpdOptions_t&);

void PdGetAllKnownPpdOptions(PdKnownPpdOptions_t& result) {
    result.clear();
    PdCoreDataMember const& printerAndDevice = PdGetCoreDataMember<DtPIPrinterAndDeviceName>();
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        PdFeatureRef const feature = PdGetFeatureOf(member);
        // Compared by address, so this relies on both accessors handing out references to the same
        // member object.
        if (&member == &printerAndDevice) {
            // One setting, two PPD options.
            GetAllKnownPpdOptionsFeatureGeneric(gc_dfPIPrinterName.entries.ppd, gc_dfPIPrinterName,
                                                result);
            GetAllKnownPpdOptionsFeatureGeneric(gc_dfPIDeviceName.entries.ppd, gc_dfPIDeviceName,
                                                result);
        } else if (auto const* enumerated = feature.AsEnum()) {
            GetAllKnownPpdOptionsFeatureGeneric(enumerated->entries.ppd, *enumerated, result);
        } else if (auto const* range = feature.AsUnsigned()) {
            GetAllKnownPpdOptionsRange(*range, result);
        } else if (auto const* signedRange = feature.AsSigned()) {
            GetAllKnownPpdOptionsRange(*signedRange, result);
        }
    }
    GetAllKnownPpdOptionsFeatureGeneric(gc_dfOffset.entries.ppd, gc_dfOffset, result);
}
