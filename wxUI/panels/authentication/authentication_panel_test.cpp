/*
 * Drives the opened panel with clicks and typed keys and compares the outcome in several places:
 * the windows, the record, the app's answer block, the stored copy and the requests the web server
 * received. A typical test scripts a reply, gathers, acts on a row and then decodes the fields
 * from the record. Tables of cases often run against a single open panel, so the order of the
 * cases matters where one starts from what the last one left. Tests of the opening itself prepare
 * the record first and then open or reopen the panel.
 */
#include "wxUI/panels/authentication/authentication_panel.h"

#include <wx/radiobut.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/stored_printer_records.h"
#include "config/config_files.h"
#include "core/features/l10n_ids.h"
#include "core/model/job_user_name.h"
#include "core/model/relay_server_settings.h"
#include "device/vorapi_reply.h"
#include "util/keychain.h"
#include "wxUI/binding/keychain_button.h"
#include "wxUI/binding/password_ctrl.h"
#include "wxUI/binding/printer_read_result.h"
#include "wxUI/panels/authentication/authentication_panel_fixture.h"

namespace {

using namespace authtest;

// Decodes the fields from the record's own bytes rather than taking them from the answer block, so
// a test sees what was really written to the settings.
std::vector<PdAuthServerControl> RecordFields(PdCoreData const& record) {
    std::vector<PdAuthServerControl> fields;
    EXPECT_TRUE(PdDecodeRelayServerSettings(record.Member<DtRelayServerSettings>().Val(),
                                            DtRelayServerSettings::kSize, fields));
    return fields;
}

TEST_F(AuthenticationPanelTest, TheSoapServicesStandInStaysHidden) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(Find("AUTHENTICATION_PNL_DUMMYFORSOAP")->IsShown());
}

// The replies follow one another in one open panel, so each case also proves that the servers and
// rows of the one before are gone: after the two rows of the enhanced server, "none" expects 0.
TEST_F(AuthenticationPanelTest, GatherFillsTheServersAndRowsOfEachAuthenticationType) {
    struct Case {
        char const* what;
        std::string reply;
        PdUserAuthentication_e authentication;
        std::vector<std::string> servers;
        std::size_t rows;
    };
    // The name with the umlaut is split into two literals because d is a hex digit: written
    // together, the escape would run on to BCd, which does not fit a char.
    Case const kCases[] = {
        {"the printer itself",
         Envelope(Capability("Device")),
         PdUserAuthentication_e::kMainBody,
         {"Not Available"},
         0},
        {"an external server",
         Envelope(Capability("Server", Servers({{1, "North"},
                                                {3,
                                                 "S\xC3\xBC"
                                                 "d"}}))),
         PdUserAuthentication_e::kExternalServer,
         {"North",
          "S\xC3\xBC"
          "d"},
         0},
        {"the enhanced server",
         RelayServer(Control("A", 1, "StringControl", "<Value>a</Value>", "Card") +
                     Control("B", 2, "NumericControl", "<Value>4</Value><Min>1</Min><Max>9</Max>")),
         PdUserAuthentication_e::kRelayServer,
         {"Not Available"},
         2},
        {"none", Envelope(Capability("None")), PdUserAuthentication_e::kOff, {"Not Available"}, 0},
    };
    ASSERT_NE(Open(), nullptr);
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.what);
        Serve(c.reply);
        ClickGather();
        EXPECT_EQ(GatherMark(), TvCcSuccessFailurePanel::kSuccess);
        EXPECT_EQ(Record().Member<DtUserAuthentication>().Enum(), c.authentication);
        EXPECT_EQ(ServerNames(), c.servers);
        EXPECT_EQ(RowCount(), c.rows);
        // The button is disabled while the printer is asked and must be usable again for the next
        // case.
        EXPECT_TRUE(Find("AUTHENTICATION_BTN_GATHER")->IsEnabled());
        EXPECT_TRUE(app.GetAuthScreenBlock().IsValid());
    }
    // One step is allowed because opening the panel can replace the default user name, which is
    // undoable; the four gathers must add none.
    EXPECT_TRUE(app.GetUndoSteps().size() <= 1u) << "answers apply without undo steps";
}

TEST_F(AuthenticationPanelTest, AFailedGatherShowsItsMarkAndChangesNothing) {
    struct Case {
        char const* what;
        // A plain function pointer suffices, as the lambdas capture nothing.
        void (*fail)();
    };
    // The failures lie at three levels: a proper SOAP fault, a page that is no envelope at all,
    // and an HTTP error status.
    Case const kCases[] = {
        {"a fault", [] { Serve(Fault("Busy")); }},
        {"no SOAP envelope", [] { Serve("<html/>"); }},
        {"an error page", [] { Web().Script(kServicePath, WebRaw("HTTP/1.0 503 No\r\n\r\n")); }},
    };
    ASSERT_NE(Open(), nullptr);
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.what);
        // Each case begins with a gather that works, so there is a row, a stored answer and a
        // valid block that the failure could damage.
        Serve(RelayServer(Control("A", 1, "StringControl", "<Value>kept</Value>", "Card")));
        ClickGather();
        ASSERT_EQ(GatherMark(), TvCcSuccessFailurePanel::kSuccess);
        // Adds an undo step, so that there is a snapshot to compare and calling back() on the
        // steps is valid.
        app.SetValueWithUndo<DtNumCopies>(3);
        PdCoreData const before = Record();
        PdCoreData const snapshot = app.GetUndoSteps().back().snapshot;
        PdAuthServerInfo const answer = app.GetAuthScreenBlock();
        PdAuthServerInfo stored;
        ASSERT_TRUE(PdLoadUserAuthenticationSettings(app.GetConfig(0), stored));
        // The pointer is kept, not the text: a rebuild would put a new window with the same label
        // in its place, and only the pointer tells them apart.
        wxWindow* const row = Row(0);

        c.fail();
        ClickGather();
        EXPECT_EQ(GatherMark(), TvCcSuccessFailurePanel::kFailure);
        // The mark says why beside it, in the window's language.
        EXPECT_EQ(Find("AUTHENTICATION_PNL_RESULT")->GetToolTipText(),
                  PdPrinterReadFailureText(app));
        EXPECT_FALSE(Find("AUTHENTICATION_PNL_RESULT")->GetToolTipText().empty());
        // Compares the record byte by byte, so a change to a setting the test does not name is
        // noticed too.
        EXPECT_EQ(std::memcmp(&Record(), &before, sizeof before), 0) << "no setting changed";
        EXPECT_EQ(std::memcmp(&app.GetUndoSteps().back().snapshot, &snapshot, sizeof snapshot), 0);
        // The block in memory and the copy in the configuration are checked apart, since a gather
        // that gave up halfway could have changed just one of them.
        EXPECT_EQ(app.GetAuthScreenBlock().Bytes(), answer.Bytes());
        PdAuthServerInfo storedAfter;
        ASSERT_TRUE(PdLoadUserAuthenticationSettings(app.GetConfig(0), storedAfter));
        EXPECT_EQ(storedAfter.Bytes(), stored.Bytes());
        EXPECT_EQ(Row(0), row) << "the rows stay";
        EXPECT_EQ(Record().Member<DtUserAuthentication>().Enum(),
                  PdUserAuthentication_e::kRelayServer);
    }
}

TEST_F(AuthenticationPanelTest, VerifyReportsEveryAnswerOfThePrinter) {
    struct Case {
        std::string reply;
        unsigned long textId;
    };
    // Each fault word has a text of its own; an unknown word and a reply of Nack without a fault
    // share the general MSG424.
    Case const kCases[] = {
        {LoginAck(), L10N_LBL_AUTHENTICATION_MSG420},
        {Fault("AuthIllegalAccount"), L10N_LBL_AUTHENTICATION_MSG425},
        {Fault("AuthAccessDenied"), L10N_LBL_AUTHENTICATION_MSG426},
        {Fault("AuthIllegalPassword"), L10N_LBL_AUTHENTICATION_MSG427},
        {Fault("AuthServerSettingError"), L10N_LBL_AUTHENTICATION_MSG428},
        {Fault("AuthDnsServerError"), L10N_LBL_AUTHENTICATION_MSG429},
        {Fault("AuthServerNotFound"), L10N_LBL_AUTHENTICATION_MSG430},
        {Fault("AuthServerAuthFailure"), L10N_LBL_AUTHENTICATION_MSG431},
        {Fault("AuthServerError"), L10N_LBL_AUTHENTICATION_MSG432},
        {Fault("AuthServerBusy"), L10N_LBL_AUTHENTICATION_MSG433},
        {Fault("AuthNotAllowedAuthSetting"), L10N_LBL_AUTHENTICATION_MSG434},
        {Fault("AuthNotFoundTrack"), L10N_LBL_AUTHENTICATION_MSG435},
        {Fault("AuthAccessDeniedTrack"), L10N_LBL_AUTHENTICATION_MSG436},
        {Fault("AuthIllegalPasswordTrack"), L10N_LBL_AUTHENTICATION_MSG437},
        {Fault("SomethingElse"), L10N_LBL_AUTHENTICATION_MSG424},
        {Envelope("<m:AppResLogin xmlns:m=\"urn:m\"><Result><ResultInfo>Nack</ResultInfo>"
                  "</Result></m:AppResLogin>"),
         L10N_LBL_AUTHENTICATION_MSG424},
    };
    // With user authentication and account track both off the Verify button is disabled, and the
    // clicks below would do nothing.
    Record().Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kMainBody);
    ASSERT_NE(Open(), nullptr);
    // Lives through the whole loop, so the boxes add up and the newest one belongs to the current
    // case.
    MessageBoxes boxes;
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.textId);
        Serve(c.reply);
        PdCoreData const before = Record();
        guitest::Click(Find("AUTHENTICATION_BTN_VERIFY"));
        // Checked before back() is called, which needs at least one box.
        ASSERT_FALSE(boxes.All().empty());
        MessageBoxes::Shown const& shown = boxes.All().back();
        bool const ok = c.textId == L10N_LBL_AUTHENTICATION_MSG420;
        EXPECT_EQ(shown.message, app.LocalizeFeature(c.textId));
        EXPECT_EQ(shown.caption, "Authentication");
        EXPECT_NE(shown.style & (ok ? wxICON_INFORMATION : wxICON_ERROR), 0);
        EXPECT_EQ(VerifyMark(),
                  ok ? TvCcSuccessFailurePanel::kSuccess : TvCcSuccessFailurePanel::kFailure);
        EXPECT_EQ(std::memcmp(&Record(), &before, sizeof before), 0) << "Verify sets nothing";
    }
    // One box for each case: no answer is passed over in silence and none is reported twice.
    EXPECT_EQ(boxes.All().size(), std::size(kCases));
    // The last case left the failure mark showing; a refresh of the panel must clear it.
    m_panel->RefreshPanel(false);
    EXPECT_EQ(VerifyMark(), TvCcSuccessFailurePanel::kNothing);
}

TEST_F(AuthenticationPanelTest, TheLoginCarriesWhatTheSettingsSay) {
    struct Case {
        char const* what;
        PdUserAuthentication_e authentication;
        bool publicUser;
        bool accountTrack;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // The record holds a name, passwords and a server throughout, and the mode alone changes. The
    // absent parts show that values which do not apply stay out: a public user's login has neither
    // "ann" nor "pw1".
    Case const kCases[] = {
        {"a public user of the printer",
         PdUserAuthentication_e::kMainBody,
         true,
         false,
         {"<UserType>Public</UserType>", "<TimeOut>10</TimeOut>"},
         {"<UserName>", "<Password>", "<ServerIndex>", "<CustomSetting>"}},
        {"a user of an external server",
         PdUserAuthentication_e::kExternalServer,
         false,
         true,
         {"<UserType>User</UserType>", "<UserName>ann</UserName>", "<Password>pw1</Password>",
          "<ServerIndex>3</ServerIndex>", "<TrackName>acc</TrackName>",
          "<TrackPassword>tp</TrackPassword>"},
         {"<CustomSetting>"}},
        {"the enhanced server's fields",
         PdUserAuthentication_e::kRelayServer,
         false,
         false,
         {"<CustomSetting><Id>SCR</Id>", "<Value>card7</Value>"},
         {"<OperatorInfo>", "<UserName>"}},
    };
    Serve(RelayServer(Control("A", 1, "StringControl", "<Value>card7</Value>", "Card")));
    // Comes before the settings are written, because a gather applies the printer's answer to the
    // record. It also leaves the screen "SCR" and the value "card7" in the answer block for the
    // third case.
    ASSERT_TRUE(app.GatherUserAuthenticationSettings());
    Record().Member<DtUserAuthenticationUserName>().SetVal("ann");
    Record().Member<DtUserAuthenticationPassword>().SetVal("pw1");
    Record().Member<DtAccountTrackDepartmentName>().SetVal("acc");
    Record().Member<DtAccountTrackPassword>().SetVal("tp");
    // A server is known by its number in the printer's list, so the number is cast to the
    // setting's type.
    Record().Member<DtUserAuthenticationServer>().Set(static_cast<PdUserAuthenticationServer_e>(3));
    ASSERT_NE(Open(), nullptr);
    MessageBoxes boxes;
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.what);
        Record().Member<DtUserAuthentication>().Set(c.authentication);
        Record().Member<DtUserAuthenticationPublic>().Set(
            c.publicUser ? PdUserAuthenticationPublic_e::kTrue
                         : PdUserAuthenticationPublic_e::kFalse);
        Record().Member<DtAccountTrack>().Set(c.accountTrack ? PdAccountTrack_e::kTrue
                                                             : PdAccountTrack_e::kFalse);
        // Forgets the previous case's requests, so that requests[0] is the login of this one.
        Web().ClearRequests();
        Serve(LoginAck());
        wxCommandEvent click(wxEVT_BUTTON);
        click.SetEventObject(Find("AUTHENTICATION_BTN_VERIFY"));
        // The record is written directly here, without telling the panel, so the event goes
        // straight to the handler and does not depend on the button's state.
        Find("AUTHENTICATION_BTN_VERIFY")->GetEventHandler()->ProcessEvent(click);
        std::vector<std::string> const requests = ServiceRequests();
        // An assertion and not an expectation, because the lines below index the first request.
        ASSERT_EQ(requests.size(), 2u) << "login, then logout";
        for (std::string const& part : c.present)
            EXPECT_NE(requests[0].find(part), std::string::npos) << part;
        for (std::string const& part : c.absent)
            EXPECT_EQ(requests[0].find(part), std::string::npos) << part;
        for (WebRequest const& request : Web().Requests()) {
            if (request.target == kServicePath) {
                // The logins carry passwords, so each request to the service must have come over
                // TLS.
                EXPECT_TRUE(request.tls);
            }
        }
    }
}

TEST_F(AuthenticationPanelTest, VerifySendsNoPasswordToAPrinterWithoutTls) {
    // Replaces the description from SetUp: the service is now offered over plain HTTP only.
    ServeDescription(false);
    Serve(LoginAck());
    Record().Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kMainBody);
    Record().Member<DtUserAuthenticationPassword>().SetVal("secret9");
    ASSERT_NE(Open(), nullptr);
    MessageBoxes boxes;
    guitest::Click(Find("AUTHENTICATION_BTN_VERIFY"));
    // A good login reply is scripted, so an empty list means that the client itself refused to
    // ask, not that the printer failed.
    EXPECT_TRUE(ServiceRequests().empty());
    // Looks through all requests and not just those to the service, as the description is still
    // fetched without TLS being offered.
    for (WebRequest const& request : Web().Requests())
        EXPECT_EQ(request.bytes.find("secret9"), std::string::npos);
    ASSERT_EQ(boxes.All().size(), 1u);
    // The user gets the general failure text, the same as for an unknown fault.
    EXPECT_EQ(boxes.All()[0].message, app.LocalizeFeature(L10N_LBL_AUTHENTICATION_MSG424));
    EXPECT_NE(boxes.All()[0].style & wxICON_ERROR, 0);
    EXPECT_EQ(VerifyMark(), TvCcSuccessFailurePanel::kFailure);
}

TEST_F(AuthenticationPanelTest, VerifyIsOffWhileNeitherUserNorAccountIsAuthenticated) {
    struct Case {
        PdUserAuthentication_e authentication;
        PdAccountTrack_e track;
        bool enabled;
    };
    // The last case repeats the first, to show that the button goes off again after it has been
    // on.
    Case const kCases[] = {
        {PdUserAuthentication_e::kOff, PdAccountTrack_e::kFalse, false},
        {PdUserAuthentication_e::kOff, PdAccountTrack_e::kTrue, true},
        {PdUserAuthentication_e::kMainBody, PdAccountTrack_e::kFalse, true},
        {PdUserAuthentication_e::kOff, PdAccountTrack_e::kFalse, false},
    };
    ASSERT_NE(Open(), nullptr);
    for (Case const& c : kCases) {
        // Set through the app rather than in the record, because the button follows changes the
        // app announces.
        app.SetValueWithUndo<DtUserAuthentication>(c.authentication);
        app.SetValueWithUndo<DtAccountTrack>(c.track);
        EXPECT_EQ(Find("AUTHENTICATION_BTN_VERIFY")->IsEnabled(), c.enabled)
            << static_cast<int>(c.authentication) << static_cast<int>(c.track);
    }
}

TEST_F(AuthenticationPanelTest, RowsOfEveryKindWithTheirNamesAndStates) {
    // Six controls give five rows. "Note" has usage 2 and gets a row that is hidden, "Pick" has
    // edit 4 and is read-only, and the date and time control at the end gets none.
    std::string const controls =
        Control("S", 1, "StringControl", "<Value>abc</Value><Max>8</Max>", "Card") +
        Control("N", 2, "NumericControl", "<Value>12</Value><Min>10</Min><Max>99</Max>", "Count") +
        Control("T", 3, "ToggleControl",
                "<TrueButtonName>On</TrueButtonName><FalseButtonName>Off</FalseButtonName>"
                "<Value>True</Value>") +
        Control("X", 7, "TextControl", "<Value>read me</Value>", "Note", 2) +
        Control("L", 6, "StaticSelectionControl",
                "<Value>b</Value><SelectionList><ArraySize>2</ArraySize><Selection><Id>a</"
                "Id><Name>Alpha</Name>"
                "</Selection><Selection><Id>b</Id><Name>Beta</Name></Selection>"
                "</SelectionList>",
                "Pick", 1, 4) +
        Control("D", 4, "DateAndTimeControl", "<Value>1</Value>", "When");
    Serve(RelayServer(controls));
    ASSERT_NE(Open(), nullptr);
    ClickGather();
    ASSERT_EQ(GatherMark(), TvCcSuccessFailurePanel::kSuccess);
    struct Case {
        unsigned long index;
        wxClassInfo const* kind;
        char const* label;  // null: no label window
        bool shown;
        bool enabled;
    };
    // The toggle at index 2 has no label window: its row is a panel holding the two radio buttons,
    // which carry the names themselves.
    Case const kCases[] = {
        {0, wxCLASSINFO(PdCcTextCtrl), "Card", true, true},
        {1, wxCLASSINFO(PdCcTextCtrl), "Count", true, true},
        {2, wxCLASSINFO(wxPanel), nullptr, true, true},
        {3, wxCLASSINFO(wxStaticText), "Note", false, true},
        {4, wxCLASSINFO(PdCcSoapChoice), "Pick", true, false},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.index);
        wxWindow* const control = Row(c.index);
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->IsKindOf(c.kind));
        EXPECT_EQ(control->IsShown(), c.shown);
        EXPECT_EQ(control->IsEnabled(), c.enabled);
        wxWindow* const label = Row(c.index, true);
        EXPECT_EQ(label != nullptr, c.label != nullptr);
        if (label != nullptr) {
            EXPECT_EQ(label->GetLabel(), c.label);
        }
    }
    EXPECT_EQ(Row(5), nullptr) << "a date and time gets no row";
    EXPECT_EQ(Row(5, true), nullptr);
    auto* const choice = dynamic_cast<PdCcSoapChoice*>(Row(4));
    ASSERT_EQ(choice->GetItemCount(), 2u);
    // The value "b" is the id of the second entry, so position 1 is selected; the shown name
    // "Beta" plays no part in the match.
    EXPECT_EQ(choice->GetSelection(), 1);
    // The first radio button stands for true, and the control came with the value True.
    EXPECT_TRUE(dynamic_cast<wxRadioButton*>(Row(2)->GetChildren()[0])->GetValue());
    EXPECT_EQ(Row(0)->GetPosition().y < Row(1)->GetPosition().y, true) << "rows in list order";

    // A public user edits no field; the read-only one stays disabled afterwards.
    app.SetValueWithUndo<DtUserAuthenticationPublic>(PdUserAuthenticationPublic_e::kTrue);
    // Index 3 is left out, as the hidden static text has nothing to edit.
    for (unsigned long index : {0ul, 1ul, 2ul, 4ul}) EXPECT_FALSE(Row(index)->IsEnabled()) << index;
    EXPECT_FALSE(Row(0, true)->IsEnabled());
    app.SetValueWithUndo<DtUserAuthenticationPublic>(PdUserAuthenticationPublic_e::kFalse);
    for (unsigned long index : {0ul, 1ul, 2ul}) EXPECT_TRUE(Row(index)->IsEnabled()) << index;
    EXPECT_FALSE(Row(4)->IsEnabled());

    // A new gather shows the new fields and none of the old.
    Serve(RelayServer(Control("Z", 2, "NumericControl", "<Value>1</Value>", "Zone"), "SCR2", 2));
    ClickGather();
    // Five rows went and one came. A leftover row with index 1 would make the count 2.
    EXPECT_EQ(RowCount(), 1u);
    EXPECT_EQ(Row(0, true)->GetLabel(), "Zone");
}

TEST_F(AuthenticationPanelTest, NumberFieldsTakeTheirWholeNumberWithinTheirRange) {
    struct Case {
        char const* typed;
        char const* shown;
        std::int32_t stored;
    };
    // The range is 10 to 99 and the order counts. 5 rises to 10, 150 falls to 99, "042" and "15.7"
    // become 42 and 15, and the empty text brings back the 15 of the case before. The long
    // negative number does not fit 32 bits and still ends at the minimum.
    Case const kCases[] = {
        {"5", "10", 10}, {"150", "99", 99}, {"042", "42", 42},          {"15.7", "15", 15},
        {"", "15", 15},  {"77", "77", 77},  {"-99999999999", "10", 10},
    };
    Serve(RelayServer(
        Control("N", 2, "NumericControl", "<Value>12</Value><Min>10</Min><Max>99</Max>", "Count")));
    ASSERT_NE(Open(), nullptr);
    ClickGather();
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.typed);
        auto* const field = dynamic_cast<PdCcTextCtrl*>(Row(0));
        ASSERT_NE(field, nullptr);
        guitest::TypeOver(field, c.typed);
        // The number is brought into its range when the field is left, so the checks must wait for
        // the Tab.
        LeaveField();
        EXPECT_EQ(field->GetValue(), c.shown);
        // The record has to hold the corrected number, not the text as it was typed.
        std::vector<PdAuthServerControl> const fields = RecordFields(Record());
        ASSERT_EQ(fields.size(), 1u);
        EXPECT_EQ(fields[0].Number(), c.stored);
    }
}

TEST_F(AuthenticationPanelTest, TextTogglesAndSelectionsWriteTheirFieldAndTheSettings) {
    std::string selections;
    for (int k = 0; k < 25; ++k)
        selections += "<Selection><Id>i" + std::to_string(k) + "</Id><Name>Item " +
                      std::to_string(k) + "</Name></Selection>";
    // The limits are set to be met: the text fields take 8 characters, the second one is masked by
    // its display type, and the selection's value "nothing" matches none of the 25 ids.
    Serve(RelayServer(
        Control("S", 1, "StringControl", "<Value></Value><Max>8</Max>", "Card") +
        Control("P", 1, "StringControl",
                "<Value>old</Value><DisplayType>2</DisplayType><Max>8</Max>", "Pin") +
        Control("T", 3, "ToggleControl",
                "<TrueButtonName>On</TrueButtonName><FalseButtonName>Off</FalseButtonName>"
                "<Value>True</Value>") +
        Control("L", 6, "StaticSelectionControl",
                "<Value>nothing</Value><SelectionList><ArraySize>25</ArraySize>" + selections +
                    "</SelectionList>")));
    ASSERT_NE(Open(), nullptr);
    ClickGather();
    ASSERT_EQ(RowCount(), 4u);
    // Counted after the gather, so that the comparison at the end covers the edits alone.
    std::size_t const steps = app.GetUndoSteps().size();

    guitest::TypeOver(Row(0), "123456789");
    EXPECT_EQ(dynamic_cast<PdCcTextCtrl*>(Row(0))->GetValue(), "12345678") << "no ninth character";
    // Read without leaving the field: a text reaches the settings while it is being typed.
    EXPECT_EQ(RecordFields(Record())[0].TextValue(), "12345678");

    auto* const pin = dynamic_cast<PdCcSoapPasswordCtrl*>(Row(1));
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->GetConfirmationLabel()->GetLabel(), "Reenter");
    // The field for the second entry appears only once the first has been changed, so the helper
    // waits until it is visible and painted before typing. The click on row 0 takes the focus away
    // and so ends the entry.
    auto const typePin = [this, pin](char const* first, char const* second) {
        guitest::TypeOver(pin->GetPasswordField(), first);
        wxWindow* const reentry = pin->GetConfirmationField();
        ASSERT_TRUE(guitest::WaitUntil([reentry] { return reentry->IsShownOnScreen(); }));
        ASSERT_TRUE(guitest::WaitForPaint(reentry));
        guitest::TypeOver(reentry, second);
        guitest::Click(Row(0));
    };
    typePin("new1", "new2");
    // Two different entries leave the old value in the settings, so a mistyped password is never
    // half stored.
    EXPECT_EQ(RecordFields(Record())[1].TextValue(), "old") << "not confirmed";
    typePin("new1", "new1");
    EXPECT_EQ(RecordFields(Record())[1].TextValue(), "new1");

    // The second radio button stands for false, which the field keeps as 0 in its first value
    // byte.
    guitest::Click(Row(2)->GetChildren()[1]);
    EXPECT_EQ(RecordFields(Record())[2].value[0], 0);

    auto* const choice = dynamic_cast<PdCcSoapChoice*>(Row(3));
    EXPECT_EQ(choice->GetItemCount(), 20u) << "the first 20 of 25";
    EXPECT_EQ(choice->GetSelection(), 0) << "no item matches: the first";
    choice->SetSelection(7, true);
    // The settings keep the id of the chosen entry, "i7", and not its shown name "Item 7".
    EXPECT_EQ(RecordFields(Record())[3].TextValue(), "i7");
    EXPECT_EQ(app.GetUndoSteps().size(), steps) << "the fields apply without undo steps";
}

TEST_F(AuthenticationPanelTest, BadAnswersAreRefusedBeforeAnyLoop) {
    ASSERT_NE(Open(), nullptr);
    PdAuthServerInfo::Bytes_t bytes = PdAuthServerInfo().Bytes();
    // The control count sits at byte 45, the server count at byte 18,185.
    auto const withCounts = [&bytes](std::uint64_t controls, std::uint64_t servers) {
        PdAuthServerInfo::Bytes_t changed = bytes;
        // memcpy is needed because byte 45 is no aligned address for a 64-bit number; the same
        // goes for byte 18,185.
        std::memcpy(changed.data() + 45, &controls, sizeof controls);
        std::memcpy(changed.data() + 18185, &servers, sizeof servers);
        return changed;
    };
    // Six controls are accepted in the test of the row kinds; seven are refused, and no row is
    // built for the part that would fit.
    app.GetAuthScreenBlock() = withCounts(7, 0);
    EXPECT_FALSE(m_panel->RebuildDeviceFields());
    EXPECT_EQ(RowCount(), 0u);
    app.GetAuthScreenBlock() = withCounts(0, 21);
    EXPECT_FALSE(m_panel->FillServerChoice());
    EXPECT_EQ(ServerChoice()->GetItemCount(), 0u);
    // The largest 64-bit count shows that the limit is checked on the raw number, before it could
    // be cut to a smaller type.
    app.GetAuthScreenBlock() = withCounts(0, UINT64_MAX);
    EXPECT_FALSE(m_panel->FillServerChoice());

    // A field whose texts fill their bytes without terminator and whose limits cross.
    PdAuthServerControl field{};
    field.type = PdAuthControlType_Text;
    std::memset(field.displayName, 'L', sizeof field.displayName);
    std::memset(field.value, 'v', 257);
    field.value[522] = 9;  // minimum above
    field.value[523] = 4;  // the maximum
    PdAuthServerControl number{};
    number.type = PdAuthControlType_Number;
    // The two numbers are copied as a pair, the minimum first, into the number field's value bytes
    // at offset 12.
    std::int32_t const limits[] = {50, 7};  // minimum above the maximum
    std::memcpy(number.value + 12, limits, sizeof limits);
    PdAuthServerInfo answer;
    answer.SetControls({field, number});
    app.GetAuthScreenBlock() = answer;
    ASSERT_TRUE(m_panel->RebuildDeviceFields());
    // The label is cut at the 32 bytes of the name field, although no terminator follows them.
    EXPECT_EQ(Row(0, true)->GetLabel(), wxString(32, 'L'));
    EXPECT_EQ(dynamic_cast<PdCcTextCtrl*>(Row(0))->GetMaxLength(), 4u);
    // When a text's limits cross, the maximum wins: the minimum of 9 is lowered to 4, or no text
    // could ever satisfy both.
    EXPECT_EQ(dynamic_cast<PdCcTextCtrl*>(Row(0))->GetMinLength(), 4u);
    guitest::TypeOver(Row(1), "3");
    LeaveField();
    // For a number whose limits cross, the minimum wins instead: 3 is raised to 50 and not held
    // down to 7.
    EXPECT_EQ(dynamic_cast<PdCcTextCtrl*>(Row(1))->GetValue(), "50");
}

TEST_F(AuthenticationPanelTest, AStoredAnswerIsTakenUpOnlyWhenItFitsTheSettings) {
    struct Case {
        char const* what;
        unsigned char server;
        bool taken;
    };
    // The stored list holds servers 1 and 3. A setting of 3 fits it and the answer is taken up; a
    // setting of 2 names no stored server, so the whole answer is forgotten.
    Case const kCases[] = {{"the listed server 3", 3, true}, {"server 2, not listed", 2, false}};
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.what);
        PdAuthServerInfo stored;
        stored.SetAuthenticationType(3);
        PdAuthServer first{1, "One"};
        PdAuthServer second{3, "Three"};
        stored.SetServers({first, second});
        // Written to the configuration directly, without a gather, so that only the opening of the
        // panel decides what becomes of it.
        PdSaveUserAuthenticationSettings(app.GetConfig(0), stored);
        Record().Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kExternalServer);
        Record().Member<DtUserAuthenticationServer>().Set(
            static_cast<PdUserAuthenticationServer_e>(c.server));
        // Makes an undo step while the external server is still set, so the check at the end can
        // see whether the snapshots are corrected as well.
        app.SetValueWithUndo<DtNumCopies>(2);
        Reopen();
        PdAuthServerInfo kept;
        // Loading succeeds only while the answer is still stored, so its result tells whether the
        // panel forgot it.
        EXPECT_EQ(PdLoadUserAuthenticationSettings(app.GetConfig(0), kept), c.taken);
        EXPECT_EQ(app.GetAuthScreenBlock().IsValid(), c.taken);
        if (c.taken) {
            EXPECT_EQ(ServerNames(), (std::vector<std::string>{"One", "Three"}));
            // The selection is a position and not a server number: server 3 is the second item, at
            // position 1.
            EXPECT_EQ(ServerChoice()->GetSelection(), 1);
            EXPECT_EQ(Record().Member<DtUserAuthentication>().Enum(),
                      PdUserAuthentication_e::kExternalServer);
            continue;
        }
        EXPECT_EQ(ServerNames(), (std::vector<std::string>{"Not Available"}));
        EXPECT_EQ(Record().Member<DtUserAuthentication>().Enum(), PdUserAuthentication_e::kOff);
        ASSERT_FALSE(app.GetUndoSteps().empty());
        // Dropping the answer must reach the undo steps too; otherwise one undo would bring back a
        // server authentication that has no server list.
        EXPECT_EQ(app.GetUndoSteps().back().snapshot.Member<DtUserAuthentication>().Enum(),
                  PdUserAuthentication_e::kOff)
            << "undo brings no server authentication back";
    }
}

TEST_F(AuthenticationPanelTest, TheServerChoiceNeverStoresAnIndexTheSettingCannotHold) {
    Serve(Envelope(Capability("Server", Servers({{1, "One"}, {259, "Wide"}, {5, "Five"}}))));
    Record().Member<DtUserAuthenticationServer>().Set(static_cast<PdUserAuthenticationServer_e>(3));
    ASSERT_NE(Open(), nullptr);
    ClickGather();
    ASSERT_EQ(ServerNames(), (std::vector<std::string>{"One", "Wide", "Five"}));
    PdCcSoapChoice* const choice = ServerChoice();
    // 259 cut to one byte would be 3, the value of the setting. No selection here shows that the
    // full index was compared.
    EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND) << "server 3 is not listed";
    EXPECT_EQ(Record().Member<DtUserAuthenticationServer>().Enum(),
              PdValueOfNumber<DtUserAuthenticationServer>(3))
        << "and stays";
    EXPECT_TRUE(choice->IsValueDisabled(259));
    choice->SetSelection(1, true);
    EXPECT_EQ(Record().Member<DtUserAuthenticationServer>().Enum(),
              PdValueOfNumber<DtUserAuthenticationServer>(3))
        << "259 is never cut to 3";
    // Server 5 fits into the setting, so choosing it is stored as usual.
    choice->SetSelection(2, true);
    EXPECT_EQ(Record().Member<DtUserAuthenticationServer>().Enum(),
              PdValueOfNumber<DtUserAuthenticationServer>(5));
    // Turning authentication off and on again disables and enables the choice, which must not lose
    // track of the greyed server.
    app.SetValueWithUndo<DtUserAuthentication>(PdUserAuthentication_e::kOff);
    app.SetValueWithUndo<DtUserAuthentication>(PdUserAuthentication_e::kExternalServer);
    EXPECT_TRUE(choice->IsValueDisabled(259)) << "still greyed after the choice was enabled";
}

TEST_F(AuthenticationPanelTest, TheDefaultUserNameIsReplacedOnceByTheUsers) {
    // Fixes the name that is found for the current user, so the result does not depend on who runs
    // the test.
    PdSetPdeUserNameSource([] { return std::string("dialog user"); });
    ASSERT_NE(Open(), nullptr);
    EXPECT_STREQ(Record().Member<DtUserAuthenticationUserName>().Val(), "dialog user");
    ASSERT_EQ(app.GetUndoSteps().size(), 1u);
    // The one step's snapshot still has the default, the single byte 0xFF, so undo brings the
    // default back.
    EXPECT_STREQ(app.GetUndoSteps().back().snapshot.Member<DtUserAuthenticationUserName>().Val(),
                 "\xFF");
    // A name that is not the default must come through a reopening untouched, even with a name
    // source in place.
    Record().Member<DtUserAuthenticationUserName>().SetVal("set before");
    Reopen();
    EXPECT_STREQ(Record().Member<DtUserAuthenticationUserName>().Val(), "set before");
    // The source is set by a free function and not through the fixture, so it is taken back here
    // to keep "dialog user" out of later tests.
    PdSetPdeUserNameSource(nullptr);
}

TEST_F(AuthenticationPanelTest, ALanguageChangeRelabelsAndAsksTheEnhancedServerAgain) {
    ASSERT_NE(Open(), nullptr);
    app.ChangeLanguage(PdLanguage_German);
    // The item is translated from the app's own texts, which needs no printer.
    EXPECT_EQ(ServerNames(), (std::vector<std::string>{"Nicht verf\xC3\xBCgbar"}));
    EXPECT_TRUE(ServiceRequests().empty()) << "no enhanced server: nothing asked";

    Serve(RelayServer(Control("A", 2, "NumericControl", "<Value>1</Value>", "Zahl")));
    ClickGather();
    // Drops the requests of the gather, so that those found below can only come from the language
    // change.
    Web().ClearRequests();
    Serve(RelayServer(Control("A", 2, "NumericControl", "<Value>1</Value>", "Number"), "SCR", 2));
    app.ChangeLanguage(PdLanguage_USEnglish);
    EXPECT_FALSE(ServiceRequests().empty());
    // The labels of the field rows come from the printer's reply, so the new text proves that the
    // rows were rebuilt from it.
    EXPECT_EQ(Row(0, true)->GetLabel(), "Number");
}

TEST_F(AuthenticationPanelTest, AnEditPendingAcrossARegatherChangesNothingOfTheNewAnswer) {
    Serve(
        RelayServer(Control("A", 1, "StringControl", "<Value>first</Value><Max>20</Max>", "Card")));
    ASSERT_NE(Open(), nullptr);
    ClickGather();
    auto* const field = dynamic_cast<PdCcTextCtrl*>(Row(0));
    ASSERT_NE(field, nullptr);
    guitest::TypeOver(field, "pending");
    // Without the focus nothing would be pending, and the test would prove nothing.
    ASSERT_TRUE(field->HasFocus());
    // The language change asks again while the field still holds the focus.
    Serve(RelayServer(Control("B", 2, "NumericControl", "<Value>7</Value><Max>9</Max>", "Nr"),
                      "SCR2", 2));
    // The rows are replaced while the old text field is being edited. Its last events may still
    // arrive, but m_rowWindows was emptied before the rows went, so they no longer lead to a
    // field.
    app.ChangeLanguage(PdLanguage_German);
    // Lets late events of the old row run before the result is read.
    guitest::WaitForIdle();
    std::vector<PdAuthServerControl> fields;
    app.GetAuthScreenBlock().GetControls(fields);
    ASSERT_EQ(fields.size(), 1u);
    // Old and new field both have index 0. An edit found by index alone would have put the text
    // "pending" into the number.
    EXPECT_EQ(fields[0].type, PdAuthControlType_Number);
    EXPECT_EQ(fields[0].Number(), 7);
    // The block and the record are checked apart, because an edit of a row changes both.
    EXPECT_EQ(RecordFields(Record())[0].Number(), 7);
    EXPECT_EQ(RowCount(), 1u);
}

TEST_F(AuthenticationPanelTest, TheStoredAnswerKeepsNoMaskedValueAndOnlyItsOwnerReadsIt) {
    // The two fields differ in their display type, so the test can tell what is held back for
    // being masked from what is stored.
    Serve(RelayServer(Control("P", 1, "StringControl",
                              "<Value>pin4711</Value><DisplayType>2</DisplayType>", "Pin") +
                      Control("S", 1, "StringControl", "<Value>plain</Value>", "Card")));
    Record().Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kRelayServer);
    ASSERT_NE(Open(), nullptr);
    ClickGather();
    PdAuthServerInfo stored;
    ASSERT_TRUE(PdLoadUserAuthenticationSettings(app.GetConfig(0), stored));
    std::vector<PdAuthServerControl> fields;
    stored.GetControls(fields);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].TextValue(), "") << "the masked value stays out of the store";
    EXPECT_EQ(fields[1].TextValue(), "plain");
    EXPECT_EQ(RecordFields(Record())[0].TextValue(), "pin4711") << "the settings keep it";
    // Looks at each regular file below the configuration folder. Masked with perms::all, the mode
    // must be exactly read and write for the owner; even a read bit for the group fails.
    for (auto const& entry : std::filesystem::recursive_directory_iterator(PdUserConfigFolder())) {
        if (entry.is_regular_file()) {
            EXPECT_EQ(entry.status().permissions() & std::filesystem::perms::all,
                      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
                << entry.path();
        }
    }

    // Taken up again, the settings put the masked value back.
    Reopen();
    EXPECT_TRUE(app.GetAuthScreenBlock().IsValid());
    auto* const pin = dynamic_cast<PdCcSoapPasswordCtrl*>(Row(0));
    ASSERT_NE(pin, nullptr);
    // The stored copy came without this value, so it can only have returned from the record when
    // the answer was matched.
    EXPECT_EQ(pin->GetValue(), "pin4711");
}

TEST_F(AuthenticationPanelTest, KeychainButtonsFollowThePreferenceAndTheSettings) {
    struct Case {
        unsigned char keyChain;
        PdUserAuthentication_e authentication;
        PdUserAuthenticationPublic_e publicUser;
        PdAccountTrack_e track;
        bool shown;
        bool userEnabled;
        bool accountEnabled;
    };
    // With the preference off both buttons are hidden, whatever the settings. With it on, each
    // follows its own password: no user authentication or a public user disables the first, no
    // account track the second.
    Case const kCases[] = {
        {0, PdUserAuthentication_e::kMainBody, PdUserAuthenticationPublic_e::kFalse,
         PdAccountTrack_e::kTrue, false, false, false},
        {1, PdUserAuthentication_e::kMainBody, PdUserAuthenticationPublic_e::kFalse,
         PdAccountTrack_e::kFalse, true, true, false},
        {1, PdUserAuthentication_e::kOff, PdUserAuthenticationPublic_e::kFalse,
         PdAccountTrack_e::kTrue, true, false, true},
        {1, PdUserAuthentication_e::kMainBody, PdUserAuthenticationPublic_e::kTrue,
         PdAccountTrack_e::kTrue, true, false, true},
    };
    // Opened just once, so the buttons have to follow the changes while the page is showing.
    ASSERT_NE(Open(), nullptr);
    auto* const user = Find<PdCcKeyChainButton>("AUTHENTICATION_KCBTN_USERAUTHENTICATION");
    auto* const account = Find<PdCcKeyChainButton>("AUTHENTICATION_KCBTN_ACCOUNTTRACK");
    ASSERT_NE(user, nullptr);
    ASSERT_NE(account, nullptr);
    for (Case const& c : kCases) {
        SCOPED_TRACE(&c - kCases);
        app.SetKeyChain(c.keyChain);
        app.SetValueWithUndo<DtUserAuthentication>(c.authentication);
        app.SetValueWithUndo<DtUserAuthenticationPublic>(c.publicUser);
        app.SetValueWithUndo<DtAccountTrack>(c.track);
        EXPECT_EQ(user->IsShown(), c.shown);
        EXPECT_EQ(account->IsShown(), c.shown);
        // The enabled state is not compared for hidden buttons; the two false values in that case
        // are mere fillers.
        if (!c.shown) continue;
        EXPECT_EQ(user->IsEnabled(), c.userEnabled);
        EXPECT_EQ(account->IsEnabled(), c.accountEnabled);
    }
}

TEST_F(AuthenticationPanelTest, AKeychainItemFillsThePasswordAtFirstDisplayOnlyWithThePreference) {
    struct Case {
        unsigned char keyChain;
        char const* password;
    };
    // The keychain item and the record hold different passwords, so the result shows which one was
    // used: the item with the preference on, the record's own with it off.
    Case const kCases[] = {{1, "item1234"}, {0, "rec12345"}};
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.keyChain);
        // Saved under the account "ann", the same as the user name set below, by which the item is
        // found again.
        ASSERT_TRUE(TvKeychainSetPassword("CorvalithV4080_Authentication", "ann", "item1234"));
        app.GetPreferences().keyChain.SetVal(c.keyChain);
        Record().Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kMainBody);
        Record().Member<DtUserAuthenticationUserName>().SetVal("ann");
        Record().Member<DtUserAuthenticationPassword>().SetVal("rec12345");
        // The password is fetched when the page is first displayed, so each case needs a panel
        // opened anew.
        Reopen();
        EXPECT_STREQ(Record().Member<DtUserAuthenticationPassword>().Val(), c.password);
        auto* const password =
            Find<PdCcPasswordCtrl>("AUTHENTICATION_PW_USERAUTHENTICATIONPASSWORD");
        // The field and the record must agree, or the user would see one password and send
        // another.
        EXPECT_EQ(password->GetPasswordField()->GetValue(), c.password);
    }
}

TEST_F(AuthenticationPanelTest, ReadOnlyGathersNothingButVerifies) {
    // Set before the panel opens, so that it starts out read-only.
    app.SetLaunchFlags(kLaunchReadOnly);
    Record().Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kMainBody);
    ASSERT_NE(Open(), nullptr);
    // A gather would succeed with this reply, so the missing requests below come from the
    // read-only state alone.
    Serve(Envelope(Capability("Server", Servers({{1, "One"}}))));
    ClickGather();
    EXPECT_TRUE(ServiceRequests().empty());
    EXPECT_EQ(GatherMark(), TvCcSuccessFailurePanel::kNothing);
    MessageBoxes boxes;
    Serve(LoginAck());
    guitest::Click(Find("AUTHENTICATION_BTN_VERIFY"));
    // Verify writes no setting, so it still works here and reports its result.
    EXPECT_EQ(boxes.All().size(), 1u);
}

}  // namespace
