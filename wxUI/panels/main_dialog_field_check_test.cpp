// OK of the main dialog after the user emptied the secure-print ID and password on the Workflow
// page, by real clicks and keys: the window stays open, goes to the page and says in red under
// the first field what is wrong, then under the next; once both are filled OK ends the run and
// the record carries what was typed.

#include <wx/notebook.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <string>

#include "core/features/l10n_ids.h"
#include "core/model/core_data_members.h"
#include "wxUI/binding/password_ctrl.h"
#include "wxUI/binding/text_ctrl.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/secure_print_prompt.h"
#include "wxUI/testing/layout_check.h"
#include "wxUI/testing/typing.h"

namespace {

// The shown windows at or below `window` whose rows have less room than they need: a window that
// does not scroll is as tall and wide as its layout's minimum, one that scrolls scrolls over it.
std::string Squeezed(wxWindow* window) {
    if (!window->IsShown()) return "";
    std::string found;
    if (wxSizer* const sizer = window->GetSizer()) {
        wxSize const room = dynamic_cast<wxScrollHelperBase*>(window) != nullptr
                                ? window->GetVirtualSize()
                                : window->GetClientSize();
        wxSize const needed = sizer->GetMinSize();
        if (room.x < needed.x || room.y < needed.y)
            found += "\n  " + window->GetName().ToStdString() + ": " + std::to_string(room.x) +
                     "x" + std::to_string(room.y) + " for " + std::to_string(needed.x) + "x" +
                     std::to_string(needed.y);
    }
    for (wxWindow* child : window->GetChildren())
        if (!child->IsTopLevel()) found += Squeezed(child);
    return found;
}

class MainDialogFieldCheckTest : public MainDialogSecurePrintTest {
protected:
    MainDialogFieldCheckTest() {
        app.GetCoreData().Member<DtWaitModePassword>().SetVal("11112222");
    }

    // OK refused: the Workflow page shows, the message under `field` says `textId` where the
    // user sees it.
    void ExpectRefused(wxWindow* field, wxStaticText* problem, unsigned long textId) {
        PdExpectSaidUnder(field, problem, app.LocalizeFeature(textId));
        guitest::SaveScreenshot("main-dialog-field-problem-" + field->GetName().ToStdString(),
                                m_dialog);
    }

    // Opens the window at its opening size and goes to the Workflow page, whose secure-print
    // fields are then m_id and m_password.
    void OpenOnWorkflow() {
        m_dialog = Open();
        ASSERT_NE(m_dialog, nullptr);
        ASSERT_TRUE(guitest::ShowAt(m_dialog, wxRect(0, 0, 1024, 768)));
        m_page = m_dialog->FindPanelEntry(PdPanelName::kWorkflow);
        ASSERT_NE(m_page, nullptr);
        PdClickPanelButton(m_dialog, PdPanelName::kWorkflow);
        ASSERT_TRUE(guitest::WaitUntil([&] { return m_dialog->GetCurrentEntry() == m_page; }));
        m_id = dynamic_cast<PdCcTextCtrl*>(
            wxWindow::FindWindowByName("WORKFLOW_TXT_WAITMODESECUREPRINTID", m_page->Panel()));
        m_password = dynamic_cast<PdCcPasswordCtrl*>(
            wxWindow::FindWindowByName("WORKFLOW_PW_WAITMODEPASSWORD", m_page->Panel()));
        ASSERT_NE(m_id, nullptr);
        ASSERT_NE(m_password, nullptr);
        ASSERT_TRUE(
            guitest::WaitUntil([&] { return m_id->IsShownOnScreen() && m_id->IsEnabled(); }));
    }

    MainDialog* m_dialog = nullptr;
    MainDialog::PanelEntry* m_page = nullptr;
    PdCcTextCtrl* m_id = nullptr;
    PdCcPasswordCtrl* m_password = nullptr;
};

TEST_F(MainDialogFieldCheckTest, EmptiedSecurePrintFieldsSayWhyUntilTheyAreFilled) {
    ASSERT_NO_FATAL_FAILURE(OpenOnWorkflow());
    PdCcTextCtrl* const id = m_id;
    PdCcPasswordCtrl* const password = m_password;
    guitest::TypeOver(id, "");
    guitest::TypeOver(password->GetPasswordField(), "");
    // OK from another page.
    PdClickPanelButton(m_dialog, PdPanelName::kLayout);
    ASSERT_TRUE(guitest::WaitUntil([&] { return m_dialog->GetCurrentEntry() != m_page; }));

    ExpectOkRefused(m_dialog, m_page);
    ExpectRefused(id, id->GetProblemLabel(), L10N_MAIN_LBL_TEXTMISSING);
    EXPECT_EQ(password->GetProblemLabel(), nullptr) << "one field at a time";
    EXPECT_STREQ(app.GetCoreData().Member<DtWaitModeSecurePrintId>().Val(), "NoName");
    guitest::TypeOver(id, "ab12");
    EXPECT_FALSE(id->GetProblemLabel()->IsShown()) << "gone once long enough";

    ExpectOkRefused(m_dialog, m_page);
    // Emptied, it has nothing to type again: it asks for a character as the ID did.
    ExpectRefused(password, password->GetProblemLabel(), L10N_MAIN_LBL_TEXTMISSING);
    EXPECT_STREQ(app.GetCoreData().Member<DtWaitModePassword>().Val(), "11112222");
    guitest::TypeOver(password->GetPasswordField(), "pw12");
    guitest::TypeOver(password->GetConfirmationField(), "pw12");
    EXPECT_FALSE(password->GetProblemLabel()->IsShown()) << "gone once confirmed";

    int const exits = ui.GetExitRequests();
    guitest::Click(m_dialog->FindWindow(wxID_OK));
    EXPECT_TRUE(guitest::WaitUntil([&] { return ui.GetExitRequests() == exits + 1; }));
    EXPECT_STREQ(app.GetCoreData().Member<DtWaitModeSecurePrintId>().Val(), "ab12");
    EXPECT_STREQ(app.GetCoreData().Member<DtWaitModePassword>().Val(), "pw12");
}

// The message takes room on a page that had just enough at the window's opening size: in every
// language the rows it pushes down keep their room, on a page that scrolls to them.
TEST_F(MainDialogFieldCheckTest, RowsBelowTheMessageStayReachableInEveryLanguage) {
    for (unsigned language = 0; language <= PdLanguage_Japanese; ++language) {
        SCOPED_TRACE(testing::Message() << "language " << language);
        app.ChangeLanguage(static_cast<PdLanguage_e>(language));
        ASSERT_NO_FATAL_FAILURE(OpenOnWorkflow());
        PdCcTextCtrl* const id = m_id;
        PdCcPasswordCtrl* const password = m_password;
        guitest::TypeOver(id, "");
        guitest::TypeOver(password->GetPasswordField(), "");
        auto const expectReachable = [&](auto* field) {
            ExpectOkRefused(m_dialog, m_page);
            wxStaticText* const problem = field->GetProblemLabel();
            ASSERT_NE(problem, nullptr) << field->GetName();
            EXPECT_TRUE(problem->IsShownOnScreen());
            std::string faults = Squeezed(m_page->Panel());
            for (std::string const& fault : guitest::FindLayoutFaults(m_page->Panel()))
                faults += "\n  " + fault;
            EXPECT_EQ(faults, "") << field->GetName();
            guitest::SaveScreenshot("main-dialog-field-problem-" + std::to_string(language) + "-" +
                                        field->GetName().ToStdString(),
                                    m_dialog);
        };
        expectReachable(id);
        guitest::TypeOver(id, "ab12");
        expectReachable(password);
        ui.DestroyMainDialog();
        guitest::WaitForIdle();
    }
}

// A field below its minimum that shows the record's own text drops nothing: OK takes the
// window's settings as they are.
TEST_F(MainDialogFieldCheckTest, TheRecordsOwnShortTextIsNoReasonToRefuse) {
    app.GetCoreData().Member<DtWaitModeSecurePrintId>().SetVal("");
    ASSERT_NO_FATAL_FAILURE(OpenOnWorkflow());
    PdCcTextCtrl* const id = m_id;
    ASSERT_EQ(id->GetValue(), "");
    int const exits = ui.GetExitRequests();
    guitest::Click(m_dialog->FindWindow(wxID_OK));
    EXPECT_TRUE(guitest::WaitUntil([&] { return ui.GetExitRequests() == exits + 1; }));
    EXPECT_EQ(id->GetProblemLabel(), nullptr);
}

// A fresh user's SNMP tab: OK refuses the empty read community, whose one shown field asks
// for a character (the field for typing it again appears only once something is typed), and
// says so under it; typed, the message asks for it again; confirmed, OK ends the run.
TEST_F(MainDialogFieldCheckTest, AnEmptyCommunityAsksForACharacterUnderItsOneField) {
    app.SetPreference(PdAppConfigKey_SnmpCommunity, std::string());
    m_dialog = Open();
    ASSERT_NE(m_dialog, nullptr);
    ASSERT_TRUE(guitest::ShowAt(m_dialog, wxRect(0, 0, 1024, 768)));
    ASSERT_TRUE(PdOpenPanelByClick(m_dialog, PdPanelName::kOptions));
    MainDialog::PanelEntry const* const page = m_dialog->GetCurrentEntry();
    auto* const notebook =
        dynamic_cast<wxNotebook*>(page->Panel()->FindWindow("OPTIONS_NTB_OPTIONS"));
    ASSERT_NE(notebook, nullptr);
    auto* const community = dynamic_cast<PdCcPasswordCtrl*>(
        wxWindow::FindWindowByName("OPTIONS_PW_SNMPV12READCOMMUNITYNAME", page->Panel()));
    ASSERT_NE(community, nullptr);
    wxWindow* tab = community;
    while (tab != nullptr && tab->GetParent() != notebook) tab = tab->GetParent();
    ASSERT_NE(tab, nullptr);
    notebook->ChangeSelection(static_cast<std::size_t>(notebook->FindPage(tab)));
    ASSERT_TRUE(guitest::WaitUntil([&] { return community->IsShownOnScreen(); }));
    ASSERT_FALSE(community->GetConfirmationField()->IsShown());

    ExpectOkRefused(m_dialog, page);
    PdExpectSaidUnder(community, community->GetProblemLabel(),
                      app.LocalizeFeature(L10N_MAIN_LBL_TEXTMISSING));
    EXPECT_FALSE(community->GetConfirmationField()->IsShown()) << "one field only";
    guitest::SaveScreenshot("main-dialog-field-problem-community", m_dialog);

    guitest::TypeOver(community->GetPasswordField(), "public");
    ASSERT_TRUE(guitest::WaitUntil([&] { return community->GetConfirmationField()->IsShown(); }));
    {
        SCOPED_TRACE("typed once, with a second field to fill");
        PdExpectSaidUnder(community, community->GetProblemLabel(),
                          app.LocalizeFeature(L10N_MAIN_LBL_PASSWORDUNCONFIRMED));
    }
    guitest::TypeOver(community->GetConfirmationField(), "public");
    EXPECT_FALSE(community->GetProblemLabel()->IsShown()) << "gone once confirmed";
    int const exits = ui.GetExitRequests();
    guitest::Click(m_dialog->FindWindow(wxID_OK));
    EXPECT_TRUE(guitest::WaitUntil([&] { return ui.GetExitRequests() == exits + 1; }));
}

}  // namespace
