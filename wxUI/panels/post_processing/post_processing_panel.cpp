#include "wxUI/panels/post_processing/post_processing_panel.h"

#include "core/features/l10n_ids.h"
#include "wxUI/binding/panel_table.h"

wxIMPLEMENT_DYNAMIC_CLASS(PostProcessingPanel, Base4Panels);

namespace {

// Choices and counts carry their icon on the left, check boxes on the right.
template <typename Dt>
constexpr PdPanelRow Choice() {
    return PdRow<Dt>(PdPanelControl::kChoice).Icons(kIconLeftCentred);
}
template <typename Dt>
constexpr PdPanelRow Count() {
    return PdRow<Dt>(PdPanelControl::kSpin).Icons(kIconLeftCentred);
}
template <typename Dt>
constexpr PdPanelRow Box() {
    return PdRow<Dt>(PdPanelControl::kCheckBox).Icons(kIconRightCentred);
}

constexpr PdPanelRow kRows[] = {
    Choice<DtDateStamp>(),
    Choice<DtDateStyle>(),
    Choice<DtTimeStyle>(),
    Choice<DtDatePosition>(),
    Choice<DtDateFont>(),
    Box<DtDatePrintOnOutside>(),
    Choice<DtDateColor>(),
    Choice<DtPageNumberingMode>(),
    Count<DtPageNumberingStartPage>(),
    Count<DtPageNumberingStartingNumber>(),
    Choice<DtPageNumberingStyle>(),
    Choice<DtPageNumberingPosition>(),
    Choice<DtPageNumberingFont>(),
    Box<DtPageNumberingPrintOnOutside>(),
    Choice<DtPageNumberingColor>(),
    Choice<DtSetNumberingMode>(),
    Count<DtSetNumberingStartingNumber>(),
    Choice<DtSetNumberingStyle>(),
    Choice<DtSetNumberingPosition>(),
    Choice<DtSetNumberingFontSize>(),
    Box<DtSetNumberingPrintOnOutside>(),
    Choice<DtSetNumberingColor>(),
};

constexpr PdGroupCaption kCaptions[] = {
    {"POSTPROCESSING_GRP_POSTPROCESSING", L10N_POSTPROCESSING_GRP_POSTPROCESSING},
    {"POSTPROCESSING_GRP_DATETIME", L10N_POSTPROCESSING_GRP_DATETIME},
    {"POSTPROCESSING_GRP_PAGENUMBERING", L10N_POSTPROCESSING_GRP_PAGENUMBERING},
    {"POSTPROCESSING_GRP_SETNUMBERING", L10N_POSTPROCESSING_GRP_SETNUMBERING},
};

}  // namespace

wxString const& PostProcessingPanel::GetPanelKey() const {
    static wxString const s_key = "POSTPROCESSING";
    return s_key;
}

std::span<PdPanelRow const> PostProcessingPanel::GetPanelRows() const { return kRows; }

void PostProcessingPanel::Initialize() {
    Base4Panels::Initialize();
    CaptionGroupBoxes(kCaptions);
}
