#include "core/uistate/group_rules.h"

#include "core/model/auth_codes.h"
#include "core/model/auth_server_info.h"
#include "core/model/setting_text_option_values.h"
#include "core/model/setting_values.h"
#include "core/model/tray_lists.h"

namespace {

using L = PdLayout_e;

bool NoRepeatablePageSettings(PdUiRuleContext const& context) {
    PdTrayRanges_t list;
    auto const& member = context.record.Member<DtPageSpecificTrays>();
    bool const tabImageShift = context.record.Member<DtTabImageShift>() == PdTabImageShift_e::kTrue;
    // A member cut short still yields its whole entries.
    (void)PdDecodeToList(member.Val(), DtPageSpecificTrays::sc_nSize, list, tabImageShift, false);
    if (list.empty()) return true;
    for (auto const& entry : list)
        if (entry.m_value.m_nPrintType == PdPPSPrintType_e::kTab) return true;
    return false;
}

bool NoFormPageRanges(PdUiRuleContext const& context) {
    PdFormRanges_t list;
    // A member cut short still yields its whole entries.
    (void)PdDecodeToList(context.record.Member<DtPageSpecificForms>().Val(),
                         DtPageSpecificForms::sc_nSize, list);
    return list.empty();
}

bool PresetOffOrDevice(PdUiRuleContext const& context) {
    using Preset = PdColorConfigurationPresets_e;
    return PdIsEqual<DtColorConfigurationPresets>(context.record, &context.options,
                                                  Preset::kNoSet) ||
           PdIsEqual<DtColorConfigurationPresets>(context.record, &context.options,
                                                  Preset::kPrinterDefault);
}

bool CapabilityKnown(PdUiRuleContext const& context) {
    return context.params.nCapabilityKnown != 0;
}

bool CapabilityUnknown(PdUiRuleContext const& context) { return !CapabilityKnown(context); }

std::uint32_t AccountTrackType(PdUiRuleContext const& context) {
    PdAuthServerInfo const* capability = context.params.pAuthenticationCapability;
    return capability == nullptr ? PdAuthTrackType_e::kUnknown : capability->AccountTrackType();
}

template <std::uint32_t... Types>
bool AccountTrackTypeIs(PdUiRuleContext const& context) {
    std::uint32_t const type = AccountTrackType(context);
    return ((type == Types) || ...);
}

bool PublicUseNotReported(PdUiRuleContext const& context) {
    PdAuthServerInfo const* capability = context.params.pAuthenticationCapability;
    return capability != nullptr && capability->PublicUse() == PdAuthPublicUse_e::kFalse;
}

bool UserNameLocked(PdUiRuleContext const& context) {
    return context.params.nAllowChangeUserName == 0;
}

bool PasswordLocked(PdUiRuleContext const& context) {
    return context.params.nAllowChangePassword == 0;
}

bool SecurePrintPasswordDialog(PdUiRuleContext const& context) {
    return context.params.nSecurePrintPasswordDialog == 1;
}

bool NoForm(PdUiRuleContext const& context) {
    return context.record.Member<DtJobForm>().Val() == sc_nNoForm ||
           context.record.Member<DtJobFormPageCount>().Val() > 2;
}

template <typename Dt>
bool FewerThanTwoTabs(PdUiRuleContext const& context) {
    return context.record.Member<Dt>().Val() < 2;
}

bool DirectCmykOverprintInPlugIn(PdUiRuleContext const& context) {
    return context.params.bPlugInMode && PdUiIs<DtPdfRip, PdPdfRip_e::kAppe>(context) &&
           PdUiIs<DtCompositeOverprint, PdCompositeOverprint_e::kSpeed,
                  PdCompositeOverprint_e::kQuality>(context);
}

constexpr PdUiCondition_t sc_noImageShift = &PdUiIs<DtImageShiftType, PdImageShiftType_e::kOff>;
constexpr PdUiCondition_t sc_noBackShift =
    &PdUiIs<DtImageShiftType, PdImageShiftType_e::kOff, PdImageShiftType_e::kAllEqual>;
constexpr PdUiCondition_t sc_noCornerMarks =
    &PdUiIs<DtCutMarks, PdCutMarks_e::kOff, PdCutMarks_e::kCenter>;
constexpr PdUiCondition_t sc_noTrimLine = &PdUiIs<DtTrimLine, PdTrimLine_e::kOff>;
constexpr PdUiCondition_t sc_trimLineSized =
    &PdUiAny<sc_noTrimLine, &PdUiIs<DtTrimUsePdfTrimBox, PdTrimUsePdfTrimBox_e::kTrue>>;
constexpr PdUiCondition_t sc_noDateStamp = &PdUiIs<DtDateStamp, PdDateStamp_e::kOff>;
constexpr PdUiCondition_t sc_noPageNumbers =
    &PdUiIs<DtPageNumberingMode, PdPageNumberingMode_e::kOff>;
constexpr PdUiCondition_t sc_noSetNumbers = &PdUiIs<DtSetNumberingMode, PdSetNumberingMode_e::kOff>;
// Outside of what a ring binding, an adhesive binding or a booklet folds around.
constexpr PdUiCondition_t sc_noOutside =
    &PdUiAll<&PdUiIs<DtRingBinding, PdRingBinding_e::kFalse>,
             &PdUiIs<DtLayout, L::kNone, L::k2in1, L::k4in1Horizontal, L::k4in1Vertical,
                     L::k2Repeat, L::k2RepeatReverseLeft, L::k2RepeatReverseRight,
                     L::k2RepeatReverseTop, L::k2RepeatReverseBottom, L::k4Repeat, L::k8Repeat>>;
constexpr PdUiCondition_t sc_noJobInfo =
    &PdUiIs<DtJobInfo, PdJobInfo_e::kOff, PdJobInfo_e::kControllerDefault>;
constexpr PdUiCondition_t sc_fixedScreens = &PdUiIs<DtScreeningMode, PdScreeningMode_e::kFixed>;
constexpr PdUiCondition_t sc_colourScreensOff =
    &PdUiAny<&PdUiIs<DtColorMode, PdColorMode_e::kGrayScale>, sc_fixedScreens>;
constexpr PdUiCondition_t sc_byProfile =
    &PdUiIs<DtColorManagement, PdColorManagement_e::kByProfile>;
constexpr PdUiCondition_t sc_manual = &PdUiIs<DtColorManagement, PdColorManagement_e::kManual>;
constexpr PdUiCondition_t sc_presetOffOrDevice = &PdUiAll<sc_byProfile, &PresetOffOrDevice>;
constexpr PdUiCondition_t sc_useConfiguration =
    &PdUiIs<DtUseColorConfigurationSettings, PdUseColorConfigurationSettings_e::kTrue>;
constexpr PdUiCondition_t sc_colourDetailsOff = &PdUiAny<sc_presetOffOrDevice, sc_useConfiguration>;
constexpr PdUiCondition_t sc_noRgbDeviceLink =
    &PdUiIs<DtRGBConversion, PdRGBConversion_e::kOff, PdRGBConversion_e::kSource>;
constexpr PdUiCondition_t sc_noRgbSource =
    &PdUiIs<DtRGBConversion, PdRGBConversion_e::kOff, PdRGBConversion_e::kDeviceLink>;
constexpr PdUiCondition_t sc_noCmykDeviceLink =
    &PdUiIs<DtCMYKConversion, PdCMYKConversion_e::kOff, PdCMYKConversion_e::kSimulation>;
constexpr PdUiCondition_t sc_noCmykSimulation =
    &PdUiIs<DtCMYKConversion, PdCMYKConversion_e::kOff, PdCMYKConversion_e::kDeviceLink>;
constexpr PdUiCondition_t sc_noBox =
    &PdUiIs<DtOutputMethod, PdOutputMethod_e::kPrint, PdOutputMethod_e::kHoldPrint,
            PdOutputMethod_e::kHold, PdOutputMethod_e::kSecure, PdOutputMethod_e::kForm>;
constexpr PdUiCondition_t sc_noSecurePrint =
    &PdUiAny<&PdUiIs<DtOutputMethod, PdOutputMethod_e::kPrint, PdOutputMethod_e::kHoldPrint,
                     PdOutputMethod_e::kHold, PdOutputMethod_e::kSaveInUBAndP,
                     PdOutputMethod_e::kSaveInUB, PdOutputMethod_e::kForm>,
             &SecurePrintPasswordDialog>;
constexpr PdUiCondition_t sc_noUserAuthentication =
    &PdUiIs<DtUserAuthentication, PdUserAuthentication_e::kOff>;
constexpr PdUiCondition_t sc_publicUser =
    &PdUiIs<DtUserAuthenticationPublic, PdUserAuthenticationPublic_e::kTrue>;
constexpr PdUiCondition_t sc_noLogin =
    &PdUiAny<&PdUiIs<DtUserAuthentication, PdUserAuthentication_e::kOff,
                     PdUserAuthentication_e::kRelayServer>,
             sc_publicUser>;
constexpr PdUiCondition_t sc_noAccountTrack = &PdUiIs<DtAccountTrack, PdAccountTrack_e::kFalse>;
constexpr PdUiCondition_t sc_tabImageShift = &PdUiIs<DtTabImageShift, PdTabImageShift_e::kTrue>;
constexpr PdUiCondition_t sc_securePrintMandatory =
    &PdUiIs<DtSecurePrintMandatory, PdSecurePrintMandatory_e::kSetByUser,
            PdSecurePrintMandatory_e::kInstalled>;

template <typename Dt>
constexpr PdUiRule Off(PdUiCondition_t condition) {
    return PdUiDisableIf<Dt>(condition);
}

constexpr PdUiRule sc_groupRules[] = {
    Off<DtPageSpecificRepeatToPage>(
        &PdUiIs<DtPageSpecificRepeatMode, PdPageSpecificRepeatMode_e::kOff>),
    Off<DtPageSpecificRepeatMode>(&NoRepeatablePageSettings),
    Off<DtHorizontalShift>(sc_noImageShift),
    Off<DtVerticalShift>(sc_noImageShift),
    Off<DtHorizontalShiftBack>(sc_noBackShift),
    Off<DtVerticalShiftBack>(sc_noBackShift),
    Off<DtCutMarkType>(sc_noCornerMarks),
    Off<DtCutLength>(sc_noCornerMarks),
    Off<DtCutMarkScope>(sc_noCornerMarks),
    Off<DtCutMarkHoriShift>(sc_noCornerMarks),
    Off<DtCutMarkVertShift>(sc_noCornerMarks),
    Off<DtCutMarkDuplex>(&PdUiIs<DtCutMarks, PdCutMarks_e::kOff>),
    Off<DtTrimUsePdfTrimBox>(sc_noTrimLine),
    Off<DtTrimLineColor>(sc_noTrimLine),
    Off<DtTrimLineWidth>(sc_noTrimLine),
    Off<DtTrimLineSize>(sc_trimLineSized),
    Off<DtTrimLineMargin>(sc_trimLineSized),
    Off<DtDateStyle>(sc_noDateStamp),
    Off<DtTimeStyle>(sc_noDateStamp),
    Off<DtDatePosition>(sc_noDateStamp),
    Off<DtDateFont>(sc_noDateStamp),
    Off<DtDateColor>(sc_noDateStamp),
    Off<DtDatePrintOnOutside>(&PdUiAny<sc_noDateStamp, sc_noOutside>),
    Off<DtPageNumberingStartPage>(sc_noPageNumbers),
    Off<DtPageNumberingStartingNumber>(sc_noPageNumbers),
    Off<DtPageNumberingStyle>(sc_noPageNumbers),
    Off<DtPageNumberingPosition>(sc_noPageNumbers),
    Off<DtPageNumberingFont>(sc_noPageNumbers),
    Off<DtPageNumberingColor>(sc_noPageNumbers),
    Off<DtPageNumberingPrintOnOutside>(&PdUiAny<sc_noPageNumbers, sc_noOutside>),
    Off<DtSetNumberingStartingNumber>(sc_noSetNumbers),
    Off<DtSetNumberingStyle>(sc_noSetNumbers),
    Off<DtSetNumberingPosition>(sc_noSetNumbers),
    Off<DtSetNumberingFontSize>(sc_noSetNumbers),
    Off<DtSetNumberingColor>(sc_noSetNumbers),
    Off<DtSetNumberingPrintOnOutside>(&PdUiAny<sc_noSetNumbers, sc_noOutside>),
    Off<DtCyanMappingColor>(&PdUiIs<DtCyanMapping, PdCyanMapping_e::kFalse>),
    Off<DtMagentaMappingColor>(&PdUiIs<DtMagentaMapping, PdMagentaMapping_e::kFalse>),
    Off<DtYellowMappingColor>(&PdUiIs<DtYellowMapping, PdYellowMapping_e::kFalse>),
    Off<DtBlackMappingColor>(&PdUiIs<DtBlackMapping, PdBlackMapping_e::kFalse>),
    Off<DtNumLines>(sc_noJobInfo),
    Off<DtJobCharSize>(sc_noJobInfo),
    Off<DtBackgroundTransparency>(sc_noJobInfo),
    Off<DtPIDateTime>(sc_noJobInfo),
    Off<DtPIJobName>(sc_noJobInfo),
    Off<DtPIUserName>(sc_noJobInfo),
    Off<DtPILastCalDate>(sc_noJobInfo),
    Off<DtPIPrinterAndDeviceName>(sc_noJobInfo),
    Off<DtPIRGBProcess>(sc_noJobInfo),
    Off<DtPICMYKProcess>(sc_noJobInfo),
    Off<DtPIToneCurve>(sc_noJobInfo),
    Off<DtPISpotColor>(sc_noJobInfo),
    Off<DtPIAltColor>(sc_noJobInfo),
    Off<DtPIPureBlack>(sc_noJobInfo),
    Off<DtPIBlackOverprint>(sc_noJobInfo),
    Off<DtPIRomVersion>(sc_noJobInfo),
    Off<DtPIScreen>(sc_noJobInfo),
    Off<DtPITonerSave>(sc_noJobInfo),
    Off<DtPIDocumentId>(sc_noJobInfo),
    Off<DtPIPdfCreationDate>(sc_noJobInfo),
    Off<DtPIComment>(sc_noJobInfo),
    Off<DtScreenDotCyan>(sc_colourScreensOff),
    Off<DtScreenDotMagenta>(sc_colourScreensOff),
    Off<DtScreenDotYellow>(sc_colourScreensOff),
    Off<DtScreenFreqCyan>(sc_colourScreensOff),
    Off<DtScreenFreqMagenta>(sc_colourScreensOff),
    Off<DtScreenFreqYellow>(sc_colourScreensOff),
    Off<DtScreenAngleCyan>(sc_colourScreensOff),
    Off<DtScreenAngleMagenta>(sc_colourScreensOff),
    Off<DtScreenAngleYellow>(sc_colourScreensOff),
    Off<DtScreenDotBlack>(sc_fixedScreens),
    Off<DtScreenFreqBlack>(sc_fixedScreens),
    Off<DtScreenAngleBlack>(sc_fixedScreens),
    Off<DtScreenTypeImage>(&PdUiIs<DtScreeningMode, PdScreeningMode_e::kCustom>),
    Off<DtScreenTypeTextGraphics>(&PdUiIs<DtScreeningMode, PdScreeningMode_e::kCustom>),
    Off<DtRGBConversion>(sc_byProfile),
    Off<DtCMYKConversion>(sc_byProfile),
    Off<DtDestinationProfile>(sc_byProfile),
    Off<DtPaperTypeLink>(sc_byProfile),
    Off<DtPdfxOutputIntent>(sc_byProfile),
    Off<DtUseColorConfigurationSettings>(&PdUiAny<sc_manual, sc_presetOffOrDevice>),
    Off<DtCompositeOverprint>(sc_colourDetailsOff),
    Off<DtToneCurveTextGraphics>(sc_colourDetailsOff),
    Off<DtToneCurveImage>(sc_colourDetailsOff),
    Off<DtGrayReplacementRgb>(sc_colourDetailsOff),
    Off<DtGrayReplacementCmyk>(sc_colourDetailsOff),
    Off<DtPureBlack>(sc_colourDetailsOff),
    Off<DtBlackOverprint>(sc_colourDetailsOff),
    Off<DtSpotColor>(sc_colourDetailsOff),
    Off<DtAlternativeColor>(sc_colourDetailsOff),
    Off<DtUseEmbeddedProfileRgb>(sc_colourDetailsOff),
    Off<DtUseEmbeddedProfileCmyk>(sc_colourDetailsOff),
    Off<DtRGBSimulation>(&PdUiAny<sc_colourDetailsOff, &PdUiAll<sc_manual, sc_noRgbSource>>),
    Off<DtRGBDeviceLinkProfileText>(sc_noRgbDeviceLink),
    Off<DtRGBDeviceLinkProfileGraphics>(sc_noRgbDeviceLink),
    Off<DtRGBDeviceLinkProfileImage>(sc_noRgbDeviceLink),
    Off<DtRGBSourceProfile>(sc_noRgbSource),
    Off<DtRGBRenderingIntentText>(sc_noRgbSource),
    Off<DtRGBRenderingIntentGraphics>(sc_noRgbSource),
    Off<DtRGBRenderingIntentImage>(sc_noRgbSource),
    Off<DtCMYKDeviceLinkProfileText>(&PdUiAny<sc_noCmykDeviceLink, &DirectCmykOverprintInPlugIn>),
    Off<DtCMYKDeviceLinkProfileGraphics>(sc_noCmykDeviceLink),
    Off<DtCMYKDeviceLinkProfileImage>(sc_noCmykDeviceLink),
    Off<DtCMYKSimulationProfile>(sc_noCmykSimulation),
    Off<DtPaperSimulation>(sc_noCmykSimulation),
    Off<DtOutlineMode>(&PdUiAll<&PdUiIs<DtThinning, PdThinning_e::kFalse>,
                                &PdUiIs<DtEnhancement, PdEnhancement_e::kFalse>,
                                &PdUiIs<DtAutoTrapping, PdAutoTrapping_e::kFalse>,
                                &PdUiIs<DtBlurPrevention, PdBlurPrevention_e::kFalse>,
                                &PdUiIs<DtSmoothing, PdSmoothing_e::kFalse>>),
    Off<DtSendEMailAddress>(&PdUiIs<DtSendEMail, PdSendEMail_e::kOff>),
    Off<DtOutputMethodFolderName>(sc_noBox),
    Off<DtOutputMethodFolderNamePassword>(sc_noBox),
    Off<DtOutputMethodUserBoxName>(sc_noBox),
    Off<DtWaitModeSecurePrintId>(sc_noSecurePrint),
    Off<DtWaitModePassword>(sc_noSecurePrint),
    Off<DtPdfVt2FilePath>(&PdUiIs<DtUsePdfVt2FilePath, PdUsePdfVt2FilePath_e::kFalse>),
    Off<DtPdfPassword>(&PdUiIs<DtEncryptPdf, PdEncryptPdf_e::kFalse>),
    Off<DtUserAuthentication>(&CapabilityKnown),
    Off<DtUserAuthenticationPublic>(&PdUiAny<sc_noUserAuthentication, &PublicUseNotReported>),
    Off<DtUserAuthenticationUserName>(&PdUiAny<sc_noLogin, &UserNameLocked>),
    Off<DtUserAuthenticationPassword>(&PdUiAny<sc_noLogin, &PasswordLocked>),
    Off<DtUserAuthenticationServer>(
        &PdUiAny<&PdUiIs<DtUserAuthentication, PdUserAuthentication_e::kOff,
                         PdUserAuthentication_e::kMainBody, PdUserAuthentication_e::kRelayServer>,
                 sc_publicUser>),
    Off<DtAccountTrack>(
        &AccountTrackTypeIs<PdAuthTrackType_e::kNone, PdAuthTrackType_e::kAccountPassword,
                            PdAuthTrackType_e::kPassword,
                            PdAuthTrackType_e::kOnWithUserAuthentication>),
    Off<DtAccountTrackDepartmentName>(
        &PdUiAny<sc_noAccountTrack,
                 &AccountTrackTypeIs<PdAuthTrackType_e::kPassword,
                                     PdAuthTrackType_e::kOnWithUserAuthentication>>),
    Off<DtAccountTrackPassword>(
        &PdUiAny<sc_noAccountTrack,
                 &AccountTrackTypeIs<PdAuthTrackType_e::kOnWithUserAuthentication>>),
    Off<DtTabImageShiftRange>(&PdUiIs<DtTabImageShift, PdTabImageShift_e::kFalse>),
    Off<DtTab1PageSize>(sc_tabImageShift),
    Off<DtTab1SpaceAbove>(sc_tabImageShift),
    Off<DtTab1SpaceBelow>(sc_tabImageShift),
    Off<DtTab1FontName>(sc_tabImageShift),
    Off<DtTab1FontBold>(sc_tabImageShift),
    Off<DtTab1FontItalic>(sc_tabImageShift),
    Off<DtTab1FontSize>(sc_tabImageShift),
    Off<DtTab1LineSpacing>(sc_tabImageShift),
    Off<DtTab1Orientation>(sc_tabImageShift),
    Off<DtTab1Position>(sc_tabImageShift),
    Off<DtTab1TextPosition>(sc_tabImageShift),
    Off<DtTab2PageSize>(sc_tabImageShift),
    Off<DtTab2SpaceAbove>(sc_tabImageShift),
    Off<DtTab2SpaceBelow>(sc_tabImageShift),
    Off<DtTab2FontName>(sc_tabImageShift),
    Off<DtTab2FontBold>(sc_tabImageShift),
    Off<DtTab2FontItalic>(sc_tabImageShift),
    Off<DtTab2FontSize>(sc_tabImageShift),
    Off<DtTab2LineSpacing>(sc_tabImageShift),
    Off<DtTab2Orientation>(sc_tabImageShift),
    Off<DtTab2Position>(sc_tabImageShift),
    Off<DtTab2TextPosition>(sc_tabImageShift),
    Off<DtTab1Height>(&PdUiAny<sc_tabImageShift, &FewerThanTwoTabs<DtTab1NumOfTabs>>),
    Off<DtTab2Height>(&PdUiAny<sc_tabImageShift, &FewerThanTwoTabs<DtTab2NumOfTabs>>),
    Off<DtFormPrintPattern>(&NoForm),
    Off<DtFormRepeatToPage>(&PdUiIs<DtFormRepeatMode, PdFormRepeatMode_e::kOff>),
    Off<DtFormRepeatMode>(&NoFormPageRanges),
    Off<DtSecurePrintMandatory>(
        &PdUiIs<DtSecurePrintMandatory, PdSecurePrintMandatory_e::kInstalled>),

    // Option values.
    PdUiDisableValueIf<DtRGBDeviceLinkProfileText>(
        PdRGBDeviceLinkProfileText_e::kNoSet,
        &PdUiIs<DtRGBConversion, PdRGBConversion_e::kDeviceLink>),
    PdUiDisableValueIf<DtRGBDeviceLinkProfileGraphics>(
        PdRGBDeviceLinkProfileGraphics_e::kNoSet,
        &PdUiIs<DtRGBConversion, PdRGBConversion_e::kDeviceLink>),
    PdUiDisableValueIf<DtRGBDeviceLinkProfileImage>(
        PdRGBDeviceLinkProfileImage_e::kNoSet,
        &PdUiIs<DtRGBConversion, PdRGBConversion_e::kDeviceLink>),
    PdUiDisableValueIf<DtRGBSourceProfile>(PdRGBSourceProfile_e::kNoSet,
                                           &PdUiIs<DtRGBConversion, PdRGBConversion_e::kSource>),
    PdUiDisableValueIf<DtRGBRenderingIntentText>(
        PdRGBRenderingIntentText_e::kNone, &PdUiIs<DtRGBConversion, PdRGBConversion_e::kSource>),
    PdUiDisableValueIf<DtRGBRenderingIntentGraphics>(
        PdRGBRenderingIntentGraphics_e::kNone,
        &PdUiIs<DtRGBConversion, PdRGBConversion_e::kSource>),
    PdUiDisableValueIf<DtRGBRenderingIntentImage>(
        PdRGBRenderingIntentImage_e::kNone, &PdUiIs<DtRGBConversion, PdRGBConversion_e::kSource>),
    PdUiDisableValueIf<DtCMYKDeviceLinkProfileText>(
        PdCMYKDeviceLinkProfileText_e::kNoSet,
        &PdUiIs<DtCMYKConversion, PdCMYKConversion_e::kDeviceLink>),
    PdUiDisableValueIf<DtCMYKDeviceLinkProfileGraphics>(
        PdCMYKDeviceLinkProfileGraphics_e::kNoSet,
        &PdUiIs<DtCMYKConversion, PdCMYKConversion_e::kDeviceLink>),
    PdUiDisableValueIf<DtCMYKDeviceLinkProfileImage>(
        PdCMYKDeviceLinkProfileImage_e::kNoSet,
        &PdUiIs<DtCMYKConversion, PdCMYKConversion_e::kDeviceLink>),
    PdUiDisableValueIf<DtCMYKSimulationProfile>(
        PdCMYKSimulationProfile_e::kNoSet,
        &PdUiIs<DtCMYKConversion, PdCMYKConversion_e::kSimulation>),
    PdUiDisableValueIf<DtUserAuthentication>(PdUserAuthentication_e::kExternalServer,
                                             &CapabilityUnknown),
    PdUiDisableValueIf<DtUserAuthentication>(PdUserAuthentication_e::kRelayServer,
                                             &CapabilityUnknown),
    PdUiDisableValueIf<DtPrintMode>(PdPrintMode_e::kProofMode, sc_securePrintMandatory),
    PdUiDisableValueIf<DtPrintMode>(PdPrintMode_e::kProofMode1st, sc_securePrintMandatory),
    PdUiDisableValueIf<DtPrintMode>(PdPrintMode_e::kWait, sc_securePrintMandatory),
    PdUiDisableValueIf<DtPrintMode>(PdPrintMode_e::kSpool, sc_securePrintMandatory),
    PdUiDisableValueIf<DtOutputMethod>(PdOutputMethod_e::kPrint, sc_securePrintMandatory),
    PdUiDisableValueIf<DtOutputMethod>(PdOutputMethod_e::kHoldPrint, sc_securePrintMandatory),
    PdUiDisableValueIf<DtOutputMethod>(PdOutputMethod_e::kHold, sc_securePrintMandatory),
    PdUiDisableValueIf<DtOutputMethod>(PdOutputMethod_e::kSaveInUBAndP, sc_securePrintMandatory),
    PdUiDisableValueIf<DtOutputMethod>(PdOutputMethod_e::kSaveInUB, sc_securePrintMandatory),
    PdUiDisableValueIf<DtOutputMethod>(PdOutputMethod_e::kForm, sc_securePrintMandatory),
    PdUiHideValueIf<DtDateStyle>(PdDateStyle_e::kNone, &PdUiAlways),
    PdUiHideValueIf<DtOutputMethod>(PdOutputMethod_e::kForm, &PdUiPlugInMode),
};

}  // namespace

std::span<PdUiRule const> PdGroupUiRuleTable() { return sc_groupRules; }

void PdApplyGroupUiRules(PdUiState& state, PdUiRuleContext const& context) {
    PdApplyUiRules(state, sc_groupRules, context);
}
