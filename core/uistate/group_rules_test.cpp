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

constexpr long kWhole = kPdUiWhole;

// What one case changes: the record, the installed options, the parameters and the printer's
// reported authentication.
struct Inputs {
    PdCoreDataBuilder record;
    PdInstallableOptionsBuilder options;
    PdUiStateParams params;
    PdAuthServerInfo capability;
};
using Change = std::function<void(Inputs&)>;

template <typename Dt>
Change Is(PdValue_t<Dt> value) {
    return [value](Inputs& in) {
        if constexpr (std::is_same_v<typename Dt::CoreData_t, PdInstallableOptions>) {
            in.options.Set<Dt>(value);
        } else {
            in.record.Set<Dt>(value);
        }
    };
}

Change Both(Change first, Change second) {
    return [first, second](Inputs& in) { first(in), second(in); };
}

Change const sc_nothing = [](Inputs&) {};

template <auto Field, int Value>
void SetParam(Inputs& in) {
    in.params.*Field = Value;
}

Change AccountTrackType(std::uint32_t type) {
    return [type](Inputs& in) { in.capability.SetAccountTrackType(type); };
}

Change PublicUse(std::uint32_t flag) {
    return [flag](Inputs& in) { in.capability.SetPublicUse(flag); };
}

Change PageSettings(std::vector<unsigned char> printTypes) {
    return [printTypes](Inputs& in) {
        PdTrayRanges_t list;
        unsigned short page = 1;
        for (unsigned char type : printTypes) {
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

Change FormPages(bool any) {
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

Change Preset(char const* keyword) {
    return [keyword](Inputs& in) { in.record.Set<DtColorConfigurationPresets>(keyword); };
}

// The record, options and parameters of one case's inputs.
struct Built {
    explicit Built(Change const& change) {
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

bool IsOff(Change const& change, PdUiRuleForm_e form, char const* setting, long value) {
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

struct Case {
    std::vector<char const*> settings;
    long value;
    PdUiRuleForm_e form;
    Change on;
    Change off;
};

// Each rule, for every setting it names, once with its condition true and once false.
std::vector<Case> const& Cases() {
    auto const disable = PdUiRuleForm_e::Disable;
    auto const hide = PdUiRuleForm_e::Hide;
    auto const byProfile = [](char const* preset) {
        return Both(Is<DtColorManagement>(PdColorManagement_e::kByProfile), Preset(preset));
    };
    auto const colourDetailsOn =
        Both(byProfile("CUSTOM"),
             Is<DtUseColorConfigurationSettings>(PdUseColorConfigurationSettings_e::kFalse));
    static std::vector<Case> const s_cases = {
        {{"PageSpecificRepeatToPage"},
         kWhole,
         disable,
         Is<DtPageSpecificRepeatMode>(PdPageSpecificRepeatMode_e::kOff),
         Is<DtPageSpecificRepeatMode>(PdPageSpecificRepeatMode_e::kOn)},
        {{"PageSpecificRepeatMode"}, kWhole, disable, PageSettings({}), PageSettings({6})},
        {{"PageSpecificRepeatMode"},
         kWhole,
         disable,
         PageSettings({0, 5, 0}),
         PageSettings({0, 7})},
        {{"HorizontalShift", "VerticalShift"},
         kWhole,
         disable,
         Is<DtImageShiftType>(PdImageShiftType_e::kOff),
         Is<DtImageShiftType>(PdImageShiftType_e::kAllEqual)},
        {{"HorizontalShiftBack", "VerticalShiftBack"},
         kWhole,
         disable,
         Is<DtImageShiftType>(PdImageShiftType_e::kAllEqual),
         Is<DtImageShiftType>(PdImageShiftType_e::kSeparateFrontBack)},
        {{"CutMarkType", "CutLength", "CutMarkScope", "CutMarkHoriShift", "CutMarkVertShift"},
         kWhole,
         disable,
         Is<DtCutMarks>(PdCutMarks_e::kCenter),
         Is<DtCutMarks>(PdCutMarks_e::kCorner)},
        {{"CutMarkDuplex"},
         kWhole,
         disable,
         Is<DtCutMarks>(PdCutMarks_e::kOff),
         Is<DtCutMarks>(PdCutMarks_e::kCenter)},
        {{"TrimUsePdfTrimBox", "TrimLineColor", "TrimLineWidth"},
         kWhole,
         disable,
         Is<DtTrimLine>(PdTrimLine_e::kOff),
         Is<DtTrimLine>(PdTrimLine_e::kBrokenLine)},
        {{"TrimLineSize", "TrimLineMargin"},
         kWhole,
         disable,
         Both(Is<DtTrimLine>(PdTrimLine_e::kSolidLine),
              Is<DtTrimUsePdfTrimBox>(PdTrimUsePdfTrimBox_e::kTrue)),
         Both(Is<DtTrimLine>(PdTrimLine_e::kSolidLine),
              Is<DtTrimUsePdfTrimBox>(PdTrimUsePdfTrimBox_e::kFalse))},
        {{"DateStyle", "TimeStyle", "DatePosition", "DateFont", "DateColor"},
         kWhole,
         disable,
         Is<DtDateStamp>(PdDateStamp_e::kOff),
         Is<DtDateStamp>(PdDateStamp_e::kFrontOnly)},
        {{"DatePrintOnOutside"},
         kWhole,
         disable,
         Both(Is<DtDateStamp>(PdDateStamp_e::kFrontOnly), Is<DtLayout>(PdLayout_e::kNone)),
         Both(Is<DtDateStamp>(PdDateStamp_e::kFrontOnly), Is<DtLayout>(PdLayout_e::kBooklet))},
        {{"DatePrintOnOutside"},
         kWhole,
         disable,
         Both(Is<DtDateStamp>(PdDateStamp_e::kOff), Is<DtLayout>(PdLayout_e::kAdhBinding)),
         Both(Is<DtDateStamp>(PdDateStamp_e::kAll), Is<DtRingBinding>(PdRingBinding_e::kTrue))},
        {{"PageNumberingStartPage", "PageNumberingStartingNumber", "PageNumberingStyle",
          "PageNumberingPosition", "PageNumberingFont", "PageNumberingColor"},
         kWhole,
         disable,
         Is<DtPageNumberingMode>(PdPageNumberingMode_e::kOff),
         Is<DtPageNumberingMode>(PdPageNumberingMode_e::kNotFrontBackCover)},
        {{"PageNumberingPrintOnOutside"},
         kWhole,
         disable,
         Both(Is<DtPageNumberingMode>(PdPageNumberingMode_e::kAllPages),
              Is<DtLayout>(PdLayout_e::k2in1)),
         Both(Is<DtPageNumberingMode>(PdPageNumberingMode_e::kAllPages),
              Is<DtLayout>(PdLayout_e::kAdhBinding))},
        {{"SetNumberingStartingNumber", "SetNumberingStyle", "SetNumberingPosition",
          "SetNumberingFontSize", "SetNumberingColor"},
         kWhole,
         disable,
         Is<DtSetNumberingMode>(PdSetNumberingMode_e::kOff),
         Is<DtSetNumberingMode>(PdSetNumberingMode_e::kStampForAllPages)},
        {{"SetNumberingPrintOnOutside"},
         kWhole,
         disable,
         Both(Is<DtSetNumberingMode>(PdSetNumberingMode_e::kStampFor1stPage),
              Is<DtRingBinding>(PdRingBinding_e::kFalse)),
         Both(Is<DtSetNumberingMode>(PdSetNumberingMode_e::kStampFor1stPage),
              Is<DtRingBinding>(PdRingBinding_e::kTrue))},
        {{"CyanMappingColor"},
         kWhole,
         disable,
         Is<DtCyanMapping>(PdCyanMapping_e::kFalse),
         Is<DtCyanMapping>(PdCyanMapping_e::kTrue)},
        {{"MagentaMappingColor"},
         kWhole,
         disable,
         Is<DtMagentaMapping>(PdMagentaMapping_e::kFalse),
         Is<DtMagentaMapping>(PdMagentaMapping_e::kTrue)},
        {{"YellowMappingColor"},
         kWhole,
         disable,
         Is<DtYellowMapping>(PdYellowMapping_e::kFalse),
         Is<DtYellowMapping>(PdYellowMapping_e::kTrue)},
        {{"BlackMappingColor"},
         kWhole,
         disable,
         Is<DtBlackMapping>(PdBlackMapping_e::kFalse),
         Is<DtBlackMapping>(PdBlackMapping_e::kTrue)},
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
         kWhole,
         disable,
         Is<DtJobInfo>(PdJobInfo_e::kControllerDefault),
         Is<DtJobInfo>(PdJobInfo_e::kBottom)},
        {{"ScreenDotCyan", "ScreenDotMagenta", "ScreenDotYellow", "ScreenFreqCyan",
          "ScreenFreqMagenta", "ScreenFreqYellow", "ScreenAngleCyan", "ScreenAngleMagenta",
          "ScreenAngleYellow"},
         kWhole,
         disable,
         Both(Is<DtColorMode>(PdColorMode_e::kGrayScale),
              Is<DtScreeningMode>(PdScreeningMode_e::kCustom)),
         Both(Is<DtColorMode>(PdColorMode_e::kColor),
              Is<DtScreeningMode>(PdScreeningMode_e::kCustom))},
        {{"ScreenDotBlack", "ScreenFreqBlack", "ScreenAngleBlack"},
         kWhole,
         disable,
         Is<DtScreeningMode>(PdScreeningMode_e::kFixed),
         Both(Is<DtColorMode>(PdColorMode_e::kGrayScale),
              Is<DtScreeningMode>(PdScreeningMode_e::kCustom))},
        {{"ScreenTypeImage", "ScreenTypeTextGraphics"},
         kWhole,
         disable,
         Is<DtScreeningMode>(PdScreeningMode_e::kCustom),
         Is<DtScreeningMode>(PdScreeningMode_e::kFixed)},
        {{"RGBConversion", "CMYKConversion", "DestinationProfile", "PaperTypeLink",
          "PdfxOutputIntent"},
         kWhole,
         disable,
         Is<DtColorManagement>(PdColorManagement_e::kByProfile),
         Is<DtColorManagement>(PdColorManagement_e::kManual)},
        {{"UseColorConfigurationSettings"},
         kWhole,
         disable,
         Is<DtColorManagement>(PdColorManagement_e::kManual),
         byProfile("CUSTOM")},
        {{"UseColorConfigurationSettings"},
         kWhole,
         disable,
         byProfile("DEVICE"),
         byProfile("CUSTOM")},
        {{"CompositeOverprint", "ToneCurveTextGraphics", "ToneCurveImage", "GrayReplacementRgb",
          "GrayReplacementCmyk", "PureBlack", "BlackOverprint", "SpotColor", "AlternativeColor",
          "UseEmbeddedProfileRgb", "UseEmbeddedProfileCmyk", "RGBSimulation"},
         kWhole,
         disable,
         byProfile("OFF"),
         colourDetailsOn},
        {{"CompositeOverprint", "RGBSimulation"},
         kWhole,
         disable,
         Both(byProfile("CUSTOM"),
              Is<DtUseColorConfigurationSettings>(PdUseColorConfigurationSettings_e::kTrue)),
         colourDetailsOn},
        {{"RGBSimulation"},
         kWhole,
         disable,
         Both(Is<DtColorManagement>(PdColorManagement_e::kManual),
              Is<DtRGBConversion>(PdRGBConversion_e::kDeviceLink)),
         Both(Both(Is<DtColorManagement>(PdColorManagement_e::kManual),
                   Is<DtRGBConversion>(PdRGBConversion_e::kSource)),
              Is<DtUseColorConfigurationSettings>(PdUseColorConfigurationSettings_e::kFalse))},
        {{"RGBDeviceLinkProfileText", "RGBDeviceLinkProfileGraphics", "RGBDeviceLinkProfileImage"},
         kWhole,
         disable,
         Is<DtRGBConversion>(PdRGBConversion_e::kSource),
         Is<DtRGBConversion>(PdRGBConversion_e::kDeviceLink)},
        {{"RGBSourceProfile", "RGBRenderingIntentText", "RGBRenderingIntentGraphics",
          "RGBRenderingIntentImage"},
         kWhole,
         disable,
         Is<DtRGBConversion>(PdRGBConversion_e::kDeviceLink),
         Is<DtRGBConversion>(PdRGBConversion_e::kSource)},
        {{"CMYKDeviceLinkProfileText", "CMYKDeviceLinkProfileGraphics",
          "CMYKDeviceLinkProfileImage"},
         kWhole,
         disable,
         Is<DtCMYKConversion>(PdCMYKConversion_e::kSimulation),
         Is<DtCMYKConversion>(PdCMYKConversion_e::kDeviceLink)},
        {{"CMYKDeviceLinkProfileText"},
         kWhole,
         disable,
         Both(Both(Is<DtCMYKConversion>(PdCMYKConversion_e::kDeviceLink),
                   &SetParam<&PdUiStateParams::bPlugInMode, 1>),
              Both(Is<DtPdfRip>(PdPdfRip_e::kAppe),
                   Is<DtCompositeOverprint>(PdCompositeOverprint_e::kQuality))),
         Both(Both(Is<DtCMYKConversion>(PdCMYKConversion_e::kDeviceLink), sc_nothing),
              Both(Is<DtPdfRip>(PdPdfRip_e::kAppe),
                   Is<DtCompositeOverprint>(PdCompositeOverprint_e::kQuality)))},
        {{"CMYKSimulationProfile", "PaperSimulation"},
         kWhole,
         disable,
         Is<DtCMYKConversion>(PdCMYKConversion_e::kDeviceLink),
         Is<DtCMYKConversion>(PdCMYKConversion_e::kSimulation)},
        {{"OutlineMode"},
         kWhole,
         disable,
         Both(
             Both(Is<DtThinning>(PdThinning_e::kFalse), Is<DtEnhancement>(PdEnhancement_e::kFalse)),
             Both(Is<DtAutoTrapping>(PdAutoTrapping_e::kFalse),
                  Both(Is<DtBlurPrevention>(PdBlurPrevention_e::kFalse),
                       Is<DtSmoothing>(PdSmoothing_e::kFalse)))),
         Both(
             Both(Is<DtThinning>(PdThinning_e::kFalse), Is<DtEnhancement>(PdEnhancement_e::kFalse)),
             Both(Is<DtAutoTrapping>(PdAutoTrapping_e::kFalse),
                  Both(Is<DtBlurPrevention>(PdBlurPrevention_e::kFalse),
                       Is<DtSmoothing>(PdSmoothing_e::kTrue))))},
        {{"SendEMailAddress"},
         kWhole,
         disable,
         Is<DtSendEMail>(PdSendEMail_e::kOff),
         Is<DtSendEMail>(PdSendEMail_e::kAlways)},
        {{"OutputMethodFolderName", "OutputMethodFolderNamePassword", "OutputMethodUserBoxName"},
         kWhole,
         disable,
         Is<DtOutputMethod>(PdOutputMethod_e::kSecure),
         Is<DtOutputMethod>(PdOutputMethod_e::kSaveInUBAndP)},
        {{"WaitModeSecurePrintId", "WaitModePassword"},
         kWhole,
         disable,
         Is<DtOutputMethod>(PdOutputMethod_e::kSaveInUB),
         Is<DtOutputMethod>(PdOutputMethod_e::kSecure)},
        {{"WaitModePassword"},
         kWhole,
         disable,
         Both(Is<DtOutputMethod>(PdOutputMethod_e::kSecure),
              &SetParam<&PdUiStateParams::nSecurePrintPasswordDialog, 1>),
         Is<DtOutputMethod>(PdOutputMethod_e::kSecure)},
        {{"PdfVt2FilePath"},
         kWhole,
         disable,
         Is<DtUsePdfVt2FilePath>(PdUsePdfVt2FilePath_e::kFalse),
         Is<DtUsePdfVt2FilePath>(PdUsePdfVt2FilePath_e::kTrue)},
        {{"PdfPassword"},
         kWhole,
         disable,
         Is<DtEncryptPdf>(PdEncryptPdf_e::kFalse),
         Is<DtEncryptPdf>(PdEncryptPdf_e::kTrue)},
        {{"UserAuthentication"},
         kWhole,
         disable,
         &SetParam<&PdUiStateParams::nCapabilityKnown, 1>,
         sc_nothing},
        {{"UserAuthenticationPublic"},
         kWhole,
         disable,
         Both(Is<DtUserAuthentication>(PdUserAuthentication_e::kMainBody), PublicUse(2)),
         Both(Is<DtUserAuthentication>(PdUserAuthentication_e::kMainBody), PublicUse(1))},
        {{"UserAuthenticationUserName"},
         kWhole,
         disable,
         Both(Is<DtUserAuthentication>(PdUserAuthentication_e::kMainBody),
              &SetParam<&PdUiStateParams::nAllowChangeUserName, 0>),
         Both(Is<DtUserAuthentication>(PdUserAuthentication_e::kMainBody),
              &SetParam<&PdUiStateParams::nAllowChangeUserName, 1>)},
        {{"UserAuthenticationPassword"},
         kWhole,
         disable,
         Both(Is<DtUserAuthentication>(PdUserAuthentication_e::kExternalServer),
              Is<DtUserAuthenticationPublic>(PdUserAuthenticationPublic_e::kTrue)),
         Both(Is<DtUserAuthentication>(PdUserAuthentication_e::kExternalServer),
              &SetParam<&PdUiStateParams::nAllowChangePassword, 1>)},
        {{"UserAuthenticationServer"},
         kWhole,
         disable,
         Is<DtUserAuthentication>(PdUserAuthentication_e::kMainBody),
         Is<DtUserAuthentication>(PdUserAuthentication_e::kExternalServer)},
        {{"AccountTrack"}, kWhole, disable, AccountTrackType(4), AccountTrackType(0)},
        {{"AccountTrackDepartmentName"},
         kWhole,
         disable,
         Both(Is<DtAccountTrack>(PdAccountTrack_e::kTrue), AccountTrackType(3)),
         Both(Is<DtAccountTrack>(PdAccountTrack_e::kTrue), AccountTrackType(2))},
        {{"AccountTrackPassword"},
         kWhole,
         disable,
         Both(Is<DtAccountTrack>(PdAccountTrack_e::kTrue), AccountTrackType(4)),
         Both(Is<DtAccountTrack>(PdAccountTrack_e::kTrue), AccountTrackType(3))},
        {{"TabImageShiftRange"},
         kWhole,
         disable,
         Is<DtTabImageShift>(PdTabImageShift_e::kFalse),
         Is<DtTabImageShift>(PdTabImageShift_e::kTrue)},
        {{"Tab1PageSize",    "Tab1SpaceAbove",  "Tab1SpaceBelow",   "Tab1FontName",
          "Tab1FontBold",    "Tab1FontItalic",  "Tab1FontSize",     "Tab1LineSpacing",
          "Tab1Orientation", "Tab1Position",    "Tab1TextPosition", "Tab2PageSize",
          "Tab2SpaceAbove",  "Tab2SpaceBelow",  "Tab2FontName",     "Tab2FontBold",
          "Tab2FontItalic",  "Tab2FontSize",    "Tab2LineSpacing",  "Tab2Orientation",
          "Tab2Position",    "Tab2TextPosition"},
         kWhole,
         disable,
         Is<DtTabImageShift>(PdTabImageShift_e::kTrue),
         Is<DtTabImageShift>(PdTabImageShift_e::kFalse)},
        {{"Tab1Height"}, kWhole, disable, Is<DtTab1NumOfTabs>(1), Is<DtTab1NumOfTabs>(2)},
        {{"Tab2Height"},
         kWhole,
         disable,
         Both(Is<DtTab2NumOfTabs>(5), Is<DtTabImageShift>(PdTabImageShift_e::kTrue)),
         Is<DtTab2NumOfTabs>(2)},
        {{"FormPrintPattern"},
         kWhole,
         disable,
         Is<DtJobForm>(PdValueOfNumber<DtJobForm>(sc_nNoForm)),
         Both(Is<DtJobForm>(PdValueOfNumber<DtJobForm>(3)), Is<DtJobFormPageCount>(2))},
        {{"FormPrintPattern"},
         kWhole,
         disable,
         Both(Is<DtJobForm>(PdValueOfNumber<DtJobForm>(3)), Is<DtJobFormPageCount>(3)),
         Both(Is<DtJobForm>(PdValueOfNumber<DtJobForm>(3)), Is<DtJobFormPageCount>(1))},
        {{"FormRepeatToPage"},
         kWhole,
         disable,
         Is<DtFormRepeatMode>(PdFormRepeatMode_e::kOff),
         Is<DtFormRepeatMode>(PdFormRepeatMode_e::kOn)},
        {{"FormRepeatMode"}, kWhole, disable, FormPages(false), FormPages(true)},
        {{"SecurePrintMandatory"},
         kWhole,
         disable,
         Is<DtSecurePrintMandatory>(PdSecurePrintMandatory_e::kInstalled),
         Is<DtSecurePrintMandatory>(PdSecurePrintMandatory_e::kSetByUser)},

        {{"RGBDeviceLinkProfileText", "RGBDeviceLinkProfileGraphics", "RGBDeviceLinkProfileImage"},
         0,
         disable,
         Is<DtRGBConversion>(PdRGBConversion_e::kDeviceLink),
         Is<DtRGBConversion>(PdRGBConversion_e::kSource)},
        {{"RGBSourceProfile", "RGBRenderingIntentText", "RGBRenderingIntentGraphics",
          "RGBRenderingIntentImage"},
         0,
         disable,
         Is<DtRGBConversion>(PdRGBConversion_e::kSource),
         Is<DtRGBConversion>(PdRGBConversion_e::kDeviceLink)},
        {{"CMYKDeviceLinkProfileText", "CMYKDeviceLinkProfileGraphics",
          "CMYKDeviceLinkProfileImage"},
         0,
         disable,
         Is<DtCMYKConversion>(PdCMYKConversion_e::kDeviceLink),
         Is<DtCMYKConversion>(PdCMYKConversion_e::kSimulation)},
        {{"CMYKSimulationProfile"},
         0,
         disable,
         Is<DtCMYKConversion>(PdCMYKConversion_e::kSimulation),
         Is<DtCMYKConversion>(PdCMYKConversion_e::kDeviceLink)},
        {{"UserAuthentication"},
         2,
         disable,
         sc_nothing,
         &SetParam<&PdUiStateParams::nCapabilityKnown, 1>},
        {{"UserAuthentication"},
         3,
         disable,
         &SetParam<&PdUiStateParams::nCapabilityKnown, 0>,
         &SetParam<&PdUiStateParams::nCapabilityKnown, 1>},
        {{"PrintMode"},
         1,
         disable,
         Is<DtSecurePrintMandatory>(PdSecurePrintMandatory_e::kSetByUser),
         sc_nothing},
        {{"PrintMode"},
         2,
         disable,
         Is<DtSecurePrintMandatory>(PdSecurePrintMandatory_e::kInstalled),
         sc_nothing},
        {{"PrintMode"},
         3,
         disable,
         Is<DtSecurePrintMandatory>(PdSecurePrintMandatory_e::kSetByUser),
         sc_nothing},
        {{"PrintMode"},
         4,
         disable,
         Is<DtSecurePrintMandatory>(PdSecurePrintMandatory_e::kInstalled),
         sc_nothing},
        {{"OutputMethod"},
         0,
         disable,
         Is<DtSecurePrintMandatory>(PdSecurePrintMandatory_e::kSetByUser),
         sc_nothing},
        {{"OutputMethod"},
         1,
         disable,
         Is<DtSecurePrintMandatory>(PdSecurePrintMandatory_e::kInstalled),
         sc_nothing},
        {{"OutputMethod"},
         2,
         disable,
         Is<DtSecurePrintMandatory>(PdSecurePrintMandatory_e::kSetByUser),
         sc_nothing},
        {{"OutputMethod"},
         3,
         disable,
         Is<DtSecurePrintMandatory>(PdSecurePrintMandatory_e::kInstalled),
         sc_nothing},
        {{"OutputMethod"},
         4,
         disable,
         Is<DtSecurePrintMandatory>(PdSecurePrintMandatory_e::kSetByUser),
         sc_nothing},
        {{"OutputMethod"},
         6,
         disable,
         Is<DtSecurePrintMandatory>(PdSecurePrintMandatory_e::kInstalled),
         sc_nothing},
        {{"DateStyle"}, 5, hide, sc_nothing, nullptr},
        {{"OutputMethod"}, 6, hide, &SetParam<&PdUiStateParams::bPlugInMode, 1>, sc_nothing},
    };
    return s_cases;
}

TEST(GroupUiRules, EachRuleHoldsOnlyWithItsCondition) {
    for (Case const& c : Cases()) {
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
    for (Case const& c : Cases()) {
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
    Built const none(sc_nothing);
    EXPECT_EQ(reach.Unreached(none.Context()), "");
}

// A secure-print printer leaves only plain printing and secure output among these values.
TEST(GroupUiRules, SecurePrintMandatoryLeavesSecureOutputOnly) {
    for (unsigned mandatory : {1u, 2u}) {
        Change const change =
            Is<DtSecurePrintMandatory>(PdValueOfNumber<DtSecurePrintMandatory>(mandatory));
        for (long mode = 0; mode <= 4; ++mode)
            EXPECT_EQ(IsOff(change, PdUiRuleForm_e::Disable, "PrintMode", mode), mode != 0);
        for (long method = 0; method <= 6; ++method)
            EXPECT_EQ(IsOff(change, PdUiRuleForm_e::Disable, "OutputMethod", method), method != 5);
    }
    for (long method = 0; method <= 6; ++method)
        EXPECT_FALSE(IsOff(sc_nothing, PdUiRuleForm_e::Disable, "OutputMethod", method));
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
