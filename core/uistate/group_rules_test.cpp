#include "core/uistate/group_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/constraints/testing/record_builder.h"
#include "core/model/auth_server_info.h"
#include "core/model/tray_lists.h"
#include "core/uistate/testing/ui_state_test_support.h"

namespace {

constexpr long kGroupRulesWhole = kPdUiWhole;

// What one case changes: the record, the installed options, the parameters and the printer's
// reported authentication.
struct Inputs {
    PdCoreDataBuilder record;
    PdInstallableOptionsBuilder options;
    PdUiStateParams params;
    PdAuthServerInfo capability;
};
using GroupRulesChange = std::function<void(Inputs&)>;

template <typename Dt>
GroupRulesChange GroupRulesIs(PdValue_t<Dt> value) {
    return [value](Inputs& in) {
        if constexpr (std::is_same_v<typename Dt::CoreData_t, PdInstallableOptions>) {
            in.options.Set<Dt>(value);
        } else {
            in.record.Set<Dt>(value);
        }
    };
}

GroupRulesChange GroupRulesBoth(GroupRulesChange first, GroupRulesChange second) {
    return [first, second](Inputs& in) { first(in), second(in); };
}

GroupRulesChange const sc_group_rules_nothing = [](Inputs&) {};

template <auto Field, int Value>
void SetParam(Inputs& in) {
    in.params.*Field = Value;
}

GroupRulesChange AccountTrackType(std::uint32_t type) {
    return [type](Inputs& in) { in.capability.SetAccountTrackType(type); };
}

GroupRulesChange PublicUse(std::uint32_t flag) {
    return [flag](Inputs& in) { in.capability.SetPublicUse(flag); };
}

GroupRulesChange PageSettings(std::vector<PdPPSPrintType_e> printTypes) {
    return [printTypes](Inputs& in) {
        PdTrayRanges_t list;
        unsigned short page = 1;
        for (PdPPSPrintType_e const type : printTypes) {
            PdRangeOf<PdTrayData> entry;
            entry.m_value.m_nPrintType = type;
            entry.m_ranges.emplace_back(page, page);
            ++page;
            list.push_back(entry);
        }
        std::vector<unsigned char> bytes(DtPageSpecificTrays::sc_nSize, 0);
        EXPECT_TRUE(PdEncodeFromList(list, bytes.data(), bytes.size(), nullptr));
        in.record.Set<DtPageSpecificTrays>(bytes.data());
    };
}

GroupRulesChange FormPages(bool any) {
    return [any](Inputs& in) {
        PdFormRanges_t list;
        if (any) {
            PdRangeOf<unsigned int> entry;
            entry.m_value = 1;
            entry.m_ranges.emplace_back(1, 2);
            list.push_back(entry);
        }
        std::vector<unsigned char> bytes(DtPageSpecificForms::sc_nSize, 0);
        EXPECT_TRUE(PdEncodeFromList(list, bytes.data(), bytes.size(), nullptr));
        in.record.Set<DtPageSpecificForms>(bytes.data());
    };
}

GroupRulesChange Preset(char const* keyword) {
    return [keyword](Inputs& in) { in.record.Set<DtColorConfigurationPresets>(keyword); };
}

// The record, options and parameters of one case's inputs.
struct Built {
    explicit Built(GroupRulesChange const& change) {
        in.params.pAuthenticationCapability = &in.capability;
        change(in);
        record = in.record.Build();
        options = in.options.Build();
    }
    Built(Built const&) = delete;
    Built& operator=(Built const&) = delete;
    PdUiRuleContext Context() const { return {record, options, in.params}; }

    Inputs in;
    PdCoreData record;
    PdInstallableOptions options;
};

bool IsOff(GroupRulesChange const& change, PdUiRuleForm_e form, char const* setting, long value) {
    Built const built(change);
    PdCoreData const& record = built.record;
    PdInstallableOptions const& options = built.options;
    Inputs const& in = built.in;
    PdUiState state;
    PdApplyGroupUiRules(state, PdUiRuleContext{record, options, in.params});
    PdDataTrait const& trait = std::string_view(setting) == "SecurePrintMandatory"
                                   ? PdMember<DtSecurePrintMandatory>(record, options)
                                   : PdUiSettingByName(record, setting);
    if (value < 0) return PdUiIsOff(state, form, trait, value);
    // A value rule is seen in the value list itself: several of these settings are off as a
    // whole exactly when their value rule's condition is false.
    auto const& list =
        form == PdUiRuleForm_e::Disable ? state.GetDisableList() : state.GetHideList();
    for (PdUiStateEntry const& entry : list) {
        if (!(entry.setting == PdDataTraitReference(trait))) continue;
        return std::find(entry.values.begin(), entry.values.end(),
                         static_cast<unsigned long>(value)) != entry.values.end();
    }
    return false;
}

struct GroupRulesCase {
    std::vector<char const*> settings;
    long value;
    PdUiRuleForm_e form;
    GroupRulesChange on;
    GroupRulesChange off;
};

// Each rule, for every setting it names, once with its condition true and once false.
std::vector<GroupRulesCase> const& GroupRulesCases() {
    auto const disable = PdUiRuleForm_e::Disable;
    auto const hide = PdUiRuleForm_e::Hide;
    auto const byProfile = [](char const* preset) {
        return GroupRulesBoth(GroupRulesIs<DtColorManagement>(PdColorManagement_e::kByProfile),
                              Preset(preset));
    };
    auto const colourDetailsOn = GroupRulesBoth(
        byProfile("CUSTOM"),
        GroupRulesIs<DtUseColorConfigurationSettings>(PdUseColorConfigurationSettings_e::kFalse));
    static std::vector<GroupRulesCase> const s_cases = {
        {{"PageSpecificRepeatToPage"},
         kGroupRulesWhole,
         disable,
         GroupRulesIs<DtPageSpecificRepeatMode>(PdPageSpecificRepeatMode_e::kOff),
         GroupRulesIs<DtPageSpecificRepeatMode>(PdPageSpecificRepeatMode_e::kOn)},
        {{"PageSpecificRepeatMode"},
         kGroupRulesWhole,
         disable,
         PageSettings({}),
         PageSettings({PdPPSPrintType_e::kInsertTabBefore})},
        {{"PageSpecificRepeatMode"},
         kGroupRulesWhole,
         disable,
         PageSettings({PdPPSPrintType_e::kSameAsBody, PdPPSPrintType_e::kTab,
                       PdPPSPrintType_e::kSameAsBody}),
         PageSettings({PdPPSPrintType_e::kSameAsBody, PdPPSPrintType_e::kInsertTabAfter})},
        {{"HorizontalShift", "VerticalShift"},
         kGroupRulesWhole,
         disable,
         GroupRulesIs<DtImageShiftType>(PdImageShiftType_e::kOff),
         GroupRulesIs<DtImageShiftType>(PdImageShiftType_e::kAllEqual)},
        {{"HorizontalShiftBack", "VerticalShiftBack"},
         kGroupRulesWhole,
         disable,
         GroupRulesIs<DtImageShiftType>(PdImageShiftType_e::kAllEqual),
         GroupRulesIs<DtImageShiftType>(PdImageShiftType_e::kSeparateFrontBack)},
        {{"CutMarkType", "CutLength", "CutMarkScope", "CutMarkHoriShift", "CutMarkVertShift"},
         kGroupRulesWhole,
         disable,
         GroupRulesIs<DtCutMarks>(PdCutMarks_e::kCenter),
         GroupRulesIs<DtCutMarks>(PdCutMarks_e::kCorner)},
        {{"CutMarkDuplex"},
         kGroupRulesWhole,
         disable,
         GroupRulesIs<DtCutMarks>(PdCutMarks_e::kOff),
         GroupRulesIs<DtCutMarks>(PdCutMarks_e::kCenter)},
        {{"TrimUsePdfTrimBox", "TrimLineColor", "TrimLineWidth"},
         kGroupRulesWhole,
         disable,
         GroupRulesIs<DtTrimLine>(PdTrimLine_e::kOff),
         GroupRulesIs<DtTrimLine>(PdTrimLine_e::kBrokenLine)},
        {{"TrimLineSize", "TrimLineMargin"},
         kGroupRulesWhole,
         disable,
         GroupRulesBoth(GroupRulesIs<DtTrimLine>(PdTrimLine_e::kSolidLine),
                        GroupRulesIs<DtTrimUsePdfTrimBox>(PdTrimUsePdfTrimBox_e::kTrue)),
         GroupRulesBoth(GroupRulesIs<DtTrimLine>(PdTrimLine_e::kSolidLine),
                        GroupRulesIs<DtTrimUsePdfTrimBox>(PdTrimUsePdfTrimBox_e::kFalse))},
        {{"DateStyle", "TimeStyle", "DatePosition", "DateFont", "DateColor"},
         kGroupRulesWhole,
         disable,
         GroupRulesIs<DtDateStamp>(PdDateStamp_e::kOff),
         GroupRulesIs<DtDateStamp>(PdDateStamp_e::kFrontOnly)},
        {{"DatePrintOnOutside"},
         kGroupRulesWhole,
         disable,
         GroupRulesBoth(GroupRulesIs<DtDateStamp>(PdDateStamp_e::kFrontOnly),
                        GroupRulesIs<DtLayout>(PdLayout_e::kNone)),
         GroupRulesBoth(GroupRulesIs<DtDateStamp>(PdDateStamp_e::kFrontOnly),
                        GroupRulesIs<DtLayout>(PdLayout_e::kBooklet))},
        {{"DatePrintOnOutside"},
         kGroupRulesWhole,
         disable,
         GroupRulesBoth(GroupRulesIs<DtDateStamp>(PdDateStamp_e::kOff),
                        GroupRulesIs<DtLayout>(PdLayout_e::kAdhBinding)),
         GroupRulesBoth(GroupRulesIs<DtDateStamp>(PdDateStamp_e::kAll),
                        GroupRulesIs<DtRingBinding>(PdRingBinding_e::kTrue))},
        {{"PageNumberingStartPage", "PageNumberingStartingNumber", "PageNumberingStyle",
          "PageNumberingPosition", "PageNumberingFont", "PageNumberingColor"},
         kGroupRulesWhole,
         disable,
         GroupRulesIs<DtPageNumberingMode>(PdPageNumberingMode_e::kOff),
         GroupRulesIs<DtPageNumberingMode>(PdPageNumberingMode_e::kNotFrontBackCover)},
        {{"PageNumberingPrintOnOutside"},
         kGroupRulesWhole,
         disable,
         GroupRulesBoth(GroupRulesIs<DtPageNumberingMode>(PdPageNumberingMode_e::kAllPages),
                        GroupRulesIs<DtLayout>(PdLayout_e::k2in1)),
         GroupRulesBoth(GroupRulesIs<DtPageNumberingMode>(PdPageNumberingMode_e::kAllPages),
                        GroupRulesIs<DtLayout>(PdLayout_e::kAdhBinding))},
        {{"SetNumberingStartingNumber", "SetNumberingStyle", "SetNumberingPosition",
          "SetNumberingFontSize", "SetNumberingColor"},
         kGroupRulesWhole,
         disable,
         GroupRulesIs<DtSetNumberingMode>(PdSetNumberingMode_e::kOff),
         GroupRulesIs<DtSetNumberingMode>(PdSetNumberingMode_e::kStampForAllPages)},
        {{"SetNumberingPrintOnOutside"},
         kGroupRulesWhole,
         disable,
         GroupRulesBoth(GroupRulesIs<DtSetNumberingMode>(PdSetNumberingMode_e::kStampFor1stPage),
                        GroupRulesIs<DtRingBinding>(PdRingBinding_e::kFalse)),
         GroupRulesBoth(GroupRulesIs<DtSetNumberingMode>(PdSetNumberingMode_e::kStampFor1stPage),
                        GroupRulesIs<DtRingBinding>(PdRingBinding_e::kTrue))},
        {{"CyanMappingColor"},
         kGroupRulesWhole,
         disable,
         GroupRulesIs<DtCyanMapping>(PdCyanMapping_e::kFalse),
         GroupRulesIs<DtCyanMapping>(PdCyanMapping_e::kTrue)},
        {{"MagentaMappingColor"},
         kGroupRulesWhole,
         disable,
         GroupRulesIs<DtMagentaMapping>(PdMagentaMapping_e::kFalse),
         GroupRulesIs<DtMagentaMapping>(PdMagentaMapping_e::kTrue)},
        {{"YellowMappingColor"},
         kGroupRulesWhole,
         disable,
         GroupRulesIs<DtYellowMapping>(PdYellowMapping_e::kFalse),
         GroupRulesIs<DtYellowMapping>(PdYellowMapping_e::kTrue)},
        {{"BlackMappingColor"},
         kGroupRulesWhole,
         disable,
         GroupRulesIs<DtBlackMapping>(PdBlackMapping_e::kFalse),
         GroupRulesIs<DtBlackMapping>(PdBlackMapping_e::kTrue)},
        {{"NumLines",
          "JobCharSize",
          "BackgroundTransparency",
          "PIDateTime",
          "PIJobName",
          "PIUserName",
          "PILastCalDate",
          "PIPrinterAndDeviceName",
          "PIRGBProcess",
          "PICMYKProcess",
          "PIToneCurve",
          "PISpotColor",
          "PIAltColor",
          "PIPureBlack",
          "PIBlackOverprint",
          "PIRomVersion",
          "PIScreen",
          "PITonerSave",
          "PIDocumentId",
          "PIPdfCreationDate",
          "PIComment"},
         kGroupRulesWhole,
         disable,
         GroupRulesIs<DtJobInfo>(PdJobInfo_e::kControllerDefault),
         GroupRulesIs<DtJobInfo>(PdJobInfo_e::kBottom)},
        {{"ScreenDotCyan", "ScreenDotMagenta", "ScreenDotYellow", "ScreenFreqCyan",
          "ScreenFreqMagenta", "ScreenFreqYellow", "ScreenAngleCyan", "ScreenAngleMagenta",
          "ScreenAngleYellow"},
         kGroupRulesWhole,
         disable,
         GroupRulesBoth(GroupRulesIs<DtColorMode>(PdColorMode_e::kGrayScale),
                        GroupRulesIs<DtScreeningMode>(PdScreeningMode_e::kCustom)),
         GroupRulesBoth(GroupRulesIs<DtColorMode>(PdColorMode_e::kColor),
                        GroupRulesIs<DtScreeningMode>(PdScreeningMode_e::kCustom))},
        {{"ScreenDotBlack", "ScreenFreqBlack", "ScreenAngleBlack"},
         kGroupRulesWhole,
         disable,
         GroupRulesIs<DtScreeningMode>(PdScreeningMode_e::kFixed),
         GroupRulesBoth(GroupRulesIs<DtColorMode>(PdColorMode_e::kGrayScale),
                        GroupRulesIs<DtScreeningMode>(PdScreeningMode_e::kCustom))},
        {{"ScreenTypeImage", "ScreenTypeTextGraphics"},
         kGroupRulesWhole,
         disable,
         GroupRulesIs<DtScreeningMode>(PdScreeningMode_e::kCustom),
         GroupRulesIs<DtScreeningMode>(PdScreeningMode_e::kFixed)},
        {{"RGBConversion", "CMYKConversion", "DestinationProfile", "PaperTypeLink",
          "PdfxOutputIntent"},
         kGroupRulesWhole,
         disable,
         GroupRulesIs<DtColorManagement>(PdColorManagement_e::kByProfile),
         GroupRulesIs<DtColorManagement>(PdColorManagement_e::kManual)},
        {{"UseColorConfigurationSettings"},
         kGroupRulesWhole,
         disable,
         GroupRulesIs<DtColorManagement>(PdColorManagement_e::kManual),
         byProfile("CUSTOM")},
        {{"UseColorConfigurationSettings"},
         kGroupRulesWhole,
         disable,
         byProfile("DEVICE"),
         byProfile("CUSTOM")},
        {{"CompositeOverprint", "ToneCurveTextGraphics", "ToneCurveImage", "GrayReplacementRgb",
          "GrayReplacementCmyk", "PureBlack", "BlackOverprint", "SpotColor", "AlternativeColor",
          "UseEmbeddedProfileRgb", "UseEmbeddedProfileCmyk", "RGBSimulation"},
         kGroupRulesWhole,
         disable,
         byProfile("OFF"),
         colourDetailsOn},
        {{"CompositeOverprint", "RGBSimulation"},
         kGroupRulesWhole,
         disable,
         GroupRulesBoth(byProfile("CUSTOM"), GroupRulesIs<DtUseColorConfigurationSettings>(
                                                 PdUseColorConfigurationSettings_e::kTrue)),
         colourDetailsOn},
        {{"RGBSimulation"},
         kGroupRulesWhole,
         disable,
         GroupRulesBoth(GroupRulesIs<DtColorManagement>(PdColorManagement_e::kManual),
                        GroupRulesIs<DtRGBConversion>(PdRGBConversion_e::kDeviceLink)),
         GroupRulesBoth(
             GroupRulesBoth(GroupRulesIs<DtColorManagement>(PdColorManagement_e::kManual),
                            GroupRulesIs<DtRGBConversion>(PdRGBConversion_e::kSource)),
             GroupRulesIs<DtUseColorConfigurationSettings>(
                 PdUseColorConfigurationSettings_e::kFalse))},
        {{"RGBDeviceLinkProfileText", "RGBDeviceLinkProfileGraphics", "RGBDeviceLinkProfileImage"},
         kGroupRulesWhole,
         disable,
         GroupRulesIs<DtRGBConversion>(PdRGBConversion_e::kSource),
         GroupRulesIs<DtRGBConversion>(PdRGBConversion_e::kDeviceLink)},
        {{"RGBSourceProfile", "RGBRenderingIntentText", "RGBRenderingIntentGraphics",
          "RGBRenderingIntentImage"},
         kGroupRulesWhole,
         disable,
         GroupRulesIs<DtRGBConversion>(PdRGBConversion_e::kDeviceLink),
         GroupRulesIs<DtRGBConversion>(PdRGBConversion_e::kSource)},
        {{"CMYKDeviceLinkProfileText", "CMYKDeviceLinkProfileGraphics",
          "CMYKDeviceLinkProfileImage"},
         kGroupRulesWhole,
         disable,
         GroupRulesIs<DtCMYKConversion>(PdCMYKConversion_e::kSimulation),
         GroupRulesIs<DtCMYKConversion>(PdCMYKConversion_e::kDeviceLink)},
        {{"CMYKDeviceLinkProfileText"},
         kGroupRulesWhole,
         disable,
         GroupRulesBoth(
             GroupRulesBoth(GroupRulesIs<DtCMYKConversion>(PdCMYKConversion_e::kDeviceLink),
                            &SetParam<&PdUiStateParams::bPlugInMode, 1>),
             GroupRulesBoth(GroupRulesIs<DtPdfRip>(PdPdfRip_e::kAppe),
                            GroupRulesIs<DtCompositeOverprint>(PdCompositeOverprint_e::kQuality))),
         GroupRulesBoth(
             GroupRulesBoth(GroupRulesIs<DtCMYKConversion>(PdCMYKConversion_e::kDeviceLink),
                            sc_group_rules_nothing),
             GroupRulesBoth(GroupRulesIs<DtPdfRip>(PdPdfRip_e::kAppe),
                            GroupRulesIs<DtCompositeOverprint>(PdCompositeOverprint_e::kQuality)))},
        {{"CMYKSimulationProfile", "PaperSimulation"},
         kGroupRulesWhole,
         disable,
         GroupRulesIs<DtCMYKConversion>(PdCMYKConversion_e::kDeviceLink),
         GroupRulesIs<DtCMYKConversion>(PdCMYKConversion_e::kSimulation)},
        {{"OutlineMode"},
         kGroupRulesWhole,
         disable,
         GroupRulesBoth(
             GroupRulesBoth(GroupRulesIs<DtThinning>(PdThinning_e::kFalse),
                            GroupRulesIs<DtEnhancement>(PdEnhancement_e::kFalse)),
             GroupRulesBoth(
                 GroupRulesIs<DtAutoTrapping>(PdAutoTrapping_e::kFalse),
                 GroupRulesBoth(GroupRulesIs<DtBlurPrevention>(PdBlurPrevention_e::kFalse),
                                GroupRulesIs<DtSmoothing>(PdSmoothing_e::kFalse)))),
         GroupRulesBoth(
             GroupRulesBoth(GroupRulesIs<DtThinning>(PdThinning_e::kFalse),
                            GroupRulesIs<DtEnhancement>(PdEnhancement_e::kFalse)),
             GroupRulesBoth(
                 GroupRulesIs<DtAutoTrapping>(PdAutoTrapping_e::kFalse),
                 GroupRulesBoth(GroupRulesIs<DtBlurPrevention>(PdBlurPrevention_e::kFalse),
                                GroupRulesIs<DtSmoothing>(PdSmoothing_e::kTrue))))},
        {{"SendEMailAddress"},
         kGroupRulesWhole,
         disable,
         GroupRulesIs<DtSendEMail>(PdSendEMail_e::kOff),
         GroupRulesIs<DtSendEMail>(PdSendEMail_e::kAlways)},
        {{"OutputMethodFolderName", "OutputMethodFolderNamePassword", "OutputMethodUserBoxName"},
         kGroupRulesWhole,
         disable,
         GroupRulesIs<DtOutputMethod>(PdOutputMethod_e::kSecure),
         GroupRulesIs<DtOutputMethod>(PdOutputMethod_e::kSaveInUBAndP)},
        {{"WaitModeSecurePrintId", "WaitModePassword"},
         kGroupRulesWhole,
         disable,
         GroupRulesIs<DtOutputMethod>(PdOutputMethod_e::kSaveInUB),
         GroupRulesIs<DtOutputMethod>(PdOutputMethod_e::kSecure)},
        {{"WaitModePassword"},
         kGroupRulesWhole,
         disable,
         GroupRulesBoth(GroupRulesIs<DtOutputMethod>(PdOutputMethod_e::kSecure),
                        &SetParam<&PdUiStateParams::nSecurePrintPasswordDialog, 1>),
         GroupRulesIs<DtOutputMethod>(PdOutputMethod_e::kSecure)},
        {{"PdfVt2FilePath"},
         kGroupRulesWhole,
         disable,
         GroupRulesIs<DtUsePdfVt2FilePath>(PdUsePdfVt2FilePath_e::kFalse),
         GroupRulesIs<DtUsePdfVt2FilePath>(PdUsePdfVt2FilePath_e::kTrue)},
        {{"PdfPassword"},
         kGroupRulesWhole,
         disable,
         GroupRulesIs<DtEncryptPdf>(PdEncryptPdf_e::kFalse),
         GroupRulesIs<DtEncryptPdf>(PdEncryptPdf_e::kTrue)},
        {{"UserAuthentication"},
         kGroupRulesWhole,
         disable,
         &SetParam<&PdUiStateParams::nCapabilityKnown, 1>,
         sc_group_rules_nothing},
        {{"UserAuthenticationPublic"},
         kGroupRulesWhole,
         disable,
         GroupRulesBoth(GroupRulesIs<DtUserAuthentication>(PdUserAuthentication_e::kMainBody),
                        PublicUse(2)),
         GroupRulesBoth(GroupRulesIs<DtUserAuthentication>(PdUserAuthentication_e::kMainBody),
                        PublicUse(1))},
        {{"UserAuthenticationUserName"},
         kGroupRulesWhole,
         disable,
         GroupRulesBoth(GroupRulesIs<DtUserAuthentication>(PdUserAuthentication_e::kMainBody),
                        &SetParam<&PdUiStateParams::nAllowChangeUserName, 0>),
         GroupRulesBoth(GroupRulesIs<DtUserAuthentication>(PdUserAuthentication_e::kMainBody),
                        &SetParam<&PdUiStateParams::nAllowChangeUserName, 1>)},
        {{"UserAuthenticationPassword"},
         kGroupRulesWhole,
         disable,
         GroupRulesBoth(
             GroupRulesIs<DtUserAuthentication>(PdUserAuthentication_e::kExternalServer),
             GroupRulesIs<DtUserAuthenticationPublic>(PdUserAuthenticationPublic_e::kTrue)),
         GroupRulesBoth(GroupRulesIs<DtUserAuthentication>(PdUserAuthentication_e::kExternalServer),
                        &SetParam<&PdUiStateParams::nAllowChangePassword, 1>)},
        {{"UserAuthenticationServer"},
         kGroupRulesWhole,
         disable,
         GroupRulesIs<DtUserAuthentication>(PdUserAuthentication_e::kMainBody),
         GroupRulesIs<DtUserAuthentication>(PdUserAuthentication_e::kExternalServer)},
        {{"AccountTrack"}, kGroupRulesWhole, disable, AccountTrackType(4), AccountTrackType(0)},
        {{"AccountTrackDepartmentName"},
         kGroupRulesWhole,
         disable,
         GroupRulesBoth(GroupRulesIs<DtAccountTrack>(PdAccountTrack_e::kTrue), AccountTrackType(3)),
         GroupRulesBoth(GroupRulesIs<DtAccountTrack>(PdAccountTrack_e::kTrue),
                        AccountTrackType(2))},
        {{"AccountTrackPassword"},
         kGroupRulesWhole,
         disable,
         GroupRulesBoth(GroupRulesIs<DtAccountTrack>(PdAccountTrack_e::kTrue), AccountTrackType(4)),
         GroupRulesBoth(GroupRulesIs<DtAccountTrack>(PdAccountTrack_e::kTrue),
                        AccountTrackType(3))},
        {{"TabImageShiftRange"},
         kGroupRulesWhole,
         disable,
         GroupRulesIs<DtTabImageShift>(PdTabImageShift_e::kFalse),
         GroupRulesIs<DtTabImageShift>(PdTabImageShift_e::kTrue)},
        {{"Tab1PageSize",    "Tab1SpaceAbove",  "Tab1SpaceBelow",   "Tab1FontName",
          "Tab1FontBold",    "Tab1FontItalic",  "Tab1FontSize",     "Tab1LineSpacing",
          "Tab1Orientation", "Tab1Position",    "Tab1TextPosition", "Tab2PageSize",
          "Tab2SpaceAbove",  "Tab2SpaceBelow",  "Tab2FontName",     "Tab2FontBold",
          "Tab2FontItalic",  "Tab2FontSize",    "Tab2LineSpacing",  "Tab2Orientation",
          "Tab2Position",    "Tab2TextPosition"},
         kGroupRulesWhole,
         disable,
         GroupRulesIs<DtTabImageShift>(PdTabImageShift_e::kTrue),
         GroupRulesIs<DtTabImageShift>(PdTabImageShift_e::kFalse)},
        {{"Tab1Height"},
         kGroupRulesWhole,
         disable,
         GroupRulesIs<DtTab1NumOfTabs>(1),
         GroupRulesIs<DtTab1NumOfTabs>(2)},
        {{"Tab2Height"},
         kGroupRulesWhole,
         disable,
         GroupRulesBoth(GroupRulesIs<DtTab2NumOfTabs>(5),
                        GroupRulesIs<DtTabImageShift>(PdTabImageShift_e::kTrue)),
         GroupRulesIs<DtTab2NumOfTabs>(2)},
        {{"FormPrintPattern"},
         kGroupRulesWhole,
         disable,
         GroupRulesIs<DtJobForm>(PdValueOfNumber<DtJobForm>(sc_nNoForm)),
         GroupRulesBoth(GroupRulesIs<DtJobForm>(PdValueOfNumber<DtJobForm>(3)),
                        GroupRulesIs<DtJobFormPageCount>(2))},
        {{"FormPrintPattern"},
         kGroupRulesWhole,
         disable,
         GroupRulesBoth(GroupRulesIs<DtJobForm>(PdValueOfNumber<DtJobForm>(3)),
                        GroupRulesIs<DtJobFormPageCount>(3)),
         GroupRulesBoth(GroupRulesIs<DtJobForm>(PdValueOfNumber<DtJobForm>(3)),
                        GroupRulesIs<DtJobFormPageCount>(1))},
        {{"FormRepeatToPage"},
         kGroupRulesWhole,
         disable,
         GroupRulesIs<DtFormRepeatMode>(PdFormRepeatMode_e::kOff),
         GroupRulesIs<DtFormRepeatMode>(PdFormRepeatMode_e::kOn)},
        {{"FormRepeatMode"}, kGroupRulesWhole, disable, FormPages(false), FormPages(true)},
        {{"SecurePrintMandatory"},
         kGroupRulesWhole,
         disable,
         GroupRulesIs<DtSecurePrintMandatory>(PdSecurePrintMandatory_e::kInstalled),
         GroupRulesIs<DtSecurePrintMandatory>(PdSecurePrintMandatory_e::kSetByUser)},

        {{"RGBDeviceLinkProfileText", "RGBDeviceLinkProfileGraphics", "RGBDeviceLinkProfileImage"},
         0,
         disable,
         GroupRulesIs<DtRGBConversion>(PdRGBConversion_e::kDeviceLink),
         GroupRulesIs<DtRGBConversion>(PdRGBConversion_e::kSource)},
        {{"RGBSourceProfile", "RGBRenderingIntentText", "RGBRenderingIntentGraphics",
          "RGBRenderingIntentImage"},
         0,
         disable,
         GroupRulesIs<DtRGBConversion>(PdRGBConversion_e::kSource),
         GroupRulesIs<DtRGBConversion>(PdRGBConversion_e::kDeviceLink)},
        {{"CMYKDeviceLinkProfileText", "CMYKDeviceLinkProfileGraphics",
          "CMYKDeviceLinkProfileImage"},
         0,
         disable,
         GroupRulesIs<DtCMYKConversion>(PdCMYKConversion_e::kDeviceLink),
         GroupRulesIs<DtCMYKConversion>(PdCMYKConversion_e::kSimulation)},
        {{"CMYKSimulationProfile"},
         0,
         disable,
         GroupRulesIs<DtCMYKConversion>(PdCMYKConversion_e::kSimulation),
         GroupRulesIs<DtCMYKConversion>(PdCMYKConversion_e::kDeviceLink)},
        {{"UserAuthentication"},
         2,
         disable,
         sc_group_rules_nothing,
         &SetParam<&PdUiStateParams::nCapabilityKnown, 1>},
        {{"UserAuthentication"},
         3,
         disable,
         &SetParam<&PdUiStateParams::nCapabilityKnown, 0>,
         &SetParam<&PdUiStateParams::nCapabilityKnown, 1>},
        {{"PrintMode"},
         1,
         disable,
         GroupRulesIs<DtSecurePrintMandatory>(PdSecurePrintMandatory_e::kSetByUser),
         sc_group_rules_nothing},
        {{"PrintMode"},
         2,
         disable,
         GroupRulesIs<DtSecurePrintMandatory>(PdSecurePrintMandatory_e::kInstalled),
         sc_group_rules_nothing},
        {{"PrintMode"},
         3,
         disable,
         GroupRulesIs<DtSecurePrintMandatory>(PdSecurePrintMandatory_e::kSetByUser),
         sc_group_rules_nothing},
        {{"PrintMode"},
         4,
         disable,
         GroupRulesIs<DtSecurePrintMandatory>(PdSecurePrintMandatory_e::kInstalled),
         sc_group_rules_nothing},
        {{"OutputMethod"},
         0,
         disable,
         GroupRulesIs<DtSecurePrintMandatory>(PdSecurePrintMandatory_e::kSetByUser),
         sc_group_rules_nothing},
        {{"OutputMethod"},
         1,
         disable,
         GroupRulesIs<DtSecurePrintMandatory>(PdSecurePrintMandatory_e::kInstalled),
         sc_group_rules_nothing},
        {{"OutputMethod"},
         2,
         disable,
         GroupRulesIs<DtSecurePrintMandatory>(PdSecurePrintMandatory_e::kSetByUser),
         sc_group_rules_nothing},
        {{"OutputMethod"},
         3,
         disable,
         GroupRulesIs<DtSecurePrintMandatory>(PdSecurePrintMandatory_e::kInstalled),
         sc_group_rules_nothing},
        {{"OutputMethod"},
         4,
         disable,
         GroupRulesIs<DtSecurePrintMandatory>(PdSecurePrintMandatory_e::kSetByUser),
         sc_group_rules_nothing},
        {{"OutputMethod"},
         6,
         disable,
         GroupRulesIs<DtSecurePrintMandatory>(PdSecurePrintMandatory_e::kInstalled),
         sc_group_rules_nothing},
        {{"DateStyle"}, 5, hide, sc_group_rules_nothing, nullptr},
        {{"OutputMethod"},
         6,
         hide,
         &SetParam<&PdUiStateParams::bPlugInMode, 1>,
         sc_group_rules_nothing},
    };
    return s_cases;
}

TEST(GroupUiRules, EachRuleHoldsOnlyWithItsCondition) {
    for (GroupRulesCase const& c : GroupRulesCases()) {
        for (char const* setting : c.settings) {
            EXPECT_TRUE(IsOff(c.on, c.form, setting, c.value)) << setting << " " << c.value;
            if (c.off) {
                EXPECT_FALSE(IsOff(c.off, c.form, setting, c.value)) << setting << " " << c.value;
            }
        }
    }
}

TEST(GroupUiRules, EveryRowIsReachedByACase) {
    PdUiRowReach reach({PdGroupUiRuleTable()});
    for (GroupRulesCase const& c : GroupRulesCases()) {
        Built const on(c.on);
        std::unique_ptr<Built const> const off = c.off ? std::make_unique<Built>(c.off) : nullptr;
        PdUiRuleContext const offContext = off ? off->Context() : on.Context();
        for (char const* setting : c.settings) {
            // The installed option is no member of the record: the reach names it so.
            std::string_view const name = std::string_view(setting) == "SecurePrintMandatory"
                                              ? "an installed option"
                                              : setting;
            reach.Mark(name, c.value, on.Context(), off ? &offContext : nullptr);
        }
    }
    Built const none(sc_group_rules_nothing);
    EXPECT_EQ(reach.Unreached(none.Context()), "");
}

// A secure-print printer leaves only plain printing and secure output among these values.
TEST(GroupUiRules, SecurePrintMandatoryLeavesSecureOutputOnly) {
    for (unsigned mandatory : {1u, 2u}) {
        GroupRulesChange const change = GroupRulesIs<DtSecurePrintMandatory>(
            PdValueOfNumber<DtSecurePrintMandatory>(mandatory));
        for (long mode = 0; mode <= 4; ++mode)
            EXPECT_EQ(IsOff(change, PdUiRuleForm_e::Disable, "PrintMode", mode), mode != 0);
        for (long method = 0; method <= 6; ++method)
            EXPECT_EQ(IsOff(change, PdUiRuleForm_e::Disable, "OutputMethod", method), method != 5);
    }
    for (long method = 0; method <= 6; ++method)
        EXPECT_FALSE(
            IsOff(sc_group_rules_nothing, PdUiRuleForm_e::Disable, "OutputMethod", method));
}

// With the capability known the printer decides: the setting is off as a whole, its values not.
TEST(GroupUiRules, KnownCapabilityDisablesTheWholeSettingNotItsValues) {
    Inputs in;
    in.params.nCapabilityKnown = 1;
    PdCoreData const& record = in.record.Build();
    PdUiState state;
    PdApplyGroupUiRules(state, PdUiRuleContext{record, in.options.Build(), in.params});
    EXPECT_FALSE(state.IsEnabled(record.Member<DtUserAuthentication>()));
    for (PdUiStateEntry const& entry : state.GetDisableList()) {
        if (entry.setting == PdDataTraitReference(record.Member<DtUserAuthentication>())) {
            EXPECT_TRUE(entry.values.empty());
        }
    }
}

}  // namespace
