#include "wxUI/binding/keychain_button.h"

#include "app/printer_driver_app.h"
#include "platform/keychain_store.h"
#include "util/keychain.h"
#include "wxUI/binding/password_ctrl.h"
#include "wxUI/binding/size_items.h"
#include "wxUI/binding/text_ctrl.h"
#include "wxUI/controls/images.h"
#include "wxUI/controls/text_converters.h"
#include "wxUI/controls/utf32_length.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcKeyChainButton, PdCcBitmapButton);

namespace {

OSStatus FindInUserKeyChain(std::string const& service, std::string const& account,
                            std::string& password) {
    return TvKeychainFindPassword(service, account, password, nullptr);
}

bool StoreInUserKeyChain(std::string const& service, std::string const& account,
                         std::string const& password) {
    return TvKeychainSetPassword(service, account, password);
}

constexpr PdKeyChainAccess kUserKeyChain{&FindInUserKeyChain, &StoreInUserKeyChain};

wxBitmap LoadBitmap(wxString const& name) {
    wxImage const image = TvCcLoadImage(name.utf8_str());
    return image.IsOk() ? wxBitmap(image) : wxBitmap();
}

// Hands a field's events to the button while both live.
class ButtonListener final : public PdCcBindable::EventListener {
public:
    using Member_t = void (PdCcKeyChainButton::*)(wxEvent&);
    ButtonListener(PdCcKeyChainButton* button, Member_t member)
        : m_button(button), m_pMember(member) {}
    void OnEvent(wxEvent& event) override {
        if (m_button)
            (m_button.get()->*m_pMember)(event);
        else
            event.Skip();
    }

private:
    wxWeakRef<PdCcKeyChainButton> m_button;
    Member_t m_pMember;
};

// The setting's text written in the mode when it differs from the password.
void WriteSetting(PrinterDriverApp& app, PdBoundSetting const& setting, std::string const& password,
                  PdSetMode_e mode) {
    if (setting.GetText(app) != password) setting.SetText(app, password, mode);
}

}  // namespace

void PdCcKeyChainButton::Setup(PrinterDriverApp* app, PdCcTextCtrl* userName,
                               PdCcPasswordCtrl* password, wxString const& serviceName,
                               wxString const& defaultImageName) {
    if (app == nullptr || userName == nullptr || password == nullptr ||
        userName->IsBeingDeleted() || password->IsBeingDeleted())
        return;
    m_pApp = app;
    m_service = serviceName.utf8_string();
    m_userName = userName;
    m_password = password;
    if (m_access.find == nullptr) m_access = kUserKeyChain;
    m_state = kNothingToDo;
    m_default = LoadBitmap(defaultImageName);
    m_addKey = LoadBitmap("KEYCHAIN_IMG_ADDKEY");
    m_addKeySelected = LoadBitmap("KEYCHAIN_IMG_ADDKEYSELECTED");
    m_query = LoadBitmap("KEYCHAIN_IMG_QUERY");
    m_found = LoadBitmap("KEYCHAIN_IMG_FOUND");
    m_notFound = LoadBitmap("KEYCHAIN_IMG_NOTFOUND");
    m_ok = LoadBitmap("KEYCHAIN_IMG_OK");
    ShowImage(m_default);
    Enable(false);
    TvSharedPointer<PdCcBindable::EventListener> const onUserName(
        new ButtonListener(this, &PdCcKeyChainButton::OnUserNameEvent));
    TvSharedPointer<PdCcBindable::EventListener> const onPassword(
        new ButtonListener(this, &PdCcKeyChainButton::OnPasswordEvent));
    userName->BindAllEvents(onUserName);
    password->BindAllEvents(onPassword);
    password->ConnectEvent(TVCC_EVT_PASSWORD_CHANGED, onPassword, TvCcOrderedHandlers::kFront);
}

bool PdCcKeyChainButton::IsUsable() const { return m_userName && m_password; }

bool PdCcKeyChainButton::KeyChainOn() const {
    return m_pApp == nullptr || m_pApp->GetPreferences().keyChain == PdKeyChain_e::kTrue;
}

std::string PdCcKeyChainButton::UserName() const {
    return m_userName ? m_userName->GetValue().utf8_string() : std::string();
}

void PdCcKeyChainButton::OnUserNameEvent(wxEvent& event) {
    event.Skip();
    if (!IsUsable()) return;
    wxString const name = m_userName->GetValue();
    std::uint64_t const length = TvGetUtf32Length(name);
    // An empty name can be looked up under no account.
    bool const usable = !name.empty() && length >= m_userName->GetMinLength() &&
                        length <= m_userName->GetMaxLength();
    SetState(usable ? kCanLookUp : kNothingToDo);
}

void PdCcKeyChainButton::OnPasswordEvent(wxEvent& event) {
    event.Skip();
    if (!IsUsable()) return;
    SetState(m_password->IsPasswordConfirmed() ? kCanStore : kCanLookUp);
}

OSStatus PdCcKeyChainButton::FindPassword(wxString& password) const {
    std::string bytes;
    OSStatus const status = m_access.find(m_service, UserName(), bytes);
    if (status == errSecSuccess) {
        password = wxString::FromUTF8(bytes);
        // Data the password control cannot hold whole, that is no UTF-8 or that its filter would
        // change, is not a password: it is never cut or converted into another one.
        std::uint64_t const length = TvGetUtf32Length(password);
        bool const fits =
            bytes.size() <= m_password->GetMaxBytes() && length <= m_password->GetMaxLength() &&
            length >= m_password->GetMinLength() && bytes.find('\0') == std::string::npos &&
            TvCcConvertText(password, m_password->GetValidator()) == password;
        if (!fits || (password.empty() && !bytes.empty())) {
            password.clear();
            KeychainWipe(bytes);
            return errSecItemNotFound;
        }
    }
    KeychainWipe(bytes);
    return status;
}

void PdCcKeyChainButton::SetState(int state) {
    if (state == m_state || !KeyChainOn()) return;
    m_state = state;
    bool toAdd = false;
    if (m_state == kCanStore && IsUsable()) {
        wxString found;
        OSStatus const status = FindPassword(found);
        if (status == errSecAuthFailed || status == userCanceledErr)
            m_state = kNotFound;
        else
            toAdd = found != m_password->GetValue();
    }
    switch (m_state) {
        case kCanStore:
            if (toAdd) {
                ShowImage(m_addKey);
                Enable(true);
            }
            break;
        case kCanLookUp:
            ShowImage(m_query);
            Enable(true);
            break;
        case kNotFound:
        case kStoreFailed:
            ShowImage(m_notFound);
            Enable(false);
            break;
        case kFound:
            ShowImage(m_found);
            Enable(false);
            break;
        case kStored:
            ShowImage(m_ok);
            Enable(false);
            break;
        default:
            ShowImage(m_default);
            Enable(false);
            break;
    }
    Refresh(true);
}

void PdCcKeyChainButton::ShowImage(wxBitmap const& image) {
    if (image.IsOk()) SetBitmapLabel(image);
}

bool PdCcKeyChainButton::LookUpPassword(PdBoundSetting const& setting, PdSetMode_e mode) {
    if (m_pApp == nullptr || !IsUsable() || !KeyChainOn()) return false;
    wxString found;
    if (FindPassword(found) != errSecSuccess) return false;
    m_password->SetValue(found);
    std::string bytes = found.utf8_string();
    WriteSetting(*m_pApp, setting, bytes, mode);
    KeychainWipe(bytes);
    return true;
}

bool PdCcKeyChainButton::StorePassword(PdBoundSetting const& setting) {
    if (m_pApp == nullptr || !IsUsable() || !KeyChainOn()) return false;
    std::string password = m_password->GetValue().utf8_string();
    bool const stored = password.size() <= setting.GetTextCapacity() &&
                        m_access.store(m_service, UserName(), password);
    if (stored) WriteSetting(*m_pApp, setting, password, PdSetMode_e::NewAction);
    KeychainWipe(password);
    return stored;
}

void PdCcKeyChainButton::ConnectButton(PdDataTrait const& setting) {
    ConnectButton(PdBoundSetting::Find(m_pApp, setting));
}

void PdCcKeyChainButton::ConnectButton(PdBoundSetting const& setting) {
    // With the keychain off the field and the setting keep the record's password. No user asked
    // for this fill: it is a repair, with no undo step of its own.
    if (KeyChainOn() && m_pApp != nullptr)
        SetState(LookUpPassword(setting, PdRepairSetMode(*m_pApp)) ? kFound : kNotFound);
    Bind(wxEVT_BUTTON, [this, setting](wxCommandEvent& event) { OnButton(event, setting); });
}

void PdCcKeyChainButton::OnButton(wxEvent& event, PdBoundSetting const& setting) {
    event.Skip();
    if (!IsUsable()) return;
    if (m_state == kCanLookUp) {
        SetState(LookUpPassword(setting, PdSetMode_e::NewAction) ? kFound : kNotFound);
    } else if (m_state == kCanStore) {
        ShowImage(m_addKeySelected);
        SetState(StorePassword(setting) ? kStored : kStoreFailed);
    }
}
