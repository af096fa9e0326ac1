/*
 * Builds the lists of settings that are read-only or hidden, which differ between plug-in mode and
 * the other mode. The lists hold references to members of the given record, in a fixed order that
 * callers can see. PdGetModeTraits returns one list by number, and PdGetLockedTraits joins the
 * two.
 */
#include "core/uistate/mode_traits.h"

namespace {

using Traits = std::list<PdDataTraitReference>;

// The fold over the comma operator runs left to right, so the template arguments give the order of
// the list.
template <typename... Dt>
void Append(Traits& traits, PdCoreData const& record) {
    (traits.push_back(record.Member<Dt>()), ...);
}

// Kept as one group because three lists need the same five settings: both read-only lists and the
// plug-in hidden list.
void AppendPageSizeGroup(Traits& traits, PdCoreData const& record) {
    Append<DtPageSize, DtPageSizeName, DtPageSizeType, DtCustomPageSizeWidth,
           DtCustomPageSizeHeight>(traits, record);
}

Traits ReadOnlyTraits(PdCoreData const& record, bool plugInMode) {
    Traits traits;
    if (plugInMode) {
        Append<DtTab1SpaceAbove, DtTab1Height, DtTab1SpaceBelow, DtTab1FontName, DtTab1FontBold,
               DtTab1FontItalic, DtTab1FontSize, DtTab1LineSpacing, DtTab1Orientation,
               DtTab1Position, DtTab1TextPosition, DtTab2SpaceAbove, DtTab2Height, DtTab2SpaceBelow,
               DtTab2FontName, DtTab2FontBold, DtTab2FontItalic, DtTab2FontSize, DtTab2LineSpacing,
               DtTab2Orientation, DtTab2Position, DtTab2TextPosition>(traits, record);
    } else {
        Append<DtOrientation, DtNumCopies>(traits, record);
    }
    AppendPageSizeGroup(traits, record);
    return traits;
}

Traits HiddenTraits(PdCoreData const& record, bool plugInMode) {
    Traits traits;
    if (plugInMode) {
        Append<DtBookletBlankInsertion, DtNUpCount>(traits, record);
        AppendPageSizeGroup(traits, record);
        Append<DtJobForm, DtFormPrintPattern, DtFormRepeatMode, DtFormRepeatToPage, DtPrepend,
               DtAppend>(traits, record);
    } else {
        Append<DtPosterPrint, DtHorizontalOverlap, DtVerticalOverlap, DtPIDocumentId,
               DtPIPdfCreationDate, DtPdfxOutputIntent, DtPdfRip, DtTrimUsePdfTrimBox,
               DtUsePdfVt2FilePath, DtPdfVt2FilePath, DtEncryptPdf, DtPdfPassword, DtAddShowpage>(
            traits, record);
    }
    return traits;
}

}  // namespace

std::list<PdDataTraitReference> PdGetModeTraits(PdCoreData const& record, int kind,
                                                bool plugInMode) {
    if (kind == 0) return ReadOnlyTraits(record, plugInMode);
    if (kind == 1) return HiddenTraits(record, plugInMode);
    return {};
}

std::list<PdDataTraitReference> PdGetLockedTraits(PdCoreData const& record,
                                                  PdUiStateParams const* params) {
    if (params == nullptr) return {};
    Traits traits = ReadOnlyTraits(record, params->bPlugInMode);
    // Moves the nodes of the temporary list instead of copying them, and removes no duplicates. In
    // plug-in mode the five page size settings therefore appear twice.
    traits.splice(traits.end(), HiddenTraits(record, params->bPlugInMode));
    return traits;
}
