#pragma once
// The keychain button beside a user-name field and a password control. Its image says what a
// click does or what the last keychain access gave: store a confirmed password that the keychain
// lacks, look up the password of a typed user name, found, not found, stored. A password found
// or stored is also written to its setting. The button acts only while the application's keychain
// preference is on: with it off the keychain is never read, so a stored password cannot reach
// the record (and with it the jobs) behind the user's back.

#include <wx/bitmap.h>
#include <wx/weakref.h>

#include <string>

#include "platform/keychain.h"
#include "wxUI/binding/bound_setting.h"
#include "wxUI/binding/check_box.h"

class PdCcPasswordCtrl;
class PdCcTextCtrl;
class PrinterDriverApp;

// The keychain as the button reaches it: the user's keychain unless a test puts another in its
// place (one that refuses access or whose prompt is cancelled).
struct PdKeyChainAccess {
    OSStatus (*find)(std::string const& service, std::string const& account, std::string& password);
    bool (*store)(std::string const& service, std::string const& account,
                  std::string const& password);
};

class PdCcKeyChainButton : public PdCcBitmapButton {
public:
    enum State : int {
        kNothingToDo = 0,
        kCanStore = 1,
        kCanLookUp = 2,
        kNotFound = 3,
        kFound = 4,
        kStoreFailed = 5,
        kStored = 6,
    };

    PdCcKeyChainButton() = default;

    // Links the fields and the keychain service, loads the images, shows the default one
    // disabled and watches the fields; nothing without application or either field.
    void Setup(PrinterDriverApp* app, PdCcTextCtrl* userName, PdCcPasswordCtrl* password,
               wxString const& serviceName, wxString const& defaultImageName);
    // Nothing while the keychain preference is off. State 1 asks the keychain whether the
    // confirmed password is new to it.
    void SetState(int state);
    int GetState() const { return m_state; }
    void SetKeyChainAccess(PdKeyChainAccess const& access) { m_access = access; }

    void OnUserNameEvent(wxEvent& event);
    void OnPasswordEvent(wxEvent& event);

    // Fills the password control and the setting (written in the mode) with the keychain's
    // password of the user name; false when there is none usable, or the keychain preference is
    // off.
    [[nodiscard]] bool LookUpPassword(PdBoundSetting const& setting, PdSetMode_e mode);
    // Stores the confirmed password for the user name and writes it to the setting; false when
    // the keychain refuses or the preference is off.
    [[nodiscard]] bool StorePassword(PdBoundSetting const& setting);
    // Fills in the keychain's password (with the preference on; a repair, no undo step of its
    // own) and connects the clicks; a click's fill or store is the user's change.
    void ConnectButton(PdBoundSetting const& setting);
    void ConnectButton(PdDataTrait const& setting);
    void OnButton(wxEvent& event, PdBoundSetting const& setting);

private:
    bool IsUsable() const;
    bool KeyChainOn() const;
    std::string UserName() const;
    // The keychain's password of the user name when it is one the password control can hold;
    // else the status of the lookup, an unusable item reading as not found.
    OSStatus FindPassword(wxString& password) const;
    void ShowImage(wxBitmap const& image);

    PrinterDriverApp* m_pApp = nullptr;
    wxWeakRef<PdCcTextCtrl> m_userName;
    wxWeakRef<PdCcPasswordCtrl> m_password;
    std::string m_service;
    PdKeyChainAccess m_access{};
    wxBitmap m_default;
    wxBitmap m_addKey;
    wxBitmap m_addKeySelected;
    wxBitmap m_query;
    wxBitmap m_found;
    wxBitmap m_notFound;
    wxBitmap m_ok;
    int m_state = kNothingToDo;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcKeyChainButton);
};
