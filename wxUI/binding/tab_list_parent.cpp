#include "wxUI/binding/tab_list_parent.h"

#include <wx/window.h>

int PdTabColumnCentre(wxWindow const* header, int fallback) {
    if (header == nullptr) return fallback;
    const wxRect rect = header->GetScreenRect();
    return rect.x + rect.width / 2;
}
