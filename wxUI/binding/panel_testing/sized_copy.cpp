#include "wxUI/binding/panel_testing/sized_copy.h"

#include <wx/sizer.h>
#include <wx/window.h>

namespace {

void GiveBestSize(wxWindow* window) {
    if (window == nullptr) return;
    window->InvalidateBestSize();
    wxSize size = window->GetSize();
    size.IncTo(window->GetBestSize());
    window->SetSize(size);
}

}  // namespace

PanelControlData PdSizedCopy(PanelControlData data) {
    GiveBestSize(data.control);
    GiveBestSize(data.label);
    for (wxSizerItem* item : data.extraItems) GiveBestSize(item->GetWindow());
    for (wxWindow* window : data.extraWindows) GiveBestSize(window);
    return data;
}
