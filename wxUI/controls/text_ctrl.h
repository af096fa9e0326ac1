#pragma once
// The single-line text entry of the control library: minimum and maximum lengths counted in
// characters and enforced by its own handlers, a red background while the text is too short, and
// a label window that is shown and enabled together with it.
//
// On GTK the entry's positions count characters, as wxString does on Linux, so the handlers use
// them as character indices directly.

#include <wx/colour.h>
#include <wx/textctrl.h>

#include <cstdint>

class wxClipboardTextEvent;

class TvCcTextCtrl : public wxTextCtrl {
public:
    static constexpr std::uint64_t kNoLimit = UINT64_MAX;

    TvCcTextCtrl();
    TvCcTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
                 const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = 0, const wxValidator& validator = wxDefaultValidator,
                 const wxString& name = wxTextCtrlNameStr);

    // Minimum := the smaller of n and the maximum.
    virtual void SetMinLength(unsigned long n);
    // Stores the window (may be null) and brings it to this control's enabled and shown state.
    virtual void SetLabelWindow(wxWindow* window);
    // No colour (the theme's) when disabled, red while the text is shorter than the minimum,
    // else the normal colour.
    virtual wxColour ComputeBackgroundColour(const wxColour& normal, bool enabled) const;

    // Maximum := the larger of n and the minimum; the native limit stays unset.
    void SetMaxLength(unsigned long n) override;
    std::uint64_t GetMaxLength() const { return m_maxLength; }
    std::uint64_t GetMinLength() const { return m_minLength; }
    wxWindow* GetLabelWindow() const { return m_labelWindow; }
    // Minimum <= length <= maximum.
    bool IsLengthValid() const;

    // Changes the text without a native event; with notify, then one text-updated event through
    // this control's own handling.
    void SetText(const wxString& value, bool notify);
    // False for a text outside the length limits or equal to the current one; else SetText.
    [[nodiscard]] bool SetValueChecked(const wxString& value, bool notify);

    bool SetBackgroundColour(const wxColour& colour) override;
    bool Show(bool show = true) override;
    bool Enable(bool enable = true) override;

    // The clipboard's text; false when the clipboard cannot be opened or holds no text.
    [[nodiscard]] static bool GetClipboardText(wxString& text);

protected:
    // Where the text that the change being reported inserted ends: the caret after the
    // insertion, which GTK only moves there once the change has been reported.
    long GetInsertionEnd() const { return static_cast<long>(m_insertionEnd); }
    // Selects the range now and again once GTK has finished the change being reported.
    void PlaceSelection(long from, long to);

    bool TryBefore(wxEvent& event) override;
    void DoSetValue(const wxString& value, int flags) override;

private:
    void Init();
    // Applies the background through the base and refreshes when it changed.
    void ApplyBackground(bool enabled);
    std::uint64_t Length() const;

    void OnPaste(wxClipboardTextEvent& event);
    void OnText(wxCommandEvent& event);
    void OnChar(wxKeyEvent& event);

    // Unset: the theme's.
    wxColour m_normalBackground;
    wxWindow* m_labelWindow = nullptr;
    std::uint64_t m_minLength = 0;
    std::uint64_t m_maxLength = kNoLimit;
    // Kill-focus events this control has handled, so that disabling it while focused reports
    // the focus leaving exactly once.
    unsigned m_killFocusEvents = 0;
    // The value at the last text event or setter, and where the text that the last change
    // inserted ends: the overflow handler drops the characters just before it.
    wxString m_lastValue;
    std::uint64_t m_insertionEnd = 0;

    wxDECLARE_DYNAMIC_CLASS(TvCcTextCtrl);
    wxDECLARE_EVENT_TABLE();
};
