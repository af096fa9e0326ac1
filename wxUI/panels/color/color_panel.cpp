#include "wxUI/panels/color/color_panel.h"

#include "core/features/l10n_ids.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/panel_value_controls.h"
#include "wxUI/controls/text_converters.h"

wxIMPLEMENT_DYNAMIC_CLASS(ColorPanel, Base4Panels);

namespace {

// A quarter of the fields' bytes, so that a full text fits even at four bytes a character.
// Colour names refuse the characters of file names and lists; the comment only line breaks
// and double quotes.
constexpr PdTextLimits kColorName{0, 62, kTvCcTextNoFileNameMarks};
constexpr PdTextLimits kComment{0, 200, 0};

constexpr PdSpinUnits kLinesUnits = PdCountUnits(L10N_LBL_NUMLINESUNIT);
constexpr PdSpinUnits kPointsUnits = PdCountUnits(L10N_LBL_JOBCHARSIZEUNIT);

// Left of the multi-line comment, level with its first line.
constexpr PdIconPlacement kIconLeftTop{kConstraintIconLeft};

template <typename Dt>
constexpr PdPanelRow ColorName() {
    return PdRow<Dt>(PdPanelControl::kText)
        .Icons(kIconLeftCentred)
        .Text(kColorName)
        .Lists(kPanelFeaturesBound);
}

// On another parent a mapping switch brings its colour name and becomes its label.
template <typename Name>
constexpr PdPanelRow kColorNameRow = ColorName<Name>();

template <typename Dt, typename Name>
constexpr PdPanelRow Mapping() {
    return PdCheckBoxRow<Dt>().LabelsPartner(kColorNameRow<Name>);
}

// In the order the panel lists them: the printed items by the columns of their grid, the
// toner-save item behind screening.
constexpr PdPanelRow kRows[] = {
    // The mode's icon right of its label, in the room the layout keeps there.
    PdRadioRow<DtColorMode>()
        .Icons(kIconRightCentredApart, kIconLeftCentred)
        .IconBesideLabel()
        .ChoiceElsewhere()
        .ListedPerPlace(),
    Mapping<DtCyanMapping, DtCyanMappingColor>(),
    ColorName<DtCyanMappingColor>(),
    Mapping<DtMagentaMapping, DtMagentaMappingColor>(),
    ColorName<DtMagentaMappingColor>(),
    Mapping<DtYellowMapping, DtYellowMappingColor>(),
    ColorName<DtYellowMappingColor>(),
    Mapping<DtBlackMapping, DtBlackMappingColor>(),
    ColorName<DtBlackMappingColor>(),
    PdCheckBoxRow<DtSeparation>(),
    PdChoiceRow<DtColorPatch>(),
    PdChoiceRow<DtJobInfo>(),
    PdSpinRow<DtNumLines>(kLinesUnits),
    PdSpinRow<DtJobCharSize>(kPointsUnits),
    PdCheckBoxRow<DtBackgroundTransparency>(),
    PdCheckBoxRow<DtPIDateTime>(),
    PdCheckBoxRow<DtPIJobName>(),
    PdCheckBoxRow<DtPIUserName>(),
    PdCheckBoxRow<DtPIPrinterAndDeviceName>(),
    PdCheckBoxRow<DtPIRomVersion>(),
    PdCheckBoxRow<DtPILastCalDate>(),
    PdCheckBoxRow<DtPIRGBProcess>(),
    PdCheckBoxRow<DtPICMYKProcess>(),
    PdCheckBoxRow<DtPIToneCurve>(),
    PdCheckBoxRow<DtPIPureBlack>(),
    PdCheckBoxRow<DtPIBlackOverprint>(),
    PdCheckBoxRow<DtPISpotColor>(),
    PdCheckBoxRow<DtPIAltColor>(),
    PdCheckBoxRow<DtPIScreen>(),
    PdCheckBoxRow<DtPITonerSave>(),
    PdCheckBoxRow<DtPIDocumentId>(),
    PdCheckBoxRow<DtPIPdfCreationDate>(),
    PdRow<DtPIComment>(PdPanelControl::kText).Icons(kIconLeftTop, kIconLeftCentred).Text(kComment),
};

constexpr PdPanelCaption kCaptions[] = {
    {"COLOR_GRP_COLOR", L10N_COLOR_GRP_COLOR},
    {"COLOR_GRP_COLORMAPPING", L10N_COLOR_GRP_COLORMAPPING},
    {"COLOR_GRP_CONTROLBAR", L10N_COLOR_GRP_CONTROLBAR},
    {"COLOR_GRP_PRINTEDITEMS", L10N_COLOR_GRP_PRINTEDITEMS},
};

}  // namespace

std::span<PdPanelRow const> ColorPanel::GetPanelRows() const { return kRows; }

void ColorPanel::Initialize() {
    Base4Panels::Initialize();
    PdCaptionPanelBoxes(*this, kCaptions);
}
