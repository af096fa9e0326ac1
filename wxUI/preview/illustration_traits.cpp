/*
 * Lists for each illustration the settings its picture depends on, as references appended to the
 * caller's list. The lists match those of the keys in illustration_keys.h, setting for setting and
 * in the same order, but are written out separately: a setting added to a key has to be added here
 * too.
 */
#include "wxUI/preview/illustration_traits.h"

namespace {

// The comma fold runs left to right, so entries follow the order of the template arguments; what
// the list already holds is kept.
template <typename... Dt>
void Append(const PdCoreData& core, PdTraitList& traits) {
    (traits.emplace_back(core.Member<Dt>()), ...);
}

}  // namespace

void AddPosterPrintTraits(const PdCoreData& core, PdTraitList& traits) {
    Append<DtPosterPrint>(core, traits);
}

void AddPerfectBindingTraits(const PdCoreData& core, PdTraitList& traits) {
    Append<DtPerfectBindMode, DtPerfectBindDuplex>(core, traits);
}

void AddCoverTraits(const PdCoreData& core, PdTraitList& traits) {
    Append<DtPIFrontCoverTray, DtFrontCoverTray, DtFrontCoverPrinted, DtPIBackCoverTray,
           DtBackCoverTray, DtBackCoverPrinted, DtDuplex>(core, traits);
}

void AddFormsTraits(const PdCoreData& core, PdTraitList& traits) {
    Append<DtFormPrintPattern, DtJobForm, DtJobFormPageCount>(core, traits);
}

// Offsets are listed like other settings, since sign classes matter only when keys are compared: a
// cut length going from 5 to 900 is a listed change, yet finds the same cached picture.
void AddCutMarksTraits(const PdCoreData& core, PdTraitList& traits) {
    Append<DtCutMarks, DtCutMarkScope, DtCutMarkType, DtCutLength, DtCutMarkHoriShift,
           DtCutMarkVertShift, DtOrientation, DtLayout, DtNUpCount, DtTrimLine, DtTrimUsePdfTrimBox,
           DtTrimLineSize, DtTrimLineCustomPageSizeWidth, DtTrimLineCustomPageSizeHeight,
           DtTrimLineColor, DtTrimLineMargin>(core, traits);
}

void AddPrintPositionTraits(const PdCoreData& core, PdTraitList& traits) {
    Append<DtPrintPosition>(core, traits);
}

void AddShiftingTraits(const PdCoreData& core, PdTraitList& traits) {
    Append<DtImageShiftType, DtHorizontalShift, DtVerticalShift, DtHorizontalShiftBack,
           DtVerticalShiftBack, DtDuplex, DtNUpCount, DtLayout, DtOrientation, DtBinding>(core,
                                                                                          traits);
}

void AddCollateTraits(const PdCoreData& core, PdTraitList& traits) {
    Append<DtCollate>(core, traits);
}

void AddFoldTraits(const PdCoreData& core, PdTraitList& traits) {
    Append<DtFold, DtFoldDirection, DtStitch, DtTrim>(core, traits);
}

// The paper sides in PrintPreviewImageKey are computed, not settings, so they have no entry here.
void AddPrintPreviewTraits(const PdCoreData& core, PdTraitList& traits) {
    Append<DtLayout, DtBinding, DtOrientation, DtDuplex, DtPunch, DtStaple, DtStitch, DtRingBinding,
           DtPrintedSideFirst, DtPrintedSideLast, DtNUpCount, DtNTo1, DtColorMode,
           DtTargetPaperSize, DtPageSize, DtCustomPageSizeWidth, DtCustomPageSizeHeight>(core,
                                                                                         traits);
}
