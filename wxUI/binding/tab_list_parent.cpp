/*
 * Searches a window's ancestors for the panel that feeds the list, and finds a header's centre on
 * the screen.
 */
#include "wxUI/binding/tab_list_parent.h"

#include <wx/window.h>

int PdTabColumnCentre(wxWindow const* header, int fallback) {
    if (header == nullptr) return fallback;
    const wxRect rect = header->GetScreenRect();
    return rect.x + rect.width / 2;
}

PdCcTabListParent const* PdFindTabListParent(wxWindow const* window) {
    for (wxWindow const* parent = window != nullptr ? window->GetParent() : nullptr;
         parent != nullptr; parent = parent->GetParent())
        if (auto const* found = dynamic_cast<PdCcTabListParent const*>(parent)) return found;
    return nullptr;
}
