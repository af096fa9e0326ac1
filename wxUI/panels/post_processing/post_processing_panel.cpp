#include "wxUI/panels/post_processing/post_processing_panel.h"

#include "core/features/l10n_ids.h"
#include "wxUI/binding/panel_table.h"

wxIMPLEMENT_DYNAMIC_CLASS(PostProcessingPanel, Base4Panels);

namespace {

constexpr PdPanelRow kRows[] = {
    PdChoiceRow<DtDateStamp>(),
    PdChoiceRow<DtDateStyle>(),
    PdChoiceRow<DtTimeStyle>(),
    PdChoiceRow<DtDatePosition>(),
    PdChoiceRow<DtDateFont>(),
    PdCheckBoxRow<DtDatePrintOnOutside>(),
    PdChoiceRow<DtDateColor>(),
    PdChoiceRow<DtPageNumberingMode>(),
    PdSpinRow<DtPageNumberingStartPage>(),
    PdSpinRow<DtPageNumberingStartingNumber>(),
    PdChoiceRow<DtPageNumberingStyle>(),
    PdChoiceRow<DtPageNumberingPosition>(),
    PdChoiceRow<DtPageNumberingFont>(),
    PdCheckBoxRow<DtPageNumberingPrintOnOutside>(),
    PdChoiceRow<DtPageNumberingColor>(),
    PdChoiceRow<DtSetNumberingMode>(),
    PdSpinRow<DtSetNumberingStartingNumber>(),
    // Its numbering styles are wider than the layout's choice in every language; their row spans
    // the group with a label as wide as the columns' (the gap between the columns is left out of
    // its shares), so the choice starts in its column, as wide as its widest item.
    PdChoiceRow<DtSetNumberingStyle>().FitWidestItem(),
    PdChoiceRow<DtSetNumberingPosition>(),
    PdChoiceRow<DtSetNumberingFontSize>(),
    PdCheckBoxRow<DtSetNumberingPrintOnOutside>(),
    PdChoiceRow<DtSetNumberingColor>(),
};

constexpr PdPanelCaption kCaptions[] = {
    {"POSTPROCESSING_GRP_POSTPROCESSING", L10N_POSTPROCESSING_GRP_POSTPROCESSING},
    {"POSTPROCESSING_GRP_DATETIME", L10N_POSTPROCESSING_GRP_DATETIME},
    {"POSTPROCESSING_GRP_PAGENUMBERING", L10N_POSTPROCESSING_GRP_PAGENUMBERING},
    {"POSTPROCESSING_GRP_SETNUMBERING", L10N_POSTPROCESSING_GRP_SETNUMBERING},
};

}  // namespace

std::span<PdPanelRow const> PostProcessingPanel::GetPanelRows() const { return kRows; }

void PostProcessingPanel::Initialize() {
    Base4Panels::Initialize();
    PdCaptionPanelBoxes(*this, kCaptions);
}
