#include "wxUI/binding/panel_control_data.h"

wxSizerFlags PanelControlData::GetExtraItemSizerFlags() {
    return wxSizerFlags(0).Align(wxALIGN_CENTER_VERTICAL).Border(wxLEFT, 5);
}

void PanelControlData::AddSizerItem(wxWindow* window) {
    extraItems.push_back(new wxSizerItem(window, GetExtraItemSizerFlags()));
}
