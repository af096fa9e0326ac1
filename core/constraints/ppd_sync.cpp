#include "core/constraints/ppd_sync.h"

#include <cups/ppd.h>

#include "core/constraints/constrained_set.h"
#include "core/features/feature_definitions.h"
#include "core/model/printer_ppd.h"

namespace {

constexpr std::uint32_t kDefaultDuplexOn = 0;
constexpr std::uint32_t kDefaultDuplexOff = 1;

bool IsDefaultDuplexMarked(ppd_file_t* ppd, std::uint32_t option) {
    using L = PdPdlLanguages;
    return ppdIsMarked(ppd, gc_dfDefaultDuplex.entries.GetPdlCode(L::PdlPpd),
                       gc_dfDefaultDuplex.options[option].entries.GetPdlCode(L::PdlPpd)) != 0;
}

// Sets Dt to `value` through the constraint engine unless it already holds it.
template <typename Dt>
bool ConstrainedSetIfOther(PdCoreData& record, typename Dt::ConstMember_t value,
                           PdInstallableOptions const* options,
                           std::list<PdDataTraitReference>* changed) {
    if (record.Member<Dt>() == value) return false;
    PdConstrainedSet<Dt>(record, value, changed, options, PdConstrainedSetFlagsNone, nullptr);
    return true;
}

}  // namespace

bool PdNeedsPpdSync(PdCoreData const& record) {
    return record.Member<DtCoreDataLoadedFromPdUi>() != PdCoreDataLoadedFromPdUi_e::kTrue;
}

bool PdSyncWithPpdFile(PdCoreData& record, PdInstallableOptions const* options,
                       PdPpdSyncMode_e mode, ppd_file_t* ppd,
                       std::list<PdDataTraitReference>* changed) {
    if (!PdNeedsPpdSync(record)) return false;
    if (mode != PdPpdSyncMode_e::DuplexOnly)
        record.Member<DtCoreDataLoadedFromPdUi>().Set(PdCoreDataLoadedFromPdUi_e::kTrue);

    bool duplexChanged = false;
    if (ppd != nullptr) {
        bool const on = IsDefaultDuplexMarked(ppd, kDefaultDuplexOn);
        bool const off = IsDefaultDuplexMarked(ppd, kDefaultDuplexOff);
        if (on != off)
            duplexChanged = ConstrainedSetIfOther<DtDuplex>(
                record, on ? PdDuplex_e::kTrue : PdDuplex_e::kFalse, options, changed);
    }
    if (mode == PdPpdSyncMode_e::PlugIn) {
        if (options != nullptr && options->Member<DtFactoryDefaultModeFaceUp>() ==
                                      PdFactoryDefaultModeFaceUp_e::kInstalled)
            ConstrainedSetIfOther<DtFaceUp>(record, PdFaceUp_e::kTrue, options, changed);
        ConstrainedSetIfOther<DtFullBleed>(record, PdFullBleed_e::kTrue, options, changed);
    }
    return duplexChanged;
}

bool PdSyncWithPpd(PdCoreData& record, PdInstallableOptions const& options,
                   std::string const& printerId, PdPpdSyncMode_e mode) {
    if (printerId.empty()) return false;
    PdPpdHandle_t const ppd = PdOpenPrinterPpd(printerId);
    if (ppd != nullptr) ppdMarkDefaults(ppd.get());
    return PdSyncWithPpdFile(record, &options, mode, ppd.get(), nullptr);
}
