// OK of the main dialog while a password field holds a password it would not keep: the page of
// the field shows with the reason under it and the record keeps its password; once corrected,
// OK ends the run with the new password.

#include <wx/stattext.h>

#include <string>

#include "core/features/l10n_ids.h"
#include "core/model/core_data_members.h"
#include "wxUI/binding/password_ctrl.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/secure_print_prompt.h"
#include "wxUI/testing/typing.h"

namespace {

constexpr char kOldPassword[] = "11112222";
constexpr char kNewPassword[] = "87654321";

class MainDialogPasswordCheckTest : public MainDialogTest {
protected:
    ~MainDialogPasswordCheckTest() override { PdSetSecurePrintPrompt({}); }
};

TEST_F(MainDialogPasswordCheckTest, OkKeepsTheDialogOpenWithTheReasonUntilThePasswordIsConfirmed) {
    struct Case {
        char const* field;
        char const* page;
        void (*setUp)(PdCoreData&);
        std::string (*stored)(PdCoreData&);
        char const* typed;
    };
    Case const cases[] = {
        {"WORKFLOW_PW_WAITMODEPASSWORD", "WorkflowPanel",
         [](PdCoreData& r) {
             r.Member<DtOutputMethod>().Set(PdOutputMethod_e::kSecure);
             r.Member<DtWaitModePassword>().SetVal(kOldPassword);
         },
         [](PdCoreData& r) { return std::string(r.Member<DtWaitModePassword>().Val()); }, "1234"},
        {"AUTHENTICATION_PW_ACCOUNTTRACKPASSWORD", "AuthenticationPanel",
         [](PdCoreData& r) {
             r.Member<DtAccountTrack>().Set(PdAccountTrack_e::kTrue);
             r.Member<DtAccountTrackPassword>().SetVal(kOldPassword);
         },
         [](PdCoreData& r) { return std::string(r.Member<DtAccountTrackPassword>().Val()); },
         "8765"},
    };
    PdSetSecurePrintPrompt([](wxWindow*) { return PdSecurePrintAnswer{}; });
    for (Case const& c : cases) {
        SCOPED_TRACE(c.field);
        app.GetPreferences().keyChain.SetVal(0);
        c.setUp(app.GetCoreData());
        MainDialog* const dialog = Open();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(guitest::ShowAt(dialog, wxRect(0, 0, 1024, 768)));
        MainDialog::PanelEntry* const page = dialog->FindPanelEntry(c.page);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(dialog->SelectPanel(page));
        auto* const password =
            dynamic_cast<PdCcPasswordCtrl*>(wxWindow::FindWindowByName(c.field, page->Panel()));
        ASSERT_NE(password, nullptr);
        ASSERT_TRUE(guitest::WaitUntil([&] { return password->IsShownOnScreen(); }));
        guitest::TypeOver(password->GetPasswordField(), c.typed);
        wxWindow* const reentry = password->GetConfirmationField();
        ASSERT_TRUE(guitest::WaitUntil([reentry] { return reentry->IsShownOnScreen(); }));
        ASSERT_FALSE(password->IsPasswordConfirmed());
        int const exits = ui.GetExitRequests();

        guitest::Click(dialog->FindWindow(wxID_OK));
        guitest::WaitForIdle();
        EXPECT_EQ(ui.GetExitRequests(), exits) << "the dialog stays open";
        EXPECT_EQ(dialog->GetCurrentEntry(), page) << "the field's page stays";
        wxStaticText* const problem = password->GetProblemLabel();
        ASSERT_NE(problem, nullptr);
        EXPECT_TRUE(problem->IsShownOnScreen());
        EXPECT_EQ(problem->GetLabel(), app.LocalizeFeature(L10N_MAIN_LBL_PASSWORDUNCONFIRMED));
        wxRect const field = password->GetScreenRect();
        wxRect const message = problem->GetScreenRect();
        EXPECT_LE(message.GetTop() - field.GetBottom(), field.GetHeight()) << "next to the field";
        EXPECT_EQ(message.GetLeft(), field.GetLeft());
        EXPECT_EQ(c.stored(app.GetCoreData()), kOldPassword);

        guitest::TypeOver(password->GetPasswordField(), kNewPassword);
        guitest::TypeOver(reentry, kNewPassword);
        EXPECT_FALSE(problem->IsShown()) << "gone once confirmed";
        guitest::Click(dialog->FindWindow(wxID_OK));
        ASSERT_TRUE(guitest::WaitUntil([&] { return ui.GetExitRequests() == exits + 1; }));
        EXPECT_EQ(c.stored(app.GetCoreData()), kNewPassword);
        ui.DestroyMainDialog();
        guitest::WaitForIdle();
    }
}

}  // namespace
