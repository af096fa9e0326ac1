/*
 * Tests the bound password control by real clicks and key presses: Enter types a password and its
 * re-entry, then clicks another field, since the loss of focus is what writes the setting. The
 * tests compare the record, the undo steps and the bell count before and after. Where typing
 * cannot reach a case, such as pasted text or a change notification, they set the fields or call
 * the handler directly. Binding through a panel and the SOAP variant are covered at the end.
 */
#include "wxUI/binding/password_ctrl.h"

#include <wx/textctrl.h>

#include <cstring>
#include <string>

#include "app/testing/config_folders.h"
#include "wxUI/binding/binding_test_support.h"
#include "wxUI/binding/hosted_panel.h"
#include "wxUI/binding/panel_testing/panel_test_app.h"
#include "wxUI/binding/panel_value_controls.h"
#include "wxUI/controls/bell.h"
#include "wxUI/controls/text_converters.h"
#include "wxUI/controls/text_validator.h"

namespace {

class BoundPassword : public BoundFrameTest {
protected:
    void SetUp() override {
        BoundFrameTest::SetUp();
        PdInitPanelTestResources();
        // A second focusable field, placed well below the password controls; clicking it takes the
        // focus away from them.
        m_other = new wxTextCtrl(Panel(), wxID_ANY, "", wxPoint(10, 300), wxSize(200, -1));
    }
    PdCcPasswordCtrl* NewPassword() {
        auto* password = new PdCcPasswordCtrl;
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. The panel
        // owns the new control.
        EXPECT_TRUE(password->Create(Panel(), wxID_ANY, wxPoint(10, 10), wxSize(500, -1), "PW"));
        return password;
    }
    // Creates, binds and waits until the field is painted, because the simulated clicks that
    // follow need it on screen.
    PdCcPasswordCtrl* Bind(PdBoundSetting const& setting, unsigned long minLength,
                           unsigned long maxLength, wxValidator* validator = nullptr) {
        PdCcPasswordCtrl* const password = NewPassword();
        password->BindToSetting(setting, &app, nullptr, minLength, maxLength, validator,
                                gc_dfPdfPassword.labelId);
        EXPECT_TRUE(guitest::WaitForPaint(password->GetPasswordField()));
        return password;
    }
    // Types the password, then (when given) the re-entry, then leaves the control.
    void Enter(PdCcPasswordCtrl* password, char const* typed, char const* reentry) {
        guitest::Click(password->GetPasswordField());
        EXPECT_TRUE(
            guitest::WaitUntil([password] { return password->GetPasswordField()->HasFocus(); }));
        // Selects the old text so that typing replaces it; otherwise a second Enter in the same
        // test would add to the first password.
        guitest::PressKey('A', wxMOD_CONTROL);
        guitest::TypeText(typed);
        if (reentry != nullptr) {
            wxWindow* const field = password->GetConfirmationField();
            // The re-entry field is hidden at binding and appears only after the password was
            // edited, so it must be awaited before the click.
            EXPECT_TRUE(guitest::WaitUntil([field] { return field->IsShownOnScreen(); }));
            EXPECT_TRUE(guitest::WaitForPaint(field));
            guitest::Click(field);
            EXPECT_TRUE(guitest::WaitUntil([field] { return field->HasFocus(); }));
            guitest::PressKey('A', wxMOD_CONTROL);
            guitest::TypeText(reentry);
        }
        // Leaving the control triggers the write. The wait for the focus lets that event be
        // handled before the caller reads the record.
        guitest::Click(m_other);
        EXPECT_TRUE(guitest::WaitUntil([this] { return m_other->HasFocus(); }));
    }
    template <typename Dt>
    std::string TextOf() {
        return Record().Member<Dt>().Val();
    }

    wxTextCtrl* m_other = nullptr;
};

TEST_F(BoundPassword, LengthsAreHeldTo64AndSwappedWhenCrossed) {
    struct Case {
        char const* name;
        unsigned long minLength, maxLength;
        std::uint64_t min, max;
    };
    // The maximum is cut to 64 before the two limits are compared: 80 and 100 become 80 and 64,
    // which then swap to 64 and 80.
    Case const kCases[] = {
        {"within", 1, 8, 1, 8},
        {"a maximum above 64 is cut", 0, 300, 0, 64},
        {"a minimum above the maximum swaps", 10, 4, 4, 10},
        {"a minimum above 64 swaps with 64", 80, 100, 64, 80},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        PdCcPasswordCtrl* const password = NewPassword();
        password->BindToSetting(PdBoundSetting::Of<DtOutputMethodFolderNamePassword>(), &app,
                                nullptr, c.minLength, c.maxLength, nullptr, 0);
        EXPECT_EQ(password->GetMinLength(), c.min);
        EXPECT_EQ(password->GetMaxLength(), c.max);
        // The byte limit is the setting's capacity and does not depend on the character limits of
        // the case.
        EXPECT_EQ(password->GetMaxBytes(), 256u);
        // Removes the control before the next case puts another one at the same place.
        password->Destroy();
    }
}

TEST_F(BoundPassword, AConfirmedPasswordIsWrittenWhenLeftAnUnconfirmedOneNever) {
    wxStaticText* const label = NewLabel(wxPoint(10, 200));
    PdCcPasswordCtrl* const password = NewPassword();
    password->BindToSetting(PdBoundSetting::Of<DtWaitModePassword>(), &app, label, 1, 8,
                            TvCcGetTextConverter(kTvCcTextLettersDigitsSpace), 1);
    EXPECT_EQ(label->GetLabel(), app.LocalizeFeature(gc_dfWaitModePassword.labelId));
    EXPECT_EQ(password->GetConfirmationLabel()->GetLabel(), app.LocalizeFeature(1));
    EXPECT_FALSE(password->GetConfirmationField()->IsShown()) << "the re-entry field is hidden";
    for (wxWindow* field : {static_cast<wxWindow*>(password->GetPasswordField()),
                            static_cast<wxWindow*>(password->GetConfirmationField())})
        EXPECT_TRUE(field->HasFlag(wxTE_PASSWORD)) << "masked";
    ASSERT_TRUE(guitest::WaitForPaint(password->GetPasswordField()));

    // Without a re-entry the password is unconfirmed, so leaving the control writes nothing.
    Enter(password, "abc12", nullptr);
    EXPECT_EQ(TextOf<DtWaitModePassword>(), "");
    Enter(password, "abc12", "abc13");
    EXPECT_EQ(TextOf<DtWaitModePassword>(), "") << "the re-entry differs";
    // Neither failed attempt may leave an undo step, or the single step expected below would not
    // prove one write.
    EXPECT_TRUE(app.GetUndoSteps().empty());

    Enter(password, "abc12", "abc12");
    EXPECT_EQ(TextOf<DtWaitModePassword>(), "abc12");
    ASSERT_EQ(app.GetUndoSteps().size(), 1u);

    // Leaving again with the stored password sets nothing.
    guitest::Click(password->GetPasswordField());
    guitest::Click(m_other);
    EXPECT_EQ(app.GetUndoSteps().size(), 1u);
}

TEST_F(BoundPassword, AStoredPasswordThatIsNoUtf8IsWrittenOnlyWhenEdited) {
    // Written straight into the record, past the setter. The byte 0xFF cannot occur in UTF-8, so
    // the control shows the replacement character in its place.
    std::strcpy(Record().Member<DtOutputMethodFolderNamePassword>().Data(), "ab\xFF");
    // A copy of the whole record, so the byte comparison below also catches a change to some other
    // setting.
    PdCoreData const before = Record();
    PdCcPasswordCtrl* const password =
        Bind(PdBoundSetting::Of<DtOutputMethodFolderNamePassword>(), 1, 32);
    EXPECT_EQ(password->GetPasswordField()->GetValue(), L"ab\uFFFD");
    guitest::Click(password->GetPasswordField());
    guitest::Click(m_other);
    // The field holds U+FFFD, whose UTF-8 form differs from the stored byte. Comparing the shown
    // texts keeps a mere visit to the field from overwriting the password.
    EXPECT_EQ(std::memcmp(&before, &Record(), sizeof before), 0);
    EXPECT_TRUE(app.GetUndoSteps().empty());
    // A real edit does replace the stored bytes.
    Enter(password, "abc", "abc");
    EXPECT_EQ(TextOf<DtOutputMethodFolderNamePassword>(), "abc");
}

TEST_F(BoundPassword, TheLimitCountsTheFieldsBytes) {
    // The account-track password keeps 8 bytes: four two-byte letters.
    PdCcPasswordCtrl* const password = Bind(PdBoundSetting::Of<DtAccountTrackPassword>(), 0, 8);
    EXPECT_EQ(password->GetMaxBytes(), 8u);
    // Taken before typing, so that only bells from this test's input are counted.
    std::size_t const rings = TvCcBellCount();
    // Five letters pass the limit of 8 characters, but the fifth would need bytes 9 and 10, so it
    // is the byte limit that refuses it. The re-entry has four letters and matches what remains.
    Enter(password, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");
    EXPECT_EQ(password->GetPasswordField()->GetValue(), wxString(4, wxUniChar(0xE9)));
    EXPECT_GE(TvCcBellCount(), rings + 1) << "the fifth is refused";
    EXPECT_EQ(TextOf<DtAccountTrackPassword>(), "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");

    // A pasted password past the bytes is never written cut.
    wxString const pasted(5, wxUniChar(0xE8));
    // Setting the text directly raises no character event and so gets past OnFieldChar, as a paste
    // can.
    password->GetPasswordField()->SetText(pasted, false);
    password->GetConfirmationField()->SetText(pasted, false);
    ASSERT_TRUE(password->IsPasswordConfirmed());
    // The focus event is made by hand and processed at once, so no waiting is needed. The
    // confirmed password takes 10 bytes, and the check before writing must keep the old one.
    wxCommandEvent left(wxEVT_COMMAND_KILL_FOCUS, password->GetId());
    left.SetEventObject(password);
    password->GetEventHandler()->ProcessEvent(left);
    EXPECT_EQ(TextOf<DtAccountTrackPassword>(), "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");
}

TEST_F(BoundPassword, SnmpPasswordsGoThroughTheirSetterToTheKeychainOnly) {
    PdBoundSetting const setting = PdBoundSetting::Preference(PdAppConfigKey_SnmpAuthPw);
    PdCcPasswordCtrl* const password =
        Bind(setting, 8, 32, TvCcGetTextConverter(kTvCcTextNameCharacters));
    // Both fields agree, but the length is below the minimum of 8, so the password does not count
    // as confirmed.
    Enter(password, "short12", "short12");
    EXPECT_EQ(setting.GetText(app), "") << "seven characters are too few";

    Enter(password, "Secret-42", "Secret-42");
    EXPECT_EQ(setting.GetText(app), "Secret-42");
    // The new password must also have reached the settings used for device access, not just the
    // preference.
    EXPECT_STREQ(app.GetDeviceAccessSettings().snmpV3ReadUserAuthPw, "Secret-42");
    // The configuration file is searched for the password both as plain text and in encoded form.
    EXPECT_EQ(PdTestConfigFileBytes().find("Secret-42"), std::string::npos);
    EXPECT_EQ(PdTestConfigFileBytes().find("U2VjcmV0LTQy"), std::string::npos) << "nor Base64";
}

TEST_F(BoundPassword, NotificationsShowTheSettingWithoutLengthCheck) {
    wxStaticText* const label = NewLabel(wxPoint(10, 200));
    PdCcPasswordCtrl* const password = NewPassword();
    // A stored value outside the limits is not shown at binding.
    std::strcpy(Record().Member<DtPdfPassword>().Data(), "toolongforfour");
    password->BindToSetting(PdBoundSetting::Of<DtPdfPassword>(), &app, label, 1, 4, nullptr, 0);
    EXPECT_EQ(password->GetPasswordField()->GetValue(), "");
    // Made by hand so that each notification can be delivered directly and its effect seen at
    // once.
    BindablePrivateDataEx const data(&app, password, PdBoundSetting::Of<DtPdfPassword>());
    password->OnBoundCoreDataUpdate(PdUpdateFlags(kCoreDataValueChanged), {}, data);
    // The notification shows the same text that binding refused, since this path does not ask for
    // the length.
    EXPECT_EQ(password->GetPasswordField()->GetValue(), "toolongforfour");

    password->OnBoundCoreDataUpdate(PdUpdateFlags(kCoreDataOptionsHidden), {}, data);
    EXPECT_TRUE(password->IsShown()) << "option values mean nothing here";
    // Hiding the setting takes its label along, and showing it brings both back.
    password->OnBoundCoreDataUpdate(PdUpdateFlags(kCoreDataHidden), {}, data);
    EXPECT_FALSE(password->IsShown());
    EXPECT_FALSE(label->IsShown());
    password->OnBoundCoreDataUpdate(PdUpdateFlags(kCoreDataShown), {}, data);
    EXPECT_TRUE(password->IsShown());
    EXPECT_TRUE(label->IsShown());
    password->OnBoundCoreDataUpdate(PdUpdateFlags(kCoreDataDisabled), {}, data);
    // Checked on the entry field, because that is where the user types; disabling must reach it.
    EXPECT_FALSE(password->GetPasswordField()->IsEnabled());
    password->OnBoundCoreDataUpdate(PdUpdateFlags(kCoreDataEnabled), {}, data);
    EXPECT_TRUE(password->GetPasswordField()->IsEnabled());
}

TEST_F(BoundPassword, ThePanelBinderFindsTheLayoutsControlOrMakesAnUnnamedOne) {
    auto* panel = new PdHostedTestPanel(&app, "WORKFLOW");
    panel->Create(Panel(), wxID_ANY, wxPoint(0, 0), wxSize(600, 200));
    auto* own = new PdCcPasswordCtrl;
    // The name is built from the panel's name, the prefix "PW" and the feature's name, which is
    // how the binder finds the control.
    EXPECT_TRUE(
        own->Create(panel, wxID_ANY, wxPoint(10, 10), wxSize(300, -1), "WORKFLOW_PW_PDFPASSWORD"));
    PanelBindOptions<PdCcPasswordCtrl> options;
    options.panel = panel;
    options.minLength = 1;
    options.maxLength = 32;
    // With no parent given, the binder looks for the layout's control; the limits in the options
    // must arrive at it.
    PanelControlData const found =
        BindPanelFeature(options, "PDFPASSWORD", Record().Member<DtPdfPassword>(), nullptr);
    EXPECT_EQ(found.control, own);
    EXPECT_EQ(own->GetMinLength(), 1u);
    EXPECT_EQ(own->GetMaxLength(), 32u);
    EXPECT_GE(ListenersOf(own), 1u);

    auto* other = new wxPanel(Panel(), wxID_ANY, wxPoint(0, 220), wxSize(600, 100));
    // The same feature with another parent: the layout's control is not taken, and a new one
    // without a name is made in that parent.
    PanelControlData const made =
        BindPanelFeature(options, "PDFPASSWORD", Record().Member<DtPdfPassword>(), other);
    ASSERT_NE(made.control, nullptr);
    EXPECT_EQ(made.control->GetParent(), other);
    EXPECT_EQ(made.control->GetName(), "");
}

TEST_F(BoundPassword, TheSoapControlsValidatorReachesBothFields) {
    auto* soap = new PdCcSoapPasswordCtrl;
    EXPECT_TRUE(soap->Create(Panel(), wxID_ANY, wxPoint(10, 10), wxSize(300, -1), "SOAP"));
    // The validator is given to the outer control, but typing happens in the inner fields, so both
    // must have one.
    soap->SetValidator(*TvCcGetTextConverter(kTvCcTextLettersDigits));
    EXPECT_NE(soap->GetPasswordField()->GetValidator(), nullptr);
    EXPECT_NE(soap->GetConfirmationField()->GetValidator(), nullptr);
    EXPECT_NE(dynamic_cast<PdCcPasswordCtrl*>(soap), nullptr);
}

}  // namespace
