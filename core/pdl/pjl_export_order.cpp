/*
 * Builds the list of converter calls once, by merging the table of record members with kOwnSteps,
 * and runs single steps of it. Both lists ascend by member index, so one pass with one cursor is
 * enough: a member with an entry gets the step that the entry describes, or none, and a member
 * without an entry is converted by its definition. The span from PjlGetExportOrder supplies the
 * steps that PjlRunStep takes one at a time, together with a call holding pairs, records and
 * output. The user authentication converter is handed out separately and has no place in the list.
 */
#include "core/pdl/pjl_export_order.h"

#include <vector>

#include "core/model/core_data_members.h"
#include "core/model/feature_of.h"
#include "core/pdl/pjl_authentication.h"
#include "core/pdl/pjl_color_config.h"
#include "core/pdl/pjl_color_configuration.h"
#include "core/pdl/pjl_finishing.h"
#include "core/pdl/pjl_image.h"
#include "core/pdl/pjl_job_control.h"
#include "core/pdl/pjl_media.h"
#include "core/pdl/pjl_per_page.h"
#include "core/pdl/pjl_setting_converters.h"
#include "core/pdl/pjl_stamps.h"
#include "core/pdl/pjl_trim_box.h"

namespace {

// How a listed setting departs from the ordinary case. Unconverted yields no step at all, while
// the other two become the step kind of the same name. The ordinary case has no value here, since
// a setting without an entry in kOwnSteps gets a Setting step.
enum class Own : unsigned char { Unconverted, DefaultWord, Special };

// A setting that its own definition does not convert.
struct OwnStep {
    unsigned index;  // the setting's index in the member table
    Own kind;
    // The word to write for DefaultWord, the converter's name for Special, null for Unconverted.
    // PjlRunStep reads only the word; the name merely identifies the step.
    char const* text;
    // Null except for Special entries.
    PjlStepConverter_t convert;
};

// Dt supplies nothing but the place in the record; what gets converted is up to the function.
// PjlPlainStep and PjlDefinitionFirstStep bring converters with different parameter lists into the
// one pointer type that the table can hold.
template <typename Dt>
constexpr OwnStep Special(char const* name, PjlStepConverter_t convert) {
    return {PdCoreDataMemberOf<Dt>::sc_nIndex, Own::Special, name, convert};
}
// Meant for settings whose definition is an enumeration, because PjlRunStep converts no other kind
// in this way. The word is text even where it looks like a number, as "3" for DtPureBlack.
template <typename Dt>
constexpr OwnStep DefaultWord(char const* word) {
    return {PdCoreDataMemberOf<Dt>::sc_nIndex, Own::DefaultWord, word, nullptr};
}
// Keeps a setting out of the ordinary case. Deleting such an entry would not drop the setting: it
// would get a Setting step, adding a call and moving each later step one place on.
template <typename Dt>
constexpr OwnStep Unconverted() {
    return {PdCoreDataMemberOf<Dt>::sc_nIndex, Own::Unconverted, nullptr, nullptr};
}

// In record order. Every other setting is converted by its own definition.
constexpr OwnStep kOwnSteps[] = {
    Special<DtOrientation>("ConvertPjlOrientation", PjlPlainStep<ConvertPjlOrientation>),
    Special<DtMainPaperProfileIndex>("ConvertPjlMainPaperProfileIndex",
                                     PjlPlainStep<ConvertPjlMainPaperProfileIndex>),
    Special<DtBookletSplittingPages>("ConvertPjlBookletSplittingPages",
                                     PjlPlainStep<ConvertPjlBookletSplittingPages>),
    Special<DtHorizontalOverlap>("ConvertPjlHorizontalOverlap",
                                 PjlPlainStep<ConvertPjlHorizontalOverlap>),
    Special<DtVerticalOverlap>("ConvertPjlVerticalOverlap",
                               PjlPlainStep<ConvertPjlVerticalOverlap>),
    Special<DtTargetPaperSize>("ConvertPjlTargetPaperSize",
                               PjlPlainStep<ConvertPjlTargetPaperSize>),
    Special<DtCustomTargetPaperSizeWidth>("ConvertPjlCustomTargetPaperSizeWidth",
                                          PjlPlainStep<ConvertPjlCustomTargetPaperSizeWidth>),
    Special<DtCustomTargetPaperSizeHeight>("ConvertPjlCustomTargetPaperSizeHeight",
                                           PjlPlainStep<ConvertPjlCustomTargetPaperSizeHeight>),
    Special<DtScaleToFit>("ConvertPjlScaleToFit", PjlPlainStep<ConvertPjlScaleToFit>),
    Special<DtZoom>("ConvertPjlZoom", PjlPlainStep<ConvertPjlZoom>),
    Special<DtStaple>("ConvertPjlStaple", PjlPlainStep<ConvertPjlStaple>),
    Special<DtPunch>("ConvertPjlPunch", PjlPlainStep<ConvertPjlPunch>),
    Special<DtPrintedSideFirst>("ConvertPjlPrintedSideFirst",
                                PjlPlainStep<ConvertPjlPrintedSideFirst>),
    Special<DtPrintedSideLast>("ConvertPjlPrintedSideLast",
                               PjlPlainStep<ConvertPjlPrintedSideLast>),
    Special<DtNumCopies>("ConvertPjlNumCopies", PjlPlainStep<ConvertPjlNumCopies>),
    Special<DtDivideOutputPages>("ConvertPjlDivideOutputPages",
                                 PjlPlainStep<ConvertPjlDivideOutputPages>),
    Special<DtOffsetCopies>("ConvertPjlOffset", PjlPlainStep<ConvertPjlOffset>),
    Special<DtFold>("ConvertPjlFold", PjlPlainStep<ConvertPjlFold>),
    Special<DtSlit>("ConvertPjlSlit", PjlPlainStep<ConvertPjlSlit>),
    Special<DtCrease>("ConvertPjlCrease", PjlPlainStep<ConvertPjlCrease>),
    Special<DtMediaTypeAuto>("ConvertPjlMediaType", PjlPlainStep<ConvertPjlMediaType>),
    Special<DtMediaWeightAuto>("ConvertPjlMediaWeight", PjlPlainStep<ConvertPjlMediaWeight>),
    Special<DtMediaColorAuto>("ConvertPjlMediaColor", PjlPlainStep<ConvertPjlMediaColor>),
    Special<DtCustomMediaColorNameAuto>(
        "ConvertPjlCustomMediaColorName",
        PjlDefinitionFirstStep<ConvertPjlCustomMediaColorName, gc_dfCustomMediaColorNameAuto>),
    Special<DtMediaPrepunchedAuto>("ConvertPjlMediaPrepunched",
                                   PjlPlainStep<ConvertPjlMediaPrepunched>),
    Special<DtWeightUnitAuto>("ConvertPjlWeightUnit", PjlPlainStep<ConvertPjlWeightUnit>),
    Unconverted<DtCustomMediaColorNameTray1>(),
    Unconverted<DtCustomMediaColorNameTray2>(),
    Unconverted<DtCustomMediaColorNameTray3>(),
    Unconverted<DtCustomMediaColorNameTray4>(),
    Unconverted<DtCustomMediaColorNameTray5>(),
    Unconverted<DtCustomMediaColorNamePITray1>(),
    Unconverted<DtCustomMediaColorNamePITray2>(),
    Unconverted<DtCustomMediaColorNameMBT>(),
    Special<DtHeaderPage>("ConvertPjlHeaderPage", PjlPlainStep<ConvertPjlHeaderPage>),
    Special<DtPIFrontCoverTray>("ConvertPjlPIFrontCover", PjlPlainStep<ConvertPjlPIFrontCover>),
    Unconverted<DtPIFrontCoverPaperProfileCustomMediaColorName>(),
    Special<DtFrontCoverTray>("ConvertPjlFrontCover", PjlPlainStep<ConvertPjlFrontCover>),
    Unconverted<DtFrontCoverPaperProfileCustomMediaColorName>(),
    Special<DtBackCoverTray>("ConvertPjlBackCover", PjlPlainStep<ConvertPjlBackCover>),
    Unconverted<DtBackCoverPaperProfileCustomMediaColorName>(),
    Special<DtPIBackCoverTray>("ConvertPjlPIBackCover", PjlPlainStep<ConvertPjlPIBackCover>),
    Unconverted<DtPIBackCoverPaperProfileCustomMediaColorName>(),
    Special<DtPerfectBindTray>("ConvertPjlPerfectBindTray",
                               PjlPlainStep<ConvertPjlPerfectBindTray>),
    Special<DtPerfectBindPaperSize>("ConvertPjlPerfectBindPaperSize",
                                    PjlPlainStep<ConvertPjlPerfectBindPaperSize>),
    Special<DtPerfectBindPaperProfileIndex>("ConvertPjlPerfectBindPaperProfileIndex",
                                            PjlPlainStep<ConvertPjlPerfectBindPaperProfileIndex>),
    Unconverted<DtPerfectBindPaperProfileCustomMediaColorName>(),
    Special<DtChapterMode>("ConvertPjlChapterMode", PjlPlainStep<ConvertPjlChapterMode>),
    Unconverted<DtChapterPages>(),
    Special<DtPageSpecificRepeatToPage>("ConvertPjlPageSpecificRepeat",
                                        PjlPlainStep<ConvertPjlPageSpecificRepeat>),
    Special<DtPageSpecificTrays>(
        "ConvertPjlPageSpecificTrays",
        PjlDefinitionFirstStep<ConvertPjlPageSpecificTrays, gc_dfPageSpecificTrays>),
    Special<DtTabImageShift>("ConvertPjlTabImageShift", PjlPlainStep<ConvertPjlTabImageShift>),
    Special<DtCyanMapping>("ConvertPjlCyanMapping", PjlPlainStep<ConvertPjlCyanMapping>),
    Special<DtMagentaMapping>("ConvertPjlMagentaMapping", PjlPlainStep<ConvertPjlMagentaMapping>),
    Special<DtYellowMapping>("ConvertPjlYellowMapping", PjlPlainStep<ConvertPjlYellowMapping>),
    Special<DtBlackMapping>("ConvertPjlBlackMapping", PjlPlainStep<ConvertPjlBlackMapping>),
    Unconverted<DtCyanMappingColor>(),
    Unconverted<DtMagentaMappingColor>(),
    Unconverted<DtYellowMappingColor>(),
    Unconverted<DtBlackMappingColor>(),
    Special<DtColorPatch>("ConvertPjlColorPatch", PjlPlainStep<ConvertPjlColorPatch>),
    Special<DtJobInfo>("ConvertPjlJobInfo", PjlPlainStep<ConvertPjlJobInfo>),
    Special<DtPIComment>("ConvertPjlJobComment",
                         PjlDefinitionFirstStep<ConvertPjlJobComment, gc_dfPIComment>),
    Special<DtColorManagement>("ConvertPjlColorConfiguration",
                               PjlPlainStep<ConvertPjlColorConfiguration>),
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
    Special<DtScreenTypeImage>("ConvertPjlScreenTypeImage",
                               PjlPlainStep<ConvertPjlScreenTypeImage>),
    Special<DtScreenTypeTextGraphics>("ConvertPjlScreenTypeTextGraphics",
                                      PjlPlainStep<ConvertPjlScreenTypeTextGraphics>),
    Special<DtJobForm>("ConvertPjlJobForm", PjlPlainStep<ConvertPjlJobForm>),
    Special<DtFormRepeatToPage>("ConvertPjlFormRepeat", PjlPlainStep<ConvertPjlFormRepeat>),
    Special<DtPageSpecificForms>(
        "ConvertPjlPageSpecificForms",
        PjlDefinitionFirstStep<ConvertPjlPageSpecificForms, gc_dfPageSpecificForms>),
    Special<DtPrepend>("ConvertPjlPrepend", PjlPlainStep<ConvertPjlPrepend>),
    Special<DtAppend>("ConvertPjlAppend", PjlPlainStep<ConvertPjlAppend>),
    Special<DtImageShiftType>("ConvertPjlImageShift", PjlPlainStep<ConvertPjlImageShift>),
    Special<DtTrimLine>("ConvertPjlTrimBox", PjlPlainStep<ConvertPjlTrimBox>),
    Special<DtDateStamp>("ConvertPjlDateStamp", PjlPlainStep<ConvertPjlDateStamp>),
    Special<DtPageNumberingMode>("ConvertPjlPageNumbering", PjlPlainStep<ConvertPjlPageNumbering>),
    Special<DtSetNumberingMode>("ConvertPjlSetNumbering", PjlPlainStep<ConvertPjlSetNumbering>),
    Special<DtSendEMail>("ConvertPjlSendEMail", PjlPlainStep<ConvertPjlSendEMail>),
    Special<DtAccountTrackDepartmentName>(
        "ConvertPjlAccountTrackDepartmentName",
        PjlDefinitionFirstStep<ConvertPjlAccountTrackDepartmentName,
                               gc_dfAccountTrackDepartmentName>),
    Special<DtAccountTrackPassword>(
        "ConvertPjlAccountTrackPassword",
        PjlDefinitionFirstStep<ConvertPjlAccountTrackPassword, gc_dfAccountTrackPassword>),
    Special<DtOutputMethod>("ConvertPjlOutputMethod", PjlPlainStep<ConvertPjlOutputMethod>),
    Special<DtPdfVt2FilePath>(
        "ConvertPjlPdfVt2FilePath",
        PjlDefinitionFirstStep<ConvertPjlPdfVt2FilePath, gc_dfPdfVt2FilePath>),
    Special<DtPdfPassword>("ConvertPjlPdfPassword",
                           PjlDefinitionFirstStep<ConvertPjlPdfPassword, gc_dfPdfPassword>),
    Unconverted<DtUserAuthentication>(),  // written last, by the export only
    Unconverted<DtRelayServerSettings>(),
};

// Compares each entry with the one before it. Equal indices count as disorder too, so a setting
// listed twice is also rejected.
constexpr bool InRecordOrder() {
    for (std::size_t i = 1; i < std::size(kOwnSteps); ++i)
        if (kOwnSteps[i - 1].index >= kOwnSteps[i].index) return false;
    return true;
}
// BuildExportOrder relies on this order, as its cursor never goes back. With entries at 5, 9, 7 it
// would pass member 7 while waiting for 9, then wait for 7 until the end; member 7 and the members
// of all later entries would wrongly get Setting steps. A violation therefore stops the build.
static_assert(InRecordOrder());

// Merges the two lists in one pass. For members 5 to 8 with a Special entry at 6 and an
// Unconverted one at 7, the result is Setting for 5, Special for 6, nothing for 7 and Setting for
// 8. In the real table the 30 Unconverted entries add nothing, and 344 Setting, 13 DefaultWord and
// 64 Special steps make up the 421.
std::vector<PjlExportStep> BuildExportOrder() {
    std::vector<PjlExportStep> steps;
    auto const* own = std::begin(kOwnSteps);
    // Taken by reference because each step keeps the member's address; a copy made by the loop
    // would leave dangling pointers. For the same reason the member table has to outlive the
    // steps.
    for (auto const& member : PdGetCoreDataMembers()) {
        // The end test must come first: after the last entry is used up, own points past the array
        // and may not be read.
        if (own == std::end(kOwnSteps) || own->index != member.index) {
            // The cursor stays where it is, waiting for the member that its entry belongs to.
            steps.push_back({PjlStep_e::Setting, &member, nullptr, nullptr});
            continue;
        }
        // Unconverted fits neither branch and so adds no step, yet its member counts as dealt
        // with.
        if (own->kind == Own::DefaultWord)
            steps.push_back({PjlStep_e::DefaultWord, &member, own->text, nullptr});
        else if (own->kind == Own::Special)
            steps.push_back({PjlStep_e::Special, &member, own->text, own->convert});
        // Runs after every match, Unconverted included. Otherwise the cursor would stay on this
        // entry and no later one could match.
        ++own;
    }
    return steps;
}

}  // namespace

std::span<PjlExportStep const> PjlGetExportOrder() {
    // A function-local static is initialised by the first call, and by one thread only if several
    // arrive together. The vector does not change afterwards, so spans handed out earlier stay
    // valid.
    static const std::vector<PjlExportStep> s_steps = BuildExportOrder();
    return s_steps;
}

// Only a Special step can return false. The other kinds have no failure to pass on and count as
// done.
bool PjlRunStep(PjlExportStep const& step, PjlConverterCall const& call) {
    switch (step.kind) {
        case PjlStep_e::Setting:
            PjlConvertSetting(*step.member, call);
            return true;
        case PjlStep_e::DefaultWord:
            // The definition is looked up at run time. If it is not an enumeration, nothing is
            // converted and the step still returns true.
            if (auto const* feature = PdGetFeatureOf(*step.member).AsEnum())
                PjlConvertColorConfigSetting(*step.member, *feature, step.text, call);
            return true;
        case PjlStep_e::Special:
            // The null test comes first so that a missing converter is not called; such a step
            // counts as done, not as failed.
            return step.convert == nullptr || step.convert(call);
    }
    // The three kinds all return above. This covers a value outside the enumerators, which the
    // type could hold, and gives every path a result.
    return true;
}

// This converter only writes: it takes an output, a record to read and a user name, but no pairs
// and no record to set, so it does not fit PjlStepConverter_t. DtUserAuthentication is Unconverted
// in kOwnSteps, which keeps the setting from also being converted in record order.
PjlUserAuthenticationConverter_t PjlGetUserAuthenticationConverter() {
    return &ConvertPjlUserAuthentication;
}
