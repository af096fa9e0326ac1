#include "core/model/installed_option_traits.h"

#include "core/model/installable_options.h"

std::list<PdDataTraitReference> PdInstalledOptionTraits(PdInstallableOptions const& options) {
    std::list<PdDataTraitReference> traits;
#define PD_INSTALLABLE_OPTION(Index, Name, Storage) \
    if constexpr ((Index) != 0) traits.push_back(options.Member<Dt##Name>());
#include "core/model/installable_options_members.def"
    return traits;
}
