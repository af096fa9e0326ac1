// A panel's layout in two steps, so that opening the main dialog builds no panel's controls
// before the panel is first shown.

#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <utility>

#include "wxUI/binding/panel_base.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/controls/held_layouts.h"

namespace {

// Takes the layout's top object while a request is pending; the resource finds the object and
// sets the folder its images are named in.
class PanelLayoutHandler final : public wxXmlResourceHandler {
public:
    // The styles the toolkit's panel handler knows.
    PanelLayoutHandler() {
        XRC_ADD_STYLE(wxTAB_TRAVERSAL);
        AddWindowStyles();
    }

    static bool Load(wxPanel* panel, wxWindow* parent, wxString const& layout, bool contents) {
        wxXmlResource* const resources = wxXmlResource::Get();
        static wxXmlResource const* s_registered = nullptr;
        if (s_registered != resources) {
            resources->InsertHandler(new PanelLayoutHandler);
            s_registered = resources;
        }
        Request const request{layout, contents};
        s_pending = &request;
        bool const loaded = resources->LoadObject(panel, parent, layout, "wxPanel");
        s_pending = nullptr;
        return loaded;
    }

    bool CanHandle(wxXmlNode* node) override {
        return s_pending != nullptr && IsOfClass(node, "wxPanel") &&
               node->GetAttribute("name") == s_pending->layout;
    }

    wxObject* DoCreateResource() override {
        auto* const panel = wxStaticCast(m_instance, wxPanel);
        bool const contents = s_pending->contents;
        s_pending = nullptr;
        if (contents) {
            CreateChildren(panel);
            return panel;
        }
        // What the toolkit's panel handler does before it creates the children.
        if (!panel->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(),
                           GetStyle("style", wxTAB_TRAVERSAL), GetName()))
            return nullptr;
        SetupWindow(panel);
        return panel;
    }

private:
    struct Request {
        wxString layout;
        bool contents = false;
    };
    static inline Request const* s_pending = nullptr;
};

}  // namespace

bool Base4Panels::CreateFrame(wxWindow* parent, wxString const& layout) {
    if (!PanelLayoutHandler::Load(this, parent, layout, false)) return false;
    m_pendingLayout = layout;
    // A panel that is not the one showing is laid out when it shows.
    TvCcHoldLayoutsWhileHidden(this);
    return true;
}

bool Base4Panels::CreateContents() {
    if (m_pendingLayout.empty()) return false;
    wxString const layout = std::exchange(m_pendingLayout, wxString());
    // The resource reports a layout it cannot load, as for CreateFrame.
    if (!PanelLayoutHandler::Load(this, GetParent(), layout, true)) return false;
    MakeRadioButtons();
    FillFixedLists();
    return true;
}

void Base4Panels::MakeRadioButtons() { PdMakePanelRadioButtons(*this); }

void Base4Panels::FillFixedLists() {}
