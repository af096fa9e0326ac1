/*
 * Drives the password control through real focus changes, key presses and native GTK input in a
 * test frame, and checks stored value, visibility, colours and events. The fixture places the
 * control above a plain text field, which serves as the next Tab stop and as the place to move the
 * focus to when a field has to be left. Two counters record the change events and the focus losses
 * that the control reports. Outside the fixture, one test uses a control on which Create was never
 * called.
 */
#include "wxUI/controls/password_ctrl.h"

#include <gtk/gtk.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include <memory>

#include "wxUI/controls/text_converters.h"
#include "wxUI/controls/text_test_support.h"
#include "wxUI/controls/text_validator.h"
#include "wxUI/testing/gui_harness.h"

// A subclass as the resources name one.
class TestSubclassPasswordCtrl : public TvCcPasswordCtrl {
    // The resource system looks up the subclass attribute by class name, which needs this run-time
    // class information.
    wxDECLARE_DYNAMIC_CLASS(TestSubclassPasswordCtrl);
};
wxIMPLEMENT_DYNAMIC_CLASS(TestSubclassPasswordCtrl, TvCcPasswordCtrl);

namespace {

using texttest::BellCounter;

const wxColour kPasswordCtrlRed(255, 0, 0);

// Password texts are compared, never printed: a failure names the field, not its text.
bool Holds(wxTextCtrl* field, const char* text) { return field->GetValue() == text; }

class PasswordCtrlTest : public guitest::FrameTest {
protected:
    void SetUp() override {
        guitest::FrameTest::SetUp();
        m_control = new TvCcPasswordCtrl;
        ASSERT_TRUE(
            m_control->Create(Panel(), wxID_ANY, wxPoint(10, 10), wxSize(400, -1), "password"));
        m_control->SetConfirmationLabel("Again:");
        m_next = new wxTextCtrl(Panel(), wxID_ANY, "", wxPoint(10, 80), wxSize(100, -1));
        // The handlers hold the counters by shared pointer, so an event that arrives late still
        // has valid memory to count in.
        auto changes = m_changes;
        auto leaves = m_leaves;
        m_control->Bind(TVCC_EVT_PASSWORD_CHANGED, [changes](wxCommandEvent&) { ++*changes; });
        // A field's own wxEVT_COMMAND_KILL_FOCUS is skipped and, being a command event, can travel
        // up to the control as well. Only events that name the control as their object are
        // counted.
        m_control->Bind(wxEVT_COMMAND_KILL_FOCUS, [leaves](wxCommandEvent& event) {
            if (dynamic_cast<TvCcPasswordCtrl*>(event.GetEventObject())) ++*leaves;
        });
        guitest::WaitForIdle();
    }

    TvCcPasswordSubCtrl* Password() const { return m_control->GetPasswordField(); }
    TvCcPasswordSubCtrl* Confirmation() const { return m_control->GetConfirmationField(); }
    bool ConfirmationShown() const {
        return Confirmation()->IsShown() && m_control->GetConfirmationLabel()->IsShown();
    }
    // Tab from the focused window; the window that holds the focus afterwards.
    wxWindow* Tab() {
        wxWindow* before = wxWindow::FindFocus();
        guitest::PressKey(WXK_TAB);
        // If the focus does not move, this records a failure but the test goes on, and the
        // caller's comparison then shows where the focus stayed.
        EXPECT_TRUE(guitest::WaitUntil([before] { return wxWindow::FindFocus() != before; }));
        return wxWindow::FindFocus();
    }

    TvCcPasswordCtrl* m_control = nullptr;
    wxTextCtrl* m_next = nullptr;
    std::shared_ptr<int> m_changes = std::make_shared<int>(0);
    std::shared_ptr<int> m_leaves = std::make_shared<int>(0);
};

TEST_F(PasswordCtrlTest, MinimumWidthsAreLimited) {
    // No minimum has been set yet, so the limits themselves come back; below, 60 is kept and 160
    // is cut to 100.
    EXPECT_EQ(m_control->GetMinSize().x, 100);
    EXPECT_EQ(Password()->GetMinSize().x, 30);
    EXPECT_EQ(Confirmation()->GetMinSize().x, 30);
    m_control->SetMinSize(wxSize(60, -1));
    Password()->SetMinSize(wxSize(20, -1));
    EXPECT_EQ(m_control->GetMinSize().x, 60);
    EXPECT_EQ(Password()->GetMinSize().x, 20);
    m_control->SetMinSize(wxSize(160, -1));
    EXPECT_EQ(m_control->GetMinSize().x, 100);
}

TEST_F(PasswordCtrlTest, SetValueFillsBothFieldsAndReportsOnlyChanges) {
    EXPECT_TRUE(m_control->GetPasswordState().IsEqual(PasswordStateFlags_e::kValid));
    m_control->SetValue("first1");
    EXPECT_EQ(*m_changes, 1);
    EXPECT_TRUE(Holds(Password(), "first1") && Holds(Confirmation(), "first1"));
    EXPECT_TRUE(m_control->GetValue() == "first1");
    // Both fields hold this text already, so no second event is sent.
    m_control->SetValue("first1");
    EXPECT_EQ(*m_changes, 1);
    EXPECT_FALSE(m_control->SetValueChecked("first1"));
    // With a maximum of 6, toolong has 7 characters and is refused, while other has 5 and is
    // taken.
    m_control->SetMaxLength(6);
    EXPECT_FALSE(m_control->SetValueChecked("toolong"));
    EXPECT_TRUE(m_control->SetValueChecked("other"));
    EXPECT_EQ(*m_changes, 2);
    // SetValue does not touch visibility; Show works it out again, and as the password equals the
    // stored value the confirmation stays hidden.
    m_control->Show(true);
    EXPECT_TRUE(Password()->IsShown());
    EXPECT_FALSE(ConfirmationShown());
}

TEST_F(PasswordCtrlTest, PasswordIsStoredOnlyWhenConfirmedAndLeft) {
    // The limits are chosen so that abc is one character too short and abcd fits.
    m_control->SetMinLength(4);
    m_control->SetMaxLength(8);
    ASSERT_TRUE(texttest::Focus(Password()));
    guitest::TypeText("abc");
    EXPECT_TRUE(ConfirmationShown());
    EXPECT_TRUE(Holds(Confirmation(), "")) << "the confirmation appears empty";
    // The password is red for its length, the confirmation because it is empty and so differs.
    EXPECT_EQ(Password()->GetBackgroundColour(), kPasswordCtrlRed);
    EXPECT_EQ(Confirmation()->GetBackgroundColour(), kPasswordCtrlRed);

    ASSERT_EQ(Tab(), Confirmation()) << "Tab goes from the password to its confirmation";
    guitest::TypeText("abc");
    EXPECT_EQ(Confirmation()->GetBackgroundColour(), kPasswordCtrlRed)
        << "shorter than the minimum";
    EXPECT_FALSE(m_control->IsPasswordConfirmed());
    ASSERT_EQ(Tab(), m_next) << "Tab goes on from the confirmation to the next control";
    // Leaving the field asks for a commit, but two matching entries of 3 characters fail the
    // minimum of 4, so the stored value stays empty.
    EXPECT_TRUE(m_control->GetValue().empty()) << "an unconfirmed password is not stored";
    EXPECT_TRUE(ConfirmationShown());

    ASSERT_TRUE(texttest::Focus(Password()));
    // Puts the caret at the end so that the letter is appended, whatever taking the focus did to
    // the selection.
    Password()->SetInsertionPointEnd();
    guitest::TypeText("d");
    // The confirmation stayed visible, so it was not emptied again and still holds abc; one more
    // letter completes it.
    ASSERT_TRUE(texttest::Focus(Confirmation()));
    Confirmation()->SetInsertionPointEnd();
    guitest::TypeText("d");
    EXPECT_NE(Password()->GetBackgroundColour(), kPasswordCtrlRed);
    EXPECT_NE(Confirmation()->GetBackgroundColour(), kPasswordCtrlRed);
    EXPECT_TRUE(m_control->IsPasswordConfirmed());
    // No field has been left since the match, so this value comes from the typed text, not from
    // the stored one.
    EXPECT_TRUE(m_control->GetValue() == "abcd")
        << "a confirmed password reads before it is stored";
    const int leavesBefore = *m_leaves;
    ASSERT_TRUE(texttest::Focus(static_cast<wxTextCtrl*>(m_next)));
    EXPECT_GE(*m_leaves, leavesBefore + 1);
    EXPECT_FALSE(ConfirmationShown()) << "stored: the confirmation goes";
    EXPECT_TRUE(m_control->GetValue() == "abcd");
    EXPECT_GT(*m_changes, 0);
}

// The stored password sits in both fields; a new one typed over it brings the confirmation empty
// whatever its minimum, and typed back the stored one needs no second entry.
TEST_F(PasswordCtrlTest, ConfirmationAppearsEmptyWhateverItsMinimumAndGoesForTheStoredPassword) {
    // stored12 has 8 characters, so it is valid under all three minimums, and with one more letter
    // it is still within the maximum of 10.
    for (unsigned long const minimum : {0ul, 2ul, 8ul}) {
        SCOPED_TRACE(minimum);
        m_control->SetMinLength(minimum);
        m_control->SetMaxLength(10);
        m_control->SetValue("stored12");
        ASSERT_TRUE(texttest::Focus(Password()));
        Password()->SetInsertionPointEnd();
        guitest::TypeText("x");
        EXPECT_TRUE(ConfirmationShown());
        EXPECT_TRUE(Holds(Confirmation(), "")) << "empty until the user types in it";
        EXPECT_FALSE(m_control->IsPasswordConfirmed());

        // Deleting the x makes the password equal to the stored one; Show then copies it into the
        // hidden confirmation, which is why the control counts as confirmed without a second
        // entry.
        guitest::PressKey(WXK_BACK);
        EXPECT_FALSE(ConfirmationShown()) << "the stored password again";
        EXPECT_TRUE(m_control->IsPasswordConfirmed());
        EXPECT_NE(Confirmation()->GetBackgroundColour(), kPasswordCtrlRed);
        EXPECT_TRUE(m_control->GetValue() == "stored12");

        guitest::TypeText("y");
        EXPECT_TRUE(Holds(Confirmation(), "")) << "emptied again as it appears again";
        ASSERT_EQ(Tab(), Confirmation());
        // The whole password has to be typed, as the confirmation was emptied when it appeared.
        guitest::TypeText("stored12y");
        EXPECT_TRUE(m_control->IsPasswordConfirmed());
        ASSERT_EQ(Tab(), m_next);
        EXPECT_TRUE(m_control->GetValue() == "stored12y");
        EXPECT_FALSE(ConfirmationShown());
    }
}

TEST_F(PasswordCtrlTest, TextTheValidatorWouldChangeIsNeverConfirmed) {
    m_control->SetValidator(*TvCcGetTextConverter(kTvCcTextNoQuotesOrBreaks));
    // ChangeValue sends no text event, so OnText cannot remove the quote first. The entries match
    // and fit the limits, which leaves the validator as the only reason to refuse them.
    for (TvCcPasswordSubCtrl* field : {Password(), Confirmation()}) field->ChangeValue("ab\"cd");
    EXPECT_FALSE(m_control->IsPasswordConfirmed());
    for (TvCcPasswordSubCtrl* field : {Password(), Confirmation()}) field->ChangeValue("abcd");
    EXPECT_TRUE(m_control->IsPasswordConfirmed());
}

TEST_F(PasswordCtrlTest, InsertedCharactersTheValidatorRemovesAreDroppedInPlace) {
    m_control->SetValidator(*TvCcGetTextConverter(kTvCcTextNoQuotesOrBreaks));
    m_control->SetValue("abcd");
    ASSERT_TRUE(texttest::Focus(Password()));
    struct Case {
        const char* name;
        int at;
        const char* result;
        long caret;
    };
    // The quote makes ab"cd or abcd" and is removed again, so the text ends as abcd and the caret
    // at 2 or 4, where it stood before the insertion.
    const Case cases[] = {{"in the middle", 2, "abcd", 2}, {"at the end", 4, "abcd", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BellCounter bells;
        // As an input method commits: straight into the native entry.
        gint position = c.at;
        gtk_editable_set_position(GTK_EDITABLE(Password()->GetHandle()), c.at);
        gtk_editable_insert_text(GTK_EDITABLE(Password()->GetHandle()), "\"", -1, &position);
        guitest::WaitForIdle();
        EXPECT_TRUE(Holds(Password(), c.result));
        EXPECT_EQ(texttest::Caret(Password()), c.caret);
        // Exactly one ring: putting the corrected text back must not count as another rejected
        // input.
        EXPECT_EQ(bells.Rings(), 1u);
    }
}

TEST_F(PasswordCtrlTest, DisablingDiscardsTypedTextAndEnablingRestoresTheStoredOne) {
    m_control->SetValue("stored1");
    ASSERT_TRUE(texttest::Focus(Password()));
    // Everything is selected so that the typing replaces the stored password.
    Password()->SelectAll();
    guitest::TypeText("new");
    EXPECT_TRUE(ConfirmationShown());
    // wxPanel::Enable returns false when nothing changes, and the stored password is put back only
    // after a real change.
    m_control->Enable();
    EXPECT_TRUE(Holds(Password(), "new")) << "enabled already: the typing stays";
    m_control->Disable();
    EXPECT_TRUE(Holds(Password(), "stored1") && Holds(Confirmation(), "stored1"));
    EXPECT_FALSE(ConfirmationShown());
    // Empties the field without a text event while the control is disabled, so the next step has
    // something to restore.
    Password()->ChangeValue("");
    m_control->Enable();
    EXPECT_TRUE(Holds(Password(), "stored1"));
}

TEST_F(PasswordCtrlTest, PasswordsCannotBeCopiedOut) {
    m_control->SetValue("secret1");
    // A known text on the clipboard shows whether one of the attempts below replaced it.
    ASSERT_TRUE(texttest::SetClipboardText("kept"));
    ASSERT_TRUE(texttest::Focus(Password()));
    Password()->SelectAll();
    guitest::PressKey('C', wxMOD_CONTROL);
    guitest::PressKey('X', wxMOD_CONTROL);
    // Copying from code has to be refused like the keyboard shortcuts.
    Password()->Copy();
    EXPECT_TRUE(texttest::ClipboardText() == "kept");
    // The cut must not have removed the selected text either.
    EXPECT_TRUE(Holds(Password(), "secret1"));
    EXPECT_FALSE(gtk_entry_get_visibility(GTK_ENTRY(Password()->GetHandle())));
    EXPECT_FALSE(gtk_entry_get_visibility(GTK_ENTRY(Confirmation()->GetHandle())));
}

TEST_F(PasswordCtrlTest, LeavingAFieldReportsTheControlLosingFocus) {
    ASSERT_TRUE(texttest::Focus(Password()));
    const int changes = *m_changes;
    ASSERT_TRUE(texttest::Focus(static_cast<wxTextCtrl*>(m_next)));
    // The field binds two kinds of focus loss to one handler; leaving it once must still give a
    // single report.
    EXPECT_EQ(*m_leaves, 1);
    // Nothing was typed, so the one further change event comes from the loss of focus alone.
    EXPECT_EQ(*m_changes, changes + 1);
}

TEST(PasswordCtrl, StateIsUnknownWithoutTheParts) {
    TvCcPasswordCtrl control;
    EXPECT_TRUE(control.GetPasswordState().IsEqual(PasswordStateFlags_e::kUnknown));
    EXPECT_FALSE(control.IsPasswordConfirmed());
    EXPECT_TRUE(control.GetValue().empty());
    // Nothing is checked after this call: it must return at its null checks instead of reaching
    // the missing fields.
    control.UpdateFromFields(0, true);
}

TEST_F(PasswordCtrlTest, MadeFromResourcesByClassAndSubclassWithTheFixedStyle) {
    // The global resource object keeps its handlers, so a static makes sure that this one is added
    // once even if the test is repeated in one process.
    static const bool s_registered = [] {
        wxXmlResource::Get()->AddHandler(new TvCcPasswordCtrlXmlHandler);
        return true;
    }();
    ASSERT_TRUE(s_registered);
    guitest::MemoryResources resources;
    // The sunken border in the first node is there to be ignored, and the second node names a
    // subclass and a tooltip.
    ASSERT_TRUE(resources.Load(
        "<object class=\"TvCcPasswordCtrl\" name=\"plain\">"
        "<style>wxSUNKEN_BORDER</style><size>200,-1</size></object>"
        "<object class=\"TvCcPasswordCtrl\" name=\"sub\" subclass=\"TestSubclassPasswordCtrl\">"
        "<tooltip>Password</tooltip></object>"));
    auto* plain = dynamic_cast<TvCcPasswordCtrl*>(
        wxXmlResource::Get()->LoadObject(Panel(), "plain", "TvCcPasswordCtrl"));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetWindowStyleFlag() & (wxSUNKEN_BORDER | wxTAB_TRAVERSAL | wxNO_BORDER),
              wxTAB_TRAVERSAL | wxNO_BORDER);
    EXPECT_EQ(plain->GetSize().x, 200);
    // kValid is set only when the parts and the sizer layout are in place, so this shows that
    // Create ran fully.
    EXPECT_TRUE(plain->GetPasswordState().IsSet(PasswordStateFlags_e::kValid));
    auto* sub = dynamic_cast<TestSubclassPasswordCtrl*>(
        wxXmlResource::Get()->LoadObject(Panel(), "sub", "TvCcPasswordCtrl"));
    ASSERT_NE(sub, nullptr);
    // The tooltip is applied by SetupWindow, after Create, and so proves that the standard window
    // properties reach a subclass too.
    EXPECT_EQ(sub->GetToolTipText(), "Password");
    EXPECT_NE(sub->GetPasswordField(), nullptr);
}

}  // namespace
