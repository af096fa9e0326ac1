#pragma once
// The rows of the General panel's user area: one feature's label and control (with what follows
// the control) in a row that never asks for width, and the grid cell's record of the feature.

#include <wx/object.h>
#include <wx/sizer.h>

#include <list>

#include "wxUI/binding/panel_base.h"

// A row keeps its room when its control hides, so that the rows below stay put.
inline constexpr int kPdRowReserve = wxRESERVE_SPACE_EVEN_IF_HIDDEN;

// The row of one feature. It asks for the width of its label, its control and what follows the
// control: a row given less would squeeze the value field below its value, a spin button below
// what the toolkit can draw. The area fits its rows to its width instead (custom_controls_fit.h).
class HorzBoxSizerEx : public wxBoxSizer {
public:
    HorzBoxSizerEx() : wxBoxSizer(wxHORIZONTAL) {}
};

// The label part of a row made by CreateCustomControlRow; null for a row without label.
wxSizer* GetCustomRowLabelPart(wxSizer* row);

// The control part of a row made by CreateCustomControlRow: the control, then what follows it.
wxSizer* GetCustomRowControlPart(wxSizer* row);

// The control of a row made by CreateCustomControlRow, flowed or not.
wxWindow* GetCustomRowControl(wxSizer* row);

// Where the row's control part is wider than `width`, its choices first take the width of their
// widest item instead of the width they share with the panel's other controls; where it still is,
// its items in their order go onto lines of
// at most that width (an item wider than it alone on its line), so that the row takes height for
// width; a row flowed once stays so until UnflowCustomRowControls.
void FlowCustomRowControls(wxSizer* row, int width);

// A row's control part flowed by FlowCustomRowControls back on one line.
void UnflowCustomRowControls(wxSizer* row);

// The feature a grid cell shows; the cell owns it. A row placed out of the list's order under an
// earlier column keeps its label's own width, so that a long label there widens no other row.
class CustomGeneralPanelControlDataObject : public wxObject {
public:
    explicit CustomGeneralPanelControlDataObject(PanelFeatureEntry const& entry,
                                                 bool ownLabelWidth = false)
        : m_entry(entry), m_ownLabelWidth(ownLabelWidth) {}
    PanelFeatureEntry const& GetEntry() const { return m_entry; }
    bool KeepsOwnLabelWidth() const { return m_ownLabelWidth; }

private:
    PanelFeatureEntry m_entry;
    bool m_ownLabelWidth;
};

// ORs `set` into every item (at any depth) lacking one of its bits, and removes `clear` from
// every item having one of its bits. A null sizer, or both 0, changes nothing.
void SetSizerItemFlags(wxSizer* sizer, int set, int clear);

// The row of one feature, as a new item (proportion 1, wxEXPAND | wxTOP | wxBOTTOM |
// wxRESERVE_SPACE_EVEN_IF_HIDDEN, border 2) holding a HorzBoxSizerEx: the label part keeps its
// width (which the area sets alike for the rows of a column, so that their values stand in one
// line), the control and the extra items take the spare width. The extra items' contents
// move into the row; each list element becomes null. Null without control; a label that is the
// control counts as none.
wxSizerItem* CreateCustomControlRow(wxWindow* control, wxWindow* label, wxSizerFlags const& flags,
                                    std::list<wxSizerItem*>& extraItems);
