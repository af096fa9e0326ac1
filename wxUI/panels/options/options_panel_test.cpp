// The Options panel's rows: each finds its control in the layout, shows the value the
// application holds when the panel first shows (also one read back from the configuration),
// and writes a user's change through its setter, which stores it in the right group of the
// configuration, or the keychain for a secret.

#include <wx/statbox.h>

#include <set>
#include <string>

#include "app/testing/config_folders.h"
#include "core/features/l10n_ids.h"
#include "wxUI/binding/constraint_icon.h"
#include "wxUI/controls/bell.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/options/options_panel_fixture.h"

namespace {

// The kinds of the layout names of bound controls and the controls no row binds.
char const* const kKinds[] = {"_CH_", "_CHK_", "_PNL_", "_TXT_", "_PW_"};
// The three pages and the result panel share the _PNL_ kind with the rows' radio panels, so the
// kind alone can't tell them apart and they have to be listed here by name. A new layout control
// of one of the kinds needs a row or an entry in this set, or the first test fails.
std::set<std::string> const kUnbound = {"OPTIONS_CH_RELAYUNIT", "OPTIONS_CHK_NORMALIZEPOSTSCRIPT",
                                        "OPTIONS_PNL_DEVICE",   "OPTIONS_PNL_DRIVER",
                                        "OPTIONS_PNL_SNMP",     "OPTIONS_PNL_RESULT"};

// Walks the window tree depth first and adds the names that follow the layout's pattern. A name
// that occurs twice goes into the set once.
void CollectNames(wxWindow* window, std::set<std::string>& names) {
    for (wxWindow* child : window->GetChildren()) {
        // A row's icon is the row's own, no layout control.
        if (dynamic_cast<PdCcConstraintIcon*>(child) != nullptr) continue;
        std::string const name = child->GetName().utf8_string();
        // With 0 as its last argument rfind matches only at the start of the name. The underscore
        // that closes a kind keeps "_CH_" from taking "OPTIONS_CHK_BINDER", and "OPTIONS_GRP_SNMP"
        // fits no kind.
        for (char const* kind : kKinds)
            if (name.rfind(std::string("OPTIONS") + kind, 0) == 0) names.insert(name);
        CollectNames(child, names);
    }
}

// Checks both directions: first from the table to the controls, collecting the names of the rows,
// then from the live window tree back to those names or kUnbound. The panel has to be open before
// either, as ControlOf and CollectNames look at real windows.
TEST_F(OptionsPanelTest, EveryRowFindsItsControlAndEveryLayoutControlIsARowOrNeverBound) {
    ASSERT_NE(Open(), nullptr);
    std::set<std::string> rows;
    for (PdOptionsRow const& row : PdOptionsRows()) {
        SCOPED_TRACE(row.name);
        // Asserted before the setting is asked for its feature below, so that a row without a
        // setting ends the test here.
        ASSERT_TRUE(row.setting().IsValid());
        // The mandatory secure print's box shows three values as two states.
        if (std::string_view(row.name) != "SECUREPRINTMANDATORY") {
            EXPECT_TRUE(PdPanelControlFits(row.control, row.setting().GetFeature()));
        }
        wxWindow* const control = ControlOf(row);
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->IsKindOf(PdPanelControlClass(row.control)));
        // insert reports false for a name already in the set, so two rows that lead to the same
        // control name fail here.
        EXPECT_TRUE(rows.insert(PdOptionsRowControlName(row).utf8_string()).second);
    }
    // The length of kRows. Whoever adds or removes a row changes this number too.
    EXPECT_EQ(rows.size(), 33u);
    std::set<std::string> layout;
    CollectNames(m_panel, layout);
    for (std::string const& name : layout)
        EXPECT_TRUE(rows.count(name) == 1 || kUnbound.count(name) == 1) << name;
}

// A value other than the default for each row, set before the panel exists.
struct Preset {
    char const* row;
    // Numbers are written as text too, so one column serves both sorts of row. The text is
    // compared as it stands after the number's round trip, so "1" works and "01" would not.
    char const* value;
};

// Covers the table except MEASUREUNIT and LANGUAGE, which have the test after this one.
Preset const kPresets[] = {
    {"MULTIFOLDER", "1"},
    {"STACKER", "2"},
    {"SADDLESTITCHER", "1"},
    {"CREASINGUNIT", "1"},
    {"SQUAREFOLDUNIT", "1"},
    {"TRIMUNIT", "1"},
    {"STAPLER", "3"},
    {"BINDER", "1"},
    {"RINGBINDER", "2"},
    {"MULTIHOLEPUNCH", "1"},
    {"PUNCHUNIT", "8"},
    {"SADDLEUNIT", "1"},
    {"PAPERSOURCES", "7"},
    {"POSTINSERTER", "1"},
    {"THIRDPARTYFINISHER", "1"},
    {"ENVELOPEFUSINGUNIT", "1"},
    {"SECUREPRINTMANDATORY", "1"},
    {"KEYCHAIN", "1"},
    {"SECUREPRINTPWDIALOG", "1"},
    {"ALLOWCHANGEUSERNAME", "0"},
    {"ALLOWCHANGEAUTHPW", "0"},
    {"GATHERONSTARTUP", "1"},
    {"TARGETRIPMODE", "1"},
    {"MANUALPRINTERIP", "printer.example:8080"},
    {"SNMPV3CONTEXTNAME", "ctx-1"},
    {"SNMPV3READUSERNAME", "reader"},
    {"SNMPV12READCOMMUNITYNAME", "community-9"},
    {"SNMPV3READUSERAUTHPW", "AuthWord-1"},
    {"SNMPV3READUSERPRIVPW", "PrivWord-2"},
    {"SNMPV3SECURITYLEVEL", "1"},
    {"SNMPVERSION", "1"},
};

TEST_F(OptionsPanelTest, EveryRowShowsTheValueReadBackFromTheConfigurationOnFirstDisplay) {
    // The options as gathered at start-up; the preferences stored, then read back into an
    // application that held its defaults.
    for (Preset const& stored : kPresets) {
        // The search gives null for an unknown name and the result is used at once, so a name in
        // kPresets must be spelled as in kRows.
        PdOptionsRow const& row = *PdFindOptionsRow(stored.row);
        PdBoundSetting const setting = row.setting();
        if (setting.GetKind() == PdBoundSetting::Kind::Option)
            // One byte in the options record, as the start-up's gathering leaves it.
            *reinterpret_cast<unsigned char*>(const_cast<PdDataTrait*>(&setting.Trait(app))) =
                static_cast<unsigned char>(std::stoi(stored.value));
        else if (setting.IsText())
            setting.SetText(app, stored.value);
        else
            setting.SetNumber(app, std::stoul(stored.value));
    }
    // Without these resets the values just set would still be in memory, and the comparison below
    // would pass even if LoadPreferences read nothing. The key chain's switch is reset by itself,
    // as it is held in the preferences and not in the device settings.
    app.GetDeviceAccessSettings() = DeviceAccessSettings();
    app.GetPreferences().keyChain.SetVal(0);
    app.LoadPreferences();
    // Opened only after the values are in place: the test is about what the controls take over on
    // first display, not about how they follow a later change.
    ASSERT_NE(Open(), nullptr);
    for (Preset const& stored : kPresets) {
        SCOPED_TRACE(stored.row);
        PdOptionsRow const& row = *PdFindOptionsRow(stored.row);
        // The held value and the shown one are compared separately, so a failure tells whether
        // reading back or displaying went wrong.
        EXPECT_EQ(Stored(row), stored.value);
        EXPECT_EQ(Shown(ControlOf(row), row.control), stored.value);
    }
}

// The language row's control is hidden when it is bound but stays bound, so it still has to hold
// the right value.
TEST_F(OptionsPanelTest, TheMeasuringUnitAndTheHiddenLanguageShowTheirValues) {
    struct Case {
        char const* row;
        unsigned char value;
    };
    app.GetPreferences().measureUnit.SetVal(1);
    app.GetPreferences().language.SetVal(PdLanguage_German);
    ASSERT_NE(Open(), nullptr);
    for (Case const c : {Case{"MEASUREUNIT", 1}, Case{"LANGUAGE", PdLanguage_German}}) {
        PdOptionsRow const& row = *PdFindOptionsRow(c.row);
        // to_string takes the unsigned char as an int, so 1 becomes the text "1" and not a control
        // character.
        EXPECT_EQ(Shown(ControlOf(row), row.control), std::to_string(c.value)) << c.row;
    }
}

// What a user's change of a row does to the configuration: the installed options as one
// record in the queue's group; a preference under its key, in the global group for three of
// them; a secret in the keychain only.
enum class Where { kOptions, kQueue, kGlobal, kKeychain };

struct Drive {
    char const* row;
    char const* value;  // what the user picks, types or clicks to
    Where where;
    // Not looked at for Where::kOptions, whose rows share one record under one key;
    // PdAppConfigKey_Count fills the place there.
    PdAppConfigKey_e key;
};

// The entries run in this order on one open panel. Each is checked right after it is made, so an
// accessory that a later pick moves by the rules does no harm. The security level comes last, as a
// lower level greys the password fields that are typed into before it.
Drive const kDrives[] = {
    {"MULTIFOLDER", "1", Where::kOptions, PdAppConfigKey_Count},
    {"STACKER", "3", Where::kOptions, PdAppConfigKey_Count},
    {"SADDLESTITCHER", "2", Where::kOptions, PdAppConfigKey_Count},
    {"CREASINGUNIT", "1", Where::kOptions, PdAppConfigKey_Count},
    {"SQUAREFOLDUNIT", "1", Where::kOptions, PdAppConfigKey_Count},
    {"TRIMUNIT", "1", Where::kOptions, PdAppConfigKey_Count},
    {"STAPLER", "2", Where::kOptions, PdAppConfigKey_Count},
    {"BINDER", "1", Where::kOptions, PdAppConfigKey_Count},
    {"RINGBINDER", "1", Where::kOptions, PdAppConfigKey_Count},
    {"MULTIHOLEPUNCH", "1", Where::kOptions, PdAppConfigKey_Count},
    {"PUNCHUNIT", "4", Where::kOptions, PdAppConfigKey_Count},
    {"SADDLEUNIT", "1", Where::kOptions, PdAppConfigKey_Count},
    {"PAPERSOURCES", "3", Where::kOptions, PdAppConfigKey_Count},
    {"POSTINSERTER", "1", Where::kOptions, PdAppConfigKey_Count},
    {"THIRDPARTYFINISHER", "1", Where::kOptions, PdAppConfigKey_Count},
    {"ENVELOPEFUSINGUNIT", "1", Where::kOptions, PdAppConfigKey_Count},
    {"SECUREPRINTMANDATORY", "1", Where::kOptions, PdAppConfigKey_Count},
    {"KEYCHAIN", "1", Where::kGlobal, PdAppConfigKey_KeyChain},
    {"SECUREPRINTPWDIALOG", "1", Where::kQueue, PdAppConfigKey_SecurePrintPasswordDialog},
    {"ALLOWCHANGEUSERNAME", "0", Where::kQueue, PdAppConfigKey_AllowChangeUserName},
    {"ALLOWCHANGEAUTHPW", "0", Where::kQueue, PdAppConfigKey_AllowChangeAuthPassword},
    {"GATHERONSTARTUP", "1", Where::kQueue, PdAppConfigKey_GatherOnStartup},
    {"TARGETRIPMODE", "1", Where::kQueue, PdAppConfigKey_TargetRipMode},
    {"MANUALPRINTERIP", "192.0.2.7", Where::kQueue, PdAppConfigKey_ManualPrinterIp},
    // Before the fields of SNMPv3, greyed without it.
    {"SNMPVERSION", "1", Where::kQueue, PdAppConfigKey_SnmpVersion},
    {"SNMPV3CONTEXTNAME", "ctx", Where::kQueue, PdAppConfigKey_SnmpContextName},
    {"SNMPV3READUSERNAME", "reader", Where::kQueue, PdAppConfigKey_SnmpReadUserName},
    {"SNMPV12READCOMMUNITYNAME", "Town-Square-7", Where::kKeychain, PdAppConfigKey_SnmpCommunity},
    {"SNMPV3READUSERAUTHPW", "Orchard-Gate-3", Where::kKeychain, PdAppConfigKey_SnmpAuthPw},
    {"SNMPV3READUSERPRIVPW", "Copper-Kettle-5", Where::kKeychain, PdAppConfigKey_SnmpPrivPw},
    {"SNMPV3SECURITYLEVEL", "0", Where::kQueue, PdAppConfigKey_SnmpSecurityLevel},
};

TEST_F(OptionsPanelTest, EveryRowWritesTheUsersChangeThroughItsSetterToItsStore) {
    // Both passwords are asked for once version 3 is chosen; the manual address field is in use.
    app.SetPreference(PdAppConfigKey_SnmpVersion, kDeviceSnmpV1);
    app.SetTargetRipMode(1);
    app.ClearUndoSteps();
    ASSERT_NE(Open(), nullptr);
    for (Drive const& drive : kDrives) {
        SCOPED_TRACE(drive.row);
        PdOptionsRow const& row = *PdFindOptionsRow(drive.row);
        // Counted anew for each row. The check asks for growth and not for exactly one step, as a
        // text is stored while it is typed and may leave several.
        std::size_t const steps = app.GetUndoSteps().size();
        Enter(row, drive.value);
        EXPECT_EQ(Stored(row), drive.value);
        EXPECT_EQ(Shown(ControlOf(row), row.control), drive.value);
        EXPECT_GT(app.GetUndoSteps().size(), steps) << "an undo step";
        switch (drive.where) {
            case Where::kOptions:
                EXPECT_TRUE(HasKey(0, gc_pdInstallableOptionsConfigKey));
                break;
            // The first argument of HasKey picks the group, 0 for the queue's and 1 for the global
            // one. Both are asked, so a value written to the wrong group, or to both, is noticed.
            case Where::kQueue:
                EXPECT_TRUE(HasKey(0, drive.key));
                EXPECT_FALSE(HasKey(1, drive.key));
                break;
            case Where::kGlobal:
                EXPECT_TRUE(HasKey(1, drive.key));
                EXPECT_FALSE(HasKey(0, drive.key));
                break;
            // The key's absence alone would miss a secret saved under another name, so the raw
            // bytes of the configuration files are searched for the typed text as well. The values
            // are unusual words, so a hit can't be chance.
            case Where::kKeychain:
                EXPECT_FALSE(HasKey(0, drive.key));
                EXPECT_EQ(PdTestConfigFileBytes().find(drive.value), std::string::npos)
                    << "no secret in any configuration file";
                break;
        }
    }
}

// A default is stored by removing its key, not by writing the value. For SNMPV3SECURITYLEVEL, 0
// puts the key into the queue's group and 2, the default, takes it out again.
TEST_F(OptionsPanelTest, APreferenceBackAtItsDefaultLeavesTheConfiguration) {
    struct Case {
        char const* row;
        unsigned long changed;
        unsigned long back;
        // The group as HasKey counts it: 1 for the key chain's switch, 0 for the others.
        int kind;
        PdAppConfigKey_e key;
    };
    Case const kCases[] = {
        {"KEYCHAIN", 1, 0, 1, PdAppConfigKey_KeyChain},
        {"ALLOWCHANGEUSERNAME", 0, 1, 0, PdAppConfigKey_AllowChangeUserName},
        {"SNMPVERSION", 1, 0, 0, PdAppConfigKey_SnmpVersion},
        {"SNMPV3SECURITYLEVEL", 0, 2, 0, PdAppConfigKey_SnmpSecurityLevel},
    };
    ASSERT_NE(Open(), nullptr);
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.row);
        PdOptionsRow const& row = *PdFindOptionsRow(c.row);
        Enter(row, std::to_string(c.changed));
        // The key has to be seen first, or its absence after the way back would prove nothing.
        EXPECT_TRUE(HasKey(c.kind, c.key));
        Enter(row, std::to_string(c.back));
        EXPECT_EQ(Stored(row), std::to_string(c.back));
        EXPECT_FALSE(HasKey(c.kind, c.key));
    }
}

// Every keystroke stores the text when it may be stored: of a refused address the last host
// typed on the way stays stored, and the device layer checks the address again.
TEST_F(OptionsPanelTest, TextsDropWhatTheirConverterRefusesAndStoreOnlyWithinTheirLimits) {
    // A case starts from a stored text, presses Backspace so many times, then types. What the
    // field shows and what is stored afterwards are separate fields, as the two part when a text
    // is outside its limits.
    struct Case {
        char const* row;
        char const* stored;
        int backspaces;
        char const* typed;
        char const* shown;
        char const* after;
        std::size_t bells;
    };
    // In the first case the space and the quote are refused with a bell each, which leaves "abc"
    // and two bells. Deleting "reader" stores each shorter text down to "r"; the empty one is
    // below the minimum of 1, so "r" stays. "user@printer" is shown in full, but "user" was the
    // last prefix that is a host. The manual address may be empty, so deleting "printer" stores
    // the empty text.
    Case const kCases[] = {
        {"SNMPV3CONTEXTNAME", "", 0, "a b\"c", "abc", "abc", 2},
        {"SNMPV3READUSERNAME", "reader", 6, "", "", "r", 0},
        {"MANUALPRINTERIP", "", 0, "user@printer", "user@printer", "user", 0},
        {"MANUALPRINTERIP", "", 0, "http://printer", "http://printer", "http", 0},
        {"MANUALPRINTERIP", "", 0, "[2001:db8::1]:631", "[2001:db8::1]:631", "[2001:db8::1]:631",
         0},
        {"MANUALPRINTERIP", "printer", 7, "", "", "", 0},
    };
    // In the by-port mode the manual address field is greyed and would take no keys.
    app.SetTargetRipMode(1);
    ASSERT_NE(Open(), nullptr);
    for (Case const& c : kCases) {
        SCOPED_TRACE(std::string(c.row) + " " + c.typed);
        PdOptionsRow const& row = *PdFindOptionsRow(c.row);
        // The panel is already open, so the field has to follow this change: the backspaces below
        // count from the stored text.
        row.setting().SetText(app, c.stored);
        // The cast is unchecked, so a case may only name a row whose control is a text field.
        auto* const field = static_cast<PdCcTextCtrl*>(ControlOf(row));
        ShowPage(PageOf(row));
        guitest::Click(field);
        // Keys go to the window with the focus, so typing before it arrives would lose the first
        // ones.
        EXPECT_TRUE(guitest::WaitUntil([field] { return field->HasFocus(); }));
        // The click may put the caret inside the text; the backspaces are meant to eat it from the
        // end.
        guitest::PressKey(WXK_END);
        // The bell count runs on over the cases, so only the difference counts.
        std::size_t const bells = TvCcBellCount();
        for (int k = 0; k < c.backspaces; ++k) guitest::PressKey(WXK_BACK);
        guitest::TypeText(c.typed);
        EXPECT_EQ(field->GetValue().utf8_string(), c.shown);
        EXPECT_EQ(TvCcBellCount() - bells, c.bells);
        EXPECT_EQ(Stored(row), c.after);
        Leave();
    }
}

TEST_F(OptionsPanelTest, APasswordIsStoredOnlyWhenBothEntriesAgreeWithinItsLimits) {
    struct Case {
        char const* typed;
        char const* reentry;
        bool stored;
    };
    // "Seven-7" has 7 characters, one short of the minimum of 8, so it is not stored although both
    // entries agree. The next two are long enough but have a differing or no second entry. Only
    // the last meets both conditions.
    Case const kCases[] = {
        {"Seven-7", "Seven-7", false},
        {"Eight-88", "Eight-89", false},
        {"Eight-88", nullptr, false},
        {"Eight-88", "Eight-88", true},
    };
    ASSERT_NE(Open(), nullptr);
    PdOptionsRow const& row = *PdFindOptionsRow("SNMPV3READUSERAUTHPW");
    wxWindow* const control = ControlOf(row);
    ShowPage(kSnmp);
    // Read once, so it serves as the expected value only while nothing has been stored. The case
    // that stores must therefore stay last.
    std::string const before = Stored(row);
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.typed);
        EnterPassword(control, c.typed, c.reentry);
        EXPECT_EQ(Stored(row), c.stored ? c.typed : before);
        EXPECT_TRUE(
            static_cast<PdCcPasswordCtrl*>(control)->GetPasswordField()->HasFlag(wxTE_PASSWORD))
            << "masked";
    }
}

TEST_F(OptionsPanelTest, BoxesAndPagesAreCaptionedInTheLanguageAndFollowIt) {
    struct Case {
        PdLanguage_e language;
    };
    // This list and boxTexts go by the same index, so a box and its text are added at the same
    // place in both.
    char const* const boxes[] = {"OPTIONS_GRP_OPTIONS", "OPTIONS_GRP_DEVICE", "OPTIONS_GRP_DRIVER",
                                 "OPTIONS_GRP_SNMP"};
    PdL10nId const boxTexts[] = {L10N_OPTIONS_GRP_OPTIONS, L10N_OPTIONS_GRP_DEVICE,
                                 L10N_OPTIONS_GRP_DRIVER, L10N_OPTIONS_GRP_SNMP};
    // In the order of the notebook's pages, as the index is used as the page number.
    PdL10nId const pageTexts[] = {L10N_OPTIONS_PNL_DEVICE, L10N_OPTIONS_PNL_DRIVER,
                                  L10N_OPTIONS_PNL_SNMP};
    ASSERT_NE(Open(), nullptr);
    // The loop compares the captions with what LocalizeFeature returns; these fixed words also
    // show that the captions are real English text before any change of language.
    EXPECT_EQ(Notebook()->GetPageText(0), "Device Options");
    EXPECT_EQ(Notebook()->GetPageText(2), "SNMP Settings");
    // English comes last, so the captions also have to find their way back from another language
    // while the panel stays open.
    for (PdLanguage_e language : {PdLanguage_German, PdLanguage_Japanese, PdLanguage_USEnglish}) {
        SCOPED_TRACE(language);
        app.ChangeLanguage(language);
        for (std::size_t k = 0; k < std::size(boxes); ++k) {
            wxWindow* const box = TvCcFindWindow(boxes[k], m_panel, wxCLASSINFO(wxStaticBox));
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->GetLabel(), app.LocalizeFeature(boxTexts[k])) << boxes[k];
        }
        for (std::size_t page = 0; page < 3; ++page)
            EXPECT_EQ(Notebook()->GetPageText(page), app.LocalizeFeature(pageTexts[page]));
    }
}

// The checks cover only that each page is painted and its picture saved. Whether it looks right is
// for a person to judge from the six pictures.
TEST_F(OptionsPanelTest, EveryPageLooksRightInEnglishAndGerman) {
    struct Case {
        PdLanguage_e language;
        char const* suffix;
    };
    app.SetTargetRipMode(1);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1000, 1000)));
    char const* const pages[] = {"device", "driver", "snmp"};
    for (Case const c : {Case{PdLanguage_USEnglish, "en"}, Case{PdLanguage_German, "de"}}) {
        app.ChangeLanguage(c.language);
        // Page numbers also index the names above, so kDevice has to be 0 and the pages have to
        // follow one another in that order.
        for (int page = kDevice; page <= kSnmp; ++page) {
            ShowPage(static_cast<Page>(page));
            // Captions change their length with the language, so the sizers run again before the
            // picture is taken.
            m_panel->Layout();
            EXPECT_TRUE(guitest::WaitForPaint(m_host));
            // The SNMP page in German gives "options-panel-snmp-de".
            std::string const name = std::string("options-panel-") + pages[page] + "-" + c.suffix;
            EXPECT_FALSE(guitest::SaveScreenshot(name, m_host).empty());
        }
    }
}

}  // namespace
