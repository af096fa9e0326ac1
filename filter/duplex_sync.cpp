#include "filter/duplex_sync.h"

#include "core/constraints/constrained_set.h"

bool SyncDefaultDuplexFromPpd(PdCoreData& record, ppd_file_t* ppd,
                              std::list<PdDataTraitReference>* changed) {
    if (record.Member<DtCoreDataLoadedFromPdUi>().Val() == 1 || ppd == nullptr) return false;
    bool const on = ppdIsMarked(ppd, "VUOpDefaultDuplex", "On") != 0;
    bool const off = ppdIsMarked(ppd, "VUOpDefaultDuplex", "Off") != 0;
    if (on == off) return false;
    auto const duplex = static_cast<PdDuplex_e>(on ? 1 : 0);
    if (record.Member<DtDuplex>().Enum() == duplex) return false;
    PdConstrainedSet<DtDuplex>(record, duplex, changed, nullptr, PdConstrainedSetFlagsNone,
                               nullptr);
    return true;
}
