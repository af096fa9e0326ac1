#include "wxUI/binding/constraint_icon.h"

#include <wx/notebook.h>
#include <wx/scrolwin.h>

#include "app/printer_driver_app.h"
#include "wxUI/binding/exclamation_bitmap.h"
#include "wxUI/binding/panel_base.h"
#include "wxUI/controls/native_glue.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcConstraintIcon, wxGenericStaticBitmap);

PdCcConstraintIcon::DataWithBoundTraits::DataWithBoundTraits(
    PrinterDriverApp* app, wxWindow* control, PdCcConstraintIcon* icon,
    std::list<PdDataTraitReference> settings)
    : BindablePrivateData(app), m_control(control), m_icon(icon), m_settings(std::move(settings)) {}

void PdCcConstraintIcon::DataWithBoundTraits::GetTargetObjects(
    std::list<void const*>& targets) const {
    if (m_control.get() != nullptr) targets.push_back(static_cast<wxWindow*>(m_control.get()));
    if (m_icon.get() != nullptr) targets.push_back(static_cast<wxWindow*>(m_icon.get()));
}

PdCcConstraintIcon::DataWithBoundTraitsEx::DataWithBoundTraitsEx(
    TvSharedPointer<DataWithBoundTraits> const& shared, PdDataTrait const* setting)
    : BindablePrivateData(shared.Get() != nullptr ? shared->GetApp() : nullptr),
      m_shared(shared),
      m_pSetting(setting) {}

void PdCcConstraintIcon::DataWithBoundTraitsEx::GetTargetObjects(
    std::list<void const*>& targets) const {
    if (m_shared.Get() != nullptr) m_shared->GetTargetObjects(targets);
}

PdCcConstraintIcon::PdCcConstraintIcon() { Hide(); }

PdCcConstraintIcon::~PdCcConstraintIcon() {
    m_states.clear();
    m_preShowFunctor = TvSharedPointer<PreShowFunctor>();
}

bool PdCcConstraintIcon::Create(wxWindow* control, PdIconPlacement placement) {
    return Create(control, placement, wxDefaultPosition);
}

bool PdCcConstraintIcon::Create(wxWindow* control, wxPoint const& offset) {
    return Create(control, PdIconPlacement(kConstraintIconAtOffset), offset);
}

bool PdCcConstraintIcon::Create(wxWindow* control, PdIconPlacement placement,
                                wxPoint const& offset) {
    if (control == nullptr) return false;
    m_control = control;
    m_placement = placement;
    m_offset = offset;

    // The window in which the icon lives: the panel, or the page or content window that holds
    // the control.
    wxWindow* previous = control;
    for (wxWindow* window = control; window != nullptr; window = window->GetParent()) {
        if (PdIsGenericPanel(window)) {
            m_container = previous;
            m_bOnGenericPanel = true;
            break;
        }
        if (dynamic_cast<Base4Panels*>(window) != nullptr) {
            m_container = window;
            break;
        }
        if (window->IsKindOf(wxCLASSINFO(wxNotebook)) ||
            window->IsKindOf(wxCLASSINFO(wxScrolledWindow))) {
            // A control right in a scrolled window (the tool bar's buttons) cannot hold the icon.
            m_container = previous != control ? previous : window;
            break;
        }
        previous = window;
    }
    wxWindow* parent = m_container.get();
    if (parent == nullptr)
        parent = control->GetParent() != nullptr ? control->GetParent() : control;

    if (!wxGenericStaticBitmap::Create(parent, wxID_ANY, PdCcGetExclamationBitmap(),
                                       wxDefaultPosition, wxDefaultSize, 0,
                                       control->GetName() + "_ICON"))
        return false;
    // Placed at the first showing, whatever the control did before the icon existed.
    m_bRepositionPending = true;

    Bind(wxEVT_ENTER_WINDOW, &PdCcConstraintIcon::OnMouseEnter, this);
    Bind(wxEVT_PAINT, &PdCcConstraintIcon::OnPaintCheckPlace, this);
    Bind(wxEVT_LEAVE_WINDOW, &PdCcConstraintIcon::OnMouseLeave, this);
    for (wxWindow* watched : {control, control->GetParent()}) {
        if (watched == nullptr) continue;
        watched->Bind(wxEVT_SIZE, &PdCcConstraintIcon::OnControlSize, this);
        watched->Bind(wxEVT_SIZING, &PdCcConstraintIcon::OnControlSize, this);
        watched->Bind(wxEVT_MOVE, &PdCcConstraintIcon::OnControlMove, this);
        watched->Bind(wxEVT_MOVING, &PdCcConstraintIcon::OnControlMove, this);
    }
    if (control != parent)
        control->Bind(wxEVT_DESTROY, &PdCcConstraintIcon::OnControlDestroy, this);
    return true;
}

TvSharedPointer<PdCcConstraintIcon::PreShowFunctor> PdCcConstraintIcon::SetPreShowFunctor(
    TvSharedPointer<PreShowFunctor> const& functor) {
    TvSharedPointer<PreShowFunctor> previous = m_preShowFunctor;
    m_preShowFunctor = functor;
    return previous;
}

bool PdCcConstraintIcon::Show(bool show) {
    wxWindow* const control = m_control.get();
    wxWindow* const container = m_container.get();
    if (show && control != nullptr && container != nullptr && !m_bOnGenericPanel)
        for (wxWindow* window = control; window != nullptr && window != container;
             window = window->GetParent())
            if (!window->IsShown()) {
                show = false;
                break;
            }
    if (show && m_bRepositionPending) UpdatePosition();
    return wxGenericStaticBitmap::Show(show);
}

void PdCcConstraintIcon::UpdatePosition() {
    if (m_control.get() == nullptr) return;
    m_bRepositionPending = false;
    wxBitmap const& sign = PdCcGetExclamationBitmap();
    wxSize const size = sign.IsOk() ? sign.GetSize() : wxSize(0, 0);
    if (GetSize() != size) SetSize(size);
    wxPoint const position = CalculatePosition();
    if (GetPosition() != position) Move(position);
}

void PdCcConstraintIcon::UpdateToolTip() {
    if (m_pApp == nullptr) return;
    TvCcSetToolTip(this, m_pApp->LocalizeFeature(m_nToolTipTextId));
}

void PdCcConstraintIcon::OnMouseEnter(wxMouseEvent& event) {
    event.Skip();
    UpdateToolTip();
}

void PdCcConstraintIcon::OnMouseLeave(wxMouseEvent& event) { event.Skip(); }

void PdCcConstraintIcon::OnControlSize(wxSizeEvent& event) {
    event.Skip();
    OnControlGeometry();
}

void PdCcConstraintIcon::OnControlMove(wxMoveEvent& event) {
    event.Skip();
    OnControlGeometry();
}

void PdCcConstraintIcon::OnControlGeometry() {
    m_bRepositionPending = true;
    // The sizer places the control after this event: read its place once it has.
    if (IsShown())
        CallAfter([this] {
            if (m_bRepositionPending && IsShown()) UpdatePosition();
        });
}

// An icon shown for a control on a hidden notebook page was placed while the toolkit had not
// placed the page's boxes yet (a box's label moves its content down once it has): by the time the
// icon is drawn they have their place, which the control did not move to by any event of its own.
void PdCcConstraintIcon::OnPaintCheckPlace(wxPaintEvent& event) {
    event.Skip();
    if (m_control.get() == nullptr || m_bPlaceCheckPending) return;
    if (CalculatePosition() == GetPosition()) return;
    m_bPlaceCheckPending = true;
    CallAfter([this] {
        m_bPlaceCheckPending = false;
        UpdatePosition();
    });
}

// The icon belongs to its control: it goes with it, so that rebuilt controls leave no icons
// behind.
void PdCcConstraintIcon::OnControlDestroy(wxWindowDestroyEvent& event) {
    event.Skip();
    if (event.GetEventObject() != m_control.get() || IsBeingDeleted()) return;
    m_control = nullptr;
    Destroy();
}
