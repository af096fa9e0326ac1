#include "wxUI/controls/measuring_dc.h"

#include <gtk/gtk.h>
#include <wx/dcclient.h>
#include <wx/toplevel.h>

#include <map>
#include <memory>

namespace {

struct Measuring {
    std::unique_ptr<wxClientDC> dc;
    // A context made before the window had its native window measures without its screen's
    // font options: it is made again once the window has one.
    bool realized = false;
};

std::map<wxWindow*, Measuring>& Contexts() {
    static std::map<wxWindow*, Measuring> s_contexts;
    return s_contexts;
}

bool IsRealized(wxWindow* window) {
    auto* const widget = static_cast<GtkWidget*>(window->GetHandle());
    return widget != nullptr && gtk_widget_get_window(widget) != nullptr;
}

}  // namespace

wxDC& TvCcMeasuringDC(wxWindow* window) {
    wxWindow* const top = wxGetTopLevelParent(window);
    wxWindow* const owner = top != nullptr ? top : window;
    const bool realized = IsRealized(owner);
    auto [entry, added] = Contexts().try_emplace(owner);
    if (added)
        owner->Bind(wxEVT_DESTROY, [owner](wxWindowDestroyEvent& event) {
            event.Skip();
            if (event.GetEventObject() == owner) Contexts().erase(owner);
        });
    Measuring& measuring = entry->second;
    if (!measuring.dc || measuring.realized != realized) {
        measuring.dc.reset();
        measuring.dc = std::make_unique<wxClientDC>(owner);
        measuring.realized = realized;
    }
    return *measuring.dc;
}
