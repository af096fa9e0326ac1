#include "wxUI/controls/work_area.h"

#include <wx/display.h>
#include <wx/window.h>

#include <algorithm>

wxPoint TvCcClampIntoArea(const wxRect& window, const wxRect& area) {
    auto const clamp = [](int start, int length, int areaStart, int areaLength) {
        return std::max(areaStart, std::min(start, areaStart + areaLength - length));
    };
    return {clamp(window.x, window.width, area.x, area.width),
            clamp(window.y, window.height, area.y, area.height)};
}

bool TvCcKeepInWorkArea(wxWindow* window) {
    if (window == nullptr) return false;
    wxRect const frame = window->GetScreenRect();
    int const index = wxDisplay::GetFromWindow(window);
    wxRect const area =
        wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea();
    wxPoint const inside = TvCcClampIntoArea(frame, area);
    if (inside == frame.GetPosition()) return false;
    window->Move(inside);
    return true;
}
