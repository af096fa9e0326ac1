/*
 * Checks the group rules by building small records and looking at the state the rules leave
 * behind. A case is data: the targets, the form of the rule, and two changes, one that makes the
 * condition true and one that makes it false. Changes are function objects that edit an Inputs;
 * Built applies one and turns it into a record, options and a context, and IsOff runs the rules on
 * that and reads the answer for one target. One test walks through the cases for their results,
 * and a second uses the same cases to find table rows that none of them exercises. The remaining
 * tests cover the values left under mandatory secure printing and the known capability.
 */
#include "core/uistate/group_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "core/constraints/testing/record_builder.h"
#include "core/model/auth_server_info.h"
#include "core/model/tray_lists.h"
#include "core/uistate/testing/ui_state_test_support.h"

namespace {

// What one case changes: the record, the installed options, the parameters and the printer's
// reported authentication.
struct Inputs {
    // Starts from the builder's defaults, so a case sets only what its condition depends on.
    PdCoreDataBuilder record;
    PdInstallableOptionsBuilder options;
    // Settings of the caller that are not part of the record, such as plug-in mode or the
    // preference for the password dialog.
    PdUiStateParams params;
    // Reaches the rules only through the pointer in params, which Built sets before it runs the
    // change.
    PdAuthServerInfo capability;
};
using GroupRulesChange = std::function<void(Inputs&)>;

// Makes a change that sets one setting to one value. The builder is chosen at compile time from
// the type of data the setting belongs to, so a case reads the same for a record setting and for
// an installed option.
template <typename Dt>
GroupRulesChange GroupRulesIs(PdValue_t<Dt> value) {
    // The value is captured by copy because the change is stored in the case table and runs long
    // after this call has returned.
    return [value](Inputs& in) {
        if constexpr (std::is_same_v<typename Dt::CoreData_t, PdInstallableOptions>) {
            in.options.Set<Dt>(value);
        } else {
            // Must be in the else branch of the constexpr test: only then is the call for the
            // wrong builder left out when the template is instantiated.
            in.record.Set<Dt>(value);
        }
    };
}

// Joins two changes into one and can be nested for more. They run from left to right, so if both
// set the same setting the second one wins. Neither may be an empty function, since calling one
// throws.
GroupRulesChange GroupRulesBoth(GroupRulesChange first, GroupRulesChange second) {
    return [first, second](Inputs& in) { first(in), second(in); };
}

// Leaves the inputs at their defaults. It differs from a null change, which in the table means
// that there is no false side to test.
GroupRulesChange const kGroup_rules_nothing = [](Inputs&) {};

// The parameter is given as a pointer to member, so one template serves each integer-like field.
// An instance is a plain function and converts to a change, as in SetParam with bPlugInMode and 1.
template <auto Field, int Value>
void SetParam(Inputs& in) {
    in.params.*Field = Value;
}

// Sets the account track type as a raw number. In the cases, 4 disables account tracking and 0
// does not; 3 disables the department name but leaves the password, and 2 leaves the department
// name available.
GroupRulesChange AccountTrackType(std::uint32_t type) {
    return [type](Inputs& in) { in.capability.SetAccountTrackType(type); };
}

// Sets the public-use flag as a raw number. With authentication on the main body, 2 disables the
// public-user setting and 1 keeps it available.
GroupRulesChange PublicUse(std::uint32_t flag) {
    return [flag](Inputs& in) { in.capability.SetPublicUse(flag); };
}

// Builds the stored form of the per-page tray settings, one entry for each given print type. Three
// types thus become entries for pages 1, 2 and 3. An empty list is a valid argument and gives the
// case with no entries at all, which the rule answers before it looks at print types.
GroupRulesChange PageSettings(std::vector<PdPPSPrintType_e> printTypes) {
    return [printTypes](Inputs& in) {
        PdTrayRanges_t list;
        // Pages count from 1, and each entry covers a single page, so the ranges do not overlap.
        unsigned short page = 1;
        for (PdPPSPrintType_e const type : printTypes) {
            // A fresh entry for each turn; reusing one would carry the ranges of earlier pages
            // along.
            PdRangeOf<PdTrayData> entry;
            entry.m_value.m_nPrintType = type;
            entry.m_ranges.emplace_back(page, page);
            ++page;
            list.push_back(entry);
        }
        // The buffer has the full size of the member and is zeroed, so the bytes behind the
        // encoded entries are defined.
        std::vector<unsigned char> bytes(DtPageSpecificTrays::kSize, 0);
        // A failed encoding is reported here. Without the check it could look like an empty list,
        // and the cases that expect a disabled repeat mode might pass for the wrong reason.
        EXPECT_TRUE(PdEncodeFromList(list, bytes.data(), bytes.size(), nullptr));
        in.record.Set<DtPageSpecificTrays>(bytes.data());
    };
}

// Gives the record either no form entries or a single one, which assigns the value 1 to pages 1 to
// 2. One entry is enough, as the rule asks only whether the decoded list is empty.
GroupRulesChange FormPages(bool any) {
    return [any](Inputs& in) {
        // Stays empty when any is false and is still encoded, so both sides of the case go through
        // the same path.
        PdFormRanges_t list;
        if (any) {
            PdRangeOf<unsigned int> entry;
            entry.m_value = 1;
            entry.m_ranges.emplace_back(1, 2);
            list.push_back(entry);
        }
        std::vector<unsigned char> bytes(DtPageSpecificForms::kSize, 0);
        // Checked for the same reason as in PageSettings: a failure must not pass as an empty
        // list.
        EXPECT_TRUE(PdEncodeFromList(list, bytes.data(), bytes.size(), nullptr));
        in.record.Set<DtPageSpecificForms>(bytes.data());
    };
}

// The preset is stored as a keyword rather than an enum value, which is why GroupRulesIs is not
// used. The change keeps only the pointer, so the text must outlive it; the callers here pass
// string literals.
GroupRulesChange Preset(char const* keyword) {
    return [keyword](Inputs& in) { in.record.Set<DtColorConfigurationPresets>(keyword); };
}

// The record, options and parameters of one case's inputs.
struct Built {
    // The order matters. The capability pointer is set first, so that a change which edits the
    // capability is seen through params; the change runs next; the record and options are built
    // last, as they would otherwise miss what the change set.
    explicit Built(GroupRulesChange const& change) {
        // Always set here, so these cases run with a capability object present. The branch for a
        // null pointer is not taken through Built.
        in.params.pAuthenticationCapability = &in.capability;
        change(in);
        record = in.record.Build();
        options = in.options.Build();
    }
    // Copying is ruled out because params holds a pointer to the capability inside this same
    // object. A copied object would still point into the one it was copied from.
    Built(Built const&) = delete;
    Built& operator=(Built const&) = delete;
    // The context reaches the capability through a pointer into this object, so it must not be
    // used after the Built is gone.
    PdUiRuleContext Context() const { return {record, options, in.params}; }

    // Stays alive with the results, because the context is made from its params and the capability
    // they point to.
    Inputs in;
    PdCoreData record;
    PdInstallableOptions options;
};

// Runs the complete table on one set of inputs and tells whether the target is disabled or hidden,
// according to the form. A whole setting is answered by PdUiIsOff; a single value is looked up in
// the matching list of the state. Because each call uses a new state, cases cannot influence each
// other.
bool IsOff(GroupRulesChange const& change, PdUiRuleForm_e form, PdUiCaseTarget const& target) {
    Built const built(change);
    PdUiState state;
    PdApplyGroupUiRules(state, built.Context());
    // The trait is fetched from the context of this Built, so it belongs to the same record that
    // the rules have just read.
    PdDataTrait const& trait = target.Setting(built.Context());
    long const value = target.Value();
    // A negative number marks a target that is a whole setting. Zero is a real value, as in the
    // cases that test value 0 of the RGB source profile, and goes on to the list search.
    if (value < 0) return PdUiIsOff(state, form, trait, value);
    // A value rule is seen in the value list itself: several of these settings are off as a
    // whole exactly when their value rule's condition is false.
    auto const& list =
        form == PdUiRuleForm_e::Disable ? state.GetDisableList() : state.GetHideList();
    // Entries are kept per setting, with the affected values inside. The first entry for the
    // setting decides the answer, and the search does not go on to a later one.
    for (PdUiStateEntry const& entry : list) {
        // Settings are compared through a trait reference, so the entry is matched by setting and
        // not by its current value.
        if (!(entry.setting == PdDataTraitReference(trait))) continue;
        // An entry without values stands for the whole setting and gives false here. That is what
        // the external server case needs: with the capability known, DtUserAuthentication is
        // disabled as a whole, yet its kExternalServer value must not count as disabled.
        return std::find(entry.values.begin(), entry.values.end(),
                         static_cast<unsigned long>(value)) != entry.values.end();
    }
    // No entry for the setting means that no rule touched it in this form.
    return false;
}

// One rule condition seen from both sides. The same pair of changes is used for each target in the
// list, so only settings that share the condition belong in one case.
struct GroupRulesCase {
    // Either whole settings, made by PdUiWholes, or single values, made by PdUiValue.
    std::vector<PdUiCaseTarget> targets;
    // Selects the list that is searched; a value that is hidden is not looked for among the
    // disabled ones.
    PdUiRuleForm_e form;
    // Makes the condition true, so each target is expected to be off.
    GroupRulesChange on;
    // Makes the condition false. It is null for a rule that holds at all times, such as the hidden
    // kNone date style.
    GroupRulesChange off;
};

// Each rule, for every setting it names, once with its condition true and once false.
std::vector<GroupRulesCase> const& GroupRulesCases() {
    auto const disable = PdUiRuleForm_e::Disable;
    auto const hide = PdUiRuleForm_e::Hide;
    // The preset matters only under by-profile colour management, so the two are always set
    // together here. Setting the preset alone would leave the outcome to the default colour
    // management of the record.
    auto const byProfile = [](char const* preset) {
        return GroupRulesBoth(GroupRulesIs<DtColorManagement>(PdColorManagement_e::kByProfile),
                              Preset(preset));
    };
    // The state in which the colour details can be edited. Both reasons for disabling them have to
    // be excluded: the custom preset is neither off nor the device default, and the
    // configuration's own settings are not used. Leaving out the second part would make the result
    // depend on a default.
    auto const colourDetailsOn = GroupRulesBoth(
        byProfile("CUSTOM"),
        GroupRulesIs<DtUseColorConfigurationSettings>(PdUseColorConfigurationSettings_e::kFalse));
    // Built on the first call and kept, so both tests walk the same objects. Where a rule joins
    // conditions, a case also sets the parts it is not testing. For the outside position of the
    // date, the stamp is kFrontOnly on both sides and only the layout changes: kNone gives off and
    // kBooklet gives on. Some settings have several cases, one for each way to be disabled.
    // DtFormPrintPattern is off without a form and again with form 3 and 3 pages, while form 3
    // with 1 or 2 pages leaves it on. The order of the cases has no effect on the results.
    static std::vector<GroupRulesCase> const s_cases = {
        {PdUiWholes<DtPageSpecificRepeatToPage>(), disable,
         GroupRulesIs<DtPageSpecificRepeatMode>(PdPageSpecificRepeatMode_e::kOff),
         GroupRulesIs<DtPageSpecificRepeatMode>(PdPageSpecificRepeatMode_e::kOn)},
        {PdUiWholes<DtPageSpecificRepeatMode>(), disable, PageSettings({}),
         PageSettings({PdPPSPrintType_e::kInsertTabBefore})},
        {PdUiWholes<DtPageSpecificRepeatMode>(), disable,
         PageSettings({PdPPSPrintType_e::kSameAsBody, PdPPSPrintType_e::kTab,
                       PdPPSPrintType_e::kSameAsBody}),
         PageSettings({PdPPSPrintType_e::kSameAsBody, PdPPSPrintType_e::kInsertTabAfter})},
        {PdUiWholes<DtHorizontalShift, DtVerticalShift>(), disable,
         GroupRulesIs<DtImageShiftType>(PdImageShiftType_e::kOff),
         GroupRulesIs<DtImageShiftType>(PdImageShiftType_e::kAllEqual)},
        {PdUiWholes<DtHorizontalShiftBack, DtVerticalShiftBack>(), disable,
         GroupRulesIs<DtImageShiftType>(PdImageShiftType_e::kAllEqual),
         GroupRulesIs<DtImageShiftType>(PdImageShiftType_e::kSeparateFrontBack)},
        {PdUiWholes<DtCutMarkType, DtCutLength, DtCutMarkScope, DtCutMarkHoriShift,
                    DtCutMarkVertShift>(),
         disable, GroupRulesIs<DtCutMarks>(PdCutMarks_e::kCenter),
         GroupRulesIs<DtCutMarks>(PdCutMarks_e::kCorner)},
        {PdUiWholes<DtCutMarkDuplex>(), disable, GroupRulesIs<DtCutMarks>(PdCutMarks_e::kOff),
         GroupRulesIs<DtCutMarks>(PdCutMarks_e::kCenter)},
        {PdUiWholes<DtTrimUsePdfTrimBox, DtTrimLineColor, DtTrimLineWidth>(), disable,
         GroupRulesIs<DtTrimLine>(PdTrimLine_e::kOff),
         GroupRulesIs<DtTrimLine>(PdTrimLine_e::kBrokenLine)},
        {PdUiWholes<DtTrimLineSize, DtTrimLineMargin>(), disable,
         GroupRulesBoth(GroupRulesIs<DtTrimLine>(PdTrimLine_e::kSolidLine),
                        GroupRulesIs<DtTrimUsePdfTrimBox>(PdTrimUsePdfTrimBox_e::kTrue)),
         GroupRulesBoth(GroupRulesIs<DtTrimLine>(PdTrimLine_e::kSolidLine),
                        GroupRulesIs<DtTrimUsePdfTrimBox>(PdTrimUsePdfTrimBox_e::kFalse))},
        {PdUiWholes<DtDateStyle, DtTimeStyle, DtDatePosition, DtDateFont, DtDateColor>(), disable,
         GroupRulesIs<DtDateStamp>(PdDateStamp_e::kOff),
         GroupRulesIs<DtDateStamp>(PdDateStamp_e::kFrontOnly)},
        {PdUiWholes<DtDatePrintOnOutside>(), disable,
         GroupRulesBoth(GroupRulesIs<DtDateStamp>(PdDateStamp_e::kFrontOnly),
                        GroupRulesIs<DtLayout>(PdLayout_e::kNone)),
         GroupRulesBoth(GroupRulesIs<DtDateStamp>(PdDateStamp_e::kFrontOnly),
                        GroupRulesIs<DtLayout>(PdLayout_e::kBooklet))},
        {PdUiWholes<DtDatePrintOnOutside>(), disable,
         GroupRulesBoth(GroupRulesIs<DtDateStamp>(PdDateStamp_e::kOff),
                        GroupRulesIs<DtLayout>(PdLayout_e::kAdhBinding)),
         GroupRulesBoth(GroupRulesIs<DtDateStamp>(PdDateStamp_e::kAll),
                        GroupRulesIs<DtRingBinding>(PdRingBinding_e::kTrue))},
        {PdUiWholes<DtPageNumberingStartPage, DtPageNumberingStartingNumber, DtPageNumberingStyle,
                    DtPageNumberingPosition, DtPageNumberingFont, DtPageNumberingColor>(),
         disable, GroupRulesIs<DtPageNumberingMode>(PdPageNumberingMode_e::kOff),
         GroupRulesIs<DtPageNumberingMode>(PdPageNumberingMode_e::kNotFrontBackCover)},
        {PdUiWholes<DtPageNumberingPrintOnOutside>(), disable,
         GroupRulesBoth(GroupRulesIs<DtPageNumberingMode>(PdPageNumberingMode_e::kAllPages),
                        GroupRulesIs<DtLayout>(PdLayout_e::k2in1)),
         GroupRulesBoth(GroupRulesIs<DtPageNumberingMode>(PdPageNumberingMode_e::kAllPages),
                        GroupRulesIs<DtLayout>(PdLayout_e::kAdhBinding))},
        {PdUiWholes<DtSetNumberingStartingNumber, DtSetNumberingStyle, DtSetNumberingPosition,
                    DtSetNumberingFontSize, DtSetNumberingColor>(),
         disable, GroupRulesIs<DtSetNumberingMode>(PdSetNumberingMode_e::kOff),
         GroupRulesIs<DtSetNumberingMode>(PdSetNumberingMode_e::kStampForAllPages)},
        {PdUiWholes<DtSetNumberingPrintOnOutside>(), disable,
         GroupRulesBoth(GroupRulesIs<DtSetNumberingMode>(PdSetNumberingMode_e::kStampFor1stPage),
                        GroupRulesIs<DtRingBinding>(PdRingBinding_e::kFalse)),
         GroupRulesBoth(GroupRulesIs<DtSetNumberingMode>(PdSetNumberingMode_e::kStampFor1stPage),
                        GroupRulesIs<DtRingBinding>(PdRingBinding_e::kTrue))},
        {PdUiWholes<DtCyanMappingColor>(), disable,
         GroupRulesIs<DtCyanMapping>(PdCyanMapping_e::kFalse),
         GroupRulesIs<DtCyanMapping>(PdCyanMapping_e::kTrue)},
        {PdUiWholes<DtMagentaMappingColor>(), disable,
         GroupRulesIs<DtMagentaMapping>(PdMagentaMapping_e::kFalse),
         GroupRulesIs<DtMagentaMapping>(PdMagentaMapping_e::kTrue)},
        {PdUiWholes<DtYellowMappingColor>(), disable,
         GroupRulesIs<DtYellowMapping>(PdYellowMapping_e::kFalse),
         GroupRulesIs<DtYellowMapping>(PdYellowMapping_e::kTrue)},
        {PdUiWholes<DtBlackMappingColor>(), disable,
         GroupRulesIs<DtBlackMapping>(PdBlackMapping_e::kFalse),
         GroupRulesIs<DtBlackMapping>(PdBlackMapping_e::kTrue)},
        {PdUiWholes<DtNumLines, DtJobCharSize, DtBackgroundTransparency, DtPIDateTime, DtPIJobName,
                    DtPIUserName, DtPILastCalDate, DtPIPrinterAndDeviceName, DtPIRGBProcess,
                    DtPICMYKProcess, DtPIToneCurve, DtPISpotColor, DtPIAltColor, DtPIPureBlack,
                    DtPIBlackOverprint, DtPIRomVersion, DtPIScreen, DtPITonerSave, DtPIDocumentId,
                    DtPIPdfCreationDate, DtPIComment>(),
         disable, GroupRulesIs<DtJobInfo>(PdJobInfo_e::kControllerDefault),
         GroupRulesIs<DtJobInfo>(PdJobInfo_e::kBottom)},
        {PdUiWholes<DtScreenDotCyan, DtScreenDotMagenta, DtScreenDotYellow, DtScreenFreqCyan,
                    DtScreenFreqMagenta, DtScreenFreqYellow, DtScreenAngleCyan,
                    DtScreenAngleMagenta, DtScreenAngleYellow>(),
         disable,
         GroupRulesBoth(GroupRulesIs<DtColorMode>(PdColorMode_e::kGrayScale),
                        GroupRulesIs<DtScreeningMode>(PdScreeningMode_e::kCustom)),
         GroupRulesBoth(GroupRulesIs<DtColorMode>(PdColorMode_e::kColor),
                        GroupRulesIs<DtScreeningMode>(PdScreeningMode_e::kCustom))},
        {PdUiWholes<DtScreenDotBlack, DtScreenFreqBlack, DtScreenAngleBlack>(), disable,
         GroupRulesIs<DtScreeningMode>(PdScreeningMode_e::kFixed),
         GroupRulesBoth(GroupRulesIs<DtColorMode>(PdColorMode_e::kGrayScale),
                        GroupRulesIs<DtScreeningMode>(PdScreeningMode_e::kCustom))},
        {PdUiWholes<DtScreenTypeImage, DtScreenTypeTextGraphics>(), disable,
         GroupRulesIs<DtScreeningMode>(PdScreeningMode_e::kCustom),
         GroupRulesIs<DtScreeningMode>(PdScreeningMode_e::kFixed)},
        {PdUiWholes<DtRGBConversion, DtCMYKConversion, DtDestinationProfile, DtPaperTypeLink,
                    DtPdfxOutputIntent>(),
         disable, GroupRulesIs<DtColorManagement>(PdColorManagement_e::kByProfile),
         GroupRulesIs<DtColorManagement>(PdColorManagement_e::kManual)},
        {PdUiWholes<DtUseColorConfigurationSettings>(), disable,
         GroupRulesIs<DtColorManagement>(PdColorManagement_e::kManual), byProfile("CUSTOM")},
        {PdUiWholes<DtUseColorConfigurationSettings>(), disable, byProfile("DEVICE"),
         byProfile("CUSTOM")},
        {PdUiWholes<DtCompositeOverprint, DtToneCurveTextGraphics, DtToneCurveImage,
                    DtGrayReplacementRgb, DtGrayReplacementCmyk, DtPureBlack, DtBlackOverprint,
                    DtSpotColor, DtAlternativeColor, DtUseEmbeddedProfileRgb,
                    DtUseEmbeddedProfileCmyk, DtRGBSimulation>(),
         disable, byProfile("OFF"), colourDetailsOn},
        {PdUiWholes<DtCompositeOverprint, DtRGBSimulation>(), disable,
         GroupRulesBoth(byProfile("CUSTOM"), GroupRulesIs<DtUseColorConfigurationSettings>(
                                                 PdUseColorConfigurationSettings_e::kTrue)),
         colourDetailsOn},
        {PdUiWholes<DtRGBSimulation>(), disable,
         GroupRulesBoth(GroupRulesIs<DtColorManagement>(PdColorManagement_e::kManual),
                        GroupRulesIs<DtRGBConversion>(PdRGBConversion_e::kDeviceLink)),
         GroupRulesBoth(
             GroupRulesBoth(GroupRulesIs<DtColorManagement>(PdColorManagement_e::kManual),
                            GroupRulesIs<DtRGBConversion>(PdRGBConversion_e::kSource)),
             GroupRulesIs<DtUseColorConfigurationSettings>(
                 PdUseColorConfigurationSettings_e::kFalse))},
        {PdUiWholes<DtRGBDeviceLinkProfileText, DtRGBDeviceLinkProfileGraphics,
                    DtRGBDeviceLinkProfileImage>(),
         disable, GroupRulesIs<DtRGBConversion>(PdRGBConversion_e::kSource),
         GroupRulesIs<DtRGBConversion>(PdRGBConversion_e::kDeviceLink)},
        {PdUiWholes<DtRGBSourceProfile, DtRGBRenderingIntentText, DtRGBRenderingIntentGraphics,
                    DtRGBRenderingIntentImage>(),
         disable, GroupRulesIs<DtRGBConversion>(PdRGBConversion_e::kDeviceLink),
         GroupRulesIs<DtRGBConversion>(PdRGBConversion_e::kSource)},
        {PdUiWholes<DtCMYKDeviceLinkProfileText, DtCMYKDeviceLinkProfileGraphics,
                    DtCMYKDeviceLinkProfileImage>(),
         disable, GroupRulesIs<DtCMYKConversion>(PdCMYKConversion_e::kSimulation),
         GroupRulesIs<DtCMYKConversion>(PdCMYKConversion_e::kDeviceLink)},
        {PdUiWholes<DtCMYKDeviceLinkProfileText>(), disable,
         GroupRulesBoth(
             GroupRulesBoth(GroupRulesIs<DtCMYKConversion>(PdCMYKConversion_e::kDeviceLink),
                            &SetParam<&PdUiStateParams::bPlugInMode, 1>),
             GroupRulesBoth(GroupRulesIs<DtPdfRip>(PdPdfRip_e::kAppe),
                            GroupRulesIs<DtCompositeOverprint>(PdCompositeOverprint_e::kQuality))),
         GroupRulesBoth(
             GroupRulesBoth(GroupRulesIs<DtCMYKConversion>(PdCMYKConversion_e::kDeviceLink),
                            kGroup_rules_nothing),
             GroupRulesBoth(GroupRulesIs<DtPdfRip>(PdPdfRip_e::kAppe),
                            GroupRulesIs<DtCompositeOverprint>(PdCompositeOverprint_e::kQuality)))},
        {PdUiWholes<DtCMYKSimulationProfile, DtPaperSimulation>(), disable,
         GroupRulesIs<DtCMYKConversion>(PdCMYKConversion_e::kDeviceLink),
         GroupRulesIs<DtCMYKConversion>(PdCMYKConversion_e::kSimulation)},
        {PdUiWholes<DtOutlineMode>(), disable,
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
        {PdUiWholes<DtSendEMailAddress>(), disable, GroupRulesIs<DtSendEMail>(PdSendEMail_e::kOff),
         GroupRulesIs<DtSendEMail>(PdSendEMail_e::kAlways)},
        {PdUiWholes<DtOutputMethodFolderName, DtOutputMethodFolderNamePassword,
                    DtOutputMethodUserBoxName>(),
         disable, GroupRulesIs<DtOutputMethod>(PdOutputMethod_e::kSecure),
         GroupRulesIs<DtOutputMethod>(PdOutputMethod_e::kSaveInUBAndP)},
        {PdUiWholes<DtWaitModeSecurePrintId, DtWaitModePassword>(), disable,
         GroupRulesIs<DtOutputMethod>(PdOutputMethod_e::kSaveInUB),
         GroupRulesIs<DtOutputMethod>(PdOutputMethod_e::kSecure)},
        {PdUiWholes<DtWaitModePassword>(), disable,
         GroupRulesBoth(GroupRulesIs<DtOutputMethod>(PdOutputMethod_e::kSecure),
                        &SetParam<&PdUiStateParams::nSecurePrintPasswordDialog, 1>),
         GroupRulesIs<DtOutputMethod>(PdOutputMethod_e::kSecure)},
        {PdUiWholes<DtPdfVt2FilePath>(), disable,
         GroupRulesIs<DtUsePdfVt2FilePath>(PdUsePdfVt2FilePath_e::kFalse),
         GroupRulesIs<DtUsePdfVt2FilePath>(PdUsePdfVt2FilePath_e::kTrue)},
        {PdUiWholes<DtPdfPassword>(), disable, GroupRulesIs<DtEncryptPdf>(PdEncryptPdf_e::kFalse),
         GroupRulesIs<DtEncryptPdf>(PdEncryptPdf_e::kTrue)},
        {PdUiWholes<DtUserAuthentication>(), disable,
         &SetParam<&PdUiStateParams::nCapabilityKnown, 1>, kGroup_rules_nothing},
        {PdUiWholes<DtUserAuthenticationPublic>(), disable,
         GroupRulesBoth(GroupRulesIs<DtUserAuthentication>(PdUserAuthentication_e::kMainBody),
                        PublicUse(2)),
         GroupRulesBoth(GroupRulesIs<DtUserAuthentication>(PdUserAuthentication_e::kMainBody),
                        PublicUse(1))},
        {PdUiWholes<DtUserAuthenticationUserName>(), disable,
         GroupRulesBoth(GroupRulesIs<DtUserAuthentication>(PdUserAuthentication_e::kMainBody),
                        &SetParam<&PdUiStateParams::nAllowChangeUserName, 0>),
         GroupRulesBoth(GroupRulesIs<DtUserAuthentication>(PdUserAuthentication_e::kMainBody),
                        &SetParam<&PdUiStateParams::nAllowChangeUserName, 1>)},
        {PdUiWholes<DtUserAuthenticationPassword>(), disable,
         GroupRulesBoth(
             GroupRulesIs<DtUserAuthentication>(PdUserAuthentication_e::kExternalServer),
             GroupRulesIs<DtUserAuthenticationPublic>(PdUserAuthenticationPublic_e::kTrue)),
         GroupRulesBoth(GroupRulesIs<DtUserAuthentication>(PdUserAuthentication_e::kExternalServer),
                        &SetParam<&PdUiStateParams::nAllowChangePassword, 1>)},
        {PdUiWholes<DtUserAuthenticationServer>(), disable,
         GroupRulesIs<DtUserAuthentication>(PdUserAuthentication_e::kMainBody),
         GroupRulesIs<DtUserAuthentication>(PdUserAuthentication_e::kExternalServer)},
        {PdUiWholes<DtAccountTrack>(), disable, AccountTrackType(4), AccountTrackType(0)},
        {PdUiWholes<DtAccountTrackDepartmentName>(), disable,
         GroupRulesBoth(GroupRulesIs<DtAccountTrack>(PdAccountTrack_e::kTrue), AccountTrackType(3)),
         GroupRulesBoth(GroupRulesIs<DtAccountTrack>(PdAccountTrack_e::kTrue),
                        AccountTrackType(2))},
        {PdUiWholes<DtAccountTrackPassword>(), disable,
         GroupRulesBoth(GroupRulesIs<DtAccountTrack>(PdAccountTrack_e::kTrue), AccountTrackType(4)),
         GroupRulesBoth(GroupRulesIs<DtAccountTrack>(PdAccountTrack_e::kTrue),
                        AccountTrackType(3))},
        {PdUiWholes<DtTabImageShiftRange>(), disable,
         GroupRulesIs<DtTabImageShift>(PdTabImageShift_e::kFalse),
         GroupRulesIs<DtTabImageShift>(PdTabImageShift_e::kTrue)},
        {PdUiWholes<DtTab1PageSize, DtTab1SpaceAbove, DtTab1SpaceBelow, DtTab1FontName,
                    DtTab1FontBold, DtTab1FontItalic, DtTab1FontSize, DtTab1LineSpacing,
                    DtTab1Orientation, DtTab1Position, DtTab1TextPosition, DtTab2PageSize,
                    DtTab2SpaceAbove, DtTab2SpaceBelow, DtTab2FontName, DtTab2FontBold,
                    DtTab2FontItalic, DtTab2FontSize, DtTab2LineSpacing, DtTab2Orientation,
                    DtTab2Position, DtTab2TextPosition>(),
         disable, GroupRulesIs<DtTabImageShift>(PdTabImageShift_e::kTrue),
         GroupRulesIs<DtTabImageShift>(PdTabImageShift_e::kFalse)},
        {PdUiWholes<DtTab1Height>(), disable, GroupRulesIs<DtTab1NumOfTabs>(1),
         GroupRulesIs<DtTab1NumOfTabs>(2)},
        {PdUiWholes<DtTab2Height>(), disable,
         GroupRulesBoth(GroupRulesIs<DtTab2NumOfTabs>(5),
                        GroupRulesIs<DtTabImageShift>(PdTabImageShift_e::kTrue)),
         GroupRulesIs<DtTab2NumOfTabs>(2)},
        {PdUiWholes<DtFormPrintPattern>(), disable,
         GroupRulesIs<DtJobForm>(PdValueOfNumber<DtJobForm>(kNoForm)),
         GroupRulesBoth(GroupRulesIs<DtJobForm>(PdValueOfNumber<DtJobForm>(3)),
                        GroupRulesIs<DtJobFormPageCount>(2))},
        {PdUiWholes<DtFormPrintPattern>(), disable,
         GroupRulesBoth(GroupRulesIs<DtJobForm>(PdValueOfNumber<DtJobForm>(3)),
                        GroupRulesIs<DtJobFormPageCount>(3)),
         GroupRulesBoth(GroupRulesIs<DtJobForm>(PdValueOfNumber<DtJobForm>(3)),
                        GroupRulesIs<DtJobFormPageCount>(1))},
        {PdUiWholes<DtFormRepeatToPage>(), disable,
         GroupRulesIs<DtFormRepeatMode>(PdFormRepeatMode_e::kOff),
         GroupRulesIs<DtFormRepeatMode>(PdFormRepeatMode_e::kOn)},
        {PdUiWholes<DtFormRepeatMode>(), disable, FormPages(false), FormPages(true)},
        {PdUiWholes<DtSecurePrintMandatory>(), disable,
         GroupRulesIs<DtSecurePrintMandatory>(PdSecurePrintMandatory_e::kInstalled),
         GroupRulesIs<DtSecurePrintMandatory>(PdSecurePrintMandatory_e::kSetByUser)},

        {{PdUiValue<DtRGBDeviceLinkProfileText>(0), PdUiValue<DtRGBDeviceLinkProfileGraphics>(0),
          PdUiValue<DtRGBDeviceLinkProfileImage>(0)},
         disable,
         GroupRulesIs<DtRGBConversion>(PdRGBConversion_e::kDeviceLink),
         GroupRulesIs<DtRGBConversion>(PdRGBConversion_e::kSource)},
        {{PdUiValue<DtRGBSourceProfile>(0),
          PdUiValue<DtRGBRenderingIntentText>(PdRGBRenderingIntentText_e::kNone),
          PdUiValue<DtRGBRenderingIntentGraphics>(PdRGBRenderingIntentGraphics_e::kNone),
          PdUiValue<DtRGBRenderingIntentImage>(PdRGBRenderingIntentImage_e::kNone)},
         disable,
         GroupRulesIs<DtRGBConversion>(PdRGBConversion_e::kSource),
         GroupRulesIs<DtRGBConversion>(PdRGBConversion_e::kDeviceLink)},
        {{PdUiValue<DtCMYKDeviceLinkProfileText>(0), PdUiValue<DtCMYKDeviceLinkProfileGraphics>(0),
          PdUiValue<DtCMYKDeviceLinkProfileImage>(0)},
         disable,
         GroupRulesIs<DtCMYKConversion>(PdCMYKConversion_e::kDeviceLink),
         GroupRulesIs<DtCMYKConversion>(PdCMYKConversion_e::kSimulation)},
        {{PdUiValue<DtCMYKSimulationProfile>(0)},
         disable,
         GroupRulesIs<DtCMYKConversion>(PdCMYKConversion_e::kSimulation),
         GroupRulesIs<DtCMYKConversion>(PdCMYKConversion_e::kDeviceLink)},
        {{PdUiValue<DtUserAuthentication>(PdUserAuthentication_e::kExternalServer)},
         disable,
         kGroup_rules_nothing,
         &SetParam<&PdUiStateParams::nCapabilityKnown, 1>},
        {{PdUiValue<DtUserAuthentication>(PdUserAuthentication_e::kRelayServer)},
         disable,
         &SetParam<&PdUiStateParams::nCapabilityKnown, 0>,
         &SetParam<&PdUiStateParams::nCapabilityKnown, 1>},
        {{PdUiValue<DtPrintMode>(PdPrintMode_e::kProofMode)},
         disable,
         GroupRulesIs<DtSecurePrintMandatory>(PdSecurePrintMandatory_e::kSetByUser),
         kGroup_rules_nothing},
        {{PdUiValue<DtPrintMode>(PdPrintMode_e::kProofMode1st)},
         disable,
         GroupRulesIs<DtSecurePrintMandatory>(PdSecurePrintMandatory_e::kInstalled),
         kGroup_rules_nothing},
        {{PdUiValue<DtPrintMode>(PdPrintMode_e::kWait)},
         disable,
         GroupRulesIs<DtSecurePrintMandatory>(PdSecurePrintMandatory_e::kSetByUser),
         kGroup_rules_nothing},
        {{PdUiValue<DtPrintMode>(PdPrintMode_e::kSpool)},
         disable,
         GroupRulesIs<DtSecurePrintMandatory>(PdSecurePrintMandatory_e::kInstalled),
         kGroup_rules_nothing},
        {{PdUiValue<DtOutputMethod>(PdOutputMethod_e::kPrint)},
         disable,
         GroupRulesIs<DtSecurePrintMandatory>(PdSecurePrintMandatory_e::kSetByUser),
         kGroup_rules_nothing},
        {{PdUiValue<DtOutputMethod>(PdOutputMethod_e::kHoldPrint)},
         disable,
         GroupRulesIs<DtSecurePrintMandatory>(PdSecurePrintMandatory_e::kInstalled),
         kGroup_rules_nothing},
        {{PdUiValue<DtOutputMethod>(PdOutputMethod_e::kHold)},
         disable,
         GroupRulesIs<DtSecurePrintMandatory>(PdSecurePrintMandatory_e::kSetByUser),
         kGroup_rules_nothing},
        {{PdUiValue<DtOutputMethod>(PdOutputMethod_e::kSaveInUBAndP)},
         disable,
         GroupRulesIs<DtSecurePrintMandatory>(PdSecurePrintMandatory_e::kInstalled),
         kGroup_rules_nothing},
        {{PdUiValue<DtOutputMethod>(PdOutputMethod_e::kSaveInUB)},
         disable,
         GroupRulesIs<DtSecurePrintMandatory>(PdSecurePrintMandatory_e::kSetByUser),
         kGroup_rules_nothing},
        {{PdUiValue<DtOutputMethod>(PdOutputMethod_e::kForm)},
         disable,
         GroupRulesIs<DtSecurePrintMandatory>(PdSecurePrintMandatory_e::kInstalled),
         kGroup_rules_nothing},
        {{PdUiValue<DtDateStyle>(PdDateStyle_e::kNone)}, hide, kGroup_rules_nothing, nullptr},
        {{PdUiValue<DtOutputMethod>(PdOutputMethod_e::kForm)},
         hide,
         &SetParam<&PdUiStateParams::bPlugInMode, 1>,
         kGroup_rules_nothing},
    };
    // Returning a reference is sound because the vector is static and outlives each caller.
    return s_cases;
}

// Checks both directions. The true side alone would also pass for a rule that is always on, and
// the false side catches that.
TEST(GroupUiRules, EachRuleHoldsOnlyWithItsCondition) {
    for (GroupRulesCase const& c : GroupRulesCases()) {
        // Each target gets its own run, so a failure names the one setting that is wrong and not
        // just the group.
        for (PdUiCaseTarget const& target : c.targets) {
            EXPECT_TRUE(IsOff(c.on, c.form, target)) << target;
            // A null change means the rule has no false side, and calling it would throw, so the
            // second check is skipped.
            if (c.off) {
                EXPECT_FALSE(IsOff(c.off, c.form, target)) << target;
            }
        }
    }
}

// Guards the table itself. A row added to the rules without a case here is reported by name
// through the text that Unreached returns, whereas the test above would still pass, since it only
// looks at the cases it has.
TEST(GroupUiRules, EveryRowIsReachedByACase) {
    PdUiRowReach reach({PdGroupUiRuleTable()});
    for (GroupRulesCase const& c : GroupRulesCases()) {
        // Built once per case and shared by its targets, as the contexts below depend on it and on
        // its false counterpart.
        Built const on(c.on);
        // Held by pointer because the false side is optional and a Built cannot be copied. It must
        // live until the loop over the targets has ended, since its context still points into it.
        std::unique_ptr<Built const> const off = c.off ? std::make_unique<Built>(c.off) : nullptr;
        // Without a false side this takes the context of the true side, merely to have something
        // to initialise it with. Mark is given a null pointer in that case and never sees this
        // value.
        PdUiRuleContext const offContext = off ? off->Context() : on.Context();
        for (PdUiCaseTarget const& target : c.targets)
            reach.Mark(target, on.Context(), off ? &offContext : nullptr);
    }
    // The unchanged inputs serve as the context for the final report. Comparing with an empty
    // text, not with a flag, makes a failure print what was missed.
    Built const none(kGroup_rules_nothing);
    EXPECT_EQ(reach.Unreached(none.Context()), "");
}

// A secure-print printer leaves only plain printing and secure output among these values.
TEST(GroupUiRules, SecurePrintMandatoryLeavesSecureOutputOnly) {
    // The range runs over the enum from kPrint to kForm, so it includes kSecure, which has no row
    // of its own and must stay available.
    PdEnumRange const methods(PdOutputMethod_e::kPrint, PdOutputMethod_e::kForm);
    // Both numbers must behave alike, because the rule condition names two values of the setting.
    // Looping over them also covers the pairs that the case table leaves out: there, each disabled
    // value is tested with only one of the two.
    for (unsigned mandatory : {1u, 2u}) {
        // The number is turned into the setting's own value type first, as GroupRulesIs takes that
        // type and not a plain number.
        GroupRulesChange const change = GroupRulesIs<DtSecurePrintMandatory>(
            PdValueOfNumber<DtSecurePrintMandatory>(mandatory));
        // Compares each mode with the expected answer, not just the disabled ones. A row that
        // disabled kPrint by mistake would therefore fail here, although no case in the table asks
        // about that value.
        for (PdPrintMode_e const mode : PdEnumRange(PdPrintMode_e::kPrint, PdPrintMode_e::kSpool))
            EXPECT_EQ(IsOff(change, PdUiRuleForm_e::Disable, PdUiValue<DtPrintMode>(mode)),
                      mode != PdPrintMode_e::kPrint);
        // The same check for output methods, where kSecure is the only one that may remain.
        // Together the two loops show that a job can still be printed when secure printing is
        // mandatory.
        for (PdOutputMethod_e const method : methods)
            EXPECT_EQ(IsOff(change, PdUiRuleForm_e::Disable, PdUiValue<DtOutputMethod>(method)),
                      method != PdOutputMethod_e::kSecure);
    }
    // With default inputs none of the methods may be disabled. This shows that the results above
    // come from the mandatory setting and are not there from the start.
    for (PdOutputMethod_e const method : methods)
        EXPECT_FALSE(IsOff(kGroup_rules_nothing, PdUiRuleForm_e::Disable,
                           PdUiValue<DtOutputMethod>(method)));
}

// With the capability known the printer decides: the setting is off as a whole, its values not.
TEST(GroupUiRules, KnownCapabilityDisablesTheWholeSettingNotItsValues) {
    // Uses the inputs directly instead of a Built, since the test needs the state itself to look
    // at the entry and not just a yes or no for one target.
    Inputs in;
    in.params.nCapabilityKnown = 1;
    // Named because it is needed twice: by the rules, and afterwards to look up the same member in
    // the state.
    PdCoreData const& record = in.record.Build();
    PdUiState state;
    // The options are a temporary that lives until this statement ends, which covers the whole
    // call. The context must not be stored for later use.
    PdApplyGroupUiRules(state, PdUiRuleContext{record, in.options.Build(), in.params});
    // This is the check that the setting is disabled at all. The loop below would find nothing to
    // test, and pass, if there were no entry.
    EXPECT_FALSE(state.IsEnabled(record.Member<DtUserAuthentication>()));
    // An entry with values would mean that only some choices are disabled. The value rows for
    // kExternalServer and kRelayServer need an unknown capability, so with it known they must not
    // have added anything here.
    for (PdUiStateEntry const& entry : state.GetDisableList()) {
        if (entry.setting == PdDataTraitReference(record.Member<DtUserAuthentication>())) {
            EXPECT_TRUE(entry.values.empty());
        }
    }
}

}  // namespace
