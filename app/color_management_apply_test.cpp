// Re-applying the device's colour-management record through the application core and the real
// rule engine.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "app/printer_driver_app.h"
#include "app/testing/headless_ui.h"
#include "app/testing/on_value_listener.h"
#include "app/testing/set_checker.h"
#include "core/model/core_data_members.h"

namespace {

// Field states as the tests use them: a bare value, and a value that is also flagged as changed by
// the user. A state of 0 stands for a field without a value.
constexpr unsigned kHas = PdColorFieldHasValue;
constexpr unsigned kUser = PdColorFieldHasValue | PdColorFieldChangedByUser;
// The number of the one preset in the scene's list. The settings name it by the text "5", while
// the profile settings of both records use the number as their key.
constexpr unsigned kPreset = 5;

// The five instances, each named by its lead setting.
using ApplyInstance = void (PrinterDriverApp::*)(PdColorManagementRecord&);
// Ties a lead's member description, which supplies the name for failure messages, to the method
// instance that re-applies the record for it.
struct LeadInstance {
    PdCoreDataMember const& lead;
    ApplyInstance apply;
};
// Taking the method's address needs an instance that was explicitly made next to its definition,
// so this works for the five leads only.
template <typename Dt>
LeadInstance LeadOf() {
    return {PdGetCoreDataMember<Dt>(), &PrinterDriverApp::ApplyColorManagementRecordWithUndo<Dt>};
}
// The order has to match the table in Instance, which uses the enumerator's number as its index.
enum class Lead { Management, Preset, Rgb, Cmyk, UseConfiguration };

// The table is built once, on the first call, and lives until the program ends, so the returned
// reference can be kept.
LeadInstance const& Instance(Lead lead) {
    static LeadInstance const leads[] = {
        LeadOf<DtColorManagement>(),
        LeadOf<DtColorConfigurationPresets>(),
        LeadOf<DtRGBConversion>(),
        LeadOf<DtCMYKConversion>(),
        LeadOf<DtUseColorConfigurationSettings>(),
    };
    return leads[static_cast<int>(lead)];
}

char const* Name(Lead lead) { return Instance(lead).lead.name; }

// Replaces the whole state rather than adding to it. A field can thus hold a value and still count
// as having none when the state is 0. The record's own setters are not used where a test needs
// such a combination.
template <typename Dt>
void Flag(PdColorField<Dt>& field, unsigned state) {
    field.state = PdColorFieldState(static_cast<PdColorFieldFlags_e>(state));
}

// One application with a printer that lists a tone curve and preset 5; its record starts from
// the defaults and is arranged without rules.
class Scene {
public:
    // The preset is added last on purpose: a test that wants a list without presets removes the
    // last element and keeps the tone curve.
    Scene() {
        app.GetColorProfiles().emplace_back();
        app.GetColorProfiles().back().InitToneCurve("Soft");
        app.GetColorProfiles().emplace_back();
        app.GetColorProfiles().back().InitColorPreset(kPreset, 0, "Office");
    }

    PdCoreData& core() { return app.GetCoreData(); }
    PdColorManagementRecord& device() { return app.GetColorManagementRecord(); }
    // Writes straight into the record and past the undo steps, so arranging a scene does not
    // disturb the count of steps that Faults checks.
    template <typename Dt>
    void Store(typename Dt::ConstMember_t value) {
        core().Member<Dt>().Set(value);
    }
    // Puts the application in the mode in which the walks also apply the output intent.
    void PluggedIn() { app.SetLaunchFlags(PdLaunchFlags(kLaunchVask)); }
    // Manual colour management, without the preset's values, RGB through three device links.
    void ManualWithRgbDeviceLinks() {
        Store<DtColorManagement>(PdColorManagement_e::kManual);
        Store<DtUseColorConfigurationSettings>(PdUseColorConfigurationSettings_e::kFalse);
        Store<DtRGBConversion>(PdRGBConversion_e::kDeviceLink);
        Store<DtRGBDeviceLinkProfileImage>("ImageA");
        Store<DtRGBDeviceLinkProfileText>("TextA");
        Store<DtRGBDeviceLinkProfileGraphics>("GraphicsA");
    }

    // The user's own change opens the undo step that the re-application joins.
    void OpenUserStep() {
        // The copy has to be taken before the user's change, because Faults compares the undo
        // snapshot with it.
        before = core();
        // The number of copies stands in for the user's change: the walks do not apply it, and
        // adding one guarantees a real difference.
        app.SetValueWithUndo<DtNumCopies>(core().Member<DtNumCopies>().Val() + 1);
        // Starting the checker after the change keeps that change out of what Announced reports;
        // the count taken next likewise serves as the base for what the re-application adds.
        checker.Begin();
        stepCount = app.GetUndoSteps().back().nChangeCount;
    }
    // The instance works on the scene's panel record and may add an entry to it, which several
    // tests look at afterwards.
    void Apply(Lead lead) { (app.*Instance(lead).apply)(panel); }
    // The invariant of every set, and one undo step that puts back the record of before the
    // user's change.
    std::string Faults() {
        // Faults are gathered as text, so a comparison with the empty string prints all of them at
        // once when it fails.
        std::string faults = checker.Check();
        // Returning here also protects the access below, since the last element of an empty list
        // must not be read.
        if (app.GetUndoSteps().size() != 1) return faults + "not exactly one undo step\n";
        PdCoreData const& snapshot = app.GetUndoSteps().back().snapshot;
        // Compares each member of the record, so a setting moved by a rule as a side effect has to
        // be covered by the snapshot as well.
        for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
            if (!PdIsMemberValueEqual(member, snapshot, before))
                faults += std::string(member.name) + " is not restored by the undo\n";
        }
        return faults;
    }
    // Runs `action` on every value notification of `setting`.
    void When(PdDataTrait const& setting, std::function<void()> action) {
        // The shared pointer takes ownership of the new listener. Whatever the action captures by
        // reference must still exist when a set notifies it.
        app.AddCoreDataListener(
            setting, TvSharedPointer<CoreDataListener>(new PdOnValueListener(std::move(action))));
    }
    // The lookup goes by address, so the argument has to be the member of the live settings, not
    // that of a copy.
    bool Announced(PdDataTrait const& setting) const {
        return checker.Announced().count(&setting) != 0;
    }

    // The declaration order matters: the application is built on the UI and the checker on the
    // application, and they are destroyed in the reverse order.
    PdHeadlessUi ui;
    PrinterDriverApp app{ui};
    PdSetChecker checker{app};
    PdColorManagementRecord panel;
    PdCoreData before;
    std::size_t stepCount = 0;
};

// Pure black as a field of both walks: set by the device's value or the user's, or left.
TEST(ColorRecordApply, FieldChoiceOverModeLeadAndFlags) {
    // The loops give 2 modes, 5 leads, 2 use flags, 3 device states and 2 panel states, so 120
    // combinations, each with a scene of its own.
    Lead const leads[] = {Lead::Management, Lead::Preset, Lead::Rgb, Lead::Cmyk,
                          Lead::UseConfiguration};
    for (bool const byProfile : {true, false}) {
        for (Lead const lead : leads) {
            for (bool const useConfiguration : {false, true}) {
                for (unsigned const deviceState : {0u, kHas, kUser}) {
                    for (unsigned const panelState : {0u, kUser}) {
                        Scene scene;
                        scene.Store<DtColorManagement>(byProfile ? PdColorManagement_e::kByProfile
                                                                 : PdColorManagement_e::kManual);
                        // Names the listed preset, so the profile walk finds index 5 and reads the
                        // entries filled below.
                        scene.Store<DtColorConfigurationPresets>("5");
                        auto const use = useConfiguration
                                             ? PdUseColorConfigurationSettings_e::kTrue
                                             : PdUseColorConfigurationSettings_e::kFalse;
                        scene.Store<DtUseColorConfigurationSettings>(use);
                        // Off is neither the device's value nor the user's, so the final value
                        // tells which of the two was applied, or that none was.
                        scene.Store<DtPureBlack>(PdPureBlack_e::kOff);
                        // Something else keeps the device record from counting as empty.
                        scene.device().SetColorConfigurationPresets("5");
                        PdColorProfileSettings& panelEntry = scene.panel.ProfileSettings[kPreset];
                        // The panel's flag repeats the setting. A default entry would carry its
                        // own flag, and the profile walk could then make a set that has nothing to
                        // do with pure black.
                        panelEntry.SetUseColorConfigurationSettings(useConfiguration ? 1 : 0);
                        // The two walks read different places: the profile walk takes the fields
                        // of the preset's entry, the manual walk those of the record itself.
                        if (byProfile) {
                            PdColorProfileSettings& entry = scene.device().ProfileSettings[kPreset];
                            entry.PureBlack.value.Set(PdPureBlack_e::kTextGraphics);
                            Flag(entry.PureBlack, deviceState);
                            panelEntry.PureBlack.value.Set(PdPureBlack_e::kText);
                            Flag(panelEntry.PureBlack, panelState);
                        } else {
                            scene.device().PureBlack.value.Set(PdPureBlack_e::kTextGraphics);
                            Flag(scene.device().PureBlack, deviceState);
                            scene.panel.PureBlack.value.Set(PdPureBlack_e::kText);
                            Flag(scene.panel.PureBlack, panelState);
                        }
                        scene.OpenUserStep();
                        scene.Apply(lead);

                        // Works out the choice on its own. With the device's field flagged by the
                        // user and the use flag off, the result is text if the panel's field is
                        // flagged too, and stays off if it is not. With the use flag on, the same
                        // device state gives text and graphics.
                        auto expected = PdPureBlack_e::kOff;
                        if (deviceState == kHas || (deviceState == kUser && useConfiguration))
                            expected = PdPureBlack_e::kTextGraphics;
                        else if (deviceState == kUser && panelState == kUser)
                            expected = PdPureBlack_e::kText;
                        std::string const what =
                            std::string(byProfile ? "by profile" : "manual") + ", lead " +
                            Name(lead) + ", use " + (useConfiguration ? "1" : "0") + ", device " +
                            std::to_string(deviceState) + ", panel " + std::to_string(panelState);
                        EXPECT_EQ(scene.core().Member<DtPureBlack>().Enum(), expected) << what;
                        EXPECT_EQ(scene.Faults(), "") << what;
                        // A field that is left must show no trace: no notification and no further
                        // change in the user's step.
                        bool const set = expected != PdPureBlack_e::kOff;
                        EXPECT_EQ(scene.Announced(scene.core().Member<DtPureBlack>()), set) << what;
                        EXPECT_EQ(scene.app.GetUndoSteps().back().nChangeCount > scene.stepCount,
                                  set)
                            << what;
                    }
                }
            }
        }
    }
}

TEST(ColorRecordApply, AnEqualValueIsNeitherSetNorDispatched) {
    for (bool const byProfile : {true, false}) {
        Scene scene;
        scene.Store<DtColorManagement>(byProfile ? PdColorManagement_e::kByProfile
                                                 : PdColorManagement_e::kManual);
        scene.Store<DtColorConfigurationPresets>("5");
        // On, because the panel entry that the profile walk creates has its flag on by default.
        // With off stored here the walk would set the flag, and the checks for silence below would
        // fail.
        scene.Store<DtUseColorConfigurationSettings>(PdUseColorConfigurationSettings_e::kTrue);
        scene.Store<DtPureBlack>(PdPureBlack_e::kText);
        scene.Store<DtToneCurveImage>("Soft");
        PdColorProfileSettings& entry = scene.device().ProfileSettings[kPreset];
        // 1 is the number of the text value stored above, and the tone curve is the stored one
        // too, so both fields get as far as the comparison and stop there.
        entry.SetPureBlack(1);
        entry.SetToneCurveImage("Soft");
        // The same values in the record itself serve the manual round of the loop.
        scene.device().SetPureBlack(1);
        scene.device().SetToneCurveImage("Soft");
        scene.OpenUserStep();
        scene.Apply(Lead::Rgb);
        // Nothing announced and an unchanged count together show that the set was not made at all,
        // rather than made without effect.
        EXPECT_TRUE(scene.checker.Announced().empty()) << byProfile;
        EXPECT_EQ(scene.app.GetUndoSteps().back().nChangeCount, scene.stepCount) << byProfile;
        EXPECT_EQ(scene.Faults(), "") << byProfile;
    }
}

TEST(ColorRecordApply, ModesWithoutAWalk) {
    struct Case {
        char const* what;
        unsigned char management;
        char const* preset;
    };
    // The first row matches neither walk in Run. In the other two the profile walk starts, but
    // finds no index for "7" or "DEVICE" and leaves.
    Case const cases[] = {
        {"a colour-management value the definition does not offer", 2, "5"},
        {"a preset text that names no preset of the list", 0, "7"},
        {"the printer's default preset", 0, "DEVICE"},
    };
    for (Case const& c : cases) {
        Scene scene;
        // The raw number is stored because 2 has no enumerator to pass to Store.
        scene.core().Member<DtColorManagement>().SetVal(c.management);
        scene.Store<DtColorConfigurationPresets>(c.preset);
        scene.Store<DtUseColorConfigurationSettings>(PdUseColorConfigurationSettings_e::kFalse);
        // Keeps the device record from being empty. The management lead would otherwise choose a
        // preset before looking up the index. It also gives either walk something visible to
        // apply.
        scene.device().SetPureBlack(2);
        scene.device().ProfileSettings[kPreset].SetPureBlack(2);
        scene.OpenUserStep();
        scene.Apply(Lead::Management);
        EXPECT_TRUE(scene.checker.Announced().empty()) << c.what;
        // An empty map shows that the walk left before its subscript could add an entry for an
        // unknown preset.
        EXPECT_EQ(scene.panel.ProfileSettings.size(), 0u) << c.what << ": the panel copy is kept";
    }
}

// A field whose set would move the lead is left, and the fields after it still apply.
TEST(ColorRecordApply, AFieldThatWouldMoveTheLeadIsSkipped) {
    // Clearing the image profile switches the RGB conversion off; only its own lead keeps it.
    for (Lead const lead : {Lead::Rgb, Lead::Cmyk}) {
        Scene scene;
        scene.ManualWithRgbDeviceLinks();
        // The stored profile is "ImageA", so this field differs and reaches the trial.
        scene.device().SetRGBDeviceLinkProfileImage("OFF");
        // Black overprint comes after the device link profiles in the walk. Its being set shows
        // that a skipped field does not end the walk.
        scene.device().SetBlackOverprint(1);
        scene.OpenUserStep();
        scene.Apply(lead);
        PdCoreData& core = scene.core();
        // With the RGB lead the trial finds the RGB conversion among the changed settings, so
        // "ImageA" stays. With the CMYK lead only the CMYK conversion is protected, so "OFF" is
        // set and the RGB conversion follows it to off.
        bool const kept = lead == Lead::Rgb;
        EXPECT_STREQ(core.Member<DtRGBDeviceLinkProfileImage>().Val(), kept ? "ImageA" : "OFF")
            << Name(lead);
        EXPECT_EQ(core.Member<DtRGBConversion>().Enum(),
                  kept ? PdRGBConversion_e::kDeviceLink : PdRGBConversion_e::kOff)
            << Name(lead);
        EXPECT_EQ(core.Member<DtBlackOverprint>().Enum(), PdBlackOverprint_e::kTrue) << Name(lead);
        EXPECT_EQ(scene.Faults(), "") << Name(lead);
    }
}

// The trial tries the value that would be set: here the user's, which the rules would bend into
// the lead, where the device's would not.
TEST(ColorRecordApply, TheTrialTriesTheUsersValue) {
    Scene scene;
    scene.ManualWithRgbDeviceLinks();
    scene.device().SetRGBDeviceLinkProfileImage("ImageB");
    // Both fields are flagged by the user and the use flag is off, so the panel's "OFF" is the
    // value to set, not the device's "ImageB".
    Flag(scene.device().RGBDeviceLinkProfileImage, kUser);
    scene.panel.SetRGBDeviceLinkProfileImage("OFF");
    Flag(scene.panel.RGBDeviceLinkProfileImage, kUser);
    scene.OpenUserStep();
    scene.Apply(Lead::Rgb);
    EXPECT_EQ(scene.core().Member<DtRGBConversion>().Enum(), PdRGBConversion_e::kDeviceLink);
    EXPECT_STREQ(scene.core().Member<DtRGBDeviceLinkProfileImage>().Val(), "ImageA");
    // A trial with "ImageB" would have let the field through and then set "OFF", which moves the
    // conversion. Silence shows that the user's value was tried.
    EXPECT_TRUE(scene.checker.Announced().empty());
}

TEST(ColorRecordApply, RecordWalkFollowsTheConversionsAsTheyStand) {
    struct Case {
        char const* what;
        PdRGBConversion_e rgbBefore;
        int deviceRgb;  // -1: no value
        PdCMYKConversion_e cmyk;
        PdPaperTypeLink_e paperTypeLinkBefore;
        int devicePaperTypeLink;
        // Which of the device's fields were applied.
        bool sourceProfile;
        bool deviceLinkImage;
        bool destination;
    };
    // In the first row the device's 2 turns RGB from device links to source before the branch is
    // taken, so "SourceB" and the destination are applied and "ImageB" is not. In the second its 0
    // turns RGB off, so none of the three is. The last two rows differ in the paper type link as
    // it stands before the device's value is applied: true blocks the destination though the
    // device then clears it, and false lets it through though the device then sets it.
    Case const cases[] = {
        {"the device turns RGB from device links to source", PdRGBConversion_e::kDeviceLink, 2,
         PdCMYKConversion_e::kOff, PdPaperTypeLink_e::kFalse, -1, true, false, true},
        {"RGB off after R1", PdRGBConversion_e::kSource, 0, PdCMYKConversion_e::kOff,
         PdPaperTypeLink_e::kFalse, -1, false, false, false},
        {"RGB stays on device links", PdRGBConversion_e::kDeviceLink, -1, PdCMYKConversion_e::kOff,
         PdPaperTypeLink_e::kFalse, -1, false, true, false},
        {"a CMYK simulation brings the destination", PdRGBConversion_e::kOff, -1,
         PdCMYKConversion_e::kSimulation, PdPaperTypeLink_e::kFalse, -1, false, false, true},
        {"a paper type link keeps the destination", PdRGBConversion_e::kSource, -1,
         PdCMYKConversion_e::kOff, PdPaperTypeLink_e::kTrue, 0, true, false, false},
        {"a paper type link set afterwards does not count", PdRGBConversion_e::kSource, -1,
         PdCMYKConversion_e::kOff, PdPaperTypeLink_e::kFalse, 1, true, false, true},
    };
    for (Case const& c : cases) {
        Scene scene;
        scene.Store<DtColorManagement>(PdColorManagement_e::kManual);
        scene.Store<DtUseColorConfigurationSettings>(PdUseColorConfigurationSettings_e::kFalse);
        scene.Store<DtRGBConversion>(c.rgbBefore);
        scene.Store<DtCMYKConversion>(c.cmyk);
        scene.Store<DtPaperTypeLink>(c.paperTypeLinkBefore);
        // The stored texts end in A and those of the device in B, so a field that is applied
        // counts as different and gets set.
        scene.Store<DtRGBSourceProfile>("SourceA");
        scene.Store<DtRGBDeviceLinkProfileImage>("ImageA");
        scene.Store<DtRGBDeviceLinkProfileText>("TextA");
        scene.Store<DtRGBDeviceLinkProfileGraphics>("GraphicsA");
        scene.Store<DtCMYKSimulationProfile>("SimulationA");
        scene.Store<DtDestinationProfile>("DestA");
        // Without a value the field is skipped and the stored conversion decides the branch.
        if (c.deviceRgb >= 0)
            scene.device().SetRGBConversion(static_cast<unsigned char>(c.deviceRgb));
        if (c.devicePaperTypeLink >= 0)
            scene.device().SetPaperTypeLink(static_cast<unsigned char>(c.devicePaperTypeLink));
        scene.device().SetRGBSourceProfile("SourceB");
        scene.device().SetRGBDeviceLinkProfileImage("ImageB");
        // Equal to the stored profile, so the simulation branch makes no set for it and only the
        // destination is watched.
        scene.device().SetCMYKSimulationProfile("SimulationA");
        scene.device().SetDestinationProfile("DestB");
        // Later rules may replace a value the walk set: what it set is seen as it is set.
        std::set<std::string> held;
        // The listeners are added before the walk runs and note the value held at each
        // notification. A text that a later rule replaces is still found in the set.
        scene.When(scene.core().Member<DtRGBSourceProfile>(),
                   [&] { held.insert(scene.core().Member<DtRGBSourceProfile>().Val()); });
        scene.When(scene.core().Member<DtRGBDeviceLinkProfileImage>(),
                   [&] { held.insert(scene.core().Member<DtRGBDeviceLinkProfileImage>().Val()); });
        scene.When(scene.core().Member<DtDestinationProfile>(),
                   [&] { held.insert(scene.core().Member<DtDestinationProfile>().Val()); });
        scene.OpenUserStep();
        // This lead lets the walk apply the device's RGB conversion, which the RGB lead would
        // leave out.
        scene.Apply(Lead::Cmyk);
        // A set holds a text at most once, so the counts are 0 or 1 even when a setting was
        // announced several times.
        EXPECT_EQ(held.count("SourceB"), c.sourceProfile ? 1u : 0u) << c.what;
        EXPECT_EQ(held.count("ImageB"), c.deviceLinkImage ? 1u : 0u) << c.what;
        EXPECT_EQ(held.count("DestB"), c.destination ? 1u : 0u) << c.what;
        EXPECT_EQ(scene.Faults(), "") << c.what;
    }
}

TEST(ColorRecordApply, TheOutputIntentOnlyWhileServingAPlugInCall) {
    for (bool const byProfile : {true, false}) {
        for (bool const pluggedIn : {false, true}) {
            Scene scene;
            // The launch flags are set before the walk, which asks for the mode when it reaches
            // the output intent.
            if (pluggedIn) scene.PluggedIn();
            scene.Store<DtColorManagement>(byProfile ? PdColorManagement_e::kByProfile
                                                     : PdColorManagement_e::kManual);
            scene.Store<DtColorConfigurationPresets>("5");
            scene.Store<DtUseColorConfigurationSettings>(PdUseColorConfigurationSettings_e::kTrue);
            scene.Store<DtUseEmbeddedProfileRgb>(PdUseEmbeddedProfileRgb_e::kTrue);
            scene.Store<DtUseEmbeddedProfileCmyk>(PdUseEmbeddedProfileCmyk_e::kTrue);
            // Stored both in the record and in the preset's entry, so either walk meets the value.
            scene.device().SetPdfxOutputIntent(1);
            scene.device().ProfileSettings[kPreset].SetPdfxOutputIntent(1);
            // Spot colour is the control: it is applied in all four scenes and shows that the walk
            // ran where the output intent was left out.
            scene.device().ProfileSettings[kPreset].SetSpotColor(0);
            scene.device().SetSpotColor(0);
            scene.OpenUserStep();
            scene.Apply(Lead::Rgb);
            std::string const what = std::string(byProfile ? "by profile" : "manual") +
                                     (pluggedIn ? ", plugged in" : "");
            EXPECT_EQ(scene.core().Member<DtPdfxOutputIntent>() == PdPdfxOutputIntent_e::kTrue,
                      pluggedIn)
                << what;
            EXPECT_EQ(scene.core().Member<DtSpotColor>().Enum(), PdSpotColor_e::kFalse) << what;
        }
    }
}

TEST(ColorRecordApply, ProfileWalkEntries) {
    struct Case {
        char const* what;
        Lead lead;
        bool panelEntry;
        bool deviceEntry;
        PdUseColorConfigurationSettings_e use;  // afterwards
        PdSpotColor_e spotColor;                // afterwards
    };
    auto const off = PdUseColorConfigurationSettings_e::kFalse;
    auto const on = PdUseColorConfigurationSettings_e::kTrue;
    // The use flag starts off in each row. In the first, the new panel entry has its flag on, so
    // the setting turns on. In the second the same entry is made, but the lead keeps off. In the
    // third the walk ends after the flag for want of a device entry, so spot colour stays true. In
    // the last the panel's own entry says off.
    Case const cases[] = {
        {"a missing panel entry is made with its defaults", Lead::Rgb, false, true, on,
         PdSpotColor_e::kFalse},
        {"the use-configuration lead leaves its own setting", Lead::UseConfiguration, false, true,
         off, PdSpotColor_e::kFalse},
        {"without a device entry only the use flag", Lead::Preset, false, false, on,
         PdSpotColor_e::kTrue},
        {"a panel entry's use flag", Lead::Management, true, true, off, PdSpotColor_e::kFalse},
    };
    for (Case const& c : cases) {
        Scene scene;
        scene.Store<DtColorManagement>(PdColorManagement_e::kByProfile);
        scene.Store<DtColorConfigurationPresets>("5");
        scene.Store<DtUseColorConfigurationSettings>(off);
        scene.Store<DtSpotColor>(PdSpotColor_e::kTrue);
        // A value outside the preset's entry keeps the record from being empty, so the row with
        // the management lead does not turn to choosing a preset.
        scene.device().SetPureBlack(1);
        // The subscript creates the device's entry, so it is used only in the rows that want one.
        if (c.deviceEntry) scene.device().ProfileSettings[kPreset].SetSpotColor(0);
        if (c.panelEntry) scene.panel.ProfileSettings[kPreset].SetUseColorConfigurationSettings(0);
        scene.OpenUserStep();
        scene.Apply(c.lead);
        // Holds in each row, whether the entry was there before or was made by the walk.
        EXPECT_EQ(scene.panel.ProfileSettings.count(kPreset), 1u) << c.what;
        EXPECT_EQ(scene.core().Member<DtUseColorConfigurationSettings>().Enum(), c.use) << c.what;
        EXPECT_EQ(scene.core().Member<DtSpotColor>().Enum(), c.spotColor) << c.what;
        EXPECT_EQ(scene.Faults(), "") << c.what;
    }
}

// The steps of an empty device record and of the preset "OFF".
TEST(ColorRecordApply, EmptyRecordAndPresetOffSteps) {
    struct Case {
        char const* what;
        Lead lead;
        PdColorManagement_e management;
        char const* presetBefore;
        bool listsAPreset;
        bool reset;  // the thirteen profile settings reset, with this CMYK grey replacement
        PdGrayReplacementCmyk_e grayReplacementCmyk;
        char const* presetAfter;
    };
    auto const byProfile = PdColorManagement_e::kByProfile;
    auto const manual = PdColorManagement_e::kManual;
    // The device record stays empty throughout. The management lead then chooses a preset by
    // profile, or sets both conversions and resets in manual mode. The preset lead resets because
    // of "OFF", with no look at the record. The RGB lead finds no field with a value and changes
    // nothing.
    Case const cases[] = {
        {"the first preset of the list", Lead::Management, byProfile, "OFF", true, false,
         PdGrayReplacementCmyk_e::kTextGraphics, "5"},
        {"the printer's default without a preset", Lead::Management, byProfile, "OFF", false, false,
         PdGrayReplacementCmyk_e::kTextGraphics, "DEVICE"},
        {"manual: source conversions, then the reset", Lead::Management, manual, "OFF", true, true,
         PdGrayReplacementCmyk_e::kAll, "OFF"},
        {"the preset OFF resets", Lead::Preset, byProfile, "OFF", true, true,
         PdGrayReplacementCmyk_e::kOff, "OFF"},
        {"other leads have no empty-record step", Lead::Rgb, manual, "OFF", true, false,
         PdGrayReplacementCmyk_e::kTextGraphics, "OFF"},
    };
    for (Case const& c : cases) {
        Scene scene;
        // In this mode the output intent can be set like the other profile settings.
        scene.PluggedIn();
        // Removes the preset, which the scene added last; the tone curve stays in the list, so the
        // list is not empty but offers no preset.
        if (!c.listsAPreset) scene.app.GetColorProfiles().pop_back();
        scene.Store<DtColorManagement>(c.management);
        scene.Store<DtColorConfigurationPresets>(c.presetBefore);
        scene.Store<DtUseColorConfigurationSettings>(PdUseColorConfigurationSettings_e::kFalse);
        scene.Store<DtRGBConversion>(PdRGBConversion_e::kOff);
        scene.Store<DtCMYKConversion>(PdCMYKConversion_e::kOff);
        // Differs from both values a reset can choose, all in manual mode and off for the preset
        // "OFF", so the check below tells the two resets apart.
        scene.Store<DtGrayReplacementCmyk>(PdGrayReplacementCmyk_e::kTextGraphics);
        scene.Store<DtToneCurveImage>("Soft");
        scene.Store<DtPdfxOutputIntent>(PdPdfxOutputIntent_e::kFalse);
        scene.OpenUserStep();
        scene.Apply(c.lead);
        PdCoreData& core = scene.core();
        EXPECT_STREQ(core.Member<DtColorConfigurationPresets>().Val(), c.presetAfter) << c.what;
        // Choosing a preset is the only step here that turns the use flag on.
        bool const chosen = c.lead == Lead::Management && c.management == byProfile;
        EXPECT_EQ(core.Member<DtUseColorConfigurationSettings>().Enum(),
                  chosen ? PdUseColorConfigurationSettings_e::kTrue
                         : PdUseColorConfigurationSettings_e::kFalse)
            << c.what;
        // The fixed conversions belong to the manual walk under the management lead; in the other
        // rows both conversions stay off.
        bool const sources = c.lead == Lead::Management && c.management == manual;
        EXPECT_EQ(core.Member<DtRGBConversion>() == PdRGBConversion_e::kSource, sources) << c.what;
        EXPECT_EQ(core.Member<DtCMYKConversion>() == PdCMYKConversion_e::kSimulation, sources)
            << c.what;
        if (c.reset) {
            // This is the one reset value that depends on the row; the values checked after it are
            // the same for both resets.
            EXPECT_EQ(core.Member<DtGrayReplacementCmyk>().Enum(), c.grayReplacementCmyk) << c.what;
            EXPECT_STREQ(core.Member<DtToneCurveImage>().Val(), "OFF");
            EXPECT_STREQ(core.Member<DtToneCurveTextGraphics>().Val(), "_SAMEASIMAGE");
            EXPECT_EQ(core.Member<DtPureBlack>().Enum(), PdPureBlack_e::kTextGraphics);
            EXPECT_EQ(core.Member<DtGrayReplacementRgb>().Enum(),
                      PdGrayReplacementRgb_e::kTextGraphics);
            EXPECT_EQ(core.Member<DtSpotColor>().Enum(), PdSpotColor_e::kTrue);
            EXPECT_EQ(core.Member<DtUseEmbeddedProfileRgb>().Enum(),
                      PdUseEmbeddedProfileRgb_e::kTrue);
        } else if (c.lead != Lead::Management) {
            // Only the row with the RGB lead gets here: no field had a value, so the stored curve
            // is untouched.
            EXPECT_STREQ(core.Member<DtToneCurveImage>().Val(), "Soft") << c.what;
        }
        EXPECT_EQ(scene.Faults(), "") << c.what;
    }
}

TEST(ColorRecordApply, WithoutAnUndoStepTheSettingsStillChange) {
    Scene scene;
    scene.Store<DtColorManagement>(PdColorManagement_e::kManual);
    scene.device().SetAlternativeColor(1);
    // Called directly, since OpenUserStep, which normally starts the checker, would also open an
    // undo step.
    scene.checker.Begin();
    scene.Apply(Lead::Rgb);
    EXPECT_EQ(scene.core().Member<DtAlternativeColor>().Enum(), PdAlternativeColor_e::kTrue);
    EXPECT_TRUE(scene.Announced(scene.core().Member<DtAlternativeColor>()));
    // With no step to join, the set changes the setting and notifies, but does not open a step of
    // its own.
    EXPECT_TRUE(scene.app.GetUndoSteps().empty());
    // The checker is asked directly because Faults insists on exactly one undo step.
    EXPECT_EQ(scene.checker.Check(), "");
}

// Outside a plug-in call the output intent is hidden: the profile settings reset does not set it
// but announces it (the rules may still move it as a consequence); the other places are set.
TEST(ColorRecordApply, TheResetAnnouncesALockedPlace) {
    Scene scene;
    // Manual mode, an empty device record and the management lead take the walk to the reset,
    // which asks for an output intent of false.
    scene.Store<DtColorManagement>(PdColorManagement_e::kManual);
    scene.Store<DtUseColorConfigurationSettings>(PdUseColorConfigurationSettings_e::kFalse);
    // The opposite of what the reset asks for, so the request really differs from the setting.
    scene.Store<DtPdfxOutputIntent>(PdPdfxOutputIntent_e::kTrue);
    scene.Store<DtPureBlack>(PdPureBlack_e::kOff);
    scene.OpenUserStep();
    scene.Apply(Lead::Management);
    PdCoreData& core = scene.core();
    EXPECT_TRUE(scene.Announced(core.Member<DtPdfxOutputIntent>()));
    EXPECT_EQ(core.Member<DtPureBlack>().Enum(), PdPureBlack_e::kTextGraphics);
    // Shows that the remaining values of the same set went through although one place was locked.
    EXPECT_EQ(core.Member<DtGrayReplacementCmyk>().Enum(), PdGrayReplacementCmyk_e::kAll);
    EXPECT_EQ(scene.Faults(), "");
}

// Carrying the device's record over at start-up: the field rule of one manual row, each set
// joining the user's step.
TEST(ColorRecordCarryOver, FieldRule) {
    // The expected value is the number of a pure black option: 0 is the stored off, 1 the device's
    // text and 2 the user's text and graphics. The number thus names the source that won.
    struct Case {
        char const* what;
        unsigned device;  // state of the device's field
        unsigned user;    // state of the user's field
        PdUseColorConfigurationSettings_e use;
        unsigned char expected;
    };
    auto const off = PdUseColorConfigurationSettings_e::kFalse;
    auto const on = PdUseColorConfigurationSettings_e::kTrue;
    // The third and the last row have the same field states, and only the use flag differs: off
    // gives the user's 2, on gives the device's 1. In the fourth row the panel's field is not
    // flagged, so neither value is taken and 0 remains.
    Case const cases[] = {
        {"a field without a value", 0, 3, off, 0},
        {"the device's value", 1, 0, off, 1},
        {"the user's value where the user changed it", 3, 3, off, 2},
        {"neither where only the device's record says so", 3, 0, off, 0},
        {"the device's value while the configuration's settings are used", 3, 3, on, 1},
    };
    for (Case const& c : cases) {
        Scene scene;
        scene.Store<DtColorManagement>(PdColorManagement_e::kManual);
        scene.Store<DtUseColorConfigurationSettings>(c.use);
        scene.Store<DtPureBlack>(PdPureBlack_e::kOff);
        // The value is there even in the row with state 0, which shows that the flag decides and
        // not the content.
        scene.device().PureBlack.value.Set(PdPureBlack_e::kText);
        Flag(scene.device().PureBlack, c.device);
        scene.panel.PureBlack.value.Set(PdPureBlack_e::kTextGraphics);
        Flag(scene.panel.PureBlack, c.user);
        scene.OpenUserStep();
        // The start-up form has no lead, so no trial stands between the choice of the value and
        // the set.
        scene.app.ApplyColorManagementRecord(scene.panel);
        EXPECT_EQ(scene.core().Member<DtPureBlack>().Enum(),
                  PdValueOfNumber<DtPureBlack>(c.expected))
            << c.what;
        EXPECT_EQ(scene.Faults(), "") << c.what;
    }
}

TEST(ColorRecordCarryOver, ByProfileStepsAndAnEqualRecord) {
    struct Case {
        char const* what;
        char const* preset;  // the device's
        PdSpotColor_e spotColor;
        PdUseColorConfigurationSettings_e use;
    };
    auto const on = PdUseColorConfigurationSettings_e::kTrue;
    auto const off = PdUseColorConfigurationSettings_e::kFalse;
    // In the first row the device's "5" replaces "1" before the index is looked up, so the new
    // panel entry turns the use flag on and the entry's spot colour follows. In the second "7" is
    // set as well, but has no index, so the walk ends there.
    Case const cases[] = {
        {"the preset, the user's use flag, then the preset's values", "5", PdSpotColor_e::kFalse,
         on},
        {"no such configuration: the preset alone", "7", PdSpotColor_e::kTrue, off},
    };
    for (Case const& c : cases) {
        Scene scene;
        scene.Store<DtColorManagement>(PdColorManagement_e::kByProfile);
        // Not in the printer's list: a lookup made before the preset is carried over would find
        // nothing and leave spot colour unchanged.
        scene.Store<DtColorConfigurationPresets>("1");
        scene.Store<DtUseColorConfigurationSettings>(off);
        scene.Store<DtSpotColor>(PdSpotColor_e::kTrue);
        scene.device().SetColorConfigurationPresets(c.preset);
        // Entry 5 is filled in both rows, so the second one shows that values of a preset not in
        // force are left alone.
        scene.device().ProfileSettings[kPreset].SetSpotColor(0);
        scene.OpenUserStep();
        scene.app.ApplyColorManagementRecord(scene.panel);
        EXPECT_STREQ(scene.core().Member<DtColorConfigurationPresets>().Val(), c.preset) << c.what;
        EXPECT_EQ(scene.core().Member<DtSpotColor>().Enum(), c.spotColor) << c.what;
        EXPECT_EQ(scene.core().Member<DtUseColorConfigurationSettings>().Enum(), c.use) << c.what;
        // The panel gets its entry only when the walk reaches the subscript, which the unknown
        // preset prevents.
        EXPECT_EQ(scene.panel.ProfileSettings.count(kPreset), c.use == on ? 1u : 0u) << c.what;
        EXPECT_EQ(scene.Faults(), "") << c.what;

        // Again: every value is already there.
        std::size_t const changes = scene.app.GetUndoSteps().back().nChangeCount;
        // Forgets what the first pass announced, so that the check below sees the second pass
        // alone.
        scene.checker.Begin();
        scene.app.ApplyColorManagementRecord(scene.panel);
        EXPECT_TRUE(scene.checker.Announced().empty()) << c.what << ": no dispatch";
        // The repeat joins the same undo step, so an unchanged count shows that it made no set.
        EXPECT_EQ(scene.app.GetUndoSteps().back().nChangeCount, changes) << c.what;
    }
}

}  // namespace
