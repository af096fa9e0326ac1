#include "pde/front_end_installed_options.h"

#include "core/model/color_profiles.h"
#include "core/model/paper_profile.h"
#include "core/pdl/ppd_code_changes.h"
#include "core/uistate/installed_options_fit.h"
#include "pde/core_data_parts.h"
#include "pde/input_slot_keys.h"

std::vector<std::string> PdeFitToInstalledOptions(PdePrintSettings& settings,
                                                  PdInstallableOptions const& options) {
    std::optional<std::string> const text = PdeJoinCoreDataParts(settings);
    if (!text || text->empty()) return {};
    PdCoreData record = PdeDecodeCoreData(*text);
    // The window's own page sizes and profiles are its to read; a job's settings name none.
    std::list<PdPageSizeData> const pageSizes;
    PdPaperProfiles_t const paperProfiles;
    PdColorProfiles_t const colorProfiles;
    PdUiStateParams const params{.pPageSizes = &pageSizes,
                                 .pPaperProfiles = &paperProfiles,
                                 .pColorProfiles = &colorProfiles};
    PdUiState state;
    TvSharedPointer<BruFoPrinterData> const printer(
        new BruFoPrinterData(pageSizes, paperProfiles, colorProfiles, false));
    PdInstalledOptionsFit const fit =
        PdFitToInstalledOptions(record, options, state, &params, printer);
    PdeWriteCoreDataParts(record, settings);
    // The panel takes the tray of the print settings over the record's, as a print dialog's.
    if (record.Member<DtInputSlot>().Val() != fit.before.Member<DtInputSlot>().Val())
        PdeWriteInputSlot(record, settings);
    return PdPpdCodeChanges(fit.before, fit.after, fit.changed, kPdInstalledOptionsCause);
}
