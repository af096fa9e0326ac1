#include "core/pdl/pjl_export_order.h"

#include <vector>

#include "core/model/core_data_members.h"
#include "core/model/feature_of.h"
#include "core/pdl/pjl_color_config.h"
#include "core/pdl/pjl_setting_converters.h"

namespace {

enum class Own : unsigned char { Unconverted, DefaultWord, Special };

// A setting that its own definition does not convert.
struct OwnStep {
    unsigned index;  // the setting's index in the member table
    Own kind;
    char const* text;
    PjlStepConverter_t convert;
};

template <typename Dt>
constexpr OwnStep Special(char const* name, PjlStepConverter_t convert) {
    return {PdCoreDataMemberOf<Dt>::sc_nIndex, Own::Special, name, convert};
}
template <typename Dt>
constexpr OwnStep DefaultWord(char const* word) {
    return {PdCoreDataMemberOf<Dt>::sc_nIndex, Own::DefaultWord, word, nullptr};
}
template <typename Dt>
constexpr OwnStep Unconverted() {
    return {PdCoreDataMemberOf<Dt>::sc_nIndex, Own::Unconverted, nullptr, nullptr};
}

// In record order. Every other setting is converted by its own definition.
constexpr OwnStep sc_ownSteps[] = {
    Special<DtOrientation>("ConvertPjlOrientation", nullptr),
    Special<DtMainPaperProfileIndex>("ConvertPjlMainPaperProfileIndex", nullptr),
    Special<DtBookletSplittingPages>("ConvertPjlBookletSplittingPages", nullptr),
    Special<DtHorizontalOverlap>("ConvertPjlHorizontalOverlap", nullptr),
    Special<DtVerticalOverlap>("ConvertPjlVerticalOverlap", nullptr),
    Special<DtTargetPaperSize>("ConvertPjlTargetPaperSize", nullptr),
    Special<DtCustomTargetPaperSizeWidth>("ConvertPjlCustomTargetPaperSizeWidth", nullptr),
    Special<DtCustomTargetPaperSizeHeight>("ConvertPjlCustomTargetPaperSizeHeight", nullptr),
    Special<DtScaleToFit>("ConvertPjlScaleToFit", nullptr),
    Special<DtZoom>("ConvertPjlZoom", nullptr),
    Special<DtStaple>("ConvertPjlStaple", nullptr),
    Special<DtPunch>("ConvertPjlPunch", nullptr),
    Special<DtPrintedSideFirst>("ConvertPjlPrintedSideFirst", nullptr),
    Special<DtPrintedSideLast>("ConvertPjlPrintedSideLast", nullptr),
    Special<DtNumCopies>("ConvertPjlNumCopies", nullptr),
    Special<DtDivideOutputPages>("ConvertPjlDivideOutputPages", nullptr),
    Special<DtOffsetCopies>("ConvertPjlOffset", nullptr),
    Special<DtFold>("ConvertPjlFold", nullptr),
    Special<DtSlit>("ConvertPjlSlit", nullptr),
    Special<DtCrease>("ConvertPjlCrease", nullptr),
    Special<DtMediaTypeAuto>("ConvertPjlMediaType", nullptr),
    Special<DtMediaWeightAuto>("ConvertPjlMediaWeight", nullptr),
    Special<DtMediaColorAuto>("ConvertPjlMediaColor", nullptr),
    Special<DtCustomMediaColorNameAuto>("ConvertPjlCustomMediaColorName", nullptr),
    Special<DtMediaPrepunchedAuto>("ConvertPjlMediaPrepunched", nullptr),
    Special<DtWeightUnitAuto>("ConvertPjlWeightUnit", nullptr),
    Unconverted<DtCustomMediaColorNameTray1>(),
    Unconverted<DtCustomMediaColorNameTray2>(),
    Unconverted<DtCustomMediaColorNameTray3>(),
    Unconverted<DtCustomMediaColorNameTray4>(),
    Unconverted<DtCustomMediaColorNameTray5>(),
    Unconverted<DtCustomMediaColorNamePITray1>(),
    Unconverted<DtCustomMediaColorNamePITray2>(),
    Unconverted<DtCustomMediaColorNameMBT>(),
    Special<DtHeaderPage>("ConvertPjlHeaderPage", nullptr),
    Special<DtPIFrontCoverTray>("ConvertPjlPIFrontCover", nullptr),
    Unconverted<DtPIFrontCoverPaperProfileCustomMediaColorName>(),
    Special<DtFrontCoverTray>("ConvertPjlFrontCover", nullptr),
    Unconverted<DtFrontCoverPaperProfileCustomMediaColorName>(),
    Special<DtBackCoverTray>("ConvertPjlBackCover", nullptr),
    Unconverted<DtBackCoverPaperProfileCustomMediaColorName>(),
    Special<DtPIBackCoverTray>("ConvertPjlPIBackCover", nullptr),
    Unconverted<DtPIBackCoverPaperProfileCustomMediaColorName>(),
    Special<DtPerfectBindTray>("ConvertPjlPerfectBindTray", nullptr),
    Special<DtPerfectBindPaperSize>("ConvertPjlPerfectBindPaperSize", nullptr),
    Special<DtPerfectBindPaperProfileIndex>("ConvertPjlPerfectBindPaperProfileIndex", nullptr),
    Unconverted<DtPerfectBindPaperProfileCustomMediaColorName>(),
    Special<DtChapterMode>("ConvertPjlChapterMode", nullptr),
    Unconverted<DtChapterPages>(),
    Special<DtPageSpecificRepeatToPage>("ConvertPjlPageSpecificRepeat", nullptr),
    Special<DtPageSpecificTrays>("ConvertPjlPageSpecificTrays", nullptr),
    Special<DtTabImageShift>("ConvertPjlTabImageShift", nullptr),
    Special<DtCyanMapping>("ConvertPjlCyanMapping", nullptr),
    Special<DtMagentaMapping>("ConvertPjlMagentaMapping", nullptr),
    Special<DtYellowMapping>("ConvertPjlYellowMapping", nullptr),
    Special<DtBlackMapping>("ConvertPjlBlackMapping", nullptr),
    Unconverted<DtCyanMappingColor>(),
    Unconverted<DtMagentaMappingColor>(),
    Unconverted<DtYellowMappingColor>(),
    Unconverted<DtBlackMappingColor>(),
    Special<DtColorPatch>("ConvertPjlColorPatch", nullptr),
    Special<DtJobInfo>("ConvertPjlJobInfo", nullptr),
    Special<DtPIComment>("ConvertPjlJobComment", nullptr),
    Special<DtColorManagement>("ConvertPjlColorConfiguration", nullptr),
    Unconverted<DtColorConfigurationPresets>(),
    Unconverted<DtRGBDeviceLinkProfileImage>(),
    Unconverted<DtRGBDeviceLinkProfileGraphics>(),
    Unconverted<DtRGBDeviceLinkProfileText>(),
    Unconverted<DtRGBSourceProfile>(),
    Unconverted<DtCMYKDeviceLinkProfileImage>(),
    Unconverted<DtCMYKDeviceLinkProfileGraphics>(),
    Unconverted<DtCMYKDeviceLinkProfileText>(),
    Unconverted<DtCMYKSimulationProfile>(),
    Unconverted<DtDestinationProfile>(),
    DefaultWord<DtToneCurveImage>("_DEFAULT"),
    DefaultWord<DtToneCurveTextGraphics>("_DEFAULT"),
    DefaultWord<DtPureBlack>("3"),
    DefaultWord<DtGrayReplacementRgb>("DEFAULT"),
    DefaultWord<DtGrayReplacementCmyk>("DEFAULT"),
    DefaultWord<DtBlackOverprint>("DEFAULT"),
    DefaultWord<DtCompositeOverprint>("3"),
    DefaultWord<DtSpotColor>("DEFAULT"),
    DefaultWord<DtAlternativeColor>("DEFAULT"),
    DefaultWord<DtUseEmbeddedProfileRgb>("DEFAULT"),
    DefaultWord<DtUseEmbeddedProfileCmyk>("DEFAULT"),
    DefaultWord<DtRGBSimulation>("DEFAULT"),
    DefaultWord<DtPdfxOutputIntent>("DEFAULT"),
    Special<DtScreenTypeImage>("ConvertPjlScreenTypeImage", nullptr),
    Special<DtScreenTypeTextGraphics>("ConvertPjlScreenTypeTextGraphics", nullptr),
    Special<DtJobForm>("ConvertPjlJobForm", nullptr),
    Special<DtFormRepeatToPage>("ConvertPjlFormRepeat", nullptr),
    Special<DtPageSpecificForms>("ConvertPjlPageSpecificForms", nullptr),
    Special<DtPrepend>("ConvertPjlPrepend", nullptr),
    Special<DtAppend>("ConvertPjlAppend", nullptr),
    Special<DtImageShiftType>("ConvertPjlImageShift", nullptr),
    Special<DtTrimLine>("ConvertPjlTrimBox", nullptr),
    Special<DtDateStamp>("ConvertPjlDateStamp", nullptr),
    Special<DtPageNumberingMode>("ConvertPjlPageNumbering", nullptr),
    Special<DtSetNumberingMode>("ConvertPjlSetNumbering", nullptr),
    Special<DtSendEMail>("ConvertPjlSendEMail", nullptr),
    Special<DtAccountTrackDepartmentName>("ConvertPjlAccountTrackDepartmentName", nullptr),
    Special<DtAccountTrackPassword>("ConvertPjlAccountTrackPassword", nullptr),
    Special<DtOutputMethod>("ConvertPjlOutputMethod", nullptr),
    Special<DtPdfVt2FilePath>("ConvertPjlPdfVt2FilePath", nullptr),
    Special<DtPdfPassword>("ConvertPjlPdfPassword", nullptr),
    Unconverted<DtUserAuthentication>(),  // written last, by the export only
    Unconverted<DtRelayServerSettings>(),
};

constexpr bool InRecordOrder() {
    for (std::size_t i = 1; i < std::size(sc_ownSteps); ++i)
        if (sc_ownSteps[i - 1].index >= sc_ownSteps[i].index) return false;
    return true;
}
static_assert(InRecordOrder());

std::vector<PjlExportStep> BuildExportOrder() {
    std::vector<PjlExportStep> steps;
    auto const* own = std::begin(sc_ownSteps);
    for (auto const& member : PdGetCoreDataMembers()) {
        if (own == std::end(sc_ownSteps) || own->index != member.index) {
            steps.push_back({PjlStep_e::Setting, &member, nullptr, nullptr});
            continue;
        }
        if (own->kind == Own::DefaultWord)
            steps.push_back({PjlStep_e::DefaultWord, &member, own->text, nullptr});
        else if (own->kind == Own::Special)
            steps.push_back({PjlStep_e::Special, &member, own->text, own->convert});
        ++own;
    }
    return steps;
}

}  // namespace

std::span<PjlExportStep const> PjlGetExportOrder() {
    static const std::vector<PjlExportStep> s_steps = BuildExportOrder();
    return s_steps;
}

void PjlRunStep(PjlExportStep const& step, PjlConverterCall const& call) {
    switch (step.kind) {
        case PjlStep_e::Setting:
            PjlConvertSetting(*step.member, call);
            return;
        case PjlStep_e::DefaultWord:
            if (auto const* feature = PdGetFeatureOf(*step.member).AsEnum())
                PjlConvertColorConfigSetting(*step.member, *feature, step.text, call);
            return;
        case PjlStep_e::Special:
            if (step.convert != nullptr) step.convert(call);
            return;
    }
}

PjlUserAuthenticationConverter_t PjlGetUserAuthenticationConverter() { return nullptr; }
