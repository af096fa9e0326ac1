#pragma once
// The Authentication panel: user authentication (off, the printer itself, an external server
// from the printer's list, or its enhanced server with the input fields it describes), public
// user, user name and password, account track with its name and password. Gather asks the
// printer how it authenticates and fills the server list and the enhanced server's field rows;
// Verify logs in with the settings and reports the printer's answer. Two keychain buttons keep
// the passwords.

#include <list>
#include <map>

#include "wxUI/binding/panel_base.h"

struct PdAuthServerControl;
class PdCcSoapChoice;
class PdCcSuccessFailurePanel;
class wxButton;
class wxSizer;
class wxSizerItem;

class AuthenticationPanel : public Base4Panels {
public:
    AuthenticationPanel() = default;

    std::span<PdPanelRow const> GetPanelRows() const override;
    // The row's binding; on the page the server choice starts with its "Not Available" item and
    // a user name still at its default becomes the current user's, as a change of the user's.
    PanelControlData BindFeature(unsigned long featureId, wxWindow* otherParent,
                                 std::list<PanelFeatureEntry> const& features) override;
    // Binds every row, wires the buttons, marks and keychain buttons, takes up a stored answer
    // of the printer that fits the settings (else forgets it) and applies the answer.
    void Initialize() override;
    // Clears both marks.
    void RefreshPanel(bool firstTime) override;

    // Asks the printer first when told to; a failed gather changes nothing at all. Then the
    // field rows and the server list are built from the answer; true when all succeeded.
    [[nodiscard]] bool RefreshAuthenticationInfo(bool gatherFromDevice);
    // Refills the server choice from the answer; false, the choice empty, for a list that is
    // not whole.
    [[nodiscard]] bool FillServerChoice();
    // Replaces the field rows by rows for the answer's fields; false without placeholder or for
    // a field list that is not whole.
    [[nodiscard]] bool RebuildDeviceFields();
    // Field rows are disabled for a public user and for read-only fields.
    void UpdateDeviceFieldsEnabled();

    // "VORAPI_" and, for the label, "LBL_", then the index.
    static wxString GetDeviceFieldControlName(unsigned long index, bool label);

private:
    void OnGather(wxCommandEvent& event);
    void OnVerify(wxCommandEvent& event);
    void OnServerChoiceLanguageChanged(PrinterDriverApp* app, unsigned long textId);
    void OnPublicUserChanged(PdUpdateFlags flags);
    void TakeUpStoredAnswer(PrinterDriverApp& app);
    void SetUpKeyChainButtons();
    void ReplaceDefaultUserName(PrinterDriverApp& app);

    // Device field rows.
    void AddDeviceFieldRow(PdAuthServerControl const& field, unsigned long index);
    wxWindow* CreateDeviceFieldControl(PdAuthServerControl const& field, wxWindow* parent,
                                       unsigned long index);
    // The field an event's window edits: null for a window of rows an answer since replaced.
    PdAuthServerControl* FieldOfEvent(wxEvent const& event) const;
    void OnDeviceFieldChanged(wxEvent& event);
    void OnDeviceFieldToggle(wxCommandEvent& event, bool on);
    void ApplyAnswer();

    wxButton* m_pGatherButton = nullptr;
    PdCcSuccessFailurePanel* m_pGatherResult = nullptr;
    PdCcSuccessFailurePanel* m_pVerifyResult = nullptr;
    PdCcSoapChoice* m_pServerChoice = nullptr;
    wxWindow* m_pDeviceFieldPlaceholder = nullptr;
    std::list<wxSizerItem*> m_deviceFieldRows;
    // The index of the field each row window edits. Emptied before the rows of an answer go, so
    // an event from a row of an answer since replaced finds nothing.
    std::map<wxWindow const*, unsigned long> m_rowWindows;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(AuthenticationPanel);
};
