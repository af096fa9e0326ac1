#include "core/model/installable_options_kinds.h"

#include "core/model/installable_options.h"

int GetStackerKind(PdInstallableOptions const& options) {
    const int stacker = options.Member<DtStacker>().Val();
    return stacker >= 1 && stacker <= 3 ? stacker : 0;
}

int GetPunchUnitKind(PdInstallableOptions const& options) {
    const int unit = options.Member<DtPunchUnit>().Val();
    if (unit >= 1 && unit <= 4) return 2;
    if (unit >= 5 && unit <= 8) return 1;
    return 0;
}
