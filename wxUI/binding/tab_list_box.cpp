/*
 * Brings the tray columns up to date as a paint starts, fills and frames the row backgrounds, and
 * creates the list from XRC nodes. The columns sit in mutable members, so the const drawing
 * methods can use the reading taken at the start of the paint. The XRC handler calls Create on an
 * instance whose constructor has already bound the paint handler.
 */
#include "wxUI/binding/tab_list_box.h"

#include <wx/dc.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include "wxUI/binding/tab_list_parent.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcTabListBox, wxVListBox);

PdCcTabListBox::PdCcTabListBox() { Bind(wxEVT_PAINT, &PdCcTabListBox::OnPaintStart, this); }

void PdCcTabListBox::OnPaintStart(wxPaintEvent& event) {
    ReadTabColumns();
    // Handlers added with Bind run before the class's event table, so the columns are set when the
    // skipped event reaches wxVListBox's own paint handler. Without Skip no row would be drawn.
    event.Skip();
}

void PdCcTabListBox::ReadTabColumns() const {
    const auto* parent = PdFindTabListParent(this);
    if (parent == nullptr) return;
    const int origin = ClientToScreen(wxPoint(0, 0)).x;
    // Screen x less the list's own: a column at 635 with the list at 510 gives 125, and a column
    // left of the list gives a negative x.
    m_column1 = parent->GetTab1Column() - origin;
    m_column2 = parent->GetTab2Column() - origin;
}

void PdCcTabListBox::OnDrawBackground(wxDC& dc, const wxRect& rect, size_t row) const {
    const bool selected = IsSelected(row);
    const bool current = IsCurrent(row);
    if (!selected && !current && m_tabsAllowed) return;
    // Stays transparent for a current row that is neither selected nor red, which then gets only
    // the black frame.
    wxBrush brush = *wxTRANSPARENT_BRUSH;
    if (selected) {
        const wxColour colour = GetSelectionBackground();
        brush =
            wxBrush(colour.IsOk() ? colour : wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
    } else if (!m_tabsAllowed) {
        brush = wxBrush(wxColour(255, 0, 0));
    }
    dc.SetBrush(brush);
    dc.SetPen(current ? *wxBLACK_PEN : *wxTRANSPARENT_PEN);
    dc.DrawRectangle(rect);
    int flags = 0;
    if (selected) flags |= static_cast<int>(wxCONTROL_SELECTED);
    if (current) flags |= static_cast<int>(wxCONTROL_CURRENT);
    wxRendererNative::Get().DrawItemSelectionRect(const_cast<PdCcTabListBox*>(this), dc, rect,
                                                  flags);
}

// ---------------------------------------------------------------------------------------------
// PdCcTabListBoxXmlHandler

wxIMPLEMENT_DYNAMIC_CLASS(PdCcTabListBoxXmlHandler, wxXmlResourceHandler);

PdCcTabListBoxXmlHandler::PdCcTabListBoxXmlHandler() {
    XRC_ADD_STYLE(wxLB_MULTIPLE);
    AddWindowStyles();
}

bool PdCcTabListBoxXmlHandler::CanHandle(wxXmlNode* node) {
    return IsOfClass(node, "PdCcTabListBox");
}

wxObject* PdCcTabListBoxXmlHandler::DoCreateResource() {
    XRC_MAKE_INSTANCE(list, PdCcTabListBox)
    const long style = (GetStyle() & ~wxBORDER_MASK) | wxBORDER_THEME;
    list->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(), style, GetName());
    SetupWindow(list);
    return list;
}
