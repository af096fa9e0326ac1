#pragma once
// The text that names the print dialog's paper, in the user's language and length unit, and the
// spin controls of a custom page size's width and height.

#include "wxUI/binding/spin_ctrl.h"
#include "wxUI/controls/static_text.h"

class PrinterDriverApp;

class PdCcPageSizeStaticText : public TvCcStaticText {
public:
    PdCcPageSizeStaticText() = default;
    // Shows the paper and keeps it shown through language and unit changes; each call adds
    // one listener.
    void SetOptionText(PrinterDriverApp* app);
    // The dialog's paper: its name, or for a custom paper without one "Custom (size)".
    void UpdateText(PrinterDriverApp* app);
    void OnDisplayPreferenceChange(PdUpdateFlags flags, PrinterDriverApp* const& app);

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcPageSizeStaticText);
    wxDECLARE_EVENT_TABLE();
};

// A spin control of one side of a custom page size.
class PdCcCustomPageSizeControl : public PdCcSpinCtrl {
public:
    enum Dimension_e : int { kNone = 0, kWidth = 1, kHeight = 2 };
    Dimension_e GetDimension() const { return m_nDimension; }

protected:
    explicit PdCcCustomPageSizeControl(Dimension_e dimension) : m_nDimension(dimension) {}

private:
    Dimension_e m_nDimension;
};

class PdCcCustomPageSizeWidth : public PdCcCustomPageSizeControl {
public:
    PdCcCustomPageSizeWidth() : PdCcCustomPageSizeControl(kWidth) {}

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcCustomPageSizeWidth);
};

class PdCcCustomPageSizeHeight : public PdCcCustomPageSizeControl {
public:
    PdCcCustomPageSizeHeight() : PdCcCustomPageSizeControl(kHeight) {}

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcCustomPageSizeHeight);
};
