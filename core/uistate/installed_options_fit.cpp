#include "core/uistate/installed_options_fit.h"

#include <cstring>
#include <list>

#include "core/constraints/installable_options_fit.h"
#include "core/model/defaults.h"
#include "core/model/feature_of.h"
#include "core/model/verify.h"
#include "core/uistate/constrained_set_all.h"

namespace {

bool IsPickable(PdCoreData const& record, PdCoreDataMember const& member) {
    auto const* choices = PdGetFeatureOf(member).AsEnum();
    if (choices == nullptr) return true;
    long long const value = PdGetMemberNumber(record, member);
    return value >= 0 && value < choices->optionCount;
}

bool IsChosen(PdCoreData const& before, PdCoreData const& after, PdCoreDataMember const& member) {
    return std::memcmp(PdGetMemberBytes(before, member),
                       PdGetMemberBytes(PdGetCoreDefaults(), member), member.size) != 0 &&
           IsPickable(before, member) && IsPickable(after, member);
}

}  // namespace

PdInstalledOptionsFit PdFitToInstalledOptions(PdCoreData& record,
                                              PdInstallableOptions const& options,
                                              PdUiState& uiState, PdUiStateParams const* params,
                                              TvSharedPointer<BruFoPrinterData> printer) {
    // Repairing is what is wanted here: a record that needed it goes on as repaired.
    (void)PdVerifyCoreData(record);
    PdInstalledOptionsFit fit{record, record, {}};
    std::list<PdDataTraitReference> fitted;
    PdResetConstrainedToInstallableOptions(options, record, &fitted);
    uiState.Clear();
    uiState.Update(record, options, params);
    std::list<PdDataTraitReference> ruleChanges;
    PdConstrainedSetAll(record, &options, printer, uiState, ruleChanges);
    fit.after = record;
    for (PdCoreDataMember const& member : PdGetCoreDataMembers())
        if (PdIsTraitInTraits(fitted, member.trait(record)) &&
            IsChosen(fit.before, fit.after, member))
            fit.changed.push_back(&member);
    return fit;
}
