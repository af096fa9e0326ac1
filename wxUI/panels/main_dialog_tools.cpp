// The main dialog's tool bar: scrolling by pages and wheel notches, the navigation buttons'
// rules, and the forwarding of wheel turns that other windows receive over the tool bar.

#include <gtk/gtk.h>

#include <wx/dcclient.h>

#include <algorithm>

#include "wxUI/binding/check_box.h"
#include "wxUI/binding/tools_scroller.h"
#include "wxUI/controls/label_wrap.h"
#include "wxUI/panels/main_dialog.h"
#include "wxUI/panels/tool_bar_rules.h"

namespace {

// The deepest shown window below `root` (or root itself) at the screen point.
wxWindow* FindShownWindowAt(wxWindow* root, wxPoint const& screen) {
    for (wxWindow* child : root->GetChildren()) {
        if (!child->IsShown() || child->IsTopLevel()) continue;
        if (child->GetScreenRect().Contains(screen)) return FindShownWindowAt(child, screen);
    }
    return root;
}

// Where the pointer stood for the turn. GTK hands a turn the innermost window did not take on to
// each window around it with the same event, whose position stays relative to the innermost
// one: only the event's own screen position is right for every window it reaches. A turn sent
// from code has no toolkit event behind it and means its position.
wxPoint WheelScreenPosition(wxWindow* source, wxMouseEvent const& event) {
    GdkEvent* const current = gtk_get_current_event();
    if (current == nullptr) return source->ClientToScreen(event.GetPosition());
    gdouble x = 0;
    gdouble y = 0;
    bool const own = gdk_event_get_event_type(current) == GDK_SCROLL &&
                     gdk_event_get_root_coords(current, &x, &y);
    gdk_event_free(current);
    if (!own) return source->ClientToScreen(event.GetPosition());
    return wxPoint(static_cast<int>(x), static_cast<int>(y));
}

// The narrowest button showing the label in the font without breaking a word, measured in the
// bold face that the chosen button shows and the faces wrap in: the label on one line, else its
// widest word.
int LabelWidth(wxWindow* button, wxString const& label, wxFont const& font) {
    wxClientDC dc(button);
    dc.SetFont(font.Bold());
    int const line = dc.GetTextExtent(label).x;
    return std::min(line, static_cast<int>(TvCcGetWidestWordWidth(&dc, label)));
}

// The width the label takes in the bold face where the plain face shows it on one line in
// `width`; 0 where it wraps anyway.
int OneLineBoldWidth(PdCcBitmapButton* button, wxFont const& font, int width) {
    wxClientDC dc(button);
    dc.SetFont(font);
    wxString const label = button->GetLabel();
    if (dc.GetTextExtent(label).x > width) return 0;
    dc.SetFont(font.Bold());
    return dc.GetTextExtent(label).x;
}

// The label as the faces show it: plain as shown now, and wrapped in the bold face as the chosen
// button shows it; a script the font lacks comes from another font, whose lines may be taller in
// one weight.
int ShownLabelHeight(PdCcBitmapButton* button) {
    wxClientDC dc(button);
    wxString const shown = button->GetShownLabel();
    int height = button->GetWrappedLabelSize(button, 2).y;
    for (int const mode : {1, 2}) {
        dc.SetFont(button->GetLabelFont(mode));
        height = std::max(height, dc.GetMultiLineTextExtent(shown).y);
    }
    return height;
}

}  // namespace

void MainDialog::FitToolBarLabels() {
    if (m_pToolsScroller == nullptr || m_nBaseButtonWidth <= 0) return;
    int width = m_nBaseButtonWidth;
    // A long word widens every button rather than shrinking its own label below reading size.
    for (PanelEntry const& entry : m_panels) {
        PdCcBitmapButton* const button = entry.Button();
        if (button == nullptr) continue;
        width = std::max(width, LabelWidth(button, button->GetLabel(), m_toolBarFont));
        button->SetFont(m_toolBarFont);
    }
    // A label on one line stays so in the bold face of the chosen button; the wider buttons may
    // bring other labels onto one line, whose bold face then counts too.
    for (int before = 0; before != width;) {
        before = width;
        for (PanelEntry const& entry : m_panels)
            if (PdCcBitmapButton* const button = entry.Button())
                width = std::max(width, OneLineBoldWidth(button, m_toolBarFont, width));
    }
    // A label wrapped to two lines at that width makes every button as tall as its picture
    // and the two lines.
    int height = m_nBaseButtonHeight;
    for (PanelEntry const& entry : m_panels) {
        PdCcBitmapButton* const button = entry.Button();
        if (button == nullptr) continue;
        button->SetSize(wxSize(width, button->GetSize().y));
        wxBitmap const picture = button->GetGivenBitmap(wxAnyButton::State_Normal);
        int const pictureHeight = picture.IsOk() ? picture.GetHeight() : 0;
        height = std::max(height, pictureHeight + ShownLabelHeight(button));
    }
    for (PanelEntry const& entry : m_panels) {
        PdCcBitmapButton* const button = entry.Button();
        if (button == nullptr) continue;
        wxSize const size(width, height);
        button->SetMinSize(size);
        button->SetSize(size);
    }
    m_nScrollUnit = static_cast<unsigned int>(width);
    m_pToolsScroller->SetScrollRate(width, 0);
    m_pToolsScroller->Layout();
    m_pToolsScroller->FitInside();
}

void MainDialog::ScrollToolsBy(int units) {
    if (m_pToolsScroller == nullptr) return;
    int x = 0;
    int y = 0;
    m_pToolsScroller->GetViewStart(&x, &y);
    m_pToolsScroller->Scroll(PdScrolledToolsPosition(x, units), -1);
}

void MainDialog::ScrollToolsTo(int x) {
    if (m_pToolsScroller != nullptr) m_pToolsScroller->Scroll(x, -1);
    UpdateNavigationButtons();
}

void MainDialog::PageTools(int direction) {
    UpdateNavigationButtons();
    int const page =
        m_pToolsScroller != nullptr ? PdToolsPage(m_pToolsScroller->CountToolsFitting()) : 1;
    ScrollToolsBy(direction * page);
    UpdateNavigationButtons();
}

void MainDialog::OnPrev(wxCommandEvent&) { PageTools(-1); }

void MainDialog::OnNext(wxCommandEvent&) { PageTools(1); }

void MainDialog::OnUpdatePrevButton(wxUpdateUIEvent& event) {
    if (m_pPrevButton == nullptr || m_pToolsScroller == nullptr) return;
    int x = 0;
    int y = 0;
    m_pToolsScroller->GetViewStart(&x, &y);
    int const virtualWidth =
        std::max(m_pToolsScroller->GetVirtualSize().x, m_pToolsScroller->GetClientSize().x);
    PdNavigationButtonState const state = PdPrevButtonState(virtualWidth, GetClientSize().x, x);
    event.Enable(state.enabled);
    event.Show(state.shown);
}

void MainDialog::OnUpdateNextButton(wxUpdateUIEvent& event) {
    if (m_pNextButton == nullptr) return;
    if (m_pToolsScroller == nullptr) {
        event.Enable(false);
        return;
    }
    int x = 0;
    int y = 0;
    m_pToolsScroller->GetViewStart(&x, &y);
    int unit = 0;
    m_pToolsScroller->GetScrollPixelsPerUnit(&unit, nullptr);
    int const virtualWidth =
        std::max(m_pToolsScroller->GetVirtualSize().x, m_pToolsScroller->GetClientSize().x);
    int const prevWidth = m_pPrevButton != nullptr ? m_pPrevButton->GetSize().x : 0;
    PdNavigationButtonState const state = PdNextButtonState(
        virtualWidth, GetClientSize().x, x, unit, prevWidth, m_pNextButton->GetSize().x);
    event.Enable(state.enabled);
    event.Show(state.shown);
}

void MainDialog::UpdateNavigationButtons() {
    struct Rule {
        PdCcBitmapButton* button;
        void (MainDialog::*update)(wxUpdateUIEvent&);
    };
    Rule const rules[] = {{m_pPrevButton, &MainDialog::OnUpdatePrevButton},
                          {m_pNextButton, &MainDialog::OnUpdateNextButton}};
    bool changed = false;
    for (Rule const& rule : rules) {
        if (rule.button == nullptr) continue;
        wxUpdateUIEvent event(rule.button->GetId());
        event.SetEventObject(rule.button);
        (this->*rule.update)(event);
        bool const wasShown = rule.button->IsShown();
        rule.button->DoUpdateWindowUI(event);
        changed = changed || wasShown != rule.button->IsShown();
    }
    if (changed) Layout();
}

void MainDialog::UpdateNavigationButtonsIfPresent() {
    if (m_pPrevButton != nullptr && m_pNextButton != nullptr) UpdateNavigationButtons();
}

void MainDialog::OnToolsScrolled(wxMouseEvent& event) {
    event.Skip();
    UpdateNavigationButtons();
}

void MainDialog::OnSize(wxSizeEvent& event) {
    event.Skip();
    UpdateNavigationButtonsIfPresent();
}

bool MainDialog::IsToolBarWindow(wxWindow* window) const {
    if (window == nullptr) return false;
    if (window == m_pPrevButton || window == m_pNextButton) return true;
    for (wxWindow* w = window; w != nullptr; w = w->GetParent())
        if (w == m_pToolsScroller) return true;
    return false;
}

void MainDialog::ConnectMouseWheel(wxWindow* window) {
    if (window == nullptr) return;
    for (wxWindow* child : window->GetChildren()) ConnectMouseWheel(child);
    if (!IsToolBarWindow(window)) {
        window->Unbind(wxEVT_MOUSEWHEEL, &MainDialog::OnMouseWheel, this);
        window->Bind(wxEVT_MOUSEWHEEL, &MainDialog::OnMouseWheel, this);
    }
}

void MainDialog::OnMouseWheel(wxMouseEvent& event) {
    event.Skip();
    auto* const source = wxDynamicCast(event.GetEventObject(), wxWindow);
    if (source == nullptr || m_pToolsScroller == nullptr) return;
    wxPoint const screen = WheelScreenPosition(source, event);
    wxWindow* const target = FindShownWindowAt(this, screen);
    if (!IsToolBarWindow(target)) return;
    wxMouseEvent forwarded(event);
    forwarded.SetPosition(m_pToolsScroller->ScreenToClient(screen));
    forwarded.SetEventObject(m_pToolsScroller);
    m_pToolsScroller->GetEventHandler()->ProcessEvent(forwarded);
    event.Skip(false);
}
