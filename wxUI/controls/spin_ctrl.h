#pragma once
// The numeric entry: a right-aligned text field and a vertical spin button on a borderless panel.
// It edits one integer, the value, in the setting's unit, and shows it as a decimal number in a
// display unit (value / display factor). The button counts in finer positions (value x position
// factor, the factor chosen from the range) so that a number typed in a coarse display unit keeps
// its precision between text and button. Typed text is taken over on Return, keypad Enter or when
// the field loses the focus; the button, the arrow and page keys, Ctrl+Home/End and the wheel step
// in display units.

#include <wx/event.h>
#include <wx/panel.h>
#include <wx/spinbutt.h>
#include <wx/weakref.h>
#include <wx/xrc/xmlres.h>

#include <cstdint>
#include <string>

#include "wxUI/controls/text_ctrl.h"

class TvCcParsedDecimal;
class TvCcSpinCtrl;
class TvCcSpinCtrlButton;

// From the control (its id, the control as object, the value as integer) after a commit that
// changed the position, after every step and after SetValue with notify.
wxDECLARE_EVENT(TVCC_EVT_SPINCTRL_CHANGED, wxCommandEvent);
// From the button (its id, the control as object, the value as integer) whenever the button's
// position is set and twice in every step; it propagates to the control and its parents.
wxDECLARE_EVENT(TVCC_EVT_SPINCTRL_SPIN, wxCommandEvent);

// The text part: commits on Return and when it loses the focus, steps on the arrow, page and
// Ctrl+Home/End keys and hands the wheel to the button.
class TvCcSpinCtrlText : public TvCcTextCtrl {
public:
    TvCcSpinCtrlText(TvCcSpinCtrl* owner, const wxString& value, long style);

    void SetButton(TvCcSpinCtrlButton* button) { m_button = button; }

protected:
    // A left click goes to the owner first.
    bool ProcessEvent(wxEvent& event) override;

private:
    void OnMouseWheel(wxMouseEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnChar(wxKeyEvent& event);

    TvCcSpinCtrl* m_owner;
    TvCcSpinCtrlButton* m_button = nullptr;

    wxDECLARE_EVENT_TABLE();
};

// The spin button. Its range and position are in positions; it remembers the native position it
// last set or read, from which the direction of a native click is found.
class TvCcSpinCtrlButton : public wxSpinButton {
public:
    TvCcSpinCtrlButton(TvCcSpinCtrl* owner, long style);

    // Clamped to the range; sends TVCC_EVT_SPINCTRL_SPIN.
    void SetValue(int position) override;
    // The position last set, whatever position the arrows show.
    int GetValue() const override { return m_position; }
    // The position is clamped to the new range.
    void SetRange(int min, int max) override;
    // The arrows grey as at the position (clamped to the range), which is not taken over: no
    // event, the value stays.
    void ShowArrowsAt(int position);
    // Steps by delta arrow steps (scaled to the display unit and snapped to its grid), starting
    // from the text, committed or not; saturates instead of overflowing.
    void Spin(std::int64_t delta);
    // Native position := position, remembered; the owner shows it and sends its change.
    void SetPositionAndRemember(int position);
    void SendSpin(int position);
    int GetRememberedPosition() const { return m_remembered; }

    // Tab goes from the field's text on to the next control: the arrow keys in the text step
    // as the button does.
    bool AcceptsFocusFromKeyboard() const override { return false; }

private:
    void OnSpin(wxSpinEvent& event);
    void OnMouseWheel(wxMouseEvent& event);

    int m_remembered = 0;
    int m_position = 0;
    TvCcSpinCtrl* m_owner;

    wxDECLARE_EVENT_TABLE();
};

class TvCcSpinCtrl : public wxPanel {
public:
    static constexpr unsigned long kOpenDecimals = ~0UL;

    TvCcSpinCtrl() = default;
    // Makes the panel, the text part and the button (range 0 to 100 positions, position 0). The
    // given width (80 when open) is the text part's with its margins; the button's is added.
    [[nodiscard]] bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position,
                              const wxSize& size, const wxString& name);

    // Until Create has made the button, the value operations do nothing and return 0.
    virtual void SetValue(int value);
    // value x position factor, clamped to the range; the text shows it; with notify
    // TVCC_EVT_SPINCTRL_CHANGED follows.
    virtual void SetValue(int value, bool notify);
    // Chooses the position factor (at least 1) so that the limits' positions fit 32 bits; a
    // value inside the new range keeps its position. The text is not reformatted.
    virtual void SetRange(int min, int max);
    virtual int GetMin() const;
    virtual int GetMax() const;
    // A display factor of 0 counts as 1, step counts of 0 as 1; the fallback value is in display
    // units x position factor. The caller refreshes the text (UpdateFromButton(true)).
    virtual void SetUnitScaling(unsigned long displayFactor, int value, unsigned long upSteps,
                                unsigned long downSteps, unsigned long minDecimals,
                                unsigned long maxDecimals, void* word);
    virtual void GetUnitScaling(unsigned long& displayFactor, int& value, unsigned long& upSteps,
                                unsigned long& downSteps, unsigned long& minDecimals,
                                unsigned long& maxDecimals, void*& word) const;
    // The button's value: a number typed but not committed is not seen.
    virtual int GetValue() const;

    // The position the text stands for; the fallback position without a number.
    int TextToPosition() const;
    // Shows the position's value (unless noTextUpdate) and returns the position the shown text
    // stands for.
    int PositionToText(int position, bool noTextUpdate);
    // The position a value shown as the position's text takes: a limit where the text shows the
    // limit's number, so that the arrow towards it greys where the number can go no further,
    // else the text's own.
    int ShownPosition(int position);
    // Takes the typed text over, unless it still shows the value; TVCC_EVT_SPINCTRL_CHANGED
    // only when the position changed.
    void CommitText();
    // Whether the text stands for a number within the range.
    bool IsTextWithinRange() const;
    // The arrows grey as for the typed number while it is within the range, before it is taken
    // over, and as for the value otherwise.
    void ShowArrowsForText();
    // The value of the position as the text shows it.
    std::string FormatPosition(int position) const;
    // With true, a commit leaves text outside the range (or without a number) as typed and the
    // value as it was, so that the owner can say what is wrong instead of clamping in silence.
    void SetKeepsTextOutOfRange(bool keep) { m_keepsTextOutOfRange = keep; }
    // Shows the button's position and puts the shown one back; unless textOnly, then sends
    // TVCC_EVT_SPINCTRL_CHANGED, also when nothing changed.
    void UpdateFromButton(bool textOnly);
    void ClearText();
    void SendChanged(int position);

    // Positions to values and back; saturated to 32 bits.
    int PositionToValue(int position) const;
    int ValueToPosition(int value) const;

    // Linked caption windows, not owned: shown, hidden, enabled and disabled with the control
    // and counted in its best size.
    void SetLabelWindow(wxWindow* window) { m_labelWindow = window; }
    void SetUnitLabelWindow(wxWindow* window) { m_unitLabelWindow = window; }
    wxWindow* GetLabelWindow() const { return m_labelWindow.get(); }
    wxWindow* GetUnitLabelWindow() const { return m_unitLabelWindow.get(); }

    TvCcSpinCtrlText* GetTextCtrl() const { return m_text; }
    TvCcSpinCtrlButton* GetSpinButton() const { return m_button; }
    unsigned int GetPositionFactor() const { return m_positionFactor; }
    std::uint64_t GetDisplayFactor() const { return m_displayFactor; }
    std::uint64_t GetUpSteps() const { return m_upSteps; }
    std::uint64_t GetDownSteps() const { return m_downSteps; }

    bool Show(bool show = true) override;
    bool Enable(bool enable = true) override;

protected:
    wxSize DoGetBestSize() const override;

private:
    // Reads the text's number; false without text, button or digit.
    [[nodiscard]] bool ParseText(TvCcParsedDecimal& number) const;
    // Positions per shown unit: position factor x display factor.
    std::uint64_t PositionsPerUnit() const;

    wxWeakRef<wxWindow> m_labelWindow;
    wxWeakRef<wxWindow> m_unitLabelWindow;
    int m_fallbackPosition = 0;
    std::uint64_t m_upSteps = 1;
    std::uint64_t m_downSteps = 1;
    std::uint64_t m_minDecimals = 0;
    std::uint64_t m_maxDecimals = kOpenDecimals;
    void* m_unitWord = nullptr;
    // 1 to 2^32 - 1, so that its products with positions and factors stay within 64 bits.
    std::uint64_t m_displayFactor = 1;
    unsigned int m_positionFactor = 1;
    bool m_keepsTextOutOfRange = false;
    TvCcSpinCtrlText* m_text = nullptr;
    TvCcSpinCtrlButton* m_button = nullptr;

    wxDECLARE_DYNAMIC_CLASS(TvCcSpinCtrl);
};

// Creates "TvCcSpinCtrl" nodes (or their subclass) from the resources: id, position, size, name
// and the standard window properties; the style is not read.
class TvCcSpinCtrlXmlHandler : public wxXmlResourceHandler {
public:
    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;

private:
    wxDECLARE_DYNAMIC_CLASS(TvCcSpinCtrlXmlHandler);
};
