// The Options panel's own behaviour around its rows: the field rules of the printer address and
// the SNMPv3 passwords, the rows that never show, the accessories' effect on the record, its
// undo snapshots and the other panels' controls, a refused option, and values out of range.

#include "core/constraints/installable_options_fit.h"
#include "core/model/memory_text_store.h"
#include "util/base64.h"
#include "wxUI/binding/spin_ctrl.h"
#include "wxUI/panels/options/options_controls.h"
#include "wxUI/panels/options/options_panel_fixture.h"

namespace {

// Changes settings from both sides, by clicks and picks on the panel and by calls on the
// application, and checks that the control, the stored value and, where it matters, the
// configuration entries and undo steps agree. The fixture chooses SNMP version 3 before a test
// starts, so the version 3 fields follow the security level from the outset. State that the panel
// should meet as it opens, such as launch flags or loaded records, is set before Open(); tests
// that need several such states close the panel between them.
TEST_F(OptionsPanelTest, TheAddressAndPasswordFieldsFollowTheTargetModeAndTheSecurityLevel) {
    struct Case {
        unsigned long mode;
        unsigned long level;
        bool address;
        bool auth;
        bool priv;
    };
    // Mode 1 alone enables the address. Level 1 enables the authentication password and level 2
    // the privacy password as well, so {0, 2} gives false, true, true. The order makes the fields
    // go both ways, on and off again.
    Case const kCases[] = {
        {0, 0, false, false, false}, {1, 0, true, false, false}, {1, 1, true, true, false},
        {0, 2, false, true, true},   {1, 2, true, true, true},   {0, 1, false, true, false},
    };
    ASSERT_NE(Open(), nullptr);
    wxWindow* const address = ControlOf("MANUALPRINTERIP");
    wxWindow* const auth = ControlOf("SNMPV3READUSERAUTHPW");
    wxWindow* const priv = ControlOf("SNMPV3READUSERPRIVPW");
    EXPECT_FALSE(address->IsEnabled()) << "target mode 0 at start";
    EXPECT_TRUE(auth->IsEnabled() && priv->IsEnabled()) << "security level 2 at start";
    // Set while the address is still disabled, so the first case also shows that a greyed field
    // takes up a new text.
    app.SetManualPrinterIp("printer.example");
    for (Case const& c : kCases) {
        SCOPED_TRACE(::testing::Message() << c.mode << " " << c.level);
        // The radio button gets a real click and so needs its page in front. ShowPage sends no
        // page-change event, so turning pages here starts no gathering.
        ShowPage(kDriver);
        ClickRadio(ControlOf("TARGETRIPMODE"), c.mode);
        ShowPage(kSnmp);
        Pick(ControlOf("SNMPV3SECURITYLEVEL"), c.level);
        EXPECT_EQ(address->IsEnabled(), c.address);
        EXPECT_EQ(auth->IsEnabled(), c.auth);
        EXPECT_EQ(priv->IsEnabled(), c.priv);
        EXPECT_EQ(static_cast<PdCcTextCtrl*>(address)->GetValue(), "printer.example")
            << "a disabled address keeps its text";
    }
}

// SNMPv1/v2c asks only for the community: the user, context, security level and passwords of
// SNMPv3 are greyed until a click chooses version 3, and keep what they hold meanwhile.
TEST_F(OptionsPanelTest, TheSnmpV3FieldsAreGreyedUnlessVersion3IsChosen) {
    struct Field {
        char const* row;
        // Enabled whichever version is chosen; the others only with version 3 (at the start's
        // security level, authentication and privacy).
        bool anyVersion;
    } const kFields[] = {
        {"SNMPV12READCOMMUNITYNAME", true}, {"SNMPV3CONTEXTNAME", false},
        {"SNMPV3READUSERNAME", false},      {"SNMPV3SECURITYLEVEL", false},
        {"SNMPV3READUSERAUTHPW", false},    {"SNMPV3READUSERPRIVPW", false},
    };
    ASSERT_NE(Open(), nullptr);
    ShowPage(kSnmp);
    app.SetPreference(PdAppConfigKey_SnmpReadUserName, std::string("operator"));
    // The fixture starts with version 3, so the first click is a real change and the fields go
    // grey, enabled and grey again.
    for (unsigned char const version : {kDeviceSnmpV1, kDeviceSnmpV3, kDeviceSnmpV1}) {
        SCOPED_TRACE(static_cast<int>(version));
        ClickRadio(ControlOf("SNMPVERSION"), version);
        // The click must have reached the settings, or the checks below would judge the fields by
        // the wrong version.
        ASSERT_EQ(app.GetDeviceAccessSettings().snmpVersion, version);
        for (Field const& field : kFields) {
            EXPECT_EQ(ControlOf(field.row)->IsEnabled(),
                      field.anyVersion || version == kDeviceSnmpV3)
                << field.row;
        }
        // Read in each round, so the name has to survive both the greying and the return.
        EXPECT_EQ(static_cast<PdCcTextCtrl*>(ControlOf("SNMPV3READUSERNAME"))->GetValue(),
                  "operator");
    }
}

TEST_F(OptionsPanelTest, RelayUnitNormalizeAndLanguageNeverShowTheDialogBoxOnlyOutsidePlugIns) {
    struct Case {
        PdLaunchFlags flags;
        bool dialogBox;
    };
    char const* const never[] = {"OPTIONS_CH_RELAYUNIT", "OPTIONS_LBL_RELAYUNIT",
                                 "OPTIONS_CHK_NORMALIZEPOSTSCRIPT", "OPTIONS_CH_LANGUAGE",
                                 "OPTIONS_LBL_LANGUAGE"};
    for (Case const c :
         {Case{PdLaunchFlags(kLaunchNone), true}, Case{PdLaunchFlags(kLaunchVask), false}}) {
        // The flags are set before the panel is made, and it is closed after each case so that the
        // next one opens under its own flags.
        app.SetLaunchFlags(c.flags);
        ASSERT_NE(Open(), nullptr);
        ShowPage(kDriver);
        // A full refresh sends the settings to the controls once more; the hidden ones must not
        // come back because of it.
        app.DispatchCoreDataUpdate({}, kCoreDataFullRefresh, nullptr);
        guitest::WaitForIdle();
        for (char const* name : never) {
            wxWindow* const window = m_panel->FindWindow(name);
            // The windows have to exist and be hidden: a missing one would be a failure, not a
            // pass.
            ASSERT_NE(window, nullptr) << name;
            EXPECT_FALSE(window->IsShown()) << name;
        }
        EXPECT_EQ(ControlOf("SECUREPRINTPWDIALOG")->IsShown(), c.dialogBox);
        Close();
    }
}

TEST_F(OptionsPanelTest, ALanguageChoiceListsEachLanguageInItsOwnNameAndReadsAStrayValue) {
    struct Case {
        unsigned long stored;
        unsigned long selected;
    };
    ASSERT_NE(Open(), nullptr);
    auto* const choice = static_cast<PdCcLanguageChoice*>(ControlOf("LANGUAGE"));
    // With Japanese as the language of the interface, names that followed it would no longer read
    // "English" and "Deutsch".
    app.ChangeLanguage(PdLanguage_Japanese);
    ASSERT_EQ(choice->GetCount(), 9u);
    EXPECT_EQ(choice->GetString(0), "English");
    EXPECT_EQ(choice->GetString(3), "Deutsch");
    // The list has nine entries, 0 to 8. So 9 is the first value past its end and 200 lies far
    // outside; both fall back to 0, while Korean stays selected.
    for (Case const c : {Case{PdLanguage_Korean, PdLanguage_Korean}, Case{9, 0}, Case{200, 0}}) {
        SCOPED_TRACE(c.stored);
        choice->SetOptions(gc_dfLanguage, &app, c.stored);
        EXPECT_EQ(choice->GetItemValue(static_cast<unsigned>(choice->GetSelection())), c.selected)
            << "the detected language of this test's locale is English";
        EXPECT_EQ(choice->GetString(3), "Deutsch") << "names stay in their own language";
    }
    choice->SetOptions(gc_dfSnmpVersion, &app, 1);
    EXPECT_EQ(choice->GetCount(), 2u) << "another definition fills as a plain choice";
    // The list still holds two entries from the call before, so a count of 0 shows that it was
    // emptied and not just left unfilled.
    choice->SetOptions(gc_dfLanguage, nullptr, 1);
    EXPECT_EQ(choice->GetCount(), 0u) << "nothing without application";
}

// "Installed" is the printer's: the box shows it checked and the rules hold it disabled; set by
// the user it writes only 0 and 1.
TEST_F(OptionsPanelTest, TheMandatorySecurePrintBoxShowsInstalledCheckedAndWritesOnlyZeroOrOne) {
    app.GetInstallableOptions().Member<DtSecurePrintMandatory>().Set(
        PdSecurePrintMandatory_e::kInstalled);
    ASSERT_NE(Open(), nullptr);
    wxWindow* const box = ControlOf("SECUREPRINTMANDATORY");
    ShowPage(kDriver);
    EXPECT_EQ(Shown(box, PdPanelControl::kCheckBox), "1");
    EXPECT_FALSE(box->IsEnabled());
    // Goes through the application with the panel open, so the box has to be enabled again by the
    // update and not by a new opening.
    app.SetInstallableOption<DtSecurePrintMandatory>(
        static_cast<unsigned char>(PdSecurePrintMandatory_e::kSetByUser), 0);
    ASSERT_TRUE(box->IsEnabled());
    // The box starts checked, so the first click clears it and the four clicks give 0, 1, 0, 1.
    // Installed does not return once the user has turned the box over.
    for (char const* expected : {"0", "1", "0", "1"}) {
        ClickBox(box);
        EXPECT_EQ(Stored(*PdFindOptionsRow("SECUREPRINTMANDATORY")), expected);
        EXPECT_EQ(Shown(box, PdPanelControl::kCheckBox), expected);
    }
}

TEST_F(OptionsPanelTest, AnAccessoryChangeIsOneUndoStepThatFitsTheRecordSnapshotsAndOtherPanels) {
    // The stapler comes first, because the staple position set on the next line needs one.
    app.SetInstallableOption<DtStapler>(static_cast<unsigned char>(PdStapler_e::kCV_FS20), 2);
    app.SetValueWithUndo<DtStaple>(PdStaple_e::k1StapleLeft);
    ASSERT_EQ(Record().Member<DtStaple>(), PdStaple_e::k1StapleLeft);
    PdCoreData& snapshot = app.GetUndoSteps().back().snapshot;
    // Puts the dependent position into the snapshot too, so that an undo after the stapler is gone
    // would bring back a value that no longer fits.
    snapshot.Member<DtStaple>().Set(PdStaple_e::k1StapleLeft);
    // Counted after the preparation, which may have added steps of its own.
    std::size_t const steps = app.GetUndoSteps().size();
    ASSERT_NE(Open(), nullptr);
    // Another panel's control of a setting the stapler allows.
    auto* staple = new PdCcChoice;
    staple->Create(m_host->GetPanelArea(), wxID_ANY);
    staple->BindToSetting(Record().Member<DtStaple>(), &app, nullptr);
    ASSERT_EQ(Shown(staple, PdPanelControl::kChoice),
              std::to_string(static_cast<unsigned>(PdStaple_e::k1StapleLeft)));

    Pick(ControlOf("STAPLER"), static_cast<unsigned long>(PdStapler_e::kNone));
    EXPECT_EQ(app.GetInstallableOptions().Member<DtStapler>(), PdStapler_e::kNone);
    // The pick also changes the record, yet the user must be able to take everything back with one
    // undo.
    EXPECT_EQ(app.GetUndoSteps().size(), steps + 1);
    EXPECT_NE(Record().Member<DtStaple>(), PdStaple_e::k1StapleLeft);
    EXPECT_EQ(Shown(staple, PdPanelControl::kChoice),
              std::to_string(static_cast<unsigned>(Record().Member<DtStaple>().Val())));
    // Fits a copy of each snapshot to the new options and collects what had to change. An empty
    // list means that the snapshot was already fitted when the stapler was removed.
    for (PrinterDriverApp::UndoStep& step : app.GetUndoSteps()) {
        PdCoreData fitted = step.snapshot;
        std::list<PdDataTraitReference> changed;
        PdResetConstrainedToInstallableOptions(app.GetInstallableOptions(), fitted, &changed);
        EXPECT_TRUE(changed.empty()) << "every snapshot fits the options";
    }
    EXPECT_TRUE(HasKey(0, gc_pdInstallableOptionsConfigKey));
}

TEST_F(OptionsPanelTest, TheMeasuringUnitSwitchesEveryMeasuredControlAndStoresOnlyAChoice) {
    ASSERT_NE(Open(), nullptr);
    // A measured control of another panel.
    auto* length = new PdCcSpinCtrl;
    EXPECT_TRUE(length->Create(m_host->GetPanelArea(), wxID_ANY, wxDefaultPosition, wxDefaultSize,
                               "SpinCtrl"));
    app.AddUnitControl(static_cast<wxWindow const*>(length), true, 100, 0, 0, 1000, 1, 0, 0, 39, 1);
    ASSERT_EQ(app.GetUnitControls().size(), 1u);
    PdOptionsRow const& row = *PdFindOptionsRow("MEASUREUNIT");
    // Nothing has been chosen yet, so this is the unit that the locale gives. The units are 0 and
    // 1, so 1 - fallback is the other one: a fallback of 0 gives the sequence 1, 0, 1.
    unsigned long const fallback = std::stoul(Stored(row));
    for (unsigned long unit : {1 - fallback, fallback, 1 - fallback}) {
        SCOPED_TRACE(unit);
        Enter(row, std::to_string(unit));
        EXPECT_EQ(Stored(row), std::to_string(unit));
        EXPECT_EQ(app.GetUnitControls().front().nAppliedUnit,
                  PdEnumOfNumber<PdMeasureUnit_e>(unit));
        // The first pick writes the entry, the second has to remove it and the third writes it
        // again. Without the middle step, an entry left behind would go unnoticed.
        EXPECT_EQ(HasKey(1, PdAppConfigKey_Metric), unit != fallback)
            << "the locale's unit is not stored";
    }
}

TEST_F(OptionsPanelTest, ARefusedOptionSnapsBackAndWritesNothing) {
    ASSERT_NE(Open(), nullptr);
    auto* const choice = static_cast<PdCcChoice*>(ControlOf("PUNCHUNIT"));
    // Option 3 is announced as disabled to the control first, so the pick below meets a refusal.
    Announce(choice, kCoreDataOptionsDisabled, {3});
    // Emptied so that a step found after the pick can only come from the pick.
    app.ClearUndoSteps();
    std::string const before = Stored(*PdFindOptionsRow("PUNCHUNIT"));
    Pick(choice, 3);
    EXPECT_EQ(Stored(*PdFindOptionsRow("PUNCHUNIT")), before);
    EXPECT_TRUE(app.GetUndoSteps().empty());
    // The pick had already selected item 3 in the control, so the old selection must have been put
    // back.
    EXPECT_EQ(Shown(choice, PdPanelControl::kChoice), before);
}

TEST_F(OptionsPanelTest, StoredValuesOutOfRangeShowTheirDefaults) {
    struct Case {
        char const* row;
        PdAppConfigKey_e key;
        long stored;
        int kind;
    };
    Case const kCases[] = {
        {"MEASUREUNIT", PdAppConfigKey_Metric, 3, 1},
        {"SNMPV3SECURITYLEVEL", PdAppConfigKey_SnmpSecurityLevel, 7, 0},
        {"TARGETRIPMODE", PdAppConfigKey_TargetRipMode, 5, 0},
        {"SNMPVERSION", PdAppConfigKey_SnmpVersion, 200, 0},
    };
    // The values go straight into the configuration, past the application's setters, as a damaged
    // or foreign file would supply them. LoadPreferences then has to deal with them before the
    // panel opens.
    for (Case const& c : kCases) {
        TvSharedPointer<PdConfigFile> const config = app.GetConfig(c.kind);
        ASSERT_NE(config.Get(), nullptr);
        config->Write(c.stored, gc_pdApplicationConfigKeys[c.key], kPdNoConfigIndex,
                      kPdNoConfigIndex);
    }
    app.GetConfig(1)->Write(200L, gc_pdApplicationConfigKeys[PdAppConfigKey_Language],
                            kPdNoConfigIndex, kPdNoConfigIndex);
    app.LoadPreferences();
    ASSERT_NE(Open(), nullptr);
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.row);
        PdOptionsRow const& row = *PdFindOptionsRow(c.row);
        unsigned long const fallback = row.setting().GetEnumFeature()->defaultOption;
        // The default unit depends on the locale and not on the feature's default option, so for
        // this row only the agreement of control and stored value is checked.
        if (c.key != PdAppConfigKey_Metric) {
            EXPECT_EQ(Stored(row), std::to_string(fallback));
        }
        EXPECT_EQ(Shown(ControlOf(row), row.control), Stored(row));
    }
    // The 200 written above must have been replaced by one of the nine languages, 0 to 8; which
    // one is left open.
    EXPECT_LT(app.GetPreferences().language.Val(), 9u);
}

// A stored options record of the wrong size is not taken; one with bytes past every option's
// values shows each option's default and writes nothing back.
TEST_F(OptionsPanelTest, AStoredOptionsRecordOfTheWrongSizeOrOutOfRangeShowsDefaults) {
    struct Case {
        char const* name;
        std::string bytes;
    };
    // The third record has 1 + 26 = 27 bytes, one fewer than the second, so it tests the values
    // and not the length. Its first byte stays 1 and the other 26 are 200.
    Case const kCases[] = {
        {"five bytes", std::string(5, '\x01')},
        {"twenty-eight bytes", std::string(28, '\x01')},
        {"every byte 200", std::string(1, '\x01') + std::string(26, '\xC8')},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        PdMemoryTextStore store;
        store.WriteText(gc_szInstallableOptionsKey, TvBase64Encode(c.bytes));
        // Clears what the case before left, so that defaults shown later cannot hide an old value
        // and a rejected record has known options to fall back on.
        app.GetInstallableOptions() = PdInstallableOptions();
        // The application keeps a pointer to the local store, which is why it is taken back at the
        // end of the loop body, before the store is destroyed.
        app.SetInstallableOptionsStorage(&store);
        app.SetLaunchFlags(PdLaunchFlags(kLaunchNoDevice));
        app.LoadInstallableOptions();
        ASSERT_NE(Open(), nullptr);
        for (PdOptionsRow const& row : PdOptionsRows()) {
            // Rows of other kinds do not come from this record.
            if (row.setting().GetKind() != PdBoundSetting::Kind::Option) continue;
            SCOPED_TRACE(row.name);
            PdEnumFeature const& feature = *row.setting().GetEnumFeature();
            std::string const shown = Shown(ControlOf(row), row.control);
            EXPECT_EQ(shown, std::to_string(feature.defaultOption));
        }
        Close();
        app.SetInstallableOptionsStorage(nullptr);
    }
}

TEST_F(OptionsPanelTest, TextsOverTheirCapacityShowCutOnACharacterBoundary) {
    struct Case {
        char const* row;
        std::string stored;
        std::string shown;
    };
    // The capacities count bytes: 63, 32 and 512. In the second case 62 letters and a two-byte
    // character make 64; a cut at 63 would leave half the character, so the whole of it goes and
    // 62 bytes remain.
    Case const kCases[] = {
        {"SNMPV3CONTEXTNAME", std::string(100, 'c'), std::string(63, 'c')},
        {"SNMPV3CONTEXTNAME", std::string(62, 'c') + "\xC3\xA9", std::string(62, 'c')},
        {"SNMPV3READUSERNAME", std::string(40, 'u'), std::string(32, 'u')},
        {"MANUALPRINTERIP", std::string(600, 'p'), std::string(512, 'p')},
    };
    app.SetTargetRipMode(1);
    ASSERT_NE(Open(), nullptr);
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.row);
        PdOptionsRow const& row = *PdFindOptionsRow(c.row);
        // Written while the panel is open, so the stored text and the field must both end up with
        // the same cut.
        row.setting().SetText(app, c.stored);
        EXPECT_EQ(Stored(row), c.shown);
        EXPECT_EQ(Shown(ControlOf(row), row.control), c.shown);
    }
}

}  // namespace
