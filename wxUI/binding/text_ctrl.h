#pragma once
// The text field bound to a text setting of the record or a text preference. Every typed
// character goes through the control's converter (a changed text rings the bell and is
// corrected in place, the caret kept) and then, when the text has at least the minimum length,
// to the setting as the user's change. The field also serves as the bound list's in-place
// editor and as the user name a keychain button watches.
//
// The setting's field holds bytes: besides the character limits, the text's UTF-8 form never
// exceeds the field's capacity; a character that would not fit whole is refused with the bell.

#include <cstdint>
#include <functional>

#include "wxUI/binding/bindable.h"
#include "wxUI/binding/field_problem.h"
#include "wxUI/controls/text_ctrl.h"

class PdCcTextCtrl : public TvCcTextCtrl, public PdCcBindableEx<PdCcTextCtrl> {
public:
    PdCcTextCtrl() = default;
    PdCcTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
                 const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = 0, const wxValidator& validator = wxDefaultValidator,
                 const wxString& name = wxTextCtrlNameStr);
    ~PdCcTextCtrl() override;

    using TvCcTextCtrl::Bind;
    using TvCcTextCtrl::SetLabelWindow;

    // Text updated, focus lost and Enter (for a field with wxTE_PROCESS_ENTER), in this order.
    void BindAllEvents(TvSharedPointer<EventListener> const& listener) override;
    // Links the label and, with an application, keeps its text localised.
    virtual void SetLabelWindow(wxWindow* label, PrinterDriverApp* app, unsigned long textId);

    // The most bytes the text's UTF-8 form may take; no limit at first.
    void SetMaxBytes(std::uint64_t n) { m_maxBytes = n; }
    std::uint64_t GetMaxBytes() const { return m_maxBytes; }
    // Within the character limits and the byte limit.
    bool FitsLimits(wxString const& text) const;
    // What the field stores beyond its limits (a host text, say): a text it refuses stays in the
    // field unstored, like one below the minimum length. Any text without a filter.
    void SetStoreFilter(std::function<bool(wxString const&)> filter) {
        m_storeFilter = std::move(filter);
    }

    // Limits the lengths (the maximum to the setting's capacity), takes the converter, shows the
    // setting's text and binds; without application the field shows nothing of the setting and
    // changes nothing.
    void BindToSetting(PdBoundSetting const& setting, PrinterDriverApp* app, wxWindow* label,
                       unsigned long minLength, unsigned long maxLength, wxValidator* validator);
    void BindToSetting(PdDataTrait const& setting, PrinterDriverApp* app, wxWindow* label,
                       unsigned long minLength, unsigned long maxLength, wxValidator* validator);
    void OnBoundEvent(wxEvent& event, BindablePrivateDataEx* data);

    // Shorter than its minimum and not the setting's text: the setting keeps a text that the
    // field no longer shows.
    bool IsTextUnkept();
    // Says under the field why its text cannot be kept, until it is long enough.
    void ShowProblem(wxString const& text);
    wxStaticText* GetProblemLabel() const { return m_problem.GetLabel(); }

private:
    void OnChangedWhileProblem(wxCommandEvent& event);
    // A text setting has no option values: their words act on the whole field.
    OptionWords GetOptionWords() const override { return OptionWords::kWhole; }
    // The setting's text converted, and cut on a character boundary to the limits: a longer
    // stored text (a loaded record's) shows what fits, and stays stored until the user edits.
    wxString GetShownText(PrinterDriverApp& app, PdBoundSetting const& setting);
    void ShowBoundValue(PrinterDriverApp& app, PdBoundSetting const& setting) override;
    // A field being disabled shows the record's text first.
    void EnableBound(wxWindow& control, PrinterDriverApp& app, PdBoundSetting const& setting,
                     bool enable) override;
    wxWindow* GetBoundLabel() const override { return GetLabelWindow(); }
    void OnByteLimitChar(wxKeyEvent& event);

    std::uint64_t m_maxBytes = kNoLimit;
    std::function<bool(wxString const&)> m_storeFilter;
    PdCcFieldProblem m_problem{this};
    PrinterDriverApp* m_pBoundApp = nullptr;
    PdBoundSetting m_boundSetting;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcTextCtrl);
    wxDECLARE_EVENT_TABLE();
};
