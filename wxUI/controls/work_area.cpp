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

wxRect TvCcGetWorkArea(wxWindow* window) {
    int const index = wxDisplay::GetFromWindow(window);
    return wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea();
}

bool TvCcKeepInWorkArea(wxWindow* window) {
    if (window == nullptr) return false;
    wxRect const frame = window->GetScreenRect();
    wxRect const area = TvCcGetWorkArea(window);
    wxPoint const inside = TvCcClampIntoArea(frame, area);
    if (inside == frame.GetPosition()) return false;
    window->Move(inside);
    return true;
}

bool TvCcFitIntoWorkArea(wxWindow* window) {
    if (window == nullptr) return false;
    wxSize const size = window->GetSize();
    wxSize const area = TvCcGetWorkArea(window).GetSize();
    wxSize const fitting(std::min(size.x, area.x), std::min(size.y, area.y));
    bool const shrunk = fitting != size;
    if (shrunk) window->SetSize(fitting);
    return TvCcKeepInWorkArea(window) || shrunk;
}
