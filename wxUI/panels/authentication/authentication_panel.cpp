/*
 * Keeps the Authentication page in step with one answer block held by the app. Gathering fills
 * that block from the printer, and the field rows and the server list are then rebuilt from it. At
 * initialisation a stored answer is loaded into the same block and kept only if it matches the
 * settings; otherwise the block is reset, and in both cases it is then applied to the app. Verify
 * runs the other way: it copies the settings and the block's fields into a login request and
 * reports the outcome. The server choice must be bound before the list is first filled.
 */
#include "wxUI/panels/authentication/authentication_panel.h"

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include <cstring>
#include <string>

#include "app/auth_server_apply.h"
#include "app/listeners.h"
#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "core/model/job_user_name.h"
#include "core/model/relay_server_settings.h"
#include "device/vorapi.h"
#include "wxUI/binding/bound_setting.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/panels.h"
#include "wxUI/binding/printer_read_result.h"
#include "wxUI/controls/text_converters.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/authentication/soap_choice.h"

// Lets wxWidgets create the panel by its class name at run time, which needs the default
// constructor.
wxIMPLEMENT_DYNAMIC_CLASS(AuthenticationPanel, Base4Panels);

namespace {

// Every setting of the panel is shown on its page only, never on the General panel.
constexpr PdPanelRow kRows[] = {
    PdChoiceRow<DtUserAuthentication>().Lists(kPanelFeaturesBound),
    PdChoiceRow<DtUserAuthenticationServer>().Lists(kPanelFeaturesBound),
    PdCheckBoxRow<DtUserAuthenticationPublic>().Lists(kPanelFeaturesBound),
    PdTextRow<DtUserAuthenticationUserName>(1, 64, kTvCcTextNoQuotesOrBreaks)
        .Lists(kPanelFeaturesBound),
    PdPasswordRow<DtUserAuthenticationPassword>(0, 64, kTvCcTextLettersDigits,
                                                L10N_LBL_USERAUTHENTICATIONPASSWORDAGAIN)
        .Lists(kPanelFeaturesBound),
    PdCheckBoxRow<DtAccountTrack>().Lists(kPanelFeaturesBound),
    PdTextRow<DtAccountTrackDepartmentName>(0, 8, kTvCcTextLettersDigits)
        .Lists(kPanelFeaturesBound),
    PdPasswordRow<DtAccountTrackPassword>(0, 8, kTvCcTextLettersDigits,
                                          L10N_LBL_ACCOUNTTRACKPASSWORDAGAIN)
        .Lists(kPanelFeaturesBound),
};

// Pairs the window name of each group box with its text id, for PdCaptionPanelBoxes in Initialize.
constexpr PdPanelCaption kCaptions[] = {
    {"AUTHENTICATION_GRP_AUTHENTICATION", L10N_AUTHENTICATION_GRP_AUTHENTICATION},
    {"AUTHENTICATION_GRP_USERAUTHENTICATION", L10N_AUTHENTICATION_GRP_USERAUTHENTICATION},
    {"AUTHENTICATION_GRP_ACCOUNTTRACK", L10N_AUTHENTICATION_GRP_ACCOUNTTRACK},
};

// Verify asks the printer about a user or an account: off while neither is set.
class VerifyButtonFunctor final : public Base4Panels::UiFunctor {
public:
    PdUpdateFlags GetUiFlags(PdCoreData const& record, PdInstallableOptions const&,
                             PrinterDriverApp*, PdUpdateFlags) override {
        // Both must be off to disable the button: kOff with account track kTrue still leaves an
        // account to verify.
        bool const off =
            record.Member<DtUserAuthentication>().Enum() == PdUserAuthentication_e::kOff &&
            record.Member<DtAccountTrack>().Enum() == PdAccountTrack_e::kFalse;
        return PdUpdateFlags(off ? kCoreDataDisabled : kCoreDataEnabled);
    }
};

// Returns null when the page has no such button, so callers test the result before they bind a
// handler. The class info passed to the search is what makes the static_cast valid.
wxButton* FindButton(Base4Panels& panel, char const* name, PrinterDriverApp& app,
                     unsigned long textId) {
    auto* const button =
        static_cast<wxButton*>(TvCcFindWindow(name, &panel, wxCLASSINFO(wxButton)));
    if (button != nullptr) app.LocalizeWindow(button, textId);
    return button;
}

// A text of the record, read within its field.
template <typename Dt>
std::string RecordText(PdCoreData const& record) {
    // The length is capped at kSize - 1, so a field filled to its end without a terminator is not
    // read past its bytes.
    char const* const text = record.Member<Dt>().Val();
    return std::string(text, strnlen(text, Dt::kSize - 1));
}

}  // namespace

std::span<PdPanelRow const> AuthenticationPanel::GetPanelRows() const { return kRows; }

PanelControlData AuthenticationPanel::BindFeature(unsigned long featureId, wxWindow* otherParent,
                                                  std::list<PanelFeatureEntry> const& features) {
    PanelControlData data = Base4Panels::BindFeature(featureId, otherParent, features);
    PrinterDriverApp* const app = GetApp();
    // Another parent means the row is being built outside this page, so neither the remembered
    // server choice nor the user name may change.
    if (otherParent != nullptr || app == nullptr) return data;
    if (featureId == PdFeatureIdOf<DtUserAuthenticationServer>()) {
        m_pServerChoice = dynamic_cast<PdCcSoapChoice*>(data.control);
        if (m_pServerChoice == nullptr) return data;
        wxString const none = app->LocalizeFeature(L10N_OPT_USERAUTHENTICATIONSERVER_NONE);
        m_pServerChoice->AppendItem(none, m_pServerChoice->CreateItemData(0, "", none));
        // False only shows the selection; with true, as the tests pass it, the choice is also
        // written to the setting.
        m_pServerChoice->SetSelection(0, false);
        using Listener =
            LocalizationMemberListener<AuthenticationPanel, void (AuthenticationPanel::*)(
                                                                PrinterDriverApp*, unsigned long)>;
        // The item text was copied in above as plain text, so a language change would leave it
        // untranslated; this listener refills the list instead.
        app->AddLocalizationListener(
            TvSharedPointer<LocalizationListener>(
                new Listener(this, &AuthenticationPanel::OnServerChoiceLanguageChanged)),
            false, L10N_OPT_USERAUTHENTICATIONSERVER_NONE);
    } else if (featureId == PdFeatureIdOf<DtUserAuthenticationUserName>()) {
        ReplaceDefaultUserName(*app);
    }
    return data;
}

// Compares the whole field with the default padded by zeros, so a name that merely begins with the
// default counts as the user's own and stays. A null default text stands for an all-zero field.
void AuthenticationPanel::ReplaceDefaultUserName(PrinterDriverApp& app) {
    char const* const defaultText = gc_dfUserAuthenticationUserName.defaultText;
    char expected[DtUserAuthenticationUserName::kSize] = {};
    if (defaultText != nullptr) std::strncpy(expected, defaultText, sizeof expected - 1);
    if (std::memcmp(app.GetCoreData().Member<DtUserAuthenticationUserName>().Val(), expected,
                    sizeof expected) != 0)
        return;
    std::string const name = PdGetJobUserName(app.IsVaskMode());
    // Without a name the default stays in place, so the next binding of the row tries again.
    if (name.empty()) return;
    // Setting it through the binding records an undo step, whose snapshot still holds the default.
    PdBoundSetting::Of<DtUserAuthenticationUserName>().SetText(app, name);
}

// The base call binds the rows, and BindFeature then sets m_pServerChoice. The stored answer comes
// last because rebuilding from it needs that pointer and the placeholder; without either, the
// refresh reports failure.
void AuthenticationPanel::Initialize() {
    Base4Panels::Initialize();
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    if ((m_pGatherButton =
             FindButton(*this, "AUTHENTICATION_BTN_GATHER", *app, L10N_AUTHENTICATION_BTN_GATHER)))
        m_pGatherButton->Bind(wxEVT_BUTTON, &AuthenticationPanel::OnGather, this);
    m_pGatherResult = static_cast<PdCcSuccessFailurePanel*>(
        TvCcFindWindow("AUTHENTICATION_PNL_RESULT", this, wxCLASSINFO(PdCcSuccessFailurePanel)));
    m_pVerifyResult = static_cast<PdCcSuccessFailurePanel*>(TvCcFindWindow(
        "AUTHENTICATION_PNL_VERIFYRESULT", this, wxCLASSINFO(PdCcSuccessFailurePanel)));
    PdCaptionPanelBoxes(*this, kCaptions);
    PdCoreData& record = app->GetCoreData();
    if (wxButton* verify =
            FindButton(*this, "AUTHENTICATION_BTN_VERIFY", *app, L10N_AUTHENTICATION_BTN_VERIFY)) {
        verify->Bind(wxEVT_BUTTON, &AuthenticationPanel::OnVerify, this);
        // Bound to both features, so the functor is asked again when either the user
        // authentication or the account track changes.
        BindWindowToFeatures(
            {record.Member<DtUserAuthentication>(), record.Member<DtAccountTrack>()}, verify,
            TvSharedPointer<UiFunctor>(new VerifyButtonFunctor));
    }
    using Listener = SecondaryCoreDataMemberListener<AuthenticationPanel,
                                                     void (AuthenticationPanel::*)(PdUpdateFlags)>;
    // The device field rows are not in kRows, so they learn of a change of the public user through
    // this listener.
    app->AddSecondaryCoreDataListener(record.Member<DtUserAuthenticationPublic>(),
                                      TvSharedPointer<SecondaryCoreDataListener>(new Listener(
                                          this, &AuthenticationPanel::OnPublicUserChanged)));
    SetUpKeyChainButtons();
    // Hidden but remembered: RebuildDeviceFields needs this window and fails without it.
    if ((m_pDeviceFieldPlaceholder =
             TvCcFindWindow("AUTHENTICATION_PNL_DUMMYFORSOAP", this, nullptr)))
        m_pDeviceFieldPlaceholder->Hide();
    TakeUpStoredAnswer(*app);
    // Runs after the block is settled, also after a reset: with servers 1 and 3 stored but server
    // 2 set, the answer is dropped and user authentication ends up off.
    PdApplyAuthServerInfo(app->GetAuthScreenBlock(), app);
}

void AuthenticationPanel::TakeUpStoredAnswer(PrinterDriverApp& app) {
    PdAuthServerInfo& answer = app.GetAuthScreenBlock();
    // The order matters: loading fills the block that the match then compares with the record, and
    // a failed load skips the match.
    if (app.LoadUserAuthenticationSettings() && PdMatchAuthServerInfo(answer, app.GetCoreData())) {
        answer.SetValid(true);
        // A failed refresh changes nothing.
        (void)RefreshAuthenticationInfo(false);
        return;
    }
    // The stored copy, the block and its valid flag go together; leaving one behind would let a
    // later refresh show servers that do not fit the settings.
    app.ForgetUserAuthenticationSettings();
    PdResetAuthServerInfo(&answer);
    answer.SetValid(false);
}

void AuthenticationPanel::RefreshPanel(bool firstTime) {
    Base4Panels::RefreshPanel(firstTime);
    for (PdCcSuccessFailurePanel* mark : {m_pGatherResult, m_pVerifyResult})
        if (mark != nullptr) mark->SetState(TvCcSuccessFailurePanel::kNothing);
}

void AuthenticationPanel::OnGather(wxCommandEvent&) {
    PrinterDriverApp* const app = GetApp();
    // In read-only use the click ends here: no request is sent and the mark stays as it was.
    if (app == nullptr || app->IsReadOnly()) return;
    wxBusyCursor const busy;
    // The weak reference turns null if the button is destroyed while the printer is being asked,
    // so enabling it afterwards cannot touch a dead window.
    wxWeakRef<wxWindow> const button(m_pGatherButton);
    if (button.get() != nullptr) button->Disable();
    // A failure says why in its tooltip, as the other pages that read from the printer do.
    PdShowPrinterReadResult(m_pGatherResult, *app, RefreshAuthenticationInfo(true));
    if (button.get() != nullptr) button->Enable();
}

bool AuthenticationPanel::RefreshAuthenticationInfo(bool gatherFromDevice) {
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return false;
    // A printer that could not be asked changes no setting, stored answer, row or server.
    if (gatherFromDevice && !app->GatherUserAuthenticationSettings()) return false;
    // Both results are taken before they are joined, so a bad field list does not keep the server
    // list from being refilled. Writing && between the two calls would skip the second.
    bool const rows = RebuildDeviceFields();
    bool const servers = FillServerChoice();
    return rows && servers;
}

bool AuthenticationPanel::FillServerChoice() {
    PrinterDriverApp* const app = GetApp();
    if (m_pServerChoice == nullptr || app == nullptr) return false;
    PdAuthServerInfo const& answer = app->GetAuthScreenBlock();
    // Greyed values belong to the old list; left in place they would grey a server of the new list
    // that has the same index.
    m_pServerChoice->ForgetDisabledValues();
    m_pServerChoice->Clear();
    // No servers is a whole list, not a failure: the choice shows its "Not Available" item and the
    // result is true.
    if (answer.RawServerCount() == 0) {
        wxString const none = app->LocalizeFeature(L10N_OPT_USERAUTHENTICATIONSERVER_NONE);
        m_pServerChoice->AppendItem(none, m_pServerChoice->CreateItemData(0, "", none));
        m_pServerChoice->SetSelection(0, false);
        return true;
    }
    // The raw count is tested before any server is copied out. The choice is already cleared here,
    // so a count of 21 gives false and an empty list.
    if (answer.RawServerCount() > kPdAuthMaxServers) return false;
    std::vector<PdAuthServer> servers;
    answer.GetServers(servers);
    unsigned long const chosen = app->GetCoreData().Member<DtUserAuthenticationServer>().Val();
    // Stays wxNOT_FOUND unless a server's index equals the setting; of two servers with the same
    // index the later one is selected.
    int selection = wxNOT_FOUND;
    for (PdAuthServer const& server : servers) {
        wxString const name =
            wxString::FromUTF8(server.name, strnlen(server.name, sizeof server.name - 1));
        int const position = m_pServerChoice->AppendItem(
            name, m_pServerChoice->CreateItemData(server.index, "", name));
        // The one-byte setting cannot hold a larger index: such a server is shown, never chosen.
        if (server.index > UINT8_MAX) m_pServerChoice->KeepValueDisabled(server.index);
        if (server.index == chosen) selection = position;
    }
    // A setting naming no listed server stays as it is, shown as no selection.
    m_pServerChoice->SetSelection(selection, false);
    return true;
}

// Asks the printer again only for the enhanced server, whose field labels come from the printer.
// For the other types, or after a failed refresh, the list is refilled from the block at hand.
void AuthenticationPanel::OnServerChoiceLanguageChanged(PrinterDriverApp* app, unsigned long) {
    if (app != nullptr &&
        app->GetCoreData().Member<DtUserAuthentication>().Enum() ==
            PdUserAuthentication_e::kRelayServer &&
        RefreshAuthenticationInfo(true))
        return;
    // Without servers the choice stays empty.
    (void)FillServerChoice();
}

void AuthenticationPanel::OnPublicUserChanged(PdUpdateFlags flags) {
    if (flags.IsSet(kCoreDataValueChanged)) UpdateDeviceFieldsEnabled();
}

void AuthenticationPanel::OnVerify(wxCommandEvent& event) {
    event.Skip();
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    // Must precede the reads below, as the login is copied from the record and an edit still open
    // in a field would be missing from it.
    EndPendingEdits();
    PdCoreData const& record = app->GetCoreData();
    PdAuthServerInfo const& answer = app->GetAuthScreenBlock();
    VorApiArguments login;
    login.language = app->GetLanguage();
    login.mode = record.Member<DtUserAuthentication>().Val();
    login.publicUser =
        record.Member<DtUserAuthenticationPublic>().Enum() == PdUserAuthenticationPublic_e::kTrue;
    login.accountTrack = record.Member<DtAccountTrack>().Enum() == PdAccountTrack_e::kTrue;
    // Names, passwords, server and fields are copied whatever the mode; VorApiLogin picks what is
    // sent. A public user's request carries no user name even if the record has one.
    login.userName = RecordText<DtUserAuthenticationUserName>(record);
    login.password = RecordText<DtUserAuthenticationPassword>(record);
    login.trackName = RecordText<DtAccountTrackDepartmentName>(record);
    login.trackPassword = RecordText<DtAccountTrackPassword>(record);
    login.serverIndex = record.Member<DtUserAuthenticationServer>().Val();
    login.screenId = answer.ScreenId();
    answer.GetControls(login.customFields);
    // VorApiLogin sets this on success and on failure alike, and the message box shows the text it
    // names.
    unsigned long textId = 0;
    bool ok = false;
    {
        // The inner scope ends the busy cursor before the message box opens.
        wxBusyCursor const busy;
        ok = VorApiLogin(app->GetDeviceAccessSettings(), login, textId);
    }
    // Set before the modal box, so the mark is already right while the box waits; a page without
    // the mark still gets the message.
    if (m_pVerifyResult != nullptr)
        m_pVerifyResult->SetState(ok ? TvCcSuccessFailurePanel::kSuccess
                                     : TvCcSuccessFailurePanel::kFailure);
    wxMessageBox(app->LocalizeFeature(textId),
                 app->LocalizeFeature(L10N_USERAUTHENTICATION_LBL_VERIFICATIONRESULTTITLE),
                 wxOK | wxCENTRE | (ok ? wxICON_INFORMATION : wxICON_ERROR), this);
}
