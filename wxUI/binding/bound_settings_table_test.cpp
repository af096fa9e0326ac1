// Every setting that the settings panels show in a check box or a choice binds to one and
// round-trips a value: a value written into the application shows in the control without an
// event, and the user's pick of the shown value reaches the setting's own write path.

#include <string>
#include <vector>

#include <algorithm>
#include <cstdio>

#include "core/features/option_label.h"
#include "core/model/feature_of.h"
#include "wxUI/binding/binding_test_support.h"
#include "wxUI/binding/check_box.h"
#include "wxUI/binding/choice.h"

namespace {

// The settings of the record and the installed options by name, and the application's own
// preferences as "App.<name>".
PdBoundSetting ByName(std::string const& name) {
    // Record members are searched before the options and preferences, so a name found in the
    // record is settled here and never reaches the table below.
    for (PdCoreDataMember const& member : PdGetCoreDataMembers())
        if (name == member.name) return PdBoundSetting::Record(member);
    struct Named {
        char const* name;
        PdBoundSetting setting;
    };
    // Built once, on the first call. The macro turns each entry of the included list into its name
    // as text and the setting at its index, so an option added to that list is found without an
    // edit here. The settings hold no application, so the table can outlive the application of one
    // test.
    static std::vector<Named> const others = {
#define PD_INSTALLABLE_OPTION(Index, Name, Storage) {#Name, PdBoundSetting::Option(Index)},
#include "core/model/installable_options_members.def"
        {"App.Language", PdBoundSetting::Preference(PdAppConfigKey_Language)},
        {"App.SnmpV3SecurityLevel", PdBoundSetting::Preference(PdAppConfigKey_SnmpSecurityLevel)},
        {"App.KeyChain", PdBoundSetting::Preference(PdAppConfigKey_KeyChain)},
        {"App.GatherOnStartup", PdBoundSetting::Preference(PdAppConfigKey_GatherOnStartup)},
        {"App.AllowChangeAuthPw",
         PdBoundSetting::Preference(PdAppConfigKey_AllowChangeAuthPassword)},
        {"App.AllowChangeUserName", PdBoundSetting::Preference(PdAppConfigKey_AllowChangeUserName)},
        {"App.SecurePrintPwDialog",
         PdBoundSetting::Preference(PdAppConfigKey_SecurePrintPasswordDialog)},
    };
    for (Named const& other : others)
        if (name == other.name) return other.setting;
    // An unknown name gives a setting of kind None. The round-trip tests assert IsValid, so a
    // misspelt entry in the lists below fails there under its own name.
    return {};
}

// The round-trip test asserts the length of this list, so adding or removing a name means changing
// that number too.
char const* const kCheckBoxSettings[] = {
    "AccountTrack",
    "AddShowpage",
    "AlternativeColor",
    "AutoTrapping",
    "BackCoverGlossy",
    "BackCoverPrinted",
    "BackgroundTransparency",
    "Binder",
    "BlackMapping",
    "BlackOverprint",
    "BlurPrevention",
    "BookletBlankInsertion",
    "BookletSplitting",
    "ChapterMode",
    "CreasingUnit",
    "CutMarkDuplex",
    "CyanMapping",
    "DatePrintOnOutside",
    "DivideOutput",
    "DotLineEmphasis",
    "Duplex",
    "EncryptPdf",
    "Enhancement",
    "EnvelopeFusingUnit",
    "FaceUp",
    "FrontCoverGlossy",
    "FrontCoverPrinted",
    "FullBleed",
    "Glossy",
    "MagentaMapping",
    "MixedSize",
    "MultiHolePunch",
    "NTo1",
    "OffsetCopies",
    "OffsetPages",
    "PIAltColor",
    "PIBlackOverprint",
    "PICMYKProcess",
    "PIDateTime",
    "PIDocumentId",
    "PIJobName",
    "PILastCalDate",
    "PIPdfCreationDate",
    "PIPrinterAndDeviceName",
    "PIPureBlack",
    "PIRGBProcess",
    "PIRomVersion",
    "PIScreen",
    "PISpotColor",
    "PIToneCurve",
    "PITonerSave",
    "PIUserName",
    "PageNumberingPrintOnOutside",
    "PaperSimulation",
    "PaperTypeLink",
    "PdfxOutputIntent",
    "PerfectBindDuplex",
    "PerfectBindGlossy",
    "PerfectBindSlit",
    "PerfectBindTrim",
    "Pile",
    "PostInserter",
    "RGBSimulation",
    "RingBinding",
    "Rotate180",
    "SaddleUnit",
    "ScaleToFit",
    "SecurePrintMandatory",
    "Separation",
    "SetNumberingPrintOnOutside",
    "Smoothing",
    "SpotColor",
    "SquareFold",
    "SquareFoldUnit",
    "Tab1FontBold",
    "Tab1FontItalic",
    "Tab2FontBold",
    "Tab2FontItalic",
    "TabEject",
    "TabImageShift",
    "Thinning",
    "ThirdPartyFinisher",
    "ThirdPartyFinisherMode",
    "Trim",
    "TrimUnit",
    "TrimUsePdfTrimBox",
    "UseCieColor",
    "UseColorConfigurationSettings",
    "UseEmbeddedProfileCmyk",
    "UseEmbeddedProfileRgb",
    "UsePdfVt2FilePath",
    "UserAuthenticationPublic",
    "YellowMapping",
    "App.AllowChangeAuthPw",
    "App.AllowChangeUserName",
    "App.GatherOnStartup",
    "App.KeyChain",
    "App.SecurePrintPwDialog",
};

// The two groups differ in how the value is held: the first twelve are stored as the keyword text
// of an option, the others as its number. The round-trip test asserts the length as the sum of
// both groups.
char const* const kChoiceSettings[] = {
    // By keyword.
    "CMYKDeviceLinkProfileGraphics",
    "CMYKDeviceLinkProfileImage",
    "CMYKDeviceLinkProfileText",
    "CMYKSimulationProfile",
    "ColorConfigurationPresets",
    "DestinationProfile",
    "RGBDeviceLinkProfileGraphics",
    "RGBDeviceLinkProfileImage",
    "RGBDeviceLinkProfileText",
    "RGBSourceProfile",
    "ToneCurveImage",
    "ToneCurveTextGraphics",
    // By option value.
    "BackCoverTray",
    "Binding",
    "CMYKConversion",
    "ColorManagement",
    "ColorMode",
    "ColorPatch",
    "CompositeOverprint",
    "Crease",
    "CutMarkType",
    "CutMarks",
    "DateColor",
    "DateFont",
    "DatePosition",
    "DateStamp",
    "DateStyle",
    "FeedDir",
    "Fold",
    "FoldDirection",
    "FormRepeatMode",
    "FrontCoverTray",
    "GrayReplacementCmyk",
    "GrayReplacementRgb",
    "HeaderPage",
    "ImageShiftType",
    "ImposQuality",
    "InputSlot",
    "JobInfo",
    "Layout",
    "MediaColorAuto",
    "MediaColorMBT",
    "MediaColorPITray1",
    "MediaColorPITray2",
    "MediaColorTray1",
    "MediaColorTray2",
    "MediaColorTray3",
    "MediaColorTray4",
    "MediaColorTray5",
    "MediaTypeAuto",
    "MediaTypeMBT",
    "MediaTypePITray1",
    "MediaTypePITray2",
    "MediaTypeTray1",
    "MediaTypeTray2",
    "MediaTypeTray3",
    "MediaTypeTray4",
    "MediaTypeTray5",
    "MediaWeightAuto",
    "MediaWeightMBT",
    "MediaWeightPITray1",
    "MediaWeightPITray2",
    "MediaWeightTray1",
    "MediaWeightTray2",
    "MediaWeightTray3",
    "MediaWeightTray4",
    "MediaWeightTray5",
    "MultiFolder",
    "NUpCount",
    "OutlineMode",
    "OutputBin",
    "OutputMethod",
    "PIBackCoverTray",
    "PIFrontCoverTray",
    "PageNumberingColor",
    "PageNumberingFont",
    "PageNumberingMode",
    "PageNumberingPosition",
    "PageNumberingStyle",
    "PageSpecificRepeatMode",
    "PaperSources",
    "PerfectBindCrease",
    "PerfectBindMode",
    "PerfectBindPaperSize",
    "PerfectBindTray",
    "PosterPrint",
    "PrintMode",
    "PrintPosition",
    "PrintedSideFirst",
    "PrintedSideLast",
    "Punch",
    "PunchUnit",
    "PureBlack",
    "RGBConversion",
    "RGBRenderingIntentGraphics",
    "RGBRenderingIntentImage",
    "RGBRenderingIntentText",
    "RingBinder",
    "SaddleStitcher",
    "ScreenAngleBlack",
    "ScreenAngleCyan",
    "ScreenAngleMagenta",
    "ScreenAngleYellow",
    "ScreenDotBlack",
    "ScreenDotCyan",
    "ScreenDotMagenta",
    "ScreenDotYellow",
    "ScreenFreqBlack",
    "ScreenFreqCyan",
    "ScreenFreqMagenta",
    "ScreenFreqYellow",
    "ScreenTypeImage",
    "ScreenTypeTextGraphics",
    "ScreeningMode",
    "SendEMail",
    "SetNumberingColor",
    "SetNumberingFontSize",
    "SetNumberingMode",
    "SetNumberingPosition",
    "SetNumberingStyle",
    "Slit",
    "SquareFoldStrength",
    "Stacker",
    "Staple",
    "Stapler",
    "Stitch",
    "Tab1Orientation",
    "Tab1PageSize",
    "Tab1Position",
    "Tab1Tray",
    "Tab2Orientation",
    "Tab2PageSize",
    "Tab2Position",
    "Tab2Tray",
    "TargetPaperSize",
    "TimeStyle",
    "TonerSave",
    "TrimLine",
    "TrimLineColor",
    "TrimLineSize",
    "UserAuthentication",
    "UserAuthenticationServer",
    "WeightUnitAuto",
    "WeightUnitMBT",
    "WeightUnitPITray1",
    "WeightUnitPITray2",
    "WeightUnitTray1",
    "WeightUnitTray2",
    "WeightUnitTray3",
    "WeightUnitTray4",
    "WeightUnitTray5",
    "App.Language",
    "App.SnmpV3SecurityLevel",
};

// The fixture gives both round-trip tests a way to change a setting behind the control's back
// (Store) and a way to see that a pick arrived as an undo step (LastStepIs).
class BoundSettingsTable : public BoundFrameTest {
protected:
    // The newest undo step belongs to the setting: the pick went its own way.
    bool LastStepIs(PdBoundSetting const& setting) {
        // Steps are matched by the address of the setting's object, not by its value, so two
        // settings with equal values are still told apart. The empty check comes first because
        // back() needs at least one step.
        return !app.GetUndoSteps().empty() &&
               &app.GetUndoSteps().back().setting.Trait() == &setting.Trait(app);
    }
    // Writes a value into the application as a loaded record would, and announces it.
    void Store(PdBoundSetting const& setting, unsigned long value) {
        // Trait hands out a const reference, and the test writes straight to the bytes at that
        // address instead of going through the setting's own write path, which is the part under
        // test.
        auto* byte =
            reinterpret_cast<unsigned char*>(const_cast<PdDataTrait*>(&setting.Trait(app)));
        if (setting.GetKind() == PdBoundSetting::Kind::Record) {
            // The lookup result is dereferenced at once, so the setting's object must belong to
            // the record that Record() returns.
            PdCoreDataMember const& member = *PdFindCoreDataMember(Record(), setting.Trait(app));
            // A text member takes the option's keyword, cut to the field with its terminator
            // included. The caller has to make sure that the option has a keyword. Other members
            // take the number. Options and preferences, in the last branch, take one byte, so only
            // values from 0 to 255 arrive whole.
            if (setting.IsText())
                std::snprintf(reinterpret_cast<char*>(byte), member.size, "%s",
                              PdGetOptionKeyword(*setting.GetEnumFeature(), value));
            else
                PdSetMemberNumber(Record(), member, static_cast<long long>(value));
        } else {
            *byte = static_cast<unsigned char>(value);
        }
        // The bytes changed without the application noticing. This announcement is what makes the
        // bound control read the setting again.
        app.DispatchCoreDataUpdate({setting.Trait(app)}, kCoreDataNoUpdate, nullptr);
    }
};

// One application serves the whole list, so values and undo steps left by earlier settings are
// still there. That is why the newest step is checked for its owner and the steps are not counted.
TEST_F(BoundSettingsTable, EveryCheckBoxSettingRoundTrips) {
    ASSERT_EQ(std::size(kCheckBoxSettings), 98u);
    for (char const* name : kCheckBoxSettings) {
        SCOPED_TRACE(name);
        PdBoundSetting const setting = ByName(name);
        ASSERT_TRUE(setting.IsValid());
        ASSERT_NE(setting.GetEnumFeature(), nullptr);
        // The panel owns the box once it is created, so it is removed with Destroy and not with
        // delete. An assertion that leaves the test early leaves the box to the panel.
        auto* box = new PdCcCheckBox;
        box->Create(Panel(), wxID_ANY, wxString());
        box->BindToSetting(setting, &app, nullptr);
        // Counting starts after the binding, so only events raised by the announcement in Store
        // can show up in the check for 0.
        std::shared_ptr<int> const events = CountEvents(*box, wxEVT_CHECKBOX);
        // Picks the state the box does not show yet: a stored 1 gives false and stores 0, while a
        // stored 0 or 2 gives true and stores 1. A box that missed the announcement would
        // therefore fail the next check.
        bool const other = setting.GetNumber(app) != 1;
        Store(setting, other ? 1 : 0);
        EXPECT_EQ(box->GetValue(), other);
        EXPECT_EQ(*events, 0);
        // The second argument asks for the event, as a user's click would raise it. The value is
        // the one already shown, so the write path has to record a step even when the number stays
        // the same.
        box->SetValue(box->GetValue(), true);
        EXPECT_TRUE(LastStepIs(setting));
        // Compared with the stored number and not with the value picked, because the rules may
        // have turned the pick down.
        EXPECT_EQ(box->GetValue(), setting.GetNumber(app) == 1);
        box->Destroy();
    }
}

TEST_F(BoundSettingsTable, EveryChoiceSettingRoundTrips) {
    // Twelve settings by keyword and 141 by option value, the two preferences at the end of the
    // list included.
    ASSERT_EQ(std::size(kChoiceSettings), 12u + 141u);
    for (char const* name : kChoiceSettings) {
        SCOPED_TRACE(name);
        PdBoundSetting const setting = ByName(name);
        ASSERT_TRUE(setting.IsValid());
        PdEnumFeature const* const feature = setting.GetEnumFeature();
        ASSERT_NE(feature, nullptr);
        auto* choice = new PdCcChoice;
        choice->Create(Panel(), wxID_ANY);
        choice->BindToSetting(setting, &app, nullptr);
        // Straight after the binding the list holds one item for each option, before any rule has
        // hidden one.
        EXPECT_EQ(choice->GetCount(), feature->optionCount);
        if (feature->optionCount == 0) {
            choice->Destroy();  // its items come from the printer, not from the definition
            continue;
        }
        std::shared_ptr<int> const events = CountEvents(*choice, wxEVT_CHOICE);
        // The empty definition was left above. With a count of 0 this subtraction would wrap round
        // to the largest unsigned long.
        unsigned long const last = feature->optionCount - 1;
        // A text setting can only store an option that has a keyword. Without one the store is
        // skipped, and just the pick further down is tested.
        if (!setting.IsText() || PdGetOptionKeyword(*feature, last) != nullptr) {
            Store(setting, last);
            // A negative index means that the list has no item for the value, so there is no
            // selection to compare.
            int const index = choice->FindIndexByValue(last);
            if (index >= 0) {
                EXPECT_EQ(choice->GetSelection(), index);
            }
        }
        EXPECT_EQ(*events, 0);
        // The write path is the point here, whatever the rules now offer.
        choice->ShowAllItems();
        // The control's handler returns before writing when the picked value is greyed, and then
        // no undo step would appear.
        choice->EnableAllItems();
        // With nothing selected GetSelection gives -1, which max turns into 0, the first item. The
        // event is raised even if that item was selected already.
        choice->SetSelection(std::max(choice->GetSelection(), 0), true);
        EXPECT_TRUE(LastStepIs(setting));
        choice->Destroy();
    }
}

// Whatever the rules make of the user's change (keep it, refuse it, move it elsewhere, refuse
// it for the installed options), the control ends showing the record's value. Every item is
// offered here, so that the refusals come from the record's side alone.
TEST_F(BoundSettingsTable, EveryCheckBoxEndsShowingTheRecordsValue) {
    for (char const* name : kCheckBoxSettings) {
        SCOPED_TRACE(name);
        PdBoundSetting const setting = ByName(name);
        auto* box = new PdCcCheckBox;
        box->Create(Panel(), wxID_ANY, wxString());
        box->BindToSetting(setting, &app, nullptr);
        // Two turns try both directions. If the first change is kept, the second one takes it
        // back; if it is refused, the second asks for the same state again.
        for (int turn = 0; turn < 2; ++turn) {
            box->SetValue(!box->GetValue(), true);
            EXPECT_EQ(box->GetValue(), setting.GetNumber(app) == 1) << "turn " << turn;
        }
        box->Destroy();
    }
}

// Each pick starts from whatever the previous picks left in the application. A definition without
// options runs no turn of the inner loop and checks nothing.
TEST_F(BoundSettingsTable, EveryChoiceEndsShowingTheRecordsValue) {
    for (char const* name : kChoiceSettings) {
        SCOPED_TRACE(name);
        PdBoundSetting const setting = ByName(name);
        auto* choice = new PdCcChoice;
        choice->Create(Panel(), wxID_ANY);
        choice->BindToSetting(setting, &app, nullptr);
        for (unsigned long value = 0; value < setting.GetEnumFeature()->optionCount; ++value) {
            // Repeated for each value, since the updates after a pick can hide or grey items
            // again.
            choice->ShowAllItems();
            choice->EnableAllItems();
            // The item is looked up by its value because a position in the list need not equal the
            // option value.
            int const index = choice->FindIndexByValue(value);
            if (index < 0) continue;
            choice->SetSelection(index, true);
            // Reads the setting the way the control does: by keyword for a text, by number
            // otherwise.
            int const shown = setting.IsText()
                                  ? choice->FindIndexByKeyword(setting.GetText(app).c_str())
                                  : choice->FindIndexByValue(setting.GetNumber(app));
            // A stored value without an item cannot be shown, and the control then keeps its old
            // selection, so nothing is compared.
            if (shown >= 0) {
                EXPECT_EQ(choice->GetSelection(), shown) << "picked " << value;
            }
        }
        choice->Destroy();
    }
}

}  // namespace
