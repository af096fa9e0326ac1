/*
 * Drives the password dialog with simulated keys and clicks while its own modal loop runs. Run
 * opens the main window, arms a script and calls ShowPasswordDialog, which blocks until the
 * script, or the hook after it, has ended the dialog. Tables of cases cover the OK button, the
 * messages and the ways out; the last test goes through the main window's OK button to the stored
 * settings and the undo steps. The tests work on the fixture's app and ui, and the loops that call
 * Run repeatedly destroy the main window at the end of a pass.
 */
#include "wxUI/panels/password_dialog.h"

#include <wx/button.h>

#include <functional>
#include <memory>

#include "core/features/l10n_ids.h"
#include "core/model/core_data_members.h"
#include "wxUI/binding/password_ctrl.h"
#include "wxUI/binding/text_ctrl.h"
#include "wxUI/controls/text_converters.h"
#include "wxUI/controls/text_validator.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/secure_print_prompt.h"
#include "wxUI/testing/layout_check.h"
#include "wxUI/testing/typing.h"

namespace {

// The scripts run inside ShowPasswordDialog's call, so they hand findings out through captured
// variables or check them on the spot. The control lookups go by layout name and give null when
// the control is missing or of another class.
class PasswordDialogTest : public MainDialogTest {
protected:
    using Script = std::function<void(PasswordDialog*)>;

    // The secure-print request: letters, digits and the space, 1 to 8 of each unless told.
    static PasswordDialogRequest Request(unsigned userIdMinLength = 1,
                                         char const* initialPassword = "") {
        PasswordDialogRequest request;
        request.initialPassword = initialPassword;
        request.title = "Secure Print";
        request.info = "Enter both.";
        request.userIdLabel = "ID";
        request.passwordLabel = "Password";
        request.confirmationLabel = "Reenter";
        // Both fields share one converter, so a character refused in the identifier is refused in
        // the password as well.
        request.userIdValidator = request.passwordValidator =
            TvCcGetTextConverter(kTvCcTextLettersDigitsSpace);
        request.userIdMinLength = userIdMinLength;
        request.passwordMinLength = 1;
        request.userIdMaxLength = request.passwordMaxLength = 8;
        return request;
    }
    // Arms the script for the next password dialog: it runs inside the dialog's modal loop once
    // the dialog is on the screen; a dialog the script leaves open is ended with wxID_ABORT.
    static std::unique_ptr<guitest::ModalScript> Arm(Script const& script) {
        // The script is captured by copy: the argument may be a temporary that ends with the
        // caller's statement, while the returned hook runs it later.
        return std::make_unique<guitest::ModalScript>([script](wxDialog* shown) {
            auto* const dialog = wxDynamicCast(shown, PasswordDialog);
            EXPECT_NE(dialog, nullptr);
            EXPECT_TRUE(guitest::WaitUntil([shown] { return shown->IsShownOnScreen(); }));
            EXPECT_TRUE(guitest::WaitForLayout(shown));
            // Another kind of dialog gets no script but is still ended below, so the test fails
            // instead of blocking in the modal loop. wxID_ABORT is not wxID_OK, so
            // ShowPasswordDialog reports it as not accepted.
            if (dialog != nullptr) script(dialog);
            if (shown->IsModal()) shown->EndModal(wxID_ABORT);
        });
    }
    PasswordDialogResult Run(Script const& script,
                             PasswordDialogRequest const& request = Request()) {
        MainDialog* const main = Open();
        // Not an ASSERT, which can only be used in a function that returns void.
        EXPECT_NE(main, nullptr);
        // The hook needs a name: it has to stay alive while ShowPasswordDialog blocks in the next
        // statement.
        auto const hook = Arm(script);
        return ShowPasswordDialog(&app, main, request);
    }

    static PdCcTextCtrl* UserId(wxWindow* dialog) {
        return dynamic_cast<PdCcTextCtrl*>(dialog->FindWindow("PASSWORDPANEL_TXT_USERID"));
    }
    static PdCcPasswordCtrl* Password(wxWindow* dialog) {
        return dynamic_cast<PdCcPasswordCtrl*>(dialog->FindWindow("PASSWORDPANEL_PW_PASSWORD"));
    }
    static void TypeInto(wxTextCtrl* field, char const* text) {
        EXPECT_TRUE(guitest::FocusAndSelectAll(field));
        guitest::TypeText(text);
    }
    // Types the identifier, then the password into both entries (the second one once it shows).
    static void Fill(wxWindow* dialog, char const* id, char const* password, char const* again) {
        // An empty string means "leave alone", not "erase". Without a password the reentry is not
        // typed either, which is how an overlong initial password stays in place.
        if (*id != '\0') TypeInto(UserId(dialog), id);
        if (*password == '\0') return;
        TypeInto(Password(dialog)->GetPasswordField(), password);
        wxWindow* const reentry = Password(dialog)->GetConfirmationField();
        // The second entry appears only after the first has text. A failed ASSERT leaves Fill
        // alone, and the calling script carries on.
        ASSERT_TRUE(guitest::WaitUntil([reentry] { return reentry->IsShownOnScreen(); }));
        ASSERT_TRUE(guitest::WaitForPaint(reentry));
        TypeInto(Password(dialog)->GetConfirmationField(), again);
    }
};

// The identifier takes 3 to 8 characters here, so that one can be too short without being empty;
// a password too long can only come in as the initial one.
TEST_F(PasswordDialogTest, OkIsGreyedUnlessAnIdAndTwoEqualPasswordsWithinTheLimits) {
    // id, password and again are the keys to type; shownId and shownPassword are what the fields
    // must hold afterwards, which differs where keys are refused.
    struct Case {
        char const* what;
        char const* initialPassword;
        char const* id;
        char const* password;
        char const* again;
        bool ok;
        char const* shownId;
        char const* shownPassword;
    };
    // The first twelve rows cross three identifier states (empty, short, long enough) with four
    // password states (empty, different, too long, confirmed); only the last combination enables
    // OK. The final two rows are about refused keys: "id1234567" stops at the eighth character as
    // "id123456", and "i-d:1" loses its two signs and becomes "id1", just the minimum of 3.
    Case const kCases[] = {
        {"id empty, password empty", "", "", "", "", false, "", ""},
        {"id empty, entries differ", "", "", "pw1", "pw2", false, "", "pw1"},
        {"id empty, password too long", "abcdefghij", "", "", "", false, "", "abcdefghij"},
        {"id empty, password confirmed", "", "", "pw1", "pw1", false, "", "pw1"},
        {"id short, password empty", "", "id", "", "", false, "id", ""},
        {"id short, entries differ", "", "id", "pw1", "pw2", false, "id", "pw1"},
        {"id short, password too long", "abcdefghij", "id", "", "", false, "id", "abcdefghij"},
        {"id short, password confirmed", "", "id", "pw1", "pw1", false, "id", "pw1"},
        {"id long enough, password empty", "", "id1", "", "", false, "id1", ""},
        {"id long enough, entries differ", "", "id1", "pw1", "pw2", false, "id1", "pw1"},
        {"id long enough, password too long", "abcdefghij", "id1", "", "", false, "id1",
         "abcdefghij"},
        {"id long enough, password confirmed", "", "id1", "pw1", "pw1", true, "id1", "pw1"},
        {"a ninth character cannot be typed", "", "id1234567", "abcdefghi", "abcdefgh", true,
         "id123456", "abcdefgh"},
        {"only letters, digits and spaces", "", "i-d:1", "p_w 1", "pw 1", true, "id1", "pw 1"},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.what);
        PasswordDialogResult const result = Run(
            [&c](PasswordDialog* dialog) {
                wxWindow* const ok = dialog->FindWindow(wxID_OK);
                // Holds for the whole table, because the identifier starts empty and 0 is below
                // the minimum of 3.
                EXPECT_FALSE(ok->IsEnabled()) << "at first";
                Fill(dialog, c.id, c.password, c.again);
                EXPECT_EQ(UserId(dialog)->GetValue(), c.shownId);
                EXPECT_EQ(Password(dialog)->GetPasswordField()->GetValue(), c.shownPassword);
                EXPECT_EQ(ok->IsEnabled(), c.ok);
                // Clicked even when greyed, to show that the click has no effect then. EndModal
                // clears the modal state at once, so IsModal tells the outcome while the script is
                // still running.
                guitest::Click(ok);
                guitest::WaitForIdle();
                EXPECT_EQ(dialog->IsModal(), !c.ok) << "a greyed OK leaves the dialog open";
            },
            Request(3, c.initialPassword));
        // In a refused case the hook ended the dialog with wxID_ABORT, so the texts must come back
        // empty although the fields held some.
        EXPECT_EQ(result.accepted, c.ok ? 1 : 0);
        EXPECT_EQ(result.userId, c.ok ? c.shownId : "");
        EXPECT_EQ(result.enteredPassword, c.ok ? c.shownPassword : "");
        // Run opens the main window again on the next pass, so this pass's window goes first.
        ui.DestroyMainDialog();
    }
}

// Each field the user edits says in red under it, as wide as the field, what is wrong while it
// is; one only visited, or not yet edited, says nothing. The dialog makes room and gives it back.
// The identifier takes 3 to 8 characters.
TEST_F(PasswordDialogTest, AnEditedWrongFieldSaysWhyUnderItUntilItIsRight) {
    // The values index the script's fields array, so both must keep the same order.
    enum Into { kIntoId, kIntoPassword, kIntoAgain };
    struct Step {
        char const* what;
        Into field;
        char const* typed;  // null: the field is only clicked into
        bool idMessage;
        bool passwordMessage;
    };
    // The steps build on each other within one dialog, so their order is part of the test. Erasing
    // the identifier brings its message back although the text equals the opening one, because the
    // field already counts as edited; that message then stays on through the password steps until
    // "id2" is typed.
    Step const kSteps[] = {
        {"the password visited", kIntoPassword, nullptr, false, false},
        {"the identifier visited", kIntoId, nullptr, false, false},
        {"an identifier too short", kIntoId, "id", true, false},
        {"an identifier long enough", kIntoId, "id1", false, false},
        {"the identifier erased", kIntoId, "", true, false},
        {"a password not yet confirmed", kIntoPassword, "pw1", true, true},
        {"entries differ", kIntoAgain, "pw2", true, true},
        {"entries equal", kIntoAgain, "pw1", true, false},
        {"an identifier again", kIntoId, "id2", false, false},
    };
    PrinterDriverApp* const application = &app;
    PasswordDialogResult const result = Run(
        [&](PasswordDialog* dialog) {
            // Measured before any message shows; the later steps compare the dialog's height with
            // it.
            int const height = dialog->GetSize().y;
            wxTextCtrl* const fields[] = {UserId(dialog), Password(dialog)->GetPasswordField(),
                                          Password(dialog)->GetConfirmationField()};
            struct Message {
                char const* name;
                wxWindow* field;
                unsigned long textId;
                // Points to the flag of a Step that belongs to this message, so one loop can check
                // both messages.
                bool Step::*shown;
            };
            Message const messages[] = {
                {"PASSWORDPANEL_LBL_USERIDPROBLEM", UserId(dialog),
                 L10N_PASSWORDPANEL_LBL_USERIDMISSING, &Step::idMessage},
                {"PASSWORDPANEL_LBL_PASSWORDPROBLEM", Password(dialog),
                 L10N_MAIN_LBL_PASSWORDUNCONFIRMED, &Step::passwordMessage},
            };
            for (Message const& m : messages)
                EXPECT_FALSE(dialog->FindWindow(m.name)->IsShown()) << "at first: " << m.name;
            for (Step const& step : kSteps) {
                SCOPED_TRACE(step.what);
                wxTextCtrl* const field = fields[step.field];
                // Needed above all for the reentry field, which is not on the screen before a
                // password has been typed.
                ASSERT_TRUE(guitest::WaitUntil([field] { return field->IsShownOnScreen(); }));
                ASSERT_TRUE(guitest::WaitForPaint(field));
                // Null and the empty string differ: null only moves the focus and must raise no
                // message, while "" replaces the text with nothing.
                if (step.typed == nullptr) {
                    EXPECT_TRUE(guitest::FocusAndSelectAll(field));
                } else {
                    guitest::TypeOver(field, step.typed);
                }
                // Lets the pending events and the new layout finish before the labels and the
                // dialog's size are checked.
                guitest::WaitForIdle();
                for (Message const& m : messages) {
                    SCOPED_TRACE(m.name);
                    wxWindow* const label = dialog->FindWindow(m.name);
                    ASSERT_NE(label, nullptr);
                    bool const wrong = step.*m.shown;
                    EXPECT_EQ(label->IsShownOnScreen(), wrong);
                    if (!wrong) continue;
                    wxString said = label->GetLabel();
                    // Wrapping puts line breaks into the label, so they are turned back into
                    // spaces before the text is compared with the unwrapped one.
                    said.Replace("\n", " ");
                    EXPECT_EQ(said, application->LocalizeFeature(m.textId)) << "wrapped at spaces";
                    wxRect const under = m.field->GetScreenRect();
                    wxRect const message = label->GetScreenRect();
                    EXPECT_GE(message.GetTop(), under.GetBottom()) << "under the field";
                    // The gap is at most one field height, so the message cannot have landed below
                    // some later row. The next two checks keep it within the field's left and
                    // right edges.
                    EXPECT_LE(message.GetTop() - under.GetBottom(), under.GetHeight());
                    EXPECT_LE(message.GetRight(), under.GetRight());
                    EXPECT_GE(message.GetLeft(), under.GetLeft());
                    // The message's lower right corner lies inside the client area only if the
                    // dialog grew far enough.
                    EXPECT_TRUE(dialog->GetClientRect().Contains(
                        dialog->ScreenToClient(message.GetBottomRight())));
                }
                if (step.idMessage || step.passwordMessage) {
                    EXPECT_GT(dialog->GetSize().y, height) << "the dialog makes room";
                    guitest::SaveScreenshot(std::string("password-dialog-message-") +
                                                (step.idMessage ? "id" : "") +
                                                (step.passwordMessage ? "password" : ""),
                                            dialog);
                } else {
                    // Exact equality: a hidden message must leave no empty row behind.
                    EXPECT_EQ(dialog->GetSize().y, height) << "the dialog gives the room back";
                }
                // Compared with an empty list rather than tested for emptiness, so that a failure
                // prints the faults found.
                EXPECT_EQ(guitest::FindLayoutFaults(dialog), std::vector<std::string>{});
            }
            // The last step left an identifier of 3 characters and equal passwords, so OK is
            // enabled here and ends the dialog.
            guitest::Click(dialog->FindWindow(wxID_OK));
        },
        Request(3));
    EXPECT_EQ(result.accepted, 1);
    EXPECT_EQ(result.userId, "id2");
    EXPECT_EQ(result.enteredPassword, "pw1");
}

TEST_F(PasswordDialogTest, CancelEscapeAndTheCloseBoxReturnNothing) {
    struct Case {
        char const* what;
        void (*leave)(PasswordDialog*);
    };
    // Three routes to one result: Cancel's button event reaches OnCancel, wxDialog turns Escape
    // into a press of the Cancel button, and Close sends the event that OnClose handles.
    Case const kCases[] = {
        {"Cancel", [](PasswordDialog* d) { guitest::Click(d->FindWindow(wxID_CANCEL)); }},
        {"Escape", [](PasswordDialog*) { guitest::PressKey(WXK_ESCAPE); }},
        {"the close box", [](PasswordDialog* d) { d->Close(); }},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.what);
        int code = 0;
        PasswordDialogResult const result = Run([&](PasswordDialog* dialog) {
            // The entries are valid on purpose: they would be accepted with OK, so the empty
            // result shows that leaving this way drops them.
            Fill(dialog, "id1", "pw1", "pw1");
            c.leave(dialog);
            // Read inside the script, because the dialog is destroyed before Run returns. The
            // value -1 marks a dialog that is still open and cannot be mistaken for wxID_CANCEL.
            code = dialog->IsModal() ? -1 : dialog->GetReturnCode();
        });
        EXPECT_EQ(code, wxID_CANCEL);
        EXPECT_EQ(result.accepted, 0);
        EXPECT_TRUE(result.userId.empty());
        EXPECT_TRUE(result.enteredPassword.empty());
        ui.DestroyMainDialog();
    }
}

TEST_F(PasswordDialogTest, ASecondRequestWhileOneIsOpenIsRefusedAtOnce) {
    PrinterDriverApp* const application = &app;
    PasswordDialogResult const result = Run([application](PasswordDialog* dialog) {
        // Called from inside the first dialog's modal loop. It has to return without a loop of its
        // own, otherwise the script would wait here.
        PasswordDialogResult const second =
            ShowPasswordDialog(application, dialog, PasswordDialogTest::Request());
        EXPECT_EQ(second.accepted, 0);
        // Counts the live dialogs as well, since an empty result alone would not show that no
        // second one was created.
        int dialogs = 0;
        for (wxWindow* window : wxTopLevelWindows)
            if (wxDynamicCast(window, PasswordDialog) != nullptr) ++dialogs;
        EXPECT_EQ(dialogs, 1);
        guitest::Click(dialog->FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(result.accepted, 0);
    // The application is checked before the parent is used, so two null pointers give an empty
    // result without a dialog.
    EXPECT_EQ(ShowPasswordDialog(nullptr, nullptr, Request()).accepted, 0) << "no application";
}

TEST_F(PasswordDialogTest, AcceptedOnTheMainWindowSetsTheFourSettingsInOneUndoStep) {
    MainDialog* const main = Open();
    ASSERT_NE(main, nullptr);
    PdCoreData& record = app.GetCoreData();
    record.Member<DtOutputMethod>().Set(PdOutputMethod_e::kSecure);
    record.Member<DtPrintMode>().Set(PdPrintMode_e::kProofMode);
    record.Member<DtWaitModePassword>().SetVal("");
    // Counted after the three settings above are made, so only steps added by the main window's OK
    // make a difference.
    std::size_t const steps = app.GetUndoSteps().size();

    // Cancelled: the window stays open and nothing changes.
    {
        // The inner scope removes this hook before the next one is armed, so the second dialog
        // meets only its own script.
        auto const hook =
            Arm([](PasswordDialog* dialog) { guitest::Click(dialog->FindWindow(wxID_CANCEL)); });
        guitest::Click(main->FindWindow(wxID_OK));
        guitest::WaitForIdle();
    }
    EXPECT_EQ(ui.GetExitRequests(), 0);
    EXPECT_TRUE(main->IsShown());
    EXPECT_EQ(app.GetUndoSteps().size(), steps);
    EXPECT_TRUE(record.Member<DtPrintMode>() == PdPrintMode_e::kProofMode);

    auto const hook = Arm([](PasswordDialog* dialog) {
        Fill(dialog, "id42", "pw42", "pw42");
        EXPECT_TRUE(guitest::WaitForPaint(dialog));
        guitest::SaveScreenshot("password-dialog-en", dialog);
        guitest::Click(dialog->FindWindow(wxID_OK));
    });
    guitest::Click(main->FindWindow(wxID_OK));
    // The exit request is awaited because the dialog, the settings and the closing all follow from
    // the click. Exactly one new undo step may exist by then.
    ASSERT_TRUE(guitest::WaitUntil([&] { return ui.GetExitRequests() == 1; }));
    ASSERT_EQ(app.GetUndoSteps().size(), steps + 1);
    EXPECT_TRUE(record.Member<DtOutputMethod>() == PdOutputMethod_e::kSecure);
    EXPECT_TRUE(record.Member<DtPrintMode>() == PdPrintMode_e::kPrint);
    EXPECT_STREQ(record.Member<DtWaitModeSecurePrintId>().Val(), "id42");
    EXPECT_STREQ(record.Member<DtWaitModePassword>().Val(), "pw42");
    // The snapshot holds the state before the step: proof mode and an empty password together show
    // that a single undo takes back the mode and the password at once.
    PdCoreData const& before = app.GetUndoSteps().back().snapshot;
    EXPECT_TRUE(before.Member<DtPrintMode>() == PdPrintMode_e::kProofMode) << "one undo: all four";
    EXPECT_STREQ(before.Member<DtWaitModePassword>().Val(), "");
}

}  // namespace
