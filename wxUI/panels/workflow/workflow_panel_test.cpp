/*
 * The tests drive a real panel: they prepare the app's record, preferences or launch flags, open
 * the panel, type and click as a user would, then compare controls, stored settings, undo steps
 * and keychain items. What the panel has to find when it opens is set directly before Open, while
 * changes to an open panel go through the app's setters, so that the controls follow them. Several
 * tests run a table of cases on one open panel, where the state left by one row is the start of
 * the next.
 */
#include "wxUI/panels/workflow/workflow_panel.h"

#include <wx/clipbrd.h>
#include <wx/statbox.h>

#include <cstring>
#include <string>

#include "core/features/l10n_ids.h"
#include "core/model/feature_id.h"
#include "util/keychain.h"
#include "wxUI/binding/keychain_button.h"
#include "wxUI/binding/panel_option_controls.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/panel_testing/sized_copy.h"
#include "wxUI/controls/bell.h"
#include "wxUI/controls/images.h"
#include "wxUI/panels/testing/panel_fixture.h"

namespace {

// These names have to equal the service names in the panel's button table. The tests plant and
// read keychain items under them, with the text of the field beside the button as the account.
constexpr char kWaitModeService[] = "CorvalithV4080_WaitMode";
constexpr char kFolderService[] = "CorvalithV4080_FolderName";

// Adds the steps the tests share to the panel fixture: opening the panel on screen, finding a
// keychain button, entering a password twice and comparing a button's picture.
class WorkflowPanelTest : public PdPanelTest<WorkflowPanel> {
protected:
    WorkflowPanel* Open() { return PdPanelTest::Open(Opening::kShown); }
    wxRect HostArea() const override { return wxRect(0, 0, 1000, 900); }
    // In the plug-in mode, which shows the PDF settings too.
    void PlugInMode() { app.SetLaunchFlags(kLaunchVask); }
    PdCcKeyChainButton* Button(char const* name) const { return Find<PdCcKeyChainButton>(name); }
    // Types the password into both entries and leaves them for the panel's group box.
    void TypePassword(PdCcPasswordCtrl* password, char const* first, char const* second) {
        guitest::TypeOver(password->GetPasswordField(), first);
        wxWindow* const reentry = password->GetConfirmationField();
        // The second entry may not be on screen when the first has just been typed, so typing
        // waits until it is visible and painted. A failed assertion here leaves the helper only,
        // and the calling test goes on.
        ASSERT_TRUE(guitest::WaitUntil([reentry] { return reentry->IsShownOnScreen(); }));
        ASSERT_TRUE(guitest::WaitForPaint(reentry));
        guitest::TypeOver(password->GetConfirmationField(), second);
        // The click takes the focus out of both entries. Callers look at the stored password only
        // after this step.
        guitest::Click(Find("WORKFLOW_TXT_FILENAME"));
    }
    // Compares the pictures pixel by pixel, as a bitmap does not tell which image it was loaded
    // from. The sizes are compared first because memcmp reads the same number of bytes from both:
    // a picture of 2 by 2 pixels has 2 * 2 * 3 = 12 bytes of colour. Transparency is kept apart in
    // wxImage and is not compared.
    static bool Shows(PdCcKeyChainButton* button, char const* image) {
        wxBitmap const shown = button->GetGivenBitmap(wxBitmapButton::State_Normal);
        wxImage const expected = TvCcLoadImage(image);
        // An image that cannot be loaded counts as a mismatch, so a missing resource fails the
        // expectation.
        if (!shown.IsOk() || !expected.IsOk()) return false;
        wxImage const got = shown.ConvertToImage();
        return got.GetSize() == expected.GetSize() &&
               std::memcmp(got.GetData(), expected.GetData(),
                           static_cast<std::size_t>(got.GetWidth() * got.GetHeight() * 3)) == 0;
    }
};

TEST_F(WorkflowPanelTest, ListsItsTableWithThePdfSettingsShownForAPlugInCallOnly) {
    // The PDF settings show in the plug-in mode only.
    auto const pdfOnly = [](unsigned long id) {
        // The range relies on the PDF settings having neighbouring ids. The file name is taken out
        // by hand, as it shows in both modes.
        return id >= PdFeatureIdOf<DtUsePdfVt2FilePath>() && id <= PdFeatureIdOf<DtAddShowpage>() &&
               id != PdFeatureIdOf<DtFileName>();
    };
    for (bool const plugIn : {false, true}) {
        SCOPED_TRACE(plugIn ? "plug-in" : "alone");
        app.SetLaunchFlags(plugIn ? kLaunchVask : kLaunchNone);
        // The flags are set before the panel is opened anew, so each pass checks a panel built in
        // its own mode.
        Close();
        ASSERT_NE(Open(), nullptr);
        PdExpectListsWhatItBinds(*m_panel);
        PdExpectEveryControlBound(app, *m_panel);
        std::list<PanelFeatureEntry> features;
        m_panel->GetPanelFeatures(features, kPanelFeaturesAll);
        // Hidden settings stay in the list and differ in their flag only. Run alone, the PDF
        // encryption entry has to say not shown and the file name entry shown; as a plug-in, both
        // have to say shown.
        for (PanelFeatureEntry const& entry : features)
            EXPECT_EQ(entry.shown, plugIn || !pdfOnly(entry.featureId)) << entry.featureId;
    }
}

// The rows share one panel and their order matters: the last one clears the secure-print id and
// expects the "12" that the row with the full-width digits stored.
TEST_F(WorkflowPanelTest, TypedTextPassesTheFieldsFilterAndLimitsBeforeItIsStored) {
    struct Case {
        char const* what;
        char const* field;
        void (*prepare)(PrinterDriverApp&);
        char const* typed;
        char const* shown;
        char const* stored;
        bool beeps;
    };
    auto const toFolder = [](PrinterDriverApp& a) {
        a.SetValueWithUndo<DtOutputMethod>(PdOutputMethod_e::kSaveInUB);
    };
    auto const toSecure = [](PrinterDriverApp& a) {
        a.SetValueWithUndo<DtOutputMethod>(PdOutputMethod_e::kSecure);
    };
    auto const none = [](PrinterDriverApp&) {};
    // One character more than the folder name takes. The expected text starts at the second
    // character and so has 64; as all the letters are alike, the test does not tell which one was
    // dropped.
    std::string const longName(65, 'f');
    PlugInMode();
    Case const kCases[] = {
        {"a quote in the file name", "WORKFLOW_TXT_FILENAME", none, "a\"b", "ab", "ab", true},
        {"a quote in the folder name", "WORKFLOW_TXT_OUTPUTMETHODFOLDERNAME", toFolder, "x\"y",
         "xy", "xy", true},
        {"a colon in the path", "WORKFLOW_TXT_PDFVT2FILEPATH",
         [](PrinterDriverApp& a) {
             a.SetValueWithUndo<DtUsePdfVt2FilePath>(PdUsePdfVt2FilePath_e::kTrue);
         },
         "c:d", "cd", "cd", true},
        {"a space in the address", "WORKFLOW_TXT_SENDEMAILADDRESS",
         [](PrinterDriverApp& a) { a.SetValueWithUndo<DtSendEMail>(PdSendEMail_e::kAlways); },
         "a b@c", "ab@c", "ab@c", true},
        {"full-width digits in the secure-print id", "WORKFLOW_TXT_WAITMODESECUREPRINTID", toSecure,
         "\xEF\xBC\x91\xEF\xBC\x92", "12", "12", true},
        {"a 65th character of the folder name", "WORKFLOW_TXT_OUTPUTMETHODFOLDERNAME", toFolder,
         longName.c_str(), longName.c_str() + 1, longName.c_str() + 1, true},
        {"a cleared secure-print id", "WORKFLOW_TXT_WAITMODESECUREPRINTID", toSecure, "", "", "12",
         false},
    };
    ASSERT_NE(Open(), nullptr);
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.what);
        // Switches on the setting the field depends on while the panel is open. The field must be
        // enabled by the time it is checked below, or the typing would not reach it.
        c.prepare(app);
        auto* const field = Find<PdCcTextCtrl>(c.field);
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(field->IsEnabled());
        // Counted just before typing, so that bells from earlier rows do not count for this one.
        std::size_t const bells = TvCcBellCount();
        guitest::TypeOver(field, c.typed);
        guitest::WaitForIdle();
        EXPECT_EQ(field->GetValue().utf8_string(), c.shown);
        PdCoreDataMember const* member = nullptr;
        // The setting is found through the panel's own table by the name of its control, so the
        // test reads the record the field is really bound to. A name without a row leaves the
        // pointer null and stops the test.
        for (PdPanelRow const& row : m_panel->GetPanelRows())
            if (PdPanelRowControlName(*m_panel, row) == c.field)
                member = PdFindFeatureMember(row.featureId);
        ASSERT_NE(member, nullptr);
        // Shown and stored text differ for the cleared id alone: the field is empty, but its least
        // length is 1, so "12" stays in the record and no bell sounds.
        EXPECT_EQ(PdBoundSetting::Record(*member).GetText(app), c.stored);
        EXPECT_EQ(TvCcBellCount() > bells, c.beeps);
    }
}

TEST_F(WorkflowPanelTest, APasswordIsStoredOnlyWhenBothEntriesAgreeAsOneUndoStep) {
    app.GetCoreData().Member<DtOutputMethod>().Set(PdOutputMethod_e::kSecure);
    ASSERT_NE(Open(), nullptr);
    auto* const password = Find<PdCcPasswordCtrl>("WORKFLOW_PW_WAITMODEPASSWORD");
    ASSERT_NE(password, nullptr);
    // Copied into a string, so that the old text is still there to compare with after typing.
    std::string const before = app.GetCoreData().Member<DtWaitModePassword>().Val();
    app.ClearUndoSteps();
    // "abc1" and "abc2" differ in the last character, so neither the record nor the undo list may
    // change.
    TypePassword(password, "abc1", "abc2");
    EXPECT_EQ(app.GetCoreData().Member<DtWaitModePassword>().Val(), before);
    EXPECT_TRUE(app.GetUndoSteps().empty());
    TypePassword(password, "abc1", "abc1");
    EXPECT_STREQ(app.GetCoreData().Member<DtWaitModePassword>().Val(), "abc1");
    // Two entries were typed, but they make one change, which a single undo takes back.
    EXPECT_EQ(app.GetUndoSteps().size(), 1u);
}

// The rows build on each other. One with an empty apply checks a further field in the state the
// row before it left: after the switch to kPrint, for example, the folder name is checked first
// and then the secure-print id.
TEST_F(WorkflowPanelTest, FieldsFollowTheOutputMethodTheSwitchesAndTheSecurePrintPrompt) {
    struct Case {
        char const* what;
        void (*apply)(PrinterDriverApp&);
        char const* field;
        bool enabled;
    };
    Case const kCases[] = {
        {"print: no folder",
         [](PrinterDriverApp& a) { a.SetValueWithUndo<DtOutputMethod>(PdOutputMethod_e::kPrint); },
         "WORKFLOW_TXT_OUTPUTMETHODFOLDERNAME", false},
        {"print: no secure print", [](PrinterDriverApp&) {}, "WORKFLOW_TXT_WAITMODESECUREPRINTID",
         false},
        {"store on HDD: folder",
         [](PrinterDriverApp& a) {
             a.SetValueWithUndo<DtOutputMethod>(PdOutputMethod_e::kSaveInUB);
         },
         "WORKFLOW_PW_OUTPUTMETHODFOLDERNAMEPASSWORD", true},
        {"store on HDD: user box", [](PrinterDriverApp&) {}, "WORKFLOW_TXT_OUTPUTMETHODUSERBOXNAME",
         true},
        {"secure print: id",
         [](PrinterDriverApp& a) { a.SetValueWithUndo<DtOutputMethod>(PdOutputMethod_e::kSecure); },
         "WORKFLOW_TXT_WAITMODESECUREPRINTID", true},
        {"secure print: no folder", [](PrinterDriverApp&) {}, "WORKFLOW_TXT_OUTPUTMETHODFOLDERNAME",
         false},
        {"secure print asked on OK: no id",
         [](PrinterDriverApp& a) { a.SetSecurePrintPwDialog(1); },
         "WORKFLOW_TXT_WAITMODESECUREPRINTID", false},
        {"secure print asked on OK: no password", [](PrinterDriverApp&) {},
         "WORKFLOW_PW_WAITMODEPASSWORD", false},
        {"no e-mail: no address", [](PrinterDriverApp&) {}, "WORKFLOW_TXT_SENDEMAILADDRESS", false},
        {"e-mail: address",
         [](PrinterDriverApp& a) { a.SetValueWithUndo<DtSendEMail>(PdSendEMail_e::kOnError); },
         "WORKFLOW_TXT_SENDEMAILADDRESS", true},
        {"no encryption: no password", [](PrinterDriverApp&) {}, "WORKFLOW_PW_PDFPASSWORD", false},
        {"encryption: password",
         [](PrinterDriverApp& a) { a.SetValueWithUndo<DtEncryptPdf>(PdEncryptPdf_e::kTrue); },
         "WORKFLOW_PW_PDFPASSWORD", true},
        {"no search: no path", [](PrinterDriverApp&) {}, "WORKFLOW_TXT_PDFVT2FILEPATH", false},
        {"search: path",
         [](PrinterDriverApp& a) {
             a.SetValueWithUndo<DtUsePdfVt2FilePath>(PdUsePdfVt2FilePath_e::kTrue);
         },
         "WORKFLOW_TXT_PDFVT2FILEPATH", true},
    };
    // The last rows look at PDF fields, which show in this mode only.
    PlugInMode();
    ASSERT_NE(Open(), nullptr);
    for (Case const& c : kCases) {
        c.apply(app);
        wxWindow* const field = Find(c.field);
        ASSERT_NE(field, nullptr) << c.field;
        // Read right after the setter returns, without waiting for idle time, so the fields have
        // to follow within the call itself.
        EXPECT_EQ(field->IsEnabled(), c.enabled) << c.what;
    }
}

TEST_F(WorkflowPanelTest, MandatorySecurePrintLeavesOnlySecurePrintAndNormal) {
    // Set before the panel opens, so the lists have to come up with their choices already
    // restricted.
    app.GetInstallableOptions().Member<DtSecurePrintMandatory>().Set(
        PdSecurePrintMandatory_e::kInstalled);
    ASSERT_NE(Open(), nullptr);
    auto* const method = Find<PdCcChoice>("WORKFLOW_CH_OUTPUTMETHOD");
    auto* const mode = Find<PdCcChoice>("WORKFLOW_CH_PRINTMODE");
    ASSERT_NE(method, nullptr);
    ASSERT_NE(mode, nullptr);
    // Goes through all values of the setting, so a newly added output method is expected to be
    // disabled too. One value, kSecure, has to stay free.
    for (unsigned long value = 0; value < gc_dfOutputMethod.optionCount; ++value)
        EXPECT_EQ(method->IsValueDisabled(value), value != PdNumberOf(PdOutputMethod_e::kSecure))
            << value;
    for (unsigned long value = 0; value < gc_dfPrintMode.optionCount; ++value)
        EXPECT_EQ(mode->IsValueDisabled(value), value != PdNumberOf(PdPrintMode_e::kPrint))
            << value;
}

TEST_F(WorkflowPanelTest, KeychainButtonsShowWithThePreferenceAndActForTheirOutputMethods) {
    struct Case {
        unsigned char keyChain;
        PdOutputMethod_e method;
        bool shown;
        bool waitModeEnabled;
        bool folderEnabled;
    };
    Case const kCases[] = {
        {1, PdOutputMethod_e::kSecure, true, true, false},
        {1, PdOutputMethod_e::kSaveInUBAndP, true, false, true},
        {1, PdOutputMethod_e::kSaveInUB, true, false, true},
        {1, PdOutputMethod_e::kPrint, true, false, false},
        {0, PdOutputMethod_e::kSecure, false, false, false},
    };
    ASSERT_NE(Open(), nullptr);
    // Both pointers are kept for all rows, so the buttons have to be hidden and shown again, not
    // destroyed and made anew.
    PdCcKeyChainButton* const waitMode = Button("WORKFLOW_KCBTN_WAITMODE");
    PdCcKeyChainButton* const folder = Button("WORKFLOW_KCBTN_OUTPUTMETHOD");
    ASSERT_NE(waitMode, nullptr);
    ASSERT_NE(folder, nullptr);
    for (Case const& c : kCases) {
        // Puts both inputs into one number for the failure message: the last digit is the
        // preference, the digits before it the output method.
        SCOPED_TRACE(static_cast<int>(c.method) * 10 + c.keyChain);
        app.SetKeyChain(c.keyChain);
        app.SetValueWithUndo<DtOutputMethod>(c.method);
        EXPECT_EQ(waitMode->IsShown(), c.shown);
        EXPECT_EQ(folder->IsShown(), c.shown);
        // The enabled state of a hidden button is left open, so the row with the preference off
        // ends here.
        if (!c.shown) continue;
        EXPECT_EQ(waitMode->IsEnabled(), c.waitModeEnabled);
        EXPECT_EQ(folder->IsEnabled(), c.folderEnabled);
    }
}

// The keychain and the record hold different passwords, so the text in the field tells which of
// them won. Both have eight letters and digits, which the field's limit and filter accept.
TEST_F(WorkflowPanelTest, AKeychainItemFillsThePasswordAtFirstDisplayOnlyWithThePreferenceOn) {
    struct Case {
        unsigned char keyChain;
        char const* shown;
        int state;
    };
    Case const kCases[] = {
        {1, "item1234", PdCcKeyChainButton::kFound},
        {0, "rec12345", PdCcKeyChainButton::kNothingToDo},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.keyChain);
        // The test types no id, so the lookup at opening uses the text the field starts with,
        // "NoName".
        ASSERT_TRUE(TvKeychainSetPassword(kWaitModeService, "NoName", "item1234"));
        app.GetPreferences().keyChain.SetVal(c.keyChain);
        app.GetCoreData().Member<DtOutputMethod>().Set(PdOutputMethod_e::kSecure);
        app.GetCoreData().Member<DtWaitModePassword>().SetVal("rec12345");
        app.ClearUndoSteps();
        ASSERT_NE(Open(), nullptr);
        auto* const password = Find<PdCcPasswordCtrl>("WORKFLOW_PW_WAITMODEPASSWORD");
        EXPECT_EQ(password->GetPasswordField()->GetValue(), c.shown);
        EXPECT_STREQ(app.GetCoreData().Member<DtWaitModePassword>().Val(), c.shown);
        EXPECT_TRUE(app.GetUndoSteps().empty()) << "the fill is no change of the user's";
        EXPECT_EQ(Button("WORKFLOW_KCBTN_WAITMODE")->GetState(), c.state);
        // Closing gives the next row a first display of its own; the fill would not be repeated
        // for a panel that stays open.
        Close();
    }
}

// Follows one button through its states: nothing found at opening, a lookup that succeeds, one
// that fails, storing a new password, and an empty name.
TEST_F(WorkflowPanelTest, KeychainButtonsLookUpAndStoreUnderTheTypedName) {
    app.GetPreferences().keyChain.SetVal(1);
    app.GetCoreData().Member<DtOutputMethod>().Set(PdOutputMethod_e::kSaveInUB);
    // The item is planted under "jobs" while the field still holds its starting name, so the
    // lookup at opening has to find nothing.
    ASSERT_TRUE(TvKeychainSetPassword(kFolderService, "jobs", "folder pw"));
    ASSERT_NE(Open(), nullptr);
    PdCcKeyChainButton* const button = Button("WORKFLOW_KCBTN_OUTPUTMETHOD");
    auto* const name = Find<PdCcTextCtrl>("WORKFLOW_TXT_OUTPUTMETHODFOLDERNAME");
    auto* const password = Find<PdCcPasswordCtrl>("WORKFLOW_PW_OUTPUTMETHODFOLDERNAMEPASSWORD");
    EXPECT_EQ(button->GetState(), PdCcKeyChainButton::kNotFound) << "none for NoName";

    guitest::TypeOver(name, "jobs");
    // Typing a name makes a lookup possible but does not start it; the password arrives with the
    // click.
    EXPECT_EQ(button->GetState(), PdCcKeyChainButton::kCanLookUp);
    EXPECT_TRUE(Shows(button, "KEYCHAIN_IMG_QUERY"));
    // Drops the steps recorded so far, so that the count below belongs to the click alone.
    app.ClearUndoSteps();
    guitest::Click(button);
    EXPECT_EQ(button->GetState(), PdCcKeyChainButton::kFound);
    EXPECT_TRUE(Shows(button, "KEYCHAIN_IMG_FOUND"));
    EXPECT_STREQ(app.GetCoreData().Member<DtOutputMethodFolderNamePassword>().Val(), "folder pw");
    EXPECT_EQ(app.GetUndoSteps().size(), 1u) << "a click's fill is the user's change";

    guitest::TypeOver(name, "other");
    guitest::Click(button);
    EXPECT_EQ(button->GetState(), PdCcKeyChainButton::kNotFound);
    EXPECT_TRUE(Shows(button, "KEYCHAIN_IMG_NOTFOUND"));

    TypePassword(password, "new pw", "new pw");
    // After a failed lookup, a newly typed password turns the button from looking up to storing.
    // The click that follows writes to the keychain instead of reading from it.
    EXPECT_EQ(button->GetState(), PdCcKeyChainButton::kCanStore);
    EXPECT_TRUE(Shows(button, "KEYCHAIN_IMG_ADDKEY"));
    guitest::Click(button);
    EXPECT_EQ(button->GetState(), PdCcKeyChainButton::kStored);
    EXPECT_TRUE(Shows(button, "KEYCHAIN_IMG_OK"));
    std::string stored;
    // Asks the keychain itself, so the test does not depend on the button's word that the item was
    // stored.
    EXPECT_EQ(TvKeychainFindPassword(kFolderService, "other", stored, nullptr), errSecSuccess);
    EXPECT_EQ(stored, "new pw");

    guitest::TypeOver(name, "");
    // An item needs a name, so with the field empty the button offers neither a lookup nor
    // storing.
    EXPECT_EQ(button->GetState(), PdCcKeyChainButton::kNothingToDo);
}

// A keychain item can hold text that could not have been typed into the field. Such an item counts
// as not found and is not shortened or converted: "abcdefghi" has nine characters for a field of
// eight, and "ab-c" has a hyphen where letters, digits and spaces are allowed.
TEST_F(WorkflowPanelTest, KeychainItemsThePasswordFieldCannotHoldAreNotApplied) {
    struct Case {
        char const* what;
        std::string item;
    };
    Case const kCases[] = {
        {"no UTF-8", "ab\xFF\xFE"},
        {"longer than the field", "abcdefghi"},
        {"outside the field's filter", "ab-c"},
        {"full-width letters the filter would fold", "\xEF\xBC\xA1\xEF\xBC\xA2"},
    };
    app.GetPreferences().keyChain.SetVal(1);
    app.GetCoreData().Member<DtOutputMethod>().Set(PdOutputMethod_e::kSecure);
    app.GetCoreData().Member<DtWaitModePassword>().SetVal("rec12345");
    ASSERT_NE(Open(), nullptr);
    PdCcKeyChainButton* const button = Button("WORKFLOW_KCBTN_WAITMODE");
    auto* const id = Find<PdCcTextCtrl>("WORKFLOW_TXT_WAITMODESECUREPRINTID");
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.what);
        // Each row writes over the item of the same account, so one item exists for "user1" at a
        // time.
        ASSERT_TRUE(TvKeychainSetPassword(kWaitModeService, "user1", c.item));
        guitest::TypeOver(id, "user1");
        ASSERT_EQ(button->GetState(), PdCcKeyChainButton::kCanLookUp);
        guitest::Click(button);
        EXPECT_EQ(button->GetState(), PdCcKeyChainButton::kNotFound);
        EXPECT_STREQ(app.GetCoreData().Member<DtWaitModePassword>().Val(), "rec12345");
        // Moves the name away from "user1", so that typing it in the next row is a change again
        // and brings the button back to kCanLookUp.
        guitest::TypeOver(id, "x");
    }
}

TEST_F(WorkflowPanelTest, OnTheGeneralPanelEachSettingKeepsItsLimitsAndFilter) {
    // Switched on before opening, as the path field takes typing only while the search is on.
    app.GetCoreData().Member<DtUsePdfVt2FilePath>().Set(PdUsePdfVt2FilePath_e::kTrue);
    PlugInMode();
    ASSERT_NE(Open(), nullptr);
    // Stands in for the other panel. It lies over the tested one in the same area and is raised,
    // so that mouse and keyboard input reaches its controls.
    auto* const other =
        new wxPanel(m_host->GetPanelArea(), wxID_ANY, wxPoint(0, 0), wxSize(900, 60));
    other->Raise();
    auto* const sizer = new wxBoxSizer(wxHORIZONTAL);
    other->SetSizer(sizer);

    PanelControlData box =
        PdSizedCopy(m_panel->BindFeature(PdFeatureIdOf<DtUsePdfVt2FilePath>(), other, {}));
    ASSERT_NE(dynamic_cast<PdCcCheckBox*>(box.control), nullptr);
    PdCcTextCtrl* path = nullptr;
    sizer->Add(box.control);
    // The check box brings its companions as sizer items, among them the label and the path field,
    // and the type of the window tells them apart. Once added, the items belong to the sizer.
    for (wxSizerItem* item : box.extraItems) {
        if (auto* text = dynamic_cast<PdCcTextCtrl*>(item->GetWindow())) path = text;
        sizer->Add(item);
    }
    ASSERT_NE(path, nullptr) << "the path field comes with the check box";
    EXPECT_EQ(path->GetMinLength(), 0u);
    EXPECT_EQ(path->GetMaxLength(), 193u);
    // The new controls have no proper place until the sizer has run, and typing needs the field
    // painted at its final position.
    other->Layout();
    ASSERT_TRUE(guitest::WaitForPaint(path));
    std::size_t const bells = TvCcBellCount();
    // Both the quote and the colon are filtered out, which leaves "abc". The copy writes to the
    // same setting as the field on the panel.
    guitest::TypeOver(path, "a\"b:c");
    EXPECT_EQ(path->GetValue(), "abc");
    EXPECT_GT(TvCcBellCount(), bells);
    EXPECT_STREQ(app.GetCoreData().Member<DtPdfVt2FilePath>().Val(), "abc");

    // Asked for by its own id, the path comes without the check box but keeps its limit.
    PanelControlData alone =
        PdSizedCopy(m_panel->BindFeature(PdFeatureIdOf<DtPdfVt2FilePath>(), other, {}));
    auto* const single = dynamic_cast<PdCcTextCtrl*>(alone.control);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->GetMaxLength(), 193u);
    // These items go into no sizer, so the test has to delete them. Their windows are not deleted
    // with them and stay with the parent.
    for (wxSizerItem* item : alone.extraItems) delete item;

    PanelControlData mail =
        PdSizedCopy(m_panel->BindFeature(PdFeatureIdOf<DtSendEMail>(), other, {}));
    auto* const choice = dynamic_cast<PdCcChoice*>(mail.control);
    ASSERT_NE(choice, nullptr) << "a drop-down list elsewhere";
    // One entry for each of the three radio buttons checked below, which remain on the panel's own
    // page.
    EXPECT_EQ(choice->GetCount(), 3u);
    for (wxSizerItem* item : mail.extraItems) delete item;
    auto* const radios = Find<PdCcRadioPanel>("WORKFLOW_PNL_SENDEMAIL");
    ASSERT_NE(radios, nullptr);
    for (char const* option : {"WORKFLOW_RB_SENDEMAIL_OFF", "WORKFLOW_RB_SENDEMAIL_ONERROR",
                               "WORKFLOW_RB_SENDEMAIL_ALWAYS"})
        EXPECT_NE(Find<PdCcRadioButton>(option), nullptr) << option;

    // An id that no row has gives back data without a control.
    EXPECT_EQ(PdSizedCopy(m_panel->BindFeature(9999, other, {})).control, nullptr);
}

TEST_F(WorkflowPanelTest, MegabytesPastedAreCutToTheFieldBeforeTheyAreStored) {
    ASSERT_NE(Open(), nullptr);
    auto* const field = Find<PdCcTextCtrl>("WORKFLOW_TXT_FILENAME");
    // Gives the field a text to be replaced: the keys below select it all and paste over it, so
    // nothing of "kept" may remain.
    guitest::TypeOver(field, "kept");
    ASSERT_TRUE(wxTheClipboard->Open());
    // The clipboard takes over the data object, so it is not deleted here. Of the 2 * 1024 * 1024
    // = 2097152 characters, the field's limit lets 63 through.
    wxTheClipboard->SetData(new wxTextDataObject(wxString(2 * 1024 * 1024, 'p')));
    wxTheClipboard->Close();
    guitest::PressKey('A', wxMOD_CONTROL);
    guitest::PressKey('V', wxMOD_CONTROL);
    guitest::WaitForIdle();
    std::string const stored = app.GetCoreData().Member<DtFileName>().Val();
    EXPECT_EQ(stored, std::string(63, 'p'));
    // Field and record have to agree, so the cut must show on screen as well and not happen on
    // storing alone.
    EXPECT_EQ(field->GetValue(), stored);
}

TEST_F(WorkflowPanelTest, GroupsAndLabelsFollowTheLanguage) {
    struct Case {
        PdLanguage_e language;
        char const* screenshot;
    };
    Case const kCases[] = {{PdLanguage_USEnglish, "workflow-panel-en"},
                           {PdLanguage_German, "workflow-panel-de"}};
    app.GetPreferences().keyChain.SetVal(1);
    app.GetCoreData().Member<DtOutputMethod>().Set(PdOutputMethod_e::kSecure);
    PlugInMode();
    ASSERT_NE(Open(), nullptr);
    // The language changes while the panel is open, so the labels have to be written again in
    // place. The expected texts come from the app in the same language, which keeps translations
    // out of the test.
    for (Case const& c : kCases) {
        app.ChangeLanguage(c.language);
        wxWindow* const box = TvCcFindWindow("WORKFLOW_GRP_WORKFLOW", m_panel, nullptr);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetLabel(), app.LocalizeFeature(L10N_WORKFLOW_GRP_WORKFLOW));
        EXPECT_EQ(Find("WORKFLOW_LBL_OUTPUTMETHOD")->GetLabel(),
                  app.LocalizeFeature(gc_dfOutputMethod.labelId));
        EXPECT_EQ(Find("WORKFLOW_CHK_ENCRYPTPDF")->GetLabel(),
                  app.LocalizeFeature(gc_dfEncryptPdf.labelId));
        // A change of language must not bring the hidden row back.
        EXPECT_FALSE(Find("WORKFLOW_CH_SENDTOSERVER")->IsShown());
        // Texts differ in width between languages, so the panel is laid out and painted again
        // before the picture is taken.
        m_panel->Layout();
        ASSERT_TRUE(guitest::WaitForPaint(m_panel));
        guitest::SaveScreenshot(c.screenshot, m_host);
    }
}

}  // namespace
