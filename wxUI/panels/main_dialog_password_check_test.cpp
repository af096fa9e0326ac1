// OK of the main dialog while a password field holds a password it would not keep, or is empty
// where the job sends it: the page of the field shows with the reason under it and the record
// keeps its password; once corrected, OK ends the run with the new password.

#include <wx/stattext.h>

#include <functional>
#include <ostream>
#include <string>

#include "core/features/l10n_ids.h"
#include "core/model/core_data_members.h"
#include "wxUI/binding/password_ctrl.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/secure_print_prompt.h"
#include "wxUI/testing/typing.h"

namespace {

constexpr char kOldPassword[] = "11112222";
constexpr char kNewPassword[] = "87654321";

// A password field of a page, with the record it needs to be shown and its stored password.
struct Field {
    char const* name;
    wchar_t const* page;
    void (*setUp)(PdCoreData&);
    std::string (*stored)(PdCoreData&);
    unsigned long minLength;
    // The printer-job lines send it: an empty one is asked for.
    bool sentWithTheJob;
};

Field const kFields[] = {
    {"WORKFLOW_PW_WAITMODEPASSWORD", PdPanelName::kWorkflow,
     [](PdCoreData& r) {
         r.Member<DtOutputMethod>().Set(PdOutputMethod_e::kSecure);
         r.Member<DtWaitModePassword>().SetVal(kOldPassword);
     },
     [](PdCoreData& r) { return std::string(r.Member<DtWaitModePassword>().Val()); }, 1, true},
    {"WORKFLOW_PW_OUTPUTMETHODFOLDERNAMEPASSWORD", PdPanelName::kWorkflow,
     [](PdCoreData& r) {
         r.Member<DtOutputMethod>().Set(PdOutputMethod_e::kSaveInUB);
         r.Member<DtOutputMethodFolderNamePassword>().SetVal(kOldPassword);
     },
     [](PdCoreData& r) { return std::string(r.Member<DtOutputMethodFolderNamePassword>().Val()); },
     0, false},
    {"AUTHENTICATION_PW_ACCOUNTTRACKPASSWORD", PdPanelName::kAuthentication,
     [](PdCoreData& r) {
         r.Member<DtAccountTrack>().Set(PdAccountTrack_e::kTrue);
         r.Member<DtAccountTrackPassword>().SetVal(kOldPassword);
     },
     [](PdCoreData& r) { return std::string(r.Member<DtAccountTrackPassword>().Val()); }, 0, false},
    {"AUTHENTICATION_PW_USERAUTHENTICATIONPASSWORD", PdPanelName::kAuthentication,
     [](PdCoreData& r) {
         r.Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kMainBody);
         r.Member<DtUserAuthenticationUserName>().SetVal("ann");
         r.Member<DtUserAuthenticationPassword>().SetVal(kOldPassword);
     },
     [](PdCoreData& r) { return std::string(r.Member<DtUserAuthenticationPassword>().Val()); }, 0,
     true},
};

void PrintTo(Field const& field, std::ostream* out) { *out << field.name; }

class MainDialogPasswordCheckTest : public MainDialogTest,
                                    public testing::WithParamInterface<Field> {
protected:
    MainDialogPasswordCheckTest() {
        PdSetSecurePrintPrompt([](wxWindow*) { return PdSecurePrintAnswer{}; });
        app.GetPreferences().keyChain.SetVal(0);
        GetParam().setUp(app.GetCoreData());
    }
    ~MainDialogPasswordCheckTest() override { PdSetSecurePrintPrompt({}); }

    // The dialog on the field's page, the field shown.
    PdCcPasswordCtrl* OpenOnTheField() {
        m_dialog = Open();
        if (m_dialog == nullptr || !guitest::ShowAt(m_dialog, wxRect(0, 0, 1024, 768)))
            return nullptr;
        m_page = m_dialog->FindPanelEntry(GetParam().page);
        if (m_page == nullptr || !m_dialog->SelectPanel(m_page)) return nullptr;
        auto* const password = dynamic_cast<PdCcPasswordCtrl*>(
            wxWindow::FindWindowByName(GetParam().name, m_page->Panel()));
        if (password == nullptr ||
            !guitest::WaitUntil([password] { return password->IsShownOnScreen(); }))
            return nullptr;
        return password;
    }

    std::string Stored() { return GetParam().stored(app.GetCoreData()); }

    // OK refused: the window stays on the field's page, the reason next to the field.
    void ExpectRefused(PdCcPasswordCtrl* password,
                       unsigned long textId = L10N_MAIN_LBL_PASSWORDUNCONFIRMED) {
        ExpectOkRefused(m_dialog, m_page);
        PdExpectSaidUnder(password, password->GetProblemLabel(), app.LocalizeFeature(textId));
        EXPECT_EQ(Stored(), kOldPassword);
    }

    void ExpectOkEndsTheRun() {
        int const exits = ui.GetExitRequests();
        guitest::Click(m_dialog->FindWindow(wxID_OK));
        EXPECT_TRUE(guitest::WaitUntil([&] { return ui.GetExitRequests() == exits + 1; }));
    }

    // Another page by its tool-bar button, and back.
    void LeaveThePageAndComeBack() {
        MainDialog::PanelEntry* other = nullptr;
        for (MainDialog::PanelEntry& entry : m_dialog->GetPanels())
            if (&entry != m_page && entry.Button() != nullptr && entry.Button()->IsShown() &&
                entry.Button()->IsShownOnScreen())
                other = &entry;
        ASSERT_NE(other, nullptr);
        for (MainDialog::PanelEntry* entry : {other, m_page}) {
            if (entry->Button()->IsShownOnScreen()) {
                guitest::Click(entry->Button());
            } else {
                ASSERT_TRUE(m_dialog->SelectPanel(entry));
            }
            ASSERT_TRUE(guitest::WaitUntil([&] { return m_dialog->GetCurrentEntry() == entry; }));
            EXPECT_TRUE(guitest::WaitForPaint(m_dialog));
        }
    }

    MainDialog* m_dialog = nullptr;
    MainDialog::PanelEntry* m_page = nullptr;
};

TEST_P(MainDialogPasswordCheckTest, OkKeepsTheDialogOpenWithTheReasonUntilThePasswordIsConfirmed) {
    PdCcPasswordCtrl* const password = OpenOnTheField();
    ASSERT_NE(password, nullptr);
    guitest::TypeOver(password->GetPasswordField(), "1234");
    wxWindow* const reentry = password->GetConfirmationField();
    ASSERT_TRUE(guitest::WaitUntil([reentry] { return reentry->IsShownOnScreen(); }));
    EXPECT_FALSE(password->IsPasswordConfirmed()) << "typed once";
    ExpectRefused(password);

    guitest::TypeOver(password->GetPasswordField(), kNewPassword);
    guitest::TypeOver(reentry, kNewPassword);
    ASSERT_NE(password->GetProblemLabel(), nullptr);
    EXPECT_FALSE(password->GetProblemLabel()->IsShown()) << "gone once confirmed";
    ExpectOkEndsTheRun();
    EXPECT_EQ(Stored(), kNewPassword);
}

TEST_P(MainDialogPasswordCheckTest, AnUnconfirmedPasswordOutlivesAPageChange) {
    PdCcPasswordCtrl* const password = OpenOnTheField();
    ASSERT_NE(password, nullptr);
    guitest::TypeOver(password->GetPasswordField(), "1234");
    ASSERT_TRUE(guitest::WaitUntil(
        [password] { return password->GetConfirmationField()->IsShownOnScreen(); }));
    LeaveThePageAndComeBack();
    EXPECT_EQ(password->GetPasswordField()->GetValue(), "1234") << "what was typed stays";
    EXPECT_TRUE(password->GetConfirmationField()->IsShownOnScreen());
    EXPECT_FALSE(password->IsPasswordConfirmed());
    ExpectRefused(password);
}

// As a user types a new password over the stored one, the Reenter field comes empty; a click
// into it and the same keys confirm the password, and OK keeps it.
TEST_P(MainDialogPasswordCheckTest, TheReenterFieldComesEmptyAndTheMatchTypedIntoItIsKept) {
    PdCcPasswordCtrl* const password = OpenOnTheField();
    ASSERT_NE(password, nullptr);
    wxTextCtrl* const reentry = password->GetConfirmationField();
    EXPECT_FALSE(reentry->IsShown()) << "nothing to type again yet";
    ASSERT_TRUE(guitest::FocusAndSelectAll(password->GetPasswordField()));
    guitest::TypeText(std::string(kNewPassword, 1).c_str());
    ASSERT_TRUE(guitest::WaitUntil([reentry] { return reentry->IsShownOnScreen(); }));
    EXPECT_TRUE(reentry->GetValue().empty()) << "empty until the user types in it";
    guitest::TypeText(kNewPassword + 1);
    EXPECT_TRUE(reentry->GetValue().empty());
    guitest::Click(reentry);
    ASSERT_TRUE(guitest::WaitUntil([reentry] { return reentry->HasFocus(); }));
    guitest::TypeText(kNewPassword);
    EXPECT_TRUE(password->IsPasswordConfirmed());
    ExpectOkEndsTheRun();
    EXPECT_EQ(Stored(), kNewPassword);
}

// The stored password typed back over a new one is the password the page opened with: nothing to
// type again, and OK keeps it.
TEST_P(MainDialogPasswordCheckTest, TheStoredPasswordTypedBackNeedsNoReentry) {
    PdCcPasswordCtrl* const password = OpenOnTheField();
    ASSERT_NE(password, nullptr);
    wxTextCtrl* const reentry = password->GetConfirmationField();
    guitest::TypeOver(password->GetPasswordField(), kNewPassword);
    ASSERT_TRUE(guitest::WaitUntil([reentry] { return reentry->IsShownOnScreen(); }));
    guitest::TypeOver(password->GetPasswordField(), kOldPassword);
    EXPECT_TRUE(guitest::WaitUntil([reentry] { return !reentry->IsShown(); }));
    EXPECT_TRUE(password->IsPasswordConfirmed());
    ExpectOkEndsTheRun();
    EXPECT_EQ(Stored(), kOldPassword);
}

// An emptied password has nothing to type again: where the field allows it, the empty
// confirmation confirms it and OK stores it; where it does not, OK refuses and asks for a
// character, not for a second entry. A password the job sends is asked for even where the
// field takes an empty one: the printer would refuse the job without it.
TEST_P(MainDialogPasswordCheckTest, AnEmptiedPasswordIsStoredWhereAllowedElseRefused) {
    PdCcPasswordCtrl* const password = OpenOnTheField();
    ASSERT_NE(password, nullptr);
    guitest::TypeOver(password->GetPasswordField(), "");
    EXPECT_EQ(password->IsPasswordConfirmed(), GetParam().minLength == 0);
    if (GetParam().minLength != 0) {
        ExpectRefused(password, L10N_MAIN_LBL_TEXTMISSING);
        return;
    }
    if (GetParam().sentWithTheJob) {
        ExpectOkRefused(m_dialog, m_page);
        PdExpectSaidUnder(password, password->GetProblemLabel(),
                          app.LocalizeFeature(L10N_MAIN_LBL_TEXTMISSING));
        return;
    }
    ExpectOkEndsTheRun();
    EXPECT_EQ(Stored(), "");
}

// Settings that authenticate a user by the printer and came without the password (kept
// settings never hold one).
class MainDialogLoginCheckTest : public MainDialogTest {
protected:
    ~MainDialogLoginCheckTest() override { PdSetSecurePrintPrompt({}); }

    MainDialog* OpenWithoutPassword(PdUserAuthenticationPublic_e isPublic) {
        app.GetPreferences().keyChain.SetVal(0);
        PdCoreData& record = app.GetCoreData();
        record.Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kMainBody);
        record.Member<DtUserAuthenticationPublic>().Set(isPublic);
        record.Member<DtUserAuthenticationUserName>().SetVal("ann");
        record.Member<DtUserAuthenticationPassword>().SetVal("");
        MainDialog* const dialog = Open();
        if (dialog == nullptr || !guitest::ShowAt(dialog, wxRect(0, 0, 1024, 768))) return nullptr;
        return dialog;
    }

    // OK is refused on the Authentication page, the reason under the password's field
    // (`refused` checks the rest); with the password typed, OK ends the run and keeps it.
    void ExpectOkTakesTheTypedPassword(
        MainDialog* dialog, std::function<void()> const& refused = [] {}) {
        MainDialog::PanelEntry* const page = dialog->FindPanelEntry(PdPanelName::kAuthentication);
        ASSERT_NE(page, nullptr);
        ExpectOkRefused(dialog, page);
        refused();
        auto* const password = dynamic_cast<PdCcPasswordCtrl*>(wxWindow::FindWindowByName(
            "AUTHENTICATION_PW_USERAUTHENTICATIONPASSWORD", page->Panel()));
        ASSERT_NE(password, nullptr);
        PdExpectSaidUnder(password, password->GetProblemLabel(),
                          app.LocalizeFeature(L10N_MAIN_LBL_TEXTMISSING));
        guitest::TypeOver(password->GetPasswordField(), kNewPassword);
        wxWindow* const reentry = password->GetConfirmationField();
        ASSERT_TRUE(guitest::WaitUntil([reentry] { return reentry->IsShownOnScreen(); }));
        guitest::TypeOver(reentry, kNewPassword);
        int const exits = ui.GetExitRequests();
        guitest::Click(dialog->FindWindow(wxID_OK));
        EXPECT_TRUE(guitest::WaitUntil([&] { return ui.GetExitRequests() == exits + 1; }));
        EXPECT_EQ(std::string(app.GetCoreData().Member<DtUserAuthenticationPassword>().Val()),
                  kNewPassword);
    }
};

// A named user's: OK goes to the Authentication page and asks for it under its field, then
// ends the run with what was typed.
TEST_F(MainDialogLoginCheckTest, OkAsksANamedUserForThePasswordTheSettingsLack) {
    MainDialog* const dialog = OpenWithoutPassword(PdUserAuthenticationPublic_e::kFalse);
    ASSERT_NE(dialog, nullptr);
    ExpectOkTakesTheTypedPassword(dialog);
}

// Both secrets lacking: OK asks for each, the login password under its field, then the PIN by
// its prompt, and ends the run only with both.
TEST_F(MainDialogLoginCheckTest, OkAsksForEverySecretTheSettingsLack) {
    app.GetPreferences().securePrintPwDialog.SetVal(0);
    app.GetCoreData().Member<DtOutputMethod>().Set(PdOutputMethod_e::kSecure);
    app.GetCoreData().Member<DtWaitModePassword>().SetVal("");
    MainDialog* const dialog = OpenWithoutPassword(PdUserAuthenticationPublic_e::kFalse);
    ASSERT_NE(dialog, nullptr);
    int prompts = 0;
    PdSetSecurePrintPrompt([&](wxWindow*) {
        ++prompts;
        return PdSecurePrintAnswer{true, "job7", "528816"};
    });
    ExpectOkTakesTheTypedPassword(dialog, [&] { EXPECT_EQ(prompts, 0); });
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(std::string(app.GetCoreData().Member<DtWaitModePassword>().Val()), "528816");
}

// The public user sends no password: OK ends the run at once.
TEST_F(MainDialogLoginCheckTest, ThePublicUserIsAskedForNoPassword) {
    MainDialog* const dialog = OpenWithoutPassword(PdUserAuthenticationPublic_e::kTrue);
    ASSERT_NE(dialog, nullptr);
    int const exits = ui.GetExitRequests();
    guitest::Click(dialog->FindWindow(wxID_OK));
    EXPECT_TRUE(guitest::WaitUntil([&] { return ui.GetExitRequests() == exits + 1; }));
}

INSTANTIATE_TEST_SUITE_P(Fields, MainDialogPasswordCheckTest, testing::ValuesIn(kFields),
                         [](testing::TestParamInfo<Field> const& field) {
                             std::string name = field.param.name;
                             name.erase(0, name.rfind('_') + 1);
                             return name;
                         });

}  // namespace
