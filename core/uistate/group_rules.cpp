/*
 * Decides which settings, or which single values of them, are disabled or hidden, by running one
 * constant table of rules over a context made of the record, the installed options and the
 * caller's parameters. Each row pairs its target with a condition that takes only that context.
 * Small predicates and the PdUiIs, PdUiAny and PdUiAll templates supply the conditions, and named
 * constants let the rows of one group share the same condition. PdApplyGroupUiRules passes the
 * table to PdApplyUiRules together with the state to fill, and nothing is remembered between
 * calls. PdGroupUiRuleTable hands out the same rows, so a test looks at exactly what is applied.
 */
#include "core/uistate/group_rules.h"

#include "core/model/auth_codes.h"
#include "core/model/auth_server_info.h"
#include "core/model/setting_text_option_values.h"
#include "core/model/setting_values.h"
#include "core/model/tray_lists.h"

namespace {

// Decodes the per-page tray settings and answers whether repeating them is ruled out. That is so
// when there are no entries, or when at least one entry has print type kTab. For example, the
// types kSameAsBody, kTab, kSameAsBody give true, while kSameAsBody, kInsertTabAfter give false:
// inserting a tab sheet does not block the repeat, printing on one does.
bool NoRepeatablePageSettings(PdUiRuleContext const& context) {
    PdTrayRanges_t list;
    // Held by reference, since the decoder below reads the member's own bytes through Val().
    auto const& member = context.record.Member<DtPageSpecificTrays>();
    // The decoder is told whether tab image shift is on, so the entries are read under the same
    // setting that the record carries.
    bool const tabImageShift = context.record.Member<DtTabImageShift>() == PdTabImageShift_e::kTrue;
    // A member cut short still yields its whole entries.
    (void)PdDecodeToList(member.Val(), DtPageSpecificTrays::kSize, list, tabImageShift, false);
    // An empty list has to be caught here, because the loop would not run and the function would
    // return false, which enables the repeat mode with nothing to repeat.
    if (list.empty()) return true;
    for (auto const& entry : list)
        if (entry.m_value.m_nPrintType == PdPPSPrintType_e::kTab) return true;
    return false;
}

// True when the record decodes to no page-specific form entries. DtFormRepeatMode is then
// disabled, as there is no page range for the repeat to work on. Unlike the tray settings, the
// content of an entry does not matter here: one entry is enough to make this false.
bool NoFormPageRanges(PdUiRuleContext const& context) {
    PdFormRanges_t list;
    // A member cut short still yields its whole entries.
    (void)PdDecodeToList(context.record.Member<DtPageSpecificForms>().Val(),
                         DtPageSpecificForms::kSize, list);
    return list.empty();
}

// The preset is compared with the installed options at hand as well as the record, so both are
// passed on. Either of the two listed presets gives true; a preset that matches neither gives
// false. The colour rows use this only through kPresetOffOrDevice, which adds the by-profile
// condition.
bool PresetOffOrDevice(PdUiRuleContext const& context) {
    return PdIsEqual<DtColorConfigurationPresets>(context.record, &context.options,
                                                  PdColorConfigurationPresets_e::kNoSet) ||
           PdIsEqual<DtColorConfigurationPresets>(context.record, &context.options,
                                                  PdColorConfigurationPresets_e::kPrinterDefault);
}

// Any value other than zero counts as known. The whole DtUserAuthentication setting is disabled on
// this condition.
bool CapabilityKnown(PdUiRuleContext const& context) {
    return context.params.nCapabilityKnown != 0;
}

// Kept as the exact opposite of CapabilityKnown, so the rows that disable single values of
// DtUserAuthentication and the row that disables the whole setting never hold at the same time.
bool CapabilityUnknown(PdUiRuleContext const& context) { return !CapabilityKnown(context); }

// Reads the account track type from the authentication capability. The pointer may be null, and
// that case becomes kUnknown. No row lists kUnknown, so without a capability the account track
// rows depend on the record alone.
std::uint32_t AccountTrackType(PdUiRuleContext const& context) {
    PdAuthServerInfo const* capability = context.params.pAuthenticationCapability;
    return capability == nullptr ? PdAuthTrackType_e::kUnknown : capability->AccountTrackType();
}

// Compares the reported type with each type in the template list; one match is enough. The types
// are template arguments because a rule condition receives nothing but the context, so each list
// has to become a function of its own whose address can stand in the table.
template <std::uint32_t... Types>
bool AccountTrackTypeIs(PdUiRuleContext const& context) {
    // Read once, so that the fold below compares the same value with each listed type.
    std::uint32_t const type = AccountTrackType(context);
    return ((type == Types) || ...);
}

// Holds only when there is a capability object and its public-use flag equals kFalse. A null
// pointer or a different flag value gives false, and the public-user setting then depends only on
// whether user authentication is off.
bool PublicUseNotReported(PdUiRuleContext const& context) {
    PdAuthServerInfo const* capability = context.params.pAuthenticationCapability;
    return capability != nullptr && capability->PublicUse() == PdAuthPublicUse_e::kFalse;
}

// Zero means the user name may not be edited; any other value allows it. The row also needs
// kNoLogin to be false before the name can be edited.
bool UserNameLocked(PdUiRuleContext const& context) {
    return context.params.nAllowChangeUserName == 0;
}

// The password has its own switch, separate from the user name, so one of the two fields can be
// locked while the other stays editable.
bool PasswordLocked(PdUiRuleContext const& context) {
    return context.params.nAllowChangePassword == 0;
}

// Only the value 1 counts, unlike CapabilityKnown, which accepts any non-zero value. While it
// holds, the secure print ID and password are disabled even if the output method is kSecure.
bool SecurePrintPasswordDialog(PdUiRuleContext const& context) {
    return context.params.nSecurePrintPasswordDialog == 1;
}

// The print pattern needs a chosen form of at most two pages. With a form selected, a page count
// of 2 gives false and keeps the pattern available, while 3 gives true and disables it. With
// kNoForm the page count makes no difference.
bool NoForm(PdUiRuleContext const& context) {
    return context.record.Member<DtJobForm>().Val() == kNoForm ||
           context.record.Member<DtJobFormPageCount>().Val() > 2;
}

// Written once for both tab sets, with the count setting as the template argument. A count of 1
// gives true and disables the tab height; a count of 2 gives false.
template <typename Dt>
bool FewerThanTwoTabs(PdUiRuleContext const& context) {
    return context.record.Member<Dt>().Val() < 2;
}

// All three parts must hold: plug-in mode, the kAppe RIP, and composite overprint at kSpeed or
// kQuality. Only the text device link row uses it, so the graphics and image device links stay
// available in the same situation.
bool DirectCmykOverprintInPlugIn(PdUiRuleContext const& context) {
    return context.params.bPlugInMode && PdUiIs<DtPdfRip, PdPdfRip_e::kAppe>(context) &&
           PdUiIs<DtCompositeOverprint, PdCompositeOverprint_e::kSpeed,
                  PdCompositeOverprint_e::kQuality>(context);
}

// This constant and the ones after it are constexpr because several of them serve as template
// arguments of PdUiAny and PdUiAll, which need values known at compile time.
constexpr PdUiCondition_t kNoImageShift = &PdUiIs<DtImageShiftType, PdImageShiftType_e::kOff>;
// kAllEqual is listed in addition to kOff because one shift then serves both sides: the front
// fields stay editable while the back fields are disabled.
constexpr PdUiCondition_t kNoBackShift =
    &PdUiIs<DtImageShiftType, PdImageShiftType_e::kOff, PdImageShiftType_e::kAllEqual>;
// Centre marks count as no corner marks, so kCenter disables the type, length, scope and shifts.
// DtCutMarkDuplex tests kOff directly instead and therefore stays available for centre marks.
constexpr PdUiCondition_t kNoCornerMarks =
    &PdUiIs<DtCutMarks, PdCutMarks_e::kOff, PdCutMarks_e::kCenter>;
constexpr PdUiCondition_t kNoTrimLine = &PdUiIs<DtTrimLine, PdTrimLine_e::kOff>;
// Size and margin are disabled in two cases: there is no trim line, or the PDF trim box is used in
// their place. With a solid line and the trim box set to kFalse, both can be edited.
constexpr PdUiCondition_t kTrimLineSized =
    &PdUiAny<kNoTrimLine, &PdUiIs<DtTrimUsePdfTrimBox, PdTrimUsePdfTrimBox_e::kTrue>>;
constexpr PdUiCondition_t kNoDateStamp = &PdUiIs<DtDateStamp, PdDateStamp_e::kOff>;
constexpr PdUiCondition_t kNoPageNumbers =
    &PdUiIs<DtPageNumberingMode, PdPageNumberingMode_e::kOff>;
constexpr PdUiCondition_t kNoSetNumbers = &PdUiIs<DtSetNumberingMode, PdSetNumberingMode_e::kOff>;
// Outside of what a ring binding, an adhesive binding or a booklet folds around.
constexpr PdUiCondition_t kNoOutside = &PdUiAll<
    &PdUiIs<DtRingBinding, PdRingBinding_e::kFalse>,
    &PdUiIs<DtLayout, PdLayout_e::kNone, PdLayout_e::k2in1, PdLayout_e::k4in1Horizontal,
            PdLayout_e::k4in1Vertical, PdLayout_e::k2Repeat, PdLayout_e::k2RepeatReverseLeft,
            PdLayout_e::k2RepeatReverseRight, PdLayout_e::k2RepeatReverseTop,
            PdLayout_e::k2RepeatReverseBottom, PdLayout_e::k4Repeat, PdLayout_e::k8Repeat>>;
// kControllerDefault is treated like kOff, so the details of the job information cannot be edited
// when the choice is left to the controller.
constexpr PdUiCondition_t kNoJobInfo =
    &PdUiIs<DtJobInfo, PdJobInfo_e::kOff, PdJobInfo_e::kControllerDefault>;
constexpr PdUiCondition_t kFixedScreens = &PdUiIs<DtScreeningMode, PdScreeningMode_e::kFixed>;
// Grey scale disables the cyan, magenta and yellow screens even in custom screening. The black
// rows use kFixedScreens alone, so with kGrayScale and kCustom the black screen can still be
// edited.
constexpr PdUiCondition_t kColourScreensOff =
    &PdUiAny<&PdUiIs<DtColorMode, PdColorMode_e::kGrayScale>, kFixedScreens>;
constexpr PdUiCondition_t sc_byProfile =
    &PdUiIs<DtColorManagement, PdColorManagement_e::kByProfile>;
constexpr PdUiCondition_t sc_manual = &PdUiIs<DtColorManagement, PdColorManagement_e::kManual>;
// The preset has a say only under kByProfile. With manual colour management this is false whatever
// preset the record still holds.
constexpr PdUiCondition_t kPresetOffOrDevice = &PdUiAll<sc_byProfile, &PresetOffOrDevice>;
constexpr PdUiCondition_t kUseConfiguration =
    &PdUiIs<DtUseColorConfigurationSettings, PdUseColorConfigurationSettings_e::kTrue>;
// The colour details are editable only if both parts are false. Under kByProfile with a custom
// preset, DtUseColorConfigurationSettings decides: kTrue disables them and kFalse enables them.
// Under kManual the preset part drops out, but kTrue still disables them.
constexpr PdUiCondition_t kColourDetailsOff = &PdUiAny<kPresetOffOrDevice, kUseConfiguration>;
constexpr PdUiCondition_t kNoRgbDeviceLink =
    &PdUiIs<DtRGBConversion, PdRGBConversion_e::kOff, PdRGBConversion_e::kSource>;
// Mirrors kNoRgbDeviceLink. Both list kOff, and each lists the mode of the other, so kOff disables
// both sets of fields, kSource leaves only the source fields and kDeviceLink only the device link
// fields.
constexpr PdUiCondition_t kNoRgbSource =
    &PdUiIs<DtRGBConversion, PdRGBConversion_e::kOff, PdRGBConversion_e::kDeviceLink>;
constexpr PdUiCondition_t kNoCmykDeviceLink =
    &PdUiIs<DtCMYKConversion, PdCMYKConversion_e::kOff, PdCMYKConversion_e::kSimulation>;
constexpr PdUiCondition_t kNoCmykSimulation =
    &PdUiIs<DtCMYKConversion, PdCMYKConversion_e::kOff, PdCMYKConversion_e::kDeviceLink>;
// Lists the output methods that take no box or folder. kSaveInUB and kSaveInUBAndP are left out on
// purpose of the rule, as they need the folder and box names. A method added later would enable
// those fields unless it is listed here.
constexpr PdUiCondition_t kNoBox =
    &PdUiIs<DtOutputMethod, PdOutputMethod_e::kPrint, PdOutputMethod_e::kHoldPrint,
            PdOutputMethod_e::kHold, PdOutputMethod_e::kSecure, PdOutputMethod_e::kForm>;
// kSecure is missing from the list, so it is what makes the secure print fields available,
// provided the password dialog preference is not 1.
constexpr PdUiCondition_t kNoSecurePrint =
    &PdUiAny<&PdUiIs<DtOutputMethod, PdOutputMethod_e::kPrint, PdOutputMethod_e::kHoldPrint,
                     PdOutputMethod_e::kHold, PdOutputMethod_e::kSaveInUBAndP,
                     PdOutputMethod_e::kSaveInUB, PdOutputMethod_e::kForm>,
             &SecurePrintPasswordDialog>;
constexpr PdUiCondition_t kNoUserAuthentication =
    &PdUiIs<DtUserAuthentication, PdUserAuthentication_e::kOff>;
constexpr PdUiCondition_t kPublicUser =
    &PdUiIs<DtUserAuthenticationPublic, PdUserAuthenticationPublic_e::kTrue>;
// Covers the cases where no name or password is entered: authentication off, the relay server, or
// a public user. This is wider than kNoUserAuthentication, which tests kOff alone and decides
// about the public-user setting itself.
constexpr PdUiCondition_t kNoLogin =
    &PdUiAny<&PdUiIs<DtUserAuthentication, PdUserAuthentication_e::kOff,
                     PdUserAuthentication_e::kRelayServer>,
             kPublicUser>;
constexpr PdUiCondition_t kNoAccountTrack = &PdUiIs<DtAccountTrack, PdAccountTrack_e::kFalse>;
constexpr PdUiCondition_t kTabImageShift = &PdUiIs<DtTabImageShift, PdTabImageShift_e::kTrue>;
// Both values force secure output and so disable the other output methods. Only kInstalled also
// disables DtSecurePrintMandatory itself; under kSetByUser the setting must remain editable so
// that it can be switched back.
constexpr PdUiCondition_t kSecurePrintMandatory =
    &PdUiIs<DtSecurePrintMandatory, PdSecurePrintMandatory_e::kSetByUser,
            PdSecurePrintMandatory_e::kInstalled>;

// Shorthand for a row that disables a setting as a whole. Rows about one value call
// PdUiDisableValueIf or PdUiHideValueIf directly.
template <typename Dt>
constexpr PdUiRule Off(PdUiCondition_t condition) {
    return PdUiDisableIf<Dt>(condition);
}

// Whole-setting rows come first and rows for single values follow. The two kinds complement each
// other: under kDeviceLink the RGB device link fields open up and their kNoSet value is disabled,
// so an enabled field does not offer the empty choice. Screening works in both directions, since
// kCustom disables the two screen types while kFixed disables the individual dots, frequencies and
// angles. DtOutlineMode is disabled only if all five of its related settings are kFalse; a single
// one that is on keeps it available. A new row also needs a case in the test that checks each row
// is reached.
constexpr PdUiRule kGroupRules[] = {
    Off<DtPageSpecificRepeatToPage>(
        &PdUiIs<DtPageSpecificRepeatMode, PdPageSpecificRepeatMode_e::kOff>),
    Off<DtPageSpecificRepeatMode>(&NoRepeatablePageSettings),
    Off<DtHorizontalShift>(kNoImageShift),
    Off<DtVerticalShift>(kNoImageShift),
    Off<DtHorizontalShiftBack>(kNoBackShift),
    Off<DtVerticalShiftBack>(kNoBackShift),
    Off<DtCutMarkType>(kNoCornerMarks),
    Off<DtCutLength>(kNoCornerMarks),
    Off<DtCutMarkScope>(kNoCornerMarks),
    Off<DtCutMarkHoriShift>(kNoCornerMarks),
    Off<DtCutMarkVertShift>(kNoCornerMarks),
    Off<DtCutMarkDuplex>(&PdUiIs<DtCutMarks, PdCutMarks_e::kOff>),
    Off<DtTrimUsePdfTrimBox>(kNoTrimLine),
    Off<DtTrimLineColor>(kNoTrimLine),
    Off<DtTrimLineWidth>(kNoTrimLine),
    Off<DtTrimLineSize>(kTrimLineSized),
    Off<DtTrimLineMargin>(kTrimLineSized),
    Off<DtDateStyle>(kNoDateStamp),
    Off<DtTimeStyle>(kNoDateStamp),
    Off<DtDatePosition>(kNoDateStamp),
    Off<DtDateFont>(kNoDateStamp),
    Off<DtDateColor>(kNoDateStamp),
    Off<DtDatePrintOnOutside>(&PdUiAny<kNoDateStamp, kNoOutside>),
    Off<DtPageNumberingStartPage>(kNoPageNumbers),
    Off<DtPageNumberingStartingNumber>(kNoPageNumbers),
    Off<DtPageNumberingStyle>(kNoPageNumbers),
    Off<DtPageNumberingPosition>(kNoPageNumbers),
    Off<DtPageNumberingFont>(kNoPageNumbers),
    Off<DtPageNumberingColor>(kNoPageNumbers),
    Off<DtPageNumberingPrintOnOutside>(&PdUiAny<kNoPageNumbers, kNoOutside>),
    Off<DtSetNumberingStartingNumber>(kNoSetNumbers),
    Off<DtSetNumberingStyle>(kNoSetNumbers),
    Off<DtSetNumberingPosition>(kNoSetNumbers),
    Off<DtSetNumberingFontSize>(kNoSetNumbers),
    Off<DtSetNumberingColor>(kNoSetNumbers),
    Off<DtSetNumberingPrintOnOutside>(&PdUiAny<kNoSetNumbers, kNoOutside>),
    Off<DtCyanMappingColor>(&PdUiIs<DtCyanMapping, PdCyanMapping_e::kFalse>),
    Off<DtMagentaMappingColor>(&PdUiIs<DtMagentaMapping, PdMagentaMapping_e::kFalse>),
    Off<DtYellowMappingColor>(&PdUiIs<DtYellowMapping, PdYellowMapping_e::kFalse>),
    Off<DtBlackMappingColor>(&PdUiIs<DtBlackMapping, PdBlackMapping_e::kFalse>),
    Off<DtNumLines>(kNoJobInfo),
    Off<DtJobCharSize>(kNoJobInfo),
    Off<DtBackgroundTransparency>(kNoJobInfo),
    Off<DtPIDateTime>(kNoJobInfo),
    Off<DtPIJobName>(kNoJobInfo),
    Off<DtPIUserName>(kNoJobInfo),
    Off<DtPILastCalDate>(kNoJobInfo),
    Off<DtPIPrinterAndDeviceName>(kNoJobInfo),
    Off<DtPIRGBProcess>(kNoJobInfo),
    Off<DtPICMYKProcess>(kNoJobInfo),
    Off<DtPIToneCurve>(kNoJobInfo),
    Off<DtPISpotColor>(kNoJobInfo),
    Off<DtPIAltColor>(kNoJobInfo),
    Off<DtPIPureBlack>(kNoJobInfo),
    Off<DtPIBlackOverprint>(kNoJobInfo),
    Off<DtPIRomVersion>(kNoJobInfo),
    Off<DtPIScreen>(kNoJobInfo),
    Off<DtPITonerSave>(kNoJobInfo),
    Off<DtPIDocumentId>(kNoJobInfo),
    Off<DtPIPdfCreationDate>(kNoJobInfo),
    Off<DtPIComment>(kNoJobInfo),
    Off<DtScreenDotCyan>(kColourScreensOff),
    Off<DtScreenDotMagenta>(kColourScreensOff),
    Off<DtScreenDotYellow>(kColourScreensOff),
    Off<DtScreenFreqCyan>(kColourScreensOff),
    Off<DtScreenFreqMagenta>(kColourScreensOff),
    Off<DtScreenFreqYellow>(kColourScreensOff),
    Off<DtScreenAngleCyan>(kColourScreensOff),
    Off<DtScreenAngleMagenta>(kColourScreensOff),
    Off<DtScreenAngleYellow>(kColourScreensOff),
    Off<DtScreenDotBlack>(kFixedScreens),
    Off<DtScreenFreqBlack>(kFixedScreens),
    Off<DtScreenAngleBlack>(kFixedScreens),
    Off<DtScreenTypeImage>(&PdUiIs<DtScreeningMode, PdScreeningMode_e::kCustom>),
    Off<DtScreenTypeTextGraphics>(&PdUiIs<DtScreeningMode, PdScreeningMode_e::kCustom>),
    Off<DtRGBConversion>(sc_byProfile),
    Off<DtCMYKConversion>(sc_byProfile),
    Off<DtDestinationProfile>(sc_byProfile),
    Off<DtPaperTypeLink>(sc_byProfile),
    Off<DtPdfxOutputIntent>(sc_byProfile),
    Off<DtUseColorConfigurationSettings>(&PdUiAny<sc_manual, kPresetOffOrDevice>),
    Off<DtCompositeOverprint>(kColourDetailsOff),
    Off<DtToneCurveTextGraphics>(kColourDetailsOff),
    Off<DtToneCurveImage>(kColourDetailsOff),
    Off<DtGrayReplacementRgb>(kColourDetailsOff),
    Off<DtGrayReplacementCmyk>(kColourDetailsOff),
    Off<DtPureBlack>(kColourDetailsOff),
    Off<DtBlackOverprint>(kColourDetailsOff),
    Off<DtSpotColor>(kColourDetailsOff),
    Off<DtAlternativeColor>(kColourDetailsOff),
    Off<DtUseEmbeddedProfileRgb>(kColourDetailsOff),
    Off<DtUseEmbeddedProfileCmyk>(kColourDetailsOff),
    Off<DtRGBSimulation>(&PdUiAny<kColourDetailsOff, &PdUiAll<sc_manual, kNoRgbSource>>),
    Off<DtRGBDeviceLinkProfileText>(kNoRgbDeviceLink),
    Off<DtRGBDeviceLinkProfileGraphics>(kNoRgbDeviceLink),
    Off<DtRGBDeviceLinkProfileImage>(kNoRgbDeviceLink),
    Off<DtRGBSourceProfile>(kNoRgbSource),
    Off<DtRGBRenderingIntentText>(kNoRgbSource),
    Off<DtRGBRenderingIntentGraphics>(kNoRgbSource),
    Off<DtRGBRenderingIntentImage>(kNoRgbSource),
    Off<DtCMYKDeviceLinkProfileText>(&PdUiAny<kNoCmykDeviceLink, &DirectCmykOverprintInPlugIn>),
    Off<DtCMYKDeviceLinkProfileGraphics>(kNoCmykDeviceLink),
    Off<DtCMYKDeviceLinkProfileImage>(kNoCmykDeviceLink),
    Off<DtCMYKSimulationProfile>(kNoCmykSimulation),
    Off<DtPaperSimulation>(kNoCmykSimulation),
    Off<DtOutlineMode>(&PdUiAll<&PdUiIs<DtThinning, PdThinning_e::kFalse>,
                                &PdUiIs<DtEnhancement, PdEnhancement_e::kFalse>,
                                &PdUiIs<DtAutoTrapping, PdAutoTrapping_e::kFalse>,
                                &PdUiIs<DtBlurPrevention, PdBlurPrevention_e::kFalse>,
                                &PdUiIs<DtSmoothing, PdSmoothing_e::kFalse>>),
    Off<DtSendEMailAddress>(&PdUiIs<DtSendEMail, PdSendEMail_e::kOff>),
    Off<DtOutputMethodFolderName>(kNoBox),
    Off<DtOutputMethodFolderNamePassword>(kNoBox),
    Off<DtOutputMethodUserBoxName>(kNoBox),
    Off<DtWaitModeSecurePrintId>(kNoSecurePrint),
    Off<DtWaitModePassword>(kNoSecurePrint),
    Off<DtPdfVt2FilePath>(&PdUiIs<DtUsePdfVt2FilePath, PdUsePdfVt2FilePath_e::kFalse>),
    Off<DtPdfPassword>(&PdUiIs<DtEncryptPdf, PdEncryptPdf_e::kFalse>),
    Off<DtUserAuthentication>(&CapabilityKnown),
    Off<DtUserAuthenticationPublic>(&PdUiAny<kNoUserAuthentication, &PublicUseNotReported>),
    Off<DtUserAuthenticationUserName>(&PdUiAny<kNoLogin, &UserNameLocked>),
    Off<DtUserAuthenticationPassword>(&PdUiAny<kNoLogin, &PasswordLocked>),
    Off<DtUserAuthenticationServer>(
        &PdUiAny<&PdUiIs<DtUserAuthentication, PdUserAuthentication_e::kOff,
                         PdUserAuthentication_e::kMainBody, PdUserAuthentication_e::kRelayServer>,
                 kPublicUser>),
    Off<DtAccountTrack>(
        &AccountTrackTypeIs<PdAuthTrackType_e::kNone, PdAuthTrackType_e::kAccountPassword,
                            PdAuthTrackType_e::kPassword,
                            PdAuthTrackType_e::kOnWithUserAuthentication>),
    Off<DtAccountTrackDepartmentName>(
        &PdUiAny<kNoAccountTrack,
                 &AccountTrackTypeIs<PdAuthTrackType_e::kPassword,
                                     PdAuthTrackType_e::kOnWithUserAuthentication>>),
    Off<DtAccountTrackPassword>(
        &PdUiAny<kNoAccountTrack,
                 &AccountTrackTypeIs<PdAuthTrackType_e::kOnWithUserAuthentication>>),
    Off<DtTabImageShiftRange>(&PdUiIs<DtTabImageShift, PdTabImageShift_e::kFalse>),
    Off<DtTab1PageSize>(kTabImageShift),
    Off<DtTab1SpaceAbove>(kTabImageShift),
    Off<DtTab1SpaceBelow>(kTabImageShift),
    Off<DtTab1FontName>(kTabImageShift),
    Off<DtTab1FontBold>(kTabImageShift),
    Off<DtTab1FontItalic>(kTabImageShift),
    Off<DtTab1FontSize>(kTabImageShift),
    Off<DtTab1LineSpacing>(kTabImageShift),
    Off<DtTab1Orientation>(kTabImageShift),
    Off<DtTab1Position>(kTabImageShift),
    Off<DtTab1TextPosition>(kTabImageShift),
    Off<DtTab2PageSize>(kTabImageShift),
    Off<DtTab2SpaceAbove>(kTabImageShift),
    Off<DtTab2SpaceBelow>(kTabImageShift),
    Off<DtTab2FontName>(kTabImageShift),
    Off<DtTab2FontBold>(kTabImageShift),
    Off<DtTab2FontItalic>(kTabImageShift),
    Off<DtTab2FontSize>(kTabImageShift),
    Off<DtTab2LineSpacing>(kTabImageShift),
    Off<DtTab2Orientation>(kTabImageShift),
    Off<DtTab2Position>(kTabImageShift),
    Off<DtTab2TextPosition>(kTabImageShift),
    Off<DtTab1Height>(&PdUiAny<kTabImageShift, &FewerThanTwoTabs<DtTab1NumOfTabs>>),
    Off<DtTab2Height>(&PdUiAny<kTabImageShift, &FewerThanTwoTabs<DtTab2NumOfTabs>>),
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
    PdUiDisableValueIf<DtPrintMode>(PdPrintMode_e::kProofMode, kSecurePrintMandatory),
    PdUiDisableValueIf<DtPrintMode>(PdPrintMode_e::kProofMode1st, kSecurePrintMandatory),
    PdUiDisableValueIf<DtPrintMode>(PdPrintMode_e::kWait, kSecurePrintMandatory),
    PdUiDisableValueIf<DtPrintMode>(PdPrintMode_e::kSpool, kSecurePrintMandatory),
    PdUiDisableValueIf<DtOutputMethod>(PdOutputMethod_e::kPrint, kSecurePrintMandatory),
    PdUiDisableValueIf<DtOutputMethod>(PdOutputMethod_e::kHoldPrint, kSecurePrintMandatory),
    PdUiDisableValueIf<DtOutputMethod>(PdOutputMethod_e::kHold, kSecurePrintMandatory),
    PdUiDisableValueIf<DtOutputMethod>(PdOutputMethod_e::kSaveInUBAndP, kSecurePrintMandatory),
    PdUiDisableValueIf<DtOutputMethod>(PdOutputMethod_e::kSaveInUB, kSecurePrintMandatory),
    PdUiDisableValueIf<DtOutputMethod>(PdOutputMethod_e::kForm, kSecurePrintMandatory),
    PdUiHideValueIf<DtDateStyle>(PdDateStyle_e::kNone, &PdUiAlways),
    PdUiHideValueIf<DtOutputMethod>(PdOutputMethod_e::kForm, &PdUiPlugInMode),
};

}  // namespace

// The span points at a constant with static storage, so it stays valid for the whole run and the
// caller has nothing to release.
std::span<PdUiRule const> PdGroupUiRuleTable() { return kGroupRules; }

// Reads the context and writes only to the state. The result depends on the record as it is at the
// time of the call, so a changed record needs a new pass.
void PdApplyGroupUiRules(PdUiState& state, PdUiRuleContext const& context) {
    PdApplyUiRules(state, kGroupRules, context);
}
